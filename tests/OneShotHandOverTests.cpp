/*
 * Runs one processor from three threads at once to check how samples change hands while audio
 * renders. One thread loads and clears files, one polls what an editor would show, and the test's
 * own thread stands for the audio thread and calls processBlock. The loader's flag lets the other
 * two loops end, and both threads are joined before the totals are read. Allocations are counted
 * only around processBlock, since loading and polling may allocate.
 */
#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace oneShotHandOverTests
{

using namespace quelma::test;

TEST (OneShotHandOver, LoadingAndClearingWhileBlocksRenderNeverAllocatesOnTheAudioThread)
{
    TemporaryFolder folder;
    const auto fileA = folder.file ("a.wav");
    const auto fileB = folder.file ("b.wav");
    // The files differ in channels, length and rate, so a swap changes more than the audio.
    ASSERT_TRUE (writeSampleFile (fileA, sineWave (2, 4800, 440.0, 48000.0, 0.5f), 48000.0));
    ASSERT_TRUE (writeSampleFile (fileB, sineWave (1, 9600, 220.0, 44100.0, 0.5f), 44100.0));

    auto processor = makeDrySampler();
    setParameter (*processor, "SAMPLE_LOOP", 1.0f);
    setParameter (*processor, "FX_RACK_ON", 1.0f);
    processor->prepareToPlay (48000.0, 256);

    std::atomic<bool> loaderDone{ false };
    std::atomic<int> failedLoads{ 0 };

    // The message thread loads and clears, as the editor's sample panel does...
    std::thread loader (
        [&]
        {
            // Each third step clears, which makes 667 loads and 333 clears, and each of the 1000
            // raises the generation once.
            for (int i = 0; i < 1000; ++i)
            {
                if (i % 3 == 2)
                    processor->clearOneShot();
                else if (! processor->loadOneShot (i % 2 == 0 ? fileA : fileB))
                    ++failedLoads;
            }
            loaderDone = true;
        });

    // ...while another thread reads what the editor shows.
    std::thread display (
        [&]
        {
            while (! loaderDone)
            {
                const auto shown = processor->getDisplayOneShot();
                const auto name = processor->getOneShotName();
                if (shown != nullptr && shown->buffer.getNumSamples() == 0)
                    ADD_FAILURE() << "an empty sample was published";
                juce::ignoreUnused (name, processor->getOneShotPath(), processor->isOneShotLoaded());
            }
        });

    juce::AudioBuffer<float> block (2, 256);
    juce::MidiBuffer midi;
    midi.ensureSize (1024);
    long long allocations = 0;
    bool finite = true;
    int blocks = 0;

    // At least 100 blocks are rendered, however soon the loader ends.
    while (! loaderDone || blocks < 100)
    {
        midi.clear();
        const int note = 48 + blocks % 24;
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);
        midi.addEvent (juce::MidiMessage::noteOff (1, (note + 12) % 128), 100);

        {
            ScopedAllocationCounter counter;
            processor->processBlock (block, midi);
            allocations += counter.count();
        }

        finite = finite && allFinite (block);
        ++blocks;
    }

    loader.join();
    display.join();

    EXPECT_EQ (failedLoads.load(), 0);
    EXPECT_EQ (allocations, 0);
    EXPECT_TRUE (finite);
    EXPECT_EQ (processor->getOneShotGeneration(), 1000);

    // The last operation was a load (999 % 3 == 0): the audio thread ends up playing that sample.
    juce::AudioBuffer<float> last (2, 256);
    // The last load may have come after the loop's final block, so one more block is needed to
    // take it over.
    processor->processBlock (last, midi);
    EXPECT_EQ (processor->getOneShotSampler().getPlayingSample(), processor->getDisplayOneShot());
}

} // namespace oneShotHandOverTests
