/*
 * Renders short notes through a sampler-equipped audio processor and checks the resulting audio
 * against values worked out by hand. A test typically writes a generated waveform to a temporary
 * file, loads it, sets parameters by id, renders a note list, then measures level, pitch, step
 * size or the last audible sample. Processor, parameters and loaded sample persist between renders
 * within one test, so cases set what they depend on or start with a fresh processor. Most renders
 * go through the fixture's play helper; two tests prepare the processor themselves and drive its
 * blocks directly. Block hooks change parameters, MIDI or the sample in mid-render.
 */
#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace samplerTests
{

using namespace quelma::test;

namespace
{
// Output rate of the renders. Sample positions come from it too, so 4 ms is 192 samples and 12 ms
// is 576.
constexpr double rate = 48000.0;

int activeSampleVoices (const QUELMAAudioProcessor& processor)
{
    return processor.getOneShotSampler().getNumActiveVoices();
}

// Rounds instead of truncating, because a product such as 0.3 * 48000 may land just below the
// whole number and would then lose a sample.
int sampleAt (double seconds)
{
    return (int) std::lround (seconds * rate);
}

// The last sample index whose magnitude exceeds the threshold, or -1.
int lastAbove (const juce::AudioBuffer<float>& audio, float threshold)
{
    // Scans channel 0 backwards, so the first hit is the answer. An empty buffer fails the first
    // test and falls through to -1.
    for (int i = audio.getNumSamples(); --i >= 0;)
        if (std::abs (audio.getSample (0, i)) > threshold)
            return i;
    return -1;
}

// Compares neighbours within [start, end), starting at start + 1 so that nothing before start is
// read. A click shows up as one step far above those of the wave itself. A range of fewer than two
// samples gives 0.
float maxStep (const juce::AudioBuffer<float>& audio, int channel, int start, int end)
{
    float largest = 0.0f;
    for (int i = start + 1; i < end; ++i)
        largest = juce::jmax (largest, std::abs (audio.getSample (channel, i) - audio.getSample (channel, i - 1)));
    return largest;
}
} // namespace

// GoogleTest builds a new fixture for each test, so no sample or parameter carries over from one
// test to the next. Members are destroyed in reverse order, which removes the processor before the
// folder its samples were loaded from.
class SamplerTest : public testing::Test
{
protected:
    // Each load writes a new file name, counted from sample1.wav. The synth-mode test reloads its
    // first file by that name, so changing the scheme breaks it.
    void load (const juce::AudioBuffer<float>& audio, double fileRate = rate)
    {
        loadSample (*processor, folder, audio, fileRate, "sample" + juce::String (++files) + ".wav");
    }

    // The assertion sits in a void helper: a failure is recorded and leaves this function, but the
    // calling test carries on.
    void set (const char* id, float value) { ASSERT_TRUE (setParameter (*processor, id, value)); }

    // Takes the options by value and overwrites their sample rate, so a caller's copy stays
    // unchanged and can be used again. Voices still sounding at the end of the render are left in
    // place, which lets tests inspect them afterwards.
    juce::AudioBuffer<float> play (const std::vector<NoteEvent>& notes, double seconds, RenderOptions options = {})
    {
        options.sampleRate = rate;
        processor->silence (Silence::sampleVoices); // each render starts from silence
        return render (*processor, notes, seconds, options);
    }

    TemporaryFolder folder;
    std::unique_ptr<QUELMAAudioProcessor> processor = makeDrySampler();
    int files = 0;
};

// The expected shift is (note - root if key tracking is on, else 0) + tune + fine / 100 semitones.
// Note 57 on root 60 with tune 7 gives -3 + 7 = 4, and an untracked note 40 with -24 and -30 gives
// -24.3.
TEST_F (SamplerTest, PitchFollowsKeyTrackingTuneFineAndTheFileRate)
{
    struct Case
    {
        int note, root;
        bool keytrack;
        float tune, fine;
        double fileRate;
        double semitones;
    };

    const Case cases[]{
        { 60, 60, true, 0.0f, 0.0f, 48000.0, 0.0 },        { 72, 60, true, 0.0f, 0.0f, 48000.0, 12.0 },
        { 55, 60, true, 0.0f, 0.0f, 48000.0, -5.0 },       { 72, 60, false, 0.0f, 0.0f, 48000.0, 0.0 },
        { 60, 48, true, 0.0f, 0.0f, 48000.0, 12.0 },       { 60, 60, true, 2.0f, 50.0f, 48000.0, 2.5 },
        { 40, 60, false, -24.0f, -30.0f, 48000.0, -24.3 }, { 60, 60, true, 0.0f, 0.0f, 44100.0, 0.0 },
        { 64, 60, true, 0.0f, 0.0f, 96000.0, 4.0 },        { 57, 60, true, 7.0f, 0.0f, 22050.0, 4.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("note " + juce::String (c.note) + ", file at " + juce::String (c.fileRate) + " Hz");
        // The old processor goes with its parameters and sample, so no case inherits a tuning from
        // the one before.
        processor = makeDrySampler();
        // A file at its own rate holds a 480 Hz tone; played at the root it must sound at 480 Hz whatever the rates.
        load (sineWave (1, (int) (c.fileRate * 2.0), 480.0, c.fileRate, 0.5f), c.fileRate);
        set ("SAMPLE_ROOT", (float) c.root);
        set ("SAMPLE_KEYTRACK", c.keytrack ? 1.0f : 0.0f);
        set ("SAMPLE_TUNE", c.tune);
        set ("SAMPLE_FINE", c.fine);

        const auto audio = play ({ { 0.0, c.note, 1.0f } }, 0.4);
        // Twelve semitones double the frequency: 0 expects 480 Hz and 12 expects 960 Hz. The 0.3 %
        // tolerance is about 5 cents, fine enough to notice a lost fine-tune of 30 or 50 cents.
        const double expected = 480.0 * std::pow (2.0, c.semitones / 12.0);
        EXPECT_NEAR (fundamentalFrequency (audio, 0, sampleAt (0.1), sampleAt (0.25), rate, 50.0, 4000.0), expected,
                     expected * 0.003);
        // The ratio is file samples advanced per output sample, so it includes the file rate as
        // well as the pitch. A 96000 Hz file four semitones up gives 2 * 1.26 = 2.52.
        EXPECT_NEAR (processor->getOneShotSampler().getSamplePitchRatio (c.note),
                     std::pow (2.0, c.semitones / 12.0) * c.fileRate / rate, 1.0e-6);
    }
}

TEST_F (SamplerTest, PlaysTheRegionForwardOrReversedAndStopsAtItsEdge)
{
    // Four quarters of different levels, one second at the output rate: the level heard tells
    // which quarter plays.
    load (levelSteps ({ 0.1f, 0.2f, 0.3f, 0.4f }, 12000));

    struct Case
    {
        float start, end;
        bool reverse;
        std::vector<std::pair<double, float>> levels; // (seconds, level)
        double stopsAt;
    };

    // Start and end are fractions of the one-second sample, so they also read as seconds. Reversed
    // from 0.75 to 0.25, the voice has reached 0.65 after 0.1 s (third quarter, 0.3) and 0.35
    // after 0.4 s (second quarter, 0.2). The last region is 0.003 * 48000 = 144 samples, shorter
    // than the 192-sample edge fade, so it lists no levels.
    const Case cases[]{
        { 0.25f, 0.5f, false, { { 0.1, 0.2f } }, 0.25 },
        { 0.0f, 1.0f, false, { { 0.1, 0.1f }, { 0.6, 0.3f }, { 0.9, 0.4f } }, 1.0 },
        { 0.25f, 0.75f, true, { { 0.1, 0.3f }, { 0.4, 0.2f } }, 0.5 },
        // An end before the start leaves a region of 0.3 % of the sample from the start.
        { 0.5f, 0.2f, false, {}, 0.003 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.start) + " to " + juce::String (c.end) + (c.reverse ? " reversed" : ""));
        set ("SAMPLE_START", c.start);
        set ("SAMPLE_END", c.end);
        set ("SAMPLE_REVERSE", c.reverse ? 1.0f : 0.0f);

        // With gate and loop off a short note plays the whole region.
        const auto audio = play ({ { 0.0, 60, 1.0f }, { 0.01, 60, 0.0f } }, 1.2);

        for (const auto& [seconds, level] : c.levels)
            EXPECT_NEAR (audio.getSample (0, sampleAt (seconds)), level, 0.002f) << seconds << " s";

        // The edge fade takes 4 ms at the end of the region.
        EXPECT_NEAR (lastAbove (audio, 0.001f), sampleAt (c.stopsAt), 200);
        // The render lasts 1.2 s and the longest region 1 s, so a voice that reached its edge must
        // have freed itself by now.
        EXPECT_EQ (activeSampleVoices (*processor), 0);
        EXPECT_TRUE (allFinite (audio));
    }
}

TEST_F (SamplerTest, GateAndLoopDecideWhatANoteOffDoes)
{
    load (levelSteps ({ 0.5f }, sampleAt (0.5)));

    // A note-off is taken at its own sample; the release takes 12 ms.
    const int releaseEnds = sampleAt (0.3) + sampleAt (0.012);

    struct Case
    {
        bool gate, loop;
        int lastSound; // for a note released at 0.3 s
    };

    const Case cases[]{
        { false, false, sampleAt (0.5) }, // plays its half second to the end, note-off or not
        { true, false, releaseEnds },
        { false, true, releaseEnds },
        { true, true, releaseEnds },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String ("gate ") + (c.gate ? "on" : "off") + ", loop " + (c.loop ? "on" : "off"));
        set ("SAMPLE_GATE", c.gate ? 1.0f : 0.0f);
        set ("SAMPLE_LOOP", c.loop ? 1.0f : 0.0f);

        const auto released = play ({ { 0.0, 60, 1.0f }, { 0.3, 60, 0.0f } }, 1.0);
        EXPECT_NEAR (released.getSample (0, sampleAt (0.2)), 0.5f, 0.002f);
        // A release must end within 8 samples of its computed place. A voice that runs to the
        // sample's end gets 200, enough for the 192-sample edge fade.
        EXPECT_NEAR (lastAbove (released, 1.0e-4f), c.lastSound, c.gate || c.loop ? 8 : 200);

        // Held past the sample's end, a looping voice keeps sounding.
        const auto held = play ({ { 0.0, 60, 1.0f }, { 0.8, 60, 0.0f } }, 1.0);
        // 0.7 s lies after the half-second sample has run out and before the note-off at 0.8 s, so
        // only looping can produce sound here.
        EXPECT_NEAR (held.getSample (0, sampleAt (0.7)), c.loop ? 0.5f : 0.0f, 0.002f);
    }
}

TEST_F (SamplerTest, TheLoopCrossfadeKeepsTheWaveContinuous)
{
    const auto audio = sineWave (1, sampleAt (1.0), 110.0, rate, 0.5f);
    load (audio);
    set ("SAMPLE_LOOP", 1.0f);
    set ("SAMPLE_LOOP_START", 0.5f);

    // Without a crossfade the jump from the end back into the loop would be this large.
    const double last = audio.getNumSamples() - 1;
    // Compares the last sample with the one 576 samples (12 ms) past the loop start at half the
    // file. The assertion below proves the test signal has a real jump there; with a small one,
    // the continuity check would pass without any crossfade.
    const float jump = std::abs (audio.getSample (0, (int) last) - audio.getSample (0, (int) (last * 0.5 + 576.0)));
    ASSERT_GT (jump, 0.3f);

    const auto output = play ({ { 0.0, 60, 1.0f } }, 3.0);
    // The steepest step of a 110 Hz sine at 0.5 is about 0.5 * 2 * pi * 110 / 48000 = 0.0072. The
    // limit of twice that is far below the jump of more than 0.3, so a bare loop point can't slip
    // through.
    const float smoothStep = maxStep (audio, 0, 0, audio.getNumSamples());

    EXPECT_LT (maxStep (output, 0, sampleAt (0.1), output.getNumSamples()), 2.0f * smoothStep);
    EXPECT_GT (rms (output, 0, sampleAt (2.5), sampleAt (0.4)), 0.25f); // still sounding after several loops
    EXPECT_NEAR (fundamentalFrequency (output, 0, sampleAt (2.0), sampleAt (0.4), rate, 50.0, 1000.0), 110.0, 1.0);
}

TEST_F (SamplerTest, ANinthNoteStealsTheOldestReleasingVoiceElseTheOldest)
{
    load (levelSteps ({ 0.1f }, sampleAt (2.0)));

    // Starts the notes 1 ms apart to give them a clear age order, 60 being the oldest. All eight
    // begin within the first 512 samples, so that order has to survive inside a single block.
    std::vector<NoteEvent> eight;
    for (int i = 0; i < 8; ++i)
        eight.push_back ({ 0.001 * i, 60 + i, 1.0f });

    // Reads the processor member when called, so it still works after the test replaces the
    // processor. A voice in its release counts as long as it is marked active.
    const auto notesOn = [this]
    {
        juce::Array<int> notes;
        const auto& sampler = processor->getOneShotSampler();
        for (int v = 0; v < OneShotSampler::numVoices; ++v)
            if (sampler.getVoice (v).active)
                notes.add (sampler.getVoice (v).note);
        return notes;
    };

    {
        auto notes = eight;
        notes.push_back ({ 0.1, 80, 1.0f });
        play (notes, 0.15);
        const auto playing = notesOn();
        EXPECT_EQ (playing.size(), 8);
        EXPECT_TRUE (playing.contains (80));
        EXPECT_FALSE (playing.contains (60)); // the oldest
    }

    processor = makeDrySampler();
    load (levelSteps ({ 0.1f }, sampleAt (2.0)));
    // With gate off the note-off would not start a release, and note 60 would be the one to go, as
    // in the first half.
    set ("SAMPLE_GATE", 1.0f);
    {
        auto notes = eight;
        // Both events fall on the same sample, so their order in the list matters: the note-off
        // must come first. Its 12 ms release keeps voice 63 occupied when note 80 arrives, which
        // forces a steal rather than the use of a free voice.
        notes.push_back ({ 0.1, 63, 0.0f }); // starts its release...
        notes.push_back ({ 0.1, 80, 1.0f }); // ...and is taken in the same block
        play (notes, 0.15);
        const auto playing = notesOn();
        EXPECT_EQ (playing.size(), 8);
        EXPECT_TRUE (playing.contains (80));
        EXPECT_TRUE (playing.contains (60));
        EXPECT_FALSE (playing.contains (63));
    }
}

TEST_F (SamplerTest, VoicesShareTheLevelByThePolyGainLawGlidingOverTenMilliseconds)
{
    load (levelSteps ({ 0.4f }, sampleAt (1.0)));

    const auto one = play ({ { 0.0, 60, 1.0f } }, 0.1);
    const float twoVoiceGain = 1.0f / std::pow (2.0f, 0.35f); // about 0.785
    EXPECT_NEAR (one.getSample (0, 2000), 0.4f, 0.002f);

    // The gain glides from that of one voice (1) to that of two over 480 samples, whatever the
    // blocks the host renders in or prepared for.
    const auto expectedAt = [&] (int i)
    { return 0.8f * (1.0f + (twoVoiceGain - 1.0f) * (float) juce::jmin (i + 1, 480) / 480.0f); };

    // Sizes 1 and 64 spread the 480-sample glide over many blocks, while 512 and 4096 hold it
    // within one. A glide stepped per block would therefore miss the expected curve.
    for (const int blockSize : { 1, 64, 512, 4096 })
    {
        SCOPED_TRACE (blockSize);
        processor = makeDrySampler(); // the gain starts from that of one voice again
        load (levelSteps ({ 0.4f }, sampleAt (1.0)));
        RenderOptions options;
        options.blockSize = blockSize;
        const auto two = play ({ { 0.0, 60, 1.0f }, { 0.0, 64, 1.0f } }, 0.1, options);

        for (const int i : { 250, 300, 470, 500, 2000 }) // past the 4 ms fade-in of a voice's start
            EXPECT_NEAR (two.getSample (0, i), expectedAt (i), 0.003f) << "at " << i;
    }
}

TEST_F (SamplerTest, TheFilterFollowsTypeCutoffAndResonance)
{
    // One tone on each side of the 1000 Hz cutoff lets a single render show both what passes and
    // what is attenuated.
    auto audio = sineWave (1, sampleAt (1.0), 200.0, rate, 0.1f);
    audio.addFrom (0, 0, sineWave (1, sampleAt (1.0), 6000.0, rate, 0.1f), 0, 0, audio.getNumSamples());
    load (audio);

    // The magnitude of the bilinear (pre-warped) second-order sections.
    const auto response = [] (int type, double cutoff, double q, double frequency)
    {
        const double x = std::tan (juce::MathConstants<double>::pi * frequency / rate) /
                         std::tan (juce::MathConstants<double>::pi * cutoff / rate);
        const double denominator = std::sqrt ((1.0 - x * x) * (1.0 - x * x) + (x / q) * (x / q));
        return (type == 1 ? x * x : type == 2 ? x / q : 1.0) / denominator;
    };

    struct Case
    {
        int type;
        float cutoff, resonance;
    };

    const Case cases[]{
        { 0, 20000.0f, 0.0f }, { 0, 1000.0f, 0.0f }, { 1, 1000.0f, 0.0f }, { 2, 1000.0f, 0.0f },
        { 0, 6000.0f, 1.0f },  { 1, 200.0f, 0.5f },  { 0, 10.0f, 0.0f }, // below its range: 30 Hz
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE ("type " + juce::String (c.type) + " at " + juce::String (c.cutoff) + " Hz, resonance " +
                      juce::String (c.resonance));
        set ("FILTER_TYPE", (float) c.type);
        set ("CUTOFF", c.cutoff);
        set ("RESONANCE", c.resonance);

        const double cutoff = juce::jmax (30.0, (double) c.cutoff);
        // Resonance 0 to 1 maps to a q of 0.707 to 3.707. The low-pass at 6000 Hz with full
        // resonance should thus raise the 6000 Hz tone from 0.1 to about 0.37.
        const double q = 0.707 + 3.0 * c.resonance;
        const auto output = play ({ { 0.0, 60, 1.0f } }, 0.5);

        for (const double frequency : { 200.0, 6000.0 })
        {
            const double expected = 0.1 * response (c.type, cutoff, q, frequency);
            // Measuring starts at 0.2 s, after the filter has settled, and 9600 samples hold whole
            // cycles of both tones (40 and 1200). The absolute 0.0005 is for strongly attenuated
            // tones, where 3 % of almost nothing would be too strict.
            EXPECT_NEAR (amplitudeAt (output, 0, sampleAt (0.2), 9600, rate, frequency), expected,
                         expected * 0.03 + 0.0005)
                << frequency << " Hz";
        }
    }
}

TEST_F (SamplerTest, OutputIsSoftClippedBelowOneAndAlwaysFinite)
{
    load (levelSteps ({ 1.0f, -1.0f }, sampleAt (0.5)));
    set ("SAMPLE_LEVEL", 1.0f);
    set ("RESONANCE", 1.0f);
    set ("CUTOFF", 2000.0f);

    // The sampler alone: eight full voices sum far above 1 and come out between 0.82 and 1 (which
    // float arithmetic reaches once the excess saturates tanh).
    processor->prepareToPlay (rate, 512);
    juce::AudioBuffer<float> buffer (2, 512);
    juce::MidiBuffer midi;
    for (int note = 60; note < 68; ++note)
        midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 127), 0);

    float loudest = 0.0f;
    // Calls the sampler in the order a block needs: begin the block, hand over the events, then
    // render. The MIDI is cleared after the first round so the notes start only once. 100 blocks
    // are 51200 samples, slightly more than the one-second sample.
    for (int block = 0; block < 100; ++block)
    {
        buffer.clear();
        processor->beginOneShotBlock();
        for (const auto metadata : midi)
            processor->getOneShotSampler().handleEvent (metadata);
        processor->getOneShotSampler().renderOneShot (buffer, 0, 512);
        midi.clear();
        ASSERT_TRUE (allFinite (buffer));
        loudest = juce::jmax (loudest, buffer.getMagnitude (0, 512));
    }

    EXPECT_GT (loudest, 0.82f);
    EXPECT_LE (loudest, 1.0f);

    // Whatever a parameter holds (a host may write anything), the block stays finite and bounded.
    const std::pair<const char*, float> corrupted[]{
        { "SAMPLE_TUNE", std::numeric_limits<float>::quiet_NaN() },
        { "SAMPLE_FINE", std::numeric_limits<float>::infinity() },
        { "SAMPLE_START", std::numeric_limits<float>::quiet_NaN() },
        { "SAMPLE_END", -std::numeric_limits<float>::infinity() },
        { "SAMPLE_LOOP_START", std::numeric_limits<float>::quiet_NaN() },
        { "SAMPLE_LEVEL", std::numeric_limits<float>::infinity() },
        { "CUTOFF", std::numeric_limits<float>::quiet_NaN() },
        { "RESONANCE", std::numeric_limits<float>::quiet_NaN() },
        { "GLIDE", std::numeric_limits<float>::infinity() },
    };

    // Loop start and glide belong to these modes, so both are on before those values are
    // corrupted.
    set ("SAMPLE_LOOP", 1.0f);
    set ("MONO_MODE", 1.0f);

    for (const auto& [id, value] : corrupted)
    {
        SCOPED_TRACE (id);
        // Storing through the raw atomic bypasses the parameter's range and normalisation, so NaN
        // and infinity arrive as written. The saved value goes back after each render, leaving one
        // corrupted parameter at a time.
        auto* raw = processor->parameters.getRawParameterValue (id);
        const float saved = raw->load();
        raw->store (value);

        const auto audio = play ({ { 0.0, 60, 1.0f }, { 0.05, 72, 1.0f }, { 0.1, 60, 0.0f } }, 0.3);
        EXPECT_TRUE (allFinite (audio));
        EXPECT_LE (peak (audio, 0), 1.0f);
        raw->store (saved);
    }
}

TEST_F (SamplerTest, MonoLegatoGlidesOneVoiceAndReturnsToTheHeldNote)
{
    load (sineWave (1, sampleAt (2.0), 480.0, rate, 0.5f));
    set ("MONO_MODE", 1.0f);
    set ("LEGATO", 1.0f);
    set ("GLIDE", 0.05f);

    int mostVoices = 0;
    RenderOptions options;
    // Runs before each block and so sees the voices the previous block left. Keeping the maximum
    // catches a second voice that appears only briefly around a note change.
    options.beforeBlock = [&] (juce::int64, juce::MidiBuffer&)
    { mostVoices = juce::jmax (mostVoices, activeSampleVoices (*processor)); };

    // The 50 ms glides end at about 0.35 s and 0.75 s, and the steady-pitch windows start later,
    // at 0.45 s and 0.8 s. The mid-glide window is placed from the start of the block holding the
    // second note: 14336 + 1200 - 240 = 15296, so its 480 samples centre on 25 ms. Half an octave
    // above 480 Hz is about 679 Hz.
    const auto audio = play ({ { 0.0, 60, 1.0f }, { 0.3, 72, 1.0f }, { 0.7, 72, 0.0f } }, 1.0, options);

    EXPECT_EQ (mostVoices, 1);
    EXPECT_NEAR (fundamentalFrequency (audio, 0, sampleAt (0.1), sampleAt (0.15), rate), 480.0, 1.5);
    EXPECT_NEAR (fundamentalFrequency (audio, 0, sampleAt (0.45), sampleAt (0.2), rate), 960.0, 3.0);
    EXPECT_NEAR (fundamentalFrequency (audio, 0, sampleAt (0.8), sampleAt (0.15), rate), 480.0, 1.5);
    // Half-way through the glide the pitch is half-way in semitones.
    EXPECT_NEAR (
        fundamentalFrequency (audio, 0, sampleAt (0.3) / 512 * 512 + sampleAt (0.025) - 240, 480, rate, 300.0, 2000.0),
        480.0 * std::sqrt (2.0), 25.0);
}

TEST_F (SamplerTest, MonoWithoutLegatoRestartsTheHeldNoteWithItsOwnVelocity)
{
    load (levelSteps ({ 0.5f }, sampleAt (2.0)));
    set ("MONO_MODE", 1.0f);
    set ("LEGATO", 0.0f);

    const auto audio = play ({ { 0.0, 60, 0.5f }, { 0.3, 64, 1.0f }, { 0.6, 64, 0.0f } }, 1.0);

    // Velocity 0.5 becomes the MIDI value 64 (63.5 rounded up), so the level is 0.5 * 64 / 127,
    // about 0.252, and not exactly 0.25.
    const float soft = 0.5f * 64.0f / 127.0f;
    EXPECT_NEAR (audio.getSample (0, sampleAt (0.2)), soft, 0.002f);
    EXPECT_NEAR (audio.getSample (0, sampleAt (0.5)), 0.5f, 0.002f);
    EXPECT_NEAR (audio.getSample (0, sampleAt (0.8)), soft, 0.002f); // not the note-off's velocity of 0
    EXPECT_EQ (activeSampleVoices (*processor), 1);
}

TEST_F (SamplerTest, SynthModeStopsSampleVoicesAndANewSampleSilencesThem)
{
    load (levelSteps ({ 0.5f }, sampleAt (2.0)));

    RenderOptions options;
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
    {
        // Hooks see block starts only, so 0.2 s (sample 9600) is rounded down to 18 * 512 = 9216.
        // Comparing with 9600 itself would never match.
        if (start == sampleAt (0.2) / 512 * 512)
            setParameter (*processor, "ENGINE_MODE", 0.0f);
    };

    auto audio = play ({ { 0.0, 60, 1.0f }, { 0.01, 64, 1.0f } }, 0.4, options);
    EXPECT_NEAR (audio.getSample (0, sampleAt (0.1)), 0.5f * 2.0f / std::pow (2.0f, 0.35f), 0.003f);
    EXPECT_EQ (activeSampleVoices (*processor), 0);
    // Silence is required only from the block after the switch, which leaves the switching block
    // room to fade the voices out.
    EXPECT_EQ (peak (audio, 0, sampleAt (0.2) / 512 * 512 + 512), 0.0f);

    set ("ENGINE_MODE", 1.0f);
    bool loaded = false;
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
    {
        // Loads the same file again: even identical audio counts as a new sample and must silence
        // the voice. The file lasts 2 s, so the silence can't come from reaching its end.
        if (start == sampleAt (0.2) / 512 * 512)
            loaded = processor->loadOneShot (folder.file ("sample1.wav"));
    };

    audio = play ({ { 0.0, 60, 1.0f } }, 0.4, options);
    EXPECT_TRUE (loaded);
    EXPECT_NEAR (audio.getSample (0, sampleAt (0.1)), 0.5f, 0.002f);
    EXPECT_EQ (peak (audio, 0, sampleAt (0.2) / 512 * 512), 0.0f); // the block that takes the new sample over
    EXPECT_EQ (activeSampleVoices (*processor), 0);
}

// A held, looping sample stops on a host's panic and on an engine reset, as the synth does: All Notes
// Off releases every voice as a note-off would, All Sound Off and the reset cut them at once.
TEST_F (SamplerTest, PanicAndEngineResetStopEveryVoice)
{
    load (sineWave (1, sampleAt (1.0), 480.0, rate, 0.5f));
    set ("SAMPLE_LOOP", 1.0f);
    // In HYBRID the synth stays silent, so that only the sampler is heard.
    for (const auto* id : { "OSC1_ON", "OSC2_ON" })
        set (id, 0.0f);
    set ("SUB_LEVEL", 0.0f);

    enum class Stop
    {
        allNotesOff,
        allSoundOff,
        engineReset
    };
    // A multiple of the block size, so the hook meets this start exactly and the stop takes effect
    // on the block's first sample.
    const int stopAt = 40 * 512;
    const int releaseLength = sampleAt (0.012);

    for (const float mode : { 1.0f, 2.0f })
        for (const bool mono : { false, true })
            for (const auto stop : { Stop::allNotesOff, Stop::allSoundOff, Stop::engineReset })
            {
                SCOPED_TRACE (juce::String (mode == 1.0f ? "SAMPLE" : "HYBRID") + (mono ? " mono" : " poly") +
                              ", stop " + juce::String ((int) stop));
                set ("ENGINE_MODE", mode);
                set ("MONO_MODE", mono ? 1.0f : 0.0f);

                RenderOptions options;
                // Controller 123 is All Notes Off and 120 is All Sound Off. The engine reset is
                // requested on the processor instead, without a MIDI event.
                options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer& midi)
                {
                    if (start != stopAt)
                        return;
                    if (stop == Stop::engineReset)
                        processor->requestEngineReset();
                    else
                        midi.addEvent (juce::MidiMessage::controllerEvent (3, stop == Stop::allNotesOff ? 123 : 120, 0),
                                       0);
                };

                const auto audio = play ({ { 0.0, 60, 1.0f }, { 0.0, 67, 1.0f } }, 1.0, options);
                // Confirms that the voices were sounding just before the stop; otherwise the
                // silence checked below would prove nothing.
                EXPECT_GT (peak (audio, 0, stopAt - 2048, 2048), 0.1f);

                if (stop == Stop::allNotesOff)
                {
                    // Half-way through the 576-sample release something must still be heard, which
                    // tells a release from a cut. By twice that length it must be silent.
                    EXPECT_GT (peak (audio, 0, stopAt, releaseLength / 2), 0.05f);
                    EXPECT_LT (peak (audio, 0, stopAt + 2 * releaseLength), 1.0e-6f);
                }
                else
                {
                    EXPECT_LT (peak (audio, 0, stopAt), 1.0e-6f);
                }

                EXPECT_EQ (activeSampleVoices (*processor), 0);
                // The notes never get a note-off of their own, so the stop must also empty the
                // list of held notes. In mono mode a leftover entry could bring back a note that
                // nobody holds.
                EXPECT_EQ (processor->getOneShotSampler().getNumHeldNotes(), 0);
            }
}

TEST_F (SamplerTest, RendersWithoutAllocating)
{
    load (sineWave (2, sampleAt (0.5), 300.0, rate, 0.4f));
    set ("SAMPLE_LOOP", 1.0f);
    set ("SAMPLE_GATE", 1.0f);

    long long allocations = 0;
    RenderOptions options;
    // The counter goes around the process call only; the hook below builds SysEx messages, which
    // allocate on their own account.
    options.aroundProcessBlock = countAllocationsInto (allocations);
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer& midi)
    {
        // The settings change at different periods, so their combinations keep shifting. Block 45,
        // for example, has cutoff 13700, type 2, reverse on, start 0.15 and mono on. The 3.5 s
        // render has over 300 blocks, enough for each switch to flip several times.
        const int block = (int) (start / 512);
        setParameter (*processor, "CUTOFF", 200.0f + (float) (block % 50) * 300.0f);
        setParameter (*processor, "FILTER_TYPE", (float) ((block / 20) % 3));
        setParameter (*processor, "SAMPLE_REVERSE", (block / 30) % 2 == 0 ? 0.0f : 1.0f);
        setParameter (*processor, "SAMPLE_START", (float) (block % 7) * 0.05f);
        setParameter (*processor, "MONO_MODE", (block / 40) % 2 == 0 ? 0.0f : 1.0f);

        // A SysEx message among the notes must not be turned into a heap-allocated message.
        if (block % 10 == 0)
        {
            const juce::uint8 sysex[300]{};
            midi.addEvent (juce::MidiMessage::createSysExMessage (sysex, (int) sizeof (sysex)), 0);
        }
    };

    std::vector<NoteEvent> notes;
    // A note starts every 50 ms and lasts 120 ms, so two or three overlap. Steps of 7 modulo 24
    // reach every key from 48 to 71. The list is not in time order: a note's release at +0.12 s
    // precedes the next note's start at +0.05 s.
    for (int i = 0; i < 60; ++i)
    {
        notes.push_back ({ 0.05 * i, 48 + (i * 7) % 24, 0.8f });
        notes.push_back ({ 0.05 * i + 0.12, 48 + (i * 7) % 24, 0.0f });
    }

    const auto audio = play (notes, 3.5, options);
    EXPECT_EQ (allocations, 0);
    EXPECT_TRUE (allFinite (audio));
    // Guards the zero count above: a render that produced no sound would avoid allocating too.
    EXPECT_GT (rms (audio, 0), 0.01f);
}

TEST_F (SamplerTest, ABlockLongerThanPreparedIsRenderedWholeWithoutAllocating)
{
    load (levelSteps ({ 0.5f }, sampleAt (1.0)));
    processor->prepareToPlay (rate, 128);

    juce::AudioBuffer<float> block (2, 1000);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 127), 0);

    // Created after the buffer and the MIDI event, whose own allocations would otherwise be
    // counted.
    ScopedAllocationCounter counter;
    processor->processBlock (block, midi);
    EXPECT_EQ (counter.count(), 0);

    // The points lie past the 192-sample fade-in and beyond the 128 samples prepared for, up to
    // the block's last sample. Rendering only the prepared length would leave them without the
    // expected level.
    for (const int i : { 300, 500, 999 })
        EXPECT_NEAR (block.getSample (1, i), 0.5f, 0.002f) << i;
}

} // namespace samplerTests
