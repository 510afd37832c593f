#pragma once

#include "engine/MidiBytes.h"
#include "engine/QuelmaVoice.h"
#include "engine/VoiceLanes.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <array>

// The polyphonic synthesiser. JUCE's own voice stealing rebuilds its list of candidates on the heap
// for every stolen note; this one makes the same choice from fixed storage, so that a note played
// while every voice sounds allocates nothing on the audio thread. Each block is split at the sample
// of every event that changes what the voices play; between two such events the sounding voices are
// rendered together, side by side in SIMD lanes.
class QuelmaSynthesiser : public juce::Synthesiser
{
public:
    static constexpr int maxStealableVoices = 32;

    // JUCE handles an event less than 32 samples after the previous one at that earlier event's
    // sample; a chord strummed a few samples apart would then start early, and by how much would
    // depend on where the host's blocks begin.
    QuelmaSynthesiser() { setMinimumRenderingSubdivisionSize (1, true); }

    // Renders a stretch of the buffer and takes the events in it, in order, as JUCE's renderNextBlock
    // does (events before startSample are passed over, those at or after its end are taken after the
    // render). The render is split only at notes, pedals and panics, each taken at its own sample;
    // controllers, the pitch wheel and pressure are taken where the render stands, as the voices
    // ignore them, so that a controller drawn at every sample costs no more than a held chord.
    void renderBlock (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi, int startSample, int numSamples)
    {
        const juce::ScopedLock sl (lock);
        const int end = startSample + numSamples;
        const bool hasChannels = buffer.getNumChannels() > 0;
        auto event = midi.findNextSamplePosition (startSample);

        for (; event != midi.cend() && (*event).samplePosition < end; ++event)
        {
            const auto metadata = *event;

            if (changesWhatPlays (metadata) && metadata.samplePosition > startSample)
            {
                if (hasChannels)
                    renderVoices (buffer, startSample, metadata.samplePosition - startSample);
                startSample = metadata.samplePosition;
            }

            handleMidiEvent (metadata.getMessage());
        }

        if (hasChannels && startSample < end)
            renderVoices (buffer, startSample, end - startSample);

        for (; event != midi.cend(); ++event)
            handleMidiEvent ((*event).getMessage());
    }

    // Stops every voice at once and leaves the sustain pedals down where they are: a switch silences the
    // notes, not the player's feet. The sostenuto pedal holds only the notes it caught, and the soft pedal
    // changes nothing here, so neither has more to keep.
    void stopAllNotesKeepingPedals() { allNotesOff (0, false); }

    // For a block the synthesiser does not render (its voices silent): takes the pedals and panics in it,
    // as the render would, and nothing else.
    void followPedals (const juce::MidiBuffer& midi)
    {
        for (const auto metadata : midi)
            if (midibytes::isPedal (metadata) || midibytes::isPanic (metadata))
                handleMidiEvent (metadata.getMessage());
    }

    void handleSustainPedal (int midiChannel, bool isDown) override
    {
        juce::Synthesiser::handleSustainPedal (midiChannel, isDown);
        if (midiChannel >= 1 && midiChannel <= 16)
            sustainDown[(size_t) midiChannel] = isDown;
    }

    // JUCE forgets every channel's sustain pedal here, whichever channel it is given. A panic forgets
    // the pedal of its own channel only; channel 0, which only the engine itself names (a switch, and
    // JUCE's own stop at a new sample rate), stops every note and keeps every pedal.
    void allNotesOff (int midiChannel, bool allowTailOff) override
    {
        const juce::ScopedLock sl (lock);
        auto down = sustainDown;
        juce::Synthesiser::allNotesOff (midiChannel, allowTailOff);
        sustainDown.fill (false);

        if (midiChannel >= 1 && midiChannel <= 16)
        {
            down[(size_t) midiChannel] = false;

            // A key that the forgotten pedal held tails off now; its key-up has nothing left to end. (JUCE
            // would find the voice still pedalled against a pedal it no longer records.)
            for (auto* voice : voices)
                if (voice->isPlayingChannel (midiChannel) && voice->isKeyDown() && voice->isSustainPedalDown())
                    voice->setKeyDown (false);
        }

        for (int channel = 1; channel <= 16; ++channel)
            if (down[(size_t) channel])
                handleSustainPedal (channel, true);
    }

protected:
    void renderVoices (juce::AudioBuffer<float>& buffer, int startSample, int numSamples) override
    {
        if (! VoiceLanes::available())
        {
            juce::Synthesiser::renderVoices (buffer, startSample, numSamples);
            return;
        }

        std::array<QuelmaVoice*, maxStealableVoices> sounding{};
        size_t count = 0;

        for (auto* voice : voices)
        {
            auto* quelmaVoice = dynamic_cast<QuelmaVoice*> (voice);
            if (quelmaVoice == nullptr)
                voice->renderNextBlock (buffer, startSample, numSamples);
            else if (quelmaVoice->isVoiceActive())
                sounding[count++] = quelmaVoice;

            if (count == sounding.size())
            {
                lanes.render (sounding.data(), (int) count, buffer, startSample, numSamples);
                count = 0;
            }
        }

        lanes.render (sounding.data(), (int) count, buffer, startSample, numSamples);
    }

    using juce::Synthesiser::renderVoices;

    juce::SynthesiserVoice* findVoiceToSteal (juce::SynthesiserSound* sound, int midiChannel,
                                              int midiNoteNumber) const override
    {
        if (voices.size() > maxStealableVoices)
            return juce::Synthesiser::findVoiceToSteal (sound, midiChannel, midiNoteNumber);

        std::array<juce::SynthesiserVoice*, maxStealableVoices> candidates{};
        int count = 0;

        // The lowest and highest notes still keyed (or sustained) are stolen only when nothing else is left.
        juce::SynthesiserVoice* low = nullptr;
        juce::SynthesiserVoice* top = nullptr;

        for (auto* voice : voices)
        {
            if (! voice->canPlaySound (sound))
                continue;

            candidates[(size_t) count++] = voice;

            if (! voice->isPlayingButReleased())
            {
                const int note = voice->getCurrentlyPlayingNote();
                if (low == nullptr || note < low->getCurrentlyPlayingNote())
                    low = voice;
                if (top == nullptr || note > top->getCurrentlyPlayingNote())
                    top = voice;
            }
        }

        if (count == 0)
            return nullptr;

        const auto begin = candidates.begin(), end = candidates.begin() + count;
        std::sort (begin, end, [] (auto* a, auto* b) { return a->wasStartedBefore (*b); });

        if (top == low)
            top = nullptr;

        const auto oldest = [&] (auto&& suitable) -> juce::SynthesiserVoice*
        {
            const auto found = std::find_if (begin, end, suitable);
            return found != end ? *found : nullptr;
        };

        const auto unprotected = [&] (juce::SynthesiserVoice* v) { return v != low && v != top; };

        if (auto* found = oldest ([&] (auto* v) { return v->getCurrentlyPlayingNote() == midiNoteNumber; }))
            return found;
        if (auto* found = oldest ([&] (auto* v) { return unprotected (v) && v->isPlayingButReleased(); }))
            return found;
        if (auto* found = oldest ([&] (auto* v) { return unprotected (v) && ! v->isKeyDown(); }))
            return found;
        if (auto* found = oldest (unprotected))
            return found;

        return top != nullptr ? top : low;
    }

private:
    // Notes, the pedals and the panics; every other message leaves what sounds as it is. Read from the
    // status byte alone, as JUCE reads them, so that a short or odd message is split at too.
    static bool changesWhatPlays (const juce::MidiMessageMetadata& m) noexcept
    {
        const int status = m.numBytes > 0 ? (m.data[0] & 0xf0) : 0;

        if (status == 0x80 || status == 0x90)
            return true;

        if (status != 0xb0)
            return false;

        const int controller = m.numBytes >= 2 ? m.data[1] : -1;
        return controller < 0 || controller == 64 || controller == 66 || controller == 67 || controller == 120 ||
               controller == 123;
    }

    VoiceLanes lanes;
    std::array<bool, 17> sustainDown{}; // by MIDI channel, as JUCE's own record of the pedals, which it keeps private
};
