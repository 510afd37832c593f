#pragma once

// Loads the built VST3 bundle through JUCE's VST3 host, as a DAW does.

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace quelma::test
{
juce::File builtVst3Bundle();
// The bundle's one plug-in description; fails the test when the bundle does not describe one.
std::unique_ptr<juce::PluginDescription> describeBuiltVst3();

std::unique_ptr<juce::AudioPluginInstance> loadBuiltVst3 (double sampleRate = 48000.0, int blockSize = 512);

// A hosted parameter by its title (hosts see titles and numeric ids, not our identifiers).
juce::AudioProcessorParameter* findHostedParameter (juce::AudioPluginInstance& plugin, const juce::String& title);
} // namespace quelma::test
