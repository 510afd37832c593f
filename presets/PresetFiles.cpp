#include "engine/PluginProcessor.h"

bool QUELMAAudioProcessor::loadPresetFromFile (const juce::File&) { return false; }

bool QUELMAAudioProcessor::savePresetToFile (const juce::File&) { return false; }
