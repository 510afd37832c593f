#pragma once

// What every fuzz target shares: JUCE set up once, one prepared processor, and a file to write
// each input into.

#include "engine/PluginProcessor.h"

#include <cstdint>
#include <memory>

namespace quelma::fuzz
{
struct FuzzWorld
{
    FuzzWorld();
    ~FuzzWorld();

    // Renders a few blocks with a note, and fails loudly if anything non-finite or above 1 comes out.
    void playAndCheck (int engineMode);

    std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juce;
    std::unique_ptr<QUELMAAudioProcessor> processor;
    juce::File folder;
};

FuzzWorld& world();

// Writes the bytes into a file of the fuzz folder with the given extension and returns it.
juce::File writeInput (const uint8_t* data, size_t size, const juce::String& extension);
} // namespace quelma::fuzz
