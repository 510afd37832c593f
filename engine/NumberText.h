#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Numbers in text that comes from outside: preset files, host states, the window-size file, values
// a host sends or a user types. JUCE's number reader adds up an exponent of any length in an int
// and overflows; here the digits are counted first, so that it is only ever handed a short number.

// The whole text, white space around it aside, as a plain decimal number ("-1.5", ".5", "2.5e-1"):
// nothing for anything else, for more than 64 digits before the exponent or more than 4 in it, and
// for a number that is not finite.
std::optional<double> readFiniteNumber (const juce::String& text);

// The number the text starts with, the rest ignored ("2500 Hz" is 2500), as a typed value is read:
// a number with more digits than the limits above is read from its leading digits, one beyond
// double's range and "inf" or "infinity" (any case, either sign) are infinite, and anything else
// that is not a number ("nan", words) is 0.
double readLeadingNumber (const juce::String& text);

// The whole number the text starts with, as C's atoi reads it ("1500px" and "1500.7" are 1500,
// words are 0), saturating at int's limits instead of wrapping round.
int readLeadingInteger (const juce::String& text);
