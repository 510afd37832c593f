#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::applyFactoryPreset (int) {}
