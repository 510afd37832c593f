// The mono path on its own: its voice given a patch, events taken at their sample positions the
// way the block walk hands them over, without a processor or parameter tree.

#include "VoiceRig.h"
#include "engine/MonoSynthPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace monoSynthPathTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// Drives one path with a fixed patch. The path keeps its held keys and envelope from one play call
// to the next, so a second call goes on from where the first ended.
struct MonoRig
{
    explicit MonoRig (VoicePatch voicePatch = VoicePatch::plainSine(), bool legato = true) : patch (voicePatch)
    {
        path.prepare (rate, blockSize, 2);
        path.setPlayStyle (legato, 0.0f);
    }

    // Renders a number of blocks, taking each message at its sample position (counted from the
    // first block's start).
    juce::AudioBuffer<float> play (const juce::MidiBuffer& midi, int numBlocks)
    {
        juce::AudioBuffer<float> out (2, numBlocks * blockSize);
        out.clear();
        // The iterator is shared by all blocks, so each event is taken once and one that falls in
        // a later block waits for it. An event at sample 512 is not below the first block's end,
        // so it opens the second block.
        auto next = midi.cbegin();

        for (int block = 0; block < numBlocks; ++block)
        {
            patch.applyTo (path.getVoice());
            int position = block * blockSize;
            const int end = position + blockSize;

            for (; next != midi.cend() && (*next).samplePosition < end; ++next)
            {
                const auto metadata = *next;
                // Sound up to the event comes first, so the event changes only what follows it.
                // With events at 0 and 100 the first block renders 0, 100 and 412 samples; two
                // events on one sample have an empty stretch between them.
                path.renderMonoSynth (out, position, metadata.samplePosition - position);
                position = metadata.samplePosition;
                path.handleMonoEvent (metadata);
            }

            path.renderMonoSynth (out, position, end - position);
        }

        // The message reads the event only when the check fails, and then the iterator points at a
        // real one.
        EXPECT_TRUE (next == midi.cend())
            << "an event at sample " << (*next).samplePosition << " lies past the " << numBlocks << " blocks played";
        return out;
    }

    VoicePatch patch;
    MonoSynthPath path;
};

juce::MidiBuffer notes (std::initializer_list<std::pair<int, juce::MidiMessage>> events)
{
    juce::MidiBuffer midi;
    for (const auto& [position, message] : events)
        midi.addEvent (message, position);
    return midi;
}
} // namespace

TEST (MonoSynthPath, ANoteSoundsFromItsSamplePosition)
{
    // The positions cover both edges of the first block and, with 700, an event 188 samples into
    // the second.
    for (const int position : { 0, 1, 400, 511, 700 })
    {
        SCOPED_TRACE (position);
        MonoRig rig;
        const auto out = rig.play (notes ({ { position, juce::MidiMessage::noteOn (1, 69, 1.0f) } }), 2);

        EXPECT_EQ (out.getMagnitude (0, 0, position), 0.0f);
        EXPECT_GT (out.getMagnitude (0, position, 48), 0.0f) << "sounding within its first millisecond";
    }
}

TEST (MonoSynthPath, LegatoKeepsTheEnvelopeAndAFreshKeyAttacksAgain)
{
    for (const bool legato : { false, true })
    {
        SCOPED_TRACE (legato ? "legato" : "not legato");
        auto patch = VoicePatch::plainSine();
        patch.ampAttack = 0.02f;
        patch.ampDecay = 0.05f;
        patch.ampSustain = 0.25f;
        MonoRig rig (patch, legato);
        // The second key comes at sample 24164, about 0.5 s in. Attack and decay take 0.07 s (3360
        // samples), so the level has long settled on the sustain.
        const int key = 47 * blockSize + 100;
        const auto out = rig.play (notes ({ { 0, juce::MidiMessage::noteOn (1, 60, 1.0f) },
                                            { key, juce::MidiMessage::noteOn (1, 64, 1.0f) } }),
                                   60);

        // A restarted attack climbs from the sustain level back to full level.
        const float sustain = out.getMagnitude (0, key - 4800, 4800);
        const float afterKey = out.getMagnitude (0, key, 2880);
        // Full level over a sustain of 0.25 gives 4; an envelope that carries on gives 0.25 / 0.25
        // = 1.
        EXPECT_NEAR (afterKey / sustain, legato ? 1.0f : 4.0f, legato ? 0.05f : 0.2f);
        EXPECT_EQ (rig.path.getCurrentNote(), 64);
    }
}

TEST (MonoSynthPath, KeepsTheHeldKeysFallsBackToTheNewestAndReleases)
{
    MonoRig rig;
    rig.play (notes ({ { 0, juce::MidiMessage::noteOn (1, 60, 0.5f) },
                       { 10, juce::MidiMessage::noteOn (1, 64, 1.0f) },
                       { 20, juce::MidiMessage::noteOn (1, 67, 1.0f) },
                       { 30, juce::MidiMessage::noteOff (1, 67) },
                       { 40, juce::MidiMessage::noteOff (1, 60) } }),
              1);

    // Releasing 67 falls back to 64, the newest key still down; releasing 60, which is not
    // sounding, only takes it off the list.
    EXPECT_EQ (rig.path.getHeldNotes(), std::vector<int> ({ 64 }));
    EXPECT_EQ (rig.path.getCurrentNote(), 64);
    // The message stores 0.5 as a 7-bit velocity, 63.5 rounded to 64, and it can still be read
    // after the key has gone up.
    EXPECT_FLOAT_EQ (rig.path.getVelocity (60), 64.0f / 127.0f);
    EXPECT_TRUE (rig.path.getVoice().isMonoActive());

    rig.play (notes ({ { 0, juce::MidiMessage::noteOff (1, 64) } }), 1);
    EXPECT_TRUE (rig.path.getHeldNotes().empty());
    EXPECT_EQ (rig.path.getCurrentNote(), -1);
}

TEST (MonoSynthPath, APanicReleasesAndAResetSilencesAtOnce)
{
    for (const bool panic : { true, false })
    {
        SCOPED_TRACE (panic ? "All Notes Off" : "reset");
        auto patch = VoicePatch::plainSine();
        patch.ampRelease = 0.1f;
        MonoRig rig (patch);
        // Two keys are held, so a panic that released only the sounding one would fall back to 60
        // and fail the checks below.
        rig.play (
            notes ({ { 0, juce::MidiMessage::noteOn (1, 60, 1.0f) }, { 1, juce::MidiMessage::noteOn (1, 64, 1.0f) } }),
            4);

        juce::AudioBuffer<float> out;
        if (panic)
        {
            out = rig.play (notes ({ { 0, juce::MidiMessage::allNotesOff (1) } }), 2);
        }
        else
        {
            rig.path.reset();
            out = rig.play ({}, 2);
        }

        EXPECT_TRUE (rig.path.getHeldNotes().empty());
        EXPECT_EQ (rig.path.getCurrentNote(), -1);

        // The release rings on for its 0.1 s; the reset leaves nothing.
        if (panic)
            EXPECT_GT (out.getMagnitude (0, 256, 256), 0.1f);
        else
            EXPECT_EQ (out.getMagnitude (0, 0, out.getNumSamples()), 0.0f);
    }
}

} // namespace monoSynthPathTests
