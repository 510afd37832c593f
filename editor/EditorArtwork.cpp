#include "editor/PluginEditor.h"

#include <QuelmaArtwork.h>

// Decoded directly rather than through juce::ImageCache: the cache's purge timer would outlive the
// message thread of a host that unloads the plug-in.
void QUELMAAudioProcessorEditor::loadArtwork()
{
    artPanelDarkImage =
        juce::ImageFileFormat::loadFrom (QuelmaArtwork::ArtPanelDark_png, (size_t) QuelmaArtwork::ArtPanelDark_pngSize);
    logoImage =
        juce::ImageFileFormat::loadFrom (QuelmaArtwork::HeaderLogo_png, (size_t) QuelmaArtwork::HeaderLogo_pngSize);
    artPanelLightImage = juce::ImageFileFormat::loadFrom (QuelmaArtwork::ArtPanelLight_png,
                                                          (size_t) QuelmaArtwork::ArtPanelLight_pngSize);
}
