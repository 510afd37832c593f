#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// Turning a stored parameter state (a host state or a preset file) into the tree the parameter
// tree takes. Stored states are outside input.

// A tree of the parameter tree's own type with one "PARAM" child per parameter, in the live tree's order.
// Each takes the value of the first stored child whose "id" names it; a parameter the stored
// element does not name, or names with a value that readFiniteNumber refuses, keeps its current
// value. Root attributes and unknown children are not carried over.
juce::ValueTree parameterStateFromXml (juce::AudioProcessorValueTreeState& tree, const juce::XmlElement& stored);
