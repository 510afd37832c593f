#pragma once

// The headless render harness shared by the tests and the benchmark: render MIDI through a
// processor and measure what comes out.

#include "engine/PluginProcessor.h"

#include <functional>
#include <memory>
#include <vector>

namespace quelma::test
{
struct NoteEvent
{
    double timeSeconds;
    int note;
    float velocity; // 0 for a note-off
    int channel = 1;
};

struct RenderOptions
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    // The largest block the host promises in prepareToPlay; 0 for blockSize.
    int preparedBlockSize = 0;
    int numChannels = 2;
    // Called before each block with the block's first sample index; may change parameters or add MIDI.
    std::function<void (juce::int64 blockStart, juce::MidiBuffer&)> beforeBlock;
    // Wraps each processBlock call (to count allocations or time it).
    std::function<void (const std::function<void()>& processBlock)> aroundProcessBlock;
    // Blocks for which this returns true go through processBlockBypassed, as while a host bypasses
    // the instrument.
    std::function<bool (juce::int64 blockStart)> bypassed;
};

// Sets a parameter by its plain value, as a host would; false when no such parameter exists.
bool setParameter (juce::AudioProcessor& processor, const juce::String& id, float plainValue);
float getParameter (QUELMAAudioProcessor& processor, const juce::String& id);

// Prepares the processor and renders seconds of audio with the given notes, each handed to processBlock
// at its sample; throws std::invalid_argument when a note lies outside the rendered time.
juce::AudioBuffer<float> render (juce::AudioProcessor& processor, const std::vector<NoteEvent>& notes, double seconds,
                                 const RenderOptions& options = {});

// A processor in "SYNTH" mode with the effects switched off, so that a voice can be measured plainly.
std::unique_ptr<QUELMAAudioProcessor> makeDrySynth();

float rms (const juce::AudioBuffer<float>& buffer, int channel, int start = 0, int length = -1);
float peak (const juce::AudioBuffer<float>& buffer, int channel, int start = 0, int length = -1);
bool allFinite (const juce::AudioBuffer<float>& buffer);
// The largest absolute difference between two renders, over every channel of a stretch (to the end
// when length is -1).
float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start = 0,
                         int length = -1);

// Fundamental frequency of a periodic stretch of one channel (YIN difference function), 0 if none.
double fundamentalFrequency (const juce::AudioBuffer<float>& buffer, int channel, int start, int length,
                             double sampleRate, double minHz = 20.0, double maxHz = 5000.0);

// Magnitude of the component at a frequency (a single-bin DFT with a Hann window), as a linear amplitude.
double amplitudeAt (const juce::AudioBuffer<float>& buffer, int channel, int start, int length, double sampleRate,
                    double frequency);
} // namespace quelma::test
