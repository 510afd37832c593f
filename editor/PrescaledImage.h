#pragma once

#include <juce_graphics/juce_graphics.h>

// An image scaled down once, smoothly, for the place where it is drawn, and kept until the image or
// its placement changes. Drawn at its own pixel size it costs a plain copy, and thin lines stay
// lines instead of the dots that resampling a large image at draw time leaves.
class PrescaledImage
{
public:
    // The part of the source seen through imageToPixels within area (pixels), as an image of the
    // area's size; a null image when the source is null or the area empty.
    const juce::Image& get (const juce::Image& source, const juce::AffineTransform& imageToPixels,
                            juce::Rectangle<int> area);

    // Averages each 2 x 2 block of pixels into one (an odd last row or column is dropped).
    static juce::Image halved (const juce::Image& source);

private:
    juce::Image source, scaled;
    juce::AffineTransform transform;
    juce::Rectangle<int> area;
};
