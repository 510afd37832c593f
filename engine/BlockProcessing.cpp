#include "engine/MidiBytes.h"
#include "engine/PluginProcessor.h"

#include <cmath>

namespace
{
float lfoRate (const RawParameter& rate, const RawParameter& sync, const RawParameter& syncRate, double bpm)
{
    if (! sync.isOn())
        return rate.value();

    // One LFO cycle per tempo division.
    return (float) (bpm / (60.0 * noteDivisionBeats (syncRate.integer())));
}
} // namespace

void QUELMAAudioProcessor::requestEngineReset() noexcept
{
    resetRequested.exchange (true);
}

void QUELMAAudioProcessor::setRandomSeed (juce::int64 seed) noexcept
{
    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<QuelmaVoice*> (synth.getVoice (i)))
            voice->setRandomSeed (seed + i);

    monoPath.getVoice().setRandomSeed (seed + synth.getNumVoices());
    arpeggiator.setRandomSeed (seed);
}

void QUELMAAudioProcessor::resetParametersToDefaults()
{
    for (auto* parameter : getParameters())
        parameter->setValueNotifyingHost (parameter->getDefaultValue());
}

void QUELMAAudioProcessor::updateHostBpm()
{
    double bpm = 120.0;

    if (auto* head = getPlayHead())
        if (const auto position = head->getPosition())
            if (const auto tempo = position->getBpm())
                if (std::isfinite (*tempo))
                    bpm = *tempo;

    hostBpm.store (juce::jlimit (20.0, 400.0, bpm));
}

void QUELMAAudioProcessor::silence (Silence parts) noexcept
{
    if (includes (parts, Silence::synth))
    {
        synth.stopAllNotesKeepingPedals();

        // A voice stopped without tail keeps its envelopes where they were; reset them so that the
        // next note on it starts from silence instead of clicking in mid-release.
        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (auto* voice = dynamic_cast<QuelmaVoice*> (synth.getVoice (i)))
                voice->resetVoiceState();

        monoPath.reset();
    }

    if (includes (parts, Silence::sampler))
        oneShotSampler.reset();
    else if (includes (parts, Silence::sampleVoices))
        oneShotSampler.stopVoices();

    if (includes (parts, Silence::effects))
    {
        effectsRack.reset();
        oneShotSampler.resetFilter();
    }

    if (includes (parts, Silence::arpeggio))
        arpeggiator.reset();
}

void QUELMAAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    renderBlock (buffer, midiMessages, false);
}

void QUELMAAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages)
{
    renderBlock (buffer, midiMessages, true);
}

void QUELMAAudioProcessor::renderBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midiMessages, bool bypassed)
{
    juce::ScopedNoDenormals noDenormals;

    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();
    const auto& p = engineParameters;

    buffer.clear();

    if (resetRequested.exchange (false))
    {
        silence (Silence::everything);
        outputPeakLeft.store (0.0f);
        outputPeakRight.store (0.0f);
    }

    updateHostBpm();
    const double bpm = hostBpm.load();

    // Long messages are gone first: the keyboard's merge would copy each into an allocated message.
    midibytes::removeLongMessages (midiMessages, midiScratchBuffer);
    keyboardMerge.merge (midiMessages, numSamples);

    // Bypassed, the engine plays on unheard: nothing new starts, but the releases and pedals still arrive.
    if (bypassed)
        midibytes::keepOnly (midiMessages, midiScratchBuffer, midibytes::reachesBypassedEngine);

    // The pedals that still reach a bypassed engine are for the notes: MIDI learn and the controller map
    // take nothing while the instrument is bypassed.
    if (! bypassed)
        processMidiLearnAndCcMap (midiMessages);

    // Notes held into the switch would hang, or sound beside the arpeggio: their note-offs go to the
    // arpeggiator, or the arpeggiator forgets the note it played. The synthesiser stops at once; the
    // sampler's keys go up below, and whatever else it plays rings out.
    const bool arpSwitched = arpeggiator.followSwitch (p.arpOn.isOn());
    if (arpSwitched)
        silence (Silence::synth);

    processArpeggiator (midiMessages, numSamples);

    const float lfo1RateHz = lfoRate (p.lfo1Rate, p.lfo1Sync, p.lfo1SyncRate, bpm);
    const float lfo2RateHz = lfoRate (p.lfo2Rate, p.lfo2Sync, p.lfo2SyncRate, bpm);

    int modSources[4], modDestinations[4];
    float modAmounts[4];
    const bool matrixOn = p.modMatrixOn.isOn();
    bool slotSwitchedOff = false;

    for (int slot = 0; slot < 4; ++slot)
    {
        modSources[slot] = p.modSource[(size_t) slot].integer();
        modDestinations[slot] = p.modDestination[(size_t) slot].integer();

        float amount = p.modAmount[(size_t) slot].value();
        if (! (matrixOn && std::abs (amount) >= 0.0025f)) // NaN fails the comparison too
            amount = 0.0f;

        modAmounts[slot] = amount;
        slotSwitchedOff = slotSwitchedOff || (lastModAmounts[slot] != 0.0f && amount == 0.0f);
        lastModAmounts[slot] = amount;
    }

    // A slot that stops modulating the filter would leave its state at the modulated cutoff.
    if (slotSwitchedOff)
    {
        for (int i = 0; i < synth.getNumVoices(); ++i)
            if (auto* voice = dynamic_cast<QuelmaVoice*> (synth.getVoice (i)))
                voice->resetFilters();

        monoPath.getVoice().resetFilters();
    }

    const auto pushParameters = [&] (QuelmaVoice& voice)
    {
        voice.setVoiceParameters (
            p.osc1Wave.integer(), p.osc1Oct.value(), p.osc1Semi.value(), p.osc1Fine.value(),
            p.osc1On.isOn() ? p.osc1Level.value() : 0.0f, p.osc2Wave.integer(), p.osc2Oct.value(), p.osc2Semi.value(),
            p.osc2Fine.value(), p.osc2On.isOn() ? p.osc2Level.value() : 0.0f, p.subLevel.value(), p.noiseLevel.value(),
            p.filterType.integer(), p.cutoff.value(), p.resonance.value(), p.drive.value(), p.fAttack.value(),
            p.fDecay.value(), p.fSustain.value(), p.fRelease.value(), p.fAmount.value(), p.aAttack.value(),
            p.aDecay.value(), p.aSustain.value(), p.aRelease.value(), p.unison.integer(), p.detune.value(),
            p.spread.value(), lfo1RateHz, p.lfo1On.isOn() ? p.lfo1Amount.value() : 0.0f, lfo2RateHz,
            p.lfo2On.isOn() ? p.lfo2Amount.value() : 0.0f, p.zirkCore.value(), modSources, modDestinations, modAmounts);
    };

    for (int i = 0; i < synth.getNumVoices(); ++i)
        if (auto* voice = dynamic_cast<QuelmaVoice*> (synth.getVoice (i)))
            pushParameters (*voice);

    pushParameters (monoPath.getVoice());

    const bool monoOn = p.monoMode.isOn();
    if (monoOn != lastMonoMode)
    {
        silence (Silence::synth);
        lastMonoMode = monoOn;
    }

    const int mode = p.engineMode.integer();
    const bool synthPart = mode == engineModeSynth || mode == engineModeHybrid;
    const bool samplePart = mode == engineModeSample || mode == engineModeHybrid;
    const bool monoPart = synthPart && monoOn;

    // The polyphonic synthesiser splits the block at its events itself. Silent, it still follows the
    // pedals, so that they stand where the player holds them when it plays again.
    if (synthPart && ! monoOn)
    {
        synth.renderBlock (buffer, midiMessages, 0, numSamples);
    }
    else
    {
        if (! synthPart)
            silence (Silence::synth);
        synth.followPedals (midiMessages);
    }

    // Likewise the sampler, silent, still lets go of the keys that go up, so that none comes back; and
    // of every key, when the arpeggiator takes them over, whether it plays or not.
    if (samplePart)
    {
        beginOneShotBlock();
        if (arpSwitched)
            oneShotSampler.releaseKeysDown();
    }
    else
    {
        silence (Silence::sampleVoices);
        if (arpSwitched)
            oneShotSampler.forgetKeysDown();
        oneShotSampler.forgetKeysLetGo (midiMessages);
    }

    if (monoPart)
        monoPath.setPlayStyle (p.legato.isOn(), p.glide.value());

    // The mono path and the sampler render up to each event, take it, and go on.
    if (monoPart || samplePart)
    {
        const auto renderUpTo = [&] (int position, int end)
        {
            if (monoPart)
                monoPath.renderMonoSynth (buffer, position, end - position);
            if (samplePart)
                oneShotSampler.renderOneShot (buffer, position, end - position);
        };

        int position = 0;

        for (const auto metadata : midiMessages)
        {
            const int eventPosition = juce::jlimit (position, numSamples, metadata.samplePosition);
            if (eventPosition > position)
                renderUpTo (position, eventPosition);
            position = eventPosition;

            if (monoPart)
                monoPath.handleMonoEvent (metadata);
            if (samplePart)
                oneShotSampler.handleEvent (metadata);
        }

        if (position < numSamples)
            renderUpTo (position, numSamples);
    }

    processFxRack (buffer);

    applyMasterStage (buffer);

    if (bypassed)
        buffer.clear();

    float left = 0.0f, right = 0.0f;
    if (numSamples > 0 && numChannels >= 1)
    {
        left = buffer.getMagnitude (0, 0, numSamples);
        right = numChannels >= 2 ? buffer.getMagnitude (1, 0, numSamples) : left;
    }
    outputPeakLeft.store (left);
    outputPeakRight.store (right);

    pushToScope (buffer);
}

Arpeggiator::Settings QUELMAAudioProcessor::arpeggiatorSettings() const noexcept
{
    const auto& p = engineParameters;
    Arpeggiator::Settings settings;
    settings.on = p.arpOn.isOn();
    settings.mode = p.arpMode.integer();
    settings.division = p.arpRate.integer();
    settings.octaves = p.arpOctaves.integer();
    settings.bpm = hostBpm.load();
    return settings;
}

void QUELMAAudioProcessor::processMidiLearnAndCcMap (juce::MidiBuffer& midiMessages)
{
    midiLearn.processMidiLearnAndCcMap (midiMessages);
}

void QUELMAAudioProcessor::processArpeggiator (juce::MidiBuffer& midiMessages, int numSamples)
{
    arpeggiator.processArpeggiator (midiMessages, numSamples, arpeggiatorSettings());
}

OneShotSampler::Settings QUELMAAudioProcessor::readSamplerSettings() const noexcept
{
    const auto& p = engineParameters;
    OneShotSampler::Settings settings;
    settings.level = p.sampleLevel.value();
    settings.tune = p.sampleTune.value();
    settings.fine = p.sampleFine.value();
    settings.start = p.sampleStart.value();
    settings.end = p.sampleEnd.value();
    settings.loopStart = p.sampleLoopStart.value();
    settings.loop = p.sampleLoop.isOn();
    settings.reverse = p.sampleReverse.isOn();
    settings.keytrack = p.sampleKeytrack.isOn();
    settings.gate = p.sampleGate.isOn();
    settings.root = p.sampleRoot.integer();
    settings.mono = p.monoMode.isOn();
    settings.legato = p.legato.isOn();
    settings.glide = p.glide.value();
    settings.filterType = p.filterType.integer();
    settings.cutoff = p.cutoff.value();
    settings.resonance = p.resonance.value();
    return settings;
}

void QUELMAAudioProcessor::beginOneShotBlock()
{
    oneShotSampler.beginBlock (readSamplerSettings());
}

void QUELMAAudioProcessor::processFxRack (juce::AudioBuffer<float>& buffer)
{
    const auto& p = engineParameters;
    EffectsRack::Settings settings;
    settings.rackOn = p.fxRackOn.isOn();
    settings.chorusOn = p.chorusOn.isOn();
    settings.delayOn = p.delayOn.isOn();
    settings.reverbOn = p.reverbOn.isOn();
    settings.chorusRate = p.chorusRate.value();
    settings.chorusDepth = p.chorusDepth.value();
    settings.chorusMix = p.chorusMix.value();
    settings.delayTimeMs = p.delayTime.value();
    settings.delaySync = p.delaySync.isOn();
    settings.delayDivision = p.delayRate.integer();
    settings.delayFeedback = p.delayFeedback.value();
    settings.delayMix = p.delayMix.value();
    settings.reverbSize = p.reverbSize.value();
    settings.reverbDamp = p.reverbDamp.value();
    settings.reverbMix = p.reverbMix.value();
    settings.bpm = hostBpm.load();
    effectsRack.processFxRack (buffer, settings);
}

void QUELMAAudioProcessor::applyMasterStage (juce::AudioBuffer<float>& buffer)
{
    // A not-a-number caught in a feedback path would otherwise come round again.
    if (masterStage.applyMasterStage (buffer, engineParameters.master.value()))
        silence (Silence::effects);
}

void QUELMAAudioProcessor::pushToScope (const juce::AudioBuffer<float>& buffer)
{
    const int numSamples = buffer.getNumSamples();
    const int numChannels = buffer.getNumChannels();
    const int position = scopeWritePosition.load (std::memory_order_relaxed);

    if (numChannels == 0 || numSamples == 0)
    {
        for (int i = 0; i < numSamples; ++i)
            scopeBuffer[(position + i) & 2047].store (0.0f, std::memory_order_relaxed);
    }
    else
    {
        const float* left = buffer.getReadPointer (0);
        const float* right = buffer.getReadPointer (numChannels >= 2 ? 1 : 0);

        for (int i = 0; i < numSamples; ++i)
            scopeBuffer[(position + i) & 2047].store ((left[i] + right[i]) * 0.5f, std::memory_order_relaxed);
    }

    scopeWritePosition.store ((position + numSamples) & 2047, std::memory_order_relaxed);
}

void QUELMAAudioProcessor::readScope (float* dest, int numSamples) const noexcept
{
    // The audio thread keeps writing while this copies; a torn block only affects the display.
    const int count = juce::jlimit (0, scopeSize, numSamples);
    const int writePosition = juce::jlimit (0, scopeSize - 1, scopeWritePosition.load (std::memory_order_relaxed));
    const int oldest = writePosition + scopeSize - count;
    for (int i = 0; i < count; ++i)
        dest[i] = scopeBuffer[(oldest + i) % scopeSize].load (std::memory_order_relaxed);
}
