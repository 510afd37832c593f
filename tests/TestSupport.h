#pragma once

// Shared helpers of the test suite: count heap allocations, catch JUCE assertions, temporary folders.

#include "harness/RenderHarness.h"

#include <optional>

namespace quelma::test
{
// Collects JUCE assertion messages (the test binary logs assertions instead of ignoring them).
class AssertionLog final : public juce::Logger
{
public:
    void logMessage (const juce::String& message) override;
    void reset();
    juce::StringArray take();

private:
    juce::CriticalSection lock;
    juce::StringArray messages;
};

AssertionLog& assertionLog();

// Counts heap allocations made by this thread while it lives.
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();
    long long count() const noexcept;

private:
    long long startCount;
};

// For RenderOptions::aroundProcessBlock: adds the allocations each processBlock makes to total.
std::function<void (const std::function<void()>&)> countAllocationsInto (long long& total);

// Fails the running test for each event of a block's MIDI that lies outside the block, where the stage
// it is handed to would not take it at its sample.
void expectWithinBlock (const juce::MidiBuffer& midi, int blockSize);

// MIDI messages, each at a time in seconds.
using TimedMessages = std::vector<std::pair<double, juce::MidiMessage>>;

// For RenderOptions::beforeBlock: puts each message into the block that holds its time, at its sample,
// counting them into delivered.
std::function<void (juce::int64, juce::MidiBuffer&)> deliverTimed (const TimedMessages& events, double sampleRate,
                                                                   int blockSize, int& delivered);

// A fresh temporary folder, deleted with the object.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }
    const juce::File& get() const { return folder; }

private:
    juce::File folder;
};
} // namespace quelma::test

namespace quelma::test
{
// A host transport that reports a fixed tempo, or no tempo at all.
class FixedTempoPlayHead final : public juce::AudioPlayHead
{
public:
    explicit FixedTempoPlayHead (std::optional<double> tempo) : bpm (tempo) {}

    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        if (bpm.has_value())
            info.setBpm (*bpm);
        return info;
    }

    std::optional<double> bpm;
};
} // namespace quelma::test
