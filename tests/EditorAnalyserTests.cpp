/*
 * Writes known signals into the processor's 2048-sample ring, runs the editor's analyser update by
 * hand and reads back 64 band levels, 64 peaks and 512 scope samples. No audio is rendered here,
 * so a test fills the ring, and for the spectrum stores the sample rate, before it updates and
 * reads. The click tests leave the ring alone: they hand mouse events straight to the editor and
 * watch the flag that picks scope or spectrum.
 */
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// The tag type in the argument gives these helpers a specialization of their own, apart from those
// of other editor tests. The pointers carry no length: the tests read 64 values of bands and peaks
// and 512 of the scope.
template <> struct EditorTestAccess<struct AnalyserTests>
{
    using Editor = QUELMAAudioProcessorEditor;
    static void update (Editor& e) { e.updateAnalyser(); }
    static const float* bandLevels (Editor& e) { return e.bandLevels; }
    static const float* bandPeaks (Editor& e) { return e.bandPeaks; }
    static const float* scope (Editor& e) { return e.scopeSnapshot; }
    static bool showsScope (Editor& e) { return e.analyserShowsScope; }
    static juce::Rectangle<float> area (Editor& e) { return e.analyserArea; }
};

namespace editorAnalyserTests
{

namespace
{
using Access = EditorTestAccess<AnalyserTests>;
using quelma::test::EditorRig;

// Fills the ring so that the oldest sample (at the write position) is value (0).
template <typename Function> void fillRing (QUELMAAudioProcessor& processor, int writePosition, Function&& value)
{
    processor.scopeWritePosition = writePosition;
    // i counts from the oldest sample to the newest and wraps: with writePosition 1500, value
    // (547) lands at index 2047 and value (548) at index 0.
    for (int i = 0; i < 2048; ++i)
        processor.scopeBuffer[(writePosition + i) % 2048] = value (i);
}

// The band whose frequency span holds f, from the logarithmic layout of 30 Hz to the top.
int bandOf (double frequency, double sampleRate)
{
    // For 1000 Hz at 44100 Hz, 0.45 of the rate is 19845, capped to 16000; 64 * ln (33.3) / ln
    // (533.3) is 35.7, so band 35. The result is a valid index only for frequencies from 30 Hz to
    // just below the top.
    const auto top = std::min (std::max (sampleRate, 8000.0) * 0.45, 16000.0);
    return (int) std::floor (64.0 * std::log (frequency / 30.0) / std::log (top / 30.0));
}

juce::MouseEvent clickAt (juce::Component& component, juce::Point<float> position)
{
    // The position is in the component's own coordinates, and the same point serves as the
    // mouse-down position: a single click without a drag.
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), position, {}, 1.0f, 0.0f, 0.0f, 0.0f,
                             0.0f, &component, &component, now, position, now, 1, false);
}
} // namespace

TEST (EditorAnalyser, SinePeaksInItsOwnBand)
{
    struct Case
    {
        double sampleRate, frequency;
    };
    // At 22050 Hz the top of the layout is 0.45 of the rate, 9922.5 Hz; at the other rates the
    // 16000 Hz cap applies.
    for (const auto& c : { Case{ 44100.0, 1000.0 }, Case{ 48000.0, 100.0 }, Case{ 48000.0, 5000.0 },
                           Case{ 96000.0, 12000.0 }, Case{ 22050.0, 2000.0 } })
    {
        EditorRig rig;
        auto& editor = *rig.editor;
        rig.processor.currentSampleRate.store (c.sampleRate);
        // With the write position inside the ring, an update that read from index 0 would meet a
        // jump in the sine at 613, and its spectrum would smear.
        fillRing (rig.processor, 613,
                  [&] (int i) {
                      return (float) std::sin (2.0 * juce::MathConstants<double>::pi * c.frequency * i / c.sampleRate);
                  });
        Access::update (editor);

        const auto* levels = Access::bandLevels (editor);
        const auto expected = bandOf (c.frequency, c.sampleRate);
        // Low bands are narrower than a bin and share it, so the sine's band ties with its neighbours there.
        EXPECT_FLOAT_EQ (levels[expected], *std::max_element (levels, levels + 64))
            << c.frequency << " Hz at " << c.sampleRate;
        EXPECT_GT (levels[expected], 0.95f) << "a full-scale sine fills its band";
        // Bands well clear of the window's spill (more than six bins away) stay low.
        const auto binHz = c.sampleRate / 2048.0;
        // The 8000 Hz floor of bandOf can be left out, as the lowest rate in the cases is 22050
        // Hz.
        const auto top = std::min (c.sampleRate * 0.45, 16000.0);
        for (int j = 0; j < 64; ++j)
        {
            const auto low = 30.0 * std::pow (top / 30.0, j / 64.0);
            const auto high = 30.0 * std::pow (top / 30.0, (j + 1) / 64.0);
            // Distance runs from the sine to the nearer band edge, in bins: at 48000 Hz a bin is
            // 23.4 Hz, so for 100 Hz the bands starting above about 240.6 Hz are checked. The test
            // on low and high spares the band that holds the sine, however wide it is.
            const auto distance = std::min (std::abs (low - c.frequency), std::abs (high - c.frequency)) / binHz;
            if (distance > 6.0 && (c.frequency < low || c.frequency > high))
                EXPECT_LT (levels[j], 0.35f) << "band " << j << " for " << c.frequency << " Hz";
        }
        // After a first update the peak has had nothing to fall from, so it equals the level.
        EXPECT_EQ (Access::bandPeaks (editor)[expected], levels[expected]);
    }
}

TEST (EditorAnalyser, BandsAndPeaksFallAfterTheSoundStops)
{
    EditorRig rig;
    auto& editor = *rig.editor;
    rig.processor.currentSampleRate.store (48000.0);
    fillRing (rig.processor, 0,
              [] (int i) { return (float) std::sin (2.0 * juce::MathConstants<double>::pi * 1000.0 * i / 48000.0); });
    Access::update (editor);

    const auto band = bandOf (1000.0, 48000.0);
    const auto level = Access::bandLevels (editor)[band];
    const auto peak = Access::bandPeaks (editor)[band];

    fillRing (rig.processor, 0, [] (int) { return 0.0f; });
    for (int tick = 1; tick <= 10; ++tick)
    {
        Access::update (editor);
        // Levels shrink by a factor per update and peaks by a fixed step, so after ten silent
        // updates a level of 1 is at 0.175 and a peak of 1 at 0.88. The peak stays above the
        // level, which therefore never lifts it again.
        EXPECT_NEAR (Access::bandLevels (editor)[band], level * std::pow (0.84f, (float) tick), 1.0e-5f);
        EXPECT_NEAR (Access::bandPeaks (editor)[band], peak - 0.012f * (float) tick, 1.0e-5f);
    }

    // A peak of 1 needs 84 steps of 0.012 to reach zero, so 200 more updates leave ample room.
    for (int tick = 0; tick < 200; ++tick)
        Access::update (editor);
    for (int j = 0; j < 64; ++j)
    {
        EXPECT_LT (Access::bandLevels (editor)[j], 1.0e-6f);
        EXPECT_LT (Access::bandPeaks (editor)[j], 1.0e-6f);
    }
}

TEST (EditorAnalyser, ScopeStartsAtTheFirstRisingCrossingInTheNewerHalf)
{
    EditorRig rig;
    auto& editor = *rig.editor;

    // A sine of period 100 samples whose rising crossings lie at ring ages 37, 137, ...: the first
    // one at age 1024 or later is 1037.
    fillRing (rig.processor, 1500,
              [] (int i) { return (float) std::sin (2.0 * juce::MathConstants<double>::pi * (i - 37.5) / 100.0); });
    Access::update (editor);
    // Fetched once but read again after the later updates, so it must point at the editor's own
    // storage, not at a copy.
    const auto* scope = Access::scope (editor);
    for (int k = 0; k < 512; ++k)
        ASSERT_FLOAT_EQ (scope[k], rig.processor.scopeBuffer[(1500 + 1037 + k) % 2048].load()) << k;
    EXPECT_LE (scope[0], 0.0f);
    EXPECT_GT (scope[1], 0.0f);

    // Without a crossing (here a rising ramp, all positive) the stretch starts at age 1024.
    fillRing (rig.processor, 77, [] (int i) { return 1.0f + (float) i; });
    Access::update (editor);
    // Each ramp value tells its place in the ring, so scope[0] must be 1025, the value at age
    // 1024.
    for (int k = 0; k < 512; ++k)
        ASSERT_EQ (scope[k], 1.0f + 1024.0f + (float) k) << k;

    // A crossing right at the end of the search window is still found.
    fillRing (rig.processor, 0, [] (int i) { return i <= 1535 ? -1.0f : 1.0f; });
    Access::update (editor);
    // The stretch starts on the last sample before the crossing, age 1535, and its 512 samples end
    // at age 2046, still inside the ring.
    EXPECT_EQ (scope[0], -1.0f);
    EXPECT_EQ (scope[1], 1.0f);
}

TEST (EditorAnalyser, ClickOnTheStripTogglesTheView)
{
    EditorRig rig;
    auto& editor = *rig.editor;
    ASSERT_FALSE (Access::showsScope (editor));

    struct Case
    {
        int width, height;
        juce::Point<float> design;
        bool toggles;
    };
    const Case cases[] = {
        { 1900, 1000, { 360.0f, 117.0f }, true },   // top-left corner
        { 1900, 1000, { 1489.9f, 142.9f }, true },  // just inside the bottom-right corner
        { 1900, 1000, { 1490.0f, 130.0f }, false }, // right edge excluded
        { 1900, 1000, { 1491.0f, 130.0f }, false }, { 1900, 1000, { 800.0f, 143.0f }, false }, // bottom edge excluded
        { 1900, 1000, { 359.5f, 130.0f }, false },  { 1900, 1000, { 800.0f, 400.0f }, false },
        { 1520, 800, { 360.0f, 117.0f }, true },    { 1520, 800, { 1491.0f, 130.0f }, false },
        { 1140, 700, { 1000.0f, 130.0f }, true }, // letterboxed: the canvas is centred vertically
        { 1140, 700, { 1000.0f, 100.0f }, false },
    };

    for (const auto& c : cases)
    {
        editor.setSize (c.width, c.height);
        // If the editor refused the size, the case would repeat another layout without notice.
        ASSERT_EQ (editor.getWidth(), c.width);
        const auto canvas = editor.getCanvasTransform();
        const auto position = c.design * canvas.scale + juce::Point<float> (canvas.offX, canvas.offY);

        // One editor serves all cases and keeps its view between them, so a toggle shows as a
        // change, not as a fixed value.
        const auto before = Access::showsScope (editor);
        editor.mouseDown (clickAt (editor, position));
        EXPECT_EQ (Access::showsScope (editor) != before, c.toggles)
            << c.width << "x" << c.height << " at " << c.design.toString();
    }
}

TEST (EditorAnalyser, StripMapsToTheWindowAtHalfScale)
{
    EditorRig rig;
    auto& editor = *rig.editor;
    editor.setSize (950, 500);
    if (editor.getWidth() != 950)
        GTEST_SKIP() << "the window keeps its size limits";

    // s = 0.5: the strip spans window x 180 .. 745 and y 58.5 .. 71.5.
    editor.mouseDown (clickAt (editor, { 180.0f, 58.5f }));
    EXPECT_TRUE (Access::showsScope (editor));
    // The right edge, 1490 * 0.5 = 745, is excluded, so the scope stays on; the next click, just
    // inside, switches back.
    editor.mouseDown (clickAt (editor, { 745.0f, 65.0f }));
    EXPECT_TRUE (Access::showsScope (editor));
    editor.mouseDown (clickAt (editor, { 744.9f, 71.4f }));
    EXPECT_FALSE (Access::showsScope (editor)) << "two clicks return to the spectrum";
}

} // namespace editorAnalyserTests
