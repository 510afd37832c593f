/*
 * Tests the effects and the master stage at two levels: through the whole processor, and as bare
 * EffectsRack and MasterStage units. Most tests send in an impulse or a constant level, so the
 * expected output can be worked out by hand for single samples. The processor tests mostly start
 * from makeRack, which turns the three effects off, and then switch on just what they measure.
 * State that outlives a block, such as delay tails and the master gain ramp, is checked by calling
 * the same object several times.
 */
#include "TestSupport.h"
#include "engine/EffectsRack.h"
#include "engine/MasterStage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace effectsRackTests
{

using namespace quelma::test;

namespace
{
// A processor prepared at a rate, with the three effects switched off so each can be switched on alone.
std::unique_ptr<QUELMAAudioProcessor> makeRack (double sampleRate = 48000.0, int blockSize = 512)
{
    // The effects are on by default, so they are switched off before prepareToPlay. The rack's own
    // switch stays at its default, on.
    auto processor = std::make_unique<QUELMAAudioProcessor>();
    for (auto* id : { "CHORUS_ON", "DELAY_ON", "REVERB_ON" })
        setParameter (*processor, id, 0.0f);
    processor->prepareToPlay (sampleRate, blockSize);
    return processor;
}

juce::AudioBuffer<float> impulse (int channels, int length, float level = 0.5f)
{
    juce::AudioBuffer<float> buffer (channels, length);
    buffer.clear();
    for (int c = 0; c < channels; ++c)
        buffer.setSample (c, 0, level);
    return buffer;
}

// Index of the largest magnitude after a start index.
int loudestSampleFrom (const juce::AudioBuffer<float>& buffer, int channel, int from)
{
    // The strict comparison keeps the first of several equal peaks, and a silent buffer returns
    // the start index itself.
    int best = from;
    for (int i = from; i < buffer.getNumSamples(); ++i)
        if (std::abs (buffer.getSample (channel, i)) > std::abs (buffer.getSample (channel, best)))
            best = i;
    return best;
}
} // namespace

TEST (EffectsRack, DelayTimeFollowsTheTempoOrTheFreeTime)
{
    struct Case
    {
        const char* what;
        double sampleRate;
        double bpm;
        bool sync;
        int division;
        float freeMs;
        int expectedSamples;
    };

    // A synced time is the note's length in beats times 60 / BPM: 1/16 at 90 BPM is 0.25 * 0.667 s
    // = 0.1667 s, or 8000 samples at 48 kHz. The division counts from 0 for 1/1 to 4 for 1/16. A
    // free time ignores the tempo: 280 ms at 44.1 kHz is 12348 samples.
    const Case cases[] {
        { "1/4 at 120 BPM", 48000.0, 120.0, true, 2, 280.0f, 24000 },
        { "1/8 at 120 BPM", 48000.0, 120.0, true, 3, 280.0f, 12000 },
        { "1/16 at 90 BPM", 48000.0, 90.0, true, 4, 280.0f, 8000 },
        { "1/2 at 150 BPM", 44100.0, 150.0, true, 1, 280.0f, 35280 },
        { "free 280 ms", 44100.0, 120.0, false, 0, 280.0f, 12348 },
        { "free 20 ms", 96000.0, 120.0, false, 0, 20.0f, 1920 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto processor = makeRack (c.sampleRate);
        FixedTempoPlayHead playHead (c.bpm);
        processor->setPlayHead (&playHead);
        // processFxRack is called directly below, without processBlock, so the tempo has to be
        // fetched from the play head by hand first.
        processor->updateHostBpm();
        setParameter (*processor, "DELAY_ON", 1.0f);
        setParameter (*processor, "DELAY_SYNC", c.sync ? 1.0f : 0.0f);
        setParameter (*processor, "DELAY_RATE", (float) c.division);
        setParameter (*processor, "DELAY_TIME", c.freeMs);
        setParameter (*processor, "DELAY_MIX", 1.0f);
        setParameter (*processor, "DELAY_FB", 0.0f);

        // The extra 2000 samples leave room after the echo, so one that comes late is still found
        // and reported at its wrong position.
        auto buffer = impulse (2, c.expectedSamples + 2000);
        processor->processFxRack (buffer);

        // With the mix at 1 only the delayed signal is heard: the impulse, once, at the delay.
        EXPECT_EQ (loudestSampleFrom (buffer, 0, 0), c.expectedSamples);
        EXPECT_NEAR (buffer.getSample (1, c.expectedSamples), 0.5f, 1.0e-3f);
        EXPECT_NEAR (peak (buffer, 0, 0, c.expectedSamples), 0.0f, 1.0e-6f);
    }
}

TEST (EffectsRack, DelayFeedbackRepeatsAndMixBlends)
{
    auto processor = makeRack();
    setParameter (*processor, "DELAY_ON", 1.0f);
    setParameter (*processor, "DELAY_SYNC", 0.0f);
    setParameter (*processor, "DELAY_TIME", 100.0f); // 4800 samples
    setParameter (*processor, "DELAY_FB", 0.5f);
    setParameter (*processor, "DELAY_MIX", 0.25f);

    auto buffer = impulse (1, 16000, 1.0f);
    processor->processFxRack (buffer);

    // The feedback is read back so that the expectation uses the value the parameter really holds.
    // At 0.5 the dry impulse is 1 - 0.25 = 0.75 and the echoes are 0.25, 0.125 and 0.0625, 4800
    // samples apart.
    const float feedback = getParameter (*processor, "DELAY_FB");
    EXPECT_NEAR (buffer.getSample (0, 0), 0.75f, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (0, 4800), 0.25f, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (0, 9600), 0.25f * feedback, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (0, 14400), 0.25f * feedback * feedback, 1.0e-6f);
}

TEST (EffectsRack, SyncedDelayLongerThanTheLineIsLimitedToIt)
{
    // "1/1" at 20 BPM is 12 s: more than the line's 384000 samples at 48 kHz.
    auto processor = makeRack();
    FixedTempoPlayHead playHead (20.0);
    processor->setPlayHead (&playHead);
    setParameter (*processor, "DELAY_ON", 1.0f);
    setParameter (*processor, "DELAY_RATE", 0.0f);

    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    processor->processBlock (buffer, midi);
    // The tempo itself is kept as the host gave it; the limit applies to the delay, not to the
    // BPM.
    EXPECT_DOUBLE_EQ (processor->getHostBpm(), 20.0);

    // The line itself keeps the delay inside its length.
    EffectsRack rack;
    rack.prepare (48000.0, 512, 2);
    EffectsRack::Settings settings;
    settings.bpm = 20.0;
    settings.delaySync = true;
    settings.delayDivision = 0;
    rack.processFxRack (buffer, settings);
    // Four beats of 3 s each would need 576000 samples; the delay stops at 384000, which is 8 s at
    // 48 kHz.
    EXPECT_FLOAT_EQ (rack.getDelayInSamples(), 384000.0f);
}

TEST (EffectsRack, ReverbAtZeroMixPassesTheDryLevelOfTheReverb)
{
    // The reverb's dry path carries its own gain of 2: switching it on at mix 0 raises the level by 6 dB.
    auto processor = makeRack();
    setParameter (*processor, "REVERB_MIX", 0.0f);

    const auto constant = []
    {
        juce::AudioBuffer<float> buffer (2, 4096);
        for (int c = 0; c < 2; ++c)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (c), 0.25f, 4096);
        return buffer;
    };

    auto off = constant();
    processor->processFxRack (off);
    // With every effect off the rack must leave the samples as they are. This is the reference for
    // the doubled level below.
    EXPECT_FLOAT_EQ (off.getSample (0, 4095), 0.25f);

    // The reverb glides to its new levels; the end of the block shows where they settle.
    setParameter (*processor, "REVERB_ON", 1.0f);
    auto on = constant();
    processor->processFxRack (on);
    EXPECT_NEAR (on.getSample (0, 4095), 0.5f, 1.0e-5f);
    EXPECT_NEAR (on.getSample (1, 4095), 0.5f, 1.0e-5f);
}

TEST (EffectsRack, ReverbTailLengthDoesNotDependOnTheSampleRate)
{
    // The same room at 48 and 96 kHz rings for the same time.
    const auto tailSeconds = [] (double rate)
    {
        auto processor = makeRack (rate, 512);
        setParameter (*processor, "REVERB_ON", 1.0f);
        setParameter (*processor, "REVERB_MIX", 1.0f);
        setParameter (*processor, "REVERB_SIZE", 0.8f);

        auto buffer = impulse (2, (int) (rate * 3.0));
        processor->processFxRack (buffer);

        // The tail ends at the last sample above 0.001. Dividing its index by the rate gives
        // seconds, so the two rates can be compared.
        int last = 0;
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (std::abs (buffer.getSample (0, i)) > 1.0e-3f)
                last = i;
        return last / rate;
    };

    const double at48 = tailSeconds (48000.0), at96 = tailSeconds (96000.0);
    // The lower bound makes sure there is a real tail to compare. A reverb whose delays were fixed
    // in samples would ring half as long at 96 kHz and give a ratio near 0.5.
    EXPECT_GT (at48, 0.3);
    EXPECT_NEAR (at96 / at48, 1.0, 0.15);
}

TEST (EffectsRack, ChorusSurvivesBlocksLongerThanPreparedAndOddBuffers)
{
    // Prepared for 64 samples but fed 8192, 128 times as many in one call. The input sine has an
    // RMS of about 0.21, so the 0.05 checked below shows that sound still comes through.
    auto processor = makeRack (48000.0, 64);
    setParameter (*processor, "CHORUS_ON", 1.0f);
    setParameter (*processor, "CHORUS_MIX", 0.5f);

    juce::AudioBuffer<float> longBlock (2, 8192);
    for (int i = 0; i < longBlock.getNumSamples(); ++i)
        for (int c = 0; c < 2; ++c)
            longBlock.setSample (c, i, 0.3f * std::sin (0.05f * (float) i));

    processor->processFxRack (longBlock);
    EXPECT_TRUE (allFinite (longBlock));
    EXPECT_GT (rms (longBlock, 0), 0.05f);

    // A buffer whose channel count differs from the prepared one skips the chorus, without asserting.
    juce::AudioBuffer<float> mono (1, 64);
    mono.clear();
    processor->processFxRack (mono);
    EXPECT_TRUE (allFinite (mono));
}

// Audio left in an effect when it was switched off never comes back when it is switched on again,
// whether the effect's own switch or the rack's did it.
TEST (EffectsRack, AnEffectSwitchedBackOnStartsFromSilence)
{
    constexpr int blockSize = 512;
    // Both positions are whole multiples of the block size. The callback compares them with block
    // starts for equality, so a position inside a block would never match and the switch would not
    // move.
    const int offAt = 20 * blockSize, onAt = 150 * blockSize; // 0.21 s and 1.6 s

    for (const char* effect : { "CHORUS_ON", "DELAY_ON", "REVERB_ON" })
        for (const char* toggled : { effect, "FX_RACK_ON" })
        {
            SCOPED_TRACE (juce::String (effect) + " by " + toggled);
            auto processor = makeDrySynth();
            setParameter (*processor, "FX_RACK_ON", 1.0f);
            for (auto* id : { "CHORUS_ON", "DELAY_ON", "REVERB_ON" })
                setParameter (*processor, id, 0.0f);
            setParameter (*processor, effect, 1.0f);
            // The short release ends the note soon after its note-off at 0.25 s, long before the
            // effect returns at 1.6 s. Anything heard after that could only be old audio kept in
            // the effect.
            setParameter (*processor, "A_RELEASE", 0.05f);

            RenderOptions options;
            options.blockSize = blockSize;
            options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
            {
                if (start == offAt)
                    setParameter (*processor, toggled, 0.0f);
                else if (start == onAt)
                    setParameter (*processor, toggled, 1.0f);
            };

            // The note is still held when the effect goes off, and long gone when it comes back.
            const auto out = render (*processor, { { 0.0, 60, 0.9f }, { 0.25, 60, 0.0f } }, 2.5, options);
            // The three checks belong together: sound before the switch-off proves the effect had
            // something to hold, silence just before the switch-on proves the voice is over, and
            // silence from there to the end proves nothing was kept.
            EXPECT_GT (peak (out, 0, offAt - 2048, 2048), 0.01f);
            EXPECT_LT (peak (out, 0, onAt - 4800, 4800), 1.0e-6f);
            EXPECT_LT (peak (out, 0, onAt), 1.0e-6f);
        }
}

TEST (MasterStage, SoftClipShapesOnlyAboveTheThreshold)
{
    struct Case
    {
        float in, out;
    };

    // Up to 0.9 a sample passes unchanged; above it the size becomes 0.9 + 0.1 * tanh ((size -
    // 0.9) / 0.1) and the sign is kept. An input of 1.0 gives about 0.976, and -2.0 is so far out
    // that it rounds to -1. Infinities saturate at full scale, unlike NaN, which is silenced.
    const Case cases[] {
        { 0.5f, 0.5f },
        { -0.9f, -0.9f },
        { 1.0f, 0.9f + 0.1f * std::tanh (1.0f) },
        { -2.0f, -1.0f },
        { 100.0f, 1.0f },
        { std::numeric_limits<float>::infinity(), 1.0f },
        { -std::numeric_limits<float>::infinity(), -1.0f },
    };

    auto processor = makeRack();
    setParameter (*processor, "MASTER", 0.0f);
    // Preparing again after the change starts the gain at 0 dB. Otherwise these one-sample buffers
    // would meet the ramp up from the default -6 dB.
    processor->prepareToPlay (48000.0, 512);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.in);
        juce::AudioBuffer<float> buffer (1, 1);
        buffer.setSample (0, 0, c.in);
        processor->applyMasterStage (buffer);
        EXPECT_FLOAT_EQ (buffer.getSample (0, 0), c.out);
        EXPECT_LE (std::abs (buffer.getSample (0, 0)), 1.0f);
    }
}

TEST (MasterStage, GainRampsOverTwentyMilliseconds)
{
    auto processor = makeRack (48000.0, 2048);
    setParameter (*processor, "MASTER", -6.0f);
    processor->prepareToPlay (48000.0, 2048);

    juce::AudioBuffer<float> buffer (2, 2048);
    for (int c = 0; c < 2; ++c)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (c), 0.25f, 2048);

    // Changed after prepareToPlay, so the gain has to travel from -6 dB to 0 dB inside the next
    // block. The level of 0.25 stays below the soft clip, so only the gain shapes it.
    setParameter (*processor, "MASTER", 0.0f);
    processor->applyMasterStage (buffer);

    const float start = std::pow (10.0f, -6.0f * 0.05f);
    // 20 ms at 48 kHz is 960 samples. The gain steps before it is applied, so sample 0 is already
    // one step above the start, about 0.5017, and sample 959 is the first at full gain.
    EXPECT_NEAR (buffer.getSample (0, 0), 0.25f * (start + (1.0f - start) / 960.0f), 1.0e-5f);
    EXPECT_LT (buffer.getSample (0, 480), 0.25f);
    EXPECT_FLOAT_EQ (buffer.getSample (1, 959), 0.25f);
    EXPECT_FLOAT_EQ (buffer.getSample (1, 2047), 0.25f);
}

TEST (MasterStage, NonFiniteSamplesBecomeSilenceAndClearTheTails)
{
    auto processor = makeRack();
    setParameter (*processor, "DELAY_ON", 1.0f);
    setParameter (*processor, "DELAY_MIX", 1.0f);

    // Fill the delay line, then poison one sample.
    auto loud = impulse (2, 512, 0.8f);
    processor->processFxRack (loud);

    juce::AudioBuffer<float> poisoned (2, 4);
    poisoned.clear();
    poisoned.setSample (1, 2, std::numeric_limits<float>::quiet_NaN());
    poisoned.setSample (0, 1, 0.1f);
    processor->applyMasterStage (poisoned);

    EXPECT_TRUE (allFinite (poisoned));
    EXPECT_EQ (poisoned.getSample (1, 2), 0.0f);
    // Only the bad sample is zeroed; its healthy neighbours keep their signal.
    EXPECT_GT (poisoned.getSample (0, 1), 0.0f);

    // The delay line was cleared: its echo of the impulse never comes out.
    juce::AudioBuffer<float> after (2, 24000);
    after.clear();
    processor->processFxRack (after);
    EXPECT_EQ (peak (after, 0), 0.0f);
}

// The units alone, without the instrument around them.
TEST (EffectsRack, AloneItRunsEachSwitchedOnEffectAndResetClearsTheTails)
{
    EffectsRack rack;
    rack.prepare (48000.0, 512, 2);
    EffectsRack::Settings settings;
    settings.delayOn = true;
    settings.delaySync = false;
    settings.delayTimeMs = 10.0f; // 480 samples
    settings.delayFeedback = 0.5f;
    settings.delayMix = 1.0f;

    auto buffer = impulse (2, 1024, 1.0f);
    rack.processFxRack (buffer, settings);
    EXPECT_NEAR (buffer.getSample (0, 480), 1.0f, 1.0e-6f);
    EXPECT_NEAR (buffer.getSample (1, 960), 0.5f, 1.0e-6f);

    // The tail carries into the next block, until a reset clears it.
    juce::AudioBuffer<float> ringing (2, 1024);
    ringing.clear();
    rack.processFxRack (ringing, settings);
    // The echoes fall every 480 samples at half the level of the last: 480, 960, then 1440, which
    // is sample 416 of this second block.
    EXPECT_NEAR (ringing.getSample (0, 1440 - 1024), 0.25f, 1.0e-6f);

    // The next echo would be due at 2400, sample 352 of the third block, at 0.0625. The buffer is
    // cleared as well, since it still holds the last output.
    rack.reset();
    ringing.clear();
    rack.processFxRack (ringing, settings);
    EXPECT_EQ (peak (ringing, 0), 0.0f);

    // With the rack off nothing runs, whatever the effects' own switches say.
    settings.rackOn = false;
    auto dry = impulse (2, 1024, 0.25f);
    rack.processFxRack (dry, settings);
    EXPECT_EQ (dry.getSample (0, 0), 0.25f);
    EXPECT_EQ (peak (dry, 0, 1, 1023), 0.0f);
}

TEST (MasterStage, AloneItRampsToItsLevelAndReportsNonFiniteSamples)
{
    MasterStage master;
    master.prepare (48000.0, -36.0f);
    // Preparing jumps straight to the given level in decibels, with no ramp: -36 dB is a gain of
    // about 0.0158.
    EXPECT_FLOAT_EQ (master.getCurrentGain(), std::pow (10.0f, -36.0f * 0.05f));

    juce::AudioBuffer<float> buffer (1, 960);
    juce::FloatVectorOperations::fill (buffer.getWritePointer (0), 0.5f, 960);
    // The block is exactly one ramp long, so the last sample is the first at full gain. The return
    // value tells the caller whether a non-finite sample was found, and here there is none.
    EXPECT_FALSE (master.applyMasterStage (buffer, 0.0f));
    EXPECT_LT (buffer.getSample (0, 958), 0.5f);
    EXPECT_FLOAT_EQ (buffer.getSample (0, 959), 0.5f);
    EXPECT_FLOAT_EQ (master.getCurrentGain(), 1.0f);

    buffer.setSample (0, 7, std::numeric_limits<float>::quiet_NaN());
    // The gain has already settled, so the second call differs only by the NaN: it is replaced by
    // 0 and reported through the return value.
    EXPECT_TRUE (master.applyMasterStage (buffer, 0.0f));
    EXPECT_EQ (buffer.getSample (0, 7), 0.0f);
    EXPECT_TRUE (allFinite (buffer));
}

} // namespace effectsRackTests
