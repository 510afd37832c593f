/*
 * Places the editor's child components on a fixed 1900 x 1000 design canvas that is shrunk to fit
 * the window and centred in it. getCanvasTransform() derives the scale and margins from the
 * current window size, setBoundsScaled() turns one design rectangle into window pixels, and
 * resized() sets fonts and text box sizes before running the controls through it. Painting uses
 * the same transform, so a control and a painted card or label with matching numbers land on the
 * same spot. Moving a control can therefore mean moving painted text or lines too.
 */
#include "editor/PluginEditor.h"

// The tighter direction sets the scale, so the whole canvas fits; the cap of 1 gives a large
// window wider margins instead of bigger controls. A 950 x 600 window gives min(0.6, 0.5, 1) =
// 0.5, offX 0 and offY (600 - 500) / 2 = 50. A 2100 x 1100 window gives scale 1 with margins of
// 100 and 50.
QUELMAAudioProcessorEditor::CanvasTransform QUELMAAudioProcessorEditor::getCanvasTransform() const noexcept
{
    const auto width = (float) getWidth();
    const auto height = (float) getHeight();
    const auto scale = juce::jmin (height / 1000.0f, width / 1900.0f, 1.0f);
    return { scale, (width - 1900.0f * scale) * 0.5f, (height - 1000.0f * scale) * 0.5f };
}

// Position and size are rounded separately, so gaps between neighbours can vary by a pixel. With
// scale 0.5 and offY 50, cutoffSlider's 806, 346, 66, 126 becomes 403, 223, 33, 63.
void QUELMAAudioProcessorEditor::setBoundsScaled (juce::Component& component, int x, int y, int w, int h)
{
    const auto t = getCanvasTransform();
    component.setBounds (juce::roundToInt ((float) x * t.scale + t.offX),
                         juce::roundToInt ((float) y * t.scale + t.offY), juce::roundToInt ((float) w * t.scale),
                         juce::roundToInt ((float) h * t.scale));
}

void QUELMAAudioProcessorEditor::resized()
{
    // A layout pass that runs before construction has finished leaves sizeDirty alone.
    if (isConstructed)
        sizeDirty = true;

    const auto s = getCanvasTransform().scale;
    // Text stops shrinking at 0.58 while the bounds keep following the canvas scale. At scale 0.5
    // the 12-point font becomes 12 * 0.58 = 6.96, and the 9.5-point one would be 5.51, so the
    // floor of 6 in scaledFont takes over.
    const auto f = s < 0.58f ? 0.58f : juce::jmin (s, 1.0f);

    const auto scaledFont = [f] (float base, int style) { return juce::Font (juce::jmax (6.0f, base * f), style); };
    infoLabel.setFont (scaledFont (12.0f, juce::Font::bold));
    statusLabel.setFont (scaledFont (10.5f, juce::Font::plain));
    bankLabel.setFont (scaledFont (9.5f, juce::Font::bold));
    sampleNameLabel.setFont (scaledFont (9.2f, juce::Font::bold));
    // Text typed before the resize takes the new size too.
    searchBox.applyFontToAllText (scaledFont (11.0f, juce::Font::plain));

    // The pixel floors matter near the smallest factor: at 0.58 the amount box would be 29 wide
    // and is held at 30, while the rotary box comes to 39 and stays clear of its floor of 28.
    const auto textBoxHeight = juce::jmax (10, juce::roundToInt (18.0f * f));
    const auto rotaryTextBoxWidth = juce::jmax (28, juce::roundToInt (68.0f * f));
    const auto amountTextBoxWidth = juce::jmax (30, juce::roundToInt (50.0f * f));

    // The table holds pointers to slider members, applied here to this editor, so a knob missing
    // from it would keep its old text box size. The false argument keeps the box editable.
    for (const auto& knob : getKnobTable())
        (this->*knob.slider).setTextBoxStyle (juce::Slider::TextBoxBelow, false, rotaryTextBoxWidth, textBoxHeight);

    for (const auto& slider : getSampleSliderTable())
        (this->*slider.slider).setTextBoxStyle (juce::Slider::TextBoxBelow, false, rotaryTextBoxWidth, textBoxHeight);

    for (auto& amount : modAmountSliders)
        amount.setTextBoxStyle (juce::Slider::TextBoxRight, false, amountTextBoxWidth, textBoxHeight);

    // Header and preset browser
    setBoundsScaled (bankLabel, 330, 17, 95, 14);
    setBoundsScaled (categoryBox, 330, 35, 104, 26);
    setBoundsScaled (searchBox, 440, 35, 118, 26);
    setBoundsScaled (previousPresetButton, 564, 35, 28, 26);
    setBoundsScaled (nextPresetButton, 597, 35, 28, 26);
    setBoundsScaled (presetBox, 632, 35, 350, 26);
    setBoundsScaled (favoriteButton, 986, 35, 62, 26);
    setBoundsScaled (savePresetButton, 1052, 35, 56, 26);
    setBoundsScaled (loadPresetButton, 1114, 35, 56, 26);
    setBoundsScaled (openFolderButton, 1176, 35, 56, 26);
    setBoundsScaled (infoLabel, 1237, 25, 190, 21);
    setBoundsScaled (statusLabel, 1237, 50, 240, 19);
    setBoundsScaled (themeButton, 1237, 73, 56, 22);
    // Starts at x 120, just past the painted "ENGINE SOURCE" label, which ends at 119.
    setBoundsScaled (engineModeBox, 120, 115, 220, 26);

    // Oscillators
    setBoundsScaled (osc1OnButton, 148, 151, 94, 27);
    // Oscillator 2 repeats oscillator 1's layout 220 units to the right, as in 148 and 368 here;
    // keep that offset when moving a control of either one.
    setBoundsScaled (osc2OnButton, 368, 151, 94, 27);
    setBoundsScaled (osc1WaveBox, 30, 238, 200, 26);
    setBoundsScaled (osc2WaveBox, 250, 238, 200, 26);
    setBoundsScaled (osc1OctSlider, 38, 286, 58, 68);
    setBoundsScaled (osc1SemiSlider, 112, 286, 58, 68);
    setBoundsScaled (osc1FineSlider, 186, 286, 58, 68);
    setBoundsScaled (osc2OctSlider, 258, 286, 58, 68);
    setBoundsScaled (osc2SemiSlider, 332, 286, 58, 68);
    setBoundsScaled (osc2FineSlider, 406, 286, 58, 68);
    setBoundsScaled (osc1LevelSlider, 76, 398, 62, 68);
    setBoundsScaled (subLevelSlider, 158, 398, 62, 68);
    setBoundsScaled (osc2LevelSlider, 296, 398, 62, 68);
    setBoundsScaled (noiseLevelSlider, 378, 398, 62, 68);

    // Envelopes
    setBoundsScaled (aAttackSlider, 497, 264, 46, 66);
    // The four stages sit 62 units apart, and the filter envelope below reuses the same columns.
    setBoundsScaled (aDecaySlider, 559, 264, 46, 66);
    setBoundsScaled (aSustainSlider, 621, 264, 46, 66);
    setBoundsScaled (aReleaseSlider, 683, 264, 46, 66);
    setBoundsScaled (fAttackSlider, 497, 420, 46, 60);
    setBoundsScaled (fDecaySlider, 559, 420, 46, 60);
    setBoundsScaled (fSustainSlider, 621, 420, 46, 60);
    setBoundsScaled (fReleaseSlider, 683, 420, 46, 60);

    // Filter, voice and performance
    setBoundsScaled (filterTypeBox, 808, 306, 102, 26);
    setBoundsScaled (cutoffSlider, 806, 346, 66, 126);
    setBoundsScaled (resonanceSlider, 880, 346, 54, 126);
    setBoundsScaled (driveSlider, 946, 346, 54, 126);
    setBoundsScaled (unisonSlider, 1075, 225, 56, 88);
    setBoundsScaled (detuneSlider, 1155, 225, 56, 88);
    setBoundsScaled (spreadSlider, 1235, 225, 56, 88);
    setBoundsScaled (zirkCoreSlider, 1315, 225, 56, 88);
    // Lies inside the master box that paintBackdrop() draws from 1382 to 1558, above the well of
    // the level history.
    setBoundsScaled (masterSlider, 1395, 210, 88, 72);
    setBoundsScaled (monoButton, 1080, 375, 100, 28);
    setBoundsScaled (legatoButton, 1190, 375, 100, 28);
    setBoundsScaled (glideSlider, 1168, 415, 64, 78);
    setBoundsScaled (midiTargetBox, 1304, 375, 132, 26);
    setBoundsScaled (midiLearnButton, 1304, 410, 132, 28);
    setBoundsScaled (fAmountSlider, 1455, 375, 78, 104);

    // LFOs
    setBoundsScaled (lfo1OnButton, 128, 516, 82, 27);
    // LFO 2 is LFO 1 moved right by 240 units, the same distance as between their two painted
    // cards.
    setBoundsScaled (lfo2OnButton, 368, 516, 82, 27);
    setBoundsScaled (lfo1SyncRateBox, 28, 616, 84, 25);
    setBoundsScaled (lfo2SyncRateBox, 268, 616, 84, 25);
    setBoundsScaled (lfo1SyncButton, 122, 616, 72, 25);
    setBoundsScaled (lfo2SyncButton, 362, 616, 72, 25);
    setBoundsScaled (lfo1RateSlider, 42, 655, 64, 101);
    setBoundsScaled (lfo1AmtSlider, 146, 655, 64, 101);
    setBoundsScaled (lfo2RateSlider, 282, 655, 64, 101);
    setBoundsScaled (lfo2AmtSlider, 386, 655, 64, 101);

    // Modulation matrix
    setBoundsScaled (modMatrixOnButton, 650, 516, 118, 27);
    // One origin per slot, in two columns and two rows. There are four, so modAmountSliders must
    // not hold more, and the source and destination arrays need at least as many entries as it
    // has.
    static constexpr juce::Point<int> slotOrigins[]{ { 505, 555 }, { 650, 555 }, { 505, 674 }, { 650, 674 } };

    for (size_t slot = 0; slot < modAmountSliders.size(); ++slot)
    {
        const auto origin = slotOrigins[slot];
        // The three controls of a slot stack downwards from its origin. Slot 3 starts at 650, 674,
        // so its boxes are at y 674 and 705 and its slider at 737, ending at 763.
        setBoundsScaled (modSourceBoxes[slot], origin.x, origin.y, 96, 25);
        setBoundsScaled (modDestBoxes[slot], origin.x, origin.y + 31, 124, 25);
        setBoundsScaled (modAmountSliders[slot], origin.x, origin.y + 63, 124, 26);
    }

    // Effects
    setBoundsScaled (fxRackButton, 1500, 516, 76, 27);
    // The effects fall into three groups split by the lines painted at x 1074 and 1330: chorus to
    // the left, delay between them, reverb to the right.
    setBoundsScaled (delayRateBox, 1092, 570, 92, 26);
    setBoundsScaled (delaySyncButton, 1192, 570, 72, 26);
    setBoundsScaled (chorusRateSlider, 850, 620, 58, 112);
    setBoundsScaled (chorusDepthSlider, 928, 620, 58, 112);
    setBoundsScaled (chorusMixSlider, 1006, 620, 58, 112);
    setBoundsScaled (delayTimeSlider, 1098, 620, 58, 112);
    setBoundsScaled (delayFbSlider, 1176, 620, 58, 112);
    setBoundsScaled (delayMixSlider, 1254, 620, 58, 112);
    setBoundsScaled (reverbSizeSlider, 1352, 620, 58, 112);
    setBoundsScaled (reverbDampSlider, 1430, 620, 58, 112);
    setBoundsScaled (reverbMixSlider, 1508, 620, 58, 112);
    setBoundsScaled (chorusButton, 905, 744, 104, 27);
    setBoundsScaled (delayButton, 1153, 744, 104, 27);
    setBoundsScaled (reverbButton, 1407, 744, 104, 27);

    // Arpeggiator and keyboard
    setBoundsScaled (arpButton, 28, 848, 62, 27);
    setBoundsScaled (arpModeBox, 104, 842, 96, 27);
    setBoundsScaled (arpRateBox, 104, 876, 96, 27);
    setBoundsScaled (arpOctSlider, 30, 888, 60, 62);
    setBoundsScaled (keyboard, 220, 842, 535, 108);
    // Two octaves, fourteen white keys, always fill the keyboard's width. A window too small to show
    // the keyboard at all keeps the last key width, since a key cannot be zero wide.
    if (keyboard.getWidth() > 0)
        keyboard.setKeyWidth ((float) keyboard.getWidth() / 14.0f);
    setBoundsScaled (octaveUpButton, 760, 846, 17, 48);
    setBoundsScaled (octaveDownButton, 760, 898, 17, 48);

    // One-shot sampler
    setBoundsScaled (sampleNameLabel, 808, 904, 214, 18);
    setBoundsScaled (loadOneShotButton, 808, 934, 116, 26);
    setBoundsScaled (clearOneShotButton, 930, 934, 72, 26);
    // This row starts at 1250 to clear the painted sample box, which ends at x 1238; the start,
    // loop and end sliders go underneath it instead.
    setBoundsScaled (sampleTuneSlider, 1250, 848, 50, 58);
    setBoundsScaled (sampleFineSlider, 1306, 848, 50, 58);
    setBoundsScaled (sampleLevelSlider, 1362, 848, 54, 58);
    setBoundsScaled (sampleStartSlider, 1032, 918, 48, 48);
    setBoundsScaled (sampleLoopStartSlider, 1090, 918, 62, 48);
    setBoundsScaled (sampleEndSlider, 1162, 918, 48, 48);
    setBoundsScaled (sampleReverseButton, 1232, 930, 84, 24);
    setBoundsScaled (sampleKeyTrackButton, 1322, 930, 96, 24);
    // The "SUSTAIN" caption above this button is painted in the backdrop at y 908 and has to move
    // with it.
    setBoundsScaled (sampleLoopButton, 1424, 930, 66, 24);
    setBoundsScaled (sampleGateButton, 1496, 930, 64, 24);

    // The header paints the logo and the credit line itself.
    setBoundsScaled (titleLabel, 0, 0, 0, 0);
    setBoundsScaled (creditLabel, 0, 0, 0, 0);

    // Every part of the window moved: the ticks repaint only what changes, so the whole is repainted here.
    repaint();
}
