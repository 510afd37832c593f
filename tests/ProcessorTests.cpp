/*
 * Checks a processor's reported state, its limits on rates, sizes, layouts and indices, its ramp
 * lengths, and the audio it renders. Each test builds its own processor, so nothing carries over
 * from one test to the next. In the ramp test the order of calls matters: a value set before
 * prepareToPlay applies at once, while a later change is approached sample by sample. The last
 * test renders notes through complete instances and compares their level with an undisturbed
 * reference.
 */
#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace processorTests
{

using namespace quelma::test;

TEST (Processor, NewInstanceHasItsDocumentedStartingState)
{
    QUELMAAudioProcessor processor;
    EXPECT_EQ (processor.getName(), juce::String ("QUELMA"));
    // No prepareToPlay has run yet, so this is the same 44100 that the next test expects for
    // unusable rates.
    EXPECT_DOUBLE_EQ (processor.getCurrentSampleRate(), 44100.0);
    EXPECT_DOUBLE_EQ (processor.getHostBpm(), 120.0);
    EXPECT_EQ (processor.engineParameters.engineMode.integer(), (int) engineModeSample);
    EXPECT_FALSE (processor.oneShotLoaded);
    EXPECT_EQ (processor.getOneShotGeneration(), 0);
    EXPECT_EQ (processor.synth.getNumVoices(), 8);
    EXPECT_EQ (processor.synth.getNumSounds(), 1);
    EXPECT_DOUBLE_EQ (processor.getTailLengthSeconds(), 6.0);
    EXPECT_TRUE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_TRUE (processor.getProgramName (0).isEmpty());
    EXPECT_EQ (processor.getTotalNumInputChannels(), 0);
    EXPECT_EQ (processor.getTotalNumOutputChannels(), 2);
    EXPECT_EQ (processor.getBus (false, 0)->getName(), juce::String ("Output"));
}

TEST (Processor, PrepareFallsBackToSafeRatesAndSizes)
{
    struct Case
    {
        double rate;
        int block;
        double expectedRate;
        int expectedBlock;
    };

    // The lower limit for the rate is exclusive: 1000.0 falls back to 44100 while 1000.5 is kept.
    // NaN compares false with everything, so a check written only as "too low" would let it
    // through. Block sizes below 1 become 1.
    const Case cases[]{
        { 0.0, 512, 44100.0, 512 },
        { -48000.0, 512, 44100.0, 512 },
        { std::numeric_limits<double>::quiet_NaN(), 64, 44100.0, 64 },
        { 1000.0, 256, 44100.0, 256 },
        { 1000.5, 256, 1000.5, 256 },
        { 48000.0, 0, 48000.0, 1 },
        { 96000.0, -5, 96000.0, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.rate) + " Hz, block " + juce::String (c.block));
        QUELMAAudioProcessor processor;
        processor.prepareToPlay (c.rate, c.block);
        EXPECT_DOUBLE_EQ (processor.getCurrentSampleRate(), c.expectedRate);
        EXPECT_EQ (processor.preparedBlockSize, c.expectedBlock);

        // Whatever was asked for, the engine renders.
        juce::AudioBuffer<float> buffer (2, 32);
        juce::MidiBuffer midi;
        // The last two cases were prepared for a block of 1 and now get 32 samples, so a block
        // larger than announced must render too.
        processor.processBlock (buffer, midi);
        EXPECT_TRUE (allFinite (buffer));
    }
}

TEST (Processor, PrepareSetsTheRampLengthsForTheRate)
{
    QUELMAAudioProcessor processor;
    setParameter (processor, "MASTER", 0.0f);
    processor.prepareToPlay (48000.0, 512);

    // The master gain starts at the prepared MASTER value, without a ramp.
    juce::AudioBuffer<float> buffer (1, 960);
    juce::FloatVectorOperations::fill (buffer.getWritePointer (0), 0.5f, 960);
    processor.applyMasterStage (buffer);
    EXPECT_FLOAT_EQ (buffer.getSample (0, 0), 0.5f);

    // A change ramps over 20 ms: 960 samples at 48 kHz. The region smoothers take 15 ms: 720.
    setParameter (processor, "MASTER", -36.0f);
    // Decibels to gain: -36 * 0.05 = -1.8, and 10 to the -1.8 is about 0.0158, so the 0.5 input
    // settles near 0.0079.
    const float quiet = 0.5f * std::pow (10.0f, -36.0f * 0.05f);
    juce::FloatVectorOperations::fill (buffer.getWritePointer (0), 0.5f, 960);
    processor.applyMasterStage (buffer);
    // These two checks pin the length from both sides: a shorter ramp would already have arrived
    // at sample 958, a longer one would still be on its way at 959.
    EXPECT_GT (buffer.getSample (0, 958), quiet * 1.0001f);
    EXPECT_NEAR (buffer.getSample (0, 959), quiet, 1.0e-6f);

    // The region moves only while a sample plays; its end never comes nearer than 0.001.
    auto sample = std::make_shared<OneShotData>();
    sample->buffer.setSize (1, 4800);
    sample->buffer.clear();
    auto& sampler = processor.getOneShotSampler();
    sampler.handOver (std::move (sample));
    setParameter (processor, "SAMPLE_END", 0.0f);
    processor.beginOneShotBlock();
    // Rendering 719 samples and then one more stops just short of the 720th step (0.015 * 48000),
    // so a ramp of another length fails one of the two checks.
    sampler.renderOneShot (buffer, 0, 719);
    EXPECT_GT (sampler.getSmoothedEnd(), 0.001f);
    sampler.renderOneShot (buffer, 719, 1);
    EXPECT_FLOAT_EQ (sampler.getSmoothedEnd(), 0.001f);
}

TEST (Processor, AcceptsMonoAndStereoOutputsOnly)
{
    QUELMAAudioProcessor processor;
    const auto layoutWith = [] (const juce::AudioChannelSet& output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.outputBuses.add (output);
        return layout;
    };

    EXPECT_TRUE (processor.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::mono())));
    EXPECT_TRUE (processor.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::stereo())));
    EXPECT_FALSE (processor.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::create5point1())));
    EXPECT_FALSE (processor.checkBusesLayoutSupported (layoutWith (juce::AudioChannelSet::quadraphonic())));
    // Asked directly, because JUCE's checkBusesLayoutSupported turns down a wrong number of buses
    // before it consults the processor.
    EXPECT_FALSE (processor.isBusesLayoutSupported (juce::AudioProcessor::BusesLayout{}));
}

TEST (Processor, NoteDivisionsMapToBeats)
{
    const double expected[]{ 4.0, 2.0, 1.0, 0.5, 0.25 };
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ (noteDivisionBeats (i), expected[i]);

    // Indices outside 0 to 4 take the nearest end: -3 acts as 0 and 9 as 4.
    EXPECT_DOUBLE_EQ (noteDivisionBeats (-3), 4.0);
    EXPECT_DOUBLE_EQ (noteDivisionBeats (9), 0.25);
}

// Whatever value a host, a modulator or a state leaves in any parameter, the instrument keeps playing:
// a note sounds while the bad value is in place, and a note after the value is put back sounds as it
// would have without it.
TEST (Processor, EveryParameterSurvivesNonFiniteAndOutOfRangeValues)
{
    constexpr double rate = 48000.0;
    TemporaryFolder folder;
    const auto sampleFile = folder.file ("tone.wav");
    ASSERT_TRUE (writeSampleFile (sampleFile, sineWave (1, 96000, 220.0, rate, 0.5f), rate, 32));

    // Both engines and the effects run, with the delay on its own time.
    const auto makeProcessor = [&]
    {
        auto processor = std::make_unique<QUELMAAudioProcessor>();
        setParameter (*processor, "ENGINE_MODE", 2.0f);
        setParameter (*processor, "DELAY_SYNC", 0.0f);
        setParameter (*processor, "SAMPLE_LOOP", 1.0f);
        // EXPECT and not ASSERT, since gtest's fatal assertions return without a value and this
        // lambda returns the processor.
        EXPECT_TRUE (processor->loadOneShot (sampleFile));
        return processor;
    };

    constexpr int blockSize = 240;
    // The callback below tests block starts for equality, so blockSize must divide this: 4800 /
    // 240 = 20. With blocks of 512 no block would start here and the bad value would stay in
    // place.
    constexpr int restoreAt = 4800; // 0.1 s, a block boundary
    const std::vector<NoteEvent> notes{ { 0.0, 60, 0.8f }, { 0.1, 60, 0.0f }, { 0.6, 64, 0.8f } };
    const int measureStart = (int) (0.8 * rate), measureLength = (int) (0.2 * rate);

    const auto play = [&] (QUELMAAudioProcessor& processor, std::atomic<float>* raw, float bad)
    {
        const float saved = raw != nullptr ? raw->load() : 0.0f;
        RenderOptions options;
        options.sampleRate = rate;
        options.blockSize = blockSize;
        options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
        {
            // Storing into the raw atomic bypasses the parameter's own range conversion, so the
            // processor really meets the bad value.
            if (raw != nullptr && start == 0)
                raw->store (bad);
            else if (raw != nullptr && start == restoreAt)
                raw->store (saved);
        };
        return render (processor, notes, 1.0, options);
    };

    const auto reference = play (*makeProcessor(), nullptr, 0.0f);
    const float referenceLevel = rms (reference, 0, measureStart, measureLength);
    // A near-silent reference would let a silenced instrument pass the comparison, so the test
    // stops here.
    ASSERT_GT (referenceLevel, 0.01f);

    const auto listed = makeProcessor();
    int parametersTried = 0;
    for (auto* parameter : listed->getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        ASSERT_NE (ranged, nullptr);
        const auto id = ranged->getParameterID();
        const auto& range = ranged->getNormalisableRange();
        const float span = range.end - range.start;
        ++parametersTried;

        const float badValues[]{ std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(), range.end + 1.0e6f * span,
                                 range.start - 1.0e6f * span };

        for (const float bad : badValues)
        {
            SCOPED_TRACE (id + " = " + juce::String (bad));
            auto processor = makeProcessor();
            // The ID comes from the listed instance, but the atomic must belong to the processor
            // being rendered.
            const auto audio = play (*processor, processor->parameters.getRawParameterValue (id), bad);

            ASSERT_TRUE (allFinite (audio));
            const float level = rms (audio, 0, measureStart, measureLength);
            // Silence reads as -200 dB while the reference lies above -40 dB (gain 0.01), so a
            // voice that never recovers fails by far more than the 3 dB allowed.
            EXPECT_NEAR (juce::Decibels::gainToDecibels (level, -200.0f),
                         juce::Decibels::gainToDecibels (referenceLevel), 3.0);
        }
    }

    // Shows that the loop really covered the whole list; adding or removing a parameter means
    // changing this count.
    EXPECT_EQ (parametersTried, 99);
}

} // namespace processorTests
