/*
 * Renders the factory presets through a processor and judges the audio. renderChord sets up a new
 * processor, applies one preset and holds a chord; the first test measures level and peak for the
 * whole bank, the second looks for changing pitches in the arpeggiator presets. The hold time
 * handed back with the audio tells the second test where the held part ends.
 */
#include "TestSupport.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>

namespace factoryPresetSoundTests
{

namespace
{
using namespace quelma::test;

constexpr double sampleRate = 48000.0;
const int chord[] = { 60, 64, 67 };

float settingOr (const FactoryPreset& preset, const char* parameterID, float fallback)
{
    for (const auto& setting : preset.values)
        if (std::strcmp (setting.parameterID, parameterID) == 0)
            return setting.value;

    return fallback;
}

// Holds a C major chord long enough for the slowest attack to arrive, then lets it ring out briefly.
juce::AudioBuffer<float> renderChord (int index, bool effects, double& holdSeconds)
{
    const auto& preset = getFactoryPresets()[(size_t) index];
    // An attack of 4 s gives a hold of 5 s, one of 0.5 s or less the minimum of 1.5 s.
    holdSeconds = std::max (1.5, settingOr (preset, "A_ATTACK", 0.01f) + 1.0);

    QUELMAAudioProcessor processor;
    // Can be set before the preset, since applying one keeps the engine mode. FX_RACK_ON must
    // follow it, because the preset rewrites that switch.
    setParameter (processor, "ENGINE_MODE", 0.0f);
    processor.applyFactoryPreset (index);

    if (! effects)
        setParameter (processor, "FX_RACK_ON", 0.0f);

    std::vector<NoteEvent> notes;

    for (int note : chord)
    {
        notes.push_back ({ 0.0, note, 0.8f });
        notes.push_back ({ holdSeconds, note, 0.0f });
    }

    RenderOptions options;
    options.sampleRate = sampleRate;
    return render (processor, notes, holdSeconds + 0.5, options);
}

float loudestWindowRms (const juce::AudioBuffer<float>& audio, int windowLength)
{
    float loudest = 0.0f;

    // Windows overlap by half and an incomplete last one is skipped, so audio shorter than a
    // window gives 0. The length must be at least 2, or the step would be 0.
    for (int start = 0; start + windowLength <= audio.getNumSamples(); start += windowLength / 2)
        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            loudest = std::max (loudest, rms (audio, channel, start, windowLength));

    return loudest;
}
} // namespace

TEST (FactoryPresetSound, EveryPresetPlaysAChordAudiblyFiniteAndBelowTheClipper)
{
    const auto& bank = getFactoryPresets();

    for (int index = 0; index < (int) bank.size(); ++index)
    {
        SCOPED_TRACE (bank[(size_t) index].name);
        double holdSeconds = 0.0;
        const auto audio = renderChord (index, true, holdSeconds);

        ASSERT_TRUE (allFinite (audio));
        // The loudest 4800 samples count, so a pluck that dies away is not marked down for the
        // quiet after it.
        const auto loudness = juce::Decibels::gainToDecibels (loudestWindowRms (audio, (int) (0.1 * sampleRate)));
        const auto peakLevel = std::max (peak (audio, 0), peak (audio, 1));

        EXPECT_GT (loudness, -36.0f);
        EXPECT_LT (loudness, -14.0f);
        EXPECT_LT (peakLevel, 0.9f);
    }
}

TEST (FactoryPresetSound, ArpeggiatorPresetsStepThroughSeveralNotes)
{
    const auto& bank = getFactoryPresets();

    for (int index = 0; index < (int) bank.size(); ++index)
    {
        const auto& preset = bank[(size_t) index];

        if (std::strcmp (preset.category, "ARP") != 0)
            continue;

        SCOPED_TRACE (preset.name);
        double holdSeconds = 0.0;
        // Without the echoes, so that each window holds the note of its own step.
        const auto audio = renderChord (index, false, holdSeconds);

        const int windowLength = 2048;
        std::set<int> notesHeard;

        // Stops at the release: a hold of 1.5 s is 72000 samples, which gives 35 windows.
        for (int start = 0; start + windowLength < (int) (holdSeconds * sampleRate); start += windowLength)
        {
            const auto frequency = fundamentalFrequency (audio, 0, start, windowLength, sampleRate, 40.0, 2500.0);

            // Rounds to the nearest MIDI note, 440 Hz being 69 and 261.63 Hz being 60. A result of
            // 0 is skipped, as it has no finite logarithm.
            if (frequency > 0.0)
                notesHeard.insert ((int) std::lround (69.0 + 12.0 * std::log2 (frequency / 440.0)));
        }

        EXPECT_GE (notesHeard.size(), 3u);
    }
}

} // namespace factoryPresetSoundTests
