#pragma once

// Finds the PNG images compiled into a binary: resources built in as byte arrays keep their
// file bytes verbatim, so each one is a PNG signature followed by chunks up to "IEND".

#include <juce_core/juce_core.h>

#include <vector>

namespace quelma::windows_check
{
struct EmbeddedPng
{
    juce::MemoryBlock bytes;
    // Every chunk's checksum matches. A damaged image must not reach the decoder: JUCE's PNG
    // loader does not recover from libpng's error jump when libpng supports setjmp.
    bool intact = false;
};

std::vector<EmbeddedPng> findEmbeddedPngs (const juce::MemoryBlock& binary);
} // namespace quelma::windows_check
