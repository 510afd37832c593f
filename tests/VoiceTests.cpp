/*
 * Renders notes and compares the measured pitch, level, spectrum and timing with values worked out
 * from formulas or from a second render. Tests of the parameters build a processor with
 * plainSynth, which strips the patch down to one sine, and usually pass it to play, whose buffer
 * the measuring helpers then read. Tests of the voice itself use a VoiceRig, whose patch can be
 * changed between or during renders, or call startMonoNote and renderVoice directly. Envelopes,
 * glide and smoothed values carry over from one such call to the next, so the order of calls and
 * the buffer offsets are part of what is tested.
 */
#include "TestSupport.h"
#include "VoiceRig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace voiceTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;
using Settings = std::vector<std::pair<const char*, float>>;

// A dry synth sounding one sine on oscillator 1 at full level through an open, flat filter, with a
// square envelope and unity master gain; settings then change what a test looks at.
std::unique_ptr<QUELMAAudioProcessor> plainSynth (const Settings& settings = {})
{
    auto processor = makeDrySynth();
    const Settings plain {
        { "MASTER", 0.0f },     { "ZIRK_CORE", 0.0f }, { "DRIVE", 0.0f },      { "OSC2_ON", 0.0f },
        { "SUB_LEVEL", 0.0f },  { "RESONANCE", 0.0f }, { "CUTOFF", 20000.0f }, { "F_AMOUNT", 0.0f },
        { "A_ATTACK", 0.001f }, { "A_SUSTAIN", 1.0f }, { "OSC1_WAVE", 0.0f },  { "OSC1_LEVEL", 1.0f },
    };

    // The plain values go in first, so an id that appears in both lists ends up with the value
    // from settings. An id or value that setParameter reports as failed shows up in the test
    // output by name.
    for (const auto& list : { plain, settings })
        for (const auto& [id, value] : list)
            EXPECT_TRUE (setParameter (*processor, id, value)) << id;

    return processor;
}

// Renders one note from time 0. Velocity is given as 0 to 127 and scaled to 0 to 1. A note-off is
// a second event with velocity 0; the default noteOffAt of -1 adds none, so the note is held to
// the end of the render.
juce::AudioBuffer<float> play (QUELMAAudioProcessor& processor, int note, double seconds, int velocity = 127,
                               double noteOffAt = -1.0)
{
    std::vector<NoteEvent> notes { { 0.0, note, (float) velocity / 127.0f } };
    if (noteOffAt >= 0.0)
        notes.push_back ({ noteOffAt, note, 0.0f });

    RenderOptions options;
    options.sampleRate = rate;
    return render (processor, notes, seconds, options);
}

// Converts seconds to the nearest sample at 48 kHz. It serves for positions and for lengths, so at
// (0.1) is 4800 either way.
int at (double seconds) { return (int) std::lround (seconds * rate); }

// The level the voice puts out for a full-scale sine on one centred copy at full velocity.
constexpr float centredSineAmplitude = 0.70710678f * 0.2f;

// Envelope of a sine from its peak over one period around a time.
float envelopeAt (const juce::AudioBuffer<float>& b, double seconds, double toneHz)
{
    // Rounded up so that the window covers a whole period and includes a crest whatever the phase.
    // Note 93, used for the envelope tests, is 1760 Hz: 27.3 samples become 28, under 0.6 ms, in
    // which the envelopes tested here hardly move. The window is centred on the time and its start
    // is held at 0 for times near the beginning.
    const int period = (int) std::ceil (rate / toneHz);
    return peak (b, 0, std::max (0, at (seconds) - period / 2), period) / centredSineAmplitude;
}

// Finds the RMS numerically, as the mean square of the shaped values over one sweep of u. A
// triangle spends equal time at each height, so one even sweep stands for the whole waveform.
double triangleRms()
{
    // The shaped triangle's values are tanh(1.18 u) / tanh(1.18) * 0.92 for u spread evenly over -1..1.
    double sum = 0.0;
    constexpr int steps = 100000;
    for (int i = 0; i < steps; ++i)
    {
        // The middle of each step is used, which keeps the samples symmetric about 0 and leaves
        // out both end points.
        const double u = -1.0 + 2.0 * (i + 0.5) / steps;
        const double v = std::tanh (1.18 * u) / std::tanh (1.18) * 0.92;
        sum += v * v;
    }
    return std::sqrt (sum / steps);
}
} // namespace

TEST (Voice, PitchFollowsNoteTuningAndSub)
{
    struct Case
    {
        const char* name;
        int note;
        Settings settings;
        double expectedHz;
        // Relative, not in Hz: at 440 Hz it allows about 0.0009 Hz. The case held at the pitch
        // limit sets a wider one.
        double tolerance = 2.0e-6;
    };

    // Expected values follow from the note and the tuning: note 57 is 220 Hz, so one octave up
    // gives 440, and a sub under note 64 sounds note 52. In the last case note 127 is about 12544
    // Hz, and two octaves plus 12 semitones would make it about 100 kHz, far above the 21600 Hz at
    // which the pitch is held.
    const Case cases[] {
        { "A4", 69, {}, 440.0 },
        { "middle C", 60, {}, midiHz (60) },
        { "low note", 28, {}, midiHz (28) },
        { "saw", 69, { { "OSC1_WAVE", 1 } }, 440.0 },
        { "octave up", 57, { { "OSC1_OCT", 1 } }, 440.0 },
        { "two octaves down", 69, { { "OSC1_OCT", -2 } }, 110.0 },
        { "fifth up", 69, { { "OSC1_SEMI", 7 } }, 440.0 * std::pow (2.0, 7.0 / 12.0) },
        { "octave down by semitones", 69, { { "OSC1_SEMI", -12 } }, 220.0 },
        { "fine +50 cents", 69, { { "OSC1_FINE", 50 } }, 440.0 * std::pow (2.0, 50.0 / 1200.0) },
        { "fine -25 cents", 69, { { "OSC1_FINE", -25 } }, 440.0 * std::pow (2.0, -25.0 / 1200.0) },
        { "oscillator 2 alone, default fine",
          69,
          { { "OSC1_ON", 0 }, { "OSC2_ON", 1 }, { "OSC2_WAVE", 0 }, { "OSC2_LEVEL", 1 } },
          440.0 * std::pow (2.0, 8.0 / 1200.0) },
        { "oscillator 2 octave and semitone",
          69,
          { { "OSC1_ON", 0 },
            { "OSC2_ON", 1 },
            { "OSC2_WAVE", 0 },
            { "OSC2_LEVEL", 1 },
            { "OSC2_OCT", 1 },
            { "OSC2_SEMI", -5 },
            { "OSC2_FINE", 0 } },
          880.0 * std::pow (2.0, -5.0 / 12.0) },
        { "sub alone is an octave down", 69, { { "OSC1_ON", 0 }, { "SUB_LEVEL", 1 } }, 220.0 },
        { "sub ignores the oscillator tunings",
          64,
          { { "OSC1_ON", 0 }, { "SUB_LEVEL", 1 }, { "OSC1_OCT", 2 }, { "OSC2_SEMI", 5 } },
          midiHz (52) },
        { "highest pitch is held at 0.45 of the rate",
          127,
          { { "OSC1_OCT", 2 }, { "OSC1_SEMI", 12 } },
          0.45 * rate,
          1.0e-4 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto processor = plainSynth (c.settings);
        const auto out = play (*processor, c.note, 1.0);
        // Measures from 0.1 s to 0.9 s, clear of the attack and of the end of the buffer.
        const double measured = crossingFrequency (out, 0, at (0.1), at (0.8), rate);
        EXPECT_NEAR (measured / c.expectedHz, 1.0, c.tolerance) << measured << " Hz, expected " << c.expectedHz;
    }
}

TEST (Voice, WaveformLevelFollowsOscillatorLevelAndVelocity)
{
    struct Case
    {
        const char* name;
        Settings settings;
        int velocity;
        double waveRms; // of the waveform, the level and any fixed gain before the pan law
    };

    const double sineRms = std::sqrt (0.5), sawRms = std::sqrt (1.0 / 3.0);
    // A square's RMS equals its amplitude, so 0.82 is used as it is, while the sine and saw peak
    // at 1 and use sqrt(1/2) and sqrt(1/3).
    const Case cases[] {
        { "sine", {}, 127, sineRms },
        { "saw", { { "OSC1_WAVE", 1 } }, 127, sawRms },
        { "square at 0.82", { { "OSC1_WAVE", 2 } }, 127, 0.82 },
        { "shaped triangle", { { "OSC1_WAVE", 3 } }, 127, triangleRms() },
        { "half velocity", { { "OSC1_WAVE", 1 } }, 64, sawRms },
        { "low velocity", {}, 20, sineRms },
        { "oscillator level", { { "OSC1_LEVEL", 0.4f } }, 127, 0.4 * sineRms },
        { "oscillator 2",
          { { "OSC1_ON", 0 }, { "OSC2_ON", 1 }, { "OSC2_WAVE", 2 }, { "OSC2_LEVEL", 0.6f } },
          127,
          0.6 * 0.82 },
        // The sub is centred: 0.7071 instead of the pan law's sqrt(0.5), the same gain.
        { "sub", { { "OSC1_ON", 0 }, { "SUB_LEVEL", 0.5f } }, 127, 0.5 * sineRms * 0.7071 / std::sqrt (0.5) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto processor = plainSynth (c.settings);
        const auto out = play (*processor, 45, 1.0, c.velocity);
        // Level is linear in velocity. The saw at velocity 64 gives 0.577 * 0.707 * 0.504 * 0.2,
        // about 0.0411, in both channels, because a single copy sits in the centre.
        const double expected = c.waveRms * std::sqrt (0.5) * (c.velocity / 127.0) * 0.2;
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_NEAR (rms (out, channel, at (0.1), at (0.8)) / expected, 1.0, 0.01) << "channel " << channel;
    }
}

TEST (Voice, UnisonCopiesSitAtTheirDetuneAndPan)
{
    // Sines make every copy a line of its own in the spectrum, with the copy's pitch and gains.
    struct Case
    {
        const char* name;
        int oscillator, copies;
        float detune, spread;
        // Counted from 0 at the low, left end, so with 7 copies 3 is the centre and 6 the outer
        // right one.
        int copy;
    };

    const Case cases[] {
        { "outer low copy at -48 cents, hard left", 1, 7, 1.0f, 1.0f, 0 },
        { "outer high copy at +48 cents, hard right", 1, 7, 1.0f, 1.0f, 6 },
        { "inner copy", 1, 7, 1.0f, 1.0f, 2 },
        { "centre copy", 1, 7, 1.0f, 1.0f, 3 },
        { "oscillator 2 mirrored at 0.7", 2, 7, 1.0f, 1.0f, 0 },
        { "three copies, half detune and spread", 1, 3, 0.5f, 0.5f, 2 },
        { "single copy stays centred", 1, 1, 1.0f, 1.0f, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const bool osc2 = c.oscillator == 2;
        // Oscillator 2's wave, level and fine tuning are set in the cases for oscillator 1 too,
        // where they have no effect because it is switched off. Its fine tuning is zeroed because
        // the default of 8 cents would shift the expected lines.
        auto processor = plainSynth ({ { "UNISON", (float) c.copies },
                                       { "DETUNE", c.detune },
                                       { "SPREAD", c.spread },
                                       { "OSC1_ON", osc2 ? 0.0f : 1.0f },
                                       { "OSC2_ON", osc2 ? 1.0f : 0.0f },
                                       { "OSC2_WAVE", 0 },
                                       { "OSC2_LEVEL", 1 },
                                       { "OSC2_FINE", 0 } });
        const auto out = play (*processor, 69, 3.0);

        // A double, so that the divisions below are not integer divisions.
        const double n = c.copies;
        // Spreads the copies evenly over -1 to 1. A single copy is set to 0 directly, since the
        // formula would divide 0 by 0.
        const double linear = n == 1 ? 0.0 : c.copy / (n - 1) * 2.0 - 1.0;
        // The power bends the even spacing towards the centre while keeping the sign. Copy 2 of 7
        // is at -0.333 and moves to -0.240, while the outer copies stay at -1 and 1.
        const double x = (linear < 0 ? -1.0 : 1.0) * std::pow (std::abs (linear), 1.3);
        // Full detune gives 31 + 17 = 48 cents at the outer copies, so copy 2 of 7 lands at -11.5
        // cents. Half detune gives 7.75 + 8.5 = 16.25 cents. For oscillator 2 the factor of -0.7
        // flips the pitch offset, so its copy 0 is 33.6 cents sharp, yet the pan below keeps it on
        // the left.
        const double cents = (31.0 * c.detune * c.detune + 17.0 * c.detune) * x * (osc2 ? -0.7 : 1.0);
        // The width grows with the number of copies, from 0.72 towards 1.0 at seven. With three
        // copies and half spread, the outer one is at 0.813 * 0.5 = 0.407. The limit of 0.98
        // leaves the far channel a tenth of the copy's gain, so a hard-panned copy can still be
        // measured there and the division below is not by zero.
        const double pan = juce::jlimit (-0.98, 0.98, ((n - 1) * 0.28 / 6 + 0.72) * x * c.spread);
        // Seven copies get 0.378 * 0.74 * 0.2, about 0.056 each; a single copy keeps the plain
        // 0.2.
        const double copyGain = 1.0 / std::sqrt (n) * (1.0 - (n - 1) * 0.26 / 6) * 0.2;
        const double frequency = 440.0 * std::pow (2.0, cents / 1200.0);

        const double expectedLeft = copyGain * std::sqrt ((1 - pan) * 0.5);
        const double expectedRight = copyGain * std::sqrt ((1 + pan) * 0.5);
        // The long window is needed to tell neighbouring copies apart: copy 2 of 7 is at about
        // 437.1 Hz, less than 3 Hz from the centre copy, while 2.8 s resolves roughly 0.36 Hz.
        const int start = at (0.2), length = at (2.8);
        EXPECT_NEAR (amplitudeAt (out, 0, start, length, rate, frequency) / expectedLeft, 1.0, 0.02)
            << cents << " cents";
        EXPECT_NEAR (amplitudeAt (out, 1, start, length, rate, frequency) / expectedRight, 1.0, 0.02)
            << cents << " cents";
    }
}

TEST (Voice, ZeroSpreadGivesIdenticalChannels)
{
    // The second spread is a control. It shows that the same patch does produce different channels
    // once the copies are panned, so a count of 0 at zero spread means something.
    for (const float spread : { 0.0f, 0.3f })
    {
        SCOPED_TRACE (spread);
        auto processor = plainSynth ({ { "SPREAD", spread },
                                       { "UNISON", 7 },
                                       { "DETUNE", 0.6f },
                                       { "OSC1_WAVE", 1 },
                                       { "OSC2_ON", 1 },
                                       { "SUB_LEVEL", 0.3f },
                                       { "NOISE_LEVEL", 0.2f },
                                       { "DRIVE", 0.5f },
                                       { "ZIRK_CORE", 0.7f },
                                       { "LFO1_AMT", 0.5f },
                                       { "LFO2_AMT", 0.3f },
                                       { "MOD4_AMOUNT", 0.6f } });
        const auto out = play (*processor, 57, 0.5);

        // Samples are compared exactly: at zero spread both channels have to go through identical
        // arithmetic, noise, modulation and saturation included, so even a difference in rounding
        // counts.
        int differing = 0;
        for (int i = 0; i < out.getNumSamples(); ++i)
            differing += out.getSample (0, i) != out.getSample (1, i) ? 1 : 0;

        if (spread == 0.0f)
            EXPECT_EQ (differing, 0);
        else
            EXPECT_GT (differing, out.getNumSamples() / 2);
    }
}

TEST (Voice, FilterTypeAndResonanceSetTheToneGain)
{
    struct Case
    {
        int type;
        float cutoff, resonance;
    };

    // The tone stays at 440 Hz while the cutoff moves, so for each of the three types it falls at
    // the cutoff, above it and below it.
    const Case cases[] {
        { 0, 440.0f, 0.0f },  { 0, 440.0f, 1.0f }, { 0, 110.0f, 0.5f }, { 0, 1760.0f, 0.3f }, { 1, 440.0f, 1.0f },
        { 1, 1760.0f, 0.0f }, { 1, 110.0f, 0.0f }, { 2, 440.0f, 0.5f }, { 2, 880.0f, 0.8f },  { 2, 220.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("type " + juce::String (c.type) + ", cutoff " + juce::String (c.cutoff) + ", resonance " +
                      juce::String (c.resonance));
        auto processor =
            plainSynth ({ { "FILTER_TYPE", (float) c.type }, { "CUTOFF", c.cutoff }, { "RESONANCE", c.resonance } });
        const auto out = play (*processor, 69, 1.0);

        // The expectation uses the values the processor holds after they were set, not the numbers
        // written in the case.
        const double cutoff = getParameter (*processor, "CUTOFF");
        const double r = getParameter (*processor, "RESONANCE");
        // Resonance 0 gives a Q of 0.62, 0.5 gives about 2.34 and 1 gives 5.0.
        const double q = juce::jlimit (0.58, 5.0, std::pow (r, 1.35) * 4.38 + 0.62);
        // The voice also turns down as resonance rises, by up to 18 percent, so the filter's own
        // gain at 440 Hz is scaled by 0.82 at full resonance.
        const double expected = svfGain (c.type, cutoff, q, 440.0, rate) * (1.0 - 0.18 * r) * centredSineAmplitude;
        EXPECT_NEAR (amplitudeAt (out, 0, at (0.2), at (0.7), rate, 440.0) / expected, 1.0, 0.01);
    }
}

TEST (Voice, AmplitudeEnvelopeFollowsItsTimes)
{
    struct Point
    {
        double seconds;
        float level;
    };

    struct Case
    {
        float attack, decay, sustain, release;
        double noteOff;
        std::vector<Point> points;
    };

    // The segments are straight lines, so the points halfway through them are easy to predict. In
    // the second case the level at 0.2 s is half-way through the 0.4 s decay from 1 to 0.5, which
    // is 0.75, and at 0.85 s half-way through the 0.1 s release from 0.5, which is 0.25.
    const Case cases[] {
        { 0.2f, 0.1f, 1.0f, 0.3f, 0.5, { { 0.1, 0.5f }, { 0.3, 1.0f }, { 0.65, 0.5f }, { 0.85, 0.0f } } },
        { 0.001f, 0.4f, 0.5f, 0.1f, 0.8, { { 0.2, 0.75f }, { 0.5, 0.5f }, { 0.85, 0.25f }, { 0.95, 0.0f } } },
        { 0.05f, 0.05f, 0.0f, 0.2f, 0.5, { { 0.025, 0.5f }, { 0.075, 0.5f }, { 0.2, 0.0f } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("A " + juce::String (c.attack) + " D " + juce::String (c.decay) + " S " +
                      juce::String (c.sustain) + " R " + juce::String (c.release));
        auto processor = plainSynth ({ { "A_ATTACK", c.attack },
                                       { "A_DECAY", c.decay },
                                       { "A_SUSTAIN", c.sustain },
                                       { "A_RELEASE", c.release },
                                       { "OSC1_WAVE", 0 } });
        const auto out = play (*processor, 93, 1.2, 127, c.noteOff);

        for (const auto& point : c.points)
            EXPECT_NEAR (envelopeAt (out, point.seconds, midiHz (93)), point.level, 0.03) << point.seconds << " s";
    }
}

TEST (Voice, ReleaseBeforeSustainFadesOverTheReleaseTime)
{
    // A note let go during its decay releases from where it is, over the release time, however
    // low the sustain level is and however often the envelope settings arrive.
    struct Case
    {
        float sustain, release;
    };

    const Case cases[] { { 0.0f, 0.5f }, { 0.05f, 0.5f }, { 0.0f, 0.05f }, { 0.8f, 0.3f } };
    // The note-off comes at 5 percent of the decay, so the level is still well above the sustain
    // level when the release begins.
    constexpr double noteOff = 0.1, decay = 2.0;

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("sustain " + juce::String (c.sustain) + ", release " + juce::String (c.release));
        auto processor =
            plainSynth ({ { "A_DECAY", (float) decay }, { "A_SUSTAIN", c.sustain }, { "A_RELEASE", c.release } });
        const auto out = play (*processor, 93, 1.0, 127, noteOff);
        const double tone = midiHz (93);

        // Taken 1 ms before the note-off so that the peak window stays wholly inside the decay.
        // With sustain 0 the level there is 1 - 0.099 / 2 = 0.9505, and half the release time
        // later it should be about 0.475.
        const float atNoteOff = (float) (1.0 - (1.0 - c.sustain) * (noteOff - 0.001) / decay);
        EXPECT_NEAR (envelopeAt (out, noteOff - 0.001, tone), atNoteOff, 0.03);
        EXPECT_NEAR (envelopeAt (out, noteOff + c.release * 0.5, tone), atNoteOff * 0.5f, 0.03);
        // From 15 ms after the release ends the output has to be exactly zero, not merely quiet,
        // over the next 50 ms.
        EXPECT_EQ (peak (out, 0, at (noteOff + c.release + 0.015), at (0.05)), 0.0f);
    }
}

TEST (Voice, SustainChangesDuringReleaseWaitForTheNextNote)
{
    auto processor = plainSynth ({ { "A_DECAY", 2.0f }, { "A_SUSTAIN", 0.5f }, { "A_RELEASE", 0.4f } });
    RenderOptions options;
    options.sampleRate = rate;
    // The change is applied again before each block from 0.3 s on, 0.1 s into a release that lasts
    // from 0.2 s to 0.6 s.
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
    {
        // Moved while the first note releases, heard on the second.
        if (start >= at (0.3))
            setParameter (*processor, "A_SUSTAIN", 0.0f);
    };
    const auto out = render (*processor, { { 0.0, 93, 1.0f }, { 0.2, 93, 0.0f }, { 0.8, 93, 1.0f } }, 2.0, options);

    const double tone = midiHz (93);
    // After 0.2 s of a 2 s decay towards 0.5 the level is 0.95. The release is half done at 0.4 s,
    // so 0.475 is expected there although the sustain has already moved to 0.
    const float atNoteOff = (float) (1.0 - 0.5 * 0.2 / 2.0);
    EXPECT_NEAR (envelopeAt (out, 0.4, tone), atNoteOff * 0.5f, 0.03);
    EXPECT_EQ (peak (out, 0, at (0.62), at (0.15)), 0.0f);
    // The second note decays towards the new sustain of 0: half-way down after 1 s.
    EXPECT_NEAR (envelopeAt (out, 1.8, tone), 0.5f, 0.03);
}

TEST (Voice, FirstNoteVibratoStartsAtItsOwnRate)
{
    // A voice's LFO runs at its set rate from the first sample of its first note: every period
    // follows the slow vibrato, with no audio-rate wobble from a rate still ramping down.
    constexpr double lfoHz = 0.05;

    // Both settings route LFO 2 to the pitch, and each is tested alone on a fresh processor so
    // that one cannot hide the other.
    for (const auto& [id, amount] : Settings { { "LFO2_AMT", 1.0f }, { "MOD2_AMOUNT", 1.0f } })
    {
        SCOPED_TRACE (id);
        auto processor = plainSynth ({ { "LFO2_RATE", (float) lfoHz }, { id, amount } });
        const auto out = play (*processor, 69, 0.15);
        const auto times = risingCrossings (out, 0, at (0.002), at (0.14));

        // About 61 periods of 440 Hz fit in the window. Without this check, a silent render would
        // skip the loop and pass.
        ASSERT_GT (times.size(), 50u);
        for (size_t k = 1; k < times.size(); ++k)
        {
            // LFO 2 starts at the bottom of its sine's rising half and bends the pitch by up to 2 semitones.
            const double t = (times[k] + times[k - 1]) * 0.5 / rate;
            // In 0.14 s the 0.05 Hz LFO covers only a small part of its cycle: the bend reaches
            // about -0.088 semitones and lengthens the period by 0.5 percent, ten times the
            // tolerance below.
            const double semitones = -2.0 * std::sin (juce::MathConstants<double>::twoPi * lfoHz * t);
            const double expectedPeriod = rate / (440.0 * std::pow (2.0, semitones / 12.0));
            ASSERT_NEAR ((times[k] - times[k - 1]) / expectedPeriod, 1.0, 5.0e-4) << t << " s";
        }
    }
}

TEST (Voice, DriveAndCoreShapeTheVoiceLikeTheirCurve)
{
    // A centred sine enters the saturator at sqrt(0.5); the open filter leaves its harmonics alone.
    const std::pair<float, float> cases[] { { 0.0f, 0.0f }, { 0.4f, 0.0f }, { 1.0f, 0.0f },
                                            { 0.0f, 0.5f }, { 0.0f, 1.0f }, { 0.7f, 0.7f } };

    for (const auto& [driveSetting, coreSetting] : cases)
    {
        SCOPED_TRACE ("drive " + juce::String (driveSetting) + ", core " + juce::String (coreSetting));
        auto processor = plainSynth ({ { "DRIVE", driveSetting }, { "ZIRK_CORE", coreSetting } });
        const auto out = play (*processor, 57, 1.0);
        const double drive = getParameter (*processor, "DRIVE"), core = getParameter (*processor, "ZIRK_CORE");

        const int start = at (0.1), length = at (0.8);
        const double f = crossingFrequency (out, 0, start, length, rate); // the core's drift moves the pitch
        // Harmonics are compared as ratios to the fundamental, so the gain after the saturator
        // cancels out and only the shape of the curve matters.
        const double fundamental = amplitudeAt (out, 0, start, length, rate, f);

        for (int h = 2; h <= 5; ++h)
        {
            // The absolute part of the tolerance below matters when the expected harmonic is at or
            // near zero, where 5 percent of it would leave no room.
            const double expected = referenceHarmonic (drive, core, std::sqrt (0.5), h);
            EXPECT_NEAR (amplitudeAt (out, 0, start, length, rate, h * f) / fundamental, expected,
                         expected * 0.05 + 2.0e-6)
                << "harmonic " << h;
        }
    }
}

TEST (Voice, HighSawIsBandLimited)
{
    // Note 100 (2637 Hz): a naive saw's harmonics above the Nyquist frequency fold back with
    // amplitudes of 2 / (pi k); the band-limited steps keep them down, most where they land low.
    auto processor = plainSynth ({ { "OSC1_WAVE", 1 } });
    const auto out = play (*processor, 100, 1.0);
    const double f = midiHz (100);
    const int start = at (0.1), length = at (0.8);

    const double fundamental = amplitudeAt (out, 0, start, length, rate, f);
    EXPECT_NEAR (fundamental / (2.0 / juce::MathConstants<double>::pi * centredSineAmplitude), 1.0, 0.05);

    // Harmonic 9 is at 23733 Hz, still under the Nyquist frequency, so harmonic 10 at 26370 Hz is
    // the first to fold.
    for (int k = 10; k <= 30; ++k)
    {
        // Harmonic 18 at 47466 Hz folds to 534 Hz. From harmonic 28 on the difference exceeds
        // 24000 Hz, but in sampled audio 31110 Hz is the same tone as 16890 Hz, so the measurement
        // still finds the fold.
        const double alias = std::abs (rate - k * f);
        const double naive = 2.0 / (juce::MathConstants<double>::pi * k) * centredSineAmplitude;
        const double ratio = amplitudeAt (out, 0, start, length, rate, alias) / naive;
        // Harmonics 16 to 20 fold below 6000 Hz and may keep 3 percent of their naive amplitude;
        // the others may keep 25 percent.
        EXPECT_LT (ratio, alias < 6000.0 ? 0.03 : 0.25) << "harmonic " << k << " folded to " << alias << " Hz";
    }
}

TEST (Voice, SmoothedValuesRampAndFreshNotesSnap)
{
    const double tone = midiHz (93);
    // 480 divides 4800, the sample at which the level changes, so a block can begin exactly on the
    // step.
    VoiceRig rig (rate, 480);
    rig.patch = VoicePatch::plainSine();

    // The first values a voice receives are not ramped.
    auto out = rig.render (at (0.2), { { 0, 93, 127 } }, 0,
                           [&] (int start) { rig.patch.osc1Level = start >= at (0.1) ? 0.5f : 1.0f; });
    // A ramp from 0 with the 8 ms smoothing would have reached just 0.22 by this time.
    EXPECT_NEAR (envelopeAt (out, 0.002, tone), 1.0f, 0.03);

    // A change moves with a one-pole of 8 ms.
    EXPECT_NEAR (envelopeAt (out, 0.1 + 0.008, tone), 0.5f + 0.5f * std::exp (-1.0f), 0.03);
    // Five time constants after the change, 0.7 percent of the step is left.
    EXPECT_NEAR (envelopeAt (out, 0.1 + 0.04, tone), 0.5f, 0.03);

    // A note on a silent voice starts at the present values, whatever the last note had.
    rig.patch.osc1Level = 1.0f;
    rig.patch.ampRelease = 0.01f;
    // Velocity 0 lets the note go. The 10 ms release ends well within these 100 ms, and the check
    // below makes sure the voice is silent before the next note.
    rig.render (at (0.1), { { 0, 93, 0 } });
    ASSERT_FALSE (rig.voice().isVoiceActive());
    rig.patch.osc1Level = 0.3f;
    out = rig.render (at (0.05), { { 0, 93, 127 } });
    // Had the level ramped down from the last note's 1.0, it would still be about 0.85 here.
    EXPECT_NEAR (envelopeAt (out, 0.002, tone), 0.3f, 0.02);
}

TEST (Voice, VoiceFreesItselfWhenItsReleaseEnds)
{
    VoiceRig rig (rate, 480);
    rig.patch = VoicePatch::plainSine();
    rig.patch.ampRelease = 0.05f;

    rig.render (at (0.1), { { 0, 60, 100 } });
    EXPECT_TRUE (rig.voice().isVoiceActive());

    // Released with tail: sounds through the release, freed at the end of the block it ends in.
    auto out = rig.render (480, { { 0, 60, 0 } });
    EXPECT_TRUE (rig.voice().isVoiceActive());
    EXPECT_GT (peak (out, 0), 0.0f);
    // The release takes 2400 samples from the note-off. This render brings the total to 480 + 1440
    // = 1920, so the voice must still be active; the next 960 go past the end.
    rig.render (at (0.03), {});
    EXPECT_TRUE (rig.voice().isVoiceActive());
    rig.render (960, {});
    EXPECT_FALSE (rig.voice().isVoiceActive());

    // A free voice adds nothing.
    out = rig.render (480, {});
    EXPECT_EQ (peak (out, 0), 0.0f);

    // Stopped without tail: free at once, whatever the release time.
    rig.patch.ampRelease = 8.0f;
    rig.render (480, { { 0, 60, 100 } });
    // Channel 0 addresses every MIDI channel, and false asks for no tail.
    rig.synth().allNotesOff (0, false);
    EXPECT_FALSE (rig.voice().isVoiceActive());
}

TEST (Voice, UnisonCountIsClampedToOneToSeven)
{
    const std::pair<int, int> cases[] { { 0, 1 }, { -3, 1 }, { 9, 7 }, { 7, 7 } };

    for (const auto& [given, effective] : cases)
    {
        SCOPED_TRACE (given);
        // Each call builds a new rig, so the two renders start from the same state and can be
        // compared bit for bit. The detune makes a different number of copies audible in the
        // result.
        const auto renderWith = [] (int unison)
        {
            VoiceRig rig;
            rig.patch.unisonVoices = unison;
            rig.patch.detune = 0.7f;
            return rig.render (2048, { { 0, 60, 100 } });
        };

        const auto a = renderWith (given);
        const auto b = renderWith (effective);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < a.getNumSamples(); ++i)
                ASSERT_EQ (a.getSample (c, i), b.getSample (c, i)) << c << ", " << i;
    }
}

TEST (Voice, OutputChannelsBeyondStereoStaySilentAndMonoGetsTheLeftPath)
{
    // The noise has to repeat from rig to rig and be independent of the channel count, or the
    // exact comparisons below would fail.
    const auto renderWith = [] (int channels)
    {
        VoiceRig rig (rate, 512, 1, channels);
        rig.patch.unisonVoices = 5;
        rig.patch.spread = 1.0f;
        rig.patch.noiseLevel = 0.2f;
        return rig.render (4096, { { 0, 60, 100 } });
    };

    const auto stereo = renderWith (2);
    const auto mono = renderWith (1);
    const auto three = renderWith (3);
    // If left and right were equal, the mono comparison could not show which of them mono
    // receives.
    ASSERT_NE (rms (stereo, 0), rms (stereo, 1)); // the spread makes them differ

    for (int i = 0; i < stereo.getNumSamples(); ++i)
    {
        ASSERT_EQ (mono.getSample (0, i), stereo.getSample (0, i)) << i;
        ASSERT_EQ (three.getSample (0, i), stereo.getSample (0, i)) << i;
        ASSERT_EQ (three.getSample (1, i), stereo.getSample (1, i)) << i;
        ASSERT_EQ (three.getSample (2, i), 0.0f) << i;
    }
}

TEST (Voice, LongBlocksRenderInPiecesLikeShortOnes)
{
    // Prepared for 128 samples, handed 1000: the same sound as 125-sample blocks, no allocation.
    const auto renderWith = [] (int blockSize, long long& allocations)
    {
        VoiceRig rig (rate, 128);
        rig.patch.unisonVoices = 7;
        rig.patch.noiseLevel = 0.1f;
        rig.patch.lfo1Amount = 0.5f;
        rig.patch.modAmounts[3] = 0.5f;
        // 9000 is a whole number of blocks for both 1000 and 125. The second note starts at 1100,
        // which is 100 samples into a block in either layout, so starting inside a block is
        // covered too.
        auto out = rig.render (9000, { { 0, 60, 100 }, { 1100, 64, 90 } }, blockSize);
        allocations = rig.allocations;
        return out;
    };

    // Starting at -1 means that a count of 0 can come only from the rig.
    long long longAllocations = -1, shortAllocations = -1;
    const auto longBlocks = renderWith (1000, longAllocations);
    const auto shortBlocks = renderWith (125, shortAllocations);
    EXPECT_EQ (longAllocations, 0);
    EXPECT_EQ (shortAllocations, 0);

    // Parameters arrive per block, so only their timing differs: nothing here moves between blocks.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < longBlocks.getNumSamples(); ++i)
            ASSERT_EQ (longBlocks.getSample (c, i), shortBlocks.getSample (c, i)) << c << ", " << i;
}

TEST (Voice, ProcessorRendersEverythingOnWithoutAllocating)
{
    auto processor = plainSynth ({ { "UNISON", 7 },
                                   { "OSC2_ON", 1 },
                                   { "NOISE_LEVEL", 0.2f },
                                   { "DRIVE", 0.6f },
                                   { "ZIRK_CORE", 0.7f },
                                   { "LFO1_AMT", 0.4f },
                                   { "LFO2_AMT", 0.2f },
                                   { "MOD1_AMOUNT", 0.5f },
                                   { "MOD2_AMOUNT", 0.3f },
                                   { "MOD3_AMOUNT", 0.4f },
                                   { "MOD4_AMOUNT", 0.5f } });
    long long allocations = 0;
    RenderOptions options;
    options.sampleRate = rate;
    bool counting = false;
    options.aroundProcessBlock = [&] (const std::function<void()>& processBlock)
    {
        // The counter lives just for the one processBlock call, so what the test and the render
        // helper allocate around it is not included.
        ScopedAllocationCounter counter;
        processBlock();
        if (counting)
            allocations += counter.count();
        counting = true; // the first block may set up what the host thread left undone
    };

    std::vector<NoteEvent> notes;
    for (int i = 0; i < 10; ++i)
        notes.push_back ({ 0.05 * i, 48 + 3 * i, 0.8f }); // more notes than voices: stealing too
    const auto out = render (*processor, notes, 1.0, options);
    EXPECT_EQ (allocations, 0);
    EXPECT_TRUE (allFinite (out));
    // Rules out passing with no allocations simply because nothing sounded.
    EXPECT_GT (rms (out, 0), 0.01f);
}

TEST (Voice, ExtremeModulationStaysFiniteAtEveryRate)
{
    // At 22050 Hz the 20 kHz cutoff lies above the Nyquist frequency of 11025 Hz, so the filter
    // has to stay stable with a cutoff it cannot reach, pushed further by the modulation.
    for (const double sampleRate : { 22050.0, 44100.0, 96000.0 })
    {
        SCOPED_TRACE (sampleRate);
        auto processor =
            plainSynth ({ { "UNISON", 7 },         { "DETUNE", 1 },      { "CUTOFF", 20000 },   { "RESONANCE", 1 },
                          { "F_AMOUNT", 1 },       { "LFO1_AMT", 1 },    { "LFO1_RATE", 20 },   { "LFO2_AMT", 1 },
                          { "LFO2_RATE", 20 },     { "MOD1_AMOUNT", 1 }, { "MOD2_AMOUNT", -1 }, { "MOD3_AMOUNT", 1 },
                          { "MOD4_AMOUNT", 1 },    { "DRIVE", 1 },       { "ZIRK_CORE", 1 },    { "OSC1_OCT", 2 },
                          { "OSC1_SEMI", 12 },     { "OSC1_WAVE", 1 },   { "OSC2_ON", 1 },      { "OSC2_WAVE", 2 },
                          { "NOISE_LEVEL", 0.5f }, { "SUB_LEVEL", 1 },   { "FILTER_TYPE", 2 } });
        RenderOptions options;
        options.sampleRate = sampleRate;
        const auto out = render (*processor, { { 0.0, 127, 1.0f }, { 0.0, 0, 1.0f }, { 0.1, 64, 1.0f } }, 0.5, options);
        EXPECT_TRUE (allFinite (out));
        EXPECT_GT (peak (out, 0), 0.001f);
    }
}

TEST (Voice, HeldSilenceDecaysWithoutSubnormals)
{
    // The test thread runs with denormals enabled; the voice must flush them itself.
    VoiceRig rig;
    rig.patch = VoicePatch::plainSine();
    rig.patch.cutoffHz = 30.0f;
    // The note is held while its oscillator fades out, so the voice keeps running on a vanishing
    // signal. With the 8 ms smoothing the level alone would enter the subnormal range about 0.7 s
    // after the change.
    const auto out = rig.render (at (3.0), { { 0, 40, 127 } }, 0,
                                 [&] (int start) { rig.patch.osc1Level = start < at (0.1) ? 1.0f : 0.0f; });

    int subnormals = 0;
    // A value flushed to zero is classed as FP_ZERO and does not count.
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < out.getNumSamples(); ++i)
            subnormals += std::fpclassify (out.getSample (c, i)) == FP_SUBNORMAL ? 1 : 0;

    EXPECT_EQ (subnormals, 0);
    EXPECT_LT (peak (out, 0, at (2.9)), 1.0e-30f);
}

TEST (Voice, MonoGlideMovesFromThePitchReached)
{
    struct Case
    {
        float glide;
        double after; // seconds after the second note
    };

    const Case cases[] {
        { 0.1f, 0.025 }, { 0.1f, 0.05 }, { 0.1f, 0.09 }, { 0.1f, 0.15 }, { 0.0f, 0.005 }, { 0.3f, 0.1 }
    };
    // In samples: how much later a pitch appears in the output than in the oscillator.
    constexpr double saturatorDelay = 22.5;

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("glide " + juce::String (c.glide) + ", " + juce::String (c.after) + " s");
        VoiceRig rig;
        auto& voice = rig.voice();
        rig.patch = VoicePatch::plainSine();
        rig.patch.applyTo (voice);

        juce::AudioBuffer<float> out (2, at (0.6));
        // A new AudioBuffer has undefined contents, so it is cleared before the voice renders into
        // it.
        out.clear();
        voice.startMonoNote (60, 1.0f, true, c.glide);
        voice.renderVoice (out, 0, at (0.2), true);
        voice.startMonoNote (72, 1.0f, true, c.glide);
        voice.renderVoice (out, at (0.2), at (0.4), true);

        // The period around the moment gives the pitch at its middle; the glide runs linearly in notes.
        const auto times = risingCrossings (out, 0, at (0.2 + c.after) - 400, 800);
        // Finds the first crossing after the moment; the one before it closes the period. The
        // assertion has to come before both are read, since either could be missing.
        const auto next = std::upper_bound (times.begin(), times.end(), (double) at (0.2 + c.after));
        ASSERT_TRUE (next != times.begin() && next != times.end());
        const double middle = (*next + *(next - 1)) * 0.5 - saturatorDelay;
        const double measured = 69.0 + 12.0 * std::log2 (rate / (*next - *(next - 1)) / 440.0);
        // A glide of 0 counts as finished, which also avoids dividing by zero. Half-way through a
        // 0.1 s glide from 60 to 72 the expected note is about 66, and past its end the progress
        // is held at 1.
        const double progress = c.glide > 0.0f ? (middle - at (0.2)) / (c.glide * rate) : 1.0;
        EXPECT_NEAR (measured, 60.0 + 12.0 * std::min (progress, 1.0), 0.02);
    }
}

TEST (Voice, MonoRetriggerFollowsLegato)
{
    struct Case
    {
        bool legato;
        bool afterSilence;
        float expectedLevel; // 40 ms after the second note
    };

    const Case cases[] {
        { true, false, 0.5f },  // keeps the envelopes where they are
        { false, false, 0.8f }, // attack again from the present level, 20 ms up, then 20 ms of decay
        { true, true, 1.0f },   // after silence every note starts afresh: 40 ms of attack
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("legato ") + (c.legato ? "on" : "off") + (c.afterSilence ? ", after silence" : ""));
        VoiceRig rig;
        auto& voice = rig.voice();
        rig.patch = VoicePatch::plainSine();
        rig.patch.ampAttack = 0.04f;
        rig.patch.ampDecay = 0.05f;
        rig.patch.ampSustain = 0.5f;
        rig.patch.ampRelease = 0.05f;
        rig.patch.applyTo (voice);

        juce::AudioBuffer<float> out (2, at (1.0));
        out.clear();
        // The 10 ms glide is over before the level is read at 40 ms. After silence a 1 s glide is
        // used on purpose: if it were applied, the pitch would still be near note 81, an octave
        // too low.
        const float glide = c.afterSilence ? 1.0f : 0.01f;
        voice.startMonoNote (81, 1.0f, c.legato, glide);
        voice.renderVoice (out, 0, at (0.3), true);
        if (c.afterSilence)
        {
            voice.releaseEnvelopes();
            // 100 ms is twice the release time, so the voice has gone silent by the time the
            // second note starts.
            voice.renderVoice (out, at (0.3), at (0.1), true);
            EXPECT_FALSE (voice.isMonoActive());
        }

        const double start = c.afterSilence ? 0.4 : 0.3;
        voice.startMonoNote (93, 1.0f, c.legato, glide);
        voice.renderVoice (out, at (start), at (0.2), true);

        EXPECT_NEAR (envelopeAt (out, start + 0.04, midiHz (93)), c.expectedLevel, 0.03);

        // After silence, the new note sounds at its own pitch at once despite the long glide.
        if (c.afterSilence)
            EXPECT_NEAR (crossingFrequency (out, 0, at (start + 0.005), at (0.02), rate), midiHz (93), 1.0);
    }
}

} // namespace voiceTests
