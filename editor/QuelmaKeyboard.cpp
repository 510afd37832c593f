/*
 * Draws the piano keys and keeps a glow level from 0 to 1 for each of the 128 notes.
 * updateKeyGlow, called at regular intervals, moves the levels and asks for a repaint of just the
 * keys that changed. Painting then runs in layers: paint clips to the rounded outline and lets the
 * framework call drawWhiteNote and drawBlackNote, and paintOverChildren adds the light circles on
 * top. Both layers read the same keyGlow array.
 */
#include "editor/QuelmaKeyboard.h"

namespace
{
constexpr float keyboardCornerSize = 11.0f;

// A key is a rectangle with rounded bottom corners; it starts above the clip so that it seems to come
// out from under the keyboard's top edge.
juce::Path keyShape (float x, float y, float width, float height, float cornerSize)
{
    juce::Path shape;
    // The extra height makes up for the raised top, so the bottom edge stays put: y 0 and height
    // 100 give a shape from -8 to 100. The four flags round the bottom corners only.
    shape.addRoundedRectangle (x, y - 8.0f, width, height + 8.0f, cornerSize, cornerSize, false, false, true, true);
    return shape;
}

void clipToKeyboard (juce::Graphics& g, juce::Rectangle<float> bounds)
{
    juce::Path outline;
    outline.addRoundedRectangle (bounds, keyboardCornerSize);
    g.reduceClipRegion (outline);
}
} // namespace

QuelmaKeyboard::QuelmaKeyboard (juce::MidiKeyboardState& keyboardState, Orientation keyboardOrientation)
    : juce::MidiKeyboardComponent (keyboardState, keyboardOrientation), stateRef (keyboardState)
{
    // The array has no initialiser of its own, and updateKeyGlow reads the old level before it
    // sets a new one.
    std::fill (std::begin (keyGlow), std::end (keyGlow), 0.0f);
    setColour (shadowColourId, juce::Colour (0x00000000));
    setBlackNoteLengthProportion (0.62f);
    setOpaque (false);
}

void QuelmaKeyboard::colourChanged()
{
    juce::MidiKeyboardComponent::colourChanged();
    // The rounded corners show the window behind them: the framework would call an opaque white
    // keyboard opaque and leave whatever was there before in the corners.
    setOpaque (false);
}

void QuelmaKeyboard::updateKeyGlow()
{
    for (int note = 0; note < 128; ++note)
    {
        auto& glow = keyGlow[note];
        const auto before = glow;

        if (stateRef.isNoteOnForChannels (0xffff, note))
            glow = 1.0f;
        else if (glow > 0.004f)
            glow *= 0.8f;
        else
            glow = 0.0f;

        // A held key keeps its full glow: only keys whose glow moved are drawn again.
        if (glow != before && note >= getRangeStart() && note <= getRangeEnd())
            repaintKeyGlow (note);
    }
}

// A key's glow is a circle around the middle of its bottom edge, wider for the white keys.
float QuelmaKeyboard::getGlowRadius (juce::Rectangle<float> key) const
{
    // Black keys are 0.62 of the white length, so a limit of 0.8 of the component's height
    // separates the two.
    const auto isWhiteKey = key.getHeight() > 0.8f * (float) getHeight();
    return (isWhiteKey ? 1.7f : 1.25f) * key.getWidth();
}

// The circle reaches over neighbouring keys, so the repainted area joins it with the key. It must
// use the same centre and radius as paintOverChildren, or a fading glow would leave traces behind.
// One extra pixel covers soft edges.
void QuelmaKeyboard::repaintKeyGlow (int note)
{
    const auto key = getRectangleForKey (note);

    if (key.getWidth() <= 0.0f || key.getHeight() <= 0.0f)
        return;

    const auto radius = getGlowRadius (key);
    const auto glow = juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre ({ key.getCentreX(), key.getBottom() });
    repaint (key.getUnion (glow).getSmallestIntegerContainer().expanded (1).getIntersection (getLocalBounds()));
}

juce::Colour QuelmaKeyboard::keyColourForNote (int note) const
{
    // The ramp spans 23 semitones from the lowest visible key. If that is note 48, note 48 is
    // cyan, note 59 is 11/23 or about 0.48 of the way, and note 71 and above are purple. Scrolling
    // the keyboard therefore shifts the colours.
    const auto t = juce::jlimit (0.0f, 1.0f, (float) (note - getLowestVisibleKey()) / 23.0f);
    return juce::Colour (0xff24c9ff).interpolatedWith (juce::Colour (0xffc76cff), t);
}

float QuelmaKeyboard::getKeyLevel (int note, bool isDown) const noexcept
{
    // A pressed key counts as fully lit even before the next updateKeyGlow call; after release the
    // fading level takes over.
    return juce::jmax (isDown ? 1.0f : 0.0f, keyGlow[juce::jlimit (0, 127, note)]);
}

void QuelmaKeyboard::paint (juce::Graphics& g)
{
    // The clip must come before the fill, or the background would cover the transparent corners.
    clipToKeyboard (g, getLocalBounds().toFloat());
    g.fillAll (juce::Colour (0xff0a0e15));
    juce::MidiKeyboardComponent::paint (g);
}

void QuelmaKeyboard::drawWhiteNote (int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown, bool isOver,
                                    juce::Colour, juce::Colour)
{
    const auto key = keyColourForNote (note);
    const auto level = getKeyLevel (note, isDown);
    // An inset of 1.1 on either side leaves a gap of 2.2 between neighbours; a key area 20 wide
    // gives a key 17.8 wide. The jmax calls keep tiny areas from giving negative sizes.
    const auto left = area.getX() + 1.1f;
    const auto y = area.getY();
    const auto kw = juce::jmax (area.getWidth() - 2.2f, 0.0f);
    const auto kh = juce::jmax (juce::jmax (area.getHeight(), 0.0f) - 2.0f, 0.0f);
    const auto shape = keyShape (left, y, kw, kh, 6.0f);

    const auto top = juce::Colour (0xffeff3f9).interpolatedWith (key.brighter (0.5f), level * 0.35f);
    // The hover tint shows only on a key with almost no glow, so it never competes with the note
    // colour.
    const auto base = isOver && level < 0.05f ? juce::Colour (0xffc8cfdc) : juce::Colour (0xffc4ccda);
    const auto bottom = base.interpolatedWith (key, level * 0.95f);
    g.setGradientFill ({ top, left + kw / 2.0f, y, bottom, left + kw / 2.0f, y + kh, false });
    g.fillPath (shape);

    if (level > 0.02f)
    {
        g.setColour (key.withAlpha (level * 0.95f));
        g.fillRoundedRectangle ({ left + 2.0f, y + kh - 4.0f, kw - 4.0f, 3.0f }, 1.5f);
    }

    g.setColour (juce::Colour (0x38000000));
    g.strokePath (shape, juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));

    // Only the C of each octave gets a name.
    if (note % 12 == 0)
    {
        // The label ends 7 above the key's bottom and is at most 14 high: a key 100 high puts it
        // from 79 to 93. On a short key it shrinks to the room there is.
        const auto m = juce::jmax (kh - 7.0f, 0.0f);
        const auto lh = juce::jmin (m, 14.0f);
        g.setFont (juce::Font (juce::jlimit (7.0f, 10.0f, kw * 0.3f), juce::Font::bold));
        g.setColour (level > 0.3f ? juce::Colour (0xf2ffffff) : juce::Colour (0xff6b7686));
        g.drawText (juce::MidiMessage::getMidiNoteName (note, true, true, getOctaveForMiddleC()),
                    juce::Rectangle<float> (left, y + m - lh, kw, lh), juce::Justification::centred, false);
    }
}

void QuelmaKeyboard::drawBlackNote (int note, juce::Graphics& g, juce::Rectangle<float> area, bool isDown, bool,
                                    juce::Colour)
{
    const auto key = keyColourForNote (note);
    const auto level = getKeyLevel (note, isDown);
    const auto left = area.getX() + 0.6f;
    const auto y = area.getY();
    const auto kw = juce::jmax (area.getWidth() - 1.2f, 0.0f);
    const auto kh = juce::jmax (area.getHeight(), 0.0f);
    const auto shape = keyShape (left, y, kw, kh, 5.0f);

    const auto top = juce::Colour (0xff343c4d).interpolatedWith (key.darker (0.25f), level * 0.8f);
    const auto bottom = juce::Colour (0xff06080d).interpolatedWith (key.darker (0.05f), level * 0.85f);
    g.setGradientFill ({ top, left + kw / 2.0f, y, bottom, left + kw / 2.0f, y + kh, false });
    g.fillPath (shape);

    g.setColour (juce::Colour (0x0dffffff));
    g.fillRoundedRectangle (
        { left + 0.18f * kw, y, juce::jmax (kw - 0.36f * kw, 0.0f), juce::jmax (kh - 0.16f * kh, 0.0f) }, 3.0f);

    g.setColour (juce::Colour (0x1affffff));
    g.fillRoundedRectangle ({ left + 2.0f, y + kh - 6.0f, kw - 4.0f, 4.0f }, 2.0f);

    if (level > 0.02f)
    {
        // The outline stays clearly visible through the fade: opacity runs from 0.9 at full level
        // down to about 0.36, then gives way to the thin dark edge below 0.02.
        g.setColour (key.withAlpha (level * 0.55f + 0.35f));
        g.strokePath (shape, juce::PathStrokeType (1.2f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
    else
    {
        g.setColour (juce::Colour (0xaa000000));
        g.strokePath (shape, juce::PathStrokeType (0.8f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
    }
}

void QuelmaKeyboard::paintOverChildren (juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    // The clip made in paint does not carry over to this call, so it is set again.
    clipToKeyboard (g, bounds);

    for (int note = getRangeStart(); note <= getRangeEnd(); ++note)
    {
        const auto glow = keyGlow[juce::jlimit (0, 127, note)];

        if (glow < 0.02f)
            continue;

        const auto area = getRectangleForKey (note);

        if (area.getWidth() <= 0.0f || area.getHeight() <= 0.0f || ! area.intersects (bounds))
            continue;

        const juce::Point<float> centre (area.getCentreX(), area.getBottom());
        const auto radius = getGlowRadius (area);
        const auto colour = keyColourForNote (note);

        // A radial gradient that reaches zero opacity exactly at the circle's edge, so no rim
        // shows where it overlaps other keys.
        g.setGradientFill ({ colour.withAlpha (glow * 0.42f), centre, colour.withAlpha (0.0f),
                             centre.translated (radius, 0.0f), true });
        g.fillEllipse (juce::Rectangle<float> (2.0f * radius, 2.0f * radius).withCentre (centre));
    }
}
