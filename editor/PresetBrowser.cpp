#include "editor/PluginEditor.h"

void QUELMAAudioProcessorEditor::setUpPresetBrowser()
{
}
void QUELMAAudioProcessorEditor::refreshPresetList()
{
}
void QUELMAAudioProcessorEditor::selectPresetId (int)
{
}
void QUELMAAudioProcessorEditor::presetComboChanged()
{
}
void QUELMAAudioProcessorEditor::loadFactoryPreset (int)
{
}
void QUELMAAudioProcessorEditor::loadUserPreset (int)
{
}
void QUELMAAudioProcessorEditor::stepPreset (int)
{
}
juce::String QUELMAAudioProcessorEditor::getCurrentFavoriteKey() const
{
    return {};
}
void QUELMAAudioProcessorEditor::toggleFavorite()
{
}
void QUELMAAudioProcessorEditor::loadFavorites()
{
}
void QUELMAAudioProcessorEditor::saveFavorites()
{
}
void QUELMAAudioProcessorEditor::scanUserPresets()
{
}
juce::File QUELMAAudioProcessorEditor::getFavoritesFile()
{
    return {};
}
juce::String QUELMAAudioProcessorEditor::getFactoryPresetName (int)
{
    return {};
}
juce::String QUELMAAudioProcessorEditor::getFactoryPresetCategory (int)
{
    return "OTHER";
}
bool QUELMAAudioProcessorEditor::compareUserPresetFiles (const juce::File& a, const juce::File& b)
{
    return a < b;
}
