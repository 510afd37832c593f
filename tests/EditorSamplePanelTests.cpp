/*
 * Checks the sample panel: its fixed texts, and how the name label and status line follow the
 * sample held by the processor. Samples arrive by each route in turn: chosen in the panel, loaded
 * through the processor, named by a preset, or restored from host state. The label is read at once
 * after a panel action, but after a host change only once timerCallback() has run. Sample files
 * live in a temporary folder that lasts as long as its test.
 */
#include "EditorPresetTestSupport.h"
#include "OneShotTestFiles.h"

namespace editorSamplePanelTests
{

using quelma::test::PresetAccess;
using quelma::test::PresetEditorTest;

using SamplePanel = PresetEditorTest;

TEST_F (SamplePanel, IsSetUpWithItsTextsItemsAndDragLengths)
{
    openEditor();

    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "NO SAMPLE LOADED");

    auto& modes = PresetAccess::engineModeBox (editor());
    // ASSERT, because the lines below would ask for items that are not there.
    ASSERT_EQ (modes.getNumItems(), 3);
    EXPECT_EQ (modes.getItemText (0), "SYNTH");
    EXPECT_EQ (modes.getItemText (2), "HYBRID");
    // Ids run one ahead of the index, since JUCE keeps id 0 for nothing selected.
    EXPECT_EQ (modes.getItemId (1), 2);

    juce::StringArray texts;
    for (auto* button : PresetAccess::sampleSwitches (editor()))
        texts.add (button->getButtonText());
    EXPECT_EQ (texts, juce::StringArray ({ "REVERSE", "KEY TRACK", "GATE", "LOOP" }));

    const auto sliders = PresetAccess::sampleSliders (editor());
    // Both arrays follow the order of sampleSliders() and must hold an entry for each slider it
    // returns, or the loop reads past their end.
    const int expectedDrag[] = { 250, 250, 250, 350, 350, 350 };
    const char* captions[] = { "LEVEL", "TUNE", "FINE", "START", "END", "LOOP START" };
    for (size_t i = 0; i < sliders.size(); ++i)
    {
        EXPECT_EQ (sliders[i]->getMouseDragSensitivity(), expectedDrag[i]) << captions[i];
        EXPECT_EQ (sliders[i]->getName(), captions[i]);
        EXPECT_TRUE (sliders[i]->isVisible());
    }
}

TEST_F (SamplePanel, LoadingShowsTheSampleNameAndAFailedChoiceKeepsTheLoadedOne)
{
    quelma::test::TemporaryFolder folder;
    const auto good = folder.file ("Kick Deep.wav");
    ASSERT_TRUE (quelma::test::writeSampleFile (good, quelma::test::sineWave (1, 4800, 100.0, 48000.0, 0.5f), 48000.0));
    const auto broken = folder.file ("broken.wav");
    // Begins like a WAV file but has no valid content, so the failure comes from reading it and
    // not from a missing file.
    broken.replaceWithText ("RIFF but not really");

    openEditor();
    PresetAccess::oneShotFileChosen (editor(), good);
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), processor().getOneShotName());
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "Kick Deep");
    // An unchanged generation shows that a refused file leaves the loaded sample untouched, and
    // does not clear and reload it.
    const auto generation = processor().getOneShotGeneration();

    // Four ways to fail: unreadable content, a folder, a file that does not exist, and the empty
    // File that a cancelled JUCE chooser returns.
    for (const auto& file : { broken, folder.get(), folder.file ("missing.wav"), juce::File() })
    {
        SCOPED_TRACE (file.getFullPathName().toStdString());
        PresetAccess::oneShotFileChosen (editor(), file);
        EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "Kick Deep");
        EXPECT_TRUE (processor().isOneShotLoaded());
        EXPECT_EQ (processor().getOneShotGeneration(), generation);
    }
}

TEST_F (SamplePanel, ARefusedSampleIsNamedInTheStatusLineForAFewSeconds)
{
    quelma::test::TemporaryFolder folder;
    const auto good = folder.file ("Kick Deep.wav");
    ASSERT_TRUE (quelma::test::writeSampleFile (good, quelma::test::sineWave (1, 4800, 100.0, 48000.0, 0.5f), 48000.0));
    const auto broken = folder.file ("broken.wav");
    broken.replaceWithText ("RIFF but not really");
    const auto status = [this] { return PresetAccess::statusLabel (editor()).getText(); };

    openEditor();
    PresetAccess::oneShotFileChosen (editor(), good);
    // A known text, so that the message checked below can only come from the refused file.
    PresetAccess::statusLabel (editor()).setText ("before", juce::dontSendNotification);

    PresetAccess::oneShotFileChosen (editor(), broken);
    EXPECT_EQ (status(), "Sample no cargado: broken.wav");
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "Kick Deep");
    EXPECT_EQ (processor().getOneShotName(), "Kick Deep");

    // The timer keeps it up for three seconds before the MIDI-learn line returns.
    for (int i = 0; i < 89; ++i)
        editor().timerCallback();
    EXPECT_EQ (status(), "Sample no cargado: broken.wav");
    for (int i = 0; i < 3; ++i)
        editor().timerCallback();
    EXPECT_NE (status(), "Sample no cargado: broken.wav");

    // A sample that loads says nothing there.
    PresetAccess::statusLabel (editor()).setText ("before", juce::dontSendNotification);
    PresetAccess::oneShotFileChosen (editor(), good);
    EXPECT_EQ (status(), "before");
}

TEST_F (SamplePanel, ClearForgetsTheSampleAndWorksWithNoneLoaded)
{
    quelma::test::TemporaryFolder folder;
    const auto good = folder.file ("Snare.wav");
    ASSERT_TRUE (quelma::test::writeSampleFile (good, quelma::test::sineWave (2, 2400, 200.0, 48000.0, 0.5f), 48000.0));
    openEditor();
    PresetAccess::oneShotFileChosen (editor(), good);
    ASSERT_TRUE (processor().isOneShotLoaded());

    // The first round clears a loaded sample, the second finds none. The generation must rise both
    // times, so whoever watches it is told of a clear even when nothing was loaded.
    for (int i = 0; i < 2; ++i)
    {
        const auto generation = processor().getOneShotGeneration();
        PresetAccess::clearOneShotButton (editor()).onClick();
        EXPECT_FALSE (processor().isOneShotLoaded());
        EXPECT_EQ (processor().getDisplayOneShot(), nullptr);
        EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "NO SAMPLE LOADED");
        EXPECT_GT (processor().getOneShotGeneration(), generation);
    }
}

TEST_F (SamplePanel, TheLabelNamesASampleThatCameWithoutThePanel)
{
    quelma::test::TemporaryFolder folder;
    const auto sample = folder.file ("Vox Hit.wav");
    ASSERT_TRUE (
        quelma::test::writeSampleFile (sample, quelma::test::sineWave (1, 2400, 300.0, 48000.0, 0.5f), 48000.0));

    openEditor();
    // Goes past the panel, so the editor's own loading code has no part in setting the label.
    ASSERT_TRUE (processor().loadOneShot (sample));

    // A reopened window names the sample it finds loaded.
    rig->editor.reset (static_cast<QUELMAAudioProcessorEditor*> (processor().createEditor()));
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "Vox Hit");

    // A preset file naming a sample that is gone clears it, and the label and the status line say so.
    const auto preset = getPresetsFolder().getChildFile ("With Sample.quelma");
    preset.replaceWithText ("<?xml version=\"1.0\"?>\n<PARAMETERS ONE_SHOT_PATH=\"" +
                            folder.file ("gone.wav").getFullPathName() + "\"/>");
    // The file was written after the editor opened, so the folder has to be read again before the
    // list is rebuilt from it.
    PresetAccess::scanUserPresets (editor());
    PresetAccess::refreshPresetList (editor());
    // Id 1000 is the one user preset here, as SetUp() emptied the folder and a single file was
    // written since.
    chooseItem (1000);
    ASSERT_EQ (status(), "Preset cargado: With Sample (sample no cargado)");
    EXPECT_FALSE (processor().isOneShotLoaded());
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "NO SAMPLE LOADED");
}

TEST_F (SamplePanel, TheLabelFollowsASampleTheHostStateBringsWhileTheWindowIsOpen)
{
    quelma::test::TemporaryFolder folder;
    const auto sample = folder.file ("Stored Hit.wav");
    ASSERT_TRUE (
        quelma::test::writeSampleFile (sample, quelma::test::sineWave (1, 2400, 300.0, 48000.0, 0.5f), 48000.0));

    juce::MemoryBlock withSample;
    {
        // A second processor produces the state and is gone before the editor opens, so the sample
        // can reach the tested one through the saved block alone.
        QUELMAAudioProcessor source;
        ASSERT_TRUE (source.loadOneShot (sample));
        source.getStateInformation (withSample);
    }

    openEditor();
    // Shows that a tick without a sample leaves the label alone, so the later change must come
    // from the restored state.
    editor().timerCallback();
    ASSERT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "NO SAMPLE LOADED");

    processor().setStateInformation (withSample.getData(), (int) withSample.getSize());
    editor().timerCallback();
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "Stored Hit");

    // Called on the processor and not through the button, so the editor can learn of it only in
    // the next tick.
    processor().clearOneShot();
    editor().timerCallback();
    EXPECT_EQ (PresetAccess::sampleNameLabel (editor()).getText(), "NO SAMPLE LOADED");
}

} // namespace editorSamplePanelTests
