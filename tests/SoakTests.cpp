// Ten minutes of audio, faster than real time, with everything a session throws at the instrument
// interleaved: notes, automation of every parameter, preset changes, sample loads and state restores.

#include "OneShotTestFiles.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace soakTests
{

using namespace quelma::test;

// AddressSanitizer holds freed memory in quarantine, so resident memory says nothing about leaks there.
#if defined(__SANITIZE_ADDRESS__)
 #define QUELMA_RESIDENT_MEMORY_IS_MEANINGFUL 0
#elif defined(__has_feature)
 #if __has_feature(address_sanitizer)
  #define QUELMA_RESIDENT_MEMORY_IS_MEANINGFUL 0
 #endif
#endif
#ifndef QUELMA_RESIDENT_MEMORY_IS_MEANINGFUL
 #define QUELMA_RESIDENT_MEMORY_IS_MEANINGFUL 1
#endif

namespace
{
// Resident memory of this process in bytes.
long long residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    long long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}
} // namespace

TEST (Soak, TenMinutesOfEverythingStaysFiniteAllocationFreeAndFlat)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr double seconds = 600.0;
    constexpr auto blocksPerSecond = sampleRate / blockSize;

    TemporaryFolder folder;
    const auto sampleFile = folder.file ("soak.wav");
    ASSERT_TRUE (writeSampleFile (sampleFile, sineWave (2, 24000, 220.0, 44100.0, 0.8f), 44100.0));

    QUELMAAudioProcessor processor;
    setParameter (processor, "ENGINE_MODE", 2.0f);
    FixedTempoPlayHead playHead (128.0);
    processor.setPlayHead (&playHead);

    juce::Random random (600);
    const auto& parameters = processor.getParameters();
    juce::MemoryBlock savedState;
    int heldNote = -1;

    long long allocations = 0, residentAfterWarmUp = 0;
    bool finite = true, withinUnity = true;
    double sumOfSquares = 0.0;
    juce::int64 blockIndex = 0;

    RenderOptions options;
    options.sampleRate = sampleRate;
    options.blockSize = blockSize;
    options.beforeBlock = [&] (juce::int64, juce::MidiBuffer& midi)
    {
        const auto second = (juce::int64) (blockIndex / blocksPerSecond);
        const bool startOfSecond = blockIndex % (juce::int64) blocksPerSecond == 0;
        ++blockIndex;

        if (blockIndex == (juce::int64) (30 * blocksPerSecond))
            residentAfterWarmUp = residentBytes();

        // A new chord about four times a second.
        if (random.nextInt (24) == 0)
        {
            if (heldNote >= 0)
                for (int offset : { 0, 4, 7 })
                    midi.addEvent (juce::MidiMessage::noteOff (1, heldNote + offset), 0);
            heldNote = 36 + random.nextInt (48);
            for (int offset : { 0, 4, 7 })
                midi.addEvent (juce::MidiMessage::noteOn (1, heldNote + offset, 0.3f + 0.7f * random.nextFloat()),
                               random.nextInt (blockSize));
        }

        // Automation: a few parameters every block, but not the engine mode, so that it keeps sounding.
        for (int i = 0; i < 4; ++i)
            if (auto* parameter = parameters[random.nextInt (parameters.size())];
                parameter != processor.parameters.getParameter ("ENGINE_MODE"))
                parameter->setValueNotifyingHost (random.nextFloat());

        if (startOfSecond && second % 20 == 5)
            processor.applyFactoryPreset (random.nextInt (61));
        if (startOfSecond && second % 15 == 3)
            EXPECT_TRUE (processor.loadOneShot (sampleFile));
        if (startOfSecond && second % 45 == 40)
            processor.clearOneShot();
        if (startOfSecond && second % 25 == 10)
            processor.getStateInformation (savedState);
        if (startOfSecond && second % 25 == 22 && savedState.getSize() > 0)
            processor.setStateInformation (savedState.getData(), (int) savedState.getSize());
        if (startOfSecond && second % 30 == 0)
            playHead.bpm = 60.0 + 120.0 * random.nextDouble();
    };
    options.aroundProcessBlock = [&] (const std::function<void()>& processBlock)
    {
        ScopedAllocationCounter counter;
        processBlock();
        allocations += counter.count();
    };

    // Render in one-minute pieces so that the check runs as it goes rather than on a huge buffer.
    for (int minute = 0; minute < (int) (seconds / 60.0); ++minute)
    {
        // The harness prepares at every call, as a host may between takes.
        const auto out = render (processor, {}, 60.0, options);
        for (int c = 0; c < out.getNumChannels(); ++c)
            for (int i = 0; i < out.getNumSamples(); ++i)
            {
                const float x = out.getSample (c, i);
                finite = finite && std::isfinite (x);
                withinUnity = withinUnity && std::abs (x) <= 1.0f;
                sumOfSquares += (double) x * x;
            }
    }

    EXPECT_TRUE (finite);
    EXPECT_TRUE (withinUnity);
    EXPECT_EQ (allocations, 0);
    EXPECT_GT (sumOfSquares, 0.0);
    if (QUELMA_RESIDENT_MEMORY_IS_MEANINGFUL)
        EXPECT_LT (residentBytes() - residentAfterWarmUp, 32ll * 1024 * 1024);
}

} // namespace soakTests
