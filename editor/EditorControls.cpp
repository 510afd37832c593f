#include "editor/PluginEditor.h"

const std::array<QUELMAAudioProcessorEditor::KnobSpec, 42>& QUELMAAudioProcessorEditor::getKnobTable()
{
    using E = QUELMAAudioProcessorEditor;
    static const std::array<KnobSpec, 42> knobs{ {
        { &E::osc1OctSlider, "OSC1_OCT", "OCT" },
        { &E::osc1SemiSlider, "OSC1_SEMI", "SEMI" },
        { &E::osc1FineSlider, "OSC1_FINE", "FINE" },
        { &E::osc1LevelSlider, "OSC1_LEVEL", "LEVEL" },
        { &E::osc2OctSlider, "OSC2_OCT", "OCT" },
        { &E::osc2SemiSlider, "OSC2_SEMI", "SEMI" },
        { &E::osc2FineSlider, "OSC2_FINE", "FINE" },
        { &E::osc2LevelSlider, "OSC2_LEVEL", "LEVEL" },
        { &E::subLevelSlider, "SUB_LEVEL", "SUB" },
        { &E::noiseLevelSlider, "NOISE_LEVEL", "NOISE" },
        { &E::cutoffSlider, "CUTOFF", "CUTOFF" },
        { &E::resonanceSlider, "RESONANCE", "RES" },
        { &E::driveSlider, "DRIVE", "DRIVE" },
        { &E::unisonSlider, "UNISON", "UNISON" },
        { &E::detuneSlider, "DETUNE", "DETUNE" },
        { &E::spreadSlider, "SPREAD", "SPREAD" },
        { &E::zirkCoreSlider, "ZIRK_CORE", "CORE" },
        { &E::fAttackSlider, "F_ATTACK", "ATK" },
        { &E::fDecaySlider, "F_DECAY", "DEC" },
        { &E::fSustainSlider, "F_SUSTAIN", "SUS" },
        { &E::fReleaseSlider, "F_RELEASE", "REL" },
        { &E::fAmountSlider, "F_AMOUNT", "FILTER AMT" },
        { &E::aAttackSlider, "A_ATTACK", "ATK" },
        { &E::aDecaySlider, "A_DECAY", "DEC" },
        { &E::aSustainSlider, "A_SUSTAIN", "SUS" },
        { &E::aReleaseSlider, "A_RELEASE", "REL" },
        { &E::lfo1RateSlider, "LFO1_RATE", "RATE" },
        { &E::lfo1AmtSlider, "LFO1_AMT", "DEPTH" },
        { &E::lfo2RateSlider, "LFO2_RATE", "RATE" },
        { &E::lfo2AmtSlider, "LFO2_AMT", "DEPTH" },
        { &E::chorusRateSlider, "CHORUS_RATE", "RATE" },
        { &E::chorusDepthSlider, "CHORUS_DEPTH", "DEPTH" },
        { &E::chorusMixSlider, "CHORUS_MIX", "MIX" },
        { &E::delayTimeSlider, "DELAY_TIME", "TIME" },
        { &E::delayFbSlider, "DELAY_FB", "FEEDBACK" },
        { &E::delayMixSlider, "DELAY_MIX", "MIX" },
        { &E::reverbSizeSlider, "REVERB_SIZE", "SIZE" },
        { &E::reverbDampSlider, "REVERB_DAMP", "DAMP" },
        { &E::reverbMixSlider, "REVERB_MIX", "MIX" },
        { &E::arpOctSlider, "ARP_OCT", "OCT" },
        { &E::masterSlider, "MASTER", "" },
        { &E::glideSlider, "GLIDE", "GLIDE" },
    } };
    return knobs;
}

const std::array<QUELMAAudioProcessorEditor::KnobSpec, 6>& QUELMAAudioProcessorEditor::getSampleSliderTable()
{
    using E = QUELMAAudioProcessorEditor;
    static const std::array<KnobSpec, 6> sliders{ {
        { &E::sampleLevelSlider, "SAMPLE_LEVEL", "LEVEL" },
        { &E::sampleTuneSlider, "SAMPLE_TUNE", "TUNE" },
        { &E::sampleFineSlider, "SAMPLE_FINE", "FINE" },
        { &E::sampleStartSlider, "SAMPLE_START", "START" },
        { &E::sampleEndSlider, "SAMPLE_END", "END" },
        { &E::sampleLoopStartSlider, "SAMPLE_LOOP_START", "LOOP START" },
    } };
    return sliders;
}

void QUELMAAudioProcessorEditor::setUpSliderCaptions()
{
    // The look-and-feel draws a slider's component name as its caption; MASTER has none.
    for (const auto& knob : getKnobTable())
        if (*knob.caption != 0)
            (this->*knob.slider).setName (knob.caption);

    for (const auto& slider : getSampleSliderTable())
        (this->*slider.slider).setName (slider.caption);
}

void QUELMAAudioProcessorEditor::setUpChoiceBoxes()
{
    const juce::StringArray waves{ "Sine", "Saw", "Square", "Triangle" };
    const juce::StringArray divisions{ "1/1", "1/2", "1/4", "1/8", "1/16" };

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

    for (auto* box : { &osc1WaveBox, &osc2WaveBox, &filterTypeBox, &arpModeBox, &arpRateBox, &delayRateBox,
                       &lfo1SyncRateBox, &lfo2SyncRateBox, &midiTargetBox })
    {
        styleComboBox (*box);
        addAndMakeVisible (*box);
    }
}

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

        auto& amount = modAmountSliders[row];
        amount.setSliderStyle (juce::Slider::LinearHorizontal);
        amount.setTextBoxStyle (juce::Slider::TextBoxRight, false, 50, 18);
        amount.setColour (juce::Slider::trackColourId, juce::Colour (0xff24c9ff));
        amount.setColour (juce::Slider::thumbColourId, juce::Colour (0xffc76cff));
        amount.setColour (juce::Slider::backgroundColourId, juce::Colour (0xff1b2534));
        amount.setColour (juce::Slider::textBoxBackgroundColourId, juce::Colour (0xff080c12));
        amount.setColour (juce::Slider::textBoxTextColourId, juce::Colour (0xffedf4ff));
        amount.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0x00000000));
        addAndMakeVisible (amount);
    }
}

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

    for (auto* playSwitch : { &arpButton, &delaySyncButton, &midiLearnButton, &lfo1SyncButton, &lfo2SyncButton,
                              &monoButton, &legatoButton })
        addAndMakeVisible (*playSwitch);

    for (auto* sectionSwitch : { &osc1OnButton, &osc2OnButton, &lfo1OnButton, &lfo2OnButton, &modMatrixOnButton,
                                 &fxRackButton, &chorusButton, &delayButton, &reverbButton })
    {
        sectionSwitch->setColour (juce::ToggleButton::textColourId, juce::Colour (0xffdce8f7));
        sectionSwitch->setColour (juce::ToggleButton::tickColourId, juce::Colour (0xffc76cff));
        sectionSwitch->setColour (juce::ToggleButton::tickDisabledColourId, juce::Colour (0xff334052));
        addAndMakeVisible (*sectionSwitch);
    }
}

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

void QUELMAAudioProcessorEditor::createAttachments()
{
    auto& tree = audioProcessor.parameters;

    osc1WaveAttachment = std::make_unique<ComboBoxAttachment> (tree, "OSC1_WAVE", osc1WaveBox);
    osc2WaveAttachment = std::make_unique<ComboBoxAttachment> (tree, "OSC2_WAVE", osc2WaveBox);
    filterTypeAttachment = std::make_unique<ComboBoxAttachment> (tree, "FILTER_TYPE", filterTypeBox);
    arpModeAttachment = std::make_unique<ComboBoxAttachment> (tree, "ARP_MODE", arpModeBox);
    arpRateAttachment = std::make_unique<ComboBoxAttachment> (tree, "ARP_RATE", arpRateBox);
    delayRateAttachment = std::make_unique<ComboBoxAttachment> (tree, "DELAY_RATE", delayRateBox);
    midiTargetAttachment = std::make_unique<ComboBoxAttachment> (tree, "MIDI_TARGET", midiTargetBox);
    lfo1SyncRateAttachment = std::make_unique<ComboBoxAttachment> (tree, "LFO1_SYNC_RATE", lfo1SyncRateBox);
    lfo2SyncRateAttachment = std::make_unique<ComboBoxAttachment> (tree, "LFO2_SYNC_RATE", lfo2SyncRateBox);

    osc1OnAttachment = std::make_unique<ButtonAttachment> (tree, "OSC1_ON", osc1OnButton);
    osc2OnAttachment = std::make_unique<ButtonAttachment> (tree, "OSC2_ON", osc2OnButton);
    lfo1OnAttachment = std::make_unique<ButtonAttachment> (tree, "LFO1_ON", lfo1OnButton);
    lfo2OnAttachment = std::make_unique<ButtonAttachment> (tree, "LFO2_ON", lfo2OnButton);
    modMatrixOnAttachment = std::make_unique<ButtonAttachment> (tree, "MOD_MATRIX_ON", modMatrixOnButton);
    fxRackAttachment = std::make_unique<ButtonAttachment> (tree, "FX_RACK_ON", fxRackButton);
    chorusAttachment = std::make_unique<ButtonAttachment> (tree, "CHORUS_ON", chorusButton);
    delayAttachment = std::make_unique<ButtonAttachment> (tree, "DELAY_ON", delayButton);
    reverbAttachment = std::make_unique<ButtonAttachment> (tree, "REVERB_ON", reverbButton);

    arpAttachment = std::make_unique<ButtonAttachment> (tree, "ARP_ON", arpButton);
    delaySyncAttachment = std::make_unique<ButtonAttachment> (tree, "DELAY_SYNC", delaySyncButton);
    midiLearnAttachment = std::make_unique<ButtonAttachment> (tree, "MIDI_LEARN", midiLearnButton);
    lfo1SyncAttachment = std::make_unique<ButtonAttachment> (tree, "LFO1_SYNC", lfo1SyncButton);
    lfo2SyncAttachment = std::make_unique<ButtonAttachment> (tree, "LFO2_SYNC", lfo2SyncButton);
    monoAttachment = std::make_unique<ButtonAttachment> (tree, "MONO_MODE", monoButton);
    legatoAttachment = std::make_unique<ButtonAttachment> (tree, "LEGATO", legatoButton);

    sampleReverseAttachment = std::make_unique<ButtonAttachment> (tree, "SAMPLE_REVERSE", sampleReverseButton);
    sampleKeyTrackAttachment = std::make_unique<ButtonAttachment> (tree, "SAMPLE_KEYTRACK", sampleKeyTrackButton);
    sampleGateAttachment = std::make_unique<ButtonAttachment> (tree, "SAMPLE_GATE", sampleGateButton);
    sampleLoopAttachment = std::make_unique<ButtonAttachment> (tree, "SAMPLE_LOOP", sampleLoopButton);

    engineModeAttachment = std::make_unique<ComboBoxAttachment> (tree, "ENGINE_MODE", engineModeBox);

    sampleLevelAttachment = std::make_unique<SliderAttachment> (tree, "SAMPLE_LEVEL", sampleLevelSlider);
    sampleTuneAttachment = std::make_unique<SliderAttachment> (tree, "SAMPLE_TUNE", sampleTuneSlider);
    sampleFineAttachment = std::make_unique<SliderAttachment> (tree, "SAMPLE_FINE", sampleFineSlider);
    sampleStartAttachment = std::make_unique<SliderAttachment> (tree, "SAMPLE_START", sampleStartSlider);
    sampleEndAttachment = std::make_unique<SliderAttachment> (tree, "SAMPLE_END", sampleEndSlider);
    sampleLoopStartAttachment = std::make_unique<SliderAttachment> (tree, "SAMPLE_LOOP_START", sampleLoopStartSlider);

    for (size_t row = 0; row < modAmountSliders.size(); ++row)
    {
        const auto prefix = "MOD" + juce::String (row + 1);
        modSourceAttachments[row] =
            std::make_unique<ComboBoxAttachment> (tree, prefix + "_SOURCE", modSourceBoxes[row]);
        modDestAttachments[row] = std::make_unique<ComboBoxAttachment> (tree, prefix + "_DEST", modDestBoxes[row]);
        modAmountAttachments[row] =
            std::make_unique<SliderAttachment> (tree, prefix + "_AMOUNT", modAmountSliders[row]);
    }

    knobAttachments.reserve (getKnobTable().size());

    for (const auto& knob : getKnobTable())
        knobAttachments.push_back (std::make_unique<SliderAttachment> (tree, knob.parameterId, this->*knob.slider));
}
