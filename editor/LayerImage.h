#pragma once

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

// A display drawn as a transparency layer of a still part and a small moving part (a curve and the
// dot that sweeps along it). The still part is kept as the pixels it leaves in the layer and drawn
// again only when what it is drawn from changes; at each paint the layer is that copy with the moving
// part drawn over it, laid on the window at its own place on the pixel grid. The layer's pixels do
// not depend on the clip, so repainting the moving part's few pixels alone gives what a full
// repaint gives.
class LayerImage
{
public:
    // g draws in the display's coordinates and toPixels maps them to the device's pixels; clip is the
    // layer's extent in the display's coordinates. stillKey holds every value the still part depends
    // on besides toPixels and clip: while all are as last time, drawStill is not called.
    void draw (juce::Graphics& g, const juce::AffineTransform& toPixels, juce::Rectangle<int> clip, float opacity,
               const std::vector<float>& stillKey, const std::function<void (juce::Graphics&)>& drawStill,
               const std::function<void (juce::Graphics&)>& drawMoving);

private:
    juce::Image still, layer;
    juce::Rectangle<int> pixels, drawnClip;
    juce::AffineTransform drawnTransform;
    std::vector<float> drawnKey;
};
