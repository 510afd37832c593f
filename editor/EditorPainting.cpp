#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff010204));
}
void QUELMAAudioProcessorEditor::drawSectionCard (juce::Graphics&, juce::Rectangle<float>, const juce::String&, bool)
{
}
