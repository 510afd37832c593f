/*
 * Checks the editor's drawn displays by rendering them off screen and measuring the result. A test
 * sets parameters, has one display drawn through record(), then inspects either the path bounds
 * kept by CheckingRenderer or the pixels of the image. Expected positions are computed here from
 * separately written formulas, so a change to a display's margins, scale or curve must be repeated
 * in the matching test. Most tests also require that no non-finite coordinate was drawn.
 */
#include "EditorDrawingChecks.h"

#include <gtest/gtest.h>

#include <cmath>

// Forwards to the editor's drawing methods, each with a free target area, so a display can be
// drawn alone at a known place instead of as part of the whole window.
template <> struct EditorTestAccess<struct DisplaysTests>
{
    using Editor = QUELMAAudioProcessorEditor;
    static void meter (Editor& e, juce::Graphics& g, juce::Rectangle<float> r, float level)
    {
        e.drawLevelMeter (g, r, level);
    }
    static void envelope (Editor& e, juce::Graphics& g, juce::Rectangle<float> r, bool filter)
    {
        e.drawEnvelopeDisplay (g, r, filter);
    }
    static void oscillator (Editor& e, juce::Graphics& g, juce::Rectangle<float> r, int wave)
    {
        // The last argument is fixed at 1, and the oscillator test changes OSC1_LEVEL to vary the
        // amplitude.
        e.drawOscillatorDisplay (g, r, wave, 1);
    }
    static void filter (Editor& e, juce::Graphics& g, juce::Rectangle<float> r) { e.drawFilterResponse (g, r); }
    static void lfo (Editor& e, juce::Graphics& g, juce::Rectangle<float> r, int n) { e.drawLfoDisplay (g, r, n); }
    // Returned by reference so that a test can set the sweep clock instead of waiting for time to
    // pass.
    static double& lfoSweepSeconds (Editor& e) { return e.lfoSweepSeconds; }
};

namespace editorDisplaysTests
{

namespace
{
using Access = EditorTestAccess<DisplaysTests>;
using namespace quelma::test;

// The filter curve in double precision, straight from its formula.
double expectedDb (double x, double q, int type)
{
    const auto a = (x / q) * (x / q);
    const auto b = (1.0 - x * x) * (1.0 - x * x);
    const auto denominator = std::max (a + b, 1.0e-9);
    const auto numerator = type == 0 ? 1.0 : type == 1 ? x * x * x * x : a;
    return 10.0 * std::log10 (std::max (numerator / denominator, 1.0e-9));
}

// The image receives the pixels and the returned renderer holds the recorded bounds, so a caller
// can use either. The renderer is on the heap because it must outlive the Graphics object, which
// only refers to it.
template <typename Draw> std::unique_ptr<CheckingRenderer> record (juce::Image& image, Draw&& draw)
{
    auto renderer = std::make_unique<CheckingRenderer> (image);
    juce::Graphics g (*renderer);
    draw (g);
    return renderer;
}

// Handles are recognised by their 13 x 13 bounds and come in the order they were drawn, so the
// index depends on the drawing order. Too few handles count as a failure and give the origin,
// which lets the test go on.
juce::Point<float> handleCentre (const CheckingRenderer& renderer, size_t index)
{
    const auto handles = renderer.pathsOfSize (13.0f, 13.0f);
    EXPECT_GT (handles.size(), index);
    return handles.size() > index ? handles[index].getCentre() : juce::Point<float>();
}
} // namespace

TEST (EditorDisplays, FilterMagnitudeFollowsTheSecondOrderPowerResponse)
{
    struct Case
    {
        float ratio, q;
        int type;
    };
    // Covers the cutoff itself, where the curve depends on q alone, and the far ends: ratio 0 and
    // 1000 drive the blocked side to the floor. The q values 0.55 and 11.55 are those the marker
    // test expects at resonance 0 and 1.
    const Case cases[] = { { 1.0f, 0.55f, 0 },   { 1.0f, 11.55f, 0 }, { 1.0f, 11.55f, 1 }, { 1.0f, 3.0f, 2 },
                           { 0.0f, 0.55f, 0 },   { 0.0f, 0.55f, 1 },  { 0.0f, 0.55f, 2 },  { 1000.0f, 0.55f, 0 },
                           { 1000.0f, 2.0f, 1 }, { 0.02f, 5.0f, 1 },  { 0.5f, 0.707f, 0 }, { 2.0f, 0.707f, 1 },
                           { 0.9f, 11.55f, 2 },  { 20.0f, 1.0f, 2 } };

    for (const auto& c : cases)
        EXPECT_NEAR (QUELMAAudioProcessorEditor::filterMagnitudeDb (c.ratio, c.q, c.type),
                     expectedDb (c.ratio, c.q, c.type), 1.0e-3)
            << "ratio " << c.ratio << " q " << c.q << " type " << c.type;

    // Fixed numbers, because the loop above would miss a mistake made both in the editor and in
    // expectedDb().
    EXPECT_NEAR (QUELMAAudioProcessorEditor::filterMagnitudeDb (1.0f, 0.55f, 0), -5.19, 0.01);
    EXPECT_NEAR (QUELMAAudioProcessorEditor::filterMagnitudeDb (1.0f, 11.55f, 1), 21.25, 0.01);
    EXPECT_NEAR (QUELMAAudioProcessorEditor::filterMagnitudeDb (0.0f, 0.55f, 1), -90.0, 1.0e-3) << "floor";
}

// The square root lifts quiet levels: a peak of 0.01 fills a tenth of the bar, 8 of 80 rows, and
// 0.25 fills half. A level above 1, here 9, must stop at the full bar.
TEST (EditorDisplays, LevelMeterFillsBySquareRootOfThePeak)
{
    EditorRig rig;
    const juce::Rectangle<float> area (10.0f, 10.0f, 8.0f, 80.0f);

    struct Case
    {
        float level, filledFraction;
    };
    for (const auto& c :
         { Case{ 0.0f, 0.0f }, Case{ 0.01f, 0.1f }, Case{ 0.25f, 0.5f }, Case{ 1.0f, 1.0f }, Case{ 9.0f, 1.0f } })
    {
        juce::Image image (juce::Image::ARGB, 30, 100, true, juce::SoftwareImageType());
        auto renderer = record (image, [&] (juce::Graphics& g) { Access::meter (*rig.editor, g, area, c.level); });
        EXPECT_EQ (renderer->nonFinite, 0);

        // Count the lit rows of the bar's middle column.
        int lit = 0;
        // Column 14 is the middle of a bar from 10 to 18, and rows 10 to 89 are its full height.
        // Brightness above 0.3 counts as lit; two rows of tolerance allow for soft edges.
        for (int y = 10; y < 90; ++y)
            lit += image.getPixelAt (14, y).getBrightness() > 0.3f ? 1 : 0;
        EXPECT_NEAR (lit, 80.0f * c.filledFraction, 2.0f) << "level " << c.level;
    }
}

TEST (EditorDisplays, EnvelopeHandlesSitAtTheSegmentEnds)
{
    EditorRig rig;
    auto& processor = rig.processor;
    const juce::Rectangle<float> area (0.0f, 0.0f, 265.0f, 60.0f);
    // Inner drawing area: 9 off each side leaves 247 of 265, and 8 off top and bottom leaves 44 of
    // 60.
    const float left = 9.0f, top = 8.0f, width = 247.0f, bottom = 52.0f;

    struct Case
    {
        float attack, decay, sustain, release;
    };
    for (const auto& c :
         { Case{ 0.001f, 0.001f, 0.0f, 0.001f }, Case{ 5.0f, 5.0f, 1.0f, 8.0f }, Case{ 20.0f, 0.5f, 0.5f, 30.0f } })
    {
        setPlainValue (processor, "A_ATTACK", c.attack);
        setPlainValue (processor, "A_DECAY", c.decay);
        setPlainValue (processor, "A_SUSTAIN", c.sustain);
        setPlainValue (processor, "A_RELEASE", c.release);
        // Read back rather than taken from the case, since a parameter may limit or round what was
        // written, as with the 20 s attack.
        const auto attack = rig.editor->getRawParameter ("A_ATTACK");
        const auto decay = rig.editor->getRawParameter ("A_DECAY");
        const auto release = rig.editor->getRawParameter ("A_RELEASE");
        const auto sustain = rig.editor->getRawParameter ("A_SUSTAIN");

        // Width share of a segment. The power 0.6 gives short times more room, and the 0.006 keeps
        // a segment from vanishing at zero.
        auto segment = [] (double seconds, double longest)
        { return 0.006 + 0.994 * std::pow (std::clamp (seconds / longest, 0.0, 1.0), 0.6); };
        const auto a = segment (attack, 5.0), d = segment (decay, 5.0), r = segment (release, 8.0);
        // Dividing by the total makes the shape fill the width, with 0.25 as the share of the held
        // part. With attack 5, decay 5 and release 8 each segment is 1 and the total 3.25, so one
        // unit is 76 pixels and the handles sit at x 85, 161 and 180.
        const auto total = a + d + 0.25 + r;
        const auto sustainY = bottom - 44.0 * sustain;

        juce::Image image (juce::Image::ARGB, 270, 64, true, juce::SoftwareImageType());
        auto renderer = record (image, [&] (juce::Graphics& g) { Access::envelope (*rig.editor, g, area, false); });
        EXPECT_EQ (renderer->nonFinite, 0);

        const juce::Point<double> expected[] = { { left + a * width / total, top },
                                                 { left + (a + d) * width / total, sustainY },
                                                 { left + (a + d + 0.25) * width / total, sustainY } };
        for (size_t i = 0; i < 3; ++i)
        {
            const auto centre = handleCentre (*renderer, i);
            EXPECT_NEAR (centre.x, expected[i].x, 0.05) << "handle " << i << " attack " << c.attack;
            EXPECT_NEAR (centre.y, expected[i].y, 0.05) << "handle " << i << " attack " << c.attack;
        }
    }
}

TEST (EditorDisplays, FilterMarkerSitsOnTheCurveAtTheCutoff)
{
    EditorRig rig;
    auto& processor = rig.processor;
    const juce::Rectangle<float> area (0.0f, 0.0f, 214.0f, 96.0f);
    const float left = 9.0f, width = 196.0f, bottom = 8.0f + 70.0f, height = 70.0f;

    // Logarithmic axis of three decades from 20 Hz to 20 kHz; 1000 Hz lands at about 120.
    auto xAt = [&] (double f) { return left + width * std::log10 (f / 20.0) / 3.0; };
    // The height of 70 spans -40 to +20 dB, so 0 dB sits two thirds up, at y 31.3. Values outside
    // are held at the edge: the high-pass case at full resonance is 21.25 dB and must sit at the
    // top, y 8.
    auto yAt = [&] (double db) { return bottom - height * std::clamp ((db + 40.0) / 60.0, 0.0, 1.0); };

    struct Case
    {
        float cutoff, resonance, type;
        double markerDb;
    };
    for (const auto& c : { Case{ 1000.0f, 0.0f, 0.0f, 20.0 * std::log10 (0.55) }, Case{ 1000.0f, 0.7f, 2.0f, 0.0 },
                           Case{ 30.0f, 1.0f, 1.0f, 20.0 * std::log10 (11.55) }, Case{ 20000.0f, 1.0f, 2.0f, 0.0 } })
    {
        setPlainValue (processor, "CUTOFF", c.cutoff);
        setPlainValue (processor, "RESONANCE", c.resonance);
        setPlainValue (processor, "FILTER_TYPE", c.type);
        const auto cutoff = rig.editor->getRawParameter ("CUTOFF");

        juce::Image image (juce::Image::ARGB, 220, 100, true, juce::SoftwareImageType());
        auto renderer = record (image, [&] (juce::Graphics& g) { Access::filter (*rig.editor, g, area); });
        EXPECT_EQ (renderer->nonFinite, 0);

        const auto centre = handleCentre (*renderer, 0);
        EXPECT_NEAR (centre.x, xAt (cutoff), 0.05) << "cutoff " << c.cutoff;
        EXPECT_NEAR (centre.y, yAt (c.markerDb), 0.05) << "cutoff " << c.cutoff << " type " << c.type;
    }
}

TEST (EditorDisplays, OscillatorAmplitudeFollowsLevelAndUnknownWavesDrawTheTriangle)
{
    EditorRig rig;
    const juce::Rectangle<float> area (0.0f, 0.0f, 200.0f, 42.0f);
    const float width = 186.0f, half = 16.0f;

    // The wave's fill shape spans the inner width exactly; its height is twice the amplitude.
    auto fillShapeHeight = [&] (int wave)
    {
        juce::Image image (juce::Image::ARGB, 210, 50, true, juce::SoftwareImageType());
        auto renderer = record (image, [&] (juce::Graphics& g) { Access::oscillator (*rig.editor, g, area, wave); });
        EXPECT_EQ (renderer->nonFinite, 0);
        std::vector<juce::Rectangle<float>> shapes;
        // Other recorded paths have other widths; the first one as wide as the inner area is taken
        // as the wave's fill.
        for (const auto& bounds : renderer->pathBounds)
            if (std::abs (bounds.getWidth() - width) < 0.01f)
                shapes.push_back (bounds);
        EXPECT_FALSE (shapes.empty());
        return shapes.empty() ? 0.0f : shapes.front().getHeight();
    };

    setPlainValue (rig.processor, "OSC1_LEVEL", 0.0f);
    // At level 0 the wave keeps a fifth of its amplitude, so it is 6.4 high instead of flat; at
    // level 1 it is 32.
    EXPECT_NEAR (fillShapeHeight (0), 2.0f * 0.2f * half, 0.01f);
    setPlainValue (rig.processor, "OSC1_LEVEL", 1.0f);
    EXPECT_NEAR (fillShapeHeight (0), 2.0f * half, 0.01f);

    juce::Image triangle (juce::Image::ARGB, 210, 50, true, juce::SoftwareImageType());
    juce::Image unknown (juce::Image::ARGB, 210, 50, true, juce::SoftwareImageType());
    // Wave 3 is the triangle and 7 lies outside the list. Every third pixel in each direction is
    // compared, and the first difference ends the test.
    record (triangle, [&] (juce::Graphics& g) { Access::oscillator (*rig.editor, g, area, 3); });
    record (unknown, [&] (juce::Graphics& g) { Access::oscillator (*rig.editor, g, area, 7); });
    for (int y = 0; y < 50; y += 3)
        for (int x = 0; x < 210; x += 3)
            ASSERT_EQ (triangle.getPixelAt (x, y), unknown.getPixelAt (x, y)) << x << ", " << y;
}

TEST (EditorDisplays, LfoShowsItsPhaseDotOnlyWhenOn)
{
    EditorRig rig;
    rig.editor->setSize (1900, 1000);
    const juce::Rectangle<float> area (0.0f, 0.0f, 200.0f, 54.0f);

    for (const bool on : { true, false })
    {
        setPlainValue (rig.processor, "LFO2_ON", on ? 1.0f : 0.0f);
        setPlainValue (rig.processor, "LFO2_SYNC", 1.0f);

        // Two moments on the sweep clock: only a running LFO's dot moves between them.
        std::vector<juce::Image> images;
        // The second moment must not be a whole number of cycles after the first, or the dot would
        // return to the same place.
        for (const double seconds : { 0.0, 0.4 })
        {
            Access::lfoSweepSeconds (*rig.editor) = seconds;
            images.emplace_back (juce::Image::ARGB, 210, 60, true, juce::SoftwareImageType());
            auto renderer = record (images.back(), [&] (juce::Graphics& g) { Access::lfo (*rig.editor, g, area, 2); });
            EXPECT_EQ (renderer->nonFinite, 0);
        }

        int moved = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 210; ++x)
                moved += images[0].getPixelAt (x, y) == images[1].getPixelAt (x, y) ? 0 : 1;

        if (on)
            EXPECT_GT (moved, 50) << "the dot and its line move";
        else
            EXPECT_EQ (moved, 0);
    }
}

} // namespace editorDisplaysTests
