#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::loadArtwork()
{
}
