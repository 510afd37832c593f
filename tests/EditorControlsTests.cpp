/*
 * Checks the editor's sliders, choice boxes, switches and octave keyboard against the processor
 * parameters they stand for. Three tables pair a parameter id with a function that fetches the
 * matching component from a given editor, and the tests loop over them, so a new control is
 * covered by adding a row. The binding tests share one path: set parameters before the editor
 * exists, open it, compare, write from the host side, then write from the component. Snapshots
 * taken around that last write reveal a control wired to a wrong or a second parameter. Parameters
 * keep what earlier rows left in them, so the host write in each row also fixes its starting
 * value.
 */
#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <map>

// ControlTests is declared right here as a bare tag and needs no definition. It gives this file
// its own specialisation of EditorTestAccess, so other test files can have theirs without
// clashing. The editor's component members are named only inside this type, so a renamed member is
// a change in one place for the tests below.
template <> struct EditorTestAccess<struct ControlTests>
{
    using Editor = QUELMAAudioProcessorEditor;

    // A row holds no component, just a way to find one, so the table can be built and used to
    // preset parameters before an editor exists.
    struct SliderCase
    {
        juce::String parameterId;
        // Expected component name. An empty caption is still compared for the master slider, whose
        // name must then be empty; the modulation amounts are skipped by the caption test.
        juce::String caption;
        // A plain function pointer: the table's lambdas convert to it because they capture
        // nothing, which is why the editor has to come in as an argument.
        juce::Slider& (*get) (Editor&);
    };

    // There is no text to expect here, because a box's items are counted against the parameter's
    // own choices, and ChoiceBoxItemTexts spells out the wording for some of them.
    struct BoxCase
    {
        juce::String parameterId;
        juce::ComboBox& (*get) (Editor&);
    };

    struct SwitchCase
    {
        juce::String parameterId;
        // Expected button text. Unlike an empty slider caption, an empty string here turns the
        // check off.
        juce::String text;
        // Returning the base class lets one table hold buttons of different classes; the tests
        // need just the text and the toggle state.
        juce::Button& (*get) (Editor&);
    };

    // Captions such as OCT or LEVEL repeat, so the parameter id is what identifies a row in a
    // failure message. The modulation slots count from 1 in the ids and from 0 in the array, so
    // MOD3_AMOUNT belongs to modAmountSliders[2]. Reset, range and host checks apply to each row
    // alike, so a slider with a deliberately different range would not fit in this table.
    static std::vector<SliderCase> sliders()
    {
        // clang-format off
        return {
            { "OSC1_OCT", "OCT", [] (Editor& e) -> juce::Slider& { return e.osc1OctSlider; } },
            { "OSC1_SEMI", "SEMI", [] (Editor& e) -> juce::Slider& { return e.osc1SemiSlider; } },
            { "OSC1_FINE", "FINE", [] (Editor& e) -> juce::Slider& { return e.osc1FineSlider; } },
            { "OSC1_LEVEL", "LEVEL", [] (Editor& e) -> juce::Slider& { return e.osc1LevelSlider; } },
            { "OSC2_OCT", "OCT", [] (Editor& e) -> juce::Slider& { return e.osc2OctSlider; } },
            { "OSC2_SEMI", "SEMI", [] (Editor& e) -> juce::Slider& { return e.osc2SemiSlider; } },
            { "OSC2_FINE", "FINE", [] (Editor& e) -> juce::Slider& { return e.osc2FineSlider; } },
            { "OSC2_LEVEL", "LEVEL", [] (Editor& e) -> juce::Slider& { return e.osc2LevelSlider; } },
            { "SUB_LEVEL", "SUB", [] (Editor& e) -> juce::Slider& { return e.subLevelSlider; } },
            { "NOISE_LEVEL", "NOISE", [] (Editor& e) -> juce::Slider& { return e.noiseLevelSlider; } },
            { "CUTOFF", "CUTOFF", [] (Editor& e) -> juce::Slider& { return e.cutoffSlider; } },
            { "RESONANCE", "RES", [] (Editor& e) -> juce::Slider& { return e.resonanceSlider; } },
            { "DRIVE", "DRIVE", [] (Editor& e) -> juce::Slider& { return e.driveSlider; } },
            { "UNISON", "UNISON", [] (Editor& e) -> juce::Slider& { return e.unisonSlider; } },
            { "DETUNE", "DETUNE", [] (Editor& e) -> juce::Slider& { return e.detuneSlider; } },
            { "SPREAD", "SPREAD", [] (Editor& e) -> juce::Slider& { return e.spreadSlider; } },
            { "ZIRK_CORE", "CORE", [] (Editor& e) -> juce::Slider& { return e.zirkCoreSlider; } },
            { "F_ATTACK", "ATK", [] (Editor& e) -> juce::Slider& { return e.fAttackSlider; } },
            { "F_DECAY", "DEC", [] (Editor& e) -> juce::Slider& { return e.fDecaySlider; } },
            { "F_SUSTAIN", "SUS", [] (Editor& e) -> juce::Slider& { return e.fSustainSlider; } },
            { "F_RELEASE", "REL", [] (Editor& e) -> juce::Slider& { return e.fReleaseSlider; } },
            { "F_AMOUNT", "FILTER AMT", [] (Editor& e) -> juce::Slider& { return e.fAmountSlider; } },
            { "A_ATTACK", "ATK", [] (Editor& e) -> juce::Slider& { return e.aAttackSlider; } },
            { "A_DECAY", "DEC", [] (Editor& e) -> juce::Slider& { return e.aDecaySlider; } },
            { "A_SUSTAIN", "SUS", [] (Editor& e) -> juce::Slider& { return e.aSustainSlider; } },
            { "A_RELEASE", "REL", [] (Editor& e) -> juce::Slider& { return e.aReleaseSlider; } },
            { "LFO1_RATE", "RATE", [] (Editor& e) -> juce::Slider& { return e.lfo1RateSlider; } },
            { "LFO1_AMT", "DEPTH", [] (Editor& e) -> juce::Slider& { return e.lfo1AmtSlider; } },
            { "LFO2_RATE", "RATE", [] (Editor& e) -> juce::Slider& { return e.lfo2RateSlider; } },
            { "LFO2_AMT", "DEPTH", [] (Editor& e) -> juce::Slider& { return e.lfo2AmtSlider; } },
            { "CHORUS_RATE", "RATE", [] (Editor& e) -> juce::Slider& { return e.chorusRateSlider; } },
            { "CHORUS_DEPTH", "DEPTH", [] (Editor& e) -> juce::Slider& { return e.chorusDepthSlider; } },
            { "CHORUS_MIX", "MIX", [] (Editor& e) -> juce::Slider& { return e.chorusMixSlider; } },
            { "DELAY_TIME", "TIME", [] (Editor& e) -> juce::Slider& { return e.delayTimeSlider; } },
            { "DELAY_FB", "FEEDBACK", [] (Editor& e) -> juce::Slider& { return e.delayFbSlider; } },
            { "DELAY_MIX", "MIX", [] (Editor& e) -> juce::Slider& { return e.delayMixSlider; } },
            { "REVERB_SIZE", "SIZE", [] (Editor& e) -> juce::Slider& { return e.reverbSizeSlider; } },
            { "REVERB_DAMP", "DAMP", [] (Editor& e) -> juce::Slider& { return e.reverbDampSlider; } },
            { "REVERB_MIX", "MIX", [] (Editor& e) -> juce::Slider& { return e.reverbMixSlider; } },
            { "ARP_OCT", "OCT", [] (Editor& e) -> juce::Slider& { return e.arpOctSlider; } },
            { "MASTER", "", [] (Editor& e) -> juce::Slider& { return e.masterSlider; } },
            { "GLIDE", "GLIDE", [] (Editor& e) -> juce::Slider& { return e.glideSlider; } },
            { "SAMPLE_LEVEL", "LEVEL", [] (Editor& e) -> juce::Slider& { return e.sampleLevelSlider; } },
            { "SAMPLE_TUNE", "TUNE", [] (Editor& e) -> juce::Slider& { return e.sampleTuneSlider; } },
            { "SAMPLE_FINE", "FINE", [] (Editor& e) -> juce::Slider& { return e.sampleFineSlider; } },
            { "SAMPLE_START", "START", [] (Editor& e) -> juce::Slider& { return e.sampleStartSlider; } },
            { "SAMPLE_END", "END", [] (Editor& e) -> juce::Slider& { return e.sampleEndSlider; } },
            { "SAMPLE_LOOP_START", "LOOP START", [] (Editor& e) -> juce::Slider& { return e.sampleLoopStartSlider; } },
            { "MOD1_AMOUNT", "", [] (Editor& e) -> juce::Slider& { return e.modAmountSliders[0]; } },
            { "MOD2_AMOUNT", "", [] (Editor& e) -> juce::Slider& { return e.modAmountSliders[1]; } },
            { "MOD3_AMOUNT", "", [] (Editor& e) -> juce::Slider& { return e.modAmountSliders[2]; } },
            { "MOD4_AMOUNT", "", [] (Editor& e) -> juce::Slider& { return e.modAmountSliders[3]; } },
        };
        // clang-format on
    }

    // A row's parameter must be an AudioParameterChoice with at least two choices, because the
    // test first selects index 1 and later expects a move away from index 0. Source and
    // destination boxes sit in separate arrays, again counted from 0, so MOD4_DEST is
    // modDestBoxes[3].
    static std::vector<BoxCase> boxes()
    {
        // clang-format off
        return {
            { "OSC1_WAVE", [] (Editor& e) -> juce::ComboBox& { return e.osc1WaveBox; } },
            { "OSC2_WAVE", [] (Editor& e) -> juce::ComboBox& { return e.osc2WaveBox; } },
            { "FILTER_TYPE", [] (Editor& e) -> juce::ComboBox& { return e.filterTypeBox; } },
            { "ARP_MODE", [] (Editor& e) -> juce::ComboBox& { return e.arpModeBox; } },
            { "ARP_RATE", [] (Editor& e) -> juce::ComboBox& { return e.arpRateBox; } },
            { "DELAY_RATE", [] (Editor& e) -> juce::ComboBox& { return e.delayRateBox; } },
            { "MIDI_TARGET", [] (Editor& e) -> juce::ComboBox& { return e.midiTargetBox; } },
            { "LFO1_SYNC_RATE", [] (Editor& e) -> juce::ComboBox& { return e.lfo1SyncRateBox; } },
            { "LFO2_SYNC_RATE", [] (Editor& e) -> juce::ComboBox& { return e.lfo2SyncRateBox; } },
            { "ENGINE_MODE", [] (Editor& e) -> juce::ComboBox& { return e.engineModeBox; } },
            { "MOD1_SOURCE", [] (Editor& e) -> juce::ComboBox& { return e.modSourceBoxes[0]; } },
            { "MOD1_DEST", [] (Editor& e) -> juce::ComboBox& { return e.modDestBoxes[0]; } },
            { "MOD2_SOURCE", [] (Editor& e) -> juce::ComboBox& { return e.modSourceBoxes[1]; } },
            { "MOD2_DEST", [] (Editor& e) -> juce::ComboBox& { return e.modDestBoxes[1]; } },
            { "MOD3_SOURCE", [] (Editor& e) -> juce::ComboBox& { return e.modSourceBoxes[2]; } },
            { "MOD3_DEST", [] (Editor& e) -> juce::ComboBox& { return e.modDestBoxes[2]; } },
            { "MOD4_SOURCE", [] (Editor& e) -> juce::ComboBox& { return e.modSourceBoxes[3]; } },
            { "MOD4_DEST", [] (Editor& e) -> juce::ComboBox& { return e.modDestBoxes[3]; } },
        };
        // clang-format on
    }

    // Rows must name two-state parameters: the test writes just 0 and 1 and takes 0.5 as the
    // border between off and on.
    static std::vector<SwitchCase> switches()
    {
        // clang-format off
        return {
            { "ARP_ON", "ARP", [] (Editor& e) -> juce::Button& { return e.arpButton; } },
            { "DELAY_SYNC", "SYNC", [] (Editor& e) -> juce::Button& { return e.delaySyncButton; } },
            { "MIDI_LEARN", "LEARN", [] (Editor& e) -> juce::Button& { return e.midiLearnButton; } },
            { "LFO1_SYNC", "SYNC", [] (Editor& e) -> juce::Button& { return e.lfo1SyncButton; } },
            { "LFO2_SYNC", "SYNC", [] (Editor& e) -> juce::Button& { return e.lfo2SyncButton; } },
            { "MONO_MODE", "MONO", [] (Editor& e) -> juce::Button& { return e.monoButton; } },
            { "LEGATO", "LEGATO", [] (Editor& e) -> juce::Button& { return e.legatoButton; } },
            { "OSC1_ON", "ON", [] (Editor& e) -> juce::Button& { return e.osc1OnButton; } },
            { "OSC2_ON", "ON", [] (Editor& e) -> juce::Button& { return e.osc2OnButton; } },
            { "LFO1_ON", "ON", [] (Editor& e) -> juce::Button& { return e.lfo1OnButton; } },
            { "LFO2_ON", "ON", [] (Editor& e) -> juce::Button& { return e.lfo2OnButton; } },
            { "MOD_MATRIX_ON", "ON", [] (Editor& e) -> juce::Button& { return e.modMatrixOnButton; } },
            { "FX_RACK_ON", "FX", [] (Editor& e) -> juce::Button& { return e.fxRackButton; } },
            { "CHORUS_ON", "CHORUS", [] (Editor& e) -> juce::Button& { return e.chorusButton; } },
            { "DELAY_ON", "DELAY", [] (Editor& e) -> juce::Button& { return e.delayButton; } },
            { "REVERB_ON", "REVERB", [] (Editor& e) -> juce::Button& { return e.reverbButton; } },
            // The sample panel gives these their texts.
            { "SAMPLE_REVERSE", "", [] (Editor& e) -> juce::Button& { return e.sampleReverseButton; } },
            { "SAMPLE_KEYTRACK", "", [] (Editor& e) -> juce::Button& { return e.sampleKeyTrackButton; } },
            { "SAMPLE_GATE", "", [] (Editor& e) -> juce::Button& { return e.sampleGateButton; } },
            { "SAMPLE_LOOP", "", [] (Editor& e) -> juce::Button& { return e.sampleLoopButton; } },
        };
        // clang-format on
    }

    // The component getters hand out references, so a test presses or moves the live component of
    // the open editor. The base note is returned by value because the tests only read it.
    static QuelmaKeyboard& keyboard (Editor& e) { return e.keyboard; }
    static juce::TextButton& octaveDown (Editor& e) { return e.octaveDownButton; }
    static juce::TextButton& octaveUp (Editor& e) { return e.octaveUpButton; }
    static int baseNote (Editor& e) { return e.keyboardBaseNote; }
    static juce::Slider& cutoff (Editor& e) { return e.cutoffSlider; }
    static juce::Slider& master (Editor& e) { return e.masterSlider; }
};

namespace editorControlsTests
{

namespace
{
using Access = EditorTestAccess<ControlTests>;
using Editor = Access::Editor;

juce::RangedAudioParameter& parameter (QUELMAAudioProcessor& processor, const juce::String& id)
{
    auto* p = processor.parameters.getParameter (id);
    EXPECT_NE (p, nullptr) << id;
    return *p;
}

// Takes a value in the parameter's own units, while setValueNotifyingHost expects 0 to 1, hence
// the conversion. For a choice the plain value is the index: index 1 of the four OSC1_WAVE choices
// becomes 1/3. Listeners are notified as they would be by a host change.
void setPlain (QUELMAAudioProcessor& processor, const juce::String& id, float plain)
{
    auto& p = parameter (processor, id);
    p.setValueNotifyingHost (p.convertTo0to1 (plain));
}

// Works out what the parameter would hold at a position between 0 and 1, without setting it. The
// result is already snapped to the parameter's steps, so for a stepped parameter it is a value the
// slider can really show. This lets one position, such as 0.7, serve parameters with quite
// different ranges.
float plainAt (QUELMAAudioProcessor& processor, const juce::String& id, float normalised)
{
    auto& p = parameter (processor, id);
    return p.convertFrom0to1 (normalised);
}

// Copies the current values into a map keyed by id, so that two snapshots can be compared after an
// edit. Parameters that are not ranged have no plain value to convert to and are left out.
std::map<juce::String, float> allPlainValues (QUELMAAudioProcessor& processor)
{
    std::map<juce::String, float> values;

    for (auto* p : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
            values[ranged->getParameterID()] = ranged->convertFrom0to1 (ranged->getValue());

    return values;
}

// Every parameter other than the named one keeps its value.
void expectOnlyChanged (const std::map<juce::String, float>& before, const std::map<juce::String, float>& after,
                        const juce::String& id)
{
    // Exact comparison is right here: an untouched parameter goes through the same conversion from
    // the same stored value in both snapshots, so even a tiny difference means something wrote to
    // it.
    for (const auto& [otherId, value] : before)
        if (otherId != id)
            EXPECT_EQ (after.at (otherId), value) << otherId << " moved when " << id << " was edited";

    // The edit has to be a real change. A caller that writes the value the parameter already holds
    // fails here, so tests move the parameter elsewhere before taking the first snapshot.
    EXPECT_NE (after.at (id), before.at (id)) << id << " did not move";
}

// A processor whose parameters are changed before the editor opens, as a host project would have them.
struct ClosedRig
{
    // The processor is prepared as for playback at 48 kHz with blocks of 512 samples, but no
    // editor is made until open() is called.
    ClosedRig() { processor.prepareToPlay (48000.0, 512); }
    // The editor refers to the processor, so it goes first, while the processor is still prepared;
    // resources are released after that.
    ~ClosedRig()
    {
        editor.reset();
        processor.releaseResources();
    }
    // Parameters set before this call test what the editor reads while it is being built; those
    // set after it test its listeners. The cast relies on createEditor() returning this editor
    // class.
    void open() { editor.reset (static_cast<Editor*> (processor.createEditor())); }

    // Declared before the editor so that it is also destroyed after it.
    QUELMAAudioProcessor processor;
    std::unique_ptr<Editor> editor;
};
} // namespace

// Uses three positions, 0.7 at opening, 0.2 from the host and 0.9 from the slider. Since they
// differ, a slider that missed a step still shows the previous value and fails. A stepped
// parameter must have steps coarse or fine enough that 0.2 and 0.9 land on different ones.
TEST (EditorControls, EverySliderShowsItsParameterAtOpenFollowsTheHostAndWritesOnlyItsParameter)
{
    ClosedRig rig;
    const auto cases = Access::sliders();

    // All parameters are moved before the editor opens, so a slider that merely shows its default,
    // or waits for a first change, is caught.
    for (const auto& c : cases)
        setPlain (rig.processor, c.parameterId, plainAt (rig.processor, c.parameterId, 0.7f));

    rig.open();
    auto& editor = *rig.editor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameterId.toStdString());
        auto& slider = c.get (editor);
        auto& p = parameter (rig.processor, c.parameterId);

        // The slider works in double and the parameter in float through a 0 to 1 conversion, so
        // values are compared with a tolerance. The limits below are copied rather than converted
        // and must match exactly.
        EXPECT_NEAR (slider.getValue(), plainAt (rig.processor, c.parameterId, 0.7f), 1.0e-3);
        EXPECT_EQ (slider.getMinimum(), p.getNormalisableRange().start);
        EXPECT_EQ (slider.getMaximum(), p.getNormalisableRange().end);

        const auto hostValue = plainAt (rig.processor, c.parameterId, 0.2f);
        // The slider is read straight after this write, with no message loop in between, so the
        // update has to arrive within the call.
        setPlain (rig.processor, c.parameterId, hostValue);
        EXPECT_NEAR (slider.getValue(), hostValue, 1.0e-3);

        // Taken after the host write, so the difference between the two snapshots comes from the
        // slider alone.
        const auto before = allPlainValues (rig.processor);
        const auto userValue = plainAt (rig.processor, c.parameterId, 0.9f);
        // Synchronous notification runs the slider's listeners before setValue returns; with an
        // asynchronous one the second snapshot would be taken too early.
        slider.setValue (userValue, juce::sendNotificationSync);
        const auto after = allPlainValues (rig.processor);
        EXPECT_NEAR (after.at (c.parameterId), userValue, 1.0e-3);
        expectOnlyChanged (before, after, c.parameterId);

        EXPECT_TRUE (slider.isDoubleClickReturnEnabled());
        // Double-clicking must bring back the default in plain units, whereas getDefaultValue()
        // gives it as 0 to 1.
        EXPECT_NEAR (slider.getDoubleClickReturnValue(), p.convertFrom0to1 (p.getDefaultValue()), 1.0e-3);
    }
}

// Walks each box through index 1 at opening, index 0 from the host and the last index from the
// box. With three choices the selected ids are 2, 1 and 3, and the parameter ends at 2.
TEST (EditorControls, EveryChoiceBoxListsTheParameterChoicesAndWritesOnlyItsParameter)
{
    ClosedRig rig;
    const auto cases = Access::boxes();

    // Index 1 rather than 0, so that a box which just selects its first item at opening fails.
    for (const auto& c : cases)
        setPlain (rig.processor, c.parameterId, 1.0f);

    rig.open();
    auto& editor = *rig.editor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameterId.toStdString());
        auto& box = c.get (editor);
        auto* choice = dynamic_cast<juce::AudioParameterChoice*> (&parameter (rig.processor, c.parameterId));
        // The choice list is needed for the checks below, so a row with another parameter type
        // ends the whole test here, and later rows are not looked at.
        ASSERT_NE (choice, nullptr);

        // One item per choice, ids from 1 in choice order.
        ASSERT_EQ (box.getNumItems(), choice->choices.size());
        for (int i = 0; i < box.getNumItems(); ++i)
            EXPECT_EQ (box.getItemId (i), i + 1);

        // Item ids are one above the choice index, because ComboBox keeps 0 for "nothing
        // selected". Index 1 from the preset therefore shows as id 2.
        EXPECT_EQ (box.getSelectedId(), 2);

        setPlain (rig.processor, c.parameterId, 0.0f);
        EXPECT_EQ (box.getSelectedId(), 1);

        const auto last = box.getNumItems() - 1;
        const auto before = allPlainValues (rig.processor);
        box.setSelectedId (last + 1, juce::sendNotificationSync);
        const auto after = allPlainValues (rig.processor);
        // A choice snaps to whole indices, so the plain value can be compared exactly.
        EXPECT_EQ (after.at (c.parameterId), (float) last);
        expectOnlyChanged (before, after, c.parameterId);
    }
}

// Pins wording and order. The order carries meaning, as a parameter stores the index: an item
// inserted in the middle gives all later indices a different meaning, even if the item count still
// matches the choices.
TEST (EditorControls, ChoiceBoxItemTexts)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    // Joins the items into one string, so a missing, extra or swapped item shows up in a single
    // comparison. The bar is used because some items contain a slash.
    const auto items = [] (juce::ComboBox& box)
    {
        juce::StringArray texts;
        for (int i = 0; i < box.getNumItems(); ++i)
            texts.add (box.getItemText (i));
        return texts.joinIntoString ("|");
    };
    const auto find = [&] (const juce::String& id) -> juce::ComboBox&
    {
        // The table is a temporary, yet the returned reference stays valid, because it refers to
        // the editor's box and not to the row.
        for (const auto& c : Access::boxes())
            if (c.parameterId == id)
                return c.get (editor);
        // A mistyped id ends the test with a failure, as there is no box to return.
        throw std::logic_error ("no box");
    };

    EXPECT_EQ (items (find ("OSC1_WAVE")), "Sine|Saw|Square|Triangle");
    EXPECT_EQ (items (find ("FILTER_TYPE")), "LP|HP|BP");
    EXPECT_EQ (items (find ("ARP_MODE")), "Up|Down|Up/Down|Random");
    EXPECT_EQ (items (find ("LFO2_SYNC_RATE")), "1/1|1/2|1/4|1/8|1/16");
    EXPECT_EQ (items (find ("MIDI_TARGET")),
               "Cutoff|QUELMA Core|Filter Amount|Master|Drive|Resonance|Glide|Sample Level");
    EXPECT_EQ (items (find ("MOD3_SOURCE")), "LFO 1|LFO 2|Velocity");
    EXPECT_EQ (items (find ("MOD4_DEST")), "Cutoff|Pitch|Level|QUELMA Core");

    // "1/16" is choice index 4 of every rate box.
    setPlain (rig.processor, "DELAY_RATE", 4.0f);
    EXPECT_EQ (find ("DELAY_RATE").getText(), "1/16");
}

// Starts each switch opposite to its default, flips it from the host, then flips it back through
// the button. A switch that is off by default opens on, goes off and ends on again.
TEST (EditorControls, EverySwitchShowsItsParameterAndWritesOnlyItsParameter)
{
    ClosedRig rig;
    const auto cases = Access::switches();
    // State each switch was given before opening. The later steps need it, since the parameter
    // itself changes on the way.
    std::map<juce::String, bool> opened;

    for (const auto& c : cases)
    {
        auto& p = parameter (rig.processor, c.parameterId);
        // The default is 0 to 1, so below 0.5 means off by default and the switch is opened on.
        opened[c.parameterId] = p.getDefaultValue() < 0.5f;
        p.setValueNotifyingHost (opened[c.parameterId] ? 1.0f : 0.0f);
    }

    rig.open();
    auto& editor = *rig.editor;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.parameterId.toStdString());
        auto& button = c.get (editor);

        if (c.text.isNotEmpty())
            EXPECT_EQ (button.getButtonText(), c.text);

        EXPECT_EQ (button.getToggleState(), opened[c.parameterId]);

        parameter (rig.processor, c.parameterId).setValueNotifyingHost (opened[c.parameterId] ? 0.0f : 1.0f);
        EXPECT_EQ (button.getToggleState(), ! opened[c.parameterId]);

        const auto before = allPlainValues (rig.processor);
        // Goes back to the opening state, which differs from what the host has just set, so
        // expectOnlyChanged sees a move. The notification makes the button's listeners run before
        // the second snapshot.
        button.setToggleState (opened[c.parameterId], juce::sendNotificationSync);
        const auto after = allPlainValues (rig.processor);
        EXPECT_EQ (after.at (c.parameterId) > 0.5f, opened[c.parameterId]);
        expectOnlyChanged (before, after, c.parameterId);
    }
}

// Covers text in both directions: what a knob displays for a value, and what a typed text does to
// the parameter.
TEST (EditorControls, KnobCaptionsAndValueSuffixes)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    for (const auto& c : Access::sliders())
        if (! c.parameterId.startsWith ("MOD"))
            EXPECT_EQ (c.get (editor).getName(), c.caption) << c.parameterId;

    // Values away from the ends of the range, set so that the text is compared for a known state.
    setPlain (rig.processor, "CUTOFF", 1200.0f);
    setPlain (rig.processor, "MASTER", -6.0f);
    auto& cutoff = Access::cutoff (editor);
    auto& master = Access::master (editor);

    // The value text is the parameter's own, with the suffix behind it.
    EXPECT_EQ (cutoff.getTextFromValue (cutoff.getValue()),
               parameter (rig.processor, "CUTOFF").getCurrentValueAsText() + " Hz");
    EXPECT_EQ (master.getTextFromValue (master.getValue()),
               parameter (rig.processor, "MASTER").getCurrentValueAsText() + " dB");

    // Typing a value with its suffix reaches the parameter.
    cutoff.setValue (cutoff.getValueFromText ("2500 Hz"), juce::sendNotificationSync);
    // Reads the plain value the processor itself sees. Half a hertz of tolerance leaves room for
    // the trip through the 0 to 1 range.
    EXPECT_NEAR (rig.processor.parameters.getRawParameterValue ("CUTOFF")->load(), 2500.0f, 0.5f);

    // The two knobs checked above are the ones with a unit; a suffix on another knob has to be
    // added to this exception.
    for (const auto& c : Access::sliders())
        if (c.parameterId != "CUTOFF" && c.parameterId != "MASTER")
            EXPECT_TRUE (c.get (editor).getTextValueSuffix().isEmpty()) << c.parameterId;
}

TEST (EditorControls, KeyboardShowsTwoOctavesAndTheOctaveButtonsStopAtTheEnds)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    auto& keyboard = Access::keyboard (editor);

    // The end note is inclusive, so two octaves are 24 keys: base 60 covers 60 to 83. The last
    // check makes sure the view has not scrolled to keys below the range.
    const auto expectRange = [&] (int base)
    {
        EXPECT_EQ (Access::baseNote (editor), base);
        EXPECT_EQ (keyboard.getRangeStart(), base);
        EXPECT_EQ (keyboard.getRangeEnd(), base + 23);
        EXPECT_GE (keyboard.getLowestVisibleKey(), base);
    };

    expectRange (60);
    // Note 60 is labelled C4, in line with the starting base note.
    EXPECT_EQ (keyboard.getOctaveForMiddleC(), 4);

    const auto press = [] (juce::TextButton& button, int times)
    {
        // Calls the handler directly, so neither a mouse event nor the message loop is involved;
        // the editor must have assigned onClick.
        for (int i = 0; i < times; ++i)
            button.onClick();
    };

    press (Access::octaveDown (editor), 1);
    expectRange (48);
    // Five presses from 48 reach 24 after two and must stay there for the other three.
    press (Access::octaveDown (editor), 5);
    expectRange (24);
    // Three presses give 24, 36, 48, 60. Had the surplus presses below been remembered, the base
    // would still be lower than 60.
    press (Access::octaveUp (editor), 3);
    expectRange (60);
    // From 60 the base stops at 96 after three presses, showing notes 96 to 119. Another octave
    // would end at 131, beyond the highest MIDI note, 127.
    press (Access::octaveUp (editor), 10);
    expectRange (96);
}

} // namespace editorControlsTests
