#pragma once

#include "engine/QuelmaVoice.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <vector>

// The monophonic path: one synth voice played by the newest held key, tied (legato) to a key still
// held and gliding between notes, falling back to the newest key left when one is released.
class MonoSynthPath
{
public:
    MonoSynthPath();

    void prepare (double sampleRate, int maximumBlockSize, int numChannels);
    // Stops the voice at once, its envelopes back at silence, and forgets the held keys.
    void reset();

    // Read at every note: legato ties a new note to a key still held; glide is in seconds.
    void setPlayStyle (bool legatoOn, float glideSeconds) noexcept
    {
        legato = legatoOn;
        glide = glideSeconds;
    }

    // Audio thread: a note-on, note-off or a host's panic at the position rendered up to.
    void handleMonoEvent (const juce::MidiMessageMetadata& metadata);
    // Audio thread: adds the voice's sound for a range of the buffer.
    void renderMonoSynth (juce::AudioBuffer<float>& buffer, int startSample, int numSamples);

    // The voice, for the block's parameter push, filter resets and seeding.
    QuelmaVoice& getVoice() noexcept { return monoVoice; }
    const QuelmaVoice& getVoice() const noexcept { return monoVoice; }

    // The held keys, oldest first.
    const std::vector<int>& getHeldNotes() const noexcept { return monoHeldNotes; }
    // The key the voice plays, or -1 once released.
    int getCurrentNote() const noexcept { return monoCurrentNote; }
    // The velocity (0 to 1) a key was last struck with.
    float getVelocity (int note) const noexcept { return noteVelocities[note & 127]; }

private:
    QuelmaVoice monoVoice;
    std::vector<int> monoHeldNotes;
    float noteVelocities[128]{};
    int monoCurrentNote = -1;
    bool legato = false;
    float glide = 0.0f;
};
