#include "editor/PluginEditor.h"

juce::File QUELMAAudioProcessorEditor::getThemeFile()
{
    return {};
}
void QUELMAAudioProcessorEditor::readThemeFile()
{
}
void QUELMAAudioProcessorEditor::saveTheme()
{
}
void QUELMAAudioProcessorEditor::applyThemeColours()
{
}
void QUELMAAudioProcessorEditor::toggleTheme()
{
}
