/*
 * Paints the editor window in two layers: a backdrop of cards, captions and artwork kept as an
 * image in physical pixels, and live displays drawn over it. paint() copies the needed piece of
 * the backdrop, switches to design coordinates and draws the parts that meet the clip region.
 * drawBackdrop() repaints the cached image when size, pixel scale, theme or artwork changes, and
 * just the art panel while the theme cross-fades. The sample display has its own cache of column
 * peaks, keyed by the sample's generation and length. Anything that changes between ticks belongs
 * in paint(), since the backdrop would keep showing its old state.
 */
#include "editor/PaintHelpers.h"
#include "editor/PluginEditor.h"
#include "editor/ThemeColours.h"
#include "engine/ParameterIds.h"

#include <cmath>

namespace
{
// One column per design unit: 814 + 418 = 1232, so these three must change together. The centre
// line at 872 is the middle of the sample box, which spans 842 to 902.
constexpr int waveformColumns = 418;
constexpr float waveformLeft = 814.0f;
constexpr float waveformRight = 1232.0f;
constexpr float waveformCentre = 872.0f;
// A dark inset box with a thin outline (the master history line, the sample box).
void drawWell (juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    g.setColour (themed (0xff05080d));
    g.fillRoundedRectangle (area, corner);
    g.setColour (themed (0xff202b3b));
    g.drawRoundedRectangle (area, corner, 1.0f);
}
} // namespace

// The clip tests and the backdrop work in window coordinates, so both come before addTransform();
// everything after it uses design coordinates. Skipping a part is harmless because its pixels lie
// outside the clip.
void QUELMAAudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto canvas = getCanvasTransform();
    // Scaling comes first, so the margins are added in window pixels and are not scaled
    // themselves. At scale 0.5 with offY 50, the design point 1399, 302 lands at 699.5, 201.
    const auto toWindow = juce::AffineTransform::scale (canvas.scale).translated (canvas.offX, canvas.offY);

    // A repaint of a few parts draws only those; the backdrop is a copy of the clipped pixels.
    std::array<bool, (size_t) Part::count> inClip{};
    // The index is cast straight to Part, so the parts must be numbered from 0 without gaps, with
    // count last.
    for (size_t i = 0; i < inClip.size(); ++i)
        inClip[i] = g.clipRegionIntersects (getPartWindowBounds ((Part) i));
    const auto shows = [&inClip] (Part part) { return inClip[(size_t) part]; };

    drawBackdrop (g, toWindow);
    g.addTransform (toWindow);

    if (shows (Part::analyser))
        drawAnalyser (g, getPartArea (Part::analyser));

    if (shows (Part::oscillator1))
        drawOscillatorDisplay (g, getPartArea (Part::oscillator1), (int) getRawParameter (paramid::osc1Wave), 1);
    if (shows (Part::oscillator2))
        drawOscillatorDisplay (g, getPartArea (Part::oscillator2), (int) getRawParameter (paramid::osc2Wave), 2);

    if (shows (Part::ampEnvelope))
        drawEnvelopeDisplay (g, getPartArea (Part::ampEnvelope), false);
    if (shows (Part::filterEnvelope))
        drawEnvelopeDisplay (g, getPartArea (Part::filterEnvelope), true);
    if (shows (Part::filterResponse))
        drawFilterResponse (g, getPartArea (Part::filterResponse));

    if (shows (Part::levelHistory))
    {
        // Joins 48 stored levels from left to right across 84 units, so point 47 ends at x 1483.
        // Level 0 lies at y 302 and level 1 at 282, inside the well that the backdrop draws from
        // 278 to 306. levelHistory needs at least 48 entries.
        juce::Path line;
        for (int j = 0; j < 48; ++j)
        {
            const juce::Point<float> point (1399.0f + (float) j / 47.0f * 84.0f, 302.0f - levelHistory[j] * 20.0f);
            if (j == 0)
                line.startNewSubPath (point);
            else
                line.lineTo (point);
        }
        // The gradient spans the well and not the line, so a colour belongs to a place and does
        // not shift with the levels.
        g.setGradientFill (gradient (themed (0xff24c9ff), 1394.0f, 292.0f, themed (0xffc76cff), 1488.0f, 292.0f));
        g.strokePath (line, juce::PathStrokeType (1.2f));
    }

    if (shows (Part::levelMeters))
    {
        // The left meter takes the first 8 units and the right one starts at 16, leaving a gap of
        // 8.
        const auto meters = getPartArea (Part::levelMeters);
        drawLevelMeter (g, meters.withWidth (8.0f), levelLeft);
        drawLevelMeter (g, meters.withTrimmedLeft (16.0f), levelRight);
    }

    if (shows (Part::lfo1))
        drawLfoDisplay (g, getPartArea (Part::lfo1), 1);
    if (shows (Part::lfo2))
        drawLfoDisplay (g, getPartArea (Part::lfo2), 2);

    if (shows (Part::sampleWaveform))
        drawSampleWaveform (g, getPartArea (Part::sampleWaveform));
}

// Draws the cached backdrop, first bringing it up to date. On entry the graphics context must
// still be in window coordinates, because the final copy undoes nothing but the pixel scale.
void QUELMAAudioProcessorEditor::drawBackdrop (juce::Graphics& g, const juce::AffineTransform& toWindow)
{
    // The image is sized in physical pixels to stay sharp on dense displays: at a factor of 2, a
    // 1900 x 1000 window needs 3800 x 2000.
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto width = juce::roundToInt ((float) getWidth() * pixelScale);
    const auto height = juce::roundToInt ((float) getHeight() * pixelScale);
    const bool light = lightTheme.load();

    // No image can be made for an empty or undefined size, so the backdrop is painted directly,
    // using the window transform.
    if (width <= 0 || height <= 0 || ! std::isfinite (pixelScale))
    {
        juce::Graphics::ScopedSaveState state (g);
        paintBackdrop (g, toWindow);
        return;
    }

    // Applies the pixel scale after the window transform, so the margins grow too: scale 0.5 and
    // offY 50 at a pixel scale of 2 become scale 1 and offset 100.
    const auto toPixels = toWindow.scaled (pixelScale);
    auto& cache = backdropCache;
    // Comparing juce::Image objects checks whether they share the same pixel data, not whether the
    // pixels match. Assigning another image triggers a rebuild, but editing one in place would go
    // unnoticed. themeBlend is left out because a change in it needs a smaller repaint.
    const bool sameLayout = cache.image.isValid() && cache.width == width && cache.height == height &&
                            cache.pixelScale == pixelScale && cache.light == light &&
                            cache.artPanelDark == artPanelDarkImage && cache.artPanelLight == artPanelLightImage &&
                            cache.logo == logoImage;

    if (! sameLayout)
    {
        // The values are matched by position, so their order has to follow the cache's fields. The
        // image is created uncleared, since paintBackdrop() starts by filling it.
        cache = { juce::Image (juce::Image::RGB, width, height, false),
                  width,
                  height,
                  pixelScale,
                  light,
                  themeBlend,
                  artPanelDarkImage,
                  artPanelLightImage,
                  logoImage };
        juce::Graphics imageGraphics (cache.image);
        paintBackdrop (imageGraphics, toPixels);
    }
    else if (cache.themeBlend != themeBlend)
    {
        // Only the art panel cross-fades: its pixels alone are drawn again.
        cache.themeBlend = themeBlend;
        juce::Graphics imageGraphics (cache.image);
        // paintBackdrop() runs in full, but the clip confines it to the art panel. Its opening
        // fill wipes the old pixels there, so the translucent glow does not build up from one fade
        // step to the next. Rounding the area outwards includes pixels that are partly covered at
        // the edge.
        imageGraphics.reduceClipRegion (
            getPartDesignBounds (Part::artPanel).transformedBy (toPixels).getSmallestIntegerContainer());
        paintBackdrop (imageGraphics, toPixels);
    }

    // Only the pixels under the clip: the renderer clips a drawn image region by region over the
    // image's whole area, which for a window-sized image costs more than the copy itself.
    const auto pixels = (g.getClipBounds().toFloat() * pixelScale)
                            .getSmallestIntegerContainer()
                            .getIntersection (cache.image.getBounds());

    // The piece is moved to its place in the image and divided by the pixel scale, which the
    // context then multiplies back, so image pixels meet screen pixels one to one. At a pixel
    // scale of 1.5, a clip starting at x 101 gives 151.5, rounded out to 151; the piece is drawn
    // at 100.67, which is pixel 151 again.
    if (! pixels.isEmpty())
        g.drawImageTransformed (cache.image.getClippedImage (pixels),
                                juce::AffineTransform::translation ((float) pixels.getX(), (float) pixels.getY())
                                    .scaled (1.0f / pixelScale));
}

// The backdrop up to the header box, everything the art panel is drawn over.
void QUELMAAudioProcessorEditor::paintBackdropBehindArt (juce::Graphics& g, const juce::AffineTransform& toPixels)
{
    // Restores the context on return, so the canvas transform is not applied twice when the caller
    // goes on drawing.
    juce::Graphics::ScopedSaveState state (g);
    g.addTransform (toPixels);

    {
        auto background = gradient (themed (0xff020408), 0.0f, 0.0f, themed (0xff0a1017), 0.0f, 1000.0f);
        // Colour stops are fractions of the gradient's length, here 1000 units, so they fall at y
        // 280 and 640.
        background.addColour (0.28, themed (0xff07101a));
        background.addColour (0.64, themed (0xff080b12));
        g.setGradientFill (background);
        // Covers the design canvas; margins around it keep the plain fill from paintBackdrop().
        g.fillRect (0.0f, 0.0f, 1900.0f, 1000.0f);
    }

    {
        const juce::Rectangle<float> frame (8.0f, 8.0f, 1582.0f, 976.0f);
        // The glow is two translucent shapes, the wider one first, which overlap and grow stronger
        // towards the frame.
        g.setColour (themed (0xff27d5ff).withAlpha (0.08f));
        g.fillRoundedRectangle (frame.expanded (7.0f), 18.0f);
        g.setColour (themed (0xffa45cff).withAlpha (0.07f));
        g.fillRoundedRectangle (frame.expanded (3.0f), 16.0f);
        g.setGradientFill (gradient (themed (0xff25d7ff), 8.0f, 8.0f, themed (0xffa45cff), 1590.0f, 984.0f));
        g.drawRoundedRectangle (frame, 14.0f, 1.25f);
    }

    g.setColour (themed (0xff31435c).withAlpha (0.05f));
    // A faint grid every 56 units, with the last lines at x 1848 and y 952.
    for (int x = 0; x < 1900; x += 56)
        g.drawVerticalLine (x, 0.0f, 1000.0f);
    for (int y = 0; y < 1000; y += 56)
        g.drawHorizontalLine (y, 0.0f, 1900.0f);

    g.setColour (primaryTextColour().withAlpha (0.012f));
    for (int y = 3; y < 1000; y += 9)
        g.fillRect (0.0f, (float) y, 1900.0f, 1.0f);

    {
        // The header's colours do not go through themed(), so the band, logo box and captions look
        // the same in both themes.
        auto band = gradient (juce::Colour (0xff10151d), 8.0f, 8.0f, juce::Colour (0xff05070b), 1592.0f, 100.0f);
        band.addColour (0.46, juce::Colour (0xff0a0f17));
        g.setGradientFill (band);
        g.fillRoundedRectangle (8.0f, 8.0f, 1584.0f, 92.0f, 11.0f);
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        g.drawRoundedRectangle (8.0f, 10.0f, 1584.0f, 92.0f, 11.0f, 2.0f);

        // The gradient ends at x 1060 but the bar runs on to 270 + 1060 = 1330, so its last
        // stretch keeps the end colour.
        auto topLine = gradient (juce::Colour (0xff28d7ff), 276.0f, 8.0f, juce::Colour (0xff9d67ff), 1060.0f, 8.0f);
        topLine.addColour (0.68, juce::Colour (0xff496cff));
        g.setGradientFill (topLine);
        g.fillRoundedRectangle (270.0f, 9.0f, 1060.0f, 2.4f, 1.2f);
    }

    {
        const juce::Rectangle<float> box (20.0f, 17.0f, 302.0f, 67.0f);
        g.setColour (juce::Colours::black.withAlpha (0.34f));
        g.fillRoundedRectangle (20.0f, 19.0f, 302.0f, 67.0f, 8.0f);
        g.setGradientFill (
            gradient (juce::Colour (0xff0c1119), 20.0f, 17.0f, juce::Colour (0xff05070b), 322.0f, 84.0f));
        g.fillRoundedRectangle (box, 8.0f);
        g.setGradientFill (
            gradient (juce::Colour (0xff28d7ff), 20.0f, 17.0f, juce::Colour (0xff9d67ff), 322.0f, 84.0f));
        g.drawRoundedRectangle (box, 8.0f, 1.0f);

        if (logoImage.isValid())
        {
            // The logo is a mask: it takes the border's gradient. The software renderer masks the
            // whole clip with it, so the clip is kept to the logo's place first.
            juce::Graphics::ScopedSaveState logoClip (g);
            g.reduceClipRegion (28, 22, 184, 48);
            g.setOpacity (1.0f);
            // The final argument fills the logo's shape with the current brush, the gradient set
            // for the box border. Choosing another colour between the two would recolour the logo.
            g.drawImageWithin (logoImage, 28, 22, 184, 48, juce::RectanglePlacement::centred, true);
            g.setOpacity (1.0f);
        }

        g.setColour (juce::Colour (0xffc66cff));
        g.setFont (boldFont (8.5f));
        g.drawText ("BY KALDE", juce::Rectangle<float> (214.0f, 34.0f, 95.0f, 15.0f), juce::Justification::centred,
                    true);
        g.setColour (juce::Colour (0xff31d8ff));
        g.setFont (boldFont (6.4f));
        g.drawText ("HYBRID SYNTHESIZER", juce::Rectangle<float> (208.0f, 50.0f, 108.0f, 14.0f),
                    juce::Justification::centred, true);
    }
}

// The art panel's images are drawn in pixels, pre-scaled for the place they fill, so that they are
// only copied; the frame around them is drawn on the design canvas like the rest.
void QUELMAAudioProcessorEditor::paintArtPanel (juce::Graphics& g, const juce::AffineTransform& toPixels)
{
    // The panel is the art area less 6 units on each side. Images are fitted to the full area and
    // then clipped to the smaller panel.
    const auto artArea = getPartArea (Part::artPanel);
    const auto panel = artArea.reduced (6.0f);

    {
        juce::Graphics::ScopedSaveState state (g);
        juce::Path clip;
        clip.addRoundedRectangle (panel, 16.0f);
        // No transform is active in this block, so the clip path, the base fill and the images are
        // converted to pixels by hand.
        g.reduceClipRegion (clip, toPixels);
        g.setColour (juce::Colour (0xff06080c));
        g.fillRect (panel.transformedBy (toPixels));

        const auto pixels = panel.transformedBy (toPixels).getSmallestIntegerContainer();
        const auto target = artArea.toNearestInt().toFloat();

        // Scaled to cover the whole art area with its proportions kept, centred; the clip cuts the overflow.
        auto drawImageFaded = [&] (const juce::Image& image, PrescaledImage& scaled, float opacity)
        {
            // An image that is missing or practically invisible is skipped before any scaling work
            // is done.
            if (! image.isValid() || opacity <= 0.001f)
                return;

            // Filling uses the larger of the two scale factors. A 100 x 100 image for a 200 x 400
            // target is scaled by 4 to 400 x 400 and overhangs by 100 on the left and right.
            const auto placement = juce::RectanglePlacement (juce::RectanglePlacement::fillDestination)
                                       .getTransformToFit (image.getBounds().toFloat(), target);
            // The transform goes from image to canvas to pixels. The result covers the pixels
            // rectangle, so it is drawn at that corner without further scaling.
            const auto& prescaled = scaled.get (image, placement.followedBy (toPixels), pixels);
            g.setOpacity (opacity);
            g.drawImageAt (prescaled, pixels.getX(), pixels.getY());
        };

        // The dark picture stays at full strength and the light one is laid over it. With an
        // opaque light image, a themeBlend of 0.25 gives a quarter light and three quarters dark;
        // fading both would let the base colour show through.
        drawImageFaded (artPanelDarkImage, artPanelDarkScaled, 1.0f);
        if (artPanelLightImage.isValid() && themeBlend > 0.001f)
            drawImageFaded (artPanelLightImage, artPanelLightScaled, themeBlend);
    }

    // The rounded clip ended with the block above. Under it, the outer half of the border and the
    // glow beyond the panel would be cut off.
    juce::Graphics::ScopedSaveState state (g);
    g.addTransform (toPixels);
    g.setGradientFill (
        gradient (juce::Colour (0xff25d7ff), 1598.0f, 14.0f, juce::Colour (0xffa755ff), 1890.0f, 978.0f));
    g.drawRoundedRectangle (panel, 16.0f, 1.8f);
    g.setColour (juce::Colour (0xffa755ff).withAlpha (0.14f));
    g.drawRoundedRectangle (panel.expanded (2.0f), 18.0f, 2.5f);
}

// Draws into pixels; toPixels maps the design canvas there.
void QUELMAAudioProcessorEditor::paintBackdrop (juce::Graphics& g, const juce::AffineTransform& toPixels)
{
    // Fills the margins outside the canvas as well, and gives translucent drawing a fresh base on
    // each repaint.
    g.fillAll (themed (0xff010204));
    paintBackdropBehindArt (g, toPixels);
    paintArtPanel (g, toPixels);

    // Begins after the two helpers because they apply toPixels themselves.
    juce::Graphics::ScopedSaveState state (g);
    g.addTransform (toPixels);

    g.setGradientFill (gradient (themed (0xff24c9ff), 30.0f, 112.0f, themed (0xffc76cff), 1570.0f, 112.0f));
    g.fillRoundedRectangle (24.0f, 112.0f, 1552.0f, 2.0f, 1.0f);

    {
        const juce::Rectangle<float> tag (1518.0f, 118.0f, 58.0f, 18.0f);
        g.setColour (themed (0xff071019).withAlpha (0.94f));
        g.fillRoundedRectangle (tag, 5.0f);
        g.setGradientFill (gradient (themed (0xff28d7ff), 1518.0f, 118.0f, themed (0xffa150ff), 1576.0f, 118.0f));
        g.drawRoundedRectangle (tag, 5.0f, 1.0f);
        g.setColour (themed (0xffdce8f7));
        g.setFont (boldFont (7.0f));
        g.drawText ("CORE 20.4.1", tag, juce::Justification::centred, true);
    }

    g.setColour (themed (0xff8794a7));
    g.setFont (boldFont (8.5f));
    g.drawText ("ENGINE SOURCE", juce::Rectangle<float> (24.0f, 119.0f, 95.0f, 16.0f), juce::Justification::centredLeft,
                true);

    // The cards come before their captions and dividers because a card's body would cover them.
    // Cards sit 10 units apart: this one ends at 10 + 460 = 470 and the next starts at 480.
    drawSectionCard (g, { 10.0f, 146.0f, 460.0f, 356.0f }, "OSCILLATORS", true);
    drawSectionCard (g, { 480.0f, 146.0f, 300.0f, 356.0f }, "ENVELOPES", false);
    drawSectionCard (g, { 790.0f, 146.0f, 250.0f, 356.0f }, "ANALOG FILTER", true);
    drawSectionCard (g, { 1050.0f, 146.0f, 540.0f, 356.0f }, "PERFORMANCE", true);

    g.setColour (themed (0xff9aa6b8));
    g.setFont (boldFont (8.8f));
    g.drawText ("AMP", juce::Rectangle<float> (497.0f, 178.0f, 70.0f, 14.0f), juce::Justification::left, true);
    g.drawText ("FILTER", juce::Rectangle<float> (497.0f, 331.0f, 70.0f, 14.0f), juce::Justification::left, true);

    g.setColour (themed (0xff8794a7));
    g.setFont (boldFont (8.5f));
    g.drawText ("VOICE / WIDTH", juce::Rectangle<float> (1070.0f, 180.0f, 285.0f, 16.0f), juce::Justification::centred,
                true);
    g.drawText ("PLAY MODE", juce::Rectangle<float> (1075.0f, 340.0f, 205.0f, 16.0f), juce::Justification::centred,
                true);
    g.drawText ("FILTER MOD", juce::Rectangle<float> (1350.0f, 340.0f, 205.0f, 16.0f), juce::Justification::centred,
                true);
    g.drawText ("MIDI / DAW", juce::Rectangle<float> (1304.0f, 350.0f, 132.0f, 14.0f), juce::Justification::centred,
                true);

    {
        const juce::Rectangle<float> master (1382.0f, 184.0f, 176.0f, 138.0f);
        g.setColour (themed (0xff080c12));
        g.fillRoundedRectangle (master, 7.0f);
        g.setColour (themed (0xff26364c));
        g.drawRoundedRectangle (master, 7.0f, 1.0f);
        g.setColour (themed (0xff9aa6b8));
        g.setFont (boldFont (8.4f));
        g.drawText ("MASTER OUTPUT", juce::Rectangle<float> (1392.0f, 192.0f, 150.0f, 14.0f),
                    juce::Justification::centredLeft, true);

        const juce::Rectangle<float> history (1394.0f, 278.0f, 94.0f, 28.0f);
        // Just the empty well goes into the cached image; paint() draws the history line over it.
        drawWell (g, history, 4.0f);
    }

    g.setColour (themed (0xff273246));
    g.fillRect (1070.0f, 330.0f, 500.0f, 1.0f);
    g.fillRect (1335.0f, 348.0f, 1.0f, 126.0f);

    drawSectionCard (g, { 10.0f, 512.0f, 230.0f, 286.0f }, "LFO 1", false);
    drawSectionCard (g, { 250.0f, 512.0f, 230.0f, 286.0f }, "LFO 2", false);
    drawSectionCard (g, { 490.0f, 512.0f, 320.0f, 286.0f }, "MOD MATRIX", true);
    drawSectionCard (g, { 820.0f, 512.0f, 770.0f, 286.0f }, "EFFECTS RACK", false);
    // The frames are fixed and so can be cached, while drawLfoDisplay() is called for the same
    // part areas in paint().
    drawLfoFrame (g, getPartArea (Part::lfo1));
    drawLfoFrame (g, getPartArea (Part::lfo2));

    g.setColour (themed (0xff273246));
    // These dividers separate chorus, delay and reverb; the sliders in resized() are placed around
    // them.
    g.fillRect (1074.0f, 550.0f, 1.0f, 232.0f);
    g.fillRect (1330.0f, 550.0f, 1.0f, 232.0f);

    drawSectionCard (g, { 10.0f, 808.0f, 770.0f, 176.0f }, "ARPEGGIATOR / KEYBOARD", false);
    drawSectionCard (g, { 790.0f, 808.0f, 800.0f, 176.0f }, "ONE-SHOT SAMPLER", true);

    const juce::Rectangle<float> sampleBox (808.0f, 842.0f, 430.0f, 60.0f);
    drawWell (g, sampleBox, 6.0f);

    g.setColour (themed (0xff8794a7));
    g.setFont (boldFont (7.6f));
    g.drawText ("SUSTAIN", juce::Rectangle<float> (1419.0f, 908.0f, 76.0f, 12.0f), juce::Justification::centred, true);
}

// Draws the sample as mirrored bars, then the trimmed ends, the start and end markers and the
// loop. Without a sample of at least two frames it shows a prompt instead. The positions are fixed
// design coordinates; sampleBox is used just for the prompt.
void QUELMAAudioProcessorEditor::drawSampleWaveform (juce::Graphics& g, juce::Rectangle<float> sampleBox)
{
    // The generation is read before the sample: should a load land in between, the cache is keyed
    // to the older generation and simply built again on the next paint, never left stale.
    const int generation = audioProcessor.getOneShotGeneration();
    // Our own reference: a host may replace the sample on another thread while this paint reads it.
    const auto sample = audioProcessor.getDisplayOneShot();
    // Stands in when there is no sample, so a missing one and an empty one both reach the length
    // check below as 0.
    const juce::AudioBuffer<float> empty;
    const auto& buffer = sample != nullptr ? sample->buffer : empty;
    const int len = buffer.getNumSamples();

    if (len < 2)
    {
        g.setColour (themed (0xff586579));
        g.setFont (juce::Font (8.0f));
        g.drawText ("LOAD ONE-SHOT", sampleBox, juce::Justification::centred, true);
        return;
    }

    // Reversing changes how the peaks are read, not the peaks, so toggling it needs no cache
    // rebuild.
    const bool reverse = getRawParameter (paramid::sampleReverse) > 0.5f;
    rebuildWaveformCache (buffer, generation);

    auto fill = gradient (themed (0xff24c9ff), waveformLeft, 0.0f, themed (0xffc76cff), waveformRight, 0.0f);
    fill.addColour (0.55, themed (0xff7f8cff));
    g.setColour (themed (0xff1d2a3b));
    g.fillRect (waveformLeft, waveformCentre, (float) waveformColumns, 1.0f);

    // Gives half the height of the bar at screen column k. Reversed, column 0 reads peak 417. Bars
    // are 3 columns apart, so away from the ends each takes the largest of its own peak and the
    // next two in screen direction; otherwise a short spike between bars would vanish.
    auto halfHeightAt = [this, reverse] (int k)
    {
        const int c = reverse ? waveformColumns - 1 - k : k;
        const int direction = reverse ? -1 : 1;
        auto entry = [this] (int index)
        { return waveformPeaks[(size_t) juce::jlimit (0, waveformColumns - 1, index)]; };

        auto v = juce::jmax (entry (c), 0.0f);
        if (c - 1 >= 0 && c + 1 < waveformColumns)
        {
            v = juce::jmax (v, entry (c + direction));
            if (c - 2 >= 0 && c + 2 < waveformColumns)
                v = juce::jmax (v, entry (c + 2 * direction));
        }
        // A full peak reaches 25.8 units from the centre, y 846.2 to 897.8, which leaves room for
        // the glow inside the box. The minimum of 1 keeps silence visible as a thin line.
        return juce::jmax (v * 25.8f, 1.0f);
    };

    g.setGradientFill (fill);
    g.setOpacity (0.16f);
    // The bars are painted in three passes, back to front: a soft glow 4 units wide, the bar
    // itself at 2, and a pale core 1 unit wide. The last column drawn is 417.
    for (int k = 0; k < waveformColumns; k += 3)
    {
        const auto half = halfHeightAt (k);
        g.fillRoundedRectangle (waveformLeft + (float) k - 1.0f, waveformCentre - half - 2.0f, 4.0f, 2.0f * half + 4.0f,
                                2.0f);
    }

    g.setGradientFill (fill);
    g.setOpacity (0.95f);
    for (int k = 0; k < waveformColumns; k += 3)
    {
        const auto half = halfHeightAt (k);
        g.fillRoundedRectangle (waveformLeft + (float) k, waveformCentre - half, 2.0f, 2.0f * half, 1.0f);
    }

    g.setColour (primaryTextColour().withAlpha (0.35f));
    for (int k = 0; k < waveformColumns; k += 3)
    {
        const auto half = halfHeightAt (k);
        g.fillRect (waveformLeft + (float) k + 0.5f, waveformCentre - 0.45f * half, 1.0f, 0.9f * half);
    }

    const auto width = (float) waveformColumns;
    const auto start = juce::jlimit (0.0f, 1.0f, getRawParameter (paramid::sampleStart));
    // The end is held at or after the start, so the loop limits below stay in order and no width
    // turns negative. A start of 0.25 puts xs at 814 + 418 * 0.25 = 918.5. Reverse mirrors the
    // bars but not these positions.
    const auto end = juce::jlimit (start, 1.0f, getRawParameter (paramid::sampleEnd));
    const auto xs = waveformLeft + width * start;
    const auto xe = waveformLeft + width * end;

    g.setColour (themed (0xcc05080d));
    // Darkens what lies outside the start and end, over the finished bars, and skips strips of a
    // unit or less.
    if (xs > waveformLeft + 1.0f)
        g.fillRect (waveformLeft, 844.0f, xs - waveformLeft, 56.0f);
    if (xe < waveformRight - 1.0f)
        g.fillRect (xe, 844.0f, waveformRight - xe, 56.0f);

    g.setColour (primaryTextColour().withAlpha (0.55f));
    // Markers are left out at the extremes: 0.002 of 418 columns is under one unit, where the line
    // would merely trace the edge.
    if (start > 0.002f)
        g.fillRect ((float) juce::roundToInt (xs), 845.0f, 1.0f, 54.0f);
    if (end < 0.998f)
        g.fillRect ((float) juce::roundToInt (xe), 845.0f, 1.0f, 54.0f);

    if (getRawParameter (paramid::sampleLoop) > 0.5f)
    {
        // The loop runs from its own start to the sample's end. A loop start outside the trimmed
        // range is pulled to the nearer limit, and the tint stays at least 1 unit wide when both
        // coincide.
        const auto loopStart = juce::jlimit (start, end, getRawParameter (paramid::sampleLoopStart));
        const auto xl = waveformLeft + width * loopStart;
        g.setColour (themed (0x332b0d12));
        g.fillRect (xl, 844.0f, juce::jmax (xe - xl, 1.0f), 56.0f);
        g.setColour (themed (0xffe94a45));
        g.fillRect ((float) juce::roundToInt (xl), 845.0f, 1.0f, 54.0f);
        g.setColour (themed (0xffff9f43));
        g.fillRect ((float) juce::roundToInt (xe), 845.0f, 1.0f, 54.0f);
        g.setColour (themed (0xffe94a45));
        g.setFont (boldFont (7.2f));
        g.drawText ("LOOP", juce::Rectangle<float> ((float) juce::roundToInt (xl + 3.0f), 889.0f, 34.0f, 10.0f),
                    juce::Justification::topLeft, true);
    }
}

// Reduces the sample to one peak per column, scaled to its own loudest peak. The caller guarantees
// at least two samples; with none, the index limits below would be invalid. Repaints with the same
// generation and length return at once.
void QUELMAAudioProcessorEditor::rebuildWaveformCache (const juce::AudioBuffer<float>& buffer, int generation)
{
    const int len = buffer.getNumSamples();

    if (generation == waveformGeneration && len == waveformLength && waveformPeaks.size() == (size_t) waveformColumns)
        return;

    waveformGeneration = generation;
    waveformLength = len;
    waveformPeaks.assign ((size_t) waveformColumns, 0.0f);

    // Starting above zero avoids dividing 0 by 0 for a silent sample, whose peaks then all come
    // out as 0.
    auto overallMax = 0.0001f;
    for (int j = 0; j < waveformColumns; ++j)
    {
        // The product is taken in 64 bits because 10 million samples times 417 exceeds an int.
        // With 41800 samples, column 1 covers 100 up to but not including 200. With 100 samples,
        // column 0 would run from 0 to 0, so b is raised to 1 and the column still reads one
        // sample.
        auto a = (int) ((juce::int64) len * j / waveformColumns);
        auto b = (int) ((juce::int64) len * (j + 1) / waveformColumns);
        a = juce::jlimit (0, len - 1, a);
        b = b < a + 1 ? a + 1 : juce::jmin (b, len);

        auto peak = 0.0f;
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        {
            const auto* samples = buffer.getReadPointer (channel);
            // The peak is the largest absolute value over the channels, so a sound present in just
            // one of them still shows.
            for (int i = a; i < b; ++i)
                peak = juce::jmax (peak, std::abs (samples[i]));
        }

        waveformPeaks[(size_t) j] = peak;
        overallMax = juce::jmax (overallMax, peak);
    }

    // The loudest column becomes 1, so the picture shows shape and not absolute level. The power
    // of 0.8 lifts quieter parts: half the maximum becomes about 0.57 instead of 0.5.
    for (auto& peak : waveformPeaks)
        peak = std::pow (peak / overallMax, 0.8f);
}

// Builds a card from back to front: shadow, two glows, body, borders, accent bar and title. The
// body covers the middle of the shadow and glows, leaving their rims visible, so this order
// matters. A highlighted card gets stronger borders and a longer accent bar; outside the light
// theme its glow is stronger too.
void QUELMAAudioProcessorEditor::drawSectionCard (juce::Graphics& g, juce::Rectangle<float> area,
                                                  const juce::String& title, bool highlighted)
{
    const bool light = lightTheme.load();
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();
    const auto c1 = themed (0xff24d3ff);
    const auto c2 = themed (0xffb05cff);

    g.setColour (juce::Colours::black.withAlpha (light ? 0.10f : 0.64f));
    g.fillRoundedRectangle (x, y + (light ? 4.0f : 7.0f), w, h, 12.0f);

    g.setColour (c1.withAlpha (light ? 0.05f : (highlighted ? 0.12f : 0.08f)));
    g.fillRoundedRectangle (area.expanded (4.0f), 14.0f);
    g.setColour (c2.withAlpha (light ? 0.04f : (highlighted ? 0.10f : 0.06f)));
    g.fillRoundedRectangle (area.expanded (2.0f), 13.0f);

    if (light)
    {
        g.setGradientFill (gradient (juce::Colour (0xffffffff), x, y, juce::Colour (0xfffafbfd), x, y + h));
    }
    else
    {
        // The dark body has two extra stops, at 22 and 78 percent of the card's height, so the
        // shading adapts to cards of different heights.
        auto body = gradient (themed (0xff18202a), x, y, themed (0xff06080c), x, y + h);
        body.addColour (0.22, themed (0xff111924));
        body.addColour (0.78, themed (0xff090d13));
        g.setGradientFill (body);
    }
    g.fillRoundedRectangle (area, 12.0f);

    g.setColour (primaryTextColour().withAlpha (0.03f));
    g.drawRoundedRectangle (area.reduced (1.5f), 10.5f, 1.0f);

    if (highlighted)
        g.setGradientFill (gradient (themed (0xff28d7ff), x, y, themed (0xffa150ff), x + w, y + h));
    else
        g.setGradientFill (gradient (themed (0xff2b9dff), x, y, themed (0xff7d52ff), x + w, y + h));
    g.drawRoundedRectangle (area, 12.0f, highlighted ? 1.6f : 1.18f);

    const auto innerAlpha = highlighted ? 0.55f : 0.32f;
    g.setGradientFill (gradient (c1.withAlpha (innerAlpha), x, y, c2.withAlpha (innerAlpha), x + w, y + h));
    g.drawRoundedRectangle (area.reduced (2.6f), 10.5f, highlighted ? 1.15f : 0.9f);

    if (highlighted)
    {
        g.setColour (themed (0xff2bd7ff).withAlpha (0.12f));
        g.fillRoundedRectangle (x + 1.0f, y + 1.0f, w - 2.0f, 31.0f, 11.0f);
        // The accent's gradient is measured from the card's corner, so it looks the same on cards
        // of different widths.
        g.setGradientFill (gradient (themed (0xff25d7ff), x + 12.0f, y, themed (0xffa755ff), x + 128.0f, y));
        g.fillRoundedRectangle (x + 13.0f, y + 9.0f, 112.0f, 2.7f, 1.35f);
        g.setColour (themed (0xff7f5cff).withAlpha (0.12f));
        g.fillRoundedRectangle (x + 10.0f, y + 5.0f, 122.0f, 10.0f, 5.0f);
    }
    else
    {
        g.setGradientFill (
            gradient (themed (0xff24c9ff), x + 13.0f, y + 10.0f, themed (0xff9a63ff), x + 68.0f, y + 10.0f));
        g.fillRoundedRectangle (x + 13.0f, y + 9.0f, 54.0f, 2.2f, 1.1f);
        g.setColour (themed (0xff64758d).withAlpha (0.35f));
        g.fillRoundedRectangle (x + 10.0f, y + 5.5f, 62.0f, 8.0f, 4.0f);
    }

    g.setColour (themed (0xffedf3ff));
    g.setFont (boldFont (11.0f));
    // The title is inset 14 units on both sides and takes y + 17 to y + 35, below the accent bar.
    // The casts drop fractions, which costs nothing for the whole-number areas that
    // paintBackdrop() passes.
    g.drawText (title, juce::Rectangle<int> ((int) (x + 14.0f), (int) (y + 17.0f), (int) (w - 28.0f), 18),
                juce::Justification::centredLeft, true);
}
