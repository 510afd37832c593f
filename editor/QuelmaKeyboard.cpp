#include "editor/QuelmaKeyboard.h"

QuelmaKeyboard::QuelmaKeyboard (juce::MidiKeyboardState& state, Orientation orientation)
    : juce::MidiKeyboardComponent (state, orientation), stateRef (state)
{
}

void QuelmaKeyboard::updateKeyGlow()
{
}
