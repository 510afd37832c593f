/*
 * Plays one loaded sample through a fixed pool of voices and adds the sound to the caller's
 * buffer. A block begins with beginBlock, which stores the settings and picks up a new sample;
 * handleEvent and renderOneShot then alternate along the block. Events change voice states and two
 * records of keys, the mono stack and keysDown. Rendering sums the voices in a scratch buffer,
 * then applies the voice-count gain, filter and soft clip. prepare must come first, since
 * rendering returns early while the scratch buffer is empty. Loading threads and the audio thread
 * meet at one pending slot under a spin lock.
 */
#include "engine/OneShotSampler.h"
#include "engine/MidiBytes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Keeps a value in [low, high]; a NaN gives low, so a bad parameter value cannot reach a position.
template <typename T> T limit (T low, T high, T value) noexcept
{
    return value >= low ? (value <= high ? value : high) : low;
}

// Reads between two neighbouring frames: position 10.25 gives three quarters of frame 10 and one
// quarter of frame 11. The buffer needs at least one frame, which the callers check. On the last
// frame both neighbours are the same, so nothing past the end is read.
float interpolate (const juce::AudioBuffer<float>& buffer, int channel, double position) noexcept
{
    const int last = buffer.getNumSamples() - 1;
    const double p = limit (0.0, (double) last, position);
    const int i = (int) p;
    const int j = juce::jmin (i + 1, last);
    const float* x = buffer.getReadPointer (juce::jlimit (0, buffer.getNumChannels() - 1, channel));
    return x[i] + (x[j] - x[i]) * (float) (p - (double) i);
}

// Above 0.82 the sampler's output bends smoothly towards 1 without reaching it.
float softClip (float x) noexcept
{
    const float magnitude = std::abs (x);
    if (magnitude <= 0.82f)
        return x;

    // The curve has slope 1 at the knee, so it joins the straight part without a corner. An input
    // of 1.0 gives 0.82 + 0.18 * tanh(1), about 0.957.
    return std::copysign (0.82f + 0.18f * std::tanh ((magnitude - 0.82f) / 0.18f), x);
}

// What every voice of one block shares.
struct SampleBlock
{
    bool loop = false;
    double startPos = 0.0, endPos = 0.0, loopPos = 0.0;
    double sampleRate = 44100.0;
    float level = 1.0f;
    // Release gain lost per output sample, so a release is a straight line down.
    float releaseStep = 0.0f;
};

// Adds one voice into the scratch channels for count samples. Stops early when the voice ends;
// returns the number of samples it sounded.
int renderSampleVoice (SampleVoice& voice, const juce::AudioBuffer<float>& sample, const SampleBlock& block,
                       double crossfade, float* const* scratch, int numChannels, int count)
{
    const int sampleChannels = sample.getNumChannels();
    // A voice plays the way it started: SAMPLE_REVERSE turns the notes that follow it, and a voice
    // travelling against the switch would never meet the end it looks for. A voice whose key went up
    // unlooped never loops, for no key-up would come to end it.
    const bool reverse = std::signbit (voice.increment);
    const bool loop = block.loop && ! voice.playsOut;
    // Crossfade length and the two places where it begins, in sample frames. With a loop from 400
    // to 1000 and a length of 100, a forward voice fades from 900 on and a reverse voice from 500
    // down.
    const double C = crossfade;
    const double D = block.endPos - C;
    const double E = block.loopPos + C;
    constexpr float halfPi = juce::MathConstants<float>::halfPi;

    for (int n = 0; n < count; ++n)
    {
        double F = voice.position;
        // Length of the edge fades in sample frames: 4 ms of output at the voice's own speed, so a
        // note played twice as fast fades over twice the frames in the same time. The minimum of 1
        // keeps the divisions below defined.
        const double H = juce::jmax (std::abs (voice.increment) * block.sampleRate * 0.004, 1.0);
        float G = 1.0f;

        if (! reverse)
        {
            if (F >= block.endPos)
            {
                if (! loop)
                {
                    voice.active = false;
                    // Sample n has not been written yet, so n is exactly the number of samples
                    // that sounded. The caller relies on this to time the voice-count gain.
                    return n;
                }

                // The jump goes past the loop start by the crossfade length, because the crossfade
                // has already played those frames. The cap keeps the voice inside the region when
                // the loop is only a frame or so long.
                voice.position = F = juce::jmin (E, block.endPos - 1.0);
            }

            if (F < block.startPos + H)
                G = (float) limit (0.0, 1.0, (F - block.startPos) / H);
            // A looping voice gets no fade at the end, as the crossfade covers the jump there.
            if (! loop && F > block.endPos - H)
                G *= (float) limit (0.0, 1.0, (block.endPos - F) / H);
        }
        else
        {
            if (loop)
            {
                // Mirror of the forward jump: the frames from the region's end down to D were
                // already heard in the crossfade, so the voice carries on from D.
                if (F <= block.loopPos)
                    voice.position = F = juce::jmax (D, block.loopPos + 1.0);
            }
            else if (F <= block.startPos)
            {
                voice.active = false;
                return n;
            }

            if (F > block.endPos - H)
                G = (float) limit (0.0, 1.0, (block.endPos - F) / H);
            if (! loop && F < block.startPos + H)
                G *= (float) limit (0.0, 1.0, (F - block.startPos) / H);
        }

        if (voice.glideStepsLeft > 0)
        {
            voice.increment *= voice.glideMultiplier;
            // The last step sets the target outright, which removes the rounding error gathered by
            // the repeated multiplication.
            if (--voice.glideStepsLeft == 0)
                voice.increment = voice.glideTargetIncrement;
        }

        // The release gain is lowered before it is used, and a voice that reaches zero ends here
        // whether or not it loops. This is how a looping voice stops after its key goes up.
        if (voice.releasing)
        {
            voice.releaseGain -= block.releaseStep;
            if (voice.releaseGain <= 0.0f)
            {
                voice.releasing = false;
                voice.active = false;
                return n;
            }

            G *= voice.releaseGain;
        }

        const float amp = block.level * voice.gain * G;

        // The loop's crossfade: approaching the loop's far edge, the signal from the other edge
        // fades in (equal power), so the jump lands where the faded-in signal already was.
        bool crossfading = false;
        double otherPosition = 0.0;
        float t = 0.0f;

        if (loop)
        {
            // With the loop from 400 to 1000 and a crossfade of 100, a voice at 950 has t = 0.5
            // and mixes in frame 450, both at a gain of about 0.707. Near 1000 the other position
            // nears 500, just where the jump lands.
            if (! reverse && F >= D && F < block.endPos)
            {
                crossfading = true;
                t = (float) limit (0.0, 1.0, (F - D) / C);
                otherPosition = juce::jmin (F - D + block.loopPos, block.endPos - 1.0);
            }
            else if (reverse && F > block.loopPos && F <= E)
            {
                crossfading = true;
                t = (float) limit (0.0, 1.0, (E - F) / C);
                otherPosition = juce::jmax (block.endPos - (E - F), block.loopPos + 1.0);
            }
        }

        const float fadeIn = crossfading ? std::sin (t * halfPi) : 0.0f;
        const float fadeOut = crossfading ? std::cos (t * halfPi) : 1.0f;

        for (int c = 0; c < numChannels; ++c)
        {
            // A sample with fewer channels than the output repeats its last channel, so a mono
            // sample sounds on both sides.
            const int sampleChannel = juce::jmin (c, sampleChannels - 1);
            float L = interpolate (sample, sampleChannel, F);

            if (crossfading)
                L = interpolate (sample, sampleChannel, otherPosition) * fadeIn + L * fadeOut;

            scratch[c][n] += amp * L;
        }

        // Moved after the write, so between calls the position is the next frame to read and a
        // voice continues without a gap across pieces and blocks.
        voice.position += voice.increment;
    }

    return count;
}

constexpr double polyGainGlideSeconds = 0.01;

// Lowers the level as voices add up, by less than a full division: one voice gives 1, two about
// 0.785 and eight about 0.483. The count must be above zero, which setSamplePolyTarget makes sure
// of.
float polyGainFor (int activeVoices) noexcept
{
    return 1.0f / std::pow ((float) activeVoices, 0.35f);
}
} // namespace

void OneShotSampler::prepare (double newSampleRate, int maximumBlockSize, int numChannels, const Settings& newSettings)
{
    sampleRate = newSampleRate;
    settings = newSettings;

    // Each filter keeps its own coefficient object, sized here for a biquad, so that the audio
    // thread only ever overwrites the values in place.
    const auto coefficients =
        juce::dsp::IIR::ArrayCoefficients<float>::makeLowPass (sampleRate, (float) (0.25 * sampleRate));

    for (auto* filter : { &sampleFilterLeft, &sampleFilterRight })
    {
        *filter->coefficients = coefficients;
        // Resetting after the coefficients are in place lets the filter size its state for a
        // biquad here, not on the audio thread.
        filter->reset();
    }

    // The coefficients above are placeholders. Without forgetting the last settings,
    // updateSampleFilter could find them unchanged and leave the placeholder low-pass in use.
    forgetFilterSettings();

    sampleStartSmoother.reset (sampleRate, 0.015);
    sampleLoopStartSmoother.reset (sampleRate, 0.015);
    sampleEndSmoother.reset (sampleRate, 0.015);
    // Sets value and target together, so the first block does not sweep in from an earlier region.
    sampleStartSmoother.setCurrentAndTargetValue (settings.start);
    sampleLoopStartSmoother.setCurrentAndTargetValue (settings.loopStart);
    sampleEndSmoother.setCurrentAndTargetValue (settings.end);

    sampleScratchBuffer.setSize (juce::jmax (1, numChannels), juce::jmax (1, maximumBlockSize), false, true, false);
}

void OneShotSampler::stopVoices() noexcept
{
    releaseSampleVoicesForNote (-1);
}

void OneShotSampler::reset() noexcept
{
    releaseSampleVoicesForNote (-1);
    // Needed besides the call above, which empties the stack only if a voice was active.
    numSampleHeldNotes = 0;
    resetFilter();
    forgetFilterSettings();
}

void OneShotSampler::resetFilter() noexcept
{
    sampleFilterLeft.reset();
    sampleFilterRight.reset();
}

void OneShotSampler::forgetFilterSettings() noexcept
{
    // The cutoff compared against this is at least 30 at ordinary sample rates, so -1 forces the
    // next updateSampleFilter to work out new coefficients.
    lastSampleFilterCutoff = -1.0f;
    lastSampleFilterResonance = -1.0f;
    lastSampleFilterType = -1;
}

std::shared_ptr<const OneShotData> OneShotSampler::handOver (std::shared_ptr<const OneShotData> next)
{
    const juce::SpinLock::ScopedLockType slot (oneShotLock);
    std::swap (pendingOneShot, next);
    // The flag, not the pointer, marks a waiting hand-over, because a null pointer is a valid
    // request to clear the sample. If a second load arrives before the audio thread took the
    // first, the first is returned without having played.
    oneShotPending = true;
    return next;
}

bool OneShotSampler::takeRetired (std::shared_ptr<const OneShotData>& retired)
{
    const juce::SpinLock::ScopedLockType slot (oneShotLock);
    if (oneShotPending)
        return false;

    retired = std::move (pendingOneShot);
    pendingOneShot = nullptr;
    // True does not promise a sample: retired is null when nothing was parked in the slot.
    return true;
}

std::shared_ptr<const OneShotData> OneShotSampler::getPendingSample() const
{
    const juce::SpinLock::ScopedLockType slot (oneShotLock);
    return pendingOneShot;
}

bool OneShotSampler::isHandOverWaiting() const
{
    const juce::SpinLock::ScopedLockType slot (oneShotLock);
    return oneShotPending;
}

int OneShotSampler::getNumActiveVoices() const noexcept
{
    int count = 0;
    for (const auto& voice : sampleVoices)
        count += voice.active ? 1 : 0;
    return count;
}

void OneShotSampler::takePendingOneShot() noexcept
{
    // The audio thread must not wait for a loading thread. If the lock is held it keeps its
    // current sample, and since the flag stays set, the next block tries again.
    if (! oneShotLock.tryEnter())
        return;

    if (oneShotPending)
    {
        // A swap, not an assignment: the previous sample waits in the pending slot until the
        // next load or clear releases it on that thread.
        audioOneShot.swap (pendingOneShot);
        oneShotPending = false;

        // Positions and increments were worked out from the old sample's length and rate, so the
        // voices cannot carry over. The key records stay, so in mono an older held key can still
        // come back on the new sample.
        for (auto& voice : sampleVoices)
            voice = SampleVoice();

        sampleFilterLeft.reset();
        sampleFilterRight.reset();
        samplePolyGain = samplePolyTarget = 1.0f;
        samplePolyRampLeft = 0;
        sampleFilterTailLeft = 0;
    }

    oneShotLock.exit();
}

bool OneShotSampler::hasPlayableOneShot() const noexcept
{
    return audioOneShot != nullptr && audioOneShot->buffer.getNumSamples() >= OneShotData::minPlayableFrames;
}

void OneShotSampler::beginBlock (const Settings& blockSettings) noexcept
{
    settings = blockSettings;
    takePendingOneShot();

    // The stack serves mono alone. Emptying it here means that switching mono on later starts with
    // no stale keys, while keysDown still remembers those physically held.
    if (! settings.mono)
        numSampleHeldNotes = 0;
}

void OneShotSampler::setSamplePolyTarget (int activeVoices) noexcept
{
    // With no voices left the gain stays where it was, so the division in polyGainFor is not
    // reached with zero.
    if (activeVoices <= 0)
        return;

    const float target = polyGainFor (activeVoices);
    // An unchanged target leaves a ramp in progress alone; restarting it on every call would
    // stretch the glide.
    if (target == samplePolyTarget)
        return;

    // A new voice count glides its gain in over a fixed time, wherever the change falls, so that the
    // level does not depend on how the host splits the audio into blocks.
    samplePolyTarget = target;
    samplePolyRampLeft = juce::jmax (1, (int) std::lround (polyGainGlideSeconds * sampleRate));
    // The ramp starts from the present gain, even in mid-glide, so there is no step. Going from
    // one voice to two at 44100 Hz takes 441 samples of about -0.00049 each.
    samplePolyStep = (target - samplePolyGain) / (float) samplePolyRampLeft;
}

float OneShotSampler::nextSamplePolyGain() noexcept
{
    if (samplePolyRampLeft > 0)
    {
        // The final step takes the target itself, so rounding in the added steps does not remain.
        samplePolyGain = --samplePolyRampLeft == 0 ? samplePolyTarget : samplePolyGain + samplePolyStep;
    }

    return samplePolyGain;
}

void OneShotSampler::handleEvent (const juce::MidiMessageMetadata& metadata) noexcept
{
    // The messages handled here all have three bytes; shorter ones are dropped before data[1] and
    // data[2] are read.
    if (metadata.numBytes < 3)
        return;

    if (! hasPlayableOneShot())
    {
        forgetKeyLetGo (metadata);
        return;
    }

    const bool mono = settings.mono;
    const bool legato = settings.legato;

    // Raw bytes, not MidiMessage: building one for a long SysEx would allocate.
    const auto status = metadata.data[0] & 0xf0;
    // The channel bits were masked off the status, so notes from any MIDI channel play. The mask
    // on the note keeps it in 0 to 127, the range of the arrays it indexes.
    const int note = metadata.data[1] & 0x7f;
    const int velocity = metadata.data[2] & 0x7f;
    const float gain = (float) velocity / 127.0f;

    // A host's panic: All Notes Off releases every voice as its note-off would, All Sound Off
    // cuts them at once; either way no key is held any more.
    if (status == 0xb0 && (note == 123 || note == 120))
    {
        if (note == 123)
            releaseAllSampleVoices();
        else
            releaseSampleVoicesForNote (-1);

        numSampleHeldNotes = 0;
        keysDown.clear();
        return;
    }

    // A note-on with velocity 0 counts as a note-off and falls to the branch below.
    if (status == 0x90 && velocity > 0)
    {
        sampleNoteGains[note] = gain;
        keysDown.insert (note);

        if (mono)
        {
            // Removing the key first keeps the stack free of duplicates and puts a restruck key on
            // top: with 60 and 64 held, striking 60 again gives 64, 60.
            removeSampleHeldNote (note);
            if (numSampleHeldNotes < 32)
                sampleHeldNotes[numSampleHeldNotes++] = note;

            // Voices already fading out do not count. glideSampleVoice skips them, so gliding with
            // nothing else sounding would leave the new note silent.
            bool sounding = false;
            for (const auto& voice : sampleVoices)
                sounding = sounding || (voice.active && ! voice.releasing);

            if (legato && sounding)
            {
                glideSampleVoice (note);
            }
            else
            {
                // The old voice fades out while the new one starts in another slot, so a mono
                // retrigger overlaps briefly instead of cutting.
                releaseAllSampleVoices();
                startSampleVoice (note, gain);
            }
        }
        else
        {
            startSampleVoice (note, gain);
        }
    }
    else if (status == 0x80 || status == 0x90)
    {
        keyUp (note);
    }
}

void OneShotSampler::forgetKeysLetGo (const juce::MidiBuffer& midi) noexcept
{
    for (const auto metadata : midi)
        forgetKeyLetGo (metadata);
}

void OneShotSampler::forgetKeysDown() noexcept
{
    keysDown.clear();
    numSampleHeldNotes = 0;
}

void OneShotSampler::forgetKeyLetGo (const juce::MidiMessageMetadata& metadata) noexcept
{
    if (midibytes::isNoteOff (metadata))
    {
        const int note = midibytes::noteNumber (metadata);
        keysDown.erase (note);
        removeSampleHeldNote (note);
    }
    else if (midibytes::isPanic (metadata))
    {
        keysDown.clear();
        numSampleHeldNotes = 0;
    }
}

// Decides what a lifted key does. In mono an older held key takes over if the top one was lifted;
// if no key is left, or in poly, the voices are released when gated or looping and otherwise play
// to the end of the region.
void OneShotSampler::keyUp (int note) noexcept
{
    keysDown.erase (note);

    if (settings.mono)
    {
        // Must be read before the removal below changes the top. With 60, 64 and 67 held, lifting
        // 64 leaves 67 sounding, while lifting 67 brings back 64.
        const bool wasTop = numSampleHeldNotes > 0 && sampleHeldNotes[numSampleHeldNotes - 1] == note;
        removeSampleHeldNote (note);

        if (numSampleHeldNotes > 0)
        {
            if (wasTop)
            {
                // The older key comes back with the velocity it was struck with.
                const int previous = sampleHeldNotes[numSampleHeldNotes - 1];

                if (settings.legato)
                {
                    glideSampleVoice (previous);
                }
                else
                {
                    releaseAllSampleVoices();
                    startSampleVoice (previous, sampleNoteGains[previous]);
                }
            }
        }
        else if (settings.gate || settings.loop)
        {
            // A looping voice has no end of its own, so it is released even with gate off.
            releaseAllSampleVoices();
        }
        else
        {
            letVoicesPlayOut (-1);
        }
    }
    else if (settings.gate || settings.loop)
    {
        releaseSampleVoicesForNote (note);
    }
    else
    {
        letVoicesPlayOut (note);
    }
}

void OneShotSampler::letVoicesPlayOut (int note) noexcept
{
    for (auto& voice : sampleVoices)
        if (voice.active && ! voice.releasing && (note < 0 || voice.note == note))
            voice.playsOut = true;
}

void OneShotSampler::releaseKeysDown() noexcept
{
    // In mono, oldest first, so that the voice never falls back to a key that is about to go up too: the
    // keys struck before mono came on (never on its stack), then the stack from its oldest.
    int notes[128];
    // Works from a copy, because keyUp erases from keysDown during the walk. The array has room
    // for all 128 note numbers.
    const int count = keysDown.copyAscending (notes);
    for (int i = 0; i < count; ++i)
    {
        bool stacked = false;
        for (int k = 0; k < numSampleHeldNotes; ++k)
            stacked = stacked || sampleHeldNotes[k] == notes[i];

        if (! (settings.mono && stacked))
            keyUp (notes[i]);
    }

    // Each keyUp takes the bottom entry off the stack, so the loop ends. With 60, 64 and 67
    // stacked, 60 and 64 leave without effect, and 67 then empties the stack and lets the voice
    // go.
    while (settings.mono && numSampleHeldNotes > 0)
        keyUp (sampleHeldNotes[0]);

    keysDown.clear();
}

// Renders in fixed stages: region, voice count, filter settings, then piece by piece the voices,
// their gain, the filter and the clip. The region and crossfade lengths hold for the whole call,
// while glides, releases and the voice-count gain move sample by sample.
void OneShotSampler::renderOneShot (juce::AudioBuffer<float>& buffer, int startSample, int numSamples) noexcept
{
    if (! hasPlayableOneShot() || numSamples <= 0)
        return;

    // The smoothers advance ahead of the check for silence below, so the region keeps following
    // its settings while no voice sounds.
    sampleStartSmoother.setTargetValue (limit (0.0f, 0.995f, settings.start));
    sampleLoopStartSmoother.setTargetValue (limit (0.0f, 0.999f, settings.loopStart));
    sampleEndSmoother.setTargetValue (limit (0.001f, 1.0f, settings.end));
    const float start = sampleStartSmoother.skip (numSamples);
    const float loopStart = sampleLoopStartSmoother.skip (numSamples);
    const float end = sampleEndSmoother.skip (numSamples);

    // The region is at least 0.3 % of the sample long and the loop start lies inside it.
    const float s = limit (0.0f, 0.997f, start);
    // With start 0.5 and end 0.4 the region becomes 0.5 to 0.503, and any loop start is then held
    // at 0.5015. The end is at least 0.003 past the start, so the loop start's two margins of
    // 0.0015 cannot cross.
    const float e = end < s + 0.003f ? s + 0.003f : juce::jmin (end, 1.0f);
    const float l = loopStart < s + 0.0015f ? s + 0.0015f : juce::jmin (e - 0.0015f, loopStart);

    const auto& sample = audioOneShot->buffer;
    const double last = (double) (sample.getNumSamples() - 1);

    int activeVoices = 0;
    for (const auto& voice : sampleVoices)
        activeVoices += voice.active ? 1 : 0;

    if (activeVoices == 0 && sampleFilterTailLeft <= 0)
        return;

    const double rate = sampleRate;

    SampleBlock block;
    block.loop = settings.loop;
    block.startPos = last * (double) s;
    block.endPos = last * (double) e;
    block.loopPos = last * (double) l;
    block.sampleRate = rate;
    block.level = limit (0.0f, 1.0f, settings.level) * 1.1f;
    // A release lasts 12 ms, about 529 samples at 44100 Hz, and at least 16 samples at very low
    // rates.
    block.releaseStep = 1.0f / (float) juce::jmax (0.012 * rate, 16.0);

    // The scratch buffer is sized in prepareToPlay; a longer range than promised is rendered in
    // pieces rather than growing it here.
    const int numChannels = juce::jmin (buffer.getNumChannels(), sampleScratchBuffer.getNumChannels());
    const int chunkLength = sampleScratchBuffer.getNumSamples();
    if (numChannels == 0 || chunkLength == 0)
        return;

    double crossfades[8];
    // Each voice crossfades over 12 ms of output at its own speed, but over no more than a fifth
    // of the loop. At increment 1 and 44100 Hz that is about 529 frames, cut to 200 for a loop of
    // 1000. The floor of 1 prevents a division by zero in renderSampleVoice.
    for (int v = 0; v < 8; ++v)
        crossfades[v] = juce::jmax (1.0, juce::jmin (0.2 * juce::jmax (block.endPos - block.loopPos, 1.0),
                                                     std::abs (sampleVoices[v].increment) * rate * 0.012));

    updateSampleFilter();
    // Catches voices started since the last call; those that end during this one are counted off
    // in the loop below.
    setSamplePolyTarget (activeVoices);

    // The filter rings on for a while after the last voice ends, then rests until the next note.
    const int filterTail = (int) rate;

    for (int first = 0; first < numSamples; first += chunkLength)
    {
        const int count = juce::jmin (chunkLength, numSamples - first);
        // The voices add into the scratch buffer, so it must be cleared before each piece.
        sampleScratchBuffer.clear (0, count);
        float* const* scratch = sampleScratchBuffer.getArrayOfWritePointers();

        // Where each voice that ends in this piece stops: the voice-count gain follows from there.
        // The unused entries sort last, so the whole array is sorted: a sort of a fixed eight
        // gives GCC no path past the array's end to warn about.
        int stops[8];
        std::fill (std::begin (stops), std::end (stops), std::numeric_limits<int>::max());
        int numStops = 0;
        int soundingEnd = 0;

        // All voices are rendered before the gain is applied, since the gain needs to know where
        // each of them stopped.
        for (int v = 0; v < 8; ++v)
        {
            if (! sampleVoices[v].active)
                continue;

            const int sounded =
                renderSampleVoice (sampleVoices[v], sample, block, crossfades[v], scratch, numChannels, count);
            soundingEnd = juce::jmax (soundingEnd, sounded);

            if (! sampleVoices[v].active)
                stops[numStops++] = sounded;
        }

        int filtered = count;

        if (activeVoices > 0)
        {
            std::sort (std::begin (stops), std::end (stops));
            int nextStop = 0;

            for (int i = 0; i < count; ++i)
            {
                // With three voices and one stopping at sample 100, samples 0 to 99 aim for the
                // gain of three and the glide to two begins at 100. A stop lies before count, so
                // activeVoices is right again for the next piece.
                for (; nextStop < numStops && stops[nextStop] <= i; ++nextStop)
                    setSamplePolyTarget (--activeVoices);

                const float gain = nextSamplePolyGain();
                for (int c = 0; c < numChannels; ++c)
                    scratch[c][i] *= gain;
            }

            // Filtering runs on past the last voice by up to one second. If the voices end at 200
            // in a piece of 512 at 44100 Hz, 312 samples of ring are used here and 43788 remain
            // for later.
            filtered = juce::jmin (count, soundingEnd + filterTail);
            sampleFilterTailLeft = juce::jmax (0, filterTail - (count - soundingEnd));
        }
        else
        {
            // With no voice sounding, the filter is fed silence and its remaining time runs down.
            filtered = juce::jmin (count, sampleFilterTailLeft);
            sampleFilterTailLeft -= filtered;
        }

        if (numChannels >= 1)
            for (int i = 0; i < filtered; ++i)
                scratch[0][i] = sampleFilterLeft.processSample (scratch[0][i]);

        if (numChannels >= 2)
            for (int i = 0; i < filtered; ++i)
                scratch[1][i] = sampleFilterRight.processSample (scratch[1][i]);

        for (int c = 0; c < numChannels; ++c)
        {
            float* x = scratch[c];

            for (int i = 0; i < filtered; ++i)
            {
                // A recursive filter that has taken in a NaN or infinity keeps giving them out.
                // Clearing both states stops that for the next piece; the rest of this piece is
                // already filtered, so its bad samples are silenced one by one.
                if (! std::isfinite (x[i]))
                {
                    x[i] = 0.0f;
                    sampleFilterLeft.reset();
                    sampleFilterRight.reset();
                }

                x[i] = softClip (x[i]);
            }

            // The clip acted on the sampler's own sum, so sound already in the buffer is added to
            // and not bent.
            buffer.addFrom (c, startSample + first, sampleScratchBuffer, c, 0, filtered);
        }
    }
}

void OneShotSampler::updateSampleFilter() noexcept
{
    const double rate = sampleRate;
    const float cutoff = settings.cutoff;
    // Holds the cutoff between 30 Hz and 0.45 of the sample rate, 19845 Hz at 44100. The
    // comparison is written so that a NaN gives 30.
    const float fc = cutoff >= 30.0f ? juce::jmin (cutoff, (float) (0.45 * rate)) : 30.0f;
    const float r = limit (0.0f, 1.0f, settings.resonance);
    const int type = settings.filterType;

    // Changes too small to matter skip the recalculation. The comparison is with the values last
    // applied, so a slow sweep adds up until it passes the threshold.
    if (type == lastSampleFilterType && std::abs (fc - lastSampleFilterCutoff) <= 0.5f &&
        std::abs (r - lastSampleFilterResonance) <= 0.0005f)
        return;

    using Maker = juce::dsp::IIR::ArrayCoefficients<float>;
    // Resonance 0 to 1 becomes a Q of 0.707 to 3.707.
    const float q = 0.707f + 3.0f * r;
    const auto coefficients = type == 1   ? Maker::makeHighPass (rate, fc, q)
                              : type == 2 ? Maker::makeBandPass (rate, fc, q)
                                          : Maker::makeLowPass (rate, fc, q);

    *sampleFilterLeft.coefficients = coefficients;
    *sampleFilterRight.coefficients = coefficients;
    lastSampleFilterCutoff = fc;
    lastSampleFilterResonance = r;
    lastSampleFilterType = type;
}

// Takes the first free voice, else the oldest one in release, else the oldest of all, so a note is
// not refused when all eight are busy. A lower age means an earlier start.
void OneShotSampler::startSampleVoice (int note, float gain) noexcept
{
    if (! hasPlayableOneShot())
        return;

    SampleVoice* chosen = nullptr;

    for (auto& voice : sampleVoices)
        if (! voice.active)
        {
            chosen = &voice;
            break;
        }

    if (chosen == nullptr)
        for (auto& voice : sampleVoices)
            if (voice.releasing && (chosen == nullptr || voice.age < chosen->age))
                chosen = &voice;

    if (chosen == nullptr)
        for (auto& voice : sampleVoices)
            if (chosen == nullptr || voice.age < chosen->age)
                chosen = &voice;

    const double last = (double) (audioOneShot->buffer.getNumSamples() - 1);
    const double ratio = std::abs (getSamplePitchRatio (note));
    // Uses the settings directly, not the smoothed region. An end below the start is pulled up to
    // it, so a reversed note begins no earlier than the region's start.
    const float st = limit (0.0f, 1.0f, settings.start);
    const float sampleEnd = settings.end;
    const float en = sampleEnd < st ? st : limit (0.0f, 1.0f, sampleEnd);

    auto& voice = *chosen;
    // A slot may be taken from a voice in mid-release or mid-glide, so each of these states has to
    // be set afresh.
    voice.active = true;
    voice.releasing = false;
    voice.releaseGain = 1.0f;
    voice.glideStepsLeft = 0;
    voice.playsOut = false;
    voice.note = note;
    voice.gain = gain;

    if (settings.reverse)
    {
        // The sign of the increment is the voice's record of its direction, which
        // renderSampleVoice reads back.
        voice.increment = -ratio;
        voice.position = (double) en * last;
    }
    else
    {
        voice.increment = ratio;
        voice.position = (double) st * last;
    }

    voice.glideTargetIncrement = voice.increment;
    voice.age = ++sampleVoiceCounter;
}

void OneShotSampler::glideSampleVoice (int note) noexcept
{
    const double target = std::abs (getSamplePitchRatio (note));
    const double glideSeconds = limit (0.0, 60.0, (double) settings.glide);
    const int steps = (int) (glideSeconds * sampleRate);

    for (auto& voice : sampleVoices)
    {
        if (! voice.active || voice.releasing)
            continue;

        voice.note = note;
        voice.playsOut = false; // it plays the held key now
        voice.glideTargetIncrement = voice.increment < 0.0 ? -target : target;

        // With at most one step there is nothing to spread out, and zero steps would divide by
        // zero below.
        if (steps <= 1)
        {
            voice.increment = voice.glideTargetIncrement;
            voice.glideStepsLeft = 0;
        }
        else
        {
            // An even glide in pitch: the rate moves by the same factor every sample.
            voice.glideMultiplier = std::pow (target / juce::jmax (std::abs (voice.increment), 1.0e-6), 1.0 / steps);
            voice.glideStepsLeft = steps;
        }
    }
}

// Turns semitones into a rate and corrects for the file's sample rate. Note 72 with root 60, no
// tuning, and a 48000 Hz file at 44100 Hz output gives 2 * 48000 / 44100, about 2.177.
double OneShotSampler::getSamplePitchRatio (int note) const noexcept
{
    float semitones = settings.tune + settings.fine / 100.0f;

    if (settings.keytrack)
        semitones += (float) (note - settings.root);

    if (! std::isfinite (semitones))
        semitones = 0.0f;

    const double fileRate = audioOneShot != nullptr ? audioOneShot->sampleRate : 44100.0;
    return std::pow (2.0, (double) semitones / 12.0) * fileRate / sampleRate;
}

// Works in two ways: a note of 0 or more starts the short release on its voices, while a negative
// one cuts every voice without a fade.
void OneShotSampler::releaseSampleVoicesForNote (int note) noexcept
{
    if (note >= 0)
    {
        for (auto& voice : sampleVoices)
            if (voice.active && ! voice.releasing && voice.note == note)
                voice.releasing = true;

        return;
    }

    bool anyActive = false;
    for (auto& voice : sampleVoices)
    {
        // Noted before the flag is cleared, as the stack below is emptied only if something was
        // sounding.
        anyActive = anyActive || voice.active;
        voice.active = false;
        voice.releasing = false;
    }

    // Stopped at once means silent at once: the filter does not ring on after them.
    sampleFilterTailLeft = 0;
    keysDown.clear();

    if (anyActive)
        numSampleHeldNotes = 0;
}

// Starts the fade on every sounding voice but leaves the key records alone, so a caller that means
// to drop the keys, such as the panic, clears them itself.
void OneShotSampler::releaseAllSampleVoices() noexcept
{
    for (auto& voice : sampleVoices)
        if (voice.active && ! voice.releasing)
            voice.releasing = true;
}

// Closes the gap in place and keeps the order of the rest, which the fall-back in keyUp depends
// on. A note that is not on the stack changes nothing.
void OneShotSampler::removeSampleHeldNote (int note) noexcept
{
    int kept = 0;
    for (int i = 0; i < numSampleHeldNotes; ++i)
        if (sampleHeldNotes[i] != note)
            sampleHeldNotes[kept++] = sampleHeldNotes[i];

    numSampleHeldNotes = kept;
}

float OneShotSampler::readSampleInterpolated (int channel, double position) const noexcept
{
    // interpolate needs at least one frame, so an empty sample is answered here with silence.
    if (audioOneShot == nullptr || audioOneShot->buffer.getNumSamples() < 1)
        return 0.0f;

    return interpolate (audioOneShot->buffer, channel, position);
}
