#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace notePositionTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;

struct ModeCase
{
    const char* name;
    float engineMode;
    bool mono, arpeggiator;
};

constexpr ModeCase modeCases[]{
    { "SYNTH poly", 0.0f, false, false },
    { "SYNTH mono", 0.0f, true, false },
    { "SAMPLE", 1.0f, false, false },
    { "SAMPLE mono", 1.0f, true, false },
    { "HYBRID", 2.0f, false, false },
    { "HYBRID mono", 2.0f, true, false },
    { "SYNTH poly arpeggio", 0.0f, false, true },
    { "SYNTH mono arpeggio", 0.0f, true, true },
    { "SAMPLE arpeggio", 1.0f, false, true },
    { "HYBRID arpeggio", 2.0f, false, true },
};

// A processor in the case's mode, with its random generators seeded alike and a sample loaded.
std::unique_ptr<QUELMAAudioProcessor> makeProcessor (const ModeCase& c, const TemporaryFolder& folder)
{
    auto processor = makeDrySampler();
    const std::pair<const char*, float> settings[]{
        { "ENGINE_MODE", c.engineMode },
        { "MONO_MODE", c.mono ? 1.0f : 0.0f },
        { "ARP_ON", c.arpeggiator ? 1.0f : 0.0f },
        { "ARP_RATE", 4.0f },
        { "SAMPLE_GATE", 1.0f },
        { "SAMPLE_KEYTRACK", 1.0f },
        { "A_ATTACK", 0.001f },
        { "A_SUSTAIN", 1.0f },
        { "A_RELEASE", 0.05f },
        { "GLIDE", 0.01f },
        { "NOISE_LEVEL", 0.2f },
        { "SAMPLE_LEVEL", 0.5f },
    };

    for (const auto& [id, value] : settings)
        EXPECT_TRUE (setParameter (*processor, id, value)) << id;

    loadSample (*processor, folder, sineWave (2, (int) rate, 220.0, rate, 0.5f), rate);
    processor->setRandomSeed (1234);
    return processor;
}

struct Phrase
{
    const char* name;
    std::vector<NoteEvent> notes;
};

const Phrase phrases[]{
    // Notes off the block grid, apart by more than 32 samples.
    { "phrase",
      { { 0.0103, 60, 0.8f },
        { 0.0311, 64, 0.6f },
        { 0.1207, 60, 0.0f },
        { 0.1599, 67, 0.9f },
        { 0.2003, 64, 0.0f },
        { 0.2411, 72, 0.7f },
        { 0.3101, 67, 0.0f },
        { 0.3377, 72, 0.0f } } },
    // A chord struck and released 0.2 ms (about ten samples) apart: each note at its own sample.
    { "close chord",
      { { 0.0503, 60, 0.8f },
        { 0.0505, 64, 0.7f },
        { 0.0507, 67, 0.6f },
        { 0.1003, 72, 0.9f },
        { 0.2503, 60, 0.0f },
        { 0.2505, 64, 0.0f },
        { 0.2507, 67, 0.0f } } },
};

// The block sizes a host renders in, and what it prepared for (0: the same size).
struct Blocks
{
    int size, prepared;
};
} // namespace

// A host may split a render into blocks of any size, and prepare for any size: the sound must not
// change with either.
TEST (NotePositions, TheOutputDoesNotDependOnTheBlockSize)
{
    TemporaryFolder folder;

    for (const auto& c : modeCases)
        for (const auto& phrase : phrases)
        {
            SCOPED_TRACE (juce::String (c.name) + ", " + phrase.name);

            const auto renderAt = [&] (Blocks blocks)
            {
                auto processor = makeProcessor (c, folder);
                // A synth voice is freed at the end of the block in which its release ends, so its next
                // note's random drift and LFO phase would depend on the block size: no voice ends here.
                EXPECT_TRUE (setParameter (*processor, "A_RELEASE", 1.0f));
                RenderOptions options;
                options.sampleRate = rate;
                options.blockSize = blocks.size;
                options.preparedBlockSize = blocks.prepared;
                return render (*processor, phrase.notes, 0.5, options);
            };

            const auto reference = renderAt ({ 2048, 2048 });
            ASSERT_GT (rms (reference, 0), 0.01f);

            for (const auto blocks : { Blocks{ 1, 0 }, Blocks{ 7, 0 }, Blocks{ 32, 2048 }, Blocks{ 64, 0 },
                                       Blocks{ 128, 2048 }, Blocks{ 512, 0 }, Blocks{ 4096, 0 } })
            {
                const auto output = renderAt (blocks);
                float largest = 0.0f;
                int where = -1, firstOff = -1;

                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < output.getNumSamples(); ++i)
                    {
                        const float difference =
                            std::abs (output.getSample (channel, i) - reference.getSample (channel, i));
                        if (difference >= 1.0e-5f && (firstOff < 0 || i < firstOff))
                            firstOff = i;
                        if (difference > largest)
                        {
                            largest = difference;
                            where = i;
                        }
                    }

                EXPECT_LT (largest, 1.0e-5f) << "block size " << blocks.size << " prepared for "
                                             << (blocks.prepared > 0 ? blocks.prepared : blocks.size)
                                             << ", largest at sample " << where << ", first at " << firstOff;
            }
        }
}

TEST (NotePositions, ANoteSoundsFromItsOwnSample)
{
    TemporaryFolder folder;

    for (const auto& c : modeCases)
    {
        if (c.arpeggiator)
            continue;

        SCOPED_TRACE (c.name);

        for (const int position : { 1, 400, 511 })
        {
            auto processor = makeProcessor (c, folder);
            RenderOptions options;
            options.sampleRate = rate;
            options.blockSize = 512;
            const auto output = render (*processor, { { position / rate, 60, 1.0f } }, 0.05, options);

            int first = -1;
            for (int i = 0; i < output.getNumSamples() && first < 0; ++i)
                if (output.getSample (0, i) != 0.0f || output.getSample (1, i) != 0.0f)
                    first = i;

            // The synth voice's oversampler delays its output by a few samples.
            EXPECT_GE (first, position);
            EXPECT_LE (first, position + 16);
        }
    }
}

// The player's keys reach the arpeggiator at their own positions: the first step falls on the key.
TEST (NotePositions, TheArpeggioStartsAndStopsAtThePlayersKeys)
{
    TemporaryFolder folder;
    auto processor = makeProcessor (modeCases[6], folder);
    RenderOptions options;
    options.sampleRate = rate;
    const auto output = render (*processor, { { 300 / rate, 60, 1.0f }, { 4000 / rate, 60, 0.0f } }, 0.2, options);

    EXPECT_EQ (peak (output, 0, 0, 300), 0.0f);
    EXPECT_GT (peak (output, 0, 300, 100), 0.01f);
    // The release starts at the key's release, not at the start of its block (3584).
    EXPECT_GT (rms (output, 0, 3800, 200), 0.95f * rms (output, 0, 3000, 600));
    EXPECT_LT (peak (output, 0, 4000 + 2400 + 200, 2000), 1.0e-4f);
}

} // namespace notePositionTests
