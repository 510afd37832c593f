#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::setUpSamplePanel()
{
}
void QUELMAAudioProcessorEditor::showOneShotChooser()
{
}
void QUELMAAudioProcessorEditor::oneShotFileChosen (const juce::FileChooser&)
{
}
void QUELMAAudioProcessorEditor::clearOneShotClicked()
{
}
