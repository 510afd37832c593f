#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

// The on-screen keyboard: the framework's keys and mouse handling with keys coloured along a
// cyan-to-purple ramp, and a glow that fades after a note ends.
class QuelmaKeyboard : public juce::MidiKeyboardComponent
{
public:
    QuelmaKeyboard (juce::MidiKeyboardState& keyboardState, Orientation keyboardOrientation);

    // One step of the glow per editor timer tick: held notes glow fully, released ones fade.
    void updateKeyGlow();

    juce::Colour keyColourForNote (int note) const;
    float getKeyLevel (int note, bool isDown) const noexcept;

    void colourChanged() override;
    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void drawWhiteNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area, bool isDown, bool isOver,
                        juce::Colour lineColour, juce::Colour textColour) override;
    void drawBlackNote (int midiNoteNumber, juce::Graphics&, juce::Rectangle<float> area, bool isDown, bool isOver,
                        juce::Colour noteFillColour) override;

private:
    float getGlowRadius (juce::Rectangle<float> key) const;
    void repaintKeyGlow (int note);

    juce::MidiKeyboardState& stateRef;
    float keyGlow[128];
};
