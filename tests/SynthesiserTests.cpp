#include "TestSupport.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

namespace synthesiserTests
{

using namespace quelma::test;

namespace
{
// A voice that rings on after its key is released until it is stolen.
struct RingingVoice final : public juce::SynthesiserVoice
{
    bool canPlaySound (juce::SynthesiserSound*) override { return true; }
    void startNote (int, float, juce::SynthesiserSound*, int) override {}
    // Keeping the note after a soft release leaves the voice busy, so the pool fills up and later
    // notes have to steal. A hard stop must clear the note at once, because the voice is about to
    // be reused.
    void stopNote (float, bool allowTailOff) override
    {
        if (! allowTailOff)
            clearCurrentNote();
    }
    void pitchWheelMoved (int) override {}
    void controllerMoved (int, int) override {}
    void renderNextBlock (juce::AudioBuffer<float>&, int, int) override {}
};

struct AnySound final : public juce::SynthesiserSound
{
    bool appliesToNote (int) override { return true; }
    bool appliesToChannel (int) override { return true; }
};

// Each synthesiser takes ownership of the voices it is given, so the two under comparison need
// separate sets.
template <typename Synth> void populate (Synth& synth)
{
    for (int i = 0; i < 8; ++i)
        synth.addVoice (new RingingVoice());
    synth.addSound (new AnySound());
    synth.setCurrentPlaybackSampleRate (48000.0);
}

// One entry per voice in index order, -1 for an idle one, so equal vectors mean the same note on
// the same voice and not just the same set of notes.
std::vector<int> playingNotes (juce::Synthesiser& synth)
{
    std::vector<int> notes;
    for (int i = 0; i < synth.getNumVoices(); ++i)
        notes.push_back (synth.getVoice (i)->getCurrentlyPlayingNote());
    return notes;
}
} // namespace

TEST (Synthesiser, StealsTheSameVoiceAsJuceWithoutAllocating)
{
    juce::Synthesiser reference;
    QuelmaSynthesiser synth;
    populate (reference);
    populate (synth);

    juce::Random random (42);
    long long allocations = 0;
    int steals = 0;

    for (int event = 0; event < 5000; ++event)
    {
        // Of ten kinds, 0 to 5 are note-ons, 6 to 8 note-offs and 9 a sustain pedal change. All
        // values are drawn before either synthesiser plays, so both receive the same event.
        const int kind = random.nextInt (10);
        const int channel = 1 + random.nextInt (2);
        const int note = 36 + random.nextInt (36);
        const bool down = random.nextBool();

        const auto play = [&] (juce::Synthesiser& s)
        {
            if (kind < 6)
                s.noteOn (channel, note, 0.8f);
            else if (kind < 9)
                s.noteOff (channel, note, 0.0f, true);
            else
                s.handleSustainPedal (channel, down);
        };

        // Taken outside the counter's scope, since building the vector allocates.
        const auto before = playingNotes (synth);
        play (reference);
        {
            ScopedAllocationCounter counter;
            play (synth);
            allocations += counter.count();
        }

        const auto after = playingNotes (synth);
        // Stops at the first difference: once the voices diverge, later mismatches only follow
        // from it.
        ASSERT_EQ (after, playingNotes (reference)) << "event " << event;
        // A note-on that finds no -1 among the voices has to steal one.
        steals += (kind < 6 && std::find (before.begin(), before.end(), -1) == before.end()) ? 1 : 0;
    }

    // Without this the comparison could pass on a run in which the pool hardly ever filled.
    EXPECT_GT (steals, 1000);
    EXPECT_EQ (allocations, 0);
}

namespace
{
// Eight voices of the instrument in a synthesiser that records what it renders and takes, pushed a
// patch with something moving in every stage before each block.
struct RecordedLanes
{
    RecordedLanes()
    {
        for (int i = 0; i < 8; ++i)
            synth.addVoice (new QuelmaVoice());
        synth.addSound (new QuelmaSound());
        synth.setCurrentPlaybackSampleRate (48000.0);
        synth.setNoteStealingEnabled (true);

        for (int i = 0; i < 8; ++i)
        {
            voice (i).prepareVoice (48000.0, 512, 2);
            // Seeds differ between voices but are the same in every instance, so separate renders
            // get the same noise and can be compared bit for bit.
            voice (i).setRandomSeed (1234 + i);
        }

        patch.unisonVoices = 3;
        patch.lfo1Amount = 0.4f;
        patch.noiseLevel = 0.1f;
        patch.modAmounts[0] = 0.5f;
        patch.modAmounts[2] = 0.3f;
    }

    // The cast holds because the constructor adds nothing but QuelmaVoice objects.
    QuelmaVoice& voice (int index) { return *static_cast<QuelmaVoice*> (synth.getVoice (index)); }

    void pushPatch()
    {
        for (int i = 0; i < 8; ++i)
            patch.applyTo (voice (i));
    }

    RecordingSynthesiser<QuelmaSynthesiser> synth;
    VoicePatch patch;
};

// Messages the voices do not act on: the mod wheel and other controllers, the pitch wheel,
// pressure and program changes.
juce::MidiMessage unheardMessage (int k)
{
    // Consecutive values of k walk through all six kinds. The remainder keeps data bytes within 0
    // to 127, and the pitch wheel stays below its 14-bit limit of 16383 for k up to 221.
    switch (k % 6)
    {
    case 0:
        return juce::MidiMessage::controllerEvent (1, 1, k % 128);
    case 1:
        return juce::MidiMessage::pitchWheel (1, 8192 + 37 * k);
    case 2:
        return juce::MidiMessage::channelPressureChange (1, k % 128);
    case 3:
        return juce::MidiMessage::aftertouchChange (1, 60, k % 128);
    case 4:
        return juce::MidiMessage::programChange (1, k % 128);
    default:
        return juce::MidiMessage::controllerEvent (1, 7, k % 128);
    }
}
} // namespace

// The render is split at notes, pedals and panics, each at its own sample, and nowhere else.
TEST (Synthesiser, RendersInPiecesOnlyAtTheEventsThatChangeWhatPlays)
{
    RecordedLanes lanes;
    lanes.pushPatch();

    juce::MidiBuffer midi;
    // Positions run from 3 to 507 and are all odd, while the changes below sit at even samples, so
    // no unheard message shares a sample with a change.
    for (int k = 0; k < 64; ++k)
        midi.addEvent (unheardMessage (k), 3 + 8 * k);

    const std::pair<int, juce::MidiMessage> changes[]{
        { 100, juce::MidiMessage::noteOn (1, 60, 0.8f) },
        { 200, juce::MidiMessage::controllerEvent (1, 64, 127) }, // sustain down
        { 300, juce::MidiMessage::noteOff (1, 60) },
        { 350, juce::MidiMessage::controllerEvent (1, 66, 127) }, // sostenuto
        { 400, juce::MidiMessage::controllerEvent (1, 64, 0) },
        { 450, juce::MidiMessage::noteOn (1, 64, 0.8f) },
        { 470, juce::MidiMessage::controllerEvent (1, 67, 127) }, // soft pedal
        { 480, juce::MidiMessage::allNotesOff (1) },
        { 500, juce::MidiMessage::allSoundOff (1) },
    };
    for (const auto& [position, message] : changes)
        midi.addEvent (message, position);

    juce::AudioBuffer<float> buffer (2, 512);
    buffer.clear();
    lanes.synth.renderBlock (buffer, midi, 0, 512);

    const auto& taken = lanes.synth.deliveries.taken;
    // Only notes are delivered to the voices' lanes: two note-ons and one note-off. The note-off
    // arrives at its own sample, 300, although the sustain pedal is down.
    ASSERT_EQ (taken.size(), 3u);
    EXPECT_TRUE (taken[0].sample == 100 && taken[0].note == 60 && taken[0].keyHeld);
    EXPECT_TRUE (taken[1].sample == 300 && taken[1].note == 60 && ! taken[1].keyHeld);
    EXPECT_TRUE (taken[2].sample == 450 && taken[2].note == 64 && taken[2].keyHeld);
    // Nine changes at nine different samples cut the block into ten pieces, from 0 to 100 up to
    // 500 to 512.
    EXPECT_EQ (lanes.synth.deliveries.pieces, (int) std::size (changes) + 1);
    // Covers samples 100 to 499, from the first note up to the all-sound-off.
    EXPECT_GT (buffer.getMagnitude (0, 100, 400), 0.0f);
}

// Splitting fewer pieces changes nothing that sounds: with controllers among the notes the output
// is bit for bit that of JUCE's render split at every event, and that of the same notes alone.
TEST (Synthesiser, ControllersAmongTheNotesLeaveTheOutputBitForBit)
{
    constexpr int blocks = 60;
    juce::Random random (7);
    std::vector<juce::MidiBuffer> notes (blocks), withControllers (blocks);

    for (int b = 0; b < blocks; ++b)
    {
        for (int n = 0; n < 3; ++n)
        {
            const int note = 48 + random.nextInt (24);
            const int position = random.nextInt (512);
            notes[(size_t) b].addEvent (random.nextBool() ? juce::MidiMessage::noteOn (1, note, 0.8f)
                                                          : juce::MidiMessage::noteOff (1, note),
                                        position);
        }

        // Copied before the controllers are added, so both lists hold identical notes at identical
        // positions.
        withControllers[(size_t) b] = notes[(size_t) b];
        for (int k = 0; k < 64; ++k)
            withControllers[(size_t) b].addEvent (unheardMessage (k + b), random.nextInt (512));
    }

    const auto play = [&] (const std::vector<juce::MidiBuffer>& midi, bool splitAtEveryEvent)
    {
        // Fresh voices for each render, so no envelope, phase or noise state carries over from the
        // one before.
        RecordedLanes lanes;
        juce::AudioBuffer<float> out (2, blocks * 512);
        out.clear();

        for (int b = 0; b < blocks; ++b)
        {
            lanes.pushPatch();
            juce::MidiBuffer shifted;
            // Both render calls take event times as positions in the whole output buffer. An event
            // at 10 in block 2 moves to 1034.
            shifted.addEvents (midi[(size_t) b], 0, 512, b * 512);

            if (splitAtEveryEvent)
                lanes.synth.renderNextBlock (out, shifted, b * 512, 512);
            else
                lanes.synth.renderBlock (out, shifted, b * 512, 512);
        }

        return std::make_pair (out, lanes.synth.deliveries.pieces);
    };

    const auto [reference, referencePieces] = play (withControllers, true);
    const auto [split, splitPieces] = play (withControllers, false);
    const auto [plain, plainPieces] = play (notes, false);

    // Guards against three silent renders agreeing with each other.
    EXPECT_GT (reference.getMagnitude (0, 0, reference.getNumSamples()), 0.01f);
    // Shows that the reference really was split far more often, over 40 pieces a block on average,
    // so that equality with it means something.
    EXPECT_GT (referencePieces, 40 * blocks);
    EXPECT_EQ (splitPieces, plainPieces);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < reference.getNumSamples(); ++i)
        {
            // Exact equality on purpose: a tolerance would hide an envelope or oscillator that
            // steps differently when the pieces change.
            ASSERT_EQ (split.getSample (channel, i), reference.getSample (channel, i)) << "sample " << i;
            ASSERT_EQ (plain.getSample (channel, i), reference.getSample (channel, i)) << "sample " << i;
        }
}

} // namespace synthesiserTests
