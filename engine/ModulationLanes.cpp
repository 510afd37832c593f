/*
 * Works out the modulation of up to four voices side by side, one voice per SSE lane, and writes
 * it sample by sample into stage buffers. read copies the voices' state into lane arrays, run
 * moves it on and fills the stages, and write hands the moved state back. They must be called in
 * that order, with the voices kept alive in between, because read stores their pointers. The LFO
 * rate glides are the exception: run advances them inside the voices themselves.
 */
#include "engine/ModulationLanes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if QUELMA_USES_SSE

namespace
{
using lanes::add;
using lanes::load;
using lanes::mul;
using lanes::set;
using lanes::sub;
// _mm_max_ps returns its second operand when either one is NaN, so a NaN lane comes out as low.
inline __m128 clamp (__m128 v, float low, float high) noexcept
{
    return _mm_min_ps (_mm_max_ps (v, set (low)), set (high));
}
// Reinterprets the bits without converting them, so that integer masks and state numbers can pass
// through the float logic operations.
inline __m128 asFloats (__m128i v) noexcept
{
    return _mm_castsi128_ps (v);
}
// An aligned load: p must sit on a 16-byte boundary.
inline __m128i loadInts (const juce::int32* p) noexcept
{
    return _mm_load_si128 (reinterpret_cast<const __m128i*> (p));
}

// The four lanes' envelopes moved on by one sample; returns their values.
inline __m128 stepEnvelopes (juce::int32* statePointer, float* valuePointer, __m128 attackRate, __m128 decayRate,
                             __m128 releaseRate, __m128 sustain) noexcept
{
    const __m128i state = loadInts (statePointer);
    const __m128 value = load (valuePointer);
    // A comparison gives a lane all ones or all zeros, which lets the stages be worked out for
    // four lanes at once and chosen by mask, without branches.
    const auto inState = [state] (int s) { return asFloats (_mm_cmpeq_epi32 (state, _mm_set1_epi32 (s))); };
    const __m128 inAttack = inState (VoiceEnvelope::attack), inDecay = inState (VoiceEnvelope::decay),
                 inSustain = inState (VoiceEnvelope::sustain), inRelease = inState (VoiceEnvelope::release);

    const __m128 attacked = add (value, attackRate);
    // A value of 0.95 with a rate of 0.1 would reach 1.05; the lane counts as done and lands on
    // 1.0.
    const __m128 attackDone = _mm_and_ps (inAttack, _mm_cmpge_ps (attacked, set (1.0f)));
    const __m128 decayed = sub (value, decayRate);
    // With a sustain of 0.7, a step from 0.72 to 0.67 ends the decay, and the value becomes 0.7
    // rather than 0.67.
    const __m128 decayDone = _mm_and_ps (inDecay, _mm_cmple_ps (decayed, sustain));
    const __m128 released = sub (value, releaseRate);
    const __m128 releaseDone = _mm_and_ps (inRelease, _mm_cmple_ps (released, _mm_setzero_ps()));

    // An envelope that reaches its end of a stage lands on the level where that stage ends.
    __m128 next = _mm_and_ps (inRelease, _mm_andnot_ps (releaseDone, released));
    // A lane is in one state at a time, so at most one of these terms is non-zero and OR can join
    // them. An idle lane matches none and gets 0.
    next = _mm_or_ps (next, _mm_and_ps (_mm_or_ps (inSustain, decayDone), sustain));
    next = _mm_or_ps (next, _mm_and_ps (inDecay, _mm_andnot_ps (decayDone, decayed)));
    next = _mm_or_ps (next, _mm_and_ps (attackDone, set (1.0f)));
    next = _mm_or_ps (next, _mm_and_ps (inAttack, _mm_andnot_ps (attackDone, attacked)));

    // States change only when a stage ends, so the other samples skip this work.
    if (_mm_movemask_ps (_mm_or_ps (_mm_or_ps (attackDone, decayDone), releaseDone)) != 0)
    {
        // After the attack comes the decay, or the sustain when there is no decay to run.
        const __m128i afterAttack = _mm_castps_si128 (
            lanes::select (_mm_cmpgt_ps (decayRate, _mm_setzero_ps()), asFloats (_mm_set1_epi32 (VoiceEnvelope::decay)),
                           asFloats (_mm_set1_epi32 (VoiceEnvelope::sustain))));
        __m128i nextState =
            _mm_castps_si128 (lanes::select (attackDone, _mm_castsi128_ps (afterAttack), asFloats (state)));
        // decayDone was taken from the state before this sample, so a lane that has just left its
        // attack cannot leave its decay in the same step.
        nextState = _mm_castps_si128 (
            lanes::select (decayDone, asFloats (_mm_set1_epi32 (VoiceEnvelope::sustain)), asFloats (nextState)));
        nextState = _mm_andnot_si128 (_mm_castps_si128 (releaseDone), nextState); // idle is 0
        _mm_store_si128 (reinterpret_cast<__m128i*> (statePointer), nextState);
    }

    _mm_store_ps (valuePointer, next);
    return next;
}
} // namespace

// The first newCount pointers must not be null: fillLfoIncrements and write follow them without a
// check. Voices beyond the lane count are ignored.
void ModulationLanes::read (QuelmaVoice* const* newVoices, int newCount) noexcept
{
    count = std::clamp (newCount, 0, numLanes);

    for (int l = 0; l < numLanes; ++l)
    {
        QuelmaVoice* v = l < count ? newVoices[l] : nullptr;
        voices[l] = v;

        if (v == nullptr)
        {
            // A silent lane: nothing smoothed, envelopes idle, no modulation.
            for (int k = 0; k < numSmoothed; ++k)
                current[k][l] = target[k][l] = 0.0f;
            // Current and target are both 0, so an empty lane has nothing left to smooth and does
            // not keep run from its settled path.
            coefficient[l] = 0.0f;
            cutoffLog2InUse[l] = resonanceInUse[l] = QuelmaVoice::unknown;
            // 1 Hz agrees with the lane's zero cutoff, since 2 to the power 0 is 1.
            cutoffHzInUse[l] = qInUse[l] = 1.0f;
            for (int e = 0; e < 2; ++e)
            {
                lfoPhase[e][l] = 0.0f;
                envelopeState[e][l] = VoiceEnvelope::idle;
                envelopeValue[e][l] = attackRate[e][l] = decayRate[e][l] = releaseRate[e][l] = 0.0f;
                sustainLevel[e][l] = 0.0f;
            }
            note[l] = lfo1Amount[l] = lfo2Amount[l] = noteDrift[l] = copyGain[l] = velocity[l] = 0.0f;
            filterEnvAmount[l] = 0.0f;
            for (int d = 0; d < 4; ++d)
                lfo1Weight[d][l] = lfo2Weight[d][l] = constantWeight[d][l] = 0.0f;
            continue;
        }

        // The order of this list must match cutoffAt, coreAt and the other indices that runPiece
        // uses, and its length must not exceed numSmoothed.
        const auto smoothed = v->smoothedValues();
        for (size_t k = 0; k < smoothed.size(); ++k)
        {
            current[k][l] = smoothed[k]->current;
            target[k][l] = smoothed[k]->target;
        }
        coefficient[l] = v->smoothingCoefficient;
        // The cutoff and Q last worked out come along with the inputs they came from, so an
        // unchanged voice need not work them out again.
        cutoffLog2InUse[l] = v->cutoffLog2InUse;
        cutoffHzInUse[l] = v->cutoffHzInUse;
        resonanceInUse[l] = v->resonanceInUse;
        qInUse[l] = v->qInUse;

        lfoPhase[0][l] = v->lfo1.phase;
        lfoPhase[1][l] = v->lfo2.phase;

        // Index 0 is the amplitude envelope and 1 the filter envelope, here, in write and in
        // runPiece.
        const VoiceEnvelope* envelopes[2]{ &v->ampEnvelope, &v->filterEnvelope };
        for (int e = 0; e < 2; ++e)
        {
            const auto& envelope = *envelopes[e];
            envelopeState[e][l] = envelope.state;
            envelopeValue[e][l] = envelope.value;
            attackRate[e][l] = envelope.attackRate;
            decayRate[e][l] = envelope.decayRate;
            releaseRate[e][l] = envelope.releaseRate;
            sustainLevel[e][l] = envelope.parameters.sustain;
        }

        // The lane carries on the voice's own random sequence; write returns the seed, so the next
        // piece continues from there.
        random[l].setSeed (v->noteRandom.getSeed());

        note[l] = (float) v->currentNote;
        lfo1Amount[l] = v->lfo1Amount;
        lfo2Amount[l] = v->lfo2Amount;
        noteDrift[l] = v->noteDrift;
        copyGain[l] = v->copyGain;
        velocity[l] = v->velocity;
        filterEnvAmount[l] = v->filterEnvAmount;
        for (int d = 0; d < 4; ++d)
        {
            lfo1Weight[d][l] = v->modLfo1Weight[d];
            lfo2Weight[d][l] = v->modLfo2Weight[d];
            constantWeight[d][l] = v->modConstant[d];
        }
    }
}

// Puts back what run moves. Targets, rates, amounts and weights are inputs that stay unchanged,
// and the loop stops at count, so empty lanes are not followed.
void ModulationLanes::write() const noexcept
{
    for (int l = 0; l < count; ++l)
    {
        QuelmaVoice& v = *voices[l];

        const auto smoothed = v.smoothedValues();
        for (size_t k = 0; k < smoothed.size(); ++k)
            smoothed[k]->current = current[k][l];
        v.cutoffLog2InUse = cutoffLog2InUse[l];
        v.cutoffHzInUse = cutoffHzInUse[l];
        v.resonanceInUse = resonanceInUse[l];
        v.qInUse = qInUse[l];

        v.lfo1.phase = lfoPhase[0][l];
        v.lfo2.phase = lfoPhase[1][l];

        VoiceEnvelope* envelopes[2]{ &v.ampEnvelope, &v.filterEnvelope };
        for (int e = 0; e < 2; ++e)
        {
            envelopes[e]->state = (VoiceEnvelope::State) envelopeState[e][l];
            envelopes[e]->value = envelopeValue[e][l];
        }

        v.noteRandom.setSeed (random[l].getSeed());
    }
}

// Each LFO's phase step per sample, as the voice's own LFO works it out from its (perhaps gliding)
// rate. Returns false when no rate glides: then only the first sample's steps are filled.
bool ModulationLanes::fillLfoIncrements (int numSamples) noexcept
{
    constexpr float twoPi = juce::MathConstants<float>::twoPi;

    bool gliding = false;
    for (int l = 0; l < count; ++l)
        gliding = gliding || voices[l]->lfo1.frequency.isSmoothing() || voices[l]->lfo2.frequency.isSmoothing();
    // One row is enough for steady rates, because run then reads it with a stride of 0.
    if (! gliding)
        numSamples = 1;

    for (int l = 0; l < numLanes; ++l)
    {
        SineLfo* lfos[2]{ voices[l] != nullptr ? &voices[l]->lfo1 : nullptr,
                          voices[l] != nullptr ? &voices[l]->lfo2 : nullptr };
        for (int k = 0; k < 2; ++k)
        {
            // Rows are samples and columns are lanes: lane 2 at sample 3 is element 3 * 4 + 2 =
            // 14.
            float* increments = lfoIncrement[k] + l;
            SineLfo* lfo = lfos[k];

            if (lfo == nullptr || ! lfo->frequency.isSmoothing())
            {
                // In radians: 2 Hz at 48000 samples per second gives about 0.000262.
                const float step = lfo == nullptr ? 0.0f : twoPi * lfo->frequency.getTargetValue() / lfo->sampleRate;
                for (int i = 0; i < numSamples; ++i)
                    increments[i * numLanes] = step;
            }
            else
            {
                // getNextValue moves the voice's own glide on, so this must run once per sample of
                // a piece and not be repeated for the same samples.
                for (int i = 0; i < numSamples; ++i)
                    increments[i * numLanes] = twoPi * lfo->frequency.getNextValue() / lfo->sampleRate;
            }
        }
    }

    return gliding;
}

// Each voice's noise, as many values as its single pass would draw from its generator. The steps
// are juce::Random's (nextFloat), inlined so the four generators run interleaved.
void ModulationLanes::fillNoise (int numSamples) noexcept
{
    juce::uint64 seeds[numLanes]{};
    // Unsigned, because the multiplication below wraps around, which is undefined for signed
    // integers.
    for (int l = 0; l < count; ++l)
        seeds[l] = (juce::uint64) random[l].getSeed();

    // The largest 32-bit number rounds to 2^32 as a float, so the scale is exactly 1 / 2^32.
    constexpr float scale = 1.0f / ((float) std::numeric_limits<juce::uint32>::max() + 1.0f);
    for (int i = 0, at = 0; i < numSamples; ++i, at += numLanes)
        for (int l = 0; l < numLanes; ++l)
        {
            seeds[l] = (seeds[l] * 0x5deece66dULL + 11) & 0xffffffffffffULL;
            float value = (float) (juce::uint32) (int) (seeds[l] >> 16) * scale;
            // Numbers close to 2^32 also round up and would give 1.0; this keeps the range half
            // open, as nextFloat does.
            value = value == 1.0f ? 1.0f - std::numeric_limits<float>::epsilon() : value;
            noise[at + l] = l < count ? value * 2.0f - 1.0f : 0.0f;
        }

    for (int l = 0; l < count; ++l)
        random[l].setSeed ((juce::int64) seeds[l]);
}

// Bit l of changedLanes stands for lane l, as _mm_movemask_ps delivers it. The smoothed cutoff is
// a base-2 logarithm, so a value of 10 becomes 1024 Hz.
void ModulationLanes::updateCutoffs (int changedLanes) noexcept
{
    for (int l = 0; l < numLanes; ++l)
        if ((changedLanes & (1 << l)) != 0)
        {
            cutoffLog2InUse[l] = current[QuelmaVoice::cutoffAt][l];
            cutoffHzInUse[l] = std::exp2 (cutoffLog2InUse[l]);
        }
}

void ModulationLanes::updateQs (int changedLanes, const float* resonances) noexcept
{
    for (int l = 0; l < numLanes; ++l)
        if ((changedLanes & (1 << l)) != 0)
        {
            resonanceInUse[l] = resonances[l];
            // Resonance 0 gives a Q of 0.62, 0.5 about 2.34 and 1 gives 5.0. The caller has
            // already clamped the input to 0..1, so pow gets no negative base.
            qInUse[l] = std::clamp (std::pow (resonances[l], 1.35f) * 4.38f + 0.62f, 0.58f, 5.0f);
        }
}

void ModulationLanes::run (int numSamples, float* const* stages) noexcept
{
    // Samples past maxLength are not written, so a caller with a longer block must split it.
    numSamples = std::min (numSamples, maxLength);
    const int incrementStride = fillLfoIncrements (numSamples) ? numLanes : 0;
    fillNoise (numSamples);

    // Smoothed values that a step no longer moves stay where they are for the rest of the piece.
    bool settled = true;
    for (int s = 0; s < numSmoothed; ++s)
    {
        // The same expression as in the smoothing loop, compared exactly: a step too small to
        // change the float now will not change it later in the piece either. One moving lane is
        // enough to choose the slower path.
        const __m128 c = load (current[s]);
        settled = settled && _mm_movemask_ps (
                                 _mm_cmpneq_ps (add (c, mul (sub (load (target[s]), c), load (coefficient))), c)) == 0;
    }

    if (settled)
        runPiece<true> (numSamples, incrementStride, stages);
    else
        runPiece<false> (numSamples, incrementStride, stages);
}

// The flag is a template argument, so the smoothing loop vanishes from the settled version instead
// of being tested at each sample.
template <bool settled>
void ModulationLanes::runPiece (int numSamples, int incrementStride, float* const* stages) noexcept
{

    const __m128 k = load (coefficient);
    const __m128 pi = set (juce::MathConstants<float>::pi), twoPi = set (juce::MathConstants<float>::twoPi);
    const float* lfoTable = SineLfo::table().values;
    const __m128 lfoScaler = set (SineLfo::table().scaler), lfoOffset = set (SineLfo::table().offset);

    __m128 phases[2]{ load (lfoPhase[0]), load (lfoPhase[1]) };

    // An LFO that no lane listens to (no amount, no matrix weight) only moves its phase on.
    bool heard[2]{};
    for (int l = 0; l < numLanes; ++l)
    {
        heard[0] = heard[0] || lfo1Amount[l] != 0.0f;
        heard[1] = heard[1] || lfo2Amount[l] != 0.0f;
        for (int d = 0; d < 4; ++d)
        {
            heard[0] = heard[0] || lfo1Weight[d][l] != 0.0f;
            heard[1] = heard[1] || lfo2Weight[d][l] != 0.0f;
        }
    }

    // Stage buffers are interleaved by lane: they need four floats per sample and 16-byte
    // alignment for the stores below.
    for (int i = 0, at = 0; i < numSamples; ++i, at += numLanes)
    {
        if constexpr (! settled)
            for (int s = 0; s < numSmoothed; ++s)
            {
                // With a coefficient of 0.1, a value going from 0 to 1 passes 0.1, then 0.19.
                const __m128 c = load (current[s]);
                _mm_store_ps (current[s], add (c, mul (sub (load (target[s]), c), k)));
            }

        // Checked in the settled version too, since a voice may arrive with a cutoff that has not
        // been converted yet.
        if (const int changed =
                _mm_movemask_ps (_mm_cmpneq_ps (load (current[QuelmaVoice::cutoffAt]), load (cutoffLog2InUse))))
            updateCutoffs (changed);

        // The LFOs read their table at the phase before the step, as the voice's own LFO does.
        __m128 lfoValues[2];
        for (int n = 0; n < 2; ++n)
        {
            const __m128 last = phases[n];
            __m128 next = add (last, load (lfoIncrement[n] + i * incrementStride));
            // Takes a full turn off just the lanes that passed it: 6.4 becomes about 0.117. It
            // repeats in case a step is longer than one turn.
            for (__m128 over = _mm_cmpge_ps (next, twoPi); _mm_movemask_ps (over) != 0;
                 over = _mm_cmpge_ps (next, twoPi))
                next = sub (next, _mm_and_ps (over, twoPi));
            phases[n] = next;

            if (! heard[n])
            {
                lfoValues[n] = _mm_setzero_ps();
                continue;
            }

            // The table is addressed from -pi to pi, so phase 0 reads it at -pi.
            const __m128 index = add (
                mul (lfoScaler, _mm_min_ps (_mm_max_ps (sub (last, pi), sub (_mm_setzero_ps(), pi)), pi)), lfoOffset);
            const __m128i whole = _mm_cvttps_epi32 (index);
            const __m128 fraction = sub (index, _mm_cvtepi32_ps (whole));
            // SSE2 has no gathered load, so the indices go through memory.
            alignas (16) juce::int32 points[numLanes];
            _mm_store_si128 (reinterpret_cast<__m128i*> (points), whole);
            const __m128 a =
                _mm_setr_ps (lfoTable[points[0]], lfoTable[points[1]], lfoTable[points[2]], lfoTable[points[3]]);
            // Reads one entry past the whole index, so the table needs a readable entry there even
            // at its upper end.
            const __m128 b = _mm_setr_ps (lfoTable[points[0] + 1], lfoTable[points[1] + 1], lfoTable[points[2] + 1],
                                          lfoTable[points[3] + 1]);
            lfoValues[n] = add (a, mul (fraction, sub (b, a)));
        }
        const __m128 lfo1 = lfoValues[0], lfo2 = lfoValues[1];

        const __m128 filterEnvelope =
            stepEnvelopes (envelopeState[1], envelopeValue[1], load (attackRate[1]), load (decayRate[1]),
                           load (releaseRate[1]), load (sustainLevel[1]));

        // The matrix's four destinations, each a weighted sum of the sources.
        __m128 destination[4];
        // Destination 0 shifts the cutoff, 1 the pitch, 2 the mix gain and 3 the core amount. What
        // does not come from an LFO is already summed in constantWeight.
        for (int d = 0; d < 4; ++d)
            destination[d] = add (add (mul (load (lfo1Weight[d]), lfo1), mul (load (lfo2Weight[d]), lfo2)),
                                  load (constantWeight[d]));

        const __m128 core = clamp (add (load (current[QuelmaVoice::coreAt]), destination[3]), 0.0f, 1.0f);
        // Clamped before the comparison, so that resonanceInUse holds the same clamped figure and
        // matches next time.
        const __m128 r = clamp (load (current[QuelmaVoice::resonanceAt]), 0.0f, 1.0f);
        if (const int changed = _mm_movemask_ps (_mm_cmpneq_ps (r, load (resonanceInUse))))
        {
            alignas (16) float resonances[numLanes];
            _mm_store_ps (resonances, r);
            updateQs (changed, resonances);
        }

        const __m128 ampEnvelope = stepEnvelopes (envelopeState[0], envelopeValue[0], load (attackRate[0]),
                                                  load (decayRate[0]), load (releaseRate[0]), load (sustainLevel[0]));

        _mm_store_ps (stages[QuelmaVoice::noteStage] + at, load (note));
        // LFO 2 is the vibrato.
        _mm_store_ps (stages[QuelmaVoice::pitchOffsetStage] + at,
                      add (mul (mul (lfo2, load (lfo2Amount)), set (2.0f)), destination[1]));
        _mm_store_ps (stages[QuelmaVoice::driftStage] + at, mul (mul (core, load (noteDrift)), set (5.0f)));
        _mm_store_ps (stages[QuelmaVoice::osc1LevelStage] + at, load (current[QuelmaVoice::osc1At]));
        _mm_store_ps (stages[QuelmaVoice::osc2LevelStage] + at, load (current[QuelmaVoice::osc2At]));
        // A destination of -1 silences the mix, and 0.8 would give 1.8 but is held at 1.5.
        _mm_store_ps (stages[QuelmaVoice::mixGainStage] + at,
                      mul (load (copyGain), clamp (add (set (1.0f), destination[2]), 0.0f, 1.5f)));
        _mm_store_ps (stages[QuelmaVoice::noiseStage] + at,
                      mul (mul (load (noise + at), load (current[QuelmaVoice::noiseAt])), set (0.82f)));
        _mm_store_ps (stages[QuelmaVoice::subLevelStage] + at, load (current[QuelmaVoice::subAt]));
        _mm_store_ps (stages[QuelmaVoice::driveStage] + at, load (current[QuelmaVoice::driveAt]));
        _mm_store_ps (stages[QuelmaVoice::coreStage] + at, core);
        // LFO 1 moves the cutoff by up to 2 octaves, the filter envelope by up to 4, a slot by 2.
        _mm_store_ps (stages[QuelmaVoice::semitoneStage] + at,
                      add (add (mul (mul (lfo1, load (lfo1Amount)), set (24.0f)),
                                mul (mul (filterEnvelope, load (filterEnvAmount)), set (48.0f))),
                           mul (destination[0], set (24.0f))));
        // The hertz value before modulation; the shift travels apart, in semitones. A filter
        // envelope at 0.5 with an amount of 0.5 adds 12 there and leaves this value alone.
        _mm_store_ps (stages[QuelmaVoice::cutoffHzStage] + at, load (cutoffHzInUse));
        _mm_store_ps (stages[QuelmaVoice::qStage] + at, load (qInUse));
        // Resonance takes up to 18 percent off the level: at full resonance, envelope and velocity
        // the gain is 0.82 * 0.2 = 0.164.
        _mm_store_ps (
            stages[QuelmaVoice::gainStage] + at,
            mul (mul (mul (sub (set (1.0f), mul (r, set (0.18f))), ampEnvelope), load (velocity)), set (0.2f)));
    }

    // Kept in registers during the loop, the phases must be stored here for write and for a
    // following run to see them.
    _mm_store_ps (lfoPhase[0], phases[0]);
    _mm_store_ps (lfoPhase[1], phases[1]);
}

#endif
