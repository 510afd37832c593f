/*
 * Checks how the editor picks, stores and restores its window width. The pure choices, width from
 * screen area and stored file, height from width, are called as static functions through Access,
 * with no window open. The later tests open a real editor in a rig and follow the width out to the
 * file, by closing or by a timer tick, and back in when the next editor opens. Those that write
 * the shared width file hold a WidthFileGuard, so no test sees another's value.
 */
#include "EditorTestSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

// The tag WindowSizeTests is only declared, never defined; it just selects this specialization.
// The members forward straight to the editor, so the tests run its real code, and sizeDirty
// returns a reference to the live flag.
template <> struct EditorTestAccess<struct WindowSizeTests>
{
    static int choose (std::optional<juce::Rectangle<int>> area, const juce::File& file)
    {
        return QUELMAAudioProcessorEditor::chooseWindowWidth (area, file);
    }
    static int heightFor (int width) { return QUELMAAudioProcessorEditor::heightForWidth (width); }
    static bool& sizeDirty (QUELMAAudioProcessorEditor& e) { return e.sizeDirty; }
    static void save (QUELMAAudioProcessorEditor& e) { e.saveWindowWidth(); }
};

namespace editorWindowSizeTests
{

namespace
{
using Access = EditorTestAccess<WindowSizeTests>;

juce::Rectangle<int> area (int width, int height)
{
    return { 0, 0, width, height };
}

// Each test starts without a stored width and leaves none behind.
struct WidthFileGuard
{
    WidthFileGuard() { file.deleteRecursively(); }
    ~WidthFileGuard() { file.deleteRecursively(); }
    const juce::File file = QUELMAAudioProcessorEditor::getWindowSizeFile();
};
} // namespace

TEST (EditorWindowSize, OpeningWidthFitsTheScreen)
{
    const struct
    {
        std::optional<juce::Rectangle<int>> area;
        // The first two areas differ only in height, so 1738 is set by the height of 1040. 1280 x
        // 680 ends at the lower limit 1140, the two big screens at the upper limit 1900.
        int width;
    } cases[]{
        { area (1920, 1040), 1738 }, { area (1920, 1080), 1766 }, { area (2560, 1400), 1900 },
        { area (3840, 2100), 1900 }, { area (1280, 680), 1140 },  { std::nullopt, 1472 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Access::choose (c.area, {}), c.width);
}

TEST (EditorWindowSize, StoredWidthIsUsedOnlyWhenItIsAWidthInRange)
{
    quelma::test::TemporaryFolder folder;
    const auto file = folder.file ("window.txt");

    // A number from 1140 to 1900 is used, cut to the width of the area but never below 1140: 1900
    // becomes 1366 on a 1366 wide area and 1140 on a 1000 wide one. Other contents fall back to
    // the screen's own choice, 1738. The 20-digit entry is 2^64 + 1500, which would wrap to a
    // valid 1500 in 64 bits.
    const struct
    {
        const char* contents;
        juce::Rectangle<int> area;
        int width;
    } cases[]{
        { "1500", area (1920, 1040), 1500 },
        { "1900", area (1366, 768), 1366 },
        { "1900", area (1000, 600), 1140 },
        { "  \r\n1500\n\t ", area (1920, 1040), 1500 },
        { "1500px", area (1920, 1040), 1500 },
        { "1139", area (1920, 1040), 1738 },
        { "1901", area (1920, 1040), 1738 },
        { "wide", area (1920, 1040), 1738 },
        { "", area (1920, 1040), 1738 },
        { "-1500", area (1920, 1040), 1738 },
        { "+1500", area (1920, 1040), 1500 },
        // Far beyond int: must not wrap round into the valid range.
        { "18446744073709553116", area (1920, 1040), 1738 },
        { "1.5e3", area (1920, 1040), 1738 },
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (file.replaceWithText (c.contents, false, false, "\n"));
        EXPECT_EQ (Access::choose (c.area, file), c.width) << "\"" << c.contents << "\"";
    }

    file.deleteFile();
    EXPECT_EQ (Access::choose (area (1920, 1040), file), 1738);

    // A folder in its place, or a file far too big to be ours, is ignored.
    file.createDirectory();
    EXPECT_EQ (Access::choose (area (1920, 1040), file), 1738);
    file.deleteRecursively();

    {
        // The file starts with a valid 1500 and grows to 200004 bytes, so only its size can rule
        // it out.
        juce::FileOutputStream out (file);
        out << "1500";
        for (int i = 0; i < 20000; ++i)
            out << "          ";
    }
    EXPECT_EQ (Access::choose (area (1920, 1040), file), 1738);
}

TEST (EditorWindowSize, HeightFollowsTheWidth)
{
    // The height is the width divided by 1.9, rounded to nearest: 1141 / 1.9 = 600.53 gives 601,
    // and 1899 / 1.9 = 999.47 gives 999.
    EXPECT_EQ (Access::heightFor (1140), 600);
    EXPECT_EQ (Access::heightFor (1141), 601);
    EXPECT_EQ (Access::heightFor (1500), 789);
    EXPECT_EQ (Access::heightFor (1738), 915);
    EXPECT_EQ (Access::heightFor (1899), 999);
    EXPECT_EQ (Access::heightFor (1900), 1000);
}

TEST (EditorWindowSize, WidthFileLivesInTheUserDataFolder)
{
    const auto file = QUELMAAudioProcessorEditor::getWindowSizeFile();
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    EXPECT_EQ (file, documents.getChildFile ("VARNEL").getChildFile ("QUELMA").getChildFile ("window.txt"));
    EXPECT_TRUE (file.getParentDirectory().isDirectory());
}

TEST (EditorWindowSize, ClosingAfterAResizeStoresTheWidthAndTheNextWindowOpensAtIt)
{
    // Declared before the rigs so that it is destroyed after them; a closing editor may write the
    // file once more.
    WidthFileGuard guard;

    {
        quelma::test::EditorRig rig;
        rig.editor->setSize (1300, 684);
    }

    EXPECT_EQ (guard.file.loadFileAsString(), "1300");

    // Without a screen the user area is 1600 wide, so the stored width fits.
    quelma::test::EditorRig rig;
    EXPECT_EQ (rig.editor->getWidth(), 1300);
    EXPECT_EQ (rig.editor->getHeight(), 684);
}

TEST (EditorWindowSize, AWidthOutsideTheLimitsIsNotStoredButClearsTheMark)
{
    WidthFileGuard guard;
    ASSERT_TRUE (guard.file.replaceWithText ("1500"));

    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    // One width below 1140 and one above 1900. The mark must clear even though nothing is stored,
    // or later ticks would keep trying to save the same width.
    for (const auto width : { 1000, 2400 })
    {
        editor.setSize (width, 800);
        EXPECT_TRUE (Access::sizeDirty (editor));
        Access::save (editor);
        EXPECT_FALSE (Access::sizeDirty (editor));
        EXPECT_EQ (guard.file.loadFileAsString(), "1500");
    }
}

TEST (EditorWindowSize, TimerTickStoresAMarkedWidthOnce)
{
    WidthFileGuard guard;
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    // The constructor's closing layout marks the size, so the first tick writes it.
    editor.timerCallback();
    EXPECT_EQ (guard.file.loadFileAsString(), juce::String (editor.getWidth()));
    EXPECT_FALSE (Access::sizeDirty (editor));

    // An unmarked size is not written again.
    guard.file.deleteFile();
    editor.timerCallback();
    EXPECT_FALSE (guard.file.exists());

    editor.setSize (1444, 760);
    editor.timerCallback();
    EXPECT_EQ (guard.file.loadFileAsString(), "1444");
}

} // namespace editorWindowSizeTests
