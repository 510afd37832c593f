#pragma once

#include "engine/HeldNoteSet.h"
#include "engine/MidiBytes.h"

#include <juce_audio_basics/juce_audio_basics.h>

// Plays the keys a player holds one after another at a tempo division, in place of the keys
// themselves. Its notes carry their own sample positions, so the stages after it take them where
// they fall in the block.
class Arpeggiator
{
public:
    // What the arpeggiator reads of the parameters, once per block.
    struct Settings
    {
        bool on = false;
        int mode = 0;     // an arpModeChoices index: Up, Down, Up/Down, Random
        int division = 3; // a noteDivisionChoices index
        int octaves = 1;
        double bpm = 120.0;
    };

    // Sizes the scratch buffer once, so that no block grows it on the audio thread.
    void prepare (double sampleRate);
    // Forgets the held keys, the pattern position and the sounding note, without ending it.
    void reset() noexcept;
    void setRandomSeed (juce::int64 seed) noexcept;

    // True when the switch moved since the last call (or since a reset); the arpeggio then starts
    // over from a cleared state, and the caller silences what the last mode left sounding.
    bool followSwitch (bool on) noexcept;

    // On: takes the player's notes out of midi and puts the arpeggio's in, every other message
    // staying at its own position. Off: leaves midi alone, only ending its own last note.
    void processArpeggiator (juce::MidiBuffer& midi, int numSamples, const Settings& settings);

    const HeldNoteSet& getHeldNotes() const noexcept { return arpHeldNotes; }
    // The note the arpeggio sounds now, or -1.
    int getCurrentNote() const noexcept { return arpCurrentNote; }
    // Steps played since the pattern started over.
    int getStepIndex() const noexcept { return arpStepIndex; }

private:
    void stopArpeggio (midibytes::Appender& midi, int position);
    void playArpeggioSteps (midibytes::Appender& midi, int begin, int end, double stepLength, const Settings& settings);
    void clearPattern() noexcept;

    double sampleRate = 44100.0;
    HeldNoteSet arpHeldNotes;
    int arpStepIndex = 0;
    double arpSamplesToNextStep = 0.0;
    double lastStepLength = 0.0; // at the last block that counted steps
    int arpCurrentNote = -1;
    // Seeded from the clock, so random arpeggios differ per run unless a seed is set.
    juce::Random arpRandom;
    bool lastArpOn = false;
    juce::MidiBuffer arpScratchBuffer;
};
