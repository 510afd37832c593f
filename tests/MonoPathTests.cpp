/*
 * Tests the mono path's held keys, note priority, glide and envelope behaviour. Most tests render
 * a timed list of notes through a processor set to a plain sine, then measure pitch and level
 * around chosen moments. The bookkeeping tests instead send MIDI block by block and inspect the
 * held keys, current note and voice directly. Measurements rely on the sine setup: other
 * oscillators, noise or modulation would disturb both the pitch detection and the level ratios.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace monoPathTests
{

using namespace quelma::test;

namespace
{
// The measuring helpers turn seconds into sample positions with this rate, so it has to match the
// rate of the rendered audio.
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

// A plain sine in mono mode, so that pitch and level can be read off the output.
std::unique_ptr<QUELMAAudioProcessor> makeMonoSine()
{
    auto processor = makeDrySynth();
    const std::pair<const char*, float> settings[]{
        { "MONO_MODE", 1.0f },     { "OSC1_WAVE", 0.0f },  { "OSC2_ON", 0.0f },    { "SUB_LEVEL", 0.0f },
        { "NOISE_LEVEL", 0.0f },   { "UNISON", 1.0f },     { "LFO1_ON", 0.0f },    { "LFO2_ON", 0.0f },
        { "MOD_MATRIX_ON", 0.0f }, { "CUTOFF", 20000.0f }, { "RESONANCE", 0.0f },  { "DRIVE", 0.0f },
        { "ZIRK_CORE", 0.0f },     { "F_AMOUNT", 0.0f },   { "A_ATTACK", 0.002f }, { "A_DECAY", 0.05f },
        { "A_SUSTAIN", 1.0f },     { "A_RELEASE", 0.05f }, { "GLIDE", 0.0f },      { "LEGATO", 1.0f },
        { "MASTER", 0.0f },
    };

    // Naming the ID on failure matters here, because a setting that did not take would otherwise
    // surface as an unexplained pitch or level error.
    for (const auto& [id, value] : settings)
        EXPECT_TRUE (setParameter (*processor, id, value)) << id;

    return processor;
}

// Converts a frequency to a fractional MIDI note number: 440 Hz gives 69 and 880 Hz gives 81.
// Tolerances on it are therefore in semitones, the same at any pitch.
double noteOf (double hz)
{
    return 69.0 + 12.0 * std::log2 (hz / 440.0);
}

// The note sounding around a time, from a 20 ms window.
double noteAt (const juce::AudioBuffer<float>& out, double seconds)
{
    const int length = 960;
    // The window is centred on the time: 0.2 s is sample 9600, so it runs from 9120 for 960
    // samples. The time must lie at least 10 ms into the audio.
    const int start = (int) (seconds * rate) - length / 2;
    const double hz = fundamentalFrequency (out, 0, start, length, rate, 50.0, 2000.0);
    // A result of -1 means no pitch was found. It cannot be taken for an expected note, so silence
    // fails the comparison.
    return hz > 0.0 ? noteOf (hz) : -1.0;
}

// Unlike the pitch window, this one starts at the given time and does not look back before it.
float levelAt (const juce::AudioBuffer<float>& out, double seconds, double window = 0.02)
{
    return rms (out, 0, (int) (seconds * rate), (int) (window * rate));
}

// The start of a block.
double blockTime (int block)
{
    // The product is an exact sample count before the division. Block 47 starts at 24064 samples,
    // about 0.501 s, and block 100 at 51200, about 1.067 s.
    return block * blockSize / rate;
}

NoteEvent on (double t, int note, float velocity = 0.8f, int channel = 1)
{
    return { t, note, velocity, channel };
}
// Velocity 0 marks the event as a release.
NoteEvent off (double t, int note, int channel = 1)
{
    return { t, note, 0.0f, channel };
}

// Drives processBlock one block at a time with the given MIDI, for the bookkeeping cases.
struct MonoBlocks
{
    std::unique_ptr<QUELMAAudioProcessor> processor = makeMonoSine();
    juce::AudioBuffer<float> buffer{ 2, blockSize };

    // The processor already exists here, as members are initialised before the constructor body
    // runs.
    MonoBlocks() { processor->prepareToPlay (rate, blockSize); }

    // The messages one sample apart, or all at the block's first sample.
    void block (const std::vector<juce::MidiMessage>& messages, bool together = false)
    {
        juce::MidiBuffer midi;
        int position = 0;
        for (const auto& message : messages)
            midi.addEvent (message, together ? 0 : position++);
        // The same buffer is reused on each call. These cases look at the mono path's state, not
        // at the audio.
        processor->processBlock (buffer, midi);
    }
};

juce::MidiMessage press (int note, int channel = 1)
{
    return juce::MidiMessage::noteOn (channel, note, 0.8f);
}
juce::MidiMessage lift (int note, int channel = 1)
{
    return juce::MidiMessage::noteOff (channel, note);
}
} // namespace

TEST (MonoPath, KeepsTheHeldKeysAndTheSoundingNote)
{
    struct Case
    {
        const char* name;
        // Each inner list is the MIDI of one processBlock call.
        std::vector<std::vector<juce::MidiMessage>> blocks;
        std::vector<int> held;
        int current;
        // True even where no key is left: the 0.05 s release lasts 2400 samples, so the voice is
        // still fading at the end of the 512-sample block that contains the release.
        bool sounding = true;
        // Puts a block's messages on its first sample instead of one sample apart.
        bool together = false;
    };

    const Case cases[]{
        { "60, 64, release 64: back to 60", { { press (60) }, { press (64) }, { lift (64) } }, { 60 }, 60 },
        { "60, 64, release 60: 64 plays on", { { press (60) }, { press (64) }, { lift (60) } }, { 64 }, 64 },
        { "60, 64, 67, release 67", { { press (60), press (64), press (67) }, { lift (67) } }, { 60, 64 }, 64 },
        { "60, 64, 67, release 67 and 64",
          { { press (60), press (64), press (67) }, { lift (67) }, { lift (64) } },
          { 60 },
          60 },
        { "60, release 60", { { press (60) }, { lift (60) } }, {}, -1 },
        { "a key pressed again becomes the newest",
          { { press (60) }, { press (64) }, { press (60) } },
          { 64, 60 },
          60 },
        // Released before a single sample was rendered: the envelope ends at once and nothing sounds.
        { "on and off at one sample", { { press (60), lift (60) } }, {}, -1, false, true },
        { "a note-on with velocity 0 releases",
          { { press (60) }, { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 0) } },
          {},
          -1 },
        { "any channel", { { press (60, 16) }, { press (64, 3) }, { lift (64, 9) } }, { 60 }, 60 },
        { "a key that is not held", { { press (60) }, { lift (61) } }, { 60 }, 60 },
        { "All Notes Off", { { press (60), press (64) }, { juce::MidiMessage::allNotesOff (5) } }, {}, -1 },
        { "All Sound Off", { { press (60) }, { juce::MidiMessage::allSoundOff (1) } }, {}, -1 },
        { "other messages",
          { { press (60) }, { juce::MidiMessage::controllerEvent (1, 64, 127), juce::MidiMessage::pitchWheel (1, 0) } },
          { 60 },
          60 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        MonoBlocks mono;
        for (const auto& messages : c.blocks)
            mono.block (messages, c.together);

        // The held list runs from the oldest key to the newest, so its order is compared as well
        // as its content.
        EXPECT_EQ (mono.processor->getMonoPath().getHeldNotes(), c.held);
        // The current note becomes -1 as soon as the last key is released, although the voice may
        // still be fading.
        EXPECT_EQ (mono.processor->getMonoPath().getCurrentNote(), c.current);
        EXPECT_EQ (mono.processor->getMonoPath().getVoice().isMonoActive(), c.sounding);
    }
}

TEST (MonoPath, TheHeldListNeverGrowsPastOneEntryPerKey)
{
    MonoBlocks mono;
    // 384 presses with no release. Pressing a held key again has to move its entry to the end, so
    // the list stays at 128 and the last round leaves it in order from 0 to 127.
    for (int round = 0; round < 3; ++round)
        for (int note = 0; note < 128; ++note)
            mono.block ({ press (note) });

    EXPECT_EQ (mono.processor->getMonoPath().getHeldNotes().size(), 128u);
    EXPECT_EQ (mono.processor->getMonoPath().getHeldNotes().front(), 0);
    EXPECT_EQ (mono.processor->getMonoPath().getHeldNotes().back(), 127);
}

TEST (MonoPath, RemembersEachKeysVelocity)
{
    MonoBlocks mono;
    // Velocities are given as MIDI bytes, so the expected values are exact fractions of 127.
    mono.block (
        { juce::MidiMessage::noteOn (1, 60, (juce::uint8) 32), juce::MidiMessage::noteOn (1, 64, (juce::uint8) 127) });
    EXPECT_FLOAT_EQ (mono.processor->getMonoPath().getVelocity (60), 32.0f / 127.0f);
    EXPECT_FLOAT_EQ (mono.processor->getMonoPath().getVelocity (64), 1.0f);
}

TEST (MonoPath, LastNotePriorityAndTheReturnToTheNewestHeldKey)
{
    auto processor = makeMonoSine();
    // The keys overlap and 67 is lifted while 60 and 64 are down. Key 60 is then lifted while 64
    // sounds, and only the last release may lead to silence.
    const auto out = render (
        *processor, { on (0.0, 60), on (0.3, 64), on (0.6, 67), off (0.9, 67), off (1.2, 60), off (1.5, 64) }, 2.0);

    EXPECT_NEAR (noteAt (out, 0.2), 60.0, 0.05);
    EXPECT_NEAR (noteAt (out, 0.5), 64.0, 0.05);
    EXPECT_NEAR (noteAt (out, 0.8), 67.0, 0.05);
    EXPECT_NEAR (noteAt (out, 1.1), 64.0, 0.05); // back to the newest key still held
    EXPECT_NEAR (noteAt (out, 1.4), 64.0, 0.05); // releasing a key that is not sounding changes nothing
    EXPECT_LT (levelAt (out, 1.7), 1.0e-4f);
}

TEST (MonoPath, TheReturnGlidesWithTheKeysOwnVelocityAndWithoutANewAttack)
{
    auto processor = makeMonoSine();
    setParameter (*processor, "GLIDE", 0.2f);
    // A slow attack: a new attack would show as a dip and a slow climb.
    setParameter (*processor, "A_ATTACK", 0.3f);
    // The release falls on a block start, and the level window taken at that same time begins with
    // it.
    const double back = blockTime (100);
    const auto out = render (*processor, { on (0.0, 60, 0.25f), on (0.5, 72, 1.0f), off (back, 72) }, 1.6);

    const float quiet = levelAt (out, 0.4);
    // Level follows velocity in proportion: 1.0 against 0.25 gives a ratio of 4. At 0.9 s the
    // change to 72 is long complete.
    EXPECT_NEAR (levelAt (out, 0.9) / quiet, 4.0f, 0.1f);
    EXPECT_NEAR (levelAt (out, back + 0.3) / quiet, 1.0f, 0.05f);
    // Right after the release of 72 the level is already 60's own, not an attack from silence.
    EXPECT_NEAR (levelAt (out, back, 0.01) / quiet, 1.0f, 0.1f);

    // Glide back: half way after 0.1 s, there after 0.2 s.
    EXPECT_NEAR (noteAt (out, back + 0.1), 66.0, 0.25);
    // Probed 0.1 s after the glide's end, so the pitch is steady and the tighter tolerance
    // applies.
    EXPECT_NEAR (noteAt (out, back + 0.3), 60.0, 0.05);
}

TEST (MonoPath, LegatoDecidesWhetherASecondKeyRestartsTheEnvelopes)
{
    for (const bool legato : { false, true })
    {
        SCOPED_TRACE (legato ? "legato" : "not legato");
        auto processor = makeMonoSine();
        setParameter (*processor, "LEGATO", legato ? 1.0f : 0.0f);
        setParameter (*processor, "A_ATTACK", 0.02f);
        setParameter (*processor, "A_DECAY", 0.05f);
        setParameter (*processor, "A_SUSTAIN", 0.25f);
        const double key = blockTime (47);
        const auto out = render (*processor, { on (0.0, 60), on (key, 64) }, 1.0);

        // A restarted attack climbs from the sustain level back to full level, then decays again.
        const float sustain = peak (out, 0, (int) (0.3 * rate), (int) (0.1 * rate));
        // The 0.06 s window is longer than the 0.02 s attack, so it includes the peak of a
        // restarted envelope.
        const float afterKey = peak (out, 0, (int) (key * rate), (int) (0.06 * rate));
        // With the sustain at 0.25, a restart climbs to full level and gives a ratio of 1 / 0.25 =
        // 4. With legato the envelope stays at its sustain, and the ratio is 1.
        EXPECT_NEAR (afterKey / sustain, legato ? 1.0f : 4.0f, legato ? 0.05f : 0.2f);
        // By both times the attack and decay are over, so the level must have settled at the
        // sustain whether or not there was a restart.
        EXPECT_NEAR (levelAt (out, 0.9) / levelAt (out, 0.4), 1.0f, 0.05f);
        EXPECT_NEAR (noteAt (out, 0.8), 64.0, 0.05);
    }
}

TEST (MonoPath, WithLegatoAKeyPressedAloneDuringTheReleaseAttacksAfresh)
{
    auto processor = makeMonoSine();
    // The release is long so that 60 is still sounding when 64 arrives 0.2 s later. That is the
    // case where a legato change of pitch alone would leave the new key on a fading envelope.
    setParameter (*processor, "A_RELEASE", 1.0f);
    setParameter (*processor, "A_ATTACK", 0.01f);
    const auto out = render (*processor, { on (0.0, 60), off (0.5, 60), on (0.7, 64) }, 2.5);

    const float held = levelAt (out, 0.4);
    // Confirms that the release was really under way before the second key.
    EXPECT_LT (levelAt (out, 0.65), 0.9f * held);
    // The key held on its own plays at full level for as long as it is held.
    EXPECT_NEAR (levelAt (out, 1.0) / held, 1.0f, 0.05f);
    // 1.7 s after the key, longer than the whole release, so an envelope still in its release
    // would be silent by now.
    EXPECT_NEAR (levelAt (out, 2.4) / held, 1.0f, 0.05f);
    EXPECT_NEAR (noteAt (out, 1.5), 64.0, 0.05);
}

TEST (MonoPath, WithLegatoAMonoArpeggioKeepsItsLevel)
{
    // Each step ends the last note and starts the next with no other key held in between.
    auto processor = makeMonoSine();
    setParameter (*processor, "ARP_ON", 1.0f);
    setParameter (*processor, "ARP_RATE", 4.0f);
    // The release is several times longer than a step. Without a fresh attack on each step the
    // notes would share one fading envelope, and the level would be gone well before the end.
    setParameter (*processor, "A_RELEASE", 0.5f);
    const auto out = render (*processor, { on (0.0, 60), on (0.0, 67) }, 3.0);

    // A 0.2 s window spans more than one step, so the level does not depend on where in a step it
    // begins.
    const float start = levelAt (out, 0.2, 0.2);
    EXPECT_GT (start, 0.05f);
    EXPECT_NEAR (levelAt (out, 2.7, 0.2) / start, 1.0f, 0.05f);
    // A step lasts 0.125 s here, so the probes sit in the middle of the first and second steps, at
    // 0.0625 s and 0.1875 s.
    EXPECT_NEAR (noteAt (out, 0.0625), 60.0, 0.05);
    EXPECT_NEAR (noteAt (out, 0.1875), 67.0, 0.05);
}

TEST (MonoPath, GlideTimeIsMeasuredOnThePitch)
{
    struct Case
    {
        float glide;
        double to;
    };

    // Covers an octave up, an octave down and a smaller interval, each with a different time. The
    // duration must not depend on the direction or the size of the interval.
    for (const Case c : { Case{ 0.5f, 72.0 }, Case{ 1.0f, 48.0 }, Case{ 0.25f, 65.0 } })
    {
        SCOPED_TRACE (c.glide);
        auto processor = makeMonoSine();
        setParameter (*processor, "GLIDE", c.glide);
        const double t0 = blockTime (47);
        const auto out = render (*processor, { on (0.0, 60), on (t0, (int) c.to) }, t0 + c.glide + 0.5);

        // The probe times use this value, as a requested time that was rounded would shift each
        // expected pitch.
        const float actualGlide = getParameter (*processor, "GLIDE"); // the value after the range's snapping
        EXPECT_NEAR (noteAt (out, t0 - 0.05), 60.0, 0.05);

        // Linear in note numbers from the old pitch to the new over the glide time.
        for (const double fraction : { 0.25, 0.5, 0.75 })
        {
            // For the glide from 60 down to 48, a quarter of the way is 60 - 12 * 0.25 = 57.
            const double expected = 60.0 + (c.to - 60.0) * fraction;
            // The pitch moves inside the measuring window: an octave in 0.5 s covers about 0.48
            // semitones in 20 ms. This is why the tolerance is wider than for a steady note.
            EXPECT_NEAR (noteAt (out, t0 + actualGlide * fraction), expected, 0.25) << "at " << fraction;
        }

        EXPECT_NEAR (noteAt (out, t0 + actualGlide + 0.05), c.to, 0.05);
    }
}

TEST (MonoPath, WithoutGlideANewKeySoundsAtOnceAndANoteAfterSilenceNeverGlides)
{
    {
        auto processor = makeMonoSine();
        const auto out = render (*processor, { on (0.0, 60), on (0.5, 72) }, 1.0);
        // The window reaches 10 ms either side, so a centre 11 ms after the key puts it wholly in
        // the new note, starting 1 ms in.
        EXPECT_NEAR (noteAt (out, 0.5 + 0.011), 72.0, 0.05);
    }
    {
        auto processor = makeMonoSine();
        setParameter (*processor, "GLIDE", 2.0f);
        const auto out = render (*processor, { on (0.0, 60), off (0.3, 60), on (0.6, 72) }, 1.0);
        // Key 60 had 0.3 s to finish its 0.05 s release. If the new note glided from it over 2 s,
        // the pitch here would still be close to 60.
        EXPECT_NEAR (noteAt (out, 0.6 + 0.015), 72.0, 0.05);
    }
}

// A glide cut short by the release must not carry on into the next note played from silence.
TEST (MonoPath, ANoteAfterSilenceEndsAGlideLeftUnfinished)
{
    auto processor = makeMonoSine();
    setParameter (*processor, "GLIDE", 2.0f);
    setParameter (*processor, "A_RELEASE", 0.01f);
    // The glide starts at about 0.107 s and both keys are lifted at about 0.213 s, so only some 5%
    // of its 2 s has passed. The next key comes at about 0.427 s, well after the 0.01 s release.
    const double t0 = blockTime (10), release = blockTime (20), next = blockTime (40);
    const auto out = render (
        *processor, { on (0.0, 57), on (t0, 69), off (release, 57), off (release, 69), on (next, 45) }, next + 2.2);

    // Establishes the silence that the case depends on.
    EXPECT_LT (levelAt (out, next - 0.05), 1.0e-4f);
    // The probes cover the full 2 s of the glide time, so a leftover glide would show at one of
    // them even if the note began at the right pitch.
    for (const double after : { 0.05, 0.5, 1.0, 1.5, 2.0 })
        EXPECT_NEAR (noteAt (out, next + after), 45.0, 0.05) << after << " s after the note";
}

TEST (MonoPath, AHostPanicReleasesTheHeldNote)
{
    // These are the standard MIDI controllers for All Notes Off (123) and All Sound Off (120).
    for (const int controller : { 123, 120 })
    {
        SCOPED_TRACE (controller);
        auto processor = makeMonoSine();
        RenderOptions options;
        options.beforeBlock = [controller] (juce::int64 start, juce::MidiBuffer& midi)
        {
            // Block 48 starts at 24576 samples, about 0.51 s. The message arrives 7 samples into
            // it and on channel 4, although the note was played on channel 1, so the panic has to
            // work across channels.
            if (start == 48 * blockSize)
                midi.addEvent (juce::MidiMessage::controllerEvent (4, controller, 0), 7);
        };
        const auto out = render (*processor, { on (0.0, 60) }, 1.5, options);

        EXPECT_GT (levelAt (out, 0.4), 0.05f);
        // About half a second after the panic, with the key never lifted by a note-off.
        EXPECT_LT (levelAt (out, 1.0), 1.0e-5f);
        EXPECT_TRUE (processor->getMonoPath().getHeldNotes().empty());
        EXPECT_FALSE (processor->getMonoPath().getVoice().isMonoActive());
    }
}

TEST (MonoPath, SwitchingMonoModeSilencesAtOnce)
{
    auto processor = makeMonoSine();
    setParameter (*processor, "MONO_MODE", 0.0f);
    // A long release, so that a voice that was merely released would still be clearly heard after
    // the switch.
    setParameter (*processor, "A_RELEASE", 2.0f);

    const double switchOn = 0.5, switchOff = 1.5;
    RenderOptions options;
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
    {
        // The callback receives block starts only, so the time is rounded down to one: 0.5 s is
        // 46.875 blocks, which gives block 46 at sample 23552. Comparing with sample 24000 itself
        // would never match.
        if (start == (juce::int64) (switchOn * rate / blockSize) * blockSize)
            setParameter (*processor, "MONO_MODE", 1.0f);
        if (start == (juce::int64) (switchOff * rate / blockSize) * blockSize)
            setParameter (*processor, "MONO_MODE", 0.0f);
    };

    // A held chord in poly mode, then a mono note, each cut by the switch with no release tail.
    const auto out = render (*processor, { on (0.0, 60), on (0.0, 64), on (1.0, 67) }, 2.2, options);
    // The same rounding as in the callback, so that the check begins on the first sample of the
    // block in which the mode changes.
    const int onBlock = (int) (switchOn * rate / blockSize) * blockSize;
    const int offBlock = (int) (switchOff * rate / blockSize) * blockSize;

    EXPECT_GT (levelAt (out, 0.4), 0.05f);
    // Exact zero, not merely quiet. The window ends at sample 47552, just before the mono key
    // arrives at 48000.
    EXPECT_EQ (peak (out, 0, onBlock, (int) (0.5 * rate)), 0.0f);
    EXPECT_NEAR (noteAt (out, 1.3), 67.0, 0.05);
    // Key 67 is never lifted, so the switch alone has to silence it, up to the end of the render.
    EXPECT_EQ (peak (out, 0, offBlock, out.getNumSamples() - offBlock), 0.0f);
    EXPECT_TRUE (allFinite (out));

    // Silence could also come from voices that are no longer rendered, so the poly voices, the
    // mono voice and the held keys are checked for having really been cleared.
    for (int i = 0; i < processor->synth.getNumVoices(); ++i)
        EXPECT_FALSE (processor->synth.getVoice (i)->isVoiceActive());
    EXPECT_FALSE (processor->getMonoPath().getVoice().isMonoActive());
    EXPECT_TRUE (processor->getMonoPath().getHeldNotes().empty());
}

} // namespace monoPathTests
