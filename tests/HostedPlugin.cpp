/*
 * Finds, describes and instantiates the built VST3 for the tests that need a hosted copy. Loading
 * goes from the bundle path to the single description found there and then to an instance.
 * Failures are recorded without ending the test, and the functions return null, so callers have to
 * check the result before using it.
 */
#include "HostedPlugin.h"

#include <gtest/gtest.h>

namespace quelma::test
{
juce::File builtVst3Bundle()
{
    const juce::String path (QUELMA_VST3_BUNDLE);
    return path.isNotEmpty() ? juce::File (path) : juce::File();
}

std::unique_ptr<juce::PluginDescription> describeBuiltVst3()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, builtVst3Bundle().getFullPathName());

    if (descriptions.size() != 1)
    {
        ADD_FAILURE() << "expected one plug-in in " << builtVst3Bundle().getFullPathName() << ", found "
                      << descriptions.size();
        return {};
    }

    return std::make_unique<juce::PluginDescription> (*descriptions[0]);
}

std::unique_ptr<juce::AudioPluginInstance> loadBuiltVst3 (double sampleRate, int blockSize)
{
    const auto description = describeBuiltVst3();
    if (description == nullptr)
        return {};

    juce::VST3PluginFormat format;
    juce::String error;
    auto instance = format.createInstanceFromDescription (*description, sampleRate, blockSize, error);
    // The host's error text is attached to the failure. The null instance is still returned after
    // it.
    EXPECT_NE (instance, nullptr) << error;
    return instance;
}

juce::AudioProcessorParameter* findHostedParameter (juce::AudioPluginInstance& plugin, const juce::String& title)
{
    // The first match wins if two parameters share a title.
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (200) == title)
            return parameter;

    ADD_FAILURE() << "no hosted parameter titled " << title;
    return nullptr;
}
} // namespace quelma::test
