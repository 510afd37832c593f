#include "engine/PluginProcessor.h"
#include "editor/PluginEditor.h"
#include "engine/MidiBytes.h"

#include <cmath>

double noteDivisionBeats (int divisionIndex) noexcept
{
    static constexpr double beats[] { 4.0, 2.0, 1.0, 0.5, 0.25 };
    return beats[juce::jlimit (0, 4, divisionIndex)];
}

QUELMAAudioProcessor::QUELMAAudioProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, juce::Identifier ("PARAMETERS"), createParameterLayout())
{
    // Each held key is listed at most once, so 128 entries never reallocate on the audio thread.
    monoHeldNotes.reserve (128);

    formatManager.registerBasicFormats();

    for (int i = 0; i < 8; ++i)
        synth.addVoice (new QuelmaVoice());

    synth.addSound (new QuelmaSound());
}

QUELMAAudioProcessor::~QUELMAAudioProcessor() = default;

void QUELMAAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    const double rate = sampleRate > 1000.0 ? sampleRate : 44100.0; // NaN fails the test too
    const int block = juce::jmax (1, samplesPerBlock);
    const int channels = juce::jmax (1, getTotalNumOutputChannels());

    currentSampleRate.store (rate);
    preparedBlockSize = block;
    preparedChannels = channels;

    masterGain.reset (rate, 0.02);
    const float masterDb = engineParameters.master.value();
    masterGain.setCurrentAndTargetValue (juce::Decibels::decibelsToGain (masterDb, -100.0f));

    synth.setCurrentPlaybackSampleRate (rate);
    synth.setNoteStealingEnabled (true);

    sampleFilterLeft.reset();
    sampleFilterRight.reset();
    lastSampleFilterCutoff = -1.0f;
    lastSampleFilterResonance = -1.0f;
    lastSampleFilterType = -1;
    prepareSampleFilters();

    sampleStartSmoother.reset (rate, 0.015);
    sampleLoopStartSmoother.reset (rate, 0.015);
    sampleEndSmoother.reset (rate, 0.015);
    sampleStartSmoother.setCurrentAndTargetValue (engineParameters.sampleStart.value());
    sampleLoopStartSmoother.setCurrentAndTargetValue (engineParameters.sampleLoopStart.value());
    sampleEndSmoother.setCurrentAndTargetValue (engineParameters.sampleEnd.value());

    const juce::dsp::ProcessSpec spec { rate, (juce::uint32) block, (juce::uint32) channels };

    chorus.prepare (spec);
    chorus.reset();
    delayLine.prepare (spec);
    delayLine.reset();
    // Without the rate the reverb keeps its 44.1 kHz tuning and its tail would change with the host's rate.
    reverb.setSampleRate (rate);
    reverb.reset();

    arpScratchBuffer.ensureSize ((size_t) midibytes::scratchBytes);
    sampleScratchBuffer.setSize (channels, block, false, true, false);

    monoVoice.prepareVoice (rate, block, channels);

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<QuelmaVoice*> (synth.getVoice (i)))
            voice->prepareVoice (rate, block, channels);
}

bool QUELMAAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.getMainOutputChannelSet();
    return output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo();
}

juce::AudioProcessorEditor* QUELMAAudioProcessor::createEditor()
{
    return new QUELMAAudioProcessorEditor (*this);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QUELMAAudioProcessor();
}
