/*
 * Shrinks an image in two stages: repeated 2 x 2 averaging, then one resampled draw into a bitmap
 * of the requested size. get() reuses its stored bitmap while source, transform and area all match
 * the previous call, and otherwise rebuilds it through halved(). One result is kept per object, so
 * alternating between two placements would rebuild it every time.
 */
#include "editor/PrescaledImage.h"

const juce::Image& PrescaledImage::get (const juce::Image& newSource, const juce::AffineTransform& imageToPixels,
                                        juce::Rectangle<int> newArea)
{
    // Image equality compares the shared pixel data's identity, not its contents, so pixels
    // changed in place do not cause a rebuild.
    if (scaled.isValid() && newSource == source && imageToPixels == transform && newArea == area)
        return scaled;

    source = newSource;
    transform = imageToPixels;
    area = newArea;
    // Cleared first, so the early return below gives a null image instead of the previous result.
    scaled = {};

    if (! source.isValid() || area.isEmpty())
        return scaled;

    // Halve until the bilinear filter has at most a factor of two left to shrink: beyond that it
    // skips source pixels and thin lines alias.
    auto image = source.convertedToFormat (juce::Image::ARGB);
    // Moves the area's top-left corner to pixel (0, 0) of the result.
    auto toPixels = imageToPixels.translated ((float) -area.getX(), (float) -area.getY());
    const auto scale = std::sqrt (std::abs (imageToPixels.getDeterminant()));

    // A scale of 0.2 is halved twice (0.2, 0.4, 0.8), leaving the final draw to shrink by 0.8.
    for (auto remaining = scale; remaining < 0.5f && image.getWidth() >= 2 && image.getHeight() >= 2; remaining *= 2.0f)
    {
        image = halved (image);
        // Each halved pixel spans two earlier ones, so doubling first keeps the placement
        // unchanged.
        toPixels = juce::AffineTransform::scale (2.0f).followedBy (toPixels);
    }

    scaled = juce::Image (juce::Image::ARGB, area.getWidth(), area.getHeight(), true);
    juce::Graphics g (scaled);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImageTransformed (image, toPixels);
    return scaled;
}

juce::Image PrescaledImage::halved (const juce::Image& source)
{
    const auto argb = source.convertedToFormat (juce::Image::ARGB);
    const int width = argb.getWidth() / 2, height = argb.getHeight() / 2;
    // A source one pixel wide or high skips the loops and gives a transparent image.
    juce::Image result (juce::Image::ARGB, juce::jmax (width, 1), juce::jmax (height, 1), true);

    const juce::Image::BitmapData in (argb, juce::Image::BitmapData::readOnly);
    juce::Image::BitmapData out (result, juce::Image::BitmapData::writeOnly);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            juce::uint32 a = 0, r = 0, g = 0, b = 0;

            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                {
                    // Premultiplied components, so transparent pixels add no colour.
                    const auto* p =
                        reinterpret_cast<const juce::PixelARGB*> (in.getPixelPointer (2 * x + dx, 2 * y + dy));
                    a += p->getAlpha();
                    r += p->getRed();
                    g += p->getGreen();
                    b += p->getBlue();
                }

            // Adding 2 rounds to nearest; the largest sum, 4 x 255 + 2 = 1022, still gives 255.
            reinterpret_cast<juce::PixelARGB*> (out.getPixelPointer (x, y))
                ->setARGB ((juce::uint8) ((a + 2) / 4), (juce::uint8) ((r + 2) / 4), (juce::uint8) ((g + 2) / 4),
                           (juce::uint8) ((b + 2) / 4));
        }

    return result;
}
