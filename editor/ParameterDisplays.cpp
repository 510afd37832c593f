#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::drawLevelMeter (juce::Graphics&, juce::Rectangle<float>, float)
{
}
void QUELMAAudioProcessorEditor::drawEnvelopeDisplay (juce::Graphics&, juce::Rectangle<float>, bool)
{
}
void QUELMAAudioProcessorEditor::drawOscillatorDisplay (juce::Graphics&, juce::Rectangle<float>, int, int)
{
}
void QUELMAAudioProcessorEditor::drawFilterResponse (juce::Graphics&, juce::Rectangle<float>)
{
}
void QUELMAAudioProcessorEditor::drawLfoDisplay (juce::Graphics&, juce::Rectangle<float>, int)
{
}
float QUELMAAudioProcessorEditor::filterMagnitudeDb (float, float, int)
{
    return 0.0f;
}
