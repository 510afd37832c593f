/*
 * Checks what one timer tick does to an open editor: it reads the processor's parameters, tempo
 * and peaks and turns them into label texts, level history, control dimming and a step of the
 * theme fade. A test changes the processor or the flag, calls tick, then looks at the result
 * through EditorTestAccess. Ticks are counted, not timed: the tests call timerCallback themselves
 * and run no message loop, so the number of calls decides how long a message stays or how far a
 * fade gets.
 */
#include "EditorTestSupport.h"
#include "editor/ThemeColours.h"

#include <gtest/gtest.h>

template <> struct EditorTestAccess<struct TimerTests>
{
    static juce::Label& info (QUELMAAudioProcessorEditor& e) { return e.infoLabel; }
    static juce::Label& status (QUELMAAudioProcessorEditor& e) { return e.statusLabel; }
    // Points into the editor's own storage, so one fetch shows the values of later ticks too, as
    // long as the editor lives.
    static float* history (QUELMAAudioProcessorEditor& e) { return e.levelHistory; }
    static float levelLeft (QUELMAAudioProcessorEditor& e) { return e.levelLeft; }
    static float levelRight (QUELMAAudioProcessorEditor& e) { return e.levelRight; }
    static float themeBlend (QUELMAAudioProcessorEditor& e) { return e.themeBlend; }

    // Controls dimmed with a section, and the switches that must never dim.
    static std::vector<juce::Component*> chorusControls (QUELMAAudioProcessorEditor& e)
    {
        return { &e.chorusRateSlider, &e.chorusDepthSlider, &e.chorusMixSlider };
    }
    static std::vector<juce::Component*> delayControls (QUELMAAudioProcessorEditor& e)
    {
        return { &e.delayRateBox, &e.delaySyncButton, &e.delayTimeSlider, &e.delayFbSlider, &e.delayMixSlider };
    }
    static std::vector<juce::Component*> reverbControls (QUELMAAudioProcessorEditor& e)
    {
        return { &e.reverbSizeSlider, &e.reverbDampSlider, &e.reverbMixSlider };
    }
    static std::vector<juce::Component*> osc1Controls (QUELMAAudioProcessorEditor& e)
    {
        return { &e.osc1WaveBox, &e.osc1OctSlider, &e.osc1SemiSlider, &e.osc1FineSlider, &e.osc1LevelSlider };
    }
    static std::vector<juce::Component*> lfo2Controls (QUELMAAudioProcessorEditor& e)
    {
        return { &e.lfo2SyncRateBox, &e.lfo2SyncButton, &e.lfo2RateSlider, &e.lfo2AmtSlider };
    }
    static std::vector<juce::Component*> matrixControls (QUELMAAudioProcessorEditor& e)
    {
        std::vector<juce::Component*> controls;
        for (size_t row = 0; row < 4; ++row)
            controls.insert (controls.end(),
                             { &e.modSourceBoxes[row], &e.modDestBoxes[row], &e.modAmountSliders[row] });
        return controls;
    }
    static std::vector<juce::Component*> powerSwitches (QUELMAAudioProcessorEditor& e)
    {
        return { &e.osc1OnButton, &e.osc2OnButton, &e.lfo1OnButton, &e.lfo2OnButton, &e.modMatrixOnButton,
                 &e.fxRackButton, &e.chorusButton, &e.delayButton,  &e.reverbButton };
    }
    static std::vector<juce::Component*> neverDimmed (QUELMAAudioProcessorEditor& e)
    {
        // Oscillator 2 and LFO 1 are here because the dimming test turns off only their
        // neighbours, oscillator 1 and LFO 2; mixing up the two would dim these.
        return { &e.cutoffSlider, &e.masterSlider, &e.osc2OctSlider, &e.lfo1RateSlider };
    }
};

namespace editorTimerTests
{

namespace
{
using Access = EditorTestAccess<TimerTests>;

// Takes the value in the parameter's own units and converts it, as setValueNotifyingHost expects 0
// to 1. An unknown id fails the test, but the assertion only leaves this helper.
void setPlain (QUELMAAudioProcessor& processor, const juce::String& id, float plain)
{
    auto* p = processor.parameters.getParameter (id);
    ASSERT_NE (p, nullptr) << id;
    p->setValueNotifyingHost (p->convertTo0to1 (plain));
}

void tick (QUELMAAudioProcessorEditor& editor, int times = 1)
{
    for (int i = 0; i < times; ++i)
        editor.timerCallback();
}

void expectAlpha (const std::vector<juce::Component*>& controls, float alpha, const char* what)
{
    // A component keeps its alpha in eight bits: 0.28 * 255 = 71.4 is stored as 71 and reads back
    // as 0.2784, hence the tolerance of one step.
    for (auto* control : controls)
        EXPECT_NEAR (control->getAlpha(), alpha, 1.0f / 255.0f) << what;
}

// Declared first in its test so that it is destroyed last, after the editor; it also runs when an
// assertion returns early.
struct LightThemeReset
{
    ~LightThemeReset() { lightTheme = false; }
};
} // namespace

TEST (EditorTimer, TempoLineShowsTheHostTempoWithOneDecimal)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    tick (editor);
    EXPECT_EQ (Access::info (editor).getText(), "DAW SYNC  120.0 BPM");

    rig.processor.hostBpm = 87.64;
    tick (editor);
    EXPECT_EQ (Access::info (editor).getText(), "DAW SYNC  87.6 BPM");

    rig.processor.hostBpm = 400.0;
    tick (editor);
    EXPECT_EQ (Access::info (editor).getText(), "DAW SYNC  400.0 BPM");
}

TEST (EditorTimer, StatusLineNamesTheLearnTargetAndItsController)
{
    // A controller of -1 means unassigned, while 0 is a real controller. With learn on, the prompt
    // wins over an assignment, as in the second row.
    const struct
    {
        int target;
        float learn, controller;
        const char* text;
    } cases[]{
        { 0, 0.0f, 74.0f, "Cutoff = CC 74" },
        { 0, 1.0f, 74.0f, "MIDI LEARN: mueve un control para Cutoff" },
        { 1, 0.0f, 0.0f, "Core = CC 0" },
        { 2, 0.0f, -1.0f, "Filter Amt sin asignar" },
        { 3, 0.0f, 127.0f, "Master = CC 127" },
        { 4, 0.0f, 12.0f, "Drive = CC 12" },
        { 5, 1.0f, -1.0f, "MIDI LEARN: mueve un control para Resonance" },
        { 6, 0.0f, -1.0f, "Glide sin asignar" },
        { 7, 0.0f, 1.0f, "Sample Level = CC 1" },
    };
    // Indexed by target number, so the order must match the targets: 3 is Master.
    const char* controllerIds[]{ "MIDI_CC_CUTOFF", "MIDI_CC_CORE",      "MIDI_CC_FAMT",  "MIDI_CC_MASTER",
                                 "MIDI_CC_DRIVE",  "MIDI_CC_RESONANCE", "MIDI_CC_GLIDE", "MIDI_CC_SAMPLE_LEVEL" };

    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    for (const auto& c : cases)
    {
        // The other rows hold a controller of their own, so a wrong row shows.
        for (int row = 0; row < 8; ++row)
            setPlain (rig.processor, controllerIds[row], row == c.target ? c.controller : (float) (100 + row));

        setPlain (rig.processor, "MIDI_TARGET", (float) c.target);
        setPlain (rig.processor, "MIDI_LEARN", c.learn);
        tick (editor);
        EXPECT_EQ (Access::status (editor).getText(), c.text);
    }
}

TEST (EditorTimer, PresetMessageStaysReadableBeforeTheLearnLineReturns)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    auto& status = Access::status (editor);
    setPlain (rig.processor, "MIDI_CC_CUTOFF", 74.0f);

    tick (editor);
    ASSERT_EQ (status.getText(), "Cutoff = CC 74");

    status.setText ("Preset cargado", juce::dontSendNotification);
    // The label was set with no notification, so the timer has to notice the foreign text itself.
    // The message must last at least 60 ticks and be gone after 100; the exact length is left
    // open.
    tick (editor, 60);
    EXPECT_EQ (status.getText(), "Preset cargado");
    tick (editor, 40);
    EXPECT_EQ (status.getText(), "Cutoff = CC 74");

    // The same message again is shown again.
    status.setText ("Preset cargado", juce::dontSendNotification);
    tick (editor);
    EXPECT_EQ (status.getText(), "Preset cargado");

    // Switching MIDI learn on brings its prompt at once.
    setPlain (rig.processor, "MIDI_LEARN", 1.0f);
    // The message has had only one tick so far, so switching learn on cuts its time short.
    tick (editor);
    EXPECT_EQ (status.getText(), "MIDI LEARN: mueve un control para Cutoff");

    // A message written while learning still shows until its time is up.
    status.setText ("Preset guardado: Bass", juce::dontSendNotification);
    // Learn is still on here: being on does not cut a message short, only switching it on does.
    tick (editor, 5);
    EXPECT_EQ (status.getText(), "Preset guardado: Bass");
}

TEST (EditorTimer, LevelsAndTheirHistory)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    const auto* history = Access::history (editor);

    // The newest history value is the sum of both peaks, limited to 1: 0.25 + 0.25 gives 0.5 and 2
    // + 2 gives 1. The levels themselves are kept unlimited.
    const struct
    {
        float left, right, newest;
    } cases[]{ { 0.0f, 0.0f, 0.0f }, { 0.25f, 0.25f, 0.5f }, { 0.5f, 0.0f, 0.5f }, { 2.0f, 2.0f, 1.0f } };

    for (const auto& c : cases)
    {
        rig.processor.outputPeakLeft = c.left;
        rig.processor.outputPeakRight = c.right;
        tick (editor);
        EXPECT_FLOAT_EQ (Access::levelLeft (editor), c.left);
        EXPECT_FLOAT_EQ (Access::levelRight (editor), c.right);
        EXPECT_FLOAT_EQ (history[47], c.newest);
    }

    // Older values move one place toward the front per tick.
    EXPECT_FLOAT_EQ (history[46], 0.5f);
    EXPECT_FLOAT_EQ (history[45], 0.5f);
    EXPECT_FLOAT_EQ (history[44], 0.0f);

    rig.processor.outputPeakLeft = 0.0f;
    rig.processor.outputPeakRight = 0.0f;
    // Index 47 is the newest entry and 0 the oldest, so 47 ticks carry the 1.0 to the front and
    // one more pushes it out.
    tick (editor, 47);
    EXPECT_FLOAT_EQ (history[0], 1.0f);
    EXPECT_FLOAT_EQ (history[1], 0.0f);
    tick (editor);
    EXPECT_FLOAT_EQ (history[0], 0.0f);
}

TEST (EditorTimer, SwitchedOffSectionsAreDimmedButTheirSwitchesAreNot)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    // Switched on by hand so the test does not depend on the default settings.
    for (const auto* id : { "OSC1_ON", "OSC2_ON", "LFO1_ON", "LFO2_ON", "MOD_MATRIX_ON", "FX_RACK_ON", "CHORUS_ON",
                            "DELAY_ON", "REVERB_ON" })
        setPlain (rig.processor, id, 1.0f);

    tick (editor);
    expectAlpha (Access::chorusControls (editor), 1.0f, "chorus");
    expectAlpha (Access::matrixControls (editor), 1.0f, "matrix");

    // The rack switch overrides the three effect switches.
    setPlain (rig.processor, "FX_RACK_ON", 0.0f);
    tick (editor);
    expectAlpha (Access::chorusControls (editor), 0.28f, "chorus");
    expectAlpha (Access::delayControls (editor), 0.28f, "delay");
    expectAlpha (Access::reverbControls (editor), 0.28f, "reverb");
    expectAlpha (Access::osc1Controls (editor), 1.0f, "osc 1");

    setPlain (rig.processor, "FX_RACK_ON", 1.0f);
    // With the rack on again, each effect follows its own switch: only delay goes dim.
    setPlain (rig.processor, "DELAY_ON", 0.0f);
    setPlain (rig.processor, "OSC1_ON", 0.0f);
    setPlain (rig.processor, "LFO2_ON", 0.0f);
    setPlain (rig.processor, "MOD_MATRIX_ON", 0.0f);
    tick (editor);
    expectAlpha (Access::chorusControls (editor), 1.0f, "chorus");
    expectAlpha (Access::delayControls (editor), 0.28f, "delay");
    expectAlpha (Access::reverbControls (editor), 1.0f, "reverb");
    expectAlpha (Access::osc1Controls (editor), 0.28f, "osc 1");
    expectAlpha (Access::lfo2Controls (editor), 0.28f, "lfo 2");
    expectAlpha (Access::matrixControls (editor), 0.28f, "matrix");
    // Four of these switches are off now; they stay bright so a section can be turned back on.
    expectAlpha (Access::powerSwitches (editor), 1.0f, "power switches");
    expectAlpha (Access::neverDimmed (editor), 1.0f, "unswitched controls");

    setPlain (rig.processor, "OSC1_ON", 1.0f);
    tick (editor);
    expectAlpha (Access::osc1Controls (editor), 1.0f, "osc 1 back on");
}

TEST (EditorTimer, ThemeCrossFadeMovesInSteps)
{
    LightThemeReset reset;
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    ASSERT_EQ (Access::themeBlend (editor), lightTheme.load() ? 1.0f : 0.0f);
    // The editor may have opened light, from the flag or a saved file, so the test first fades to
    // dark: 15 steps of 0.07 add up to 1.05, enough for the whole way.
    lightTheme = false;
    tick (editor, 15);
    ASSERT_EQ (Access::themeBlend (editor), 0.0f);

    lightTheme = true;
    tick (editor);
    EXPECT_FLOAT_EQ (Access::themeBlend (editor), 0.07f);
    tick (editor);
    EXPECT_FLOAT_EQ (Access::themeBlend (editor), 0.14f);
    // 14 steps make 0.98; the 15th would reach 1.05 and is cut to exactly 1.
    tick (editor, 12);
    EXPECT_LT (Access::themeBlend (editor), 1.0f);
    tick (editor);
    EXPECT_EQ (Access::themeBlend (editor), 1.0f);
    tick (editor);
    EXPECT_EQ (Access::themeBlend (editor), 1.0f);

    // Turning back half-way reverses from where it stands.
    lightTheme = false;
    tick (editor, 5);
    const auto halfWay = Access::themeBlend (editor);
    // 1 - 5 * 0.07 = 0.65, within the rounding error of repeated addition.
    EXPECT_NEAR (halfWay, 0.65f, 1.0e-5f);
    lightTheme = true;
    tick (editor);
    EXPECT_NEAR (Access::themeBlend (editor), halfWay + 0.07f, 1.0e-5f);
    lightTheme = false;
    // From 0.72 eleven steps are enough; the rest check that the fade stops at exactly 0.
    tick (editor, 20);
    EXPECT_EQ (Access::themeBlend (editor), 0.0f);
}

} // namespace editorTimerTests
