/*
 * Checks the editor's embedded images after construction: that they decode at the expected sizes,
 * that the logo has real transparency, and that none of them sits in JUCE's shared image cache.
 */
#include "EditorTestSupport.h"

#include <QuelmaArtwork.h>

#include <gtest/gtest.h>

template <> struct EditorTestAccess<struct ArtworkTests>
{
    static const juce::Image& darkPanel (QUELMAAudioProcessorEditor& e) { return e.artPanelDarkImage; }
    static const juce::Image& lightPanel (QUELMAAudioProcessorEditor& e) { return e.artPanelLightImage; }
    static const juce::Image& logo (QUELMAAudioProcessorEditor& e) { return e.logoImage; }
};

namespace editorArtworkTests
{

using Access = EditorTestAccess<ArtworkTests>;

TEST (EditorArtwork, ImagesDecodeAtTheirSizes)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    struct Case
    {
        const juce::Image& image;
        // The images are held by reference to the editor's members, so the rig must outlive the
        // cases.
        int width, height;
    };
    const Case cases[] = { { Access::darkPanel (editor), 804, 1943 },
                           { Access::lightPanel (editor), 808, 1947 },
                           { Access::logo (editor), 460, 158 } };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (c.image.isValid());
        EXPECT_EQ (c.image.getWidth(), c.width);
        EXPECT_EQ (c.image.getHeight(), c.height);
    }
}

TEST (EditorArtwork, LogoCarriesItsShapeInTheAlphaChannel)
{
    quelma::test::EditorRig rig;
    const auto& logo = Access::logo (*rig.editor);
    ASSERT_TRUE (logo.hasAlphaChannel());

    // Every second pixel in both directions is sampled, 230 by 79 for a 460 by 158 logo. Alpha
    // from 1 to 200, as on soft edges, counts as neither opaque nor clear.
    int opaque = 0, clear = 0;
    for (int y = 0; y < logo.getHeight(); y += 2)
        for (int x = 0; x < logo.getWidth(); x += 2)
        {
            const auto alpha = logo.getPixelAt (x, y).getAlpha();
            opaque += alpha > 200 ? 1 : 0;
            clear += alpha == 0 ? 1 : 0;
        }

    EXPECT_GT (opaque, 500);
    // Together with the check above, this rules out both an empty logo and one on a filled
    // background.
    EXPECT_GT (clear, opaque);
}

TEST (EditorArtwork, ImagesStayOutOfTheSharedImageCache)
{
    // The cache's purge timer would outlive a host's message thread after the plug-in is unloaded.
    quelma::test::EditorRig rig;
    // JUCE's ImageCache::getFromMemory files an image under the address of its data, so that
    // address is the key to look up. The rig comes first, since the images must have been loaded
    // for the check to mean anything.
    for (const auto* data :
         { QuelmaArtwork::ArtPanelDark_png, QuelmaArtwork::ArtPanelLight_png, QuelmaArtwork::HeaderLogo_png })
        EXPECT_FALSE (juce::ImageCache::getFromHashCode ((juce::int64) (juce::pointer_sized_int) data).isValid());
}

} // namespace editorArtworkTests
