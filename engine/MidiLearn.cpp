#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::processMidiLearnAndCcMap (juce::MidiBuffer&) {}
