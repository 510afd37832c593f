#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::timerCallback()
{
}
