#include "editor/PluginEditor.h"
#include "editor/ThemeColours.h"
#include "presets/PresetFiles.h"

namespace
{
// The file holds one word; anything much longer is not ours and is not read into memory.
constexpr juce::int64 maximumThemeFileBytes = 4096;

// A pipe, a device node or an oversized file reads as an unreadable one.
juce::String readThemeText (const juce::File& file)
{
    return readSmallTextFile (file, maximumThemeFileBytes).value_or (juce::String());
}
} // namespace

juce::File QUELMAAudioProcessorEditor::getThemeFile()
{
    // Without a Documents folder there is no user data folder: nothing is read or written elsewhere.
    const auto folder = getUserDataFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile ("theme.txt");
}

void QUELMAAudioProcessorEditor::readThemeFile()
{
    const auto file = getThemeFile();

    // Without a file the process keeps the theme another editor may already have switched to.
    if (file.getFullPathName().isNotEmpty() && file.existsAsFile())
        lightTheme = readThemeText (file).trim().equalsIgnoreCase ("light");

    themeBlend = lightTheme.load() ? 1.0f : 0.0f;
}

void QUELMAAudioProcessorEditor::saveTheme()
{
    const auto file = getThemeFile();

    if (file.getFullPathName().isNotEmpty())
        file.replaceWithText (lightTheme.load() ? "light" : "dark");
}

void QUELMAAudioProcessorEditor::applyThemeColours()
{
    editorLookAndFeel.applyTextButtonColours();

    for (auto* child : getChildren())
    {
        if (child->getProperties().contains (quelmaDark))
            continue;

        if (auto* box = dynamic_cast<juce::ComboBox*> (child))
        {
            box->setColour (juce::ComboBox::backgroundColourId, themedColour (juce::Colour (0xff0a0f18)));
            box->setColour (juce::ComboBox::textColourId, themedColour (juce::Colour (0xffe8edf7)));
            box->setColour (juce::ComboBox::outlineColourId, themedColour (juce::Colour (0xff30405a)));
        }
        else if (auto* slider = dynamic_cast<juce::Slider*> (child))
        {
            if (slider->getSliderStyle() == juce::Slider::LinearHorizontal)
            {
                slider->setColour (juce::Slider::trackColourId, themedColour (juce::Colour (0xff24c9ff)));
                slider->setColour (juce::Slider::thumbColourId, themedColour (juce::Colour (0xffc76cff)));
                slider->setColour (juce::Slider::backgroundColourId, themedColour (juce::Colour (0xff1b2534)));
                slider->setColour (juce::Slider::textBoxBackgroundColourId, themedColour (juce::Colour (0xff080c12)));
                slider->setColour (juce::Slider::textBoxTextColourId, themedColour (juce::Colour (0xffedf4ff)));
            }
            else
            {
                slider->setColour (juce::Slider::textBoxTextColourId, themedColour (juce::Colour (0xff8fe6ff)));
            }
        }
        else if (auto* toggle = dynamic_cast<juce::ToggleButton*> (child))
        {
            toggle->setColour (juce::ToggleButton::textColourId, themedColour (juce::Colour (0xffdce8f7)));
            toggle->setColour (juce::ToggleButton::tickColourId, themedColour (juce::Colour (0xffc76cff)));
            toggle->setColour (juce::ToggleButton::tickDisabledColourId, themedColour (juce::Colour (0xff334052)));
        }
    }

    sampleNameLabel.setColour (juce::Label::textColourId, themedColour (juce::Colour (0xffaab6c8)));

    // The button names the theme a click switches to.
    themeButton.setButtonText (lightTheme.load() ? "DARK" : "LIGHT");
    lightThemeShown = lightTheme.load();
    repaint();
}

void QUELMAAudioProcessorEditor::toggleTheme()
{
    lightTheme = ! lightTheme.load();
    saveTheme();
    applyThemeColours();
}
