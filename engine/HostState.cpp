#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::getStateInformation (juce::MemoryBlock&) {}

void QUELMAAudioProcessor::setStateInformation (const void*, int) {}
