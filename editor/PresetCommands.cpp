#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::setUpPresetCommands()
{
}
void QUELMAAudioProcessorEditor::showSavePresetDialog()
{
}
void QUELMAAudioProcessorEditor::showLoadPresetChooser()
{
}
void QUELMAAudioProcessorEditor::presetFileChosen (const juce::FileChooser&)
{
}
void QUELMAAudioProcessorEditor::openPresetsFolder()
{
}
