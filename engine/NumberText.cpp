#include "engine/NumberText.h"

#include <cmath>
#include <limits>

namespace
{
// Far more digits than a double holds, and exponents far beyond its range; anything longer is
// not a number anyone meant.
constexpr int maximumMantissaDigits = 64;
constexpr int maximumExponentDigits = 4;

bool isDigit (juce::juce_wchar c)
{
    return c >= '0' && c <= '9';
}

// A decimal number at the start of some text: [sign] digits [. digits] [e [sign] digits], with at
// least one digit before the exponent. An "e" that no digit follows is not part of the number.
struct ScannedNumber
{
    juce::String::CharPointerType end; // just past the number
    bool found = false;
    bool tooLong = false;
    double value = 0.0; // set when found and not too long
};

ScannedNumber scanNumber (juce::String::CharPointerType p)
{
    ScannedNumber number{ p };

    // The number's characters, copied for JUCE's reader as long as they stay within the limits:
    // sign, digits, point, "e", exponent sign, exponent digits, terminator.
    char text[maximumMantissaDigits + maximumExponentDigits + 5] = {};
    size_t length = 0;

    const auto copyDigits = [&] (int limit)
    {
        int count = 0;

        for (; isDigit (*p); ++p)
            if (++count <= limit)
                text[length++] = (char) *p;

        return count;
    };

    if (*p == '+' || *p == '-')
        text[length++] = (char) p.getAndAdvance();

    auto mantissaDigits = copyDigits (maximumMantissaDigits);

    if (*p == '.')
    {
        text[length++] = (char) p.getAndAdvance();
        mantissaDigits += copyDigits (maximumMantissaDigits - juce::jmin (mantissaDigits, maximumMantissaDigits));
    }

    if (mantissaDigits == 0)
        return number;

    number.found = true;
    number.end = p;
    number.tooLong = mantissaDigits > maximumMantissaDigits;

    if (*p == 'e' || *p == 'E')
    {
        auto afterE = p + 1;
        const auto exponentSign = *afterE;

        if (exponentSign == '+' || exponentSign == '-')
            ++afterE;

        if (isDigit (*afterE))
        {
            text[length++] = 'e';
            if (exponentSign == '+' || exponentSign == '-')
                text[length++] = (char) exponentSign;

            p = afterE;
            number.tooLong = number.tooLong || copyDigits (maximumExponentDigits) > maximumExponentDigits;
            number.end = p;
        }
    }

    if (! number.tooLong)
        number.value = juce::CharacterFunctions::getDoubleValue (juce::CharPointer_ASCII (text));

    return number;
}
} // namespace

std::optional<double> readFiniteNumber (const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto number = scanNumber (trimmed.getCharPointer());

    if (number.found && ! number.tooLong && number.end.isEmpty() && std::isfinite (number.value))
        return number.value;

    return {};
}

double readLeadingNumber (const juce::String& text)
{
    const auto number = scanNumber (text.getCharPointer().findEndOfWhitespace());
    return number.found && ! number.tooLong && std::isfinite (number.value) ? number.value : 0.0;
}

int readLeadingInteger (const juce::String& text)
{
    constexpr auto beyondLimits = (juce::int64) std::numeric_limits<int>::max() + 1;

    auto p = text.getCharPointer().findEndOfWhitespace();
    const auto negative = *p == '-';

    if (*p == '+' || *p == '-')
        ++p;

    juce::int64 magnitude = 0;

    for (; isDigit (*p); ++p)
        magnitude = juce::jmin (beyondLimits, magnitude * 10 + (*p - '0'));

    return (int) juce::jlimit ((juce::int64) std::numeric_limits<int>::min(),
                               (juce::int64) std::numeric_limits<int>::max(), negative ? -magnitude : magnitude);
}
