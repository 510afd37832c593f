#include "engine/QuelmaVoice.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int maxUnison = 7;
constexpr int defaultBlockSize = 512;

bool sameSettings (const juce::ADSR::Parameters& a, const juce::ADSR::Parameters& b) noexcept
{
    return a.attack == b.attack && a.decay == b.decay && a.sustain == b.sustain && a.release == b.release;
}

float waveform (int wave, float p, float dt) noexcept
{
    switch (wave)
    {
    case 0:
        return std::sin (juce::MathConstants<float>::twoPi * p);
    case 1:
        return (2.0f * p - 1.0f) - QuelmaVoice::polyBlep (p, dt);
    case 2:
        return ((p < 0.5f ? 1.0f : -1.0f) + QuelmaVoice::polyBlep (p, dt) -
                QuelmaVoice::polyBlep (std::fmod (p + 0.5f, 1.0f), dt)) *
               0.82f;
    default:
        // A naive triangle rounded by a tanh, scaled back to full swing before its gain.
        return std::tanh (1.18f * (1.0f - 4.0f * std::abs (p - 0.5f))) / std::tanh (1.18f) * 0.92f;
    }
}

// Phase increment in cycles per sample; no oscillator runs above 0.45 of the rate.
double phaseIncrement (float frequency, double rate) noexcept
{
    const double limited = frequency < 0.01f ? 0.01 : std::min (0.45 * rate, (double) frequency);
    return limited / rate;
}

void advancePhase (double& phase, double increment) noexcept
{
    phase += increment;
    if (phase >= 1.0)
        phase -= std::floor (phase);
}

float unisonPosition (int copy, int numCopies) noexcept
{
    if (numCopies <= 1)
        return 0.0f;

    const float x = (float) copy / (float) (numCopies - 1) * 2.0f - 1.0f;
    if (x == 0.0f)
        return 0.0f;

    // Denser towards the centre.
    const float shaped = std::pow (std::abs (x), 1.3f);
    return x < 0.0f ? -shaped : shaped;
}
} // namespace

QuelmaVoice::QuelmaVoice()
{
    const auto sine = [] (float x) { return std::sin (x); };
    lfo1.initialise (sine, 128);
    lfo2.initialise (sine, 128);

    ampEnvelope.setSampleRate (sampleRate);
    filterEnvelope.setSampleRate (sampleRate);

    voiceBuffer.setSize (2, defaultBlockSize);
}

bool QuelmaVoice::canPlaySound (juce::SynthesiserSound* sound) { return dynamic_cast<QuelmaSound*> (sound) != nullptr; }

void QuelmaVoice::startNote (int midiNoteNumber, float newVelocity, juce::SynthesiserSound*, int)
{
    const bool fromSilence = ! ampEnvelope.isActive();

    currentNote = midiNoteNumber;
    glideNote = glideTargetNote = (float) midiNoteNumber;
    glideSamplesLeft = 0;
    velocity = newVelocity;
    noteDrift = noteRandom.nextFloat() * 2.0f - 1.0f;

    envelopeNoteOn (ampEnvelope, ampSettings);
    envelopeNoteOn (filterEnvelope, filterSettings);

    // A voice taken over while it still sounds keeps its phases and history, so it does not click.
    if (fromSilence)
    {
        for (int i = 0; i < maxUnison; ++i)
        {
            osc1Phase[i] = std::fmod (0.071 * i, 1.0);
            osc2Phase[i] = std::fmod (0.113 * i + 0.173, 1.0);
        }

        snapSmoothedValues();
        subPhase = 0.0;
        oversamplerLeft.clear();
        oversamplerRight.clear();
    }
}

void QuelmaVoice::stopNote (float, bool allowTailOff)
{
    envelopeNoteOff (ampEnvelope, ampSettings);
    envelopeNoteOff (filterEnvelope, filterSettings);

    if (! allowTailOff || ! ampEnvelope.isActive())
        clearCurrentNote();
}

void QuelmaVoice::renderNextBlock (juce::AudioBuffer<float>& outputBuffer, int startSample, int numSamples)
{
    renderVoice (outputBuffer, startSample, numSamples, false);
}

void QuelmaVoice::prepareVoice (double newSampleRate, int maximumBlockSize, int numChannels)
{
    sampleRate = newSampleRate;

    const auto blockSize = std::max (1, maximumBlockSize);
    const juce::dsp::ProcessSpec spec { newSampleRate, (juce::uint32) blockSize,
                                        (juce::uint32) std::max (1, numChannels) };
    lfo1.prepare (spec);
    lfo2.prepare (spec);
    filterLeft.prepare (spec);
    filterRight.prepare (spec);

    // The envelopes' rates depend on the sample rate, so their settings are given again.
    ampEnvelope.setSampleRate (newSampleRate);
    filterEnvelope.setSampleRate (newSampleRate);
    reapplyEnvelopeSettings (ampEnvelope, ampSettings);
    reapplyEnvelopeSettings (filterEnvelope, filterSettings);

    smoothingCoefficient = 1.0f - std::exp (-1.0f / ((float) std::max (newSampleRate, 1000.0) * 0.008f));

    oversamplerLeft.clear();
    oversamplerRight.clear();

    voiceBuffer.setSize (2, blockSize);
}

void QuelmaVoice::setVoiceParameters (int newOsc1Wave, float newOsc1Octave, float newOsc1Semitone, float newOsc1Fine,
                                      float newOsc1Level, int newOsc2Wave, float newOsc2Octave, float newOsc2Semitone,
                                      float newOsc2Fine, float newOsc2Level, float newSubLevel, float newNoiseLevel,
                                      int newFilterType, float cutoffHz, float newResonance, float newDrive,
                                      float filterAttack, float filterDecay, float filterSustain, float filterRelease,
                                      float newFilterEnvAmount, float ampAttack, float ampDecay, float ampSustain,
                                      float ampRelease, int newUnisonVoices, float newDetune, float newSpread,
                                      float newLfo1RateHz, float newLfo1Amount, float newLfo2RateHz,
                                      float newLfo2Amount, float newCoreAmount, const int* newModSources,
                                      const int* newModDestinations, const float* newModAmounts)
{
    osc1Wave = newOsc1Wave;
    osc1Octave = newOsc1Octave;
    osc1Semitone = newOsc1Semitone;
    osc1Fine = newOsc1Fine;
    osc1Level.setTarget (newOsc1Level);
    osc2Wave = newOsc2Wave;
    osc2Octave = newOsc2Octave;
    osc2Semitone = newOsc2Semitone;
    osc2Fine = newOsc2Fine;
    osc2Level.setTarget (newOsc2Level);
    subLevel.setTarget (newSubLevel);
    noiseLevel.setTarget (newNoiseLevel);
    filterType = newFilterType;
    cutoffLog2.setTarget (std::log2 (std::max (cutoffHz, 20.0f)));
    resonance.setTarget (newResonance);
    drive.setTarget (newDrive);
    setEnvelopeSettings (filterEnvelope, filterSettings, { filterAttack, filterDecay, filterSustain, filterRelease });
    filterEnvAmount = newFilterEnvAmount;
    setEnvelopeSettings (ampEnvelope, ampSettings, { ampAttack, ampDecay, ampSustain, ampRelease });
    unisonVoices = std::clamp (newUnisonVoices, 1, maxUnison);
    detune = newDetune;
    spread = newSpread;
    lfo1RateHz = newLfo1RateHz;
    lfo1Amount = newLfo1Amount;
    lfo2RateHz = newLfo2RateHz;
    lfo2Amount = newLfo2Amount;
    coreAmount.setTarget (newCoreAmount);

    for (int slot = 0; slot < 4; ++slot)
    {
        modSources[slot] = newModSources[slot];
        modDestinations[slot] = newModDestinations[slot];
        modAmounts[slot] = newModAmounts[slot];
    }
}

void QuelmaVoice::startMonoNote (int midiNoteNumber, float newVelocity, bool legato, float glideSeconds)
{
    velocity = newVelocity;
    glideTargetNote = (float) midiNoteNumber;

    if (! monoActive)
    {
        glideNote = glideTargetNote;
        envelopeNoteOn (ampEnvelope, ampSettings);
        envelopeNoteOn (filterEnvelope, filterSettings);
        snapSmoothedValues();
        oversamplerLeft.clear();
        oversamplerRight.clear();
    }
    else
    {
        // The glide starts from the pitch reached so far and takes at least one sample.
        glideSamplesLeft = (int) std::max ((double) glideSeconds * sampleRate, 1.0);
        glideStep = (glideTargetNote - glideNote) / (float) glideSamplesLeft;

        if (! legato)
        {
            envelopeNoteOn (ampEnvelope, ampSettings);
            envelopeNoteOn (filterEnvelope, filterSettings);
        }
    }

    currentNote = midiNoteNumber;
    monoActive = true;
    noteDrift = noteRandom.nextFloat() * 2.0f - 1.0f;
}

void QuelmaVoice::resetVoiceState()
{
    monoActive = false;
    glideSamplesLeft = 0;
    envelopeReset (ampEnvelope, ampSettings);
    envelopeReset (filterEnvelope, filterSettings);
}

void QuelmaVoice::releaseEnvelopes()
{
    envelopeNoteOff (ampEnvelope, ampSettings);
    envelopeNoteOff (filterEnvelope, filterSettings);
}

void QuelmaVoice::resetFilters()
{
    filterLeft.reset();
    filterRight.reset();
}

float QuelmaVoice::polyBlep (float t, float dt) noexcept
{
    if (t < dt)
    {
        const float x = t / dt;
        return 2.0f * x - x * x - 1.0f;
    }

    if (t > 1.0f - dt)
    {
        const float x = (t - 1.0f) / dt;
        return x * x + 2.0f * x + 1.0f;
    }

    return 0.0f;
}

void QuelmaVoice::setEnvelopeSettings (juce::ADSR& envelope, EnvelopeSettings& settings,
                                       const juce::ADSR::Parameters& parameters) noexcept
{
    if (sameSettings (parameters, settings.wanted))
        return;

    settings.wanted = parameters;
    reapplyEnvelopeSettings (envelope, settings);
}

void QuelmaVoice::reapplyEnvelopeSettings (juce::ADSR& envelope, EnvelopeSettings& settings) noexcept
{
    if (settings.releasing && envelope.isActive())
    {
        settings.pending = true;
        return;
    }

    envelope.setParameters (settings.wanted);
    settings.pending = false;
}

void QuelmaVoice::envelopeNoteOn (juce::ADSR& envelope, EnvelopeSettings& settings) noexcept
{
    if (settings.pending && ! envelope.isActive())
        envelope.setParameters (settings.wanted);

    envelope.noteOn();

    // Still releasing until now: the attack has begun from the present level, and only now may
    // the new settings recompute the rates without cutting that level.
    if (settings.pending)
        envelope.setParameters (settings.wanted);

    settings.pending = false;
    settings.releasing = false;
}

void QuelmaVoice::envelopeNoteOff (juce::ADSR& envelope, EnvelopeSettings& settings) noexcept
{
    envelope.noteOff();
    settings.releasing = envelope.isActive();
}

void QuelmaVoice::envelopeReset (juce::ADSR& envelope, EnvelopeSettings& settings) noexcept
{
    envelope.reset();
    settings.releasing = false;

    if (settings.pending)
        envelope.setParameters (settings.wanted);

    settings.pending = false;
}

void QuelmaVoice::snapSmoothedValues() noexcept
{
    for (auto* value : { &osc1Level, &osc2Level, &subLevel, &noiseLevel, &cutoffLog2, &resonance, &drive, &coreAmount })
        value->snap();
}

void QuelmaVoice::renderVoice (juce::AudioBuffer<float>& buffer, int startSample, int numSamples, bool isMono)
{
    if (isMono ? ! monoActive : ! isVoiceActive())
        return;

    juce::ScopedNoDenormals noDenormals;

    const float lfo1Target = std::max (lfo1RateHz, 0.01f);
    const float lfo2Target = std::max (lfo2RateHz, 0.01f);

    // A voice's very first rate is set at once; ramping from the oscillator's initial 440 Hz
    // would wobble audibly on the first note.
    lfo1.setFrequency (lfo1Target, ! lfoFrequenciesSet);
    lfo2.setFrequency (lfo2Target, ! lfoFrequenciesSet);
    lfoFrequenciesSet = true;

    using FilterType = juce::dsp::StateVariableTPTFilterType;
    const auto type = filterType == 1   ? FilterType::highpass
                      : filterType == 2 ? FilterType::bandpass
                                        : FilterType::lowpass;
    filterLeft.setType (type);
    filterRight.setType (type);

    const int numOutputChannels = std::min (buffer.getNumChannels(), 2);
    const int pieceLength = voiceBuffer.getNumSamples();

    // Blocks longer than prepared are rendered in pieces, so that voiceBuffer never grows here.
    for (int done = 0; done < numSamples;)
    {
        const int length = std::min (pieceLength, numSamples - done);
        voiceBuffer.clear (0, length);
        renderSamples (length, numOutputChannels, isMono);

        for (int c = 0; c < numOutputChannels; ++c)
            buffer.addFrom (c, startSample + done, voiceBuffer, c, 0, length);

        done += length;
    }

    if (! ampEnvelope.isActive())
    {
        if (isMono)
            monoActive = false;
        else
            clearCurrentNote();
    }
}

void QuelmaVoice::renderSamples (int numSamples, int numOutputChannels, bool isMono) noexcept
{
    float* outLeft = voiceBuffer.getWritePointer (0);
    float* outRight = voiceBuffer.getWritePointer (1);
    SmoothedParam* smoothed[] { &osc1Level,  &osc2Level, &subLevel, &noiseLevel,
                                &cutoffLog2, &resonance, &drive,    &coreAmount };

    const double rate = std::max (sampleRate, 1.0);
    const int numCopies = std::clamp (unisonVoices, 1, maxUnison);

    for (int i = 0; i < numSamples; ++i)
    {
        if (isMono && glideSamplesLeft > 0)
        {
            glideNote += glideStep;
            if (--glideSamplesLeft == 0)
                glideNote = glideTargetNote;
        }

        for (auto* value : smoothed)
            value->current += (value->target - value->current) * smoothingCoefficient;

        const float cutoffHz = std::exp2 (cutoffLog2.current);
        const float note = isMono ? glideNote : (float) currentNote;

        const float lfo1Value = lfo1.processSample (0.0f);
        const float lfo2Value = lfo2.processSample (0.0f);
        const float fenv = filterEnvelope.getNextSample();

        float cutoffMod = 0.0f, pitchMod = 0.0f, levelMod = 0.0f, coreMod = 0.0f;
        for (int slot = 0; slot < 4; ++slot)
        {
            if (std::abs (modAmounts[slot]) < 0.0025f)
                continue;

            const float source = modSources[slot] == 0   ? lfo1Value
                                 : modSources[slot] == 1 ? lfo2Value
                                                         : velocity * 2.0f - 1.0f;
            const float v = modAmounts[slot] * source;

            switch (modDestinations[slot])
            {
            case 0:
                cutoffMod += v;
                break;
            case 1:
                pitchMod += 2.0f * v;
                break;
            case 2:
                levelMod += 0.25f * v;
                break;
            default:
                coreMod += 0.35f * v;
                break;
            }
        }

        const float core = std::clamp (coreAmount.current + coreMod, 0.0f, 1.0f);
        const float driftCents = core * noteDrift * 5.0f;

        const float pitchOffset = lfo2Value * lfo2Amount * 2.0f + pitchMod;
        const float gainNorm = 1.0f / std::sqrt ((float) numCopies);
        const float unisonGain = 1.0f - (float) (numCopies - 1) * 0.26f / 6.0f;
        const float spreadScale = (float) (numCopies - 1) * 0.28f / 6.0f + 0.72f;
        const float levelScale = std::clamp (1.0f + levelMod, 0.0f, 1.5f);

        float left = 0.0f, right = 0.0f;

        for (int j = 0; j < numCopies; ++j)
        {
            const float x = unisonPosition (j, numCopies);
            const float detuneCents = (31.0f * detune * detune + 17.0f * detune) * x + driftCents;

            const auto f1 =
                (float) (440.0 * std::exp2 ((12.0 * osc1Octave + note + ((double) pitchOffset + osc1Semitone) +
                                             ((double) detuneCents + osc1Fine) / 100.0 - 69.0) /
                                            12.0));
            const auto f2 =
                (float) (440.0 * std::exp2 ((12.0 * osc2Octave + note + ((double) osc2Semitone - 0.4 * pitchOffset) +
                                             ((double) osc2Fine - 0.7 * detuneCents) / 100.0 - 69.0) /
                                            12.0));
            const double inc1 = phaseIncrement (f1, rate);
            const double inc2 = phaseIncrement (f2, rate);

            const float s1 = waveform (osc1Wave, (float) osc1Phase[j], (float) inc1);
            advancePhase (osc1Phase[j], inc1);
            const float s2 = waveform (osc2Wave, (float) osc2Phase[j], (float) inc2);
            advancePhase (osc2Phase[j], inc2);

            const float copy = gainNorm * (s1 * osc1Level.current + s2 * osc2Level.current) * unisonGain * levelScale;
            const float pan = std::clamp (spreadScale * (x * spread), -0.98f, 0.98f);
            left += copy * std::sqrt ((1.0f - pan) * 0.5f);
            right += copy * std::sqrt ((1.0f + pan) * 0.5f);
        }

        const auto subFrequency =
            (float) (440.0 * std::exp2 (((double) driftCents * 0.15 / 100.0 + (note - 12.0) - 69.0) / 12.0));
        const float sub = std::sin (juce::MathConstants<float>::twoPi * (float) subPhase);
        advancePhase (subPhase, phaseIncrement (subFrequency, rate));

        const float noise = noteRandom.nextFloat() * 2.0f - 1.0f;

        const float centre = (noise * noiseLevel.current * 0.82f + sub * subLevel.current) * 0.7071f;
        const float leftIn = centre + left;
        const float rightIn = centre + right;

        const auto curve = makeCoreCurveSettings (drive.current, core);
        const float leftSat = processOversampledSaturator (oversamplerLeft, leftIn, curve);
        const float rightSat = processOversampledSaturator (oversamplerRight, rightIn, curve);

        const float semitones = lfo1Value * lfo1Amount * 24.0f + fenv * filterEnvAmount * 48.0f + cutoffMod * 24.0f;
        float fc = std::exp2 (semitones / 12.0f) * cutoffHz;
        if (fc < 28.0f)
            fc = 28.0f;
        else
            fc = std::min ({ fc, (float) (0.455 * sampleRate), 20000.0f });

        const float r = std::clamp (resonance.current, 0.0f, 1.0f);
        const float q = std::clamp (std::pow (r, 1.35f) * 4.38f + 0.62f, 0.58f, 5.0f);

        filterLeft.setCutoffFrequency (fc);
        filterLeft.setResonance (q);
        filterRight.setCutoffFrequency (fc);
        filterRight.setResonance (q);
        const float yLeft = filterLeft.processSample (0, leftSat);
        const float yRight = filterRight.processSample (0, rightSat);

        const float resGain = 1.0f - r * 0.18f;
        const float amp = ampEnvelope.getNextSample() * velocity * 0.2f;

        if (numOutputChannels >= 1)
            outLeft[i] = yLeft * resGain * amp;
        if (numOutputChannels >= 2)
            outRight[i] = yRight * resGain * amp;
    }
}
