/*
 * Builds the instrument and makes it ready to play. The constructor creates the parameter tree
 * from createParameterLayout and fills the synth with its voices and sound; prepareToPlay then
 * corrects the host's figures once and passes the corrected ones to the stages, so that they agree
 * on rate and sizes. createPluginFilter is the entry point through which JUCE's plug-in wrapper
 * makes an instance.
 */
#include "engine/PluginProcessor.h"
#include "editor/PluginEditor.h"
#include "engine/MidiBytes.h"

#include <cmath>

QUELMAAudioProcessor::QUELMAAudioProcessor()
    : juce::AudioProcessor (BusesProperties().withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      parameters (*this, nullptr, juce::Identifier ("PARAMETERS"), createParameterLayout())
{
    formatManager.registerBasicFormats();

    // Eight voices allow eight polyphonic notes at a time. The synth owns and deletes them.
    for (int i = 0; i < 8; ++i)
        synth.addVoice (new QuelmaVoice());

    synth.addSound (new QuelmaSound());
}

QUELMAAudioProcessor::~QUELMAAudioProcessor() = default;

void QUELMAAudioProcessor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // A rate of 0, or anything up to 1000, becomes 44100.
    const double rate = sampleRate > 1000.0 ? sampleRate : 44100.0; // NaN fails the test too
    // At least one sample and one channel, even if the host reports 0.
    const int block = juce::jmax (1, samplesPerBlock);
    const int channels = juce::jmax (1, getTotalNumOutputChannels());

    currentSampleRate.store (rate);
    preparedBlockSize = block;
    preparedChannels = channels;

    masterStage.prepare (rate, engineParameters.master.value());

    synth.setCurrentPlaybackSampleRate (rate);
    synth.setNoteStealingEnabled (true);

    oneShotSampler.prepare (rate, block, channels, readSamplerSettings());

    effectsRack.prepare (rate, block, channels);

    arpeggiator.prepare (rate);
    midiScratchBuffer.ensureSize ((size_t) midibytes::scratchBytes);
    keyboardMerge.prepare();

    monoPath.prepare (rate, block, channels);

    // The cast is needed because getVoice returns the base type, which has no prepareVoice.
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
