/*
 * Builds the sample controls and connects the load and clear buttons to the processor. Loading
 * runs from the button through an asynchronous file chooser to its callback, which passes the
 * chosen file to the processor. The name label changes only after the processor accepts a file,
 * while a refusal is reported in the shared status label. The processor owns the sample state, and
 * the label is a copy that has to be refreshed from it.
 */
#include "editor/PluginEditor.h"

namespace
{
const juce::String noSampleText ("NO SAMPLE LOADED");
const juce::String sampleNotLoadedText ("Sample no cargado: ");
} // namespace

void QUELMAAudioProcessorEditor::setUpSamplePanel()
{
    sampleReverseButton.setButtonText ("REVERSE");
    sampleKeyTrackButton.setButtonText ("KEY TRACK");
    sampleGateButton.setButtonText ("GATE");
    sampleLoopButton.setButtonText ("LOOP");

    // Item ids start at 1 because JUCE reserves 0 for "nothing selected".
    engineModeBox.addItemList ({ "SYNTH", "SAMPLE", "HYBRID" }, 1);
    styleComboBox (engineModeBox);
    addAndMakeVisible (engineModeBox);

    for (auto* component :
         std::initializer_list<juce::Component*>{ &loadOneShotButton, &clearOneShotButton, &sampleReverseButton,
                                                  &sampleKeyTrackButton, &sampleGateButton, &sampleLoopButton })
        addAndMakeVisible (component);

    const std::pair<juce::Slider*, const char*> sliders[] = {
        { &sampleLevelSlider, "LEVEL" }, { &sampleTuneSlider, "TUNE" }, { &sampleFineSlider, "FINE" },
        { &sampleStartSlider, "START" }, { &sampleEndSlider, "END" },   { &sampleLoopStartSlider, "LOOP START" },
    };

    for (const auto& [slider, caption] : sliders)
    {
        slider->setName (caption);
        styleRotarySlider (*slider, {});
        addAndMakeVisible (slider);
    }

    // The sample region needs finer control than a 250-pixel drag gives.
    sampleStartSlider.setMouseDragSensitivity (350);
    sampleLoopStartSlider.setMouseDragSensitivity (350);
    sampleEndSlider.setMouseDragSensitivity (350);

    sampleNameLabel.setText (noSampleText, juce::dontSendNotification);
    sampleNameLabel.setColour (juce::Label::textColourId, juce::Colour (0xffaab6c8));
    sampleNameLabel.setFont (juce::Font (9.2f, juce::Font::bold));
    sampleNameLabel.setJustificationType (juce::Justification::centredLeft);
    addAndMakeVisible (sampleNameLabel);
    // The processor can outlive an editor window, so a newly opened editor may find a sample
    // already loaded and must replace the placeholder text.
    showLoadedSampleName();

    loadOneShotButton.onClick = [this] { showOneShotChooser(); };
    clearOneShotButton.onClick = [this] { clearOneShotClicked(); };
}

void QUELMAAudioProcessorEditor::showOneShotChooser()
{
    // The chooser is kept in a member because launchAsync returns at once and destroying the
    // chooser would close its dialog. A second click replaces the previous chooser.
    oneShotChooser =
        std::make_unique<juce::FileChooser> ("Load one-shot", juce::File(), "*.wav;*.aif;*.aiff", true, false);

    oneShotChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                 [this] (const juce::FileChooser& chooser) { oneShotFileChosen (chooser); });
}

void QUELMAAudioProcessorEditor::oneShotFileChosen (const juce::FileChooser& chooser)
{
    // A cancelled dialog gives an empty File, which loadChosenOneShot ignores.
    loadChosenOneShot (chooser.getResult());
}

void QUELMAAudioProcessorEditor::loadChosenOneShot (const juce::File& file)
{
    // Cancelling, picking a folder or choosing a file that has since vanished leaves the current
    // sample and both labels as they were.
    if (file.getFullPathName().isEmpty() || ! file.existsAsFile())
        return;

    // On failure the name label is left alone and the message goes to the status label, where
    // updateStatusLine holds it for a while before the MIDI learn line returns.
    if (audioProcessor.loadOneShot (file))
        sampleNameLabel.setText (audioProcessor.getOneShotName(), juce::dontSendNotification);
    else
        statusLabel.setText (sampleNotLoadedText + file.getFileName(), juce::dontSendNotification);
}

void QUELMAAudioProcessorEditor::clearOneShotClicked()
{
    audioProcessor.clearOneShot();
    sampleNameLabel.setText (noSampleText, juce::dontSendNotification);
}

// The label names the sample the processor holds, also one that came with the host state or a preset file.
void QUELMAAudioProcessorEditor::showLoadedSampleName()
{
    sampleNameLabel.setText (audioProcessor.isOneShotLoaded() ? audioProcessor.getOneShotName() : noSampleText,
                             juce::dontSendNotification);
}
