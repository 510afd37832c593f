/*
 * Checks how the editor notices changes made to the preset folder by others. The tests open an
 * editor on a prepared folder, change files behind its back and call its timer by hand; on the
 * 90th tick the number of files is compared and the list is read again if it differs. The folder
 * guard is created before the editor, so it cleans up after the editor is gone.
 */
#include "EditorTestSupport.h"
#include "presets/PresetFiles.h"

#include <gtest/gtest.h>

#include <algorithm>

// Gives the tests direct access to the editor's own members. The tag type is only declared here
// and never needs a body. The functions return references, so a test can set a selection and can
// keep seeing the list as rescans refill it.
template <> struct EditorTestAccess<struct PresetPollTests>
{
    static std::vector<juce::File>& userFiles (QUELMAAudioProcessorEditor& e) { return e.userPresetFiles; }
    static int& currentUserIndex (QUELMAAudioProcessorEditor& e) { return e.currentUserIndex; }
    static int& currentFactoryIndex (QUELMAAudioProcessorEditor& e) { return e.currentFactoryIndex; }
};

namespace editorPresetPollTests
{

namespace
{
using Access = EditorTestAccess<PresetPollTests>;

// The preset folder holds only what the test puts there, and nothing is left behind.
struct CleanPresetFolder
{
    CleanPresetFolder() { clear(); }
    ~CleanPresetFolder() { clear(); }

    void clear() const
    {
        // Looks only at the top level and only at preset files; anything else in the folder is
        // left alone.
        for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, "*.quelma"))
            file.deleteFile();
    }

    juce::File add (const juce::String& name) const
    {
        const auto file = folder.getChildFile (name + ".quelma");
        // An empty root element is enough, since these tests list files and do not load them. The
        // content is the same for each name, so the sizes are equal too.
        file.replaceWithText ("<?xml version=\"1.0\"?><PARAMETERS/>");
        return file;
    }

    // Its initialiser runs before the constructor's body, so clear() can already use it there.
    const juce::File folder = getPresetsFolder();
};

std::vector<juce::String> names (const std::vector<juce::File>& files)
{
    std::vector<juce::String> result;
    for (const auto& file : files)
        result.push_back (file.getFileNameWithoutExtension());
    return result;
}

void tick (QUELMAAudioProcessorEditor& editor, int times)
{
    // Calls the callback directly, so the number of ticks is exact and no real time has to pass.
    for (int i = 0; i < times; ++i)
        editor.timerCallback();
}
} // namespace

TEST (EditorPresetPoll, FolderChangesFromOutsideShowWithinNinetyTicks)
{
    CleanPresetFolder presets;
    ASSERT_TRUE (presets.folder.isDirectory());
    presets.add ("Bravo");

    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    ASSERT_EQ (names (Access::userFiles (editor)), std::vector<juce::String>{ "Bravo" });

    presets.add ("Alpha");
    // One tick short of the limit: the new file is on disk but must not be listed yet.
    tick (editor, 89);
    EXPECT_EQ (Access::userFiles (editor).size(), 1u);
    tick (editor, 1);
    EXPECT_EQ (names (Access::userFiles (editor)), (std::vector<juce::String>{ "Alpha", "Bravo" }));

    // A selected user preset is found again after the rescan, even where the list order moved.
    Access::currentUserIndex (editor) = 0;
    Access::currentFactoryIndex (editor) = -1;
    presets.add ("Aardvark");
    tick (editor, 90);
    ASSERT_EQ (names (Access::userFiles (editor)), (std::vector<juce::String>{ "Aardvark", "Alpha", "Bravo" }));
    // Index 0 was Alpha; Aardvark sorts ahead of it, so the same file is now at index 1.
    EXPECT_EQ (Access::currentUserIndex (editor), 1);

    // Renaming keeps the count, so nothing is rescanned.
    presets.folder.getChildFile ("Bravo.quelma").moveFileTo (presets.folder.getChildFile ("Zulu.quelma"));
    tick (editor, 90);
    EXPECT_EQ (names (Access::userFiles (editor)), (std::vector<juce::String>{ "Aardvark", "Alpha", "Bravo" }));

    // Removing the selected file leaves no user preset selected.
    presets.folder.getChildFile ("Alpha.quelma").deleteFile();
    tick (editor, 90);
    // The count fell from 3 to 2, which triggers the rescan, and that also brings in the earlier
    // rename to Zulu.
    EXPECT_EQ (names (Access::userFiles (editor)), (std::vector<juce::String>{ "Aardvark", "Zulu" }));
    EXPECT_EQ (Access::currentUserIndex (editor), -1);
}

TEST (EditorPresetPoll, TheSelectionStaysOnTheExactFileWhenNamesDifferOnlyInCase)
{
    CleanPresetFolder presets;
    const auto lower = presets.add ("pad");
    const auto upper = presets.add ("Pad");
    // Two separate files are needed. Where names ignore case, the second add overwrites the first
    // and only one file is found. Equal sizes make sure that only the name tells the two apart.
    if (lower == upper || ! upper.existsAsFile() || lower.getSize() != upper.getSize() ||
        presets.folder.getNumberOfChildFiles (juce::File::findFiles, "*.quelma") != 2)
        GTEST_SKIP() << "file names ignore case here";

    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;
    auto& files = Access::userFiles (editor);
    ASSERT_EQ (files.size(), 2u);

    for (const auto& selected : { lower, upper })
    {
        SCOPED_TRACE (selected.getFileName());
        const auto position = (int) (std::find (files.begin(), files.end(), selected) - files.begin());
        Access::currentUserIndex (editor) = position;
        Access::currentFactoryIndex (editor) = -1;

        // Each round adds a different name, so the count grows from 2 to 3 and then to 4, and each
        // round gets its rescan.
        presets.add (selected == lower ? "Zulu" : "Yankee");
        tick (editor, 90);
        // Asserted before the index is used, as a lost selection would be -1 and read outside the
        // list.
        ASSERT_TRUE (juce::isPositiveAndBelow (Access::currentUserIndex (editor), (int) files.size()));
        EXPECT_EQ (files[(size_t) Access::currentUserIndex (editor)].getFullPathName(), selected.getFullPathName());
    }
}

} // namespace editorPresetPollTests
