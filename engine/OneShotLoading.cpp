#include "engine/PluginProcessor.h"

bool QUELMAAudioProcessor::loadOneShot (const juce::File&) { return false; }

void QUELMAAudioProcessor::clearOneShot() {}
