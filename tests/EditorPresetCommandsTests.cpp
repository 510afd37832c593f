/*
 * Tests the commands around the preset list: saving under a typed name, loading a chosen file,
 * reporting a sample that was not loaded, and opening the preset folder. Dialogs are bypassed by
 * handing their result straight to the editor, a typed name through saveAs or a file through
 * presetFileChosen. The tests then compare the files on disk, the editor's list and current
 * indices, and the status text, which have to agree. Item ids are 100 plus a factory index, 1000
 * plus a user index, or 1 for the placeholder.
 */
#include "EditorPresetTestSupport.h"
#include "OneShotTestFiles.h"

namespace editorPresetCommandsTests
{

using quelma::test::PresetAccess;
using quelma::test::PresetEditorTest;

using PresetCommands = PresetEditorTest;

namespace
{
// What the save dialog's "Guardar" does with the typed name (the dialog itself needs a screen).
void saveAs (QUELMAAudioProcessorEditor& editor, const juce::String& typedName)
{
    PresetAccess::saveNamedPreset (editor, typedName);
}

juce::Array<juce::File> filesUnder (const juce::File& folder)
{
    // Searches all levels and counts folders too, so a stray directory is noticed as well as a
    // stray file.
    return folder.findChildFiles (juce::File::findFilesAndDirectories, true, "*");
}
} // namespace

TEST_F (PresetCommands, TheSaveDialogOffersANameFromTheCurrentPreset)
{
    writeUserPreset ("Dark Bass 2.quelma");
    openEditor();

    EXPECT_EQ (PresetAccess::defaultSaveName (editor()), "Mi preset");

    chooseItem (100 + factoryIndex ("Neon Lead"));
    // A factory preset's name gets a suffix, while a user preset further down offers its own name
    // unchanged, so that saving it again replaces the same file.
    EXPECT_EQ (PresetAccess::defaultSaveName (editor()), "Neon Lead (mi version)");

    chooseItem (1000);
    EXPECT_EQ (PresetAccess::defaultSaveName (editor()), "Dark Bass 2");
}

TEST_F (PresetCommands, SavingWritesTheFileSelectsItAndMakesItVisible)
{
    openEditor();
    chooseItem (100 + factoryIndex ("Neon Lead"));
    // This category and the search text would both hide a new "USER - My Lead" entry, so the save
    // has to reset them for the entry to be shown.
    chooseCategory ("BASS");
    typeSearch ("sub");
    processor().parameters.getParameter ("CUTOFF")->setValueNotifyingHost (0.25f);
    // The value at the 0.25 position, as stored by the first save; the last check of this test
    // measures against it.
    const auto cutoff = raw ("CUTOFF");

    saveAs (editor(), "  My Lead  ");

    const auto file = getPresetsFolder().getChildFile ("My Lead.quelma");
    ASSERT_TRUE (file.existsAsFile());
    EXPECT_EQ (status(), "Preset guardado: My Lead");
    EXPECT_EQ (PresetAccess::categoryBox (editor()).getText(), "ALL");
    EXPECT_EQ (PresetAccess::searchBox (editor()).getText(), "");
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), -1);
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), 0);
    EXPECT_EQ (selectedId(), 1000);
    EXPECT_EQ (PresetAccess::presetBox (editor()).getText(), "USER - My Lead");

    // Saving the offered name again replaces the file and keeps one entry.
    processor().parameters.getParameter ("CUTOFF")->setValueNotifyingHost (0.75f);
    ASSERT_EQ (PresetAccess::defaultSaveName (editor()), "My Lead");
    saveAs (editor(), PresetAccess::defaultSaveName (editor()));
    EXPECT_EQ (itemTexts().size(), 1 + 61 + 1);
    EXPECT_EQ (selectedId(), 1000);

    // Puts CUTOFF back to the first save's value before loading, so a higher value afterwards can
    // only have come from the file, which must then hold the second save's 0.75 position.
    processor().parameters.getParameter ("CUTOFF")->setValueNotifyingHost (0.25f);
    ASSERT_TRUE (processor().loadPresetFromFile (file));
    EXPECT_GT (raw ("CUTOFF"), cutoff) << "the second save replaced the first";
}

TEST_F (PresetCommands, ABlankNameWritesNothingAndSaysNothing)
{
    openEditor();
    // A marker text: if the label still reads "before" at the end, no message was set in between.
    PresetAccess::statusLabel (editor()).setText ("before", juce::dontSendNotification);

    saveAs (editor(), "");
    saveAs (editor(), " \t\r\n ");

    EXPECT_TRUE (filesUnder (getPresetsFolder()).isEmpty());
    EXPECT_EQ (status(), "before");
}

TEST_F (PresetCommands, AHostileNameNeverLeavesThePresetFolder)
{
    openEditor();
    // Three levels above the preset folder. A name such as "../../Escape" would climb two levels,
    // so a file that got out that way would still be counted here.
    const auto dataFolder = getPresetsFolder().getParentDirectory().getParentDirectory().getParentDirectory();
    const auto filesBefore = filesUnder (dataFolder).size();

    struct Case
    {
        juce::String typed;
        juce::String fileName; // empty when nothing may be written
    };

    // Separators and other illegal characters are removed, not replaced: "a/../../Escape" keeps
    // "a", "..", ".." and "Escape" and becomes "a....Escape". Names are refused when nothing is
    // left, as with "///", when the remainder starts with a dot or "~", or when it is the reserved
    // device name CON. So "../../Escape" fails because it shrinks to "....Escape".
    const Case cases[] = {
        { "../../Escape", {} },
        { "..\\..\\Escape", {} },
        { "a/../../Escape", "a....Escape.quelma" },
        { "/etc/passwd", "etcpasswd.quelma" },
        { "a/b:c*d?e", "abcde.quelma" },
        { "Tab\tand\nnewline", "Tabandnewline.quelma" },
        { "..", {} },
        { ".hidden", {} },
        { "~root", {} },
        { "CON", {} },
        { "///", {} },
    };

    int written = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed.toStdString());
        saveAs (editor(), c.typed);

        if (c.fileName.isEmpty())
        {
            EXPECT_EQ (status(), "Error guardando preset");
            continue;
        }

        ++written;
        // The message repeats the typed name without its outer spaces, not the name of the file
        // that was written.
        EXPECT_EQ (status(), "Preset guardado: " + c.typed.trim());
        EXPECT_TRUE (getPresetsFolder().getChildFile (c.fileName).existsAsFile());
        EXPECT_EQ (PresetAccess::presetBox (editor()).getText(),
                   "USER - " + c.fileName.upToLastOccurrenceOf (".", false, false));
    }

    // A very long name is shortened to a legal one, still inside the folder.
    saveAs (editor(), juce::String::repeatedString ("x", 600));
    // The message carries all 600 characters although the file name is shorter.
    EXPECT_EQ (status(), "Preset guardado: " + juce::String::repeatedString ("x", 600));
    ++written;

    // Four cases of the table and the long name write a file, each under a different name, so the
    // total grows by exactly 5. A refused name that still left a file behind would break the sum.
    EXPECT_EQ (filesUnder (dataFolder).size(), filesBefore + written);
    for (const auto& file : filesUnder (getPresetsFolder()))
        EXPECT_EQ (file.getParentDirectory(), getPresetsFolder()) << file.getFullPathName();
}

TEST_F (PresetCommands, AFailedSaveReportsAnErrorAndKeepsTheList)
{
    writeUserPreset ("Other.quelma");
    // A folder already holds the target name, so the save cannot put a file there.
    getPresetsFolder().getChildFile ("Taken.quelma").createDirectory();
    openEditor();
    chooseItem (100 + factoryIndex ("Neon Lead"));
    const auto textsBefore = itemTexts();

    saveAs (editor(), "Taken");

    EXPECT_EQ (status(), "Error guardando preset");
    EXPECT_TRUE (getPresetsFolder().getChildFile ("Taken.quelma").isDirectory());
    EXPECT_EQ (itemTexts(), textsBefore);
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), factoryIndex ("Neon Lead"));
}

TEST_F (PresetCommands, SavingUnderANameDifferingOnlyInCaseSelectsTheFileJustWritten)
{
    writeUserPreset ("Dark Bass 2.quelma");
    openEditor();

    saveAs (editor(), "dark bass 2");

    const auto& files = PresetAccess::userPresetFiles (editor());
    const auto position = PresetAccess::currentUserIndex (editor());
    ASSERT_GE (position, 0);
    EXPECT_TRUE (files[(size_t) position].getFileName().equalsIgnoreCase ("dark bass 2.quelma"));
    // Where file names ignore case both names mean one file, and its spelling on disk may be the
    // old or the new one, hence the looser check above. Elsewhere two files exist, and the
    // selection has to be the one just saved, not its twin.
    if (! juce::File::areFileNamesCaseSensitive())
        EXPECT_EQ (files.size(), 1u);
    else
        EXPECT_EQ (files[(size_t) position].getFileName(), "dark bass 2.quelma");
}

TEST_F (PresetCommands, LoadingAChosenFileAppliesItOrRefusesItAndKeepsTheState)
{
    quelma::test::TemporaryFolder elsewhere;
    const auto outside = writePresetAt (elsewhere.file ("Outside.quelma"), 4321.0f);
    const auto inside = writeUserPreset ("Inside.quelma", 2468.0f);
    openEditor();

    // Cancelled: nothing.
    PresetAccess::statusLabel (editor()).setText ("before", juce::dontSendNotification);
    // An empty File is what a JUCE file chooser returns when it is cancelled.
    PresetAccess::presetFileChosen (editor(), juce::File());
    EXPECT_EQ (status(), "before");

    chooseItem (100 + factoryIndex ("Neon Lead"));
    // Marks the preset so that the button is on; only then can the check below show that loading
    // an outside file turns it off.
    clickFavorite();
    ASSERT_TRUE (PresetAccess::favoriteButton (editor()).getToggleState());

    PresetAccess::presetFileChosen (editor(), outside);
    EXPECT_EQ (status(), "Preset cargado");
    EXPECT_NEAR (raw ("CUTOFF"), 4321.0f, 0.01f);
    // The file is not in the preset folder and has no list entry, so the box shows the placeholder
    // and both indices are -1.
    EXPECT_EQ (selectedId(), 1);
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), -1);
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), -1);
    EXPECT_FALSE (PresetAccess::favoriteButton (editor()).getToggleState()) << "no preset is current";

    PresetAccess::presetFileChosen (editor(), inside);
    EXPECT_EQ (status(), "Preset cargado");
    EXPECT_NEAR (raw ("CUTOFF"), 2468.0f, 0.01f);
    // This file is in the preset folder, so choosing it through the dialog also selects its entry,
    // the only user file at index 0.
    EXPECT_EQ (selectedId(), 1000);
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), 0);

    const auto before = stateText();
    struct Case
    {
        const char* name;
        // Called inside the loop, so each file is made just before it is loaded. The functions
        // hold references to the local folder and preset, which outlive the loop.
        std::function<juce::File()> make;
    };
    const Case cases[] = {
        { "not XML",
          [&]
          {
              auto f = elsewhere.file ("text.quelma");
              f.replaceWithText ("hello there");
              return f;
          } },
        { "another root",
          [&]
          {
              auto f = elsewhere.file ("root.quelma");
              f.replaceWithText ("<?xml version=\"1.0\"?><SYNTH><PARAM id=\"CUTOFF\" value=\"40\"/></SYNTH>");
              return f;
          } },
        { "empty file",
          [&]
          {
              auto f = elsewhere.file ("empty.quelma");
              f.create();
              return f;
          } },
        { "truncated",
          [&]
          {
              auto f = elsewhere.file ("cut.quelma");
              // Keeps only the first 80 characters of a good preset, so the XML breaks off early.
              f.replaceWithText (inside.loadFileAsString().substring (0, 80));
              return f;
          } },
        { "a folder", [&] { return elsewhere.get(); } },
        { "missing", [&] { return elsewhere.file ("missing.quelma"); } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        PresetAccess::presetFileChosen (editor(), c.make());
        EXPECT_EQ (status(), "Preset invalido");
        EXPECT_EQ (stateText(), before);
        // A refused file must leave the last good preset current and shown, with the parameters as
        // they were.
        EXPECT_EQ (PresetAccess::currentUserIndex (editor()), 0);
        EXPECT_EQ (selectedId(), 1000);
    }
}

TEST_F (PresetCommands, APresetWhoseSampleIsRefusedLoadsAndSaysSoKeepingTheLoadedSample)
{
    quelma::test::TemporaryFolder folder;
    const auto sample = folder.file ("Kick.wav");
    ASSERT_TRUE (
        quelma::test::writeSampleFile (sample, quelma::test::sineWave (1, 4800, 100.0, 48000.0, 0.5f), 48000.0));
    const auto notAudio = folder.file ("notes.wav");
    // The name ends in .wav but the content is text, so the refusal has to come from reading the
    // file.
    ASSERT_TRUE (notAudio.replaceWithText ("not a sample"));

    const auto presetNaming = [] (const juce::File& target, const juce::File& samplePath)
    {
        juce::XmlElement root ("PARAMETERS");
        root.setAttribute ("ONE_SHOT_PATH", samplePath.getFullPathName());
        // An ASSERT macro returns without a value and would not compile in a function that returns
        // a File, so EXPECT is used.
        EXPECT_TRUE (root.writeTo (target));
        return target;
    };
    const auto refusing = presetNaming (folder.file ("Refusing.quelma"), notAudio);
    // The same preset is also stored in the preset folder, so the refusal is tested through the
    // dialog path and through the list, where the message also carries the preset name.
    presetNaming (getPresetsFolder().getChildFile ("Refusing.quelma"), notAudio);
    presetNaming (getPresetsFolder().getChildFile ("With Kick.quelma"), sample);

    openEditor();
    // Loads a good sample first, so there is one that the refused presets could wrongly drop.
    PresetAccess::oneShotFileChosen (editor(), sample);

    PresetAccess::presetFileChosen (editor(), refusing);
    EXPECT_EQ (status(), "Preset cargado (sample no cargado)");
    EXPECT_EQ (processor().getOneShotPath(), sample.getFullPathName());

    chooseItem (1000);
    EXPECT_EQ (status(), "Preset cargado: Refusing (sample no cargado)");
    EXPECT_EQ (processor().getOneShotPath(), sample.getFullPathName());

    // Sorted by name, Refusing is user index 0 and With Kick is index 1, hence id 1001. Its sample
    // can be read, so the message has no addition.
    chooseItem (1001);
    EXPECT_EQ (status(), "Preset cargado: With Kick");
}

TEST_F (PresetCommands, FolderRecreatesAMissingPresetFolderAndSaysSo)
{
    openEditor();
    getPresetsFolder().deleteRecursively();
    ASSERT_TRUE (getPresetsFolder().isDirectory()) << "asking for the folder makes it";
    // Removed again because the check above has just recreated it; the click needs to find the
    // folder missing.
    getPresetsFolder().deleteRecursively();

    PresetAccess::openFolderButton (editor()).onClick();

    EXPECT_TRUE (getPresetsFolder().getParentDirectory().getChildFile ("Presets").isDirectory());
    EXPECT_EQ (status(), "Carpeta de presets abierta");
}

} // namespace editorPresetCommandsTests
