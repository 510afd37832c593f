/*
 * Checks the look-and-feel's colours, font sizes and drawing. Font and geometry helpers are
 * compared with worked values, while drawing is rendered into images and judged by pixels: exact
 * equality, highest alpha or largest channel change. The theme is a global flag shared by the
 * tests, so they switch it through a guard that puts the old value back.
 */
#include "EditorTestSupport.h"
#include "editor/QuelmaLookAndFeel.h"
#include "editor/ThemeColours.h"

#include <gtest/gtest.h>

namespace editorLookAndFeelTests
{

namespace
{
// Sets the global theme for one scope. The old value is read before the constructor body
// overwrites it and restored on exit, so guards can be nested and a failed ASSERT cannot leak a
// theme into later tests.
struct ScopedTheme
{
    explicit ScopedTheme (bool light) : previous (lightTheme.load()) { lightTheme = light; }
    ~ScopedTheme() { lightTheme = previous; }
    bool previous;
};

float boldTextWidth (const juce::String& text, float height)
{
    juce::GlyphArrangement glyphs;
    glyphs.addLineOfText (juce::Font (height, juce::Font::bold), text, 0.0f, 0.0f);
    // The arguments take in the whole text (-1 means up to the last glyph) and leave out
    // whitespace, so trailing spaces do not widen the result.
    return glyphs.getBoundingBox (0, -1, false).getWidth();
}

juce::Image render (juce::Component& component)
{
    // The scale of 1.0 gives one image pixel per component pixel, whatever the display.
    return component.createComponentSnapshot (component.getLocalBounds(), false, 1.0f);
}

bool sameImage (const juce::Image& a, const juce::Image& b)
{
    // Images of different size count as different, which also keeps the loops below inside both
    // images.
    if (a.getBounds() != b.getBounds())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

int maximumAlpha (const juce::Image& image)
{
    // Zero means that nothing was drawn, provided the image started out transparent.
    int result = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            result = juce::jmax (result, (int) image.getPixelAt (x, y).getAlpha());
    return result;
}

int largestChannelDifference (const juce::Image& a, const juce::Image& b)
{
    // Takes the largest single change instead of a sum, so a new stroke stands out while many
    // faint edge changes do not add up. The loops run over the bounds of a, so both images must
    // have the same size.
    int result = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
        {
            const auto p = a.getPixelAt (x, y), q = b.getPixelAt (x, y);
            for (auto d : { p.getRed() - q.getRed(), p.getGreen() - q.getGreen(), p.getBlue() - q.getBlue(),
                            p.getAlpha() - q.getAlpha() })
                result = juce::jmax (result, std::abs (d));
        }
    return result;
}

juce::Image renderRotary (QuelmaLookAndFeel& lookAndFeel, juce::Slider& slider, float pos)
{
    // The image starts transparent, so each visible pixel comes from the drawing call. The
    // position is passed in directly and does not come from the slider's value. With angles from
    // -2.4 to 2.4, a position of 0.5 gives angle 0, straight up.
    juce::Image image (juce::Image::ARGB, 80, 80, true);
    juce::Graphics g (image);
    lookAndFeel.drawRotarySlider (g, 0, 0, 80, 80, pos, -2.4f, 2.4f, slider);
    return image;
}
} // namespace

TEST (QuelmaLookAndFeel, InstallsItsColourTable)
{
    QuelmaLookAndFeel lookAndFeel;

    const std::pair<int, juce::uint32> table[] = {
        { juce::ComboBox::backgroundColourId, 0xff05080d },
        { juce::ComboBox::textColourId, 0xffe8edf7 },
        { juce::ComboBox::outlineColourId, 0xff2a3c52 },
        { juce::ComboBox::arrowColourId, 0xff24c9ff },
        { juce::PopupMenu::backgroundColourId, 0xff080d14 },
        { juce::PopupMenu::textColourId, 0xffe8edf7 },
        { juce::PopupMenu::highlightedBackgroundColourId, 0xff122538 },
        { juce::PopupMenu::highlightedTextColourId, 0xff24c9ff },
        { juce::TextButton::buttonColourId, 0xff111a28 },
        { juce::TextButton::textColourOffId, 0xffdfe7f4 },
    };

    for (const auto& [id, argb] : table)
        EXPECT_EQ (lookAndFeel.findColour (id), juce::Colour (argb)) << juce::String::toHexString (id);
}

TEST (QuelmaLookAndFeel, TextButtonColoursFollowTheTheme)
{
    QuelmaLookAndFeel lookAndFeel;
    {
        // The guard ends before the colours are read. They must still be the light ones, because
        // applyTextButtonColours stores them when called; a theme change has no effect on them
        // until it is called again.
        ScopedTheme theme (true);
        lookAndFeel.applyTextButtonColours();
    }
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::textColourOffId), juce::Colour (0xff1e1f1f));
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::textColourOnId), juce::Colour (0xff1e1f1f));

    ScopedTheme theme (false);
    lookAndFeel.applyTextButtonColours();
    EXPECT_EQ (lookAndFeel.findColour (juce::TextButton::textColourOnId), juce::Colour (0xffdfe7f4));
}

TEST (QuelmaLookAndFeel, FitFontHeightShrinksWideTextInProportion)
{
    const juce::String text ("LOAD ONE-SHOT");
    const auto natural = boldTextWidth (text, 12.0f);

    // Empty text, or a width of just 1, leaves the base height alone. Otherwise the height shrinks
    // with the available width: half the natural width gives 12 * 0.5 = 6, and a quarter would
    // give 3 but stops at the minimum of 5.
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::fitFontHeight (12.0f, 5.0f, {}, 3.0f), 12.0f);
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::fitFontHeight (12.0f, 5.0f, text, 1.0f), 12.0f);
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::fitFontHeight (12.0f, 5.0f, text, natural + 1.0f), 12.0f);
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::fitFontHeight (12.0f, 5.0f, text, natural * 0.5f), 6.0f);
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::fitFontHeight (12.0f, 5.0f, text, natural * 0.25f), 5.0f);

    // Trailing spaces take no room.
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::fitFontHeight (12.0f, 5.0f, text + "      ", natural + 1.0f), 12.0f);
}

TEST (QuelmaLookAndFeel, FontsFollowTheControlHeight)
{
    QuelmaLookAndFeel lookAndFeel;

    struct Case
    {
        int width, height;
        juce::String text;
        float expected; // < 0: shrunk below 12 but not below 5.6
    };

    // The starting height is 0.52 of the button height, held between 6 and 12: 18 gives 9.36, 10
    // would give 5.2 and becomes 6, and 28 would give 14.56 and becomes 12. Text too wide for the
    // button then shrinks further, down to 5.6, as in the 12 pixel wide case.
    for (const auto& c :
         { Case{ 200, 28, "SAVE", 12.0f }, Case{ 200, 10, "SAVE", 6.0f }, Case{ 200, 18, "SAVE", 9.36f },
           Case{ 20, 28, "", 12.0f }, Case{ 80, 28, "LOAD ONE-SHOT", -1.0f }, Case{ 12, 28, "LOAD ONE-SHOT", 5.6f } })
    {
        juce::TextButton button (c.text);
        button.setSize (c.width, c.height);
        const auto font = lookAndFeel.getTextButtonFont (button, c.height);
        EXPECT_TRUE (font.isBold());

        if (c.expected > 0.0f)
            EXPECT_NEAR (font.getHeight(), c.expected, 1.0e-4f) << c.width << " x " << c.height << " " << c.text;
        else
        {
            EXPECT_LT (font.getHeight(), 12.0f);
            EXPECT_GT (font.getHeight(), 5.6f);
            // The shrunken text fills the width less 8 pixels of margin, here 80 - 8 = 72.
            EXPECT_NEAR (boldTextWidth (c.text, font.getHeight()), (float) c.width - 8.0f, 0.5f);
        }
    }

    // Labels use the same 0.52 factor and limits, so 20 gives 10.4, but their font is not bold.
    for (const auto& [height, expected] : { std::pair{ 10, 6.0f }, std::pair{ 20, 10.4f }, std::pair{ 40, 12.0f } })
    {
        juce::Label label;
        label.setSize (100, height);
        const auto font = lookAndFeel.getLabelFont (label);
        EXPECT_NEAR (font.getHeight(), expected, 1.0e-4f);
        EXPECT_FALSE (font.isBold());
    }
}

TEST (QuelmaLookAndFeel, ComboBoxTextLeavesRoomForTheArrow)
{
    QuelmaLookAndFeel lookAndFeel;

    // The arrow area is 1.05 times the box height, held between 12 and 30: 20 gives 21, while 5
    // and 40 would give 5.25 and 42 and hit the limits.
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::getComboBoxArrowWidth (5.0f), 12.0f);
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::getComboBoxArrowWidth (20.0f), 21.0f);
    EXPECT_FLOAT_EQ (QuelmaLookAndFeel::getComboBoxArrowWidth (40.0f), 30.0f);

    // At height 24 the arrow takes 24 * 1.05 = 25.2. A width of 40 leaves 14.8, rounded to 15; a
    // width of 30 would leave 4.8, so the label keeps its minimum of 10.
    for (const auto& [width, expected] : { std::pair{ 40, 15 }, std::pair{ 30, 10 }, std::pair{ 200, 175 } })
    {
        juce::ComboBox box;
        juce::Label label;
        box.setSize (width, 24);
        lookAndFeel.positionComboBoxText (box, label);
        EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, expected, 22));
        EXPECT_TRUE (label.getFont().isBold());
        EXPECT_NEAR (label.getFont().getHeight(), 12.0f, 1.0e-4f);
    }

    // A long item in a narrow box shrinks to fit left of the arrow.
    juce::ComboBox box;
    box.addItem ("VERY LONG PRESET NAME", 1);
    box.setSelectedId (1, juce::dontSendNotification);
    box.setSize (100, 24);
    const auto font = lookAndFeel.getComboBoxFont (box);
    // The text gets what remains after the 25.2 arrow area and 6 pixels of padding, which is 68.8.
    EXPECT_NEAR (boldTextWidth (box.getText(), font.getHeight()), 100.0f - 25.2f - 6.0f, 0.5f);
}

TEST (QuelmaLookAndFeel, PointsOnCircleStartUpAndTurnClockwise)
{
    const juce::Point<float> centre (10.0f, 20.0f);
    // Screen y grows downwards, so the point above the centre has the smaller y: 20 - 5 = 15.
    const auto up = QuelmaLookAndFeel::pointOnCircle (centre, 0.0f, 5.0f);
    const auto right = QuelmaLookAndFeel::pointOnCircle (centre, juce::MathConstants<float>::halfPi, 5.0f);

    EXPECT_NEAR (up.x, 10.0f, 1.0e-5f);
    EXPECT_NEAR (up.y, 15.0f, 1.0e-5f);
    EXPECT_NEAR (right.x, 15.0f, 1.0e-5f);
    EXPECT_NEAR (right.y, 20.0f, 1.0e-5f);
}

TEST (QuelmaLookAndFeel, DisabledShortButtonTextIsDrawnAtHalfAlpha)
{
    QuelmaLookAndFeel lookAndFeel;
    juce::TextButton button ("+");
    button.setSize (40, 40);

    // Each call draws into a new transparent image and sees the button by reference, so the second
    // call picks up the disabled state.
    auto textAlpha = [&]
    {
        juce::Image image (juce::Image::ARGB, 40, 40, true);
        juce::Graphics g (image);
        lookAndFeel.drawButtonText (g, button, false, false);
        return maximumAlpha (image);
    };

    const auto enabled = textAlpha();
    button.setEnabled (false);
    const auto disabled = textAlpha();

    // Without this guard, text that was never drawn would pass the next check as 0 against 0.
    ASSERT_GT (enabled, 100);
    EXPECT_NEAR (disabled, enabled / 2, 2);
}

TEST (QuelmaLookAndFeel, MarkedControlsKeepTheDarkDesignInTheLightTheme)
{
    QuelmaLookAndFeel lookAndFeel;
    juce::ComboBox box;
    juce::ToggleButton toggle ("SYNC");
    juce::TextButton button ("SAVE");
    juce::Slider knob (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    knob.setName ("CUTOFF");
    knob.setValue (knob.getMaximum() * 0.6);
    toggle.setToggleState (true, juce::dontSendNotification);

    // The toggle is on and the knob is away from zero, so their active parts take part in the
    // comparisons too.
    juce::Component* controls[] = { &box, &toggle, &button, &knob };

    for (auto* control : controls)
    {
        control->setLookAndFeel (&lookAndFeel);
        control->setSize (90, 70);

        // The lambda runs at once and its guard ends with it, so the dark reference is finished
        // before the light theme is set below.
        const auto dark = [&]
        {
            ScopedTheme theme (false);
            return render (*control);
        }();

        ScopedTheme theme (true);
        // The theme must first be seen to change the control. Otherwise a control that ignores the
        // theme would pass the marked check below without the property doing anything.
        EXPECT_FALSE (sameImage (render (*control), dark)) << control->getName();

        control->getProperties().set (quelmaDark, true);
        EXPECT_TRUE (sameImage (render (*control), dark)) << control->getName();

        control->setLookAndFeel (nullptr);
    }
}

TEST (QuelmaLookAndFeel, KnobValueArcAppearsOnlyAboveItsThreshold)
{
    QuelmaLookAndFeel lookAndFeel;
    juce::Slider slider;

    // The pointer turns a hair between these positions; the value arc and its end dot add whole strokes.
    const auto atZero = renderRotary (lookAndFeel, slider, 0.0f);
    EXPECT_LT (largestChannelDifference (renderRotary (lookAndFeel, slider, 0.001f), atZero), 40);
    // The arc starts somewhere between 0.001 and 0.002. Over the 4.8 radians of travel, 0.002
    // turns the pointer by less than 0.01 radians, far too little to cause a change above 100 by
    // itself.
    EXPECT_GT (largestChannelDifference (renderRotary (lookAndFeel, slider, 0.002f), atZero), 100);
    EXPECT_GT (maximumAlpha (atZero), 200); // body and pointer are drawn at rest
}

TEST (QuelmaLookAndFeel, ADisabledKnobDimsItsBodyButNotItsHalo)
{
    QuelmaLookAndFeel lookAndFeel;
    juce::Slider slider;

    const auto enabled = renderRotary (lookAndFeel, slider, 0.5f);
    slider.setEnabled (false);
    const auto disabled = renderRotary (lookAndFeel, slider, 0.5f);

    // An 80 x 80 knob has r = 37.6 around (40, 40): (69, 69) lies beyond the ticks, inside the halo.
    EXPECT_GT (enabled.getPixelAt (69, 69).getAlpha(), 0);
    // The probe is about 41 pixels from the centre (29 across and 29 down), outside the 37.6
    // radius. The check before this one makes sure that two blank pixels are not being compared.
    EXPECT_EQ (disabled.getPixelAt (69, 69), enabled.getPixelAt (69, 69));
    // The pointer (straight up at mid travel) fades with the body.
    auto light = [] (juce::Colour c) { return c.getFloatAlpha() * c.getBrightness(); };
    // Alpha is multiplied in because a half transparent white pixel still reports full brightness.
    EXPECT_GT (light (enabled.getPixelAt (40, 28)), 0.9f);
    EXPECT_LT (light (disabled.getPixelAt (40, 28)), 0.6f);
}

TEST (QuelmaLookAndFeel, TinyKnobsDrawOnlyTheirTitle)
{
    QuelmaLookAndFeel lookAndFeel;
    juce::Slider slider;

    // Both draws share this image. The first must leave it fully transparent, or the second check
    // could not tell the title from leftovers.
    juce::Image image (juce::Image::ARGB, 60, 7, true);
    {
        juce::Graphics g (image);
        lookAndFeel.drawRotarySlider (g, 0, 0, 60, 7, 0.5f, -2.4f, 2.4f, slider);
    }
    EXPECT_EQ (maximumAlpha (image), 0);

    slider.setName ("RATE");
    {
        juce::Graphics g (image);
        lookAndFeel.drawRotarySlider (g, 0, 0, 60, 7, 0.5f, -2.4f, 2.4f, slider);
    }
    EXPECT_GT (maximumAlpha (image), 0);
}

namespace
{
// A few controls of every kind the look-and-feel draws, as they sit in the editor.
struct Gallery : juce::Component
{
    Gallery()
    {
        // Set on the parent alone: JUCE components without a look-and-feel of their own use their
        // parent's.
        setLookAndFeel (&lookAndFeel);
        setSize (620, 200);

        for (int i = 0; i < 4; ++i)
        {
            auto& knob = knobs[(size_t) i];
            knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
            knob.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 70, 14);
            knob.setName (juce::StringArray{ "CUTOFF", "RESONANCE", "DRIVE", "MIX" }[i]);
            // The values run from 0.2 to 0.95 of the range and the heights from 100 down to 64, so
            // the knobs differ in both arc and size.
            knob.setValue (knob.getMaximum() * (0.2 + 0.25 * i));
            knob.setBounds (10 + i * 80, 10, 76, 100 - i * 12);
            addAndMakeVisible (knob);
        }
        knobs[3].setEnabled (false);

        sync.setToggleState (true, juce::dontSendNotification);
        sync.setBounds (340, 10, 120, 22);
        mono.setBounds (340, 40, 120, 22);
        box.addItem ("SAW", 1);
        box.setSelectedId (1, juce::dontSendNotification);
        box.setBounds (340, 70, 120, 24);
        save.setBounds (480, 10, 60, 24);
        plus.setBounds (550, 10, 28, 24);
        load.setBounds (480, 40, 100, 24);
        dark.addItem ("HEADER BOX", 1);
        dark.setSelectedId (1, juce::dontSendNotification);
        dark.getProperties().set (quelmaDark, true);
        dark.setBounds (480, 70, 120, 24);

        for (juce::Component* c :
             std::initializer_list<juce::Component*>{ &sync, &mono, &box, &save, &plus, &load, &dark })
            addAndMakeVisible (c);
    }

    // The members are destroyed before the Component base class, so the base has to let go of
    // lookAndFeel while it still exists.
    ~Gallery() override { setLookAndFeel (nullptr); }

    void paint (juce::Graphics& g) override { g.fillAll (themedColour (juce::Colour (0xff010204))); }

    // Declared before the controls so that it is destroyed after them.
    QuelmaLookAndFeel lookAndFeel;
    std::array<juce::Slider, 4> knobs;
    juce::ToggleButton sync{ "SYNC" }, mono{ "MONO" };
    juce::ComboBox box, dark;
    juce::TextButton save{ "SAVE" }, plus{ "+" }, load{ "LOAD ONE-SHOT" };
};
} // namespace

TEST (QuelmaLookAndFeel, DrawsTheControlsInBothThemes)
{
    // Taken before the guard below, so this snapshot needs lightTheme to be false on entry.
    Gallery gallery;
    const auto dark = quelma::test::snapshotComponent (gallery, "look-and-feel-dark");

    ScopedTheme theme (true);
    // Button text colours are stored in the look-and-feel, so the flag alone would leave them
    // dark.
    gallery.lookAndFeel.applyTextButtonColours();
    const auto light = quelma::test::snapshotComponent (gallery, "look-and-feel-light");

    EXPECT_FALSE (sameImage (dark, light));
    // The header box keeps its dark body in the light theme.
    const auto p = gallery.dark.getBounds().getCentre().translated (-30, 0);
    EXPECT_EQ (light.getPixelAt (p.x, p.y), dark.getPixelAt (p.x, p.y));
}

} // namespace editorLookAndFeelTests
