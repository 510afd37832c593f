/*
 * Checks where the editor places its controls, and how large their text gets, for a range of
 * window sizes. A single editor is resized through a table of cases, and after each resize the
 * bounds, text boxes and fonts are read back through an access struct. A second test checks that
 * resizing sets the flag that marks the size as changed.
 */
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

// The tag type is declared right here in the template argument and needs no definition. A tag of
// its own lets this set of tests have its own specialisation, with just the members it reads.
template <> struct EditorTestAccess<struct LayoutTests>
{
    static juce::Component& presetBox (QUELMAAudioProcessorEditor& e) { return e.presetBox; }
    static QuelmaKeyboard& keyboard (QUELMAAudioProcessorEditor& e) { return e.keyboard; }
    static juce::Slider& cutoff (QUELMAAudioProcessorEditor& e) { return e.cutoffSlider; }
    static juce::Slider& sampleStart (QUELMAAudioProcessorEditor& e) { return e.sampleStartSlider; }
    static juce::Slider& modAmount (QUELMAAudioProcessorEditor& e) { return e.modAmountSliders[3]; }
    static juce::Label& info (QUELMAAudioProcessorEditor& e) { return e.infoLabel; }
    static juce::Label& status (QUELMAAudioProcessorEditor& e) { return e.statusLabel; }
    static juce::Label& bank (QUELMAAudioProcessorEditor& e) { return e.bankLabel; }
    static juce::Component& title (QUELMAAudioProcessorEditor& e) { return e.titleLabel; }
    // Returned as a mutable reference because a test has to clear the flag before it can see a
    // resize set it again.
    static bool& sizeDirty (QUELMAAudioProcessorEditor& e) { return e.sizeDirty; }
};

namespace editorLayoutTests
{

namespace
{
using Access = EditorTestAccess<LayoutTests>;

struct LayoutCase
{
    int width, height;
    juce::Rectangle<int> presetBox, keyboard;
    int rotaryTextWidth, amountTextWidth, textHeight;
    float infoFont, statusFont, bankFont;
};

void expectTextBox (juce::Slider& slider, juce::Slider::TextEntryBoxPosition position, int width, int height)
{
    // JUCE's setTextBoxStyle takes position, read-only flag and size together, so a change to the
    // box size could also move or lock it. That is why position and editability are checked at
    // each size.
    EXPECT_EQ (slider.getTextBoxPosition(), position);
    EXPECT_TRUE (slider.isTextBoxEditable());
    EXPECT_EQ (slider.getTextBoxWidth(), width);
    EXPECT_EQ (slider.getTextBoxHeight(), height);
}
} // namespace

TEST (EditorLayout, CanvasScalesUniformlyAndCentres)
{
    // The scale is the smaller of width / 1900 and height / 1000, at most 1. For 600 x 316 it is
    // 600 / 1900 = 0.316, which puts the preset box at x = 632 * 0.316 = 200. Text stops shrinking
    // at 0.58, and the bank font, 9.5 * 0.58 = 5.51, is held at 6.
    const LayoutCase cases[]{
        // Full design size: everything on its design rectangle, base fonts.
        { 1900, 1000, { 632, 35, 350, 26 }, { 220, 842, 535, 108 }, 68, 50, 18, 12.0f, 10.5f, 9.5f },
        // The smallest window: scale 0.6.
        { 1140, 600, { 379, 21, 210, 16 }, { 132, 505, 321, 65 }, 41, 30, 11, 7.2f, 6.3f, 6.0f },
        // Narrower than 1.9 : 1: scale 1500 / 1900, centred vertically by about 105.
        { 1500,
          1000,
          { 499, 133, 276, 21 },
          { 174, 770, 422, 85 },
          54,
          39,
          14,
          12.0f * 1500 / 1900,
          10.5f * 1500 / 1900,
          9.5f * 1500 / 1900 },
        // Larger than the canvas: nothing grows, the canvas is centred horizontally.
        { 2500, 1000, { 932, 35, 350, 26 }, { 520, 842, 535, 108 }, 68, 50, 18, 12.0f, 10.5f, 9.5f },
        // Far below the limits (a host may force it): fonts and text boxes stop at their minimums.
        { 600, 316, { 200, 11, 111, 8 }, { 69, 266, 169, 34 }, 39, 30, 10, 12.0f * 0.58f, 10.5f * 0.58f, 6.0f },
    };

    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    // The same editor takes the sizes in turn, growing again after the 0.6 case, so a layout that
    // scaled from its previous result instead of the design values would fail here.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        editor.setSize (c.width, c.height);

        EXPECT_EQ (Access::presetBox (editor).getBounds(), c.presetBox);
        EXPECT_EQ (Access::keyboard (editor).getBounds(), c.keyboard);
        // The keyboard's 14 white keys share its rounded width, so the key width is recomputed
        // with each layout.
        EXPECT_FLOAT_EQ (Access::keyboard (editor).getKeyWidth(), (float) c.keyboard.getWidth() / 14.0f);

        expectTextBox (Access::cutoff (editor), juce::Slider::TextBoxBelow, c.rotaryTextWidth, c.textHeight);
        expectTextBox (Access::sampleStart (editor), juce::Slider::TextBoxBelow, c.rotaryTextWidth, c.textHeight);
        expectTextBox (Access::modAmount (editor), juce::Slider::TextBoxRight, c.amountTextWidth, c.textHeight);

        EXPECT_NEAR (Access::info (editor).getFont().getHeight(), c.infoFont, 1.0e-4f);
        EXPECT_TRUE (Access::info (editor).getFont().isBold());
        EXPECT_NEAR (Access::status (editor).getFont().getHeight(), c.statusFont, 1.0e-4f);
        EXPECT_FALSE (Access::status (editor).getFont().isBold());
        EXPECT_NEAR (Access::bank (editor).getFont().getHeight(), c.bankFont, 1.0e-4f);

        EXPECT_TRUE (Access::title (editor).getBounds().isEmpty());
    }

    // A host may force a window too small to show the keyboard at all; that must not break the layout.
    const auto keyWidth = Access::keyboard (editor).getKeyWidth();
    editor.setSize (1, 1);
    // With no width to share out, the key width keeps its last value instead of becoming 0 / 14.
    EXPECT_EQ (Access::keyboard (editor).getWidth(), 0);
    EXPECT_FLOAT_EQ (Access::keyboard (editor).getKeyWidth(), keyWidth);
}

TEST (EditorLayout, EveryResizeAfterConstructionMarksTheWidthForSaving)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    // The constructor's own closing layout already counts.
    EXPECT_TRUE (Access::sizeDirty (editor));

    // The flag is already set at this point, so without this reset the next check would pass even
    // if resizing did nothing.
    Access::sizeDirty (editor) = false;
    editor.setSize (1330, 700);
    EXPECT_TRUE (Access::sizeDirty (editor));

    const auto image = quelma::test::snapshotComponent (editor, "editor-1330x700");
    EXPECT_EQ (image.getWidth(), 1330);
}

} // namespace editorLayoutTests
