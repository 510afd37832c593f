/*
 * Gives the drawing tests a renderer that paints as usual while recording what it is asked to
 * paint, and a helper that sets a parameter in plain units. Each overridden call is checked, then
 * passed on to the software renderer, so pixels and records come from the same drawing.
 */
#pragma once

#include "EditorTestSupport.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <cmath>
#include <vector>

namespace quelma::test
{
// A software renderer that also records what it is asked to draw: every coordinate, transform and
// gradient end point must be finite, and the bounds of filled paths are kept for inspection.
class CheckingRenderer : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit CheckingRenderer (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    // Counts bad values, not calls; one bad coordinate can add more than one. Tests expect zero.
    int nonFinite = 0;
    std::vector<juce::Rectangle<float>> pathBounds;

    void addTransform (const juce::AffineTransform& t) override
    {
        check (t);
        juce::LowLevelGraphicsSoftwareRenderer::addTransform (t);
    }

    void setFill (const juce::FillType& fill) override
    {
        // The two end points are packed into a rectangle to reuse the check. Its size is their
        // difference, so a bad value in either point shows up.
        if (fill.isGradient())
            check (juce::Rectangle<float> (fill.gradient->point1, fill.gradient->point2));
        juce::LowLevelGraphicsSoftwareRenderer::setFill (fill);
    }

    // Only the float version needs checking, as integer rectangles cannot hold a non-finite value.
    void fillRect (const juce::Rectangle<float>& r) override
    {
        check (r);
        juce::LowLevelGraphicsSoftwareRenderer::fillRect (r);
    }

    void fillPath (const juce::Path& path, const juce::AffineTransform& t) override
    {
        check (t);
        // Applies the transform passed with the path, but not one set earlier through
        // addTransform, so bounds match image pixels only when no such transform is active.
        const auto bounds = path.getBounds().transformedBy (t);
        check (bounds);
        pathBounds.push_back (bounds);
        juce::LowLevelGraphicsSoftwareRenderer::fillPath (path, t);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        check (t);
        juce::LowLevelGraphicsSoftwareRenderer::drawImage (image, t);
    }

    void drawLine (const juce::Line<float>& line) override
    {
        check (juce::Rectangle<float> (line.getStart(), line.getEnd()));
        juce::LowLevelGraphicsSoftwareRenderer::drawLine (line);
    }

    void drawGlyph (int glyph, const juce::AffineTransform& t) override
    {
        check (t);
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyph, t);
    }

    // Filled paths whose bounds are w x h (within tolerance), e.g. the handles of a display.
    std::vector<juce::Rectangle<float>> pathsOfSize (float w, float h, float tolerance = 0.01f) const
    {
        std::vector<juce::Rectangle<float>> found;
        // Results keep drawing order, which lets callers pick a handle by index.
        for (const auto& b : pathBounds)
            if (std::abs (b.getWidth() - w) <= tolerance && std::abs (b.getHeight() - h) <= tolerance)
                found.push_back (b);
        return found;
    }

private:
    void check (const juce::AffineTransform& t)
    {
        for (auto v : { t.mat00, t.mat01, t.mat02, t.mat10, t.mat11, t.mat12 })
            nonFinite += std::isfinite (v) ? 0 : 1;
    }

    void check (const juce::Rectangle<float>& r)
    {
        for (auto v : { r.getX(), r.getY(), r.getWidth(), r.getHeight() })
            nonFinite += std::isfinite (v) ? 0 : 1;
    }
};

inline void setPlainValue (QUELMAAudioProcessor& processor, const juce::String& id, float plain)
{
    auto* parameter = processor.parameters.getParameter (id);
    // An unknown id leaves this helper before the pointer is used, but the calling test carries
    // on.
    ASSERT_NE (parameter, nullptr) << id;
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plain));
}
} // namespace quelma::test
