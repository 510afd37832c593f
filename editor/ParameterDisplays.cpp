/*
 * Paints the editor's small previews: a level meter, an envelope, an oscillator wave, a filter
 * response and an LFO curve with a moving dot. The file-local helpers hold the shared look; each
 * curve display turns parameter values into points inside a padded plotting box, builds one open
 * path, then fills and strokes it. The LFO preview is split: drawLfoFrame lays down the frame and
 * grid, and drawLfoDisplay puts curve and dot over them through a LayerImage kept per LFO, so the
 * frame has to be painted first. Curve and dot take their geometry from the same LfoLook, which
 * keeps the dot on the line.
 */
#include "editor/PaintHelpers.h"
#include "editor/PluginEditor.h"
#include "editor/ThemeColours.h"
#include "engine/ParameterIds.h"

#include <cmath>

namespace
{
// The cast picks the byte overload of withAlpha, where 51 means 51/255 or 20% opacity; the float
// overload would expect 0 to 1. Values above 255 would wrap.
juce::Colour withAlphaByte (juce::Colour colour, int alpha)
{
    return colour.withAlpha ((juce::uint8) alpha);
}

// Rounded joints and caps keep the sharp corners of saw, square and envelope curves from growing
// mitre spikes.
juce::PathStrokeType stroke (float width)
{
    return juce::PathStrokeType (width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
}

// Accent colours the glow, the handles and the start of each gradient; second is the colour the
// gradient ends in.
struct ColourPair
{
    juce::Colour accent, second;
};

ColourPair cyanPair()
{
    return { themed (0xff24c9ff), themed (0xff7f8cff) };
}

ColourPair purplePair()
{
    return { themed (0xffc76cff), themed (0xff7d6bff) };
}

ColourPair orangePair()
{
    return { themed (0xffffae58), themed (0xffff6fa0) };
}

// Both gradient points share the same x, so the shading runs straight down. The border is stroked
// centred on the edge, so half its width falls outside area.
void drawDisplayFrame (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setGradientFill (
        gradient (themed (0xff0a111b), area.getX(), area.getY(), themed (0xff04070b), area.getX(), area.getBottom()));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (themed (0xff1d2a3b));
    g.drawRoundedRectangle (area, 6.0f, 1.0f);
}

// Painted from the back forwards: a halo of radius 6.5, a disc of radius 4 over it, then the
// coloured ring. Call it after the curve is stroked, or the line would run across the handle.
void drawHandle (juce::Graphics& g, float px, float py, juce::Colour colour)
{
    g.setColour (withAlphaByte (colour, 56));
    g.fillEllipse (px - 6.5f, py - 6.5f, 13.0f, 13.0f);
    g.setColour (themed (0xff060a10));
    g.fillEllipse (px - 4.0f, py - 4.0f, 8.0f, 8.0f);
    g.setColour (colour);
    g.drawEllipse (px - 4.0f, py - 4.0f, 8.0f, 8.0f, 1.6f);
}

// The grid and centre line shared by the oscillator and LFO previews.
void drawWaveGrid (juce::Graphics& g, float left, float top, float width, float height)
{
    const auto half = height * 0.5f;
    const auto mid = top + half;

    // These lines sit halfway between the centre line and each edge. With height 40 and top 5, mid
    // is 25 and they fall at 15 and 35.
    g.setColour (withAlphaByte (primaryTextColour(), 13));
    g.drawHorizontalLine (juce::roundToInt (mid - half * 0.5f), left, left + width);
    g.drawHorizontalLine (juce::roundToInt (mid + half * 0.5f), left, left + width);
    // Quarter-width columns mark every half cycle of the oscillator preview, which shows two
    // cycles.
    for (int i = 1; i <= 3; ++i)
        g.drawVerticalLine (juce::roundToInt (left + (float) i * width * 0.25f), top, top + height);

    g.setColour (themed (0xff2a3a50));
    g.drawHorizontalLine (juce::roundToInt (mid), left, left + width);
}

// Works on a copy so the caller's path stays open and can be stroked without the closing edges.
// The wave has to run from left to right as one subpath, since the closing lines start at its last
// point.
juce::Path closedToCentre (const juce::Path& wave, float left, float right, float mid)
{
    auto shape = wave;
    shape.lineTo (right, mid);
    shape.lineTo (left, mid);
    shape.closeSubPath();
    return shape;
}

// A wave display's curve: its area filled towards the centre line, a soft wide stroke and a sharp one.
void drawWaveCurve (juce::Graphics& g, const juce::Path& path, const ColourPair& colours, float left, float width,
                    float mid, float amp, int fillAlpha)
{
    // The fill is strongest at the peaks, mid - amp and mid + amp, and the middle stop at alpha 8
    // fades it almost to nothing at the centre line.
    auto fill = gradient (withAlphaByte (colours.accent, fillAlpha), 0.0f, mid - amp,
                          withAlphaByte (colours.second, fillAlpha), 0.0f, mid + amp);
    fill.addColour (0.5, withAlphaByte (colours.accent, 8));
    g.setGradientFill (fill);
    g.fillPath (closedToCentre (path, left, left + width, mid));

    g.setColour (withAlphaByte (colours.accent, 51));
    g.strokePath (path, stroke (4.6f));
    g.setGradientFill (gradient (colours.accent, left, mid, colours.second, left + width, mid));
    g.strokePath (path, stroke (1.8f));
}

// The plotting box inside a wave display: its edges, half its height and its centre line.
struct WaveBox
{
    float left, top, width, height, half, mid;
};

// Pads the area by 7 at the sides and 5 above and below. An area of 100 by 50 at the origin gives
// left 7, top 5, width 86, height 40, half 20 and mid 25. A smaller area than the padding gives a
// zero size, not a negative one.
WaveBox waveBoxIn (juce::Rectangle<float> area)
{
    const auto top = area.getY() + 5.0f;
    const auto height = juce::jmax (area.getHeight() - 10.0f, 0.0f);
    return { area.getX() + 7.0f, top, juce::jmax (area.getWidth() - 14.0f, 0.0f), height, height * 0.5f,
             top + height * 0.5f };
}

// A transparency layer covers the whole clip; keeping it to the display (and the glow that reaches a
// little past it) saves compositing a window-sized layer for each preview.
void limitLayerToDisplay (juce::Graphics& g, juce::Rectangle<float> area)
{
    // The reduced clip stays on g until its state is restored, so the caller saves the state
    // first, and calls this before beginning the layer.
    g.reduceClipRegion (area.expanded (8.0f).getSmallestIntegerContainer());
}

// Half of a colour's ARGB word, which a float holds exactly.
float halfWord (juce::Colour colour, int shift)
{
    // A whole 32-bit word would be rounded to a float's 24 significant bits, and two close colours
    // could then compare equal in a layer key. For 0xff24c9ff, shift 0 gives 0xc9ff (51711) and
    // shift 16 gives 0xff24 (65316).
    return (float) ((colour.getARGB() >> shift) & 0xffffu);
}

float envelopeSegment (float seconds, float longest)
{
    // The power of 0.6 widens short times so they stay readable: 0.5 s out of 5 s gives about
    // 0.256 instead of 0.1. The result runs from 0.006 to 1, so a zero time still has a sliver of
    // width.
    return 0.006f + 0.994f * std::pow (juce::jlimit (0.0f, 1.0f, seconds / longest), 0.6f);
}
} // namespace

void QUELMAAudioProcessorEditor::drawLevelMeter (juce::Graphics& g, juce::Rectangle<float> area, float level)
{
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    g.setColour (themed (0xff060a10));
    g.fillRoundedRectangle (area, 3.0f);
    g.setColour (themed (0xff223149));
    g.drawRoundedRectangle (area, 3.0f, 1.0f);

    // The square root lifts quiet levels: 0.25 fills half the meter. Levels above 1 stop at full
    // height.
    const auto amount = juce::jlimit (0.0f, 1.0f, std::sqrt (level));
    const auto bottom = y + h;
    const auto top = bottom - h * amount;
    const auto height = juce::jmax (bottom - top, 0.0f);

    // The gradient spans the filled bar, not the whole meter, so the first colour stays at the
    // bar's top edge at every level.
    g.setGradientFill (gradient (themed (0xffc76cff), x, top, themed (0xff24c9ff), x, top + height));
    g.fillRoundedRectangle (x, top, w, height, 3.0f);
}

void QUELMAAudioProcessorEditor::drawEnvelopeDisplay (juce::Graphics& g, juce::Rectangle<float> area, bool isFilter)
{
    drawDisplayFrame (g, area);
    const auto colours = isFilter ? purplePair() : cyanPair();
    const juce::String prefix (isFilter ? "F_" : "A_");

    // The margins of 9 and 8 leave room for a handle's 6.5 halo when a point lies on the edge of
    // the plot.
    const auto left = area.getX() + 9.0f;
    const auto top = area.getY() + 8.0f;
    const auto width = juce::jmax (area.getWidth() - 18.0f, 0.0f);
    const auto height = juce::jmax (area.getHeight() - 16.0f, 0.0f);
    const auto right = left + width;
    const auto bottom = top + height;

    g.setColour (withAlphaByte (primaryTextColour(), 11));
    for (int i = 1; i <= 3; ++i)
    {
        g.drawVerticalLine (juce::roundToInt (left + (float) i * width * 0.25f), top, bottom);
        g.drawHorizontalLine (juce::roundToInt (top + (float) i * height * 0.25f), left, right);
    }
    g.setColour (themed (0xff2a3a50));
    g.drawHorizontalLine (juce::roundToInt (bottom), left, right);

    const auto attack = envelopeSegment (getRawParameter (prefix + "ATTACK"), 5.0f);
    const auto decay = envelopeSegment (getRawParameter (prefix + "DECAY"), 5.0f);
    // Sustain has no length of its own, so its plateau gets a fixed share that is scaled along
    // with the timed segments.
    const auto hold = 0.25f;
    const auto release = envelopeSegment (getRawParameter (prefix + "RELEASE"), 8.0f);
    const auto sustain = juce::jlimit (0.0f, 1.0f, getRawParameter (prefix + "SUSTAIN"));
    const auto total = attack + decay + hold + release;

    // Dividing by total makes the four segments always fill the width. With all three times at
    // zero, total is 0.268 and the hold takes about 93% of it; with all at their longest, total is
    // 3.25 and the hold takes about 8%. The fixed hold also keeps total above zero.
    auto xAt = [left, width, total] (float t) { return left + t * width / total; };
    const auto sustainY = bottom - height * sustain;
    const juce::Point<float> attackEnd (xAt (attack), top);
    const juce::Point<float> decayEnd (xAt (attack + decay), sustainY);
    const juce::Point<float> holdEnd (xAt (attack + decay + hold), sustainY);
    const juce::Point<float> releaseEnd (xAt (total), bottom);

    juce::Path curve;
    curve.startNewSubPath (left, bottom);
    curve.lineTo (attackEnd);
    curve.lineTo (decayEnd);
    curve.lineTo (holdEnd);
    curve.lineTo (releaseEnd);

    // The fill closes along the baseline on a copy, so the strokes below follow only the open
    // curve.
    auto shape = curve;
    shape.lineTo (left, bottom);
    shape.closeSubPath();

    g.setGradientFill (
        gradient (withAlphaByte (colours.accent, 87), 0.0f, top, withAlphaByte (colours.second, 5), 0.0f, bottom));
    g.fillPath (shape);

    g.setColour (withAlphaByte (colours.accent, 51));
    g.strokePath (curve, stroke (5.0f));
    g.setGradientFill (gradient (colours.accent, left, top, colours.second, right, bottom));
    g.strokePath (curve, stroke (1.9f));

    drawHandle (g, attackEnd.x, attackEnd.y, colours.accent);
    drawHandle (g, decayEnd.x, decayEnd.y, colours.accent);
    drawHandle (g, holdEnd.x, holdEnd.y, colours.accent);

    // Carries the sustain level back from the end of the decay to the left edge.
    const float dashes[] = { 2.0f, 3.0f };
    g.setColour (withAlphaByte (colours.accent, 76));
    g.drawDashedLine ({ left, sustainY, decayEnd.x, sustainY }, dashes, 2, 1.0f);
}

void QUELMAAudioProcessorEditor::drawOscillatorDisplay (juce::Graphics& g, juce::Rectangle<float> area, int wave,
                                                        int oscillator)
{
    drawDisplayFrame (g, area);
    const auto colours = oscillator == 2 ? purplePair() : cyanPair();
    const auto prefix = "OSC" + juce::String (oscillator);
    const bool on = getRawParameter (prefix + "_ON") > 0.5f;
    const auto level = juce::jlimit (0.0f, 1.0f, getRawParameter (prefix + "_LEVEL"));

    const auto box = waveBoxIn (area);
    const float left = box.left, top = box.top, width = box.width, height = box.height, half = box.half, mid = box.mid;
    // Even at level 0 the wave keeps a fifth of its height, so its shape stays visible. With half
    // at 20, level 0.5 gives 12.
    const auto amp = (level * 0.8f + 0.2f) * half;

    drawWaveGrid (g, left, top, width, height);

    juce::Path path;
    bool started = false;
    // Phase runs from 0 to 1 within a cycle and each cycle takes half the width. The value is
    // subtracted because y grows downwards. Only the first point opens the subpath, which keeps
    // the wave in one piece for closedToCentre.
    auto add = [&path, &started, left, width, mid, amp] (int cycle, float phase, float value)
    {
        const juce::Point<float> point (left + ((float) cycle + phase) * width / 2.0f, mid - value * amp);
        if (started)
            path.lineTo (point);
        else
            path.startNewSubPath (point);
        started = true;
    };

    switch (wave)
    {
    case 0:
        // The second cycle starts at k = 1, because its phase 0 is the same point as phase 1 of
        // the first.
        for (int cycle = 0; cycle < 2; ++cycle)
            for (int k = cycle == 0 ? 0 : 1; k <= 48; ++k)
            {
                const auto phase = (float) k / 48.0f;
                add (cycle, phase, std::sin (juce::MathConstants<float>::twoPi * phase));
            }
        break;

    case 1:
        // A ramp up from the centre; the two points at phase 0.5 share an x and draw the vertical
        // drop.
        add (0, 0.0f, 0.0f);
        for (int cycle = 0; cycle < 2; ++cycle)
        {
            add (cycle, 0.5f, 1.0f);
            add (cycle, 0.5f, -1.0f);
            add (cycle, 1.0f, 0.0f);
        }
        break;

    case 2:
        // High for the first half of each cycle, low for the second. The jump back up is added
        // only between the cycles; at the right edge the path ends low and closedToCentre brings
        // the fill back to the centre.
        add (0, 0.0f, 1.0f);
        for (int cycle = 0; cycle < 2; ++cycle)
        {
            add (cycle, 0.5f, 1.0f);
            add (cycle, 0.5f, -1.0f);
            add (cycle, 1.0f, -1.0f);
            if (cycle == 0)
                add (0, 1.0f, 1.0f);
        }
        break;

    default:
        // A triangle, peaking at a quarter and three quarters of the cycle, drawn for every other
        // wave value.
        add (0, 0.0f, 0.0f);
        for (int cycle = 0; cycle < 2; ++cycle)
        {
            add (cycle, 0.25f, 1.0f);
            add (cycle, 0.75f, -1.0f);
            add (cycle, 1.0f, 0.0f);
        }
        break;
    }

    // The frame and grid are already painted, so they keep full strength when the oscillator is
    // off. The layer fades fill and strokes as one picture, and it has to end before this saved
    // state restores the clip.
    juce::Graphics::ScopedSaveState clipped (g);
    limitLayerToDisplay (g, area);
    g.beginTransparencyLayer (on ? 1.0f : 0.3f);

    drawWaveCurve (g, path, colours, left, width, mid, amp, 82);

    g.endTransparencyLayer();
}

void QUELMAAudioProcessorEditor::drawFilterResponse (juce::Graphics& g, juce::Rectangle<float> area)
{
    drawDisplayFrame (g, area);
    const auto cyan = themed (0xff24c9ff);
    const auto purple = themed (0xffc76cff);

    const auto cutoff = juce::jlimit (30.0f, 20000.0f, getRawParameter (paramid::cutoff));
    const auto resonance = juce::jlimit (0.0f, 1.0f, getRawParameter (paramid::resonance));
    // Squaring gives finer control at low resonance: 0 gives 0.55, 0.5 gives 3.3 and 1 gives
    // 11.55.
    const auto q = 0.55f + 11.0f * resonance * resonance;
    const auto type = juce::jlimit (0, 2, (int) getRawParameter (paramid::filterType));

    const auto left = area.getX() + 9.0f;
    const auto width = juce::jmax (area.getWidth() - 18.0f, 0.0f);
    const auto top = area.getY() + 8.0f;
    // The extra 10 at the bottom is the strip for the frequency labels.
    const auto height = juce::jmax (juce::jmax (area.getHeight() - 16.0f, 0.0f) - 10.0f, 0.0f);
    const auto bottom = top + height;

    // Logarithmic axis over three decades, from 20 Hz at the left to 20 kHz at the right; 200 Hz
    // lands a third of the way across.
    auto xAt = [left, width] (float frequency)
    { return left + width * std::log10 (frequency / 20.0f) / std::log10 (1000.0f); };
    // The scale runs from -40 dB at the bottom to +20 dB at the top, and values beyond that are
    // held at the edge.
    auto yAt = [bottom, height] (float db)
    { return bottom - height * juce::jlimit (0.0f, 1.0f, (db + 40.0f) / 60.0f); };

    g.setFont (juce::Font (7.2f, juce::Font::bold));
    const std::pair<float, const char*> marks[] = { { 100.0f, "100" }, { 1000.0f, "1K" }, { 10000.0f, "10K" } };
    for (const auto& [frequency, label] : marks)
    {
        const auto x = xAt (frequency);
        g.setColour (withAlphaByte (primaryTextColour(), 15));
        g.drawVerticalLine (juce::roundToInt (x), top, bottom);
        g.setColour (themed (0xff586579));
        g.drawText (label, juce::Rectangle<float> (x - 14.0f, bottom + 0.5f, 28.0f, 9.0f), juce::Justification::centred,
                    false);
    }

    // One third up is -20 dB; the stronger line at two thirds is 0 dB. Both depend on the range in
    // yAt.
    g.setColour (withAlphaByte (primaryTextColour(), 15));
    g.drawHorizontalLine (juce::roundToInt (bottom - height * 0.33333334f), left, left + width);
    g.setColour (themed (0xff2a3a50));
    g.drawHorizontalLine (juce::roundToInt (bottom - height * 0.6666667f), left, left + width);

    juce::Path curve;
    for (int i = 0; i < 160; ++i)
    {
        // Equal ratios between frequencies give equal steps in x, and the last point, i = 159,
        // lands exactly on 20 kHz.
        const auto frequency = 20.0f * std::pow (1000.0f, (float) i / 159.0f);
        const juce::Point<float> point (xAt (frequency), yAt (filterMagnitudeDb (frequency / cutoff, q, type)));
        if (i == 0)
            curve.startNewSubPath (point);
        else
            curve.lineTo (point);
    }

    auto shape = curve;
    shape.lineTo (left + width, bottom);
    shape.lineTo (left, bottom);
    shape.closeSubPath();

    g.setGradientFill (gradient (withAlphaByte (purple, 87), 0.0f, top, withAlphaByte (cyan, 5), 0.0f, bottom));
    g.fillPath (shape);
    g.setColour (withAlphaByte (cyan, 51));
    g.strokePath (curve, stroke (5.0f));
    g.setGradientFill (gradient (cyan, left, top + height * 0.5f, purple, left + width, top + height * 0.5f));
    g.strokePath (curve, stroke (2.0f));

    const auto markerX = xAt (cutoff);
    // At ratio 1 types 0 and 1 give 20 log10 (q), so q = 3.3 puts the handle near +10.4 dB, while
    // type 2 gives 0 dB. It uses the same function as the curve, so the handle sits on it.
    const auto markerY = yAt (filterMagnitudeDb (1.0f, q, type));
    const float dashes[] = { 2.0f, 3.0f };
    g.setColour (withAlphaByte (purple, 102));
    g.drawDashedLine ({ markerX, top, markerX, bottom }, dashes, 2, 1.0f);
    drawHandle (g, markerX, markerY, purple);
}

// Maps t from 0 to 1 across the box. The curve and the dot both go through here.
juce::Point<float> QUELMAAudioProcessorEditor::LfoLook::pointAt (float t) const
{
    return { left + width * t, mid - std::sin (juce::MathConstants<float>::twoPi * cycles * t) * amp };
}

// With norm from 0 to 1 the dot makes 0.12 to 0.67 sweeps a second, about 8.3 s down to 1.5 s
// each. The wrap is done in double before narrowing, so a long-running clock does not make the dot
// jerky.
juce::Point<float> QUELMAAudioProcessorEditor::LfoLook::sweepDot (double seconds) const
{
    // A sweep on the clock that runs faster for faster rates; it shows speed, not the engine's phase.
    return pointAt ((float) std::fmod ((norm * 0.55 + 0.12) * seconds, 1.0));
}

QUELMAAudioProcessorEditor::LfoLook QUELMAAudioProcessorEditor::getLfoLook (int lfo, juce::Rectangle<float> area) const
{
    const auto prefix = "LFO" + juce::String (lfo);
    const auto amount = juce::jlimit (0.0f, 1.0f, getRawParameter (prefix + "_AMT"));

    auto rate = getRawParameter (prefix + "_RATE");
    if (getRawParameter (prefix + "_SYNC") > 0.5f)
    {
        const auto index = juce::jlimit (0, 4, (int) getRawParameter (prefix + "_SYNC_RATE"));
        // Beats per minute become cycles per second: at 120 BPM a division of one beat gives 2 Hz.
        rate = (float) (audioProcessor.getHostBpm() / (60.0 * noteDivisionBeats (index)));
    }
    // Applies to free and synced rates alike, and keeps norm below within 0 to 1.
    rate = juce::jlimit (0.05f, 20.0f, rate);

    LfoLook look;
    look.on = getRawParameter (prefix + "_ON") > 0.5f;
    // 400 is 20 / 0.05, the span of the clamp. A rate of 1 Hz gives 0.5, and so three cycles on
    // screen.
    look.norm = std::log10 (rate / 0.05f) / std::log10 (400.0f);
    look.cycles = 1.0f + 4.0f * look.norm;

    const auto box = waveBoxIn (area);
    look.left = box.left;
    look.top = box.top;
    look.width = box.width;
    look.height = box.height;
    look.mid = box.mid;
    look.amp = (amount * 0.88f + 0.12f) * box.half;
    return look;
}

// Uses the same box as getLfoLook, so the grid lines up with the curve laid over it later.
void QUELMAAudioProcessorEditor::drawLfoFrame (juce::Graphics& g, juce::Rectangle<float> area)
{
    drawDisplayFrame (g, area);
    const auto box = waveBoxIn (area);
    drawWaveGrid (g, box.left, box.top, box.width, box.height);
}

// g draws on the design canvas of the window, as paint leaves it. The frame and grid are the backdrop's.
void QUELMAAudioProcessorEditor::drawLfoDisplay (juce::Graphics& g, juce::Rectangle<float> area, int lfo)
{
    const auto colours = lfo == 1 ? orangePair() : cyanPair();
    const auto look = getLfoLook (lfo, area);
    const float left = look.left, top = look.top, width = look.width, height = look.height, mid = look.mid,
                amp = look.amp;

    const auto canvas = getCanvasTransform();
    // The context's scale already includes the canvas scale, so dividing leaves the pixels per
    // window unit: 3.0 with a canvas scale of 1.5 gives 2.
    const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor() / canvas.scale;
    // The order matters: the canvas offset is in window units, so it is added after the canvas
    // scale and before the pixel scale.
    const auto toPixels =
        juce::AffineTransform::scale (canvas.scale).translated (canvas.offX, canvas.offY).scaled (pixelScale);
    const auto layerClip = area.expanded (8.0f).getSmallestIntegerContainer();

    // The pixels this leaves are reused between paints, so whatever it reads has to be in the key
    // passed to draw below, or a change would not show.
    const auto drawCurve = [&look, &colours, left, width, mid, amp] (juce::Graphics& layer)
    {
        juce::Path path;
        path.startNewSubPath (look.pointAt (0.0f));
        for (int i = 1; i < 120; ++i)
            path.lineTo (look.pointAt ((float) i / 119.0f));

        drawWaveCurve (layer, path, colours, left, width, mid, amp, 76);
    };

    // Runs at each paint over a copy of the kept curve, so the clock needs no place in the key.
    // When the LFO is off nothing is added and only the dimmed curve shows.
    const auto drawDot = [this, &look, &colours, top, height] (juce::Graphics& layer)
    {
        if (! look.on)
            return;

        const auto dot = look.sweepDot (lfoSweepSeconds);
        layer.setColour (withAlphaByte (colours.accent, 46));
        layer.drawVerticalLine (juce::roundToInt (dot.x), top, top + height);
        layer.setColour (withAlphaByte (colours.accent, 76));
        layer.fillEllipse (dot.x - 6.0f, dot.y - 6.0f, 12.0f, 12.0f);
        layer.setColour (primaryTextColour());
        layer.fillEllipse (dot.x - 2.5f, dot.y - 2.5f, 5.0f, 5.0f);
    };

    // The curve stays while the dot moves: it is drawn again only when its shape, colours or scale change.
    lfoCurves[(size_t) (lfo == 1 ? 0 : 1)].draw (g, toPixels, layerClip, look.on ? 1.0f : 0.3f,
                                                 { look.cycles, amp, left, width, mid, halfWord (colours.accent, 0),
                                                   halfWord (colours.accent, 16), halfWord (colours.second, 0),
                                                   halfWord (colours.second, 16) },
                                                 drawCurve, drawDot);
}

// Power response of a second-order section at the frequency ratio f / fc.
float QUELMAAudioProcessorEditor::filterMagnitudeDb (float ratio, float q, int type)
{
    // Here a is the damping term and b the detuning term, which is zero at the cutoff. With ratio
    // 2 and q 1 they are 4 and 9.
    const auto a = (ratio / q) * (ratio / q);
    const auto b = (1.0f - ratio * ratio) * (1.0f - ratio * ratio);
    const auto denominator = juce::jmax (a + b, 1.0e-9f);

    // Type 0 is low-pass, type 1 high-pass and type 2 band-pass. For ratio 2 and q 1 they give
    // 1/13, 16/13 and 4/13, or about -11.1, +0.9 and -5.1 dB.
    float numerator = 1.0f;
    if (type == 1)
        numerator = ratio * ratio * ratio * ratio;
    else if (type == 2)
        numerator = a;

    // The floor keeps the logarithm away from zero and limits the result to -90 dB, well below the
    // plotted range.
    return 10.0f * std::log10 (juce::jmax (numerator / denominator, 1.0e-9f));
}
