/*
 * Collects JUCE's log messages under a lock, builds the callbacks that the render harness runs
 * around and before each block, and manages temporary folders. The callbacks hold references to
 * their caller's variables, so those must outlive the render.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>


namespace quelma::test
{
void AssertionLog::logMessage (const juce::String& message)
{
    const juce::ScopedLock sl (lock);
    messages.add (message);
}

void AssertionLog::reset()
{
    const juce::ScopedLock sl (lock);
    messages.clear();
}

// Copies and clears under one lock, so a message logged from another thread is not lost in
// between.
juce::StringArray AssertionLog::take()
{
    const juce::ScopedLock sl (lock);
    auto result = messages;
    messages.clear();
    return result;
}

// Created on first use; the logger and the test listener share this one instance.
AssertionLog& assertionLog()
{
    static AssertionLog log;
    return log;
}

std::function<void (const std::function<void()>&)> countAllocationsInto (long long& total)
{
    return [&total] (const std::function<void()>& processBlock)
    {
        ScopedAllocationCounter counter;
        processBlock();
        total += counter.count();
    };
}

void expectWithinBlock (const juce::MidiBuffer& midi, int blockSize)
{
    for (const auto metadata : midi)
        EXPECT_TRUE (metadata.samplePosition >= 0 && metadata.samplePosition < blockSize)
            << "an event at " << metadata.samplePosition << " lies outside the block of " << blockSize << " samples";
}

std::function<void (juce::int64, juce::MidiBuffer&)> deliverTimed (const TimedMessages& events, double sampleRate,
                                                                   int blockSize, int& delivered)
{
    return [&events, sampleRate, blockSize, &delivered] (juce::int64 start, juce::MidiBuffer& midi)
    {
        for (const auto& [time, message] : events)
        {
            // Time 0.0625 s at 48 kHz is sample 3000, which lands at 440 in the block starting at
            // 2560.
            const auto position = (juce::int64) (time * sampleRate);
            // The end is exclusive, so a message on a block boundary is delivered once, in the
            // later block.
            if (position >= start && position < start + blockSize)
            {
                midi.addEvent (message, (int) (position - start));
                ++delivered;
            }
        }
    };
}

TemporaryFolder::TemporaryFolder()
    : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                  // ctest runs test processes in parallel: a name of their own, not the first free one
                  .getNonexistentChildFile ("quelma-test-" + juce::Uuid().toString(), "", false))
{
    folder.createDirectory();
}

TemporaryFolder::~TemporaryFolder() { folder.deleteRecursively(); }
} // namespace quelma::test
