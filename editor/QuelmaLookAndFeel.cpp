/*
 * Draws the editor's buttons, toggles, combo boxes, labels and rotary knobs as vector shapes that
 * scale with the component. Text sizes come from the component's height and are then reduced by
 * fitFontHeight until the words fit the width, down to a floor. The drawing methods and the font
 * getters share small geometry helpers, so text is measured for the same space it is drawn in.
 * Colours given through themed are looked up at paint time, while accent and accent2 are used
 * directly. Each drawing method first creates a ScopedKeepDark for its component, ahead of any
 * themed call.
 */
#include "editor/QuelmaLookAndFeel.h"

#include "editor/PaintHelpers.h"
#include "editor/ThemeColours.h"

QuelmaLookAndFeel::QuelmaLookAndFeel()
{
    // The accents are set first because the arrow and highlighted text colours below are copied
    // from accent.
    accent = juce::Colour (0xff24c9ff);
    accent2 = juce::Colour (0xffc76cff);

    setColour (juce::ComboBox::backgroundColourId, juce::Colour (0xff05080d));
    setColour (juce::ComboBox::textColourId, juce::Colour (0xffe8edf7));
    setColour (juce::ComboBox::outlineColourId, juce::Colour (0xff2a3c52));
    setColour (juce::ComboBox::arrowColourId, accent);
    setColour (juce::PopupMenu::backgroundColourId, juce::Colour (0xff080d14));
    setColour (juce::PopupMenu::textColourId, juce::Colour (0xffe8edf7));
    setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff122538));
    setColour (juce::PopupMenu::highlightedTextColourId, accent);
    setColour (juce::TextButton::buttonColourId, juce::Colour (0xff111a28));
    setColour (juce::TextButton::textColourOffId, juce::Colour (0xffdfe7f4));
}

// setColour stores a fixed value, so this has to be called again whenever themed would give a
// different answer. The on and off colours are the same, so a toggled button keeps its text colour
// in drawButtonText.
void QuelmaLookAndFeel::applyTextButtonColours()
{
    setColour (juce::TextButton::textColourOffId, themed (0xffdfe7f4));
    setColour (juce::TextButton::textColourOnId, themed (0xffdfe7f4));
}

namespace
{
// A text button's words sit this far in from its sides; its font is fitted to the width left between.
constexpr int textButtonInset = 4;

// The vertical inset is 30 percent of the height but at most 4: a button 10 high loses 3 at top
// and bottom, one 24 high loses 4. Both getTextButtonFont and drawButtonText use this area and
// must go on sharing it.
juce::Rectangle<int> getTextButtonTextArea (const juce::TextButton& button)
{
    const auto yIndent = juce::jmin (4, button.proportionOfHeight (0.3f));
    return button.getLocalBounds().reduced (textButtonInset, yIndent);
}
} // namespace

// Text width grows in proportion to font height, so one measurement is enough. At height 12, a
// text 90 wide with 60 available gives 12 * 60 / 90 = 8. If it were 180 wide the result would be
// 4, and a minHeight of 5.6 would win; the text may then still be too wide. Empty text or a width
// of 1 or less returns the height unchanged.
float QuelmaLookAndFeel::fitFontHeight (float height, float minHeight, const juce::String& text, float maxWidth,
                                        int style)
{
    if (text.isEmpty() || maxWidth <= 1.0f)
        return height;

    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (juce::Font (height, style), text, 0.0f, 0.0f);
    const auto width = glyphs.getBoundingBox (0, -1, false).getWidth();

    if (width > maxWidth && width > 0.0f)
        return juce::jmax (height * maxWidth / width, minHeight);

    return height;
}

// The arrow's painting, the font fitting and the label's bounds all take the width from here, so
// text and arrow cannot overlap through differing sums. A box 20 high reserves 21.
float QuelmaLookAndFeel::getComboBoxArrowWidth (float height) noexcept
{
    return juce::jlimit (12.0f, 30.0f, height * 1.05f);
}

// Angle 0 points straight up and angles grow clockwise, as in JUCE's arcs and rotary sliders. The
// cosine is subtracted because y grows downwards; a quarter turn gives the point to the right of
// the centre.
juce::Point<float> QuelmaLookAndFeel::pointOnCircle (juce::Point<float> centre, float angle, float radius) noexcept
{
    return { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
}

//==============================================================================
void QuelmaLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Held as a named local so that it lives until the method returns and covers every themed call
    // below.
    ScopedKeepDark keepDark (button);

    // The body is set in by 0.6 on each side, which leaves room for most of the outline drawn
    // along its edge. The jmax keeps the size of a collapsed button from going negative.
    const auto w = juce::jmax ((float) button.getWidth() - 1.2f, 0.0f);
    const auto h = juce::jmax ((float) button.getHeight() - 1.2f, 0.0f);
    const juce::Rectangle<float> body (0.6f, 0.6f, w, h);
    const auto down = shouldDrawButtonAsDown;
    const auto active = shouldDrawButtonAsHighlighted || down;

    if (active)
    {
        g.setColour (accent2.withAlpha (down ? 0.16f : 0.09f));
        // The halo is painted first and reaches 2.4 beyond each side: with a width of 100, w is
        // 98.8 and the halo runs from -2.4 to 102.4.
        g.fillRoundedRectangle ({ -2.4f, -2.4f, juce::jmax (w + 6.0f, 0.0f), juce::jmax (h + 6.0f, 0.0f) }, 7.0f);
    }

    const auto top = down ? 0xff223752 : (shouldDrawButtonAsHighlighted ? 0xff15283b : 0xff111924);
    g.setGradientFill ({ themed (top), 0.6f, 0.6f, themed (0xff06090e), 0.6f, 0.6f + h, false });
    g.fillRoundedRectangle (body, 6.0f);

    if (active)
        g.setGradientFill ({ accent, 0.6f, 0.6f, accent2, 0.6f + w, 0.6f + h, false });
    else
        g.setGradientFill ({ themed (0xff33445a), 0.6f, 0.6f, themed (0xff182333), 0.6f + w, 0.6f + h, false });
    g.drawRoundedRectangle (body, 6.0f, active ? 1.35f : 0.85f);

    if (active)
    {
        g.setColour (accent.withAlpha (down ? 0.8f : 0.52f));
        // The line is inset equally on both sides: for a width of 100 it runs from 8.6 to 91.4.
        g.fillRoundedRectangle ({ 8.6f, 2.6f, juce::jmax (w - 16.0f, 0.0f), 1.5f }, 0.75f);
    }
}

juce::Font QuelmaLookAndFeel::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    // A button 20 high starts at 10.4. That size is then reduced to fit the text area's width, but
    // never below 5.6.
    auto height = juce::jlimit (6.0f, 12.0f, (float) buttonHeight * 0.52f);
    const auto text = button.getButtonText();

    if (text.isNotEmpty())
        height =
            juce::jmax (fitFontHeight (height, 5.6f, text, (float) getTextButtonTextArea (button).getWidth()), 5.6f);

    return boldFont (height);
}

void QuelmaLookAndFeel::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                                        bool shouldDrawButtonAsDown)
{
    ScopedKeepDark keepDark (button);

    const auto text = button.getButtonText();

    // Words go where their font was fitted: the framework's own drawing keeps wider insets, and
    // would squeeze or break a word that the font was sized to show whole.
    if (text.length() >= 3)
    {
        const auto colourId =
            button.getToggleState() ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId;
        // The font comes from the method that fitted it to this same text area. If the floor size
        // is still too wide, drawFittedText may use a second line.
        g.setFont (getTextButtonFont (button, button.getHeight()));
        g.setColour (button.findColour (colourId).withMultipliedAlpha (button.isEnabled() ? 1.0f : 0.5f));
        g.drawFittedText (text, getTextButtonTextArea (button), juce::Justification::centred, 2);
        return;
    }

    // Symbols such as "-", "+", "<" and ">" are drawn larger than words, centred on the whole button.
    const auto height = (float) button.getHeight();
    // Pressed is tested before highlighted, since a button under the mouse can be both at once.
    auto colour = shouldDrawButtonAsDown          ? primaryTextColour()
                  : shouldDrawButtonAsHighlighted ? themed (0xffe9f6ff)
                                                  : themed (0xffdfe7f4);
    if (! button.isEnabled())
        colour = colour.withMultipliedAlpha (0.5f);

    g.setFont (boldFont (juce::jlimit (8.0f, 17.0f, height * 0.42f)));
    g.setColour (colour);
    g.drawText (text, juce::Rectangle<float> (0.0f, 0.0f, (float) button.getWidth(), height),
                juce::Justification::centred, false);
}

void QuelmaLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                          bool shouldDrawButtonAsHighlighted, bool)
{
    ScopedKeepDark keepDark (button);

    const auto W = (float) button.getWidth();
    const auto H = (float) button.getHeight();
    // At least 1, so that the sizes derived from it stay positive even for a component of no
    // height.
    const auto H1 = juce::jmax (H, 1.0f);
    // A height of 20 gives a track 12.8 high and about 25 wide.
    const auto th = juce::jlimit (7.0f, 16.0f, H1 * 0.64f);
    const auto r = th / 2.0f;
    // The switch keeps its proportions in a small window, leaving its label the room it had.
    const auto tw = juce::jmin (th * 1.95f, 31.0f);
    const auto ty = H / 2.0f - r;
    const juce::Rectangle<float> track (0.0f, ty, tw, th);
    const auto on = button.getToggleState();

    if (on)
    {
        // The cast selects the overload that takes opacity from 0 to 255; 31 is about 12 percent.
        // The glow is larger than the track and must be drawn before it.
        g.setColour (accent2.withAlpha ((juce::uint8) 31));
        g.fillRoundedRectangle (track.expanded (juce::jmin (th * 0.2f, 3.0f)), r + 2.0f);
    }

    g.setColour (themed (on ? 0xff172c39 : 0xff121820));
    g.fillRoundedRectangle (track, r);

    if (on)
        g.setGradientFill ({ accent, 0.0f, ty, accent2, tw, ty + th, false });
    else
        g.setGradientFill ({ themed (0xff465162), 0.0f, ty, themed (0xff262f3c), tw, ty + th, false });
    g.drawRoundedRectangle (track, r, juce::jmax (th * 0.07f, 0.7f));

    // The thumb's centre lies 0.72 of its diameter from the track's end. With a track 12.8 high,
    // the thumb is about 8.4 wide and its centre moves from about 6.1 when off to 18.9 when on.
    const auto k = juce::jmax (th * 0.66f, 5.5f);
    const auto thumb = juce::Rectangle<float> (k, k).withCentre ({ on ? tw - 0.72f * k : 0.72f * k, ty + r });
    g.setColour (on ? accent2 : themed (0xff657184));
    g.fillEllipse (thumb);

    if (on)
    {
        g.setColour (primaryTextColour().withAlpha ((juce::uint8) 184));
        g.fillEllipse (thumb.reduced (juce::jmax (k * 0.3f, 1.4f)));
    }

    const auto text = button.getButtonText();
    // The label takes what is left to the right of the switch. Its font is fitted to one unit less
    // than that width, and text still too long at the floor size ends in an ellipsis.
    const auto tx = tw + th * 0.42f;
    const auto textWidth = juce::jmax (W - tx, 0.0f);
    auto fh = juce::jlimit (5.5f, 10.5f, H1 * 0.48f);

    if (text.isNotEmpty() && textWidth > 0.0f)
        fh = fitFontHeight (fh, 5.2f, text, textWidth - 1.0f);

    g.setFont (boldFont (juce::jmax (fh, 5.2f)));
    g.setColour (shouldDrawButtonAsHighlighted ? primaryTextColour() : themed (0xffbdc7d6));
    g.drawText (text,
                juce::Rectangle<int> (juce::roundToInt (tx), 0, juce::jmax (juce::roundToInt (textWidth), 1),
                                      button.getHeight()),
                juce::Justification::centredLeft, true);
}

//==============================================================================
void QuelmaLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown, int, int, int, int,
                                      juce::ComboBox& box)
{
    ScopedKeepDark keepDark (box);

    const auto W = (float) width;
    const auto H = (float) height;
    const juce::Rectangle<float> body (0.6f, 0.6f, juce::jmax (W - 1.2f, 0.0f), juce::jmax (H - 1.2f, 0.0f));

    g.setGradientFill (
        { themed (isButtonDown ? 0xff17253a : 0xff101722), 0.0f, 0.0f, themed (0xff05080d), 0.0f, H, false });
    g.fillRoundedRectangle (body, 6.0f);

    juce::ColourGradient border (accent, 0.0f, 0.0f, accent2, W, 0.0f, false);
    // The extra stop near the middle takes the border through blue on its way from one accent to
    // the other.
    border.addColour (0.48, themed (0xff416bff));
    g.setGradientFill (border);
    g.drawRoundedRectangle (body, 6.0f, isButtonDown ? 1.6f : 0.9f);

    // Boxes too narrow for the line get none rather than one of negative width.
    if (W > 28.0f)
    {
        g.setColour (accent.withAlpha (isButtonDown ? 0.9f : 0.36f));
        // The line starts 8 from the left and stops 20 before the right edge: in a box 100 wide it
        // runs from 8 to 80.
        g.fillRoundedRectangle ({ 8.0f, 2.0f, W - 28.0f, 1.5f }, 0.75f);
    }

    const auto arrowWidth = getComboBoxArrowWidth (H);
    // The arrow is centred in the strip that getComboBoxArrowWidth reserves, which is the part the
    // label leaves free.
    const auto cx = W - arrowWidth / 2.0f;
    const auto cy = H / 2.0f;
    const auto s = juce::jlimit (1.2f, 2.0f, H * 0.08f);

    juce::Path arrow;
    arrow.startNewSubPath (cx - 2.0f * s, cy - s);
    arrow.lineTo (cx, cy + s);
    arrow.lineTo (cx + 2.0f * s, cy - s);
    g.setColour (accent);
    g.strokePath (arrow, juce::PathStrokeType (juce::jlimit (1.0f, 1.8f, H * 0.07f), juce::PathStrokeType::mitered,
                                               juce::PathStrokeType::butt));
}

juce::Font QuelmaLookAndFeel::getComboBoxFont (juce::ComboBox& box)
{
    const auto W = (float) box.getWidth();
    const auto H = (float) box.getHeight();
    const auto height = juce::jlimit (6.0f, 12.0f, H * 0.52f);

    // The text gets the box's width less the arrow strip and 6 of slack: a box 120 by 20 leaves
    // 120 - 21 - 6 = 93.
    return boldFont (fitFontHeight (height, 5.4f, box.getText(), W - getComboBoxArrowWidth (H) - 6.0f));
}

void QuelmaLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    const auto arrow = juce::roundToInt (getComboBoxArrowWidth ((float) box.getHeight()));

    // The label ends before the arrow strip but keeps a width of at least 10 in a very narrow box.
    // The font set next is fitted to the text the box holds at this moment.
    label.setBounds (1, 1, juce::jmax (box.getWidth() - arrow, 10), box.getHeight() - 2);
    label.setFont (getComboBoxFont (box));
}

juce::Font QuelmaLookAndFeel::getLabelFont (juce::Label& label)
{
    // A text too wide for the label gets smaller rather than squeezed or cut short.
    const auto height = juce::jlimit (6.0f, 12.0f, (float) label.getHeight() * 0.52f);
    // The room for text is the label less its insets, taken from getLabelBorderSize so that the
    // reduced insets of a small label count here too.
    const auto width = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds()).getWidth();
    return juce::Font (fitFontHeight (height, 5.0f, label.getText(), (float) width, juce::Font::plain),
                       juce::Font::plain);
}

juce::BorderSize<int> QuelmaLookAndFeel::getLabelBorderSize (juce::Label& label)
{
    // The side insets shrink with a small label, as the rest of a small window does.
    auto border = label.getBorderSize();
    // The inset is at most 0.36 of the height: a label 10 high allows 4, so a border of 5 shrinks
    // to 4. At a height of 20 the limit is 7 and the same border stays at 5, since jmin can only
    // reduce it.
    const auto side = juce::roundToInt ((float) label.getHeight() * 0.36f);
    border.setLeft (juce::jmin (border.getLeft(), side));
    border.setRight (juce::jmin (border.getRight(), side));
    return border;
}

//==============================================================================
void QuelmaLookAndFeel::drawRotarySlider (juce::Graphics& g, int xIn, int yIn, int width, int height, float pos,
                                          float a0, float a1, juce::Slider& slider)
{
    ScopedKeepDark keepDark (slider);

    // These are not const because the title, when there is one, takes its strip off the top and
    // the knob is laid out in the rest.
    auto x = (float) xIn, y = (float) yIn, W = (float) width, H = (float) height;
    const auto hover = slider.isMouseOverOrDragging (true);
    // Fades a disabled knob by being multiplied into the opacities of its parts.
    const auto f = slider.isEnabled() ? 1.0f : 0.45f;
    const auto name = slider.getName();

    if (name.isNotEmpty())
    {
        // A slider 80 high gives 17.6, limited to 15, which leaves 65 for the knob. The strip is
        // never higher than the slider, so H cannot become negative.
        const auto titleHeight = juce::jlimit (7.5f, 15.0f, H * 0.22f);
        const auto strip = juce::jmin (H, titleHeight);
        const auto fontHeight = fitFontHeight (juce::jlimit (6.0f, 10.5f, titleHeight * 0.84f), 5.4f, name, W - 2.0f);

        g.setFont (boldFont (fontHeight));
        g.setColour (themed (hover ? 0xffe9f6ff : 0xff93a4bf).withAlpha (f));
        g.drawText (name,
                    juce::Rectangle<int> (juce::roundToInt (x), juce::roundToInt (y), juce::roundToInt (W),
                                          juce::roundToInt (strip)),
                    juce::Justification::centred, false);
        y += strip;
        H -= strip;
    }

    const auto D = juce::jmin (H * 0.96f, W * 0.94f);

    // With less than 8 across there is no room for a readable knob, so only the title is shown.
    if (D < 8.0f)
        return;

    const juce::Point<float> centre (x + W / 2.0f, y + H / 2.0f);
    const auto r = D / 2.0f;
    // From 44 upwards the knob has tick marks, and its ring and body take a smaller share of the
    // radius to make room. The ring's outer edge is then at 0.8r plus half of 0.124r, or 0.862r,
    // clear of the longest ticks, which start at 0.885r.
    const auto large = D >= 44.0f;
    const auto ringR = (large ? 0.8f : 0.9f) * r;
    const auto bodyR = (large ? 0.6f : 0.68f) * r;
    const auto arcW = juce::jmax ((large ? 0.062f : 0.085f) * D, 1.7f);
    // pos is the slider's position as a fraction of its travel, so 0 lands on a0 and 1 on a1.
    const auto angle = a0 + pos * (a1 - a0);
    const auto primary = primaryTextColour();

    if (large)
    {
        // Both ends are included, which makes 21 ticks, and every fifth one is longer and thicker.
        for (int i = 0; i <= 20; ++i)
        {
            const auto t = (float) i / 20.0f;
            const auto ai = a0 + t * (a1 - a0);
            const auto major = i % 5 == 0;
            const auto inner = major ? 0.915f * r - 0.03f * r : 0.915f * r;
            const auto thickness = juce::jmax (D * (major ? 0.022f : 0.016f), 0.8f);

            // Ticks up to the value are lit; at 0.5 that is the first 11. The small tolerance
            // keeps a tick that sits exactly on the value from going dark through rounding.
            g.setColour (t <= pos + 0.0001f ? accent.interpolatedWith (accent2, t).withAlpha (f)
                                            : themed (0xff3a475c).withAlpha (0.85f * f));
            g.drawLine ({ pointOnCircle (centre, ai, inner), pointOnCircle (centre, ai, r) }, thickness);
        }
    }

    g.setGradientFill ({ accent2.withAlpha (hover ? 0.26f : 0.14f), centre, accent2.withAlpha (0.0f),
                         centre.translated (1.15f * r, 0.0f), true });
    g.fillEllipse (juce::Rectangle<float> (2.3f * r, 2.3f * r).withCentre (centre));

    const juce::PathStrokeType arcStroke (arcW, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    juce::Path track;
    // The full track goes down first and the value arc is laid over its beginning with the same
    // radius and stroke.
    track.addCentredArc (centre.x, centre.y, ringR, ringR, 0.0f, a0, a1, true);
    g.setColour (themed (0xff1b2433).withAlpha (f));
    g.strokePath (track, arcStroke);

    // At practically zero there is neither an arc nor an end dot, which leaves the bare track.
    if (pos > 0.001f)
    {
        juce::Path value;
        value.addCentredArc (centre.x, centre.y, ringR, ringR, 0.0f, a0, angle, true);

        // A faint stroke just over twice as wide lies under the real arc and reads as its glow.
        g.setColour (accent2.withAlpha ((hover ? 0.34f : 0.22f) * f));
        g.strokePath (value,
                      juce::PathStrokeType (2.1f * arcW, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        // The gradient is tied to the two ends of the track, not to the end of the value, so a
        // given spot on the ring keeps its colour while the knob turns.
        juce::ColourGradient sweep (accent, pointOnCircle (centre, a0, ringR), accent2,
                                    pointOnCircle (centre, a1, ringR), false);
        sweep.multiplyOpacity (f);
        g.setGradientFill (sweep);
        g.strokePath (value, arcStroke);

        const auto dot = 1.15f * arcW;
        g.setColour (primary.withAlpha (0.85f * f));
        g.fillEllipse (juce::Rectangle<float> (dot, dot).withCentre (pointOnCircle (centre, angle, ringR)));
    }

    const auto body = juce::Rectangle<float> (2.0f * bodyR, 2.0f * bodyR).withCentre (centre);

    // The shadow is slightly larger than the body and shifted down; it has to be drawn before the
    // body that covers its middle.
    g.setColour (juce::Colour (0x8c000000));
    g.fillEllipse (body.expanded (0.03f * D).translated (0.0f, 0.04f * D));

    juce::ColourGradient bodyFill (themed (0xff39445a), body.getTopLeft(), themed (0xff06080d), body.getBottomRight(),
                                   false);
    bodyFill.addColour (0.35, themed (0xff1c2536));
    bodyFill.addColour (0.7, themed (0xff0d121c));
    bodyFill.multiplyOpacity (f);
    g.setGradientFill (bodyFill);
    g.fillEllipse (body);

    const auto rimAlpha = hover ? 0.75f : 0.42f;
    g.setGradientFill (
        { accent.withAlpha (rimAlpha), body.getTopLeft(), accent2.withAlpha (rimAlpha), body.getBottomRight(), false });
    g.drawEllipse (body, juce::jmax (D * 0.018f, 0.8f));

    // The cap's radius is 0.8 of the body's, which leaves a ring of the body visible around it.
    const auto cap = body.reduced (0.2f * bodyR);
    juce::ColourGradient capFill (themed (0xff222c40), { cap.getCentreX(), cap.getY() }, themed (0xff080b12),
                                  { cap.getCentreX(), cap.getBottom() }, false);
    capFill.multiplyOpacity (f);
    g.setGradientFill (capFill);
    g.fillEllipse (cap);

    const auto c = cap.getWidth();
    g.setColour (primary.withAlpha (0.1f * f));
    // A flat ellipse near the top of the cap serves as a reflection: 0.76 of the cap's width but
    // only 0.24 of it in height.
    g.fillEllipse (cap.getX() + 0.12f * c, cap.getY() + 0.12f * c, juce::jmax (0.76f * c, 0.0f),
                   juce::jmax (0.76f * c - 0.52f * c, 0.0f));

    // The pointer runs from 0.3 to 0.88 of the body's radius, so its tip passes the cap's edge at
    // 0.8. It is drawn last to stay on top, first as a wide faint line and then as the narrow
    // bright one.
    const auto pw = juce::jmax (D * 0.055f, 1.4f);
    const juce::Line<float> pointer (pointOnCircle (centre, angle, 0.3f * bodyR),
                                     pointOnCircle (centre, angle, 0.88f * bodyR));
    g.setColour (accent.withAlpha (0.3f * f));
    g.drawLine (pointer, 2.4f * pw);
    g.setColour (primary.withAlpha (0.96f * f));
    g.drawLine (pointer, pw);
}
