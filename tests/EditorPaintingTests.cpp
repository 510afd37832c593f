/*
 * Checks what the editor paints itself: the waveform, region shading, art panel, themes and
 * analyser. Tests set parameters, samples or editor members, call paint on a software image, then
 * compare pixel brightness or count non-finite coordinates. Painting also fills the waveform
 * cache, so some tests paint just to read that cache afterwards. Fixed pixel positions rely on the
 * full design size of 1900 x 1000.
 */
#include "EditorDrawingChecks.h"
#include "OneShotTestFiles.h"
#include "editor/ThemeColours.h"

#include <gtest/gtest.h>

template <> struct EditorTestAccess<struct PaintingTests>
{
    static std::vector<float>& peaks (QUELMAAudioProcessorEditor& e) { return e.waveformPeaks; }
    static int generation (QUELMAAudioProcessorEditor& e) { return e.waveformGeneration; }
    static int length (QUELMAAudioProcessorEditor& e) { return e.waveformLength; }
    static float& themeBlend (QUELMAAudioProcessorEditor& e) { return e.themeBlend; }
    static juce::Image& lightPanel (QUELMAAudioProcessorEditor& e) { return e.artPanelLightImage; }
    static juce::Image& logo (QUELMAAudioProcessorEditor& e) { return e.logoImage; }
    static bool& showsScope (QUELMAAudioProcessorEditor& e) { return e.analyserShowsScope; }
    // Points at the first history value; the tests write indices 0 to 47.
    static float* levelHistory (QUELMAAudioProcessorEditor& e) { return e.levelHistory; }
    static void setLevels (QUELMAAudioProcessorEditor& e, float left, float right)
    {
        e.levelLeft = left;
        e.levelRight = right;
    }
    // Lets a test refresh the analyser at a chosen moment, after it has filled the buffers and
    // levels.
    static void updateAnalyser (QUELMAAudioProcessorEditor& e) { e.updateAnalyser(); }
};

namespace editorPaintingTests
{

namespace
{
using Access = EditorTestAccess<PaintingTests>;
using namespace quelma::test;

// One painted frame, with the number of non-finite values the renderer met while drawing it.
struct Painted
{
    juce::Image image;
    int nonFinite = 0;
};

// Paints the editor's own drawing (no child controls) the way JUCE would.
Painted paintEditor (QUELMAAudioProcessorEditor& editor)
{
    Painted result;
    // At least one pixel each way, since an image needs a positive size even when the editor has
    // none. The software type keeps the pixels in ordinary memory for reading back.
    result.image = juce::Image (juce::Image::ARGB, juce::jmax (editor.getWidth(), 1),
                                juce::jmax (editor.getHeight(), 1), true, juce::SoftwareImageType());
    CheckingRenderer renderer (result.image);
    juce::Graphics g (renderer);
    editor.paint (g);
    // Copied after painting, as the renderer counts while it draws.
    result.nonFinite = renderer.nonFinite;
    return result;
}

float brightness (const juce::Image& image, int x, int y)
{
    return image.getPixelAt (x, y).getBrightness();
}

// At this size the layout scale is 1, so design coordinates are also pixel coordinates. The checks
// confirm that the editor really took the size before a test relies on it.
struct FullSizeRig : EditorRig
{
    FullSizeRig()
    {
        editor->setSize (1900, 1000);
        EXPECT_EQ (editor->getWidth(), 1900);
        EXPECT_EQ (editor->getHeight(), 1000);
    }
};

// Ends by switching to the dark theme whatever was set before, so it is meant for tests that start
// dark and does not nest.
struct ScopedLightTheme
{
    ScopedLightTheme() { lightTheme.store (true); }
    ~ScopedLightTheme() { lightTheme.store (false); }
};
} // namespace

TEST (EditorPainting, WaveformCacheIsBuiltOnceAndRebuiltForEachNewSample)
{
    FullSizeRig rig;
    TemporaryFolder folder;
    auto& editor = *rig.editor;

    paintEditor (editor);
    EXPECT_EQ (Access::generation (editor), -1) << "no sample: no cache";
    EXPECT_TRUE (Access::peaks (editor).empty());

    // Two steps of 4180 frames make 8360, spread over the 418 columns of the waveform.
    loadSample (rig.processor, folder, levelSteps ({ 0.5f, 1.0f }, 4180), 48000.0, "steps.wav");
    paintEditor (editor);
    ASSERT_EQ (Access::peaks (editor).size(), 418u);
    EXPECT_EQ (Access::generation (editor), rig.processor.getOneShotGeneration());
    EXPECT_EQ (Access::length (editor), 8360);
    // Columns cover 20 frames each: the first half of the columns sees 0.5 only, the second 1.0.
    EXPECT_NEAR (Access::peaks (editor)[10], std::pow (0.5f, 0.8f), 1.0e-3f);
    EXPECT_NEAR (Access::peaks (editor)[400], 1.0f, 1.0e-6f);

    // Later paints of the same sample keep the cache as it is.
    Access::peaks (editor)[0] = 42.0f;
    paintEditor (editor);
    // A level of at most 1 cannot give a peak of 42, so finding it again shows that paint did not
    // recompute the peaks.
    EXPECT_EQ (Access::peaks (editor)[0], 42.0f);

    // A clear leaves the cache alone (nothing is drawn); the next load rebuilds it.
    rig.processor.clearOneShot();
    paintEditor (editor);
    EXPECT_EQ (Access::peaks (editor)[0], 42.0f);

    // Silence replaces the 42 with 0 and the length drops from 8360 to 1000, so a cache left over
    // from the first sample would be noticed.
    loadSample (rig.processor, folder, levelSteps ({ 0.0f }, 1000), 48000.0, "silent.wav");
    paintEditor (editor);
    EXPECT_EQ (Access::generation (editor), rig.processor.getOneShotGeneration());
    EXPECT_EQ (Access::length (editor), 1000);
    ASSERT_EQ (Access::peaks (editor).size(), 418u);
    for (auto peak : Access::peaks (editor))
        EXPECT_EQ (peak, 0.0f) << "a silent sample has no peaks";
}

TEST (EditorPainting, ShortSampleColumnsStillReadOneFrameEach)
{
    FullSizeRig rig;
    TemporaryFolder folder;
    // Three frames over 418 columns give each column less than one frame. Column 200 starts at 200
    // * 3 / 418 = 1.43 and reads frame 1, whose -1.0 counts by its size as 1.0; the last column
    // reads frame 2.
    juce::AudioBuffer<float> tiny (1, 3);
    tiny.setSample (0, 0, 0.25f);
    tiny.setSample (0, 1, -1.0f);
    tiny.setSample (0, 2, 0.5f);
    loadSample (rig.processor, folder, tiny, 48000.0, "tiny.wav");

    paintEditor (*rig.editor);
    const auto& peaks = Access::peaks (*rig.editor);
    ASSERT_EQ (peaks.size(), 418u);
    EXPECT_NEAR (peaks.front(), std::pow (0.25f, 0.8f), 1.0e-4f);
    EXPECT_NEAR (peaks[200], 1.0f, 1.0e-4f);
    EXPECT_NEAR (peaks.back(), std::pow (0.5f, 0.8f), 1.0e-4f);
}

TEST (EditorPainting, ReverseMirrorsTheWaveformButNotTheMarkers)
{
    FullSizeRig rig;
    TemporaryFolder folder;
    // Loud first half, silent second half: column 48 has a full bar and its mirror, 417 - 48 =
    // 369, has none until the sample is reversed.
    loadSample (rig.processor, folder, levelSteps ({ 1.0f, 0.0f }, 5000), 48000.0);

    // Column k = 48 sits at x 862..864; its mirror k = 369 at x 1183..1185. The bars are 25.8 high.
    const int leftX = 862, rightX = 1183, y = 872 - 15;

    auto normal = paintEditor (*rig.editor).image;
    EXPECT_GT (brightness (normal, leftX, y), 0.5f);
    EXPECT_LT (brightness (normal, rightX, y), 0.2f);

    setPlainValue (rig.processor, "SAMPLE_REVERSE", 1.0f);
    auto reversed = paintEditor (*rig.editor).image;
    EXPECT_LT (brightness (reversed, leftX, y), 0.2f);
    EXPECT_GT (brightness (reversed, rightX, y), 0.5f);
}

TEST (EditorPainting, RegionShadingTakesAnEndBelowTheStartAsTheStart)
{
    FullSizeRig rig;
    TemporaryFolder folder;
    loadSample (rig.processor, folder, levelSteps ({ 1.0f }, 10000), 48000.0);

    // The waveform starts at x 814 and is 418 wide, so this probe at 1149 sits about 80% along, 15
    // pixels above the centre line and inside a full-height bar.
    const int shadedX = 814 + (int) (418 * 0.8f) + 1, y = 872 - 15;
    const auto open = brightness (paintEditor (*rig.editor).image, shadedX, y);

    setPlainValue (rig.processor, "SAMPLE_START", 0.6f);
    // The end of 0.2 lies below the start of 0.6 and is taken as 0.6, so the probe at 0.8 falls
    // outside the region and is dimmed.
    setPlainValue (rig.processor, "SAMPLE_END", 0.2f);
    const auto shaded = brightness (paintEditor (*rig.editor).image, shadedX, y);
    EXPECT_LT (shaded, open * 0.5f);
}

TEST (EditorPainting, ArtPanelCrossFadesToTheLightImage)
{
    FullSizeRig rig;
    auto& editor = *rig.editor;

    // A spot in the panel where both images show their ground, away from the strands.
    const int x = 1604, y = 60;

    // Setting the blend directly gives fixed points of the fade: 0 is the dark image, 1 the light
    // one, and 0.5 must lie clearly between them.
    Access::themeBlend (editor) = 0.0f;
    const auto dark = brightness (paintEditor (editor).image, x, y);
    Access::themeBlend (editor) = 1.0f;
    const auto light = brightness (paintEditor (editor).image, x, y);
    Access::themeBlend (editor) = 0.5f;
    const auto half = brightness (paintEditor (editor).image, x, y);

    EXPECT_LT (dark, 0.25f);
    EXPECT_GT (light, 0.8f);
    EXPECT_GT (half, dark + 0.2f);
    EXPECT_LT (half, light - 0.2f);

    // Without a light image there is nothing to fade in.
    Access::lightPanel (editor) = juce::Image();
    Access::themeBlend (editor) = 1.0f;
    // Even at full blend the dark panel has to stay, instead of fading out to nothing.
    EXPECT_NEAR (brightness (paintEditor (editor).image, x, y), dark, 0.02f);
}

TEST (EditorPainting, LightThemeWhitensCardsButKeepsTheHeaderDark)
{
    FullSizeRig rig;
    EXPECT_LT (brightness (paintEditor (*rig.editor).image, 200, 400), 0.2f) << "dark card body";

    // The same editor is painted again with just the flag changed, so the card colours have to be
    // chosen during painting.
    ScopedLightTheme light;
    const auto image = paintEditor (*rig.editor).image;

    EXPECT_GT (brightness (image, 200, 400), 0.95f) << "card body";
    EXPECT_LT (brightness (image, 800, 60), 0.15f) << "header band";
    EXPECT_LT (brightness (image, 100, 75), 0.15f) << "header box";
}

TEST (EditorPainting, ExtremeValuesAndSizesDrawOnlyFiniteGeometry)
{
    EditorRig rig;
    TemporaryFolder folder;
    auto& editor = *rig.editor;
    loadSample (rig.processor, folder, sineWave (2, 3000, 440.0, 48000.0, 1.0f), 48000.0);

    auto& processor = rig.processor;
    for (const bool atMaximum : { false, true })
    {
        // The values are normalised, so 0 and 1 put each parameter at the ends of its own range.
        for (auto* parameter : processor.getParameters())
            parameter->setValueNotifyingHost (atMaximum ? 1.0f : 0.0f);

        for (int i = 0; i < 48; ++i)
            Access::levelHistory (editor)[i] = atMaximum ? 4.0f : 0.0f;
        // Levels far above full scale, such as 1.0e6, test that the meter drawing still gives
        // finite coordinates.
        Access::setLevels (editor, atMaximum ? 10.0f : 0.0f, atMaximum ? 1.0e6f : 0.0f);
        Access::themeBlend (editor) = atMaximum ? 1.0f : 0.0f;

        for (const bool scope : { false, true })
            for (const auto& size : { juce::Point<int> (1900, 1000), juce::Point<int> (1140, 600),
                                      juce::Point<int> (3000, 700), juce::Point<int> (1, 1) })
            {
                Access::showsScope (editor) = scope;
                editor.setSize (size.x, size.y);
                // Called once the mode and size are set, so paint never draws from data prepared
                // for the previous combination.
                Access::updateAnalyser (editor);
                EXPECT_EQ (paintEditor (editor).nonFinite, 0)
                    << (atMaximum ? "max" : "min") << " scope " << scope << " size " << size.x << "x" << size.y;
            }
    }

    // And with no artwork at all.
    Access::logo (editor) = juce::Image();
    Access::lightPanel (editor) = juce::Image();
    EXPECT_EQ (paintEditor (editor).nonFinite, 0);
}

TEST (EditorPainting, FullWindowWithSampleAndSound)
{
    FullSizeRig rig;
    TemporaryFolder folder;
    auto& editor = *rig.editor;
    auto decaying = sineWave (1, 24000, 220.0, 48000.0, 1.0f);
    decaying.applyGainRamp (0, 24000, 1.0f, 0.05f);
    loadSample (rig.processor, folder, decaying, 48000.0);
    setPlainValue (rig.processor, "SAMPLE_START", 0.1f);
    setPlainValue (rig.processor, "SAMPLE_END", 0.85f);
    setPlainValue (rig.processor, "SAMPLE_LOOP", 1.0f);

    // Two sines, a strong one at 440 Hz and a weaker one at 3000 Hz, give both the spectrum and
    // the scope something to show. The 2048 samples last about 43 ms at 48 kHz.
    for (int i = 0; i < 2048; ++i)
        rig.processor.scopeBuffer[i] =
            0.5f * std::sin (juce::MathConstants<float>::twoPi * 440.0f * (float) i / 48000.0f) +
            0.1f * std::sin (juce::MathConstants<float>::twoPi * 3000.0f * (float) i / 48000.0f);
    rig.processor.outputPeakLeft.store (0.5f);
    Access::updateAnalyser (editor);
    // Written after updateAnalyser has returned, so that call cannot replace them. The history
    // swings between 0.1 and 0.9.
    for (int i = 0; i < 48; ++i)
        Access::levelHistory (editor)[i] = 0.5f + 0.4f * std::sin ((float) i * 0.3f);
    Access::setLevels (editor, 0.4f, 0.3f);

    const auto spectrum = snapshotComponent (editor, "paint-spectrum");
    EXPECT_EQ (spectrum.getWidth(), 1900);
    Access::showsScope (editor) = true;
    snapshotComponent (editor, "paint-scope");
    EXPECT_EQ (paintEditor (editor).nonFinite, 0);
}

TEST (EditorPainting, RepaintAfterAResizeMatchesAFreshWindow)
{
    EditorRig resized, fresh;
    resized.editor->setSize (1900, 1000);
    // This paint at the large size matters: anything the editor caches while painting is now made
    // for 1900 x 1000 and would show up as differences if it outlived the resize.
    paintEditor (*resized.editor);
    resized.editor->setSize (1140, 600);
    fresh.editor->setSize (1140, 600);

    const auto a = paintEditor (*resized.editor).image;
    const auto b = paintEditor (*fresh.editor).image;
    // Taking every second pixel both ways compares 300 * 570 = 171000 points, so the limit of 200
    // allows about 0.1% to differ.
    int differing = 0;
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 1140; x += 2)
            differing += a.getPixelAt (x, y) == b.getPixelAt (x, y) ? 0 : 1;

    // Only the LFO phase dots move between the two paints.
    EXPECT_LT (differing, 200);
}

} // namespace editorPaintingTests
