#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::updateAnalyser()
{
}
void QUELMAAudioProcessorEditor::drawAnalyser (juce::Graphics&, juce::Rectangle<float>)
{
}
void QUELMAAudioProcessorEditor::mouseDown (const juce::MouseEvent&)
{
}
