#include "editor/PluginEditor.h"

QUELMAAudioProcessorEditor::CanvasTransform QUELMAAudioProcessorEditor::getCanvasTransform() const noexcept
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto scale = juce::jmin (height / 1000.0f, width / 1900.0f, 1.0f);
    return { scale, (width - 1900.0f * scale) * 0.5f, (height - 1000.0f * scale) * 0.5f };
}
void QUELMAAudioProcessorEditor::resized()
{
}
void QUELMAAudioProcessorEditor::setBoundsScaled (juce::Component&, int, int, int, int)
{
}
