#include "editor/PluginEditor.h"

#include <QuelmaArtwork.h>

void QUELMAAudioProcessorEditor::loadArtwork()
{
    artPanelDarkImage =
        juce::ImageCache::getFromMemory (QuelmaArtwork::ArtPanelDark_png, QuelmaArtwork::ArtPanelDark_pngSize);
    logoImage = juce::ImageCache::getFromMemory (QuelmaArtwork::HeaderLogo_png, QuelmaArtwork::HeaderLogo_pngSize);
    artPanelLightImage =
        juce::ImageCache::getFromMemory (QuelmaArtwork::ArtPanelLight_png, QuelmaArtwork::ArtPanelLight_pngSize);
}
