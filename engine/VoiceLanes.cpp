/*
 * Renders voices four at a time, one in each SSE lane, and adds them to the output buffer. render
 * forms groups whose voices can share code; renderGroup copies a group's state into lane arrays,
 * runs the block in pieces and copies the state back. In each piece the modulation fills the stage
 * arrays, then sources, saturators and filters work in that order on the same left and right
 * arrays. These are interleaved: lane l of sample i is at i * numLanes + l. Without SSE each voice
 * renders itself.
 */
#include "engine/VoiceLanes.h"

#include "engine/WaveTable.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if QUELMA_USES_SSE

namespace
{
constexpr int numOddTaps = HalfBandOversampler::numOddTaps;
constexpr double phaseUnits = 4294967296.0; // phases are held in 1/2^32 of a cycle

using lanes::add;
using lanes::load;
using lanes::mul;
using lanes::set;
using lanes::sub;
inline __m128 clamp (__m128 v, __m128 low, __m128 high) noexcept
{
    return _mm_min_ps (_mm_max_ps (v, low), high);
}

// A phase of 1/2^32 cycles as a float in 0..1; its top 24 bits fit a float exactly.
inline __m128 phaseToFloat (__m128i phase) noexcept
{
    // The shift also clears the sign bit; without it the signed conversion would make the upper
    // half of the cycle negative.
    return mul (_mm_cvtepi32_ps (_mm_srli_epi32 (phase, 8)), set (1.0f / 16777216.0f));
}

// Four table reads, one per lane, with linear interpolation.
inline __m128 tableLanes (const float* table, __m128i phase) noexcept
{
    alignas (16) juce::int32 index[VoiceLanes::numLanes];
    // The top 12 bits are the index and the low 20 the fraction. Phase 0x80080000 gives index 2048
    // and 524288 / 1048576 = 0.5, halfway between entries 2048 and 2049.
    _mm_store_si128 (reinterpret_cast<__m128i*> (index), _mm_srli_epi32 (phase, 32 - 12));
    const __m128 fraction =
        mul (_mm_cvtepi32_ps (_mm_and_si128 (phase, _mm_set1_epi32 (0xfffff))), set (1.0f / 1048576.0f));
    const __m128 a = _mm_setr_ps (table[index[0]], table[index[1]], table[index[2]], table[index[3]]);
    // Index 4095 reads entry 4096 here, so a table needs one value beyond its size.
    const __m128 b = _mm_setr_ps (table[index[0] + 1], table[index[1] + 1], table[index[2] + 1], table[index[3] + 1]);
    return add (a, mul (fraction, sub (b, a)));
}

static_assert (WaveTable::size == 1 << 12, "tableLanes takes the index from the top 12 bits of the phase");

struct PhaseConstants
{
    __m128 lowest, highest, toPhaseUnits, inverseRate;
};

// One oscillator copy of four voices: its sample, and its phase moved on by its frequency.
inline __m128 oscillatorLanes (int wave, juce::uint32* phasePointer, __m128 frequency, __m128i inUse,
                               const PhaseConstants& k) noexcept
{
    const __m128 f = clamp (frequency, k.lowest, k.highest);
    // The mask makes the step zero in lanes where this copy is unused, so their stored phase stays
    // put.
    const __m128i increment = _mm_and_si128 (_mm_cvtps_epi32 (mul (f, k.toPhaseUnits)), inUse);
    const __m128 dt = mul (f, k.inverseRate);

    auto* stored = reinterpret_cast<__m128i*> (phasePointer);
    const __m128i phase = _mm_load_si128 (stored);
    // The sample is made from the phase loaded before this step. The 32-bit sum overflows exactly
    // at one full cycle, so the phase wraps without a test.
    _mm_store_si128 (stored, _mm_add_epi32 (phase, increment));

    switch (wave)
    {
    case 0:
        return tableLanes (sineWaveTable.data(), phase);
    case 1:
        return lanes::saw (phaseToFloat (phase), dt);
    case 2:
        return lanes::square (phaseToFloat (phase), dt);
    default:
        return tableLanes (triangleWaveTable.data(), phase);
    }
}

// The saturator's drive and core curve, its settings worked out per lane from drive and core.
struct CurveLanes
{
    __m128 preGain, inverseNormaliser, driveMix, bendAmount, coreGain, coreOutput, coreMix;

    static __m128 tanhApproximation (__m128 v) noexcept
    {
        const __m128 squared = mul (v, v);
        return _mm_div_ps (mul (v, add (set (27.0f), squared)), add (set (27.0f), mul (set (9.0f), squared)));
    }

    static __m128 limit (__m128 v) noexcept { return clamp (v, set (-3.0f), set (3.0f)); }

    CurveLanes (__m128 drive, __m128 core) noexcept
    {
        const __m128 d = clamp (drive, _mm_setzero_ps(), set (1.0f));
        preGain = add (set (1.0f), mul (set (5.6f), d));
        // The curve's own value at preGain, so that after division an input of 1 comes out of the
        // drive stage as 1 at every drive setting. At full drive preGain is 6.6, which limit takes
        // to 3.
        const __m128 normaliser = _mm_max_ps (tanhApproximation (limit (preGain)), set (0.001f));
        inverseNormaliser = _mm_div_ps (set (1.0f), normaliser);
        driveMix = mul (set (0.76f), d);

        const __m128 c = clamp (core, _mm_setzero_ps(), set (1.0f));
        bendAmount = mul (c, set (0.075f));
        coreGain = add (set (1.0f), mul (set (2.25f), c));
        coreOutput = _mm_max_ps (sub (set (1.0f), mul (set (0.2f), c)), set (0.35f));
        coreMix = mul (set (0.68f), c);
    }

    // With drive and core both at 0 the two mix factors are 0, and the input passes through
    // unchanged.
    __m128 operator() (__m128 in) const noexcept
    {
        const __m128 driven = mul (tanhApproximation (limit (mul (in, preGain))), inverseNormaliser);
        const __m128 y = add (in, mul (sub (driven, in), driveMix));

        // Positive half-waves bend up more than negative ones bend down: even harmonics.
        const __m128 k = lanes::select (_mm_cmpge_ps (y, _mm_setzero_ps()), set (1.0f), set (-0.48f));
        // With core at 1, a y of 1 gets 0.075 added and a y of -1 gets -0.036, giving 1.075 and
        // -1.036 before the gain.
        const __m128 bend = mul (mul (mul (bendAmount, y), y), k);
        const __m128 b = limit (mul (add (y, bend), coreGain));
        const __m128 shaped = mul (tanhApproximation (b), coreOutput);
        return add (y, mul (sub (shaped, y), coreMix));
    }
};

// The newest value times the first tap, plus the older values (from history + 1) times the
// others, summed in the same order as a single voice's oversampler sums them.
inline __m128 dotLanes (const float (*taps)[VoiceLanes::numLanes], __m128 newest,
                        const float (*history)[VoiceLanes::numLanes]) noexcept
{
    __m128 sums[4]{ mul (load (taps[0]), newest), _mm_setzero_ps(), _mm_setzero_ps(), _mm_setzero_ps() };
    // Taps are taken in whole fours, so numOddTaps has to be a multiple of four; otherwise the
    // last pass would read past index numOddTaps.
    for (int k = 1; k <= numOddTaps; k += 4)
        for (int lane = 0; lane < 4; ++lane)
            sums[lane] = add (sums[lane], mul (load (taps[k + lane]), load (history[k + lane])));

    return add (add (sums[0], sums[1]), add (sums[2], sums[3]));
}

inline void push (float (*history)[VoiceLanes::numLanes], int position, __m128 value) noexcept
{
    // Each value is stored twice, historyLength apart, so the historyLength values from position
    // onwards always lie in one run, newest first, and readers never have to wrap an index.
    _mm_store_ps (history[position], value);
    _mm_store_ps (history[position + HalfBandOversampler::historyLength], value);
}

juce::uint32 phaseInUnits (double phase) noexcept
{
    // Going through 64 bits keeps a phase of exactly 1.0 defined: 2^32 doesn't fit 32 bits and is
    // cut to 0, the same point of the cycle. A phase of 0.25 becomes 1073741824.
    return (juce::uint32) (juce::uint64) (phase * phaseUnits);
}
} // namespace

// The settings that all voices of one group share, since they choose code rather than values.
bool VoiceLanes::sameLaneSettings (const QuelmaVoice& a, const QuelmaVoice& b) noexcept
{
    return a.osc1Wave == b.osc1Wave && a.osc2Wave == b.osc2Wave && a.filterType == b.filterType;
}

void VoiceLanes::render (QuelmaVoice* const* voices, int count, juce::AudioBuffer<float>& buffer, int startSample,
                         int numSamples) noexcept
{
    if (count <= 0 || numSamples <= 0)
        return;

    juce::ScopedNoDenormals noDenormals;

    // Voices share a group only when they play the same waveforms through the same filter type.
    constexpr int maxVoices = 64;
    bool taken[maxVoices]{};
    // The flags in taken limit one call to the first 64 voices.
    count = std::min (count, maxVoices);

    for (int first = 0; first < count; ++first)
    {
        if (taken[first])
            continue;

        QuelmaVoice* group[numLanes]{ voices[first] };
        int size = 1;
        taken[first] = true;

        // Gathers later voices that match the first, even when others lie between them. Five
        // voices with equal settings make one group of four, and the fifth is rendered alone.
        for (int other = first + 1; other < count && size < numLanes; ++other)
            if (! taken[other] && sameLaneSettings (*voices[first], *voices[other]))
            {
                taken[other] = true;
                group[size++] = voices[other];
            }

        // A voice alone fills one lane of four: on its own it is rendered faster.
        if (size == 1)
            group[0]->renderNextBlock (buffer, startSample, numSamples);
        else
            renderGroup (group, size, buffer, startSample, numSamples);
    }
}

void VoiceLanes::renderGroup (QuelmaVoice* const* voices, int count, juce::AudioBuffer<float>& buffer, int startSample,
                              int numSamples) noexcept
{
    // The filter taps are worked out on the first group only and kept. Each is repeated over all
    // lanes, so dotLanes can load it as a whole vector.
    if (! tapsReady)
    {
        const HalfBandOversampler design;
        for (int k = 0; k <= numOddTaps; ++k)
            for (int l = 0; l < numLanes; ++l)
            {
                upTaps[k][l] = design.upOddTaps[k];
                downTaps[k][l] = design.downOddTaps[k];
            }
        upCentre = design.upCoefficients[23];
        downCentre = design.downCoefficients[23];
        tapsReady = true;
    }

    // This comes before readState, so that whatever it changes in a voice's state reaches the
    // lanes.
    for (int l = 0; l < count; ++l)
        voices[l]->beginBlock();

    readState (voices, count);
    modulation.read (voices, count);
    numOutputChannels = std::min (buffer.getNumChannels(), 2);

    float* stagePointers[QuelmaVoice::numStages];
    for (int k = 0; k < QuelmaVoice::numStages; ++k)
        stagePointers[k] = stages[k];

    // Phases, histories and filter states stay in the lane arrays from one piece to the next, so
    // the voices are read and written once per block however many pieces it takes.
    for (int done = 0; done < numSamples;)
    {
        const int length = std::min (pieceLength, numSamples - done);

        modulation.run (length, stagePointers);
        renderSources (length);
        renderSaturators (length);
        renderFilters (length, buffer, startSample + done);
        done += length;
    }

    // The state goes back before finishBlock, which therefore meets each voice as the block left
    // it.
    writeState (voices, count);
    modulation.write();

    for (int l = 0; l < count; ++l)
        voices[l]->finishBlock (false);
}

void VoiceLanes::readState (QuelmaVoice* const* voices, int count) noexcept
{
    // Lanes without a voice keep these zeros: with pan gains of 0 their oscillator copies add
    // nothing to the mix.
    std::memset (osc1Phase, 0, sizeof (osc1Phase));
    std::memset (osc2Phase, 0, sizeof (osc2Phase));
    std::memset (subPhase, 0, sizeof (subPhase));
    std::memset (filterState, 0, sizeof (filterState));
    std::memset (history, 0, sizeof (history));
    std::memset (inUse, 0, sizeof (inUse));
    std::memset (osc1Ratio, 0, sizeof (osc1Ratio));
    std::memset (osc2Ratio, 0, sizeof (osc2Ratio));
    std::memset (panLeft, 0, sizeof (panLeft));
    std::memset (panRight, 0, sizeof (panRight));
    // All lanes share one history position. It starts at 0, so readState puts each voice's newest
    // value at index 0, whatever position that voice had reached.
    historyPosition = 0;
    numCopies = 1;
    osc1Wave = voices[0]->osc1Wave;
    osc2Wave = voices[0]->osc2Wave;
    filterType = voices[0]->filterType;

    for (int l = 0; l < numLanes; ++l)
    {
        // Spare lanes borrow the rates of the last voice, so that divisions and limits there work
        // on usable numbers. With two voices, lanes 2 and 3 take theirs from voice 1.
        const QuelmaVoice* v = voices[std::min (l, count - 1)];
        const double rate = v->pitchRate;
        lowestFrequency[l] = 0.01f;
        // At 0.45 of the rate the phase step is about 1.93e9, below the 2^31 where the signed
        // conversion in oscillatorLanes would overflow.
        highestFrequency[l] = (float) (0.45 * rate);
        toPhaseUnits[l] = (float) (phaseUnits / rate);
        inverseRate[l] = (float) v->inversePitchRate;
        maximumCutoff[l] = v->maximumCutoffHz();
        base1[l] = base2[l] = baseSub[l] = 440.0f;

        if (l >= count)
            continue;

        const auto note = (double) v->currentNote;
        // Gives 440 Hz when tuning and note add up to 0, so for note 69 to sound at 440 the tuning
        // must itself contain -69. The sub has that offset written out: note 69 gives 220 Hz.
        base1[l] = (float) (440.0 * std::exp2 ((v->osc1Tuning + note) / 12.0));
        base2[l] = (float) (440.0 * std::exp2 ((v->osc2Tuning + note) / 12.0));
        baseSub[l] = (float) (440.0 * std::exp2 ((note - 12.0 - 69.0) / 12.0));
        // The copy loop runs for the voice with the most copies; inUse holds the phases of the
        // others' missing copies still.
        numCopies = std::max (numCopies, v->numCopies);

        for (int j = 0; j < QuelmaVoice::unisonSlots; ++j)
        {
            osc1Phase[j][l] = phaseInUnits (v->osc1Phase[j]);
            osc2Phase[j][l] = phaseInUnits (v->osc2Phase[j]);
            osc1Ratio[j][l] = (float) v->osc1Ratio[j];
            osc2Ratio[j][l] = (float) v->osc2Ratio[j];
            // All bits set or none, so that a bitwise AND keeps a phase step or clears it.
            inUse[j][l] = v->copyInUse[j] != 0.0 ? 0xffffffffu : 0u;
            panLeft[j][l] = v->copyPanLeft[j];
            panRight[j][l] = v->copyPanRight[j];
        }
        subPhase[l] = phaseInUnits (v->subPhase);

        filterState[0][0][l] = v->filterLeft.s1;
        filterState[0][1][l] = v->filterLeft.s2;
        filterState[1][0][l] = v->filterRight.s1;
        filterState[1][1][l] = v->filterRight.s2;

        // Each voice's histories are turned so that their newest values sit where the lanes' do.
        const HalfBandOversampler* oversamplers[2]{ &v->oversamplerLeft, &v->oversamplerRight };
        for (int c = 0; c < 2; ++c)
        {
            const auto& o = *oversamplers[c];
            const float* arrays[3]{ o.inputHistory, o.evenPhaseHistory, o.oddPhaseHistory };
            for (int a = 0; a < 3; ++a)
                for (int k = 0; k < historyLength; ++k)
                    history[c][a][k][l] = history[c][a][k + historyLength][l] = arrays[a][o.historyPosition + k];
        }
    }
}

void VoiceLanes::writeState (QuelmaVoice* const* voices, int count) const noexcept
{
    for (int l = 0; l < count; ++l)
    {
        QuelmaVoice& v = *voices[l];

        for (int j = 0; j < QuelmaVoice::unisonSlots; ++j)
        {
            // A double holds any 32-bit count exactly, so the phase goes back without rounding and
            // is always below 1.
            v.osc1Phase[j] = osc1Phase[j][l] / phaseUnits;
            v.osc2Phase[j] = osc2Phase[j][l] / phaseUnits;
        }
        v.subPhase = subPhase[l] / phaseUnits;

        v.filterLeft = { filterState[0][0][l], filterState[0][1][l] };
        v.filterRight = { filterState[1][0][l], filterState[1][1][l] };

        HalfBandOversampler* oversamplers[2]{ &v.oversamplerLeft, &v.oversamplerRight };
        for (int c = 0; c < 2; ++c)
        {
            auto& o = *oversamplers[c];
            float* arrays[3]{ o.inputHistory, o.evenPhaseHistory, o.oddPhaseHistory };
            // Both halves of the doubled history are copied along with the shared position, so the
            // voice can go on later in another group or alone.
            for (int a = 0; a < 3; ++a)
                for (int k = 0; k < 2 * historyLength; ++k)
                    arrays[a][k] = history[c][a][k][l];
            o.historyPosition = historyPosition;
        }
    }
}

void VoiceLanes::renderSources (int numSamples) noexcept
{
    const PhaseConstants k{ load (lowestFrequency), load (highestFrequency), load (toPhaseUnits), load (inverseRate) };
    const __m128 lanesBase1 = load (base1), lanesBase2 = load (base2), lanesBaseSub = load (baseSub);

    for (int i = 0; i < numSamples; ++i)
    {
        const int at = i * numLanes;

        // The modulation and the drift are a factor on the note's own pitch.
        const __m128 offset = mul (load (stages[QuelmaVoice::pitchOffsetStage] + at), set (1.0f / 12.0f));
        // Semitones over 12 and cents over 1200 both give octaves, which is what exp2 takes.
        const __m128 drift = mul (load (stages[QuelmaVoice::driftStage] + at), set (1.0f / 1200.0f));
        const __m128 frequency1 = mul (lanesBase1, lanes::exp2 (add (offset, drift)));
        // The second oscillator moves against the first: an offset of 12 semitones doubles
        // frequency1 but multiplies frequency2 by 2^-0.4, about 0.76.
        const __m128 frequency2 =
            mul (lanesBase2, lanes::exp2 (sub (mul (set (-0.4f), offset), mul (set (0.7f), drift))));
        const __m128 frequencySub = mul (lanesBaseSub, lanes::exp2 (mul (set (0.15f), drift)));

        const __m128 level1 = load (stages[QuelmaVoice::osc1LevelStage] + at);
        const __m128 level2 = load (stages[QuelmaVoice::osc2LevelStage] + at);
        const __m128 gain = load (stages[QuelmaVoice::mixGainStage] + at);

        __m128 l = _mm_setzero_ps(), r = _mm_setzero_ps();
        for (int j = 0; j < numCopies; ++j)
        {
            const auto copyInUse = _mm_load_si128 (reinterpret_cast<const __m128i*> (inUse[j]));
            const __m128 v1 =
                oscillatorLanes (osc1Wave, osc1Phase[j], mul (frequency1, load (osc1Ratio[j])), copyInUse, k);
            const __m128 v2 =
                oscillatorLanes (osc2Wave, osc2Phase[j], mul (frequency2, load (osc2Ratio[j])), copyInUse, k);
            const __m128 mix = mul (add (mul (v1, level1), mul (v2, level2)), gain);
            l = add (l, mul (mix, load (panLeft[j])));
            r = add (r, mul (mix, load (panRight[j])));
        }

        // The sub follows the played note an octave down, with a little of the drift and nothing else.
        const __m128 subValue = oscillatorLanes (0, subPhase, frequencySub, _mm_set1_epi32 (-1), k);
        // Noise and sub skip the copies' pan gains and go equally to both sides, at 0.7071 each,
        // which keeps their summed power at that of one full channel.
        const __m128 centre = mul (add (load (stages[QuelmaVoice::noiseStage] + at),
                                        mul (subValue, load (stages[QuelmaVoice::subLevelStage] + at))),
                                   set (0.7071f));

        _mm_store_ps (left + at, add (l, centre));
        _mm_store_ps (right + at, add (r, centre));
    }
}

void VoiceLanes::renderSaturators (int numSamples) noexcept
{
    const __m128 up = set (upCentre), down = set (downCentre);
    float* channels[2]{ left, right };

    for (int i = 0; i < numSamples; ++i)
    {
        const int at = i * numLanes;
        // One curve per sample serves both channels, as they share drive and core; its divisions
        // are then done once.
        const CurveLanes curve (load (stages[QuelmaVoice::driveStage] + at),
                                load (stages[QuelmaVoice::coreStage] + at));

        // The position steps backwards, so older values follow the newest at rising indices. It
        // moves once per sample, before the channel loop, because both channels and all three
        // histories use it.
        historyPosition = historyPosition == 0 ? historyLength - 1 : historyPosition - 1;
        const int position = historyPosition;

        for (int c = 0; c < 2; ++c)
        {
            auto& input = history[c][0];
            auto& evenPhase = history[c][1];
            auto& oddPhase = history[c][2];

            // Zero-stuffing to twice the rate and low-passing gives two phases: the even one through
            // the taps at odd distances from the centre, the odd one through the centre tap alone.
            const __m128 x = load (channels[c] + at);
            push (input, position, x);
            // The curve is applied to both double-rate samples rather than to the input, so that
            // much of the harmonics it adds can be filtered off before the rate is halved.
            const __m128 even = curve (dotLanes (upTaps, x, input + position));
            const __m128 odd = curve (mul (up, load (input[position + HalfBandOversampler::centreDelay])));

            // The decimator keeps every second double-rate sample.
            push (evenPhase, position, even);
            push (oddPhase, position, odd);
            // The odd sample is the later of the pair and so the newest input of the decimator.
            // Apart from its centre, a half-band filter has zero taps at even distances, so the
            // even samples are needed only at the centre delay.
            const __m128 y = add (dotLanes (downTaps, odd, oddPhase + position),
                                  mul (down, load (evenPhase[position + HalfBandOversampler::centreDelay])));
            _mm_store_ps (channels[c] + at, y);
        }
    }
}

void VoiceLanes::renderFilters (int numSamples, juce::AudioBuffer<float>& buffer, int startSample) noexcept
{
    const __m128 highest = load (maximumCutoff), lowest = set (28.0f);
    const __m128 piOverRate = mul (set (juce::MathConstants<float>::pi), load (inverseRate));
    float* channels[2]{ left, right };

    for (int i = 0; i < numSamples; ++i)
    {
        const int at = i * numLanes;

        // LFO 1, the filter envelope and the matrix move the cutoff in semitones.
        const __m128 ratio = lanes::exp2 (_mm_div_ps (load (stages[QuelmaVoice::semitoneStage] + at), set (12.0f)));
        // The limits come before the tangent, which has a pole where the cutoff is half the rate.
        // With 12 semitones and a base of 1000 Hz the ratio is 2 and the cutoff 2000 Hz, if the
        // voice's maximum allows it.
        const __m128 cutoff = clamp (mul (ratio, load (stages[QuelmaVoice::cutoffHzStage] + at)), lowest, highest);

        // As JUCE's StateVariableTPTFilter makes them, shared by both channels.
        const __m128 g = lanes::tan (mul (piOverRate, cutoff));
        const __m128 r2 = _mm_div_ps (set (1.0f), load (stages[QuelmaVoice::qStage] + at));
        // Solves the filter's feedback loop in closed form, so highPass can be found from the
        // input and the two stored states without a sample of delay.
        const __m128 h = _mm_div_ps (set (1.0f), add (add (set (1.0f), mul (r2, g)), mul (g, g)));
        const __m128 gain = load (stages[QuelmaVoice::gainStage] + at);

        for (int c = 0; c < 2; ++c)
        {
            float* s = filterState[c][0];
            float* s2Pointer = filterState[c][1];
            // Both states are loaded before either is stored, as the equations below need the
            // values from the previous sample.
            const __m128 s1 = load (s), s2 = load (s2Pointer);
            const __m128 highPass = mul (h, sub (sub (load (channels[c] + at), mul (s1, add (g, r2))), s2));
            const __m128 bandPass = add (mul (highPass, g), s1);
            _mm_store_ps (s, add (mul (highPass, g), bandPass));
            const __m128 lowPass = add (mul (bandPass, g), s2);
            _mm_store_ps (s2Pointer, add (mul (bandPass, g), lowPass));
            // One pass yields all three outputs, so the type only selects; any value other than 1
            // or 2 gives the low-pass.
            const __m128 filtered = filterType == 1 ? highPass : filterType == 2 ? bandPass : lowPass;
            // The gain comes after the filter and never enters its states, so level changes don't
            // disturb the resonance.
            _mm_store_ps (channels[c] + at, mul (filtered, gain));
        }
    }

    // The lanes summed into the output, four samples at a time through a transpose.
    for (int c = 0; c < numOutputChannels; ++c)
    {
        float* out = buffer.getWritePointer (c, startSample);
        const float* lanesOut = channels[c];
        int i = 0;
        for (; i + 4 <= numSamples; i += 4)
        {
            __m128 a = load (lanesOut + i * numLanes), b = load (lanesOut + (i + 1) * numLanes),
                   e = load (lanesOut + (i + 2) * numLanes), d = load (lanesOut + (i + 3) * numLanes);
            // Before this each vector holds four voices at one sample; afterwards each holds one
            // voice at four samples, so adding the vectors sums the voices.
            _MM_TRANSPOSE4_PS (a, b, e, d);
            // The output is added to, not replaced, and is loaded unaligned because startSample
            // can be any offset.
            _mm_storeu_ps (out + i, add (_mm_loadu_ps (out + i), add (add (a, b), add (e, d))));
        }
        // Takes the rest when the length is no multiple of four: of 10 samples, the last two. The
        // voices are summed in the same pairs as above, so rounding doesn't depend on where a
        // sample falls.
        for (; i < numSamples; ++i)
        {
            const float* v = lanesOut + i * numLanes;
            out[i] += (v[0] + v[1]) + (v[2] + v[3]);
        }
    }
}

#else

void VoiceLanes::render (QuelmaVoice* const* voices, int count, juce::AudioBuffer<float>& buffer, int startSample,
                         int numSamples) noexcept
{
    // There is no grouping here: the voices are added to the buffer one after another in the order
    // given, and a count of zero leaves it untouched.
    for (int i = 0; i < count; ++i)
        voices[i]->renderNextBlock (buffer, startSample, numSamples);
}

#endif
