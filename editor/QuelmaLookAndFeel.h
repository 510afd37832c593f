/*
 * Declares the JUCE look that draws the buttons, toggles, combo boxes, labels and rotary sliders
 * of the components it is set on. JUCE calls the overrides while it paints and lays out those
 * components, so they run on the message thread. The static helpers use no instance state and only
 * do the geometry and font fitting. Text-button colours are stored in the look rather than worked
 * out for each paint, which is why applyTextButtonColours has to run again after a theme switch.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QuelmaLookAndFeel : public juce::LookAndFeel_V4
{
public:
    QuelmaLookAndFeel();

    // Sets the framework text-button colours to the current theme's button text.
    void applyTextButtonColours();

    // The height at which text set in the default font fits maxWidth, never below minHeight.
    static float fitFontHeight (float height, float minHeight, const juce::String& text, float maxWidth,
                                int style = juce::Font::bold);
    static float getComboBoxArrowWidth (float height) noexcept;
    // Rotary convention: angle 0 points up and angles grow clockwise.
    static juce::Point<float> pointOnCircle (juce::Point<float> centre, float angle, float radius) noexcept;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                           bool shouldDrawButtonAsDown) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY, int buttonW,
                       int buttonH, juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label& label) override;

    juce::Font getLabelFont (juce::Label&) override;
    juce::BorderSize<int> getLabelBorderSize (juce::Label&) override;

    // JUCE passes the value as a proportion from 0 to 1 between the two angles, which are radians
    // clockwise from the top.
    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

private:
    juce::Colour accent, accent2;
};
