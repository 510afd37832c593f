/*
 * Constructs and tears down the plugin window and holds small helpers for styling controls and
 * reading parameters. The constructor sizes the window, sets up the controls, binds them to their
 * parameters and applies the theme, then starts the timer and lays everything out. The on-screen
 * keyboard shares the processor's key state and shows a 24-key range that starts at
 * keyboardBaseNote, which the octave buttons move.
 */
#include "editor/PluginEditor.h"
#include "editor/ThemeColours.h"

QUELMAAudioProcessorEditor::QUELMAAudioProcessorEditor (QUELMAAudioProcessor& p)
    : juce::AudioProcessorEditor (&p), audioProcessor (p),
      keyboard (p.getKeyboardState(), juce::MidiKeyboardComponent::horizontalKeyboard)
{
    setResizable (true, true);
    setResizeLimits (minimumWindowWidth, minimumWindowHeight, maximumWindowWidth, maximumWindowHeight);
    // Both size limits have this ratio (1140 / 600 = 1900 / 1000 = 1.9), so it can hold at either
    // end.
    getConstrainer()->setFixedAspectRatio (static_cast<double> (windowAspectRatio));
    const auto width = loadWindowWidth();
    // This already triggers resized(), before the controls are set up; the call at the end lays
    // them out.
    setSize (width, heightForWidth (width));
    setLookAndFeel (&editorLookAndFeel);

    setUpSliderCaptions();
    loadArtwork();
    setUpKeyboard();
    setUpSamplePanel();
    setUpHeaderLabels();
    setUpPresetBrowser();
    setUpPresetCommands();
    setUpChoiceBoxes();
    setUpModulationMatrix();
    setUpSwitches();
    setUpKnobs();
    // An attachment pushes its parameter's current value into its control as it is made, so the
    // controls are set up first.
    createAttachments();
    setUpDarkLock();

    readThemeFile();
    // The blend starts at the end that matches the theme, not partway through a cross-fade.
    themeBlend = lightTheme.load() ? 1.0f : 0.0f;
    applyThemeColours();

    // About 30 ticks a second, so a status message held for 90 ticks stays about three seconds.
    startTimer (33);
    // Raised before the last layout call, so that resized() can tell it from the earlier one.
    isConstructed = true;
    resized();
}

QUELMAAudioProcessorEditor::~QUELMAAudioProcessorEditor()
{
    if (sizeDirty)
        saveWindowWidth();
    // The look-and-feel is a member and is destroyed before the Component base, which must not
    // still refer to it.
    setLookAndFeel (nullptr);
}

float QUELMAAudioProcessorEditor::getRawParameter (const juce::String& parameterId) const
{
    if (auto* value = audioProcessor.parameters.getRawParameterValue (parameterId))
        return value->load();
    // An unknown ID reads as a constant 0, so a misspelt one in collectPartInputs would never
    // cause a repaint.
    return 0.0f;
}

void QUELMAAudioProcessorEditor::styleComboBox (juce::ComboBox& box)
{
    box.setJustificationType (juce::Justification::centredLeft);
    box.setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff0a0f18));
    box.setColour (juce::ComboBox::textColourId, juce::Colour (0xffe8edf7));
    box.setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff30405a));
}

void QUELMAAudioProcessorEditor::styleRotarySlider (juce::Slider& slider, const juce::String& suffix)
{
    slider.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // The false leaves the text box editable, so values can also be typed.
    slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 68, 18);

    if (suffix.isNotEmpty())
        slider.setTextValueSuffix (suffix);

    // Zero alpha hides the box's fill and outline, leaving only the value's text.
    slider.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0x00000000));
    slider.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
    slider.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xff8fe6ff));
}

void QUELMAAudioProcessorEditor::shiftKeyboardOctave (int delta)
{
    // Starting from 60, steps of 12 reach exactly 24 and 96, so the range still begins on a C at
    // both ends. At 96 the top key is 96 + 24 - 1 = 119, inside MIDI's 0 to 127.
    const auto newBase = juce::jlimit (lowestKeyboardBaseNote, highestKeyboardBaseNote, keyboardBaseNote + delta);

    if (newBase == keyboardBaseNote)
        return;

    keyboardBaseNote = newBase;
    keyboard.setAvailableRange (keyboardBaseNote, keyboardBaseNote + keyboardKeyCount - 1);
    repaint();
}

void QUELMAAudioProcessorEditor::setUpKeyboard()
{
    keyboard.setOctaveForMiddleC (4);
    keyboard.setAvailableRange (keyboardBaseNote, keyboardBaseNote + keyboardKeyCount - 1);
    keyboard.setScrollButtonsVisible (false);
    keyboard.setColour (juce::MidiKeyboardComponent::whiteNoteColourId, juce::Colour (0xffe3e8ef));
    keyboard.setColour (juce::MidiKeyboardComponent::blackNoteColourId, juce::Colour (0xff080b11));
    keyboard.setColour (juce::MidiKeyboardComponent::keySeparatorLineColourId, juce::Colour (0xff242c38));
    // Both overlays are translucent, so the key's own colour shows through.
    keyboard.setColour (juce::MidiKeyboardComponent::mouseOverKeyOverlayColourId, juce::Colour (0x5524c9ff));
    keyboard.setColour (juce::MidiKeyboardComponent::keyDownOverlayColourId, juce::Colour (0x99c76cff));

    addAndMakeVisible (keyboard);
    addAndMakeVisible (octaveDownButton);
    addAndMakeVisible (octaveUpButton);

    octaveDownButton.onClick = [this] { shiftKeyboardOctave (-12); };
    octaveUpButton.onClick = [this] { shiftKeyboardOctave (12); };
}

void QUELMAAudioProcessorEditor::setUpHeaderLabels()
{
    const auto setUpLabel =
        [this] (juce::Label& label, const juce::String& text, float height, bool bold, juce::uint32 colour)
    {
        label.setText (text, juce::dontSendNotification);
        label.setFont (juce::Font (height, bold ? juce::Font::bold : juce::Font::plain));
        label.setColour (juce::Label::textColourId, juce::Colour (colour));
        addAndMakeVisible (label);
    };

    // The helper leaves justification alone, so centred labels set it themselves.
    setUpLabel (titleLabel, "QUELMA", 43.0f, true, 0xfff2f6ff);
    titleLabel.setJustificationType (juce::Justification::centred);
    setUpLabel (creditLabel, "VARNEL  |  HYBRID SYNTHESIZER", 13.0f, true, 0xffc76cff);
    creditLabel.setJustificationType (juce::Justification::centred);
    setUpLabel (infoLabel, {}, 12.0f, true, 0xff24c9ff);
    setUpLabel (statusLabel, {}, 10.5f, false, 0xff7f8ba1);
    setUpLabel (bankLabel, "FACTORY BANK 03", 9.5f, true, 0xff6f7c91);
}

void QUELMAAudioProcessorEditor::setUpDarkLock()
{
    // The list's type is spelled out because pointers to different control classes would not
    // deduce to one.
    for (auto* control : std::initializer_list<juce::Component*>{
             &titleLabel, &creditLabel, &infoLabel, &statusLabel, &bankLabel, &categoryBox, &presetBox, &searchBox,
             &previousPresetButton, &nextPresetButton, &favoriteButton, &savePresetButton, &loadPresetButton,
             &openFolderButton, &themeButton })
        control->getProperties().set (quelmaDark, true);

    // favoriteButton is left out: it is a ToggleButton, which these TextButton colour ids do not
    // affect.
    for (auto* button : { &previousPresetButton, &nextPresetButton, &savePresetButton, &loadPresetButton,
                          &openFolderButton, &themeButton })
    {
        button->setColour (juce::TextButton::textColourOffId, juce::Colour (0xffdfe7f4));
        button->setColour (juce::TextButton::textColourOnId, juce::Colour (0xffdfe7f4));
    }
}
