#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

class QuelmaKeyboard : public juce::MidiKeyboardComponent
{
public:
    QuelmaKeyboard (juce::MidiKeyboardState& state, Orientation orientation);

    void updateKeyGlow();

private:
    juce::MidiKeyboardState& stateRef;
};
