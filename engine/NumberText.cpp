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
    // Set when found: the number as its leading digits give it, however long it is, and infinite
    // beyond double's range; the same as value when the number is not too long.
    double leadingValue = 0.0;
};

// The mantissa's kept digits (a plain decimal, as JUCE reads it) times ten to the given power,
// for a number too long to hand JUCE whole.
double scaleByPowerOfTen (const char* mantissa, juce::int64 exponent)
{
    const double digits = juce::CharacterFunctions::getDoubleValue (juce::CharPointer_ASCII (mantissa));

    if (digits == 0.0 || exponent == 0)
        return digits;

    // Past these the result is infinite or zero whatever the 64 digits are.
    if (exponent > 400)
        return std::copysign (std::numeric_limits<double>::infinity(), digits);
    if (exponent < -500)
        return std::copysign (0.0, digits);

    return digits * std::pow (10.0, (double) exponent);
}

ScannedNumber scanNumber (juce::String::CharPointerType p)
{
    ScannedNumber number{ p };

    // The number's characters, copied for JUCE's reader as long as they stay within the limits:
    // sign, digits, point, "e", exponent sign, exponent digits, terminator.
    char text[maximumMantissaDigits + maximumExponentDigits + 5] = {};
    size_t length = 0;

    // Beyond its limit, a run of digits is still read on: its value (saturating far beyond any
    // double's exponent) and its count.
    constexpr juce::int64 saturated = 1000000;
    juce::int64 runValue = 0;

    const auto copyDigits = [&] (int limit)
    {
        int count = 0;
        runValue = 0;

        for (; isDigit (*p); ++p)
        {
            if (++count <= limit)
                text[length++] = (char) *p;

            runValue = juce::jmin (saturated, runValue * 10 + (*p - '0'));
        }

        return count;
    };

    if (*p == '+' || *p == '-')
        text[length++] = (char) p.getAndAdvance();

    auto mantissaDigits = copyDigits (maximumMantissaDigits);
    // Digits before the point past those kept: each multiplies the kept ones by ten.
    const juce::int64 droppedIntegerDigits = juce::jmax (0, mantissaDigits - maximumMantissaDigits);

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
    const auto mantissaLength = length;
    juce::int64 exponent = 0;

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
            exponent = exponentSign == '-' ? -runValue : runValue;
            number.end = p;
        }
    }

    if (! number.tooLong)
    {
        number.value = juce::CharacterFunctions::getDoubleValue (juce::CharPointer_ASCII (text));
        number.leadingValue = number.value;
    }
    else
    {
        text[mantissaLength] = 0;
        number.leadingValue = scaleByPowerOfTen (text, exponent + droppedIntegerDigits);
    }

    return number;
}

// "inf" or "infinity" in any case, with or without a sign, as a word of its own at the start of
// the text: +1 or -1 for its sign, 0 for anything else.
int infinityWord (juce::String::CharPointerType p)
{
    int sign = 1;
    if (*p == '+' || *p == '-')
        sign = p.getAndAdvance() == '-' ? -1 : 1;

    for (const auto* word : { "infinity", "inf" })
    {
        auto q = p;
        auto c = word;

        for (; *c != 0 && juce::CharacterFunctions::toLowerCase (*q) == (juce::juce_wchar) *c; ++c)
            ++q;

        if (*c == 0 && ! juce::CharacterFunctions::isLetterOrDigit (*q))
            return sign;
    }

    return 0;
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
    const auto start = text.getCharPointer().findEndOfWhitespace();
    const auto number = scanNumber (start);

    if (number.found)
        return number.leadingValue;

    const int infinity = infinityWord (start);
    return infinity == 0 ? 0.0 : infinity * std::numeric_limits<double>::infinity();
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
