#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::setUpChoiceBoxes()
{
}
void QUELMAAudioProcessorEditor::setUpModulationMatrix()
{
}
void QUELMAAudioProcessorEditor::setUpSwitches()
{
}
void QUELMAAudioProcessorEditor::setUpKnobs()
{
}
void QUELMAAudioProcessorEditor::createAttachments()
{
}
