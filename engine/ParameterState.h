#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Turning a stored parameter state (a host state or a preset file) into the tree the parameter
// tree takes. Stored states are outside input.

// A stored value as a number: plain decimal notation, finite; false for "nan", "inf", text or
// an empty value.
bool parseFiniteNumber (const juce::String& text, double& result);

// A tree of the parameter tree's own type with one "PARAM" child per parameter, in the live tree's order.
// Each takes the value of the first stored child whose "id" names it; a parameter the stored
// element does not name, or names with something other than a finite number, keeps its current
// value. Root attributes and unknown children are not carried over.
juce::ValueTree parameterStateFromXml (juce::AudioProcessorValueTreeState& tree, const juce::XmlElement& stored);
