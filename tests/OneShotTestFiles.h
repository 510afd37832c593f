#pragma once

// Sample files and a plain sampler set-up for the sampler, loading and host-state tests.

#include "TestSupport.h"

#include <initializer_list>
#include <memory>

namespace quelma::test
{
// Writes audio with JUCE's writer for the file's extension (.wav, .aiff, .flac, .ogg); false on failure.
bool writeSampleFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                      int bitsPerSample = 16);

juce::AudioBuffer<float> sineWave (int channels, int frames, double frequency, double sampleRate, float amplitude);

// Consecutive stretches of constant level, framesEach long, on one channel.
juce::AudioBuffer<float> levelSteps (std::initializer_list<float> levels, int framesEach);

// SAMPLE mode with the effects off, master at 0 dB, the sampler's filter wide open and its level at
// unity (SAMPLE_LEVEL x 1.1 = 1), so a held note of velocity 127 plays the sample unchanged.
std::unique_ptr<QUELMAAudioProcessor> makeDrySampler();

// Writes the audio as a 32-bit float WAV into the folder and loads it; fails the test if either fails.
void loadSample (QUELMAAudioProcessor& processor, const TemporaryFolder& folder, const juce::AudioBuffer<float>& audio,
                 double sampleRate, const juce::String& name = "sample.wav");

// Renders blocks with no MIDI (prepare first).
void renderSilence (QUELMAAudioProcessor& processor, int numBlocks, int blockSize = 512);
} // namespace quelma::test
