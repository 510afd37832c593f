#include "editor/PluginEditor.h"
#include "editor/ThemeColours.h"

QUELMAAudioProcessorEditor::QUELMAAudioProcessorEditor (QUELMAAudioProcessor& p)
    : juce::AudioProcessorEditor (&p), audioProcessor (p),
      keyboard (p.keyboardState, juce::MidiKeyboardComponent::horizontalKeyboard)
{
    setResizable (true, true);
    setResizeLimits (1140, 600, 1900, 1000);
    getConstrainer()->setFixedAspectRatio (1.9);
    setSize (loadWindowWidth(), juce::roundToInt (loadWindowWidth() / 1.9));
    setLookAndFeel (&editorLookAndFeel);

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
    createAttachments();
    setUpDarkLock();

    readThemeFile();
    themeBlend = lightTheme.load() ? 1.0f : 0.0f;
    applyThemeColours();

    startTimer (33);
    isConstructed = true;
    resized();
}

QUELMAAudioProcessorEditor::~QUELMAAudioProcessorEditor()
{
    if (sizeDirty)
        saveWindowWidth();
    setLookAndFeel (nullptr);
}

float QUELMAAudioProcessorEditor::getRawParameter (const juce::String& parameterId) const
{
    if (auto* value = audioProcessor.parameters.getRawParameterValue (parameterId))
        return value->load();
    return 0.0f;
}

void QUELMAAudioProcessorEditor::styleComboBox (juce::ComboBox&)
{
}
void QUELMAAudioProcessorEditor::styleRotarySlider (juce::Slider&, const juce::String&)
{
}
void QUELMAAudioProcessorEditor::shiftKeyboardOctave (int)
{
}
void QUELMAAudioProcessorEditor::setUpKeyboard()
{
}
void QUELMAAudioProcessorEditor::setUpHeaderLabels()
{
}
void QUELMAAudioProcessorEditor::setUpDarkLock()
{
}
