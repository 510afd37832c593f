#include "editor/PluginEditor.h"

juce::File QUELMAAudioProcessorEditor::getWindowSizeFile()
{
    return {};
}
int QUELMAAudioProcessorEditor::loadWindowWidth() const
{
    return 1520;
}
void QUELMAAudioProcessorEditor::saveWindowWidth()
{
    sizeDirty = false;
}
