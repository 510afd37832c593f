/*
 * Turns the bytes of a host state into an XML element, with each check done before JUCE's parser
 * runs. The header is tested first, then the text is trimmed and checked as UTF-8, and last the
 * scanner walks it once. The scanner builds nothing: its helpers share one position, which they
 * move past whatever they accept. A helper that fails may leave the position part way through a
 * tag, so the first failure ends the whole scan.
 */
#include "engine/StateBlock.h"

#include <cmath>
#include <cstring>

namespace
{
constexpr juce::uint32 stateMagic = 0x21324356; // "VC2!" read little-endian
constexpr int maxStateDepth = 16;

class XmlShapeScanner
{
public:
    XmlShapeScanner (const char* textToScan, size_t textLength, int maximumDepth)
        : text (textToScan), length (textLength), maxDepth (maximumDepth)
    {
    }

    bool scan()
    {
        for (;;)
        {
            skipSpaces();

            if (startsWith ("<!--"))
            {
                if (! skipPast (4, "-->"))
                    return false;
            }
            else if (startsWith ("<?"))
            {
                if (! skipPast (2, "?>"))
                    return false;
            }
            else
            {
                break;
            }
        }

        // A document type declaration stops the loop above and is refused here, since '!' is no
        // name character. Plain text before the root fails too.
        if (! (peek() == '<' && isNameChar (peek (1))))
            return false;

        const int root = startTag();
        // An empty-element root has no content to walk, so it succeeds at once; -1 is a malformed
        // tag.
        if (root <= 0)
            return root == 0;

        for (int depth = 1; depth > 0;)
        {
            if (position >= length)
                return false;

            const char c = text[position];

            if (c == '&')
            {
                if (! entity())
                    return false;
            }
            else if (c != '<')
            {
                ++position;
            }
            else if (startsWith ("</"))
            {
                if (! skipPast (2, ">"))
                    return false;
                --depth;
            }
            else if (startsWith ("<!--"))
            {
                if (! skipPast (4, "-->"))
                    return false;
            }
            else if (startsWith ("<![CDATA["))
            {
                if (! skipPast (9, "]]>"))
                    return false;
            }
            else if (isNameChar (peek (1)))
            {
                const int element = startTag();
                // The root is level 1 and only opening tags add a level. With a limit of 16, a
                // seventeenth nested opening tag fails, but an empty-element tag inside the
                // sixteenth level passes.
                if (element < 0 || (element == 1 && ++depth > maxDepth))
                    return false;
            }
            else
            {
                // Includes processing instructions inside an element, on which JUCE's reader
                // can spin forever.
                return false;
            }
        }

        return true;
    }

private:
    static bool isSpace (char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

    static bool isNameChar (char c)
    {
        // Plain char may be signed, so the cast is needed for the 0x80 test, which lets the bytes
        // of multi-byte UTF-8 characters count as name characters.
        const auto u = (unsigned char) c;
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || c == '_' || c == '-' ||
               c == ':' || c == '.' || u >= 0x80;
    }

    // Past the end this gives a zero, which matches none of the characters the callers look for,
    // so cut-off text fails without a separate length test.
    char peek (size_t ahead = 0) const { return position + ahead < length ? text[position + ahead] : '\0'; }

    bool startsWith (const char* token) const
    {
        const auto n = std::strlen (token);
        return position + n <= length && std::memcmp (text + position, token, n) == 0;
    }

    bool skipPast (size_t opening, const char* closing)
    {
        const auto n = std::strlen (closing);
        // The search starts after the opening token, so its characters can't also serve as the
        // closing one: the two dashes that open a comment don't help to end it.
        for (auto i = position + opening; i + n <= length; ++i)
            if (std::memcmp (text + i, closing, n) == 0)
            {
                position = i + n;
                return true;
            }

        return false;
    }

    void skipSpaces()
    {
        while (position < length && isSpace (text[position]))
            ++position;
    }

    void skipName()
    {
        while (position < length && isNameChar (text[position]))
            ++position;
    }

    // At '&': only references that JUCE's reader consumes exactly as far as we do.
    bool entity()
    {
        // Each name includes its semicolon, so a bare ampersand or an unfinished name falls
        // through and is refused.
        for (auto* named : { "&amp;", "&quot;", "&apos;", "&lt;", "&gt;" })
            if (startsWith (named))
            {
                position += std::strlen (named);
                return true;
            }

        if (peek (1) != '#')
            return false;

        auto i = position + 2;
        const bool hex = i < length && (text[i] == 'x' || text[i] == 'X');
        if (hex)
            ++i;

        int digits = 0;
        while (i < length && (hex ? juce::CharacterFunctions::getHexDigitValue ((juce::juce_wchar) text[i]) >= 0
                                  : (text[i] >= '0' && text[i] <= '9')))
        {
            ++i;
            ++digits;
        }

        // The digit limits are what the highest Unicode code point needs: 10FFFF has six hex
        // digits and 1114111 seven decimal ones. For "&#x41;" two digits are counted and the
        // semicolon follows, so the reference is taken.
        if (digits == 0 || digits > (hex ? 6 : 7) || i >= length || text[i] != ';')
            return false;

        position = i + 1;
        return true;
    }

    bool quotedValue()
    {
        // The position must be on the opening quote, as this read has no bounds check. The other
        // kind of quote is ordinary text inside the value.
        const char quote = text[position++];

        while (position < length)
        {
            const char c = text[position];

            if (c == quote)
            {
                ++position;
                return true;
            }

            if (c == '&')
            {
                if (! entity())
                    return false;
            }
            else
            {
                ++position;
            }
        }

        return false;
    }

    // At '<' and a name: 1 for an opening tag, 0 for an empty-element tag, -1 for anything else.
    int startTag()
    {
        ++position;
        skipName();

        for (;;)
        {
            skipSpaces();

            if (startsWith ("/>"))
            {
                position += 2;
                return 0;
            }

            if (peek() == '>')
            {
                ++position;
                return 1;
            }

            // A slash without '>' right after it ends here, as does the end of the text.
            if (! isNameChar (peek()))
                return -1;

            skipName();
            skipSpaces();

            if (peek() != '=')
                return -1;

            ++position;
            skipSpaces();

            // The quote is tested before quotedValue is called, which relies on it.
            if ((peek() != '"' && peek() != '\'') || ! quotedValue())
                return -1;
        }
    }

    // The text is borrowed, so it must outlive the scanner. It needs no closing zero, because
    // reads are bounded by length.
    const char* const text;
    const size_t length;
    const int maxDepth;
    // Only moves forward, and each pass of scan's loops either advances it or ends, so the scan
    // finishes on every input.
    size_t position = 0;
};
} // namespace

bool isShallowXml (const char* text, size_t length, int maxDepth)
{
    return XmlShapeScanner (text, length, maxDepth).scan();
}

std::unique_ptr<juce::XmlElement> parseStateBlock (const void* data, int sizeInBytes)
{
    // Eight bytes are the magic and the length field alone, so a block needs at least nine to hold
    // text.
    if (data == nullptr || sizeInBytes <= 8)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != stateMagic)
        return {};

    // A stored length of 2^31 or more turns negative in the cast and is refused with zero.
    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (declaredLength <= 0)
        return {};

    // A length beyond the bytes present is read up to the last byte present; the text ends at the
    // first zero byte, which a block longer than its length field carries.
    const char* text = bytes + 8;
    auto length = (size_t) juce::jmin (declaredLength, sizeInBytes - 8);
    if (const auto* zero = static_cast<const char*> (std::memchr (text, 0, length)))
        length = (size_t) (zero - text);

    if (length == 0 || ! juce::CharPointer_UTF8::isValidString (text, (int) length) ||
        ! isShallowXml (text, length, maxStateDepth))
        return {};

    // The length is passed along because the text need not end in a zero byte. The parser can
    // still return nullptr for text that passed the scan.
    return juce::XmlDocument::parse (juce::String::fromUTF8 (text, (int) length));
}
