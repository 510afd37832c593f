#include "engine/QuelmaVoice.h"

#include "engine/LaneMath.h"
#include "engine/WaveTable.h"

#include <algorithm>
#include <cmath>

#define QUELMA_VOICE_USES_SSE QUELMA_USES_SSE

const WaveTable sineWaveTable ([] (double p) { return std::sin (juce::MathConstants<double>::twoPi * p); });

// A naive triangle rounded by a tanh, scaled back to full swing before its gain.
const WaveTable
    triangleWaveTable ([] (double p)
                       { return std::tanh (1.18 * (1.0 - 4.0 * std::abs (p - 0.5))) / std::tanh (1.18) * 0.92; });

namespace
{
constexpr int maxUnison = 7;
constexpr int unisonSlots = QuelmaVoice::unisonSlots;
constexpr int defaultBlockSize = 512;

bool sameSettings (const VoiceEnvelope::Parameters& a, const VoiceEnvelope::Parameters& b) noexcept
{
    return a.attack == b.attack && a.decay == b.decay && a.sustain == b.sustain && a.release == b.release;
}

enum Waveform
{
    sine = 0,
    saw = 1,
    square = 2,
    triangle = 3
};

template <int wave> inline float waveformSample (float p, float dt) noexcept
{
    if constexpr (wave == sine)
        return sineWaveTable (p);
    else if constexpr (wave == saw)
        return (2.0f * p - 1.0f) - QuelmaVoice::polyBlep (p, dt);
    else if constexpr (wave == square)
    {
        float halfCycleLater = p + 0.5f;
        if (halfCycleLater >= 1.0f)
            halfCycleLater -= 1.0f;
        return ((p < 0.5f ? 1.0f : -1.0f) + QuelmaVoice::polyBlep (p, dt) -
                QuelmaVoice::polyBlep (halfCycleLater, dt)) *
               0.82f;
    }
    else
        return triangleWaveTable (p);
}

// Adds level times each copy's next sample into mix and advances the copies' phases.
template <int wave>
void renderCopies (double* phases, const double* increments, const float* steps, float level, float* mix,
                   int numCopies) noexcept
{
    for (int j = 0; j < numCopies; ++j)
    {
        mix[j] += waveformSample<wave> ((float) phases[j], steps[j]) * level;

        // Increments stay below 0.45, so one subtraction wraps.
        phases[j] += increments[j];
        if (phases[j] >= 1.0)
            phases[j] -= 1.0;
    }
}

#if QUELMA_VOICE_USES_SSE
// Saw or square copies four at a time: the same steps as the single-copy code, in one register.
template <int wave>
void renderCopiesFourAtATime (double* phases, const double* increments, const float* steps, float level, float* mix,
                              int numCopies) noexcept
{
    const __m128d oneDouble = _mm_set1_pd (1.0);

    for (int j = 0; j < numCopies; j += 4)
    {
        __m128d lowPhases = _mm_loadu_pd (phases + j);
        __m128d highPhases = _mm_loadu_pd (phases + j + 2);
        const __m128 p = _mm_movelh_ps (_mm_cvtpd_ps (lowPhases), _mm_cvtpd_ps (highPhases));
        const __m128 dt = _mm_loadu_ps (steps + j);

        const __m128 value = wave == saw ? lanes::saw (p, dt) : lanes::square (p, dt);

        _mm_storeu_ps (mix + j, _mm_add_ps (_mm_loadu_ps (mix + j), _mm_mul_ps (value, _mm_set1_ps (level))));

        lowPhases = _mm_add_pd (lowPhases, _mm_loadu_pd (increments + j));
        highPhases = _mm_add_pd (highPhases, _mm_loadu_pd (increments + j + 2));
        _mm_storeu_pd (phases + j, _mm_sub_pd (lowPhases, _mm_and_pd (_mm_cmpge_pd (lowPhases, oneDouble), oneDouble)));
        _mm_storeu_pd (phases + j + 2,
                       _mm_sub_pd (highPhases, _mm_and_pd (_mm_cmpge_pd (highPhases, oneDouble), oneDouble)));
    }
}
#endif

// Phases and increments have room for unisonSlots copies; the increments of unused ones are 0.
void renderCopies (int wave, double* phases, const double* increments, const float* steps, float level, float* mix,
                   int numCopies) noexcept
{
    switch (wave)
    {
    case sine:
        renderCopies<sine> (phases, increments, steps, level, mix, numCopies);
        break;
    case saw:
#if QUELMA_VOICE_USES_SSE
        renderCopiesFourAtATime<saw> (phases, increments, steps, level, mix, numCopies);
#else
        renderCopies<saw> (phases, increments, steps, level, mix, numCopies);
#endif
        break;
    case square:
#if QUELMA_VOICE_USES_SSE
        renderCopiesFourAtATime<square> (phases, increments, steps, level, mix, numCopies);
#else
        renderCopies<square> (phases, increments, steps, level, mix, numCopies);
#endif
        break;
    default:
        renderCopies<triangle> (phases, increments, steps, level, mix, numCopies);
        break;
    }
}

// Phase increment in cycles per sample from a frequency held as a float; no oscillator runs
// above 0.45 of the rate.
double phaseIncrement (double frequency, double rate, double inverseRate) noexcept
{
    const auto f = (double) (float) frequency;
    return std::min (std::max (f, 0.01), 0.45 * rate) * inverseRate;
}

// The copies summed into the left and right channels with their gains and pans.
inline void panCopies (const float (&mix)[unisonSlots], float gain, const float (&panLeft)[unisonSlots],
                       const float (&panRight)[unisonSlots], float& left, float& right) noexcept
{
#if QUELMA_VOICE_USES_SSE
    const __m128 g = _mm_set1_ps (gain);
    const __m128 low = _mm_mul_ps (_mm_load_ps (mix), g);
    const __m128 high = _mm_mul_ps (_mm_load_ps (mix + 4), g);
    const __m128 l =
        _mm_add_ps (_mm_mul_ps (low, _mm_loadu_ps (panLeft)), _mm_mul_ps (high, _mm_loadu_ps (panLeft + 4)));
    const __m128 r =
        _mm_add_ps (_mm_mul_ps (low, _mm_loadu_ps (panRight)), _mm_mul_ps (high, _mm_loadu_ps (panRight + 4)));
    __m128 sums = _mm_add_ps (_mm_unpacklo_ps (l, r), _mm_unpackhi_ps (l, r));
    sums = _mm_add_ps (sums, _mm_movehl_ps (sums, sums));
    left = _mm_cvtss_f32 (sums);
    right = _mm_cvtss_f32 (_mm_shuffle_ps (sums, sums, _MM_SHUFFLE (1, 1, 1, 1)));
#else
    left = right = 0.0f;
    for (int j = 0; j < unisonSlots; ++j)
    {
        const float copy = mix[j] * gain;
        left += copy * panLeft[j];
        right += copy * panRight[j];
    }
#endif
}

// 2 to the power x. Modulation keeps x within about half an octave, where a short series is
// exact to far below the float precision of the frequencies it feeds; wider swings take exp2.
inline double exp2Small (double x) noexcept
{
    if (! (std::abs (x) <= 0.5))
        return std::exp2 (x);

    // Taylor series of e^y to the 8th power, summed in groups so that the terms do not wait on each other.
    const double y = x * 0.6931471805599453;
    const double y2 = y * y, y4 = y2 * y2;
    const double low = (1.0 + y) + y2 * (1.0 / 2.0 + y * (1.0 / 6.0));
    const double high = (1.0 / 24.0 + y * (1.0 / 120.0)) + y2 * (1.0 / 720.0 + y * (1.0 / 5040.0));
    return low + y4 * (high + y4 * (1.0 / 40320.0));
}

// The increments of every copy of an oscillator, from their common frequency and detune ratios.
// All slots are worked out, used or not, so that the loop runs without branches.
void copyIncrements (double frequency, const double (&ratios)[unisonSlots], const double (&inUse)[unisonSlots],
                     double rate, double inverseRate, double (&increments)[unisonSlots],
                     float (&steps)[unisonSlots]) noexcept
{
#if QUELMA_VOICE_USES_SSE
    // The same steps as phaseIncrement, two copies per register.
    const __m128d f = _mm_set1_pd (frequency), lowest = _mm_set1_pd (0.01), highest = _mm_set1_pd (0.45 * rate),
                  inverse = _mm_set1_pd (inverseRate);
    for (int j = 0; j < unisonSlots; j += 2)
    {
        const __m128d asFloat = _mm_cvtps_pd (_mm_cvtpd_ps (_mm_mul_pd (f, _mm_loadu_pd (ratios + j))));
        const __m128d increment = _mm_mul_pd (_mm_min_pd (_mm_max_pd (asFloat, lowest), highest), inverse);
        _mm_storeu_pd (increments + j, _mm_mul_pd (increment, _mm_loadu_pd (inUse + j)));
        const __m128 step = _mm_cvtpd_ps (increment);
        _mm_storel_pi (reinterpret_cast<__m64*> (steps + j), step);
    }
#else
    for (int j = 0; j < unisonSlots; ++j)
    {
        const double increment = phaseIncrement (frequency * ratios[j], rate, inverseRate);
        increments[j] = increment * inUse[j];
        steps[j] = (float) increment;
    }
#endif
}

float unisonPosition (int copy, int copies) noexcept
{
    if (copies <= 1)
        return 0.0f;

    const float x = (float) copy / (float) (copies - 1) * 2.0f - 1.0f;
    if (x == 0.0f)
        return 0.0f;

    // Denser towards the centre.
    const float shaped = std::pow (std::abs (x), 1.3f);
    return x < 0.0f ? -shaped : shaped;
}
} // namespace

QuelmaVoice::QuelmaVoice()
{
    ampEnvelope.setSampleRate (sampleRate);
    filterEnvelope.setSampleRate (sampleRate);

    voiceBuffer.setSize (2, defaultBlockSize);
    stageBuffer.setSize (numStages, defaultBlockSize);
}

bool QuelmaVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    return dynamic_cast<QuelmaSound*> (sound) != nullptr;
}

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

void QuelmaVoice::prepareVoice (double newSampleRate, int maximumBlockSize, int)
{
    sampleRate = newSampleRate;
    pitchRate = std::max (newSampleRate, 1.0);
    inversePitchRate = 1.0 / pitchRate;
    inverseSampleRate = (float) inversePitchRate;

    const auto blockSize = std::max (1, maximumBlockSize);
    lfo1.prepare (newSampleRate);
    lfo2.prepare (newSampleRate);
    resetFilters();
    filterCutoffInUse = unknown;

    // The envelopes' rates depend on the sample rate, so their settings are given again.
    ampEnvelope.setSampleRate (newSampleRate);
    filterEnvelope.setSampleRate (newSampleRate);
    reapplyEnvelopeSettings (ampEnvelope, ampSettings);
    reapplyEnvelopeSettings (filterEnvelope, filterSettings);

    smoothingCoefficient = 1.0f - std::exp (-1.0f / ((float) std::max (newSampleRate, 1000.0) * 0.008f));

    oversamplerLeft.clear();
    oversamplerRight.clear();

    voiceBuffer.setSize (2, blockSize);
    stageBuffer.setSize (numStages, blockSize);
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
        // From silence the note starts at its own pitch: a glide cut short by the release ends here.
        glideNote = glideTargetNote;
        glideSamplesLeft = 0;
        glideStep = 0.0f;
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
    filterLeft = {};
    filterRight = {};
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

void QuelmaVoice::setEnvelopeSettings (VoiceEnvelope& envelope, EnvelopeSettings& settings,
                                       const VoiceEnvelope::Parameters& parameters) noexcept
{
    if (sameSettings (parameters, settings.wanted))
        return;

    settings.wanted = parameters;
    reapplyEnvelopeSettings (envelope, settings);
}

void QuelmaVoice::reapplyEnvelopeSettings (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept
{
    if (settings.releasing && envelope.isActive())
    {
        settings.pending = true;
        return;
    }

    envelope.setParameters (settings.wanted);
    settings.pending = false;
}

void QuelmaVoice::envelopeNoteOn (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept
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

void QuelmaVoice::envelopeNoteOff (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept
{
    envelope.noteOff();
    settings.releasing = envelope.isActive();
}

void QuelmaVoice::envelopeReset (VoiceEnvelope& envelope, EnvelopeSettings& settings) noexcept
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
    beginBlock();

    const int numOutputChannels = std::min (buffer.getNumChannels(), 2);
    const int pieceLength = voiceBuffer.getNumSamples();

    // Blocks longer than prepared are rendered in pieces, so that voiceBuffer never grows here.
    for (int done = 0; done < numSamples;)
    {
        const int length = std::min (pieceLength, numSamples - done);
        renderSamples (length, numOutputChannels, isMono);

        for (int c = 0; c < numOutputChannels; ++c)
            buffer.addFrom (c, startSample + done, voiceBuffer, c, 0, length);

        done += length;
    }

    finishBlock (isMono);
}

void QuelmaVoice::beginBlock() noexcept
{
    const float lfo1Target = std::max (lfo1RateHz, 0.01f);
    const float lfo2Target = std::max (lfo2RateHz, 0.01f);

    // A voice's very first rate is set at once; ramping from the oscillator's initial 440 Hz
    // would wobble audibly on the first note.
    lfo1.setFrequency (lfo1Target, ! lfoFrequenciesSet);
    lfo2.setFrequency (lfo2Target, ! lfoFrequenciesSet);
    lfoFrequenciesSet = true;

    prepareBlock();
}

void QuelmaVoice::finishBlock (bool isMono) noexcept
{
    if (! ampEnvelope.isActive())
    {
        if (isMono)
            monoActive = false;
        else
            clearCurrentNote();
    }
}

void QuelmaVoice::prepareBlock() noexcept
{
    numCopies = std::clamp (unisonVoices, 1, maxUnison);

    const auto n = (float) numCopies;
    const float gainNorm = 1.0f / std::sqrt (n);
    const float unisonGain = 1.0f - (n - 1.0f) * 0.26f / 6.0f;
    const float spreadScale = (n - 1.0f) * 0.28f / 6.0f + 0.72f;
    copyGain = gainNorm * unisonGain;

    // Each copy's detune is a fixed interval from the common pitch, mirrored at 0.7 on oscillator 2.
    const float detuneCents = 31.0f * detune * detune + 17.0f * detune;

    for (int j = 0; j < numCopies; ++j)
    {
        const float x = unisonPosition (j, numCopies);
        const float pan = std::clamp (spreadScale * (x * spread), -0.98f, 0.98f);
        copyPanLeft[j] = std::sqrt ((1.0f - pan) * 0.5f);
        copyPanRight[j] = std::sqrt ((1.0f + pan) * 0.5f);

        const double cents = (double) (detuneCents * x);
        osc1Ratio[j] = std::exp2 (cents / 1200.0);
        osc2Ratio[j] = std::exp2 (-0.7 * cents / 1200.0);
    }

    // Unused copies stand still and are silent in the stereo sum.
    for (int j = 0; j < unisonSlots; ++j)
        copyInUse[j] = j < numCopies ? 1.0 : 0.0;
    for (int j = numCopies; j < unisonSlots; ++j)
        copyPanLeft[j] = copyPanRight[j] = 0.0f;

    osc1Tuning = 12.0 * osc1Octave + osc1Semitone + osc1Fine / 100.0 - 69.0;
    osc2Tuning = 12.0 * osc2Octave + osc2Semitone + osc2Fine / 100.0 - 69.0;
    pitchNote = unknown;

    // The matrix folded into one weight per source and destination: cutoff in units of 2 octaves,
    // pitch 2 semitones, level 0.25, core 0.35 per unit of amount. Velocity is fixed for the note.
    constexpr float destinationScale[4]{ 1.0f, 2.0f, 0.25f, 0.35f };
    const float velocitySource = velocity * 2.0f - 1.0f;
    for (int d = 0; d < 4; ++d)
        modLfo1Weight[d] = modLfo2Weight[d] = modConstant[d] = 0.0f;

    for (int slot = 0; slot < 4; ++slot)
    {
        if (! (std::abs (modAmounts[slot]) >= 0.0025f))
            continue;

        const int d = modDestinations[slot] >= 0 && modDestinations[slot] <= 2 ? modDestinations[slot] : 3;
        const float weight = modAmounts[slot] * destinationScale[d];
        switch (modSources[slot])
        {
        case 0:
            modLfo1Weight[d] += weight;
            break;
        case 1:
            modLfo2Weight[d] += weight;
            break;
        default:
            modConstant[d] += weight * velocitySource;
            break;
        }
    }
}

void QuelmaVoice::updatePitches (float note, float pitchOffset, float driftCents) noexcept
{
    const double rate = pitchRate, inverseRate = inversePitchRate;

    // The note's part of each pitch changes rarely; the modulation and the drift, which move every
    // sample, are a factor on top.
    if (note != pitchNote)
    {
        unmodulatedBase1 = 440.0 * std::exp2 ((osc1Tuning + note) / 12.0);
        unmodulatedBase2 = 440.0 * std::exp2 ((osc2Tuning + note) / 12.0);
        unmodulatedSub = 440.0 * std::exp2 ((note - 12.0 - 69.0) / 12.0);
    }

    pitchNote = note;
    pitchOffsetInUse = pitchOffset;
    driftInUse = driftCents;

    const double offset = pitchOffset * (1.0 / 12.0);
    const double drift = driftCents * (1.0 / 1200.0);
    const double base1 = unmodulatedBase1 * exp2Small (offset + drift);
    const double base2 = unmodulatedBase2 * exp2Small (-0.4 * offset - 0.7 * drift);

    copyIncrements (base1, osc1Ratio, copyInUse, rate, inverseRate, osc1Increment, osc1Step);
    copyIncrements (base2, osc2Ratio, copyInUse, rate, inverseRate, osc2Increment, osc2Step);

    // The sub follows the played note an octave down, with a little of the drift and nothing else.
    subIncrement = phaseIncrement (unmodulatedSub * exp2Small (0.15 * drift), rate, inverseRate);
}

void QuelmaVoice::updateFilterCoefficients (float cutoff, float q) noexcept
{
    filterCutoffInUse = cutoff;
    filterQInUse = q;

    // As JUCE's StateVariableTPTFilter makes them, shared by both channels.
    filterG = std::tan (juce::MathConstants<float>::pi * cutoff * inverseSampleRate);
    filterR2 = (float) (1.0 / q);
    filterH = (float) (1.0 / (1.0 + filterR2 * filterG + filterG * filterG));
}

void QuelmaVoice::modulate (int numSamples, bool isMono, float* const* stages, int stride) noexcept
{
    // The eight smoothed values move together in one run of registers for the whole block.
    const auto smoothed = smoothedValues();
    float current[numSmoothed], target[numSmoothed];
    for (size_t k = 0; k < smoothed.size(); ++k)
    {
        current[k] = smoothed[k]->current;
        target[k] = smoothed[k]->target;
    }
    const float coefficient = smoothingCoefficient;

    for (int i = 0, at = 0; i < numSamples; ++i, at += stride)
    {
        if (isMono && glideSamplesLeft > 0)
        {
            glideNote += glideStep;
            if (--glideSamplesLeft == 0)
                glideNote = glideTargetNote;
        }

        for (int k = 0; k < numSmoothed; ++k)
            current[k] += (target[k] - current[k]) * coefficient;

        if (current[cutoffAt] != cutoffLog2InUse)
        {
            cutoffLog2InUse = current[cutoffAt];
            cutoffHzInUse = std::exp2 (cutoffLog2InUse);
        }

        const float lfo1Value = lfo1.processSample();
        const float lfo2Value = lfo2.processSample();
        const float fenv = filterEnvelope.getNextSample();

        // The matrix's four destinations, each a weighted sum of the sources.
        float destination[4];
        for (int d = 0; d < 4; ++d)
            destination[d] = modLfo1Weight[d] * lfo1Value + modLfo2Weight[d] * lfo2Value + modConstant[d];
        const float cutoffMod = destination[0], pitchMod = destination[1], levelMod = destination[2],
                    coreMod = destination[3];

        // The per-note drift grows with the core amount.
        const float core = std::clamp (current[coreAt] + coreMod, 0.0f, 1.0f);
        const float noise = noteRandom.nextFloat() * 2.0f - 1.0f;

        const float r = std::clamp (current[resonanceAt], 0.0f, 1.0f);
        if (r != resonanceInUse)
        {
            resonanceInUse = r;
            qInUse = std::clamp (std::pow (r, 1.35f) * 4.38f + 0.62f, 0.58f, 5.0f);
        }

        stages[noteStage][at] = isMono ? glideNote : (float) currentNote;
        // LFO 2 is the vibrato.
        stages[pitchOffsetStage][at] = lfo2Value * lfo2Amount * 2.0f + pitchMod;
        stages[driftStage][at] = core * noteDrift * 5.0f;
        stages[osc1LevelStage][at] = current[osc1At];
        stages[osc2LevelStage][at] = current[osc2At];
        stages[mixGainStage][at] = copyGain * std::clamp (1.0f + levelMod, 0.0f, 1.5f);
        stages[noiseStage][at] = noise * current[noiseAt] * 0.82f;
        stages[subLevelStage][at] = current[subAt];
        stages[driveStage][at] = current[driveAt];
        stages[coreStage][at] = core;
        // LFO 1 moves the cutoff by up to 2 octaves, the filter envelope by up to 4, a slot by 2.
        stages[semitoneStage][at] = lfo1Value * lfo1Amount * 24.0f + fenv * filterEnvAmount * 48.0f + cutoffMod * 24.0f;
        stages[cutoffHzStage][at] = cutoffHzInUse;
        stages[qStage][at] = qInUse;
        stages[gainStage][at] = (1.0f - r * 0.18f) * ampEnvelope.getNextSample() * velocity * 0.2f;
    }

    for (size_t k = 0; k < smoothed.size(); ++k)
        smoothed[k]->current = current[k];
}

void QuelmaVoice::renderSamples (int numSamples, int numOutputChannels, bool isMono) noexcept
{
    float* outLeft = voiceBuffer.getWritePointer (0);
    float* outRight = voiceBuffer.getWritePointer (1);

    // The block runs in four passes: modulation, sources, the saturator, the filter and amplitude.
    // Each pass owns its own state, so the result is the same as one pass per sample, but
    // consecutive samples of the later passes no longer wait on the modulation.
    float* stages[numStages];
    for (int k = 0; k < numStages; ++k)
        stages[k] = stageBuffer.getWritePointer (k);

    modulate (numSamples, isMono, stages, 1);

    for (int i = 0; i < numSamples; ++i)
    {
        const float note = stages[noteStage][i];
        const float pitchOffset = stages[pitchOffsetStage][i];
        const float driftCents = stages[driftStage][i];
        if (note != pitchNote || pitchOffset != pitchOffsetInUse || driftCents != driftInUse)
            updatePitches (note, pitchOffset, driftCents);

        alignas (16) float mix[unisonSlots]{};
        renderCopies (osc1Wave, osc1Phase, osc1Increment, osc1Step, stages[osc1LevelStage][i], mix, numCopies);
        renderCopies (osc2Wave, osc2Phase, osc2Increment, osc2Step, stages[osc2LevelStage][i], mix, numCopies);

        float left, right;
        panCopies (mix, stages[mixGainStage][i], copyPanLeft, copyPanRight, left, right);

        const float sub = sineWaveTable ((float) subPhase);
        subPhase += subIncrement;
        if (subPhase >= 1.0)
            subPhase -= 1.0;

        const float centre = (stages[noiseStage][i] + sub * stages[subLevelStage][i]) * 0.7071f;
        outLeft[i] = left + centre;
        outRight[i] = right + centre;
    }

    const float* driveValues = stages[driveStage];
    const float* coreValues = stages[coreStage];
    for (int i = 0; i < numSamples; ++i)
    {
        if (driveValues[i] != driveInUse)
        {
            driveInUse = driveValues[i];
            coreInUse = coreValues[i];
            makeCoreCurveSettings (curve, driveInUse, coreInUse);
        }
        else if (coreValues[i] != coreInUse)
        {
            coreInUse = coreValues[i];
            setCoreCurveCore (curve, coreInUse);
        }

        processOversampledSaturator (oversamplerLeft, oversamplerRight, outLeft[i], outRight[i], curve);
    }

    const float maximumCutoff = maximumCutoffHz();
    for (int i = 0; i < numSamples; ++i)
    {
        const float semitones = stages[semitoneStage][i];
        if (semitones != cutoffSemitonesInUse)
        {
            cutoffSemitonesInUse = semitones;
            cutoffRatioInUse = std::exp2 (semitones / 12.0f);
        }

        float fc = cutoffRatioInUse * stages[cutoffHzStage][i];
        fc = fc < 28.0f ? 28.0f : std::min (fc, maximumCutoff);

        if (fc != filterCutoffInUse || stages[qStage][i] != filterQInUse)
            updateFilterCoefficients (fc, stages[qStage][i]);

        float filtered[2];
        const float inputs[2]{ outLeft[i], outRight[i] };
        FilterState* const states[2]{ &filterLeft, &filterRight };
        for (int c = 0; c < 2; ++c)
        {
            auto& st = *states[c];
            const float highPass = filterH * (inputs[c] - st.s1 * (filterG + filterR2) - st.s2);
            const float bandPass = highPass * filterG + st.s1;
            st.s1 = highPass * filterG + bandPass;
            const float lowPass = bandPass * filterG + st.s2;
            st.s2 = bandPass * filterG + lowPass;
            filtered[c] = filterType == 1 ? highPass : filterType == 2 ? bandPass : lowPass;
        }

        const float gain = stages[gainStage][i];
        outLeft[i] = numOutputChannels >= 1 ? filtered[0] * gain : 0.0f;
        outRight[i] = numOutputChannels >= 2 ? filtered[1] * gain : 0.0f;
    }
}

float QuelmaVoice::maximumCutoffHz() const noexcept
{
    return std::min ((float) (0.455 * sampleRate), 20000.0f);
}
