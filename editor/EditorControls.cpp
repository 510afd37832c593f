/*
 * Fills, styles and shows the editor's knobs, choice boxes and switches, and binds them to the
 * processor's parameters. Two static tables pair slider members with a parameter id and a caption;
 * the knob table drives captions, styling and binding alike, so one row there carries a knob
 * through all three. The other controls are named one by one in the setup methods and again in
 * createAttachments. The setup methods that fill the boxes have to run before createAttachments,
 * which relies on the items being there.
 */
#include "editor/PluginEditor.h"
#include "engine/ParameterIds.h"

// The rows hold pointers to members rather than to sliders, so one table, built on the first call,
// serves every editor instance; each user applies a row to its own editor with this->*knob.slider.
// The array size has to match the number of rows: too many rows do not compile, while too few
// leave empty entries that the loops would still visit.
const std::array<QUELMAAudioProcessorEditor::KnobSpec, 42>& QUELMAAudioProcessorEditor::getKnobTable()
{
    using E = QUELMAAudioProcessorEditor;
    static const std::array<KnobSpec, 42> knobs{ {
        { &E::osc1OctSlider, paramid::osc1Oct, "OCT" },
        { &E::osc1SemiSlider, paramid::osc1Semi, "SEMI" },
        { &E::osc1FineSlider, paramid::osc1Fine, "FINE" },
        { &E::osc1LevelSlider, paramid::osc1Level, "LEVEL" },
        { &E::osc2OctSlider, paramid::osc2Oct, "OCT" },
        { &E::osc2SemiSlider, paramid::osc2Semi, "SEMI" },
        { &E::osc2FineSlider, paramid::osc2Fine, "FINE" },
        { &E::osc2LevelSlider, paramid::osc2Level, "LEVEL" },
        { &E::subLevelSlider, paramid::subLevel, "SUB" },
        { &E::noiseLevelSlider, paramid::noiseLevel, "NOISE" },
        { &E::cutoffSlider, paramid::cutoff, "CUTOFF" },
        { &E::resonanceSlider, paramid::resonance, "RES" },
        { &E::driveSlider, paramid::drive, "DRIVE" },
        { &E::unisonSlider, paramid::unison, "UNISON" },
        { &E::detuneSlider, paramid::detune, "DETUNE" },
        { &E::spreadSlider, paramid::spread, "SPREAD" },
        { &E::zirkCoreSlider, paramid::zirkCore, "CORE" },
        { &E::fAttackSlider, paramid::fAttack, "ATK" },
        { &E::fDecaySlider, paramid::fDecay, "DEC" },
        { &E::fSustainSlider, paramid::fSustain, "SUS" },
        { &E::fReleaseSlider, paramid::fRelease, "REL" },
        { &E::fAmountSlider, paramid::fAmount, "FILTER AMT" },
        { &E::aAttackSlider, paramid::aAttack, "ATK" },
        { &E::aDecaySlider, paramid::aDecay, "DEC" },
        { &E::aSustainSlider, paramid::aSustain, "SUS" },
        { &E::aReleaseSlider, paramid::aRelease, "REL" },
        { &E::lfo1RateSlider, paramid::lfo1Rate, "RATE" },
        { &E::lfo1AmtSlider, paramid::lfo1Amt, "DEPTH" },
        { &E::lfo2RateSlider, paramid::lfo2Rate, "RATE" },
        { &E::lfo2AmtSlider, paramid::lfo2Amt, "DEPTH" },
        { &E::chorusRateSlider, paramid::chorusRate, "RATE" },
        { &E::chorusDepthSlider, paramid::chorusDepth, "DEPTH" },
        { &E::chorusMixSlider, paramid::chorusMix, "MIX" },
        { &E::delayTimeSlider, paramid::delayTime, "TIME" },
        { &E::delayFbSlider, paramid::delayFb, "FEEDBACK" },
        { &E::delayMixSlider, paramid::delayMix, "MIX" },
        { &E::reverbSizeSlider, paramid::reverbSize, "SIZE" },
        { &E::reverbDampSlider, paramid::reverbDamp, "DAMP" },
        { &E::reverbMixSlider, paramid::reverbMix, "MIX" },
        { &E::arpOctSlider, paramid::arpOct, "OCT" },
        { &E::masterSlider, paramid::master, "" },
        { &E::glideSlider, paramid::glide, "GLIDE" },
    } };
    return knobs;
}

// Within these methods the table supplies only the captions. The sample sliders are bound one by
// one in createAttachments, so a new row here also needs an attachment of its own there.
const std::array<QUELMAAudioProcessorEditor::KnobSpec, 6>& QUELMAAudioProcessorEditor::getSampleSliderTable()
{
    using E = QUELMAAudioProcessorEditor;
    static const std::array<KnobSpec, 6> sliders{ {
        { &E::sampleLevelSlider, paramid::sampleLevel, "LEVEL" },
        { &E::sampleTuneSlider, paramid::sampleTune, "TUNE" },
        { &E::sampleFineSlider, paramid::sampleFine, "FINE" },
        { &E::sampleStartSlider, paramid::sampleStart, "START" },
        { &E::sampleEndSlider, paramid::sampleEnd, "END" },
        { &E::sampleLoopStartSlider, paramid::sampleLoopStart, "LOOP START" },
    } };
    return sliders;
}

// Captions repeat, for example OCT on three knobs and LEVEL on three sliders, so a component's
// name cannot serve to identify a slider. An empty caption leaves the name as it was.
void QUELMAAudioProcessorEditor::setUpSliderCaptions()
{
    // The look-and-feel draws a slider's component name as its caption; MASTER has none.
    for (const auto& knob : getKnobTable())
        if (*knob.caption != 0)
            (this->*knob.slider).setName (knob.caption);

    for (const auto& slider : getSampleSliderTable())
        (this->*slider.slider).setName (slider.caption);
}

// The order and number of items must mirror the choices of the parameter each box is bound to. The
// attachment converts between the two by position, not by text: of the five divisions, 1/4 is at
// index 2 of 0 to 4 and so stands for the normalised value 0.5. Adding or moving an item in one
// place only would make the box show one choice while the engine uses another.
void QUELMAAudioProcessorEditor::setUpChoiceBoxes()
{
    const juce::StringArray waves{ "Sine", "Saw", "Square", "Triangle" };
    const juce::StringArray divisions{ "1/1", "1/2", "1/4", "1/8", "1/16" };

    // Item ids start at 1 because JUCE reserves 0 for no selection.
    osc1WaveBox.addItemList (waves, 1);
    osc2WaveBox.addItemList (waves, 1);
    filterTypeBox.addItemList ({ "LP", "HP", "BP" }, 1);
    arpModeBox.addItemList ({ "Up", "Down", "Up/Down", "Random" }, 1);
    arpRateBox.addItemList (divisions, 1);
    delayRateBox.addItemList (divisions, 1);
    lfo1SyncRateBox.addItemList (divisions, 1);
    lfo2SyncRateBox.addItemList (divisions, 1);
    midiTargetBox.addItemList (
        { "Cutoff", "QUELMA Core", "Filter Amount", "Master", "Drive", "Resonance", "Glide", "Sample Level" }, 1);

    // A box added to the editor has to join this list as well, or it is neither styled nor
    // visible.
    for (auto* box : { &osc1WaveBox, &osc2WaveBox, &filterTypeBox, &arpModeBox, &arpRateBox, &delayRateBox,
                       &lfo1SyncRateBox, &lfo2SyncRateBox, &midiTargetBox })
    {
        styleComboBox (*box);
        addAndMakeVisible (*box);
    }
}

// Builds one source box, one destination box and one amount slider per row. The number of rows
// comes from modAmountSliders, so the two box arrays must be at least as long, and all rows offer
// the same choices in the same order.
void QUELMAAudioProcessorEditor::setUpModulationMatrix()
{
    for (size_t row = 0; row < modAmountSliders.size(); ++row)
    {
        modSourceBoxes[row].addItemList ({ "LFO 1", "LFO 2", "Velocity" }, 1);
        modDestBoxes[row].addItemList ({ "Cutoff", "Pitch", "Level", "QUELMA Core" }, 1);

        for (auto* box : { &modSourceBoxes[row], &modDestBoxes[row] })
        {
            styleComboBox (*box);
            addAndMakeVisible (*box);
        }

        // The amounts are horizontal sliders and stand outside the knob table, so their style and
        // colours are set here instead of by setUpKnobs.
        auto& amount = modAmountSliders[row];
        amount.setSliderStyle (juce::Slider::LinearHorizontal);
        // The false leaves the text box editable, so an amount can also be typed.
        amount.setTextBoxStyle (juce::Slider::TextBoxRight, false, 50, 18);
        amount.setColour (juce::Slider::trackColourId, juce::Colour (0xff24c9ff));
        amount.setColour (juce::Slider::thumbColourId, juce::Colour (0xffc76cff));
        amount.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff1b2534));
        amount.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff080c12));
        amount.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffedf4ff));
        // Zero alpha hides the outline around the text box.
        amount.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
        addAndMakeVisible (amount);
    }
}

// Sets the labels, then shows the switches in two groups that differ only in colouring. A new
// switch belongs in exactly one of the two lists, since being listed is what makes it visible.
void QUELMAAudioProcessorEditor::setUpSwitches()
{
    arpButton.setButtonText ("ARP");
    delaySyncButton.setButtonText ("SYNC");
    midiLearnButton.setButtonText ("LEARN");
    lfo1SyncButton.setButtonText ("SYNC");
    lfo2SyncButton.setButtonText ("SYNC");
    monoButton.setButtonText ("MONO");
    legatoButton.setButtonText ("LEGATO");
    osc1OnButton.setButtonText ("ON");
    osc2OnButton.setButtonText ("ON");
    lfo1OnButton.setButtonText ("ON");
    lfo2OnButton.setButtonText ("ON");
    modMatrixOnButton.setButtonText ("ON");
    fxRackButton.setButtonText ("FX");
    chorusButton.setButtonText ("CHORUS");
    delayButton.setButtonText ("DELAY");
    reverbButton.setButtonText ("REVERB");

    // These get no colours of their own here and keep whatever the look-and-feel gives a toggle
    // button.
    for (auto* playSwitch : { &arpButton, &delaySyncButton, &midiLearnButton, &lfo1SyncButton, &lfo2SyncButton,
                              &monoButton, &legatoButton })
        addAndMakeVisible (*playSwitch);

    // The switches that turn a section or an effect on and off get their own text and tick
    // colours, with a dim tick for the off state.
    for (auto* sectionSwitch : { &osc1OnButton, &osc2OnButton, &lfo1OnButton, &lfo2OnButton, &modMatrixOnButton,
                                 &fxRackButton, &chorusButton, &delayButton, &reverbButton })
    {
        sectionSwitch->setColour (juce::ToggleButton::textColourId, juce::Colour (0xffdce8f7));
        sectionSwitch->setColour (juce::ToggleButton::tickColourId, juce::Colour (0xffc76cff));
        sectionSwitch->setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (0xff334052));
        addAndMakeVisible (*sectionSwitch);
    }
}

// Treats all knobs in the table alike, then adds units to the two that need one. No ranges are
// set, because each slider takes its range from its parameter when its attachment is made.
void QUELMAAudioProcessorEditor::setUpKnobs()
{
    for (const auto& knob : getKnobTable())
    {
        auto& slider = this->*knob.slider;
        styleRotarySlider (slider, {});
        addAndMakeVisible (slider);
    }

    cutoffSlider.setTextValueSuffix (" Hz");
    masterSlider.setTextValueSuffix (" dB");
}

// Ties each control to its parameter in both directions. An attachment writes the parameter's
// current value into its control as soon as it is made, so the boxes must already hold their
// items. The attachments keep references to the controls and to the tree, so they have to be
// destroyed before either.
void QUELMAAudioProcessorEditor::createAttachments()
{
    auto& tree = audioProcessor.parameters;

    osc1WaveAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::osc1Wave, osc1WaveBox);
    osc2WaveAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::osc2Wave, osc2WaveBox);
    filterTypeAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::filterType, filterTypeBox);
    arpModeAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::arpMode, arpModeBox);
    arpRateAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::arpRate, arpRateBox);
    delayRateAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::delayRate, delayRateBox);
    midiTargetAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::midiTarget, midiTargetBox);
    lfo1SyncRateAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::lfo1SyncRate, lfo1SyncRateBox);
    lfo2SyncRateAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::lfo2SyncRate, lfo2SyncRateBox);

    // A button attachment treats a value of 0.5 or more as on and writes back 1 or 0.
    osc1OnAttachment = std::make_unique<ButtonAttachment> (tree, paramid::osc1On, osc1OnButton);
    osc2OnAttachment = std::make_unique<ButtonAttachment> (tree, paramid::osc2On, osc2OnButton);
    lfo1OnAttachment = std::make_unique<ButtonAttachment> (tree, paramid::lfo1On, lfo1OnButton);
    lfo2OnAttachment = std::make_unique<ButtonAttachment> (tree, paramid::lfo2On, lfo2OnButton);
    modMatrixOnAttachment = std::make_unique<ButtonAttachment> (tree, paramid::modMatrixOn, modMatrixOnButton);
    fxRackAttachment = std::make_unique<ButtonAttachment> (tree, paramid::fxRackOn, fxRackButton);
    chorusAttachment = std::make_unique<ButtonAttachment> (tree, paramid::chorusOn, chorusButton);
    delayAttachment = std::make_unique<ButtonAttachment> (tree, paramid::delayOn, delayButton);
    reverbAttachment = std::make_unique<ButtonAttachment> (tree, paramid::reverbOn, reverbButton);

    arpAttachment = std::make_unique<ButtonAttachment> (tree, paramid::arpOn, arpButton);
    delaySyncAttachment = std::make_unique<ButtonAttachment> (tree, paramid::delaySync, delaySyncButton);
    midiLearnAttachment = std::make_unique<ButtonAttachment> (tree, paramid::midiLearn, midiLearnButton);
    lfo1SyncAttachment = std::make_unique<ButtonAttachment> (tree, paramid::lfo1Sync, lfo1SyncButton);
    lfo2SyncAttachment = std::make_unique<ButtonAttachment> (tree, paramid::lfo2Sync, lfo2SyncButton);
    monoAttachment = std::make_unique<ButtonAttachment> (tree, paramid::monoMode, monoButton);
    legatoAttachment = std::make_unique<ButtonAttachment> (tree, paramid::legato, legatoButton);

    // These four switches and engineModeBox are bound here although none of the setup methods
    // above touch them; the box needs its items before this point as much as the others do.
    sampleReverseAttachment = std::make_unique<ButtonAttachment> (tree, paramid::sampleReverse, sampleReverseButton);
    sampleKeyTrackAttachment = std::make_unique<ButtonAttachment> (tree, paramid::sampleKeytrack, sampleKeyTrackButton);
    sampleGateAttachment = std::make_unique<ButtonAttachment> (tree, paramid::sampleGate, sampleGateButton);
    sampleLoopAttachment = std::make_unique<ButtonAttachment> (tree, paramid::sampleLoop, sampleLoopButton);

    engineModeAttachment = std::make_unique<ComboBoxAttachment> (tree, paramid::engineMode, engineModeBox);

    sampleLevelAttachment = std::make_unique<SliderAttachment> (tree, paramid::sampleLevel, sampleLevelSlider);
    sampleTuneAttachment = std::make_unique<SliderAttachment> (tree, paramid::sampleTune, sampleTuneSlider);
    sampleFineAttachment = std::make_unique<SliderAttachment> (tree, paramid::sampleFine, sampleFineSlider);
    sampleStartAttachment = std::make_unique<SliderAttachment> (tree, paramid::sampleStart, sampleStartSlider);
    sampleEndAttachment = std::make_unique<SliderAttachment> (tree, paramid::sampleEnd, sampleEndSlider);
    sampleLoopStartAttachment =
        std::make_unique<SliderAttachment> (tree, paramid::sampleLoopStart, sampleLoopStartSlider);

    // Row n of the matrix uses entry n of each id array, so modSource, modDest and modAmount need
    // an id for every row, in the same order as the controls.
    for (size_t row = 0; row < modAmountSliders.size(); ++row)
    {
        modSourceAttachments[row] =
            std::make_unique<ComboBoxAttachment> (tree, paramid::modSource[row], modSourceBoxes[row]);
        modDestAttachments[row] = std::make_unique<ComboBoxAttachment> (tree, paramid::modDest[row], modDestBoxes[row]);
        modAmountAttachments[row] =
            std::make_unique<SliderAttachment> (tree, paramid::modAmount[row], modAmountSliders[row]);
    }

    // Reserving once spares the vector from growing while the loop fills it.
    knobAttachments.reserve (getKnobTable().size());

    // The attachments end up in table order, entry n belonging to row n. The vector owns them, so
    // clearing it unbinds every knob at once.
    for (const auto& knob : getKnobTable())
        knobAttachments.push_back (std::make_unique<SliderAttachment> (tree, knob.parameterId, this->*knob.slider));
}
