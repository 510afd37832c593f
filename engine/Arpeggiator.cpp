#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::processArpeggiator (juce::MidiBuffer&, int) {}
