#include "editor/LayerImage.h"

#include <cstring>

void LayerImage::draw (juce::Graphics& g, const juce::AffineTransform& toPixels, juce::Rectangle<int> clip,
                       float opacity, const std::vector<float>& stillKey,
                       const std::function<void (juce::Graphics&)>& drawStill,
                       const std::function<void (juce::Graphics&)>& drawMoving)
{
    if (clip.isEmpty() || toPixels.isSingularity())
        return;

    // A device clips to a rectangle under a scaling transform by the pixels that contain it.
    const auto area = clip.toFloat().transformedBy (toPixels).getSmallestIntegerContainer();

    if (area.isEmpty())
        return;

    const auto drawOnLayer = [&area, &toPixels, &clip] (juce::Image& image, const auto& drawPart)
    {
        juce::Graphics layerGraphics (image);
        layerGraphics.addTransform (toPixels.translated ((float) -area.getX(), (float) -area.getY()));
        layerGraphics.reduceClipRegion (clip);
        drawPart (layerGraphics);
    };

    if (! still.isValid() || area != pixels || clip != drawnClip || toPixels != drawnTransform || stillKey != drawnKey)
    {
        pixels = area;
        drawnClip = clip;
        drawnTransform = toPixels;
        drawnKey = stillKey;
        still = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true, juce::SoftwareImageType());
        layer = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), false, juce::SoftwareImageType());
        drawOnLayer (still, drawStill);
    }

    {
        const juce::Image::BitmapData from (still, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData to (layer, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < area.getHeight(); ++y)
            std::memcpy (to.getLinePointer (y), from.getLinePointer (y), (size_t) (area.getWidth() * from.pixelStride));
    }

    drawOnLayer (layer, drawMoving);

    // Laid on at whole pixels, as a transparency layer is: the transform back from pixels differs from
    // a translation only by rounding, which the low resampling quality rounds away.
    juce::Graphics::ScopedSaveState state (g);
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (opacity);
    g.drawImageTransformed (layer, juce::AffineTransform::translation ((float) pixels.getX(), (float) pixels.getY())
                                       .followedBy (toPixels.inverted()));
}
