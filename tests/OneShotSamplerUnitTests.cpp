// The one-shot sampler on its own: prepared, given settings, events and ranges to render the way the
// block walk does, without a processor or parameter tree.

#include "TestSupport.h"
#include "engine/OneShotSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace oneShotSamplerUnitTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// Every frame holds the same level, so an output sample shows directly which sample is playing and
// at what gain. setSize leaves new memory unset, so the fill has to cover all frames. The default
// 48000 frames last one second, far longer than a test renders, so silence never comes from the
// sample running out.
std::shared_ptr<const OneShotData> constantSample (float level, int frames = 48000)
{
    auto data = std::make_shared<OneShotData>();
    data->buffer.setSize (1, frames);
    juce::FloatVectorOperations::fill (data->buffer.getWritePointer (0), level, frames);
    data->sampleRate = rate;
    return data;
}

// The metadata only points at the message's bytes, so the message must outlive its use.
juce::MidiMessageMetadata event (const juce::MidiMessage& message, int position)
{
    return { message.getRawData(), message.getRawDataSize(), position };
}

struct SamplerRig
{
    explicit SamplerRig (OneShotSampler::Settings blockSettings = {}) : settings (blockSettings)
    {
        sampler.prepare (rate, blockSize, 2, settings);
        // The sample only waits in the hand-over slot here. The first rendered block takes it,
        // which is why some tests run an empty block before looking at the playing sample.
        sampler.handOver (constantSample (0.5f));
        output.setSize (2, blockSize);
    }

    // One block with a message at a sample position, rendered up to it, taken, and rendered on.
    const juce::AudioBuffer<float>& block (const juce::MidiMessage* message = nullptr, int position = 0)
    {
        EXPECT_TRUE (position >= 0 && position < blockSize) << "an event at " << position << " lies outside the block";
        output.clear();
        // Settings are passed in again for each block, so a test can change rig.settings between
        // blocks and have it apply from the next one.
        sampler.beginBlock (settings);
        sampler.renderOneShot (output, 0, position);
        if (message != nullptr)
            sampler.handleEvent (event (*message, position));
        // The two ranges always add up to one block: an event at 100 gives 100 samples before it
        // and 412 from it on. Position 0 makes the first range empty.
        sampler.renderOneShot (output, position, blockSize - position);
        // This refers to the rig's one buffer, which the next block overwrites, so results must be
        // read before rendering again.
        return output;
    }

    const juce::AudioBuffer<float>& block (const juce::MidiMessage& message, int position = 0)
    {
        return block (&message, position);
    }

    // Each call renders a further block, so reading the peak also moves time on by 512 samples.
    float blockPeak() { return block().getMagnitude (0, 0, blockSize); }

    OneShotSampler::Settings settings;
    OneShotSampler sampler;
    juce::AudioBuffer<float> output;
};
} // namespace

TEST (OneShotSamplerUnit, ANoteSoundsFromItsSamplePosition)
{
    // The edges matter most: at 0 nothing comes before the note, and at 511 only its own sample is
    // left, so there is no following sample to read.
    for (const int position : { 0, 1, 400, 511 })
    {
        SCOPED_TRACE (position);
        SamplerRig rig;
        const auto& out = rig.block (juce::MidiMessage::noteOn (1, 60, 1.0f), position);

        EXPECT_EQ (out.getMagnitude (0, 0, position), 0.0f);
        // The voice fades in over its first 4 ms, from the note's own sample on.
        if (position < blockSize - 1)
            EXPECT_GT (std::abs (out.getSample (0, position + 1)), 0.0f);
        EXPECT_EQ (rig.sampler.getNumActiveVoices(), 1);
    }
}

TEST (OneShotSamplerUnit, ANoteOffReleasesAGatedVoiceAndLeavesAOneShotPlaying)
{
    for (const bool gate : { false, true })
    {
        SCOPED_TRACE (gate ? "gate" : "one-shot");
        OneShotSampler::Settings settings;
        settings.gate = gate;
        SamplerRig rig (settings);
        rig.block (juce::MidiMessage::noteOn (1, 60, 1.0f));
        for (int i = 0; i < 4; ++i)
            rig.block();

        // The release takes 12 ms (576 samples): still sounding in the block of the note-off.
        const auto& out = rig.block (juce::MidiMessage::noteOff (1, 60), 100);
        EXPECT_GT (std::abs (out.getSample (0, 110)), 0.3f);
        // The note-off at 100 leaves 412 samples in its block, so the last 164 of the 576-sample
        // release fall in this one. The block measured next lies wholly after the release.
        rig.block();
        const float later = rig.blockPeak();

        if (gate)
            EXPECT_LT (later, 1.0e-6f);
        else
            EXPECT_GT (later, 0.3f);
        EXPECT_EQ (rig.sampler.getNumActiveVoices(), gate ? 0 : 1);
    }
}

TEST (OneShotSamplerUnit, PanicAndResetStopTheVoicesAsEachPathDoes)
{
    enum class Stop
    {
        allNotesOff,
        allSoundOff,
        stopVoices,
        reset
    };

    for (const auto stop : { Stop::allNotesOff, Stop::allSoundOff, Stop::stopVoices, Stop::reset })
    {
        SCOPED_TRACE ((int) stop);
        OneShotSampler::Settings settings;
        settings.mono = true; // the held keys outlive the block only in mono
        SamplerRig rig (settings);
        rig.block (juce::MidiMessage::noteOn (1, 60, 1.0f));
        rig.block (juce::MidiMessage::noteOn (1, 64, 1.0f));
        // Both keys count as held although mono sounds one voice, so the final check for zero
        // shows that the stop cleared them.
        ASSERT_EQ (rig.sampler.getNumHeldNotes(), 2);

        const juce::AudioBuffer<float>* out = nullptr;
        if (stop == Stop::allNotesOff || stop == Stop::allSoundOff)
        {
            // Controllers 123 and 120 are All Notes Off and All Sound Off in the MIDI standard.
            const auto cc = juce::MidiMessage::controllerEvent (1, stop == Stop::allNotesOff ? 123 : 120, 0);
            out = &rig.block (cc, 200);
        }
        else
        {
            // These calls fall between blocks, so the whole following block must be silent, not
            // just the part after an event.
            stop == Stop::stopVoices ? rig.sampler.stopVoices() : rig.sampler.reset();
            out = &rig.block();
        }

        // All Notes Off releases with the voices' 12 ms fade; everything else stops at once.
        if (stop == Stop::allNotesOff)
            EXPECT_GT (std::abs (out->getSample (0, 210)), 0.1f);
        else if (stop == Stop::allSoundOff)
            EXPECT_EQ (out->getMagnitude (0, 200, blockSize - 200), 0.0f);
        else
            EXPECT_EQ (out->getMagnitude (0, 0, blockSize), 0.0f);

        // A release begun at sample 200 has 264 of its 576 samples left after that block, and they
        // run out here.
        rig.block();
        EXPECT_LT (rig.blockPeak(), 1.0e-6f);
        EXPECT_EQ (rig.sampler.getNumActiveVoices(), 0);
        EXPECT_EQ (rig.sampler.getNumHeldNotes(), 0);
    }
}

TEST (OneShotSamplerUnit, MonoLegatoGlidesTheSoundingVoiceInsteadOfStartingAnother)
{
    OneShotSampler::Settings settings;
    settings.mono = true;
    settings.legato = true;
    SamplerRig rig (settings);
    rig.block (juce::MidiMessage::noteOn (1, 60, 1.0f));
    const double before = rig.sampler.getVoice (0).position;
    rig.block (juce::MidiMessage::noteOn (1, 72, 1.0f));

    EXPECT_EQ (rig.sampler.getNumActiveVoices(), 1);
    EXPECT_EQ (rig.sampler.getVoice (0).note, 72);
    EXPECT_GT (rig.sampler.getVoice (0).position, before) << "the voice plays on from where it was";
    // Twelve semitones above note 60 doubles the speed, and sample and playback rates are equal,
    // so the increment is exactly 2 once the glide has arrived.
    EXPECT_DOUBLE_EQ (rig.sampler.getVoice (0).increment, 2.0);
}

TEST (OneShotSamplerUnit, TheHandOverSwapsSamplesWithoutAllocatingOrReleasingOnTheAudioThread)
{
    SamplerRig rig;
    rig.block (juce::MidiMessage::noteOn (1, 60, 1.0f));
    // A weak pointer watches the sample without keeping it alive, so the test can tell when the
    // last owner lets go.
    const std::weak_ptr<const OneShotData> first = rig.sampler.getPlayingSample();
    ASSERT_NE (first.lock(), nullptr);

    // Nothing was handed over before the first sample, so its slot comes back empty.
    EXPECT_EQ (rig.sampler.handOver (constantSample (0.25f)), nullptr);
    EXPECT_TRUE (rig.sampler.isHandOverWaiting());
    std::shared_ptr<const OneShotData> retired;
    EXPECT_FALSE (rig.sampler.takeRetired (retired)) << "not yet taken by the audio thread";

    {
        // The count also covers building the note-on, whose three bytes fit inside MidiMessage
        // without heap memory.
        ScopedAllocationCounter counter;
        rig.block (juce::MidiMessage::noteOn (1, 62, 1.0f), 256);
        EXPECT_EQ (counter.count(), 0);
    }

    // The new sample plays (the old voices stopped at the swap); the old one waits, unreleased.
    EXPECT_NEAR (rig.output.getSample (0, 511), 0.25f * 1.1f, 0.02f);
    EXPECT_EQ (rig.output.getMagnitude (0, 0, 256), 0.0f);
    EXPECT_EQ (rig.sampler.getNumActiveVoices(), 1);
    EXPECT_FALSE (first.expired());
    // The swap left the old sample in the slot the new one came from, where it stays until
    // takeRetired collects it.
    EXPECT_EQ (rig.sampler.getPendingSample(), first.lock());

    ASSERT_TRUE (rig.sampler.takeRetired (retired));
    EXPECT_EQ (retired, first.lock());
    // This drops the last reference, so the sample is freed here, on the caller's side.
    retired.reset();
    EXPECT_TRUE (first.expired());
}

TEST (OneShotSamplerUnit, WhileTheLoaderHoldsTheSlotTheAudioThreadPlaysOn)
{
    SamplerRig rig;
    rig.block();
    const auto first = rig.sampler.getPlayingSample();
    rig.sampler.handOver (constantSample (0.25f));

    {
        // SpinLock is not re-entrant, so a block that waited for the lock on this same thread
        // would hang. The block has to skip the swap and carry on with its current sample.
        const juce::SpinLock::ScopedLockType busy (rig.sampler.getHandOverLock());
        rig.block();
        EXPECT_EQ (rig.sampler.getPlayingSample(), first);
    }

    rig.block();
    EXPECT_NE (rig.sampler.getPlayingSample(), first);
    EXPECT_FALSE (rig.sampler.isHandOverWaiting());
}

TEST (OneShotSamplerUnit, TheRegionEndGlidesOver15Milliseconds)
{
    SamplerRig rig;
    rig.block();
    rig.settings.end = 0.0f; // never nearer than 0.001
    juce::AudioBuffer<float> longer (2, 720);
    rig.sampler.beginBlock (rig.settings);
    // At 48 kHz, 15 ms is 720 samples. After 719 the end must still be short of its target, and
    // the single sample rendered next must land on it. No note is needed, as the glide advances
    // without a voice.
    rig.sampler.renderOneShot (longer, 0, 719);
    EXPECT_GT (rig.sampler.getSmoothedEnd(), 0.001f);
    rig.sampler.renderOneShot (longer, 719, 1);
    EXPECT_FLOAT_EQ (rig.sampler.getSmoothedEnd(), 0.001f);
}

} // namespace oneShotSamplerUnitTests
