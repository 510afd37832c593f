/*
 * Drives the editor's theme handling through its file, its button and its set-up. Opening an
 * editor or calling readThemeFile carries the file's word into the process-wide lightTheme flag
 * and the editor's themeBlend; toggling goes the other way, changing the flag, the file, the
 * button text and the control colours. The flag and the file outlive an editor, so the fixture
 * resets both around each test. The file sits at the path the editor itself uses, so these tests
 * must not run in parallel with each other.
 */
#include "EditorTestSupport.h"
#include "editor/ThemeColours.h"

#include <gtest/gtest.h>

#if JUCE_LINUX || JUCE_MAC
#include <sys/stat.h>
#endif

// Tagged with a type of this file's own, so it cannot clash with the specialisations in other test
// files.
template <> struct EditorTestAccess<struct ThemeSwitchingTests>
{
    static void readThemeFile (QUELMAAudioProcessorEditor& e) { e.readThemeFile(); }
    static void toggleTheme (QUELMAAudioProcessorEditor& e) { e.toggleTheme(); }
    static float themeBlend (QUELMAAudioProcessorEditor& e) { return e.themeBlend; }
    static juce::TextButton& themeButton (QUELMAAudioProcessorEditor& e) { return e.themeButton; }
    static juce::ComboBox& osc1WaveBox (QUELMAAudioProcessorEditor& e) { return e.osc1WaveBox; }
    static juce::ComboBox& presetBox (QUELMAAudioProcessorEditor& e) { return e.presetBox; }
    static juce::ToggleButton& osc1OnButton (QUELMAAudioProcessorEditor& e) { return e.osc1OnButton; }
    static juce::Slider& cutoffSlider (QUELMAAudioProcessorEditor& e) { return e.cutoffSlider; }
    static juce::Slider& modAmountSlider (QUELMAAudioProcessorEditor& e) { return e.modAmountSliders[0]; }
    static juce::Label& sampleNameLabel (QUELMAAudioProcessorEditor& e) { return e.sampleNameLabel; }
    static QuelmaLookAndFeel& lookAndFeel (QUELMAAudioProcessorEditor& e) { return e.editorLookAndFeel; }
};

namespace editorThemeSwitchingTests
{

using quelma::test::EditorRig;

namespace
{
using Access = EditorTestAccess<ThemeSwitchingTests>;

// Calls the handler directly because triggerClick only posts a message, which nothing here would
// deliver. A failed assertion leaves only this helper; the calling test goes on.
void clickThemeButton (QUELMAAudioProcessorEditor& editor)
{
    auto& button = Access::themeButton (editor);
    ASSERT_TRUE (button.onClick != nullptr);
    button.onClick();
}
} // namespace

// Every test starts dark with no theme file, and leaves the process that way.
class ThemeSwitching : public testing::Test
{
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }

    static void reset()
    {
        // Recursive because some tests put a folder with a file in it at this path, which a plain
        // delete would not remove.
        themeFile().deleteRecursively();
        lightTheme = false;
    }

    static juce::File themeFile() { return QUELMAAudioProcessorEditor::getThemeFile(); }

    // Takes the expected value from themedColour itself, so these tests check which design colour
    // a control gets and not the mapping. The flag is switched only for the call, so it works in
    // either theme.
    static juce::Colour lightVersion (juce::uint32 argb)
    {
        const auto previous = lightTheme.load();
        lightTheme = true;
        const auto result = themedColour (juce::Colour (argb));
        lightTheme = previous;
        return result;
    }
};

TEST_F (ThemeSwitching, TheThemeFileLivesInTheUserDataFolder)
{
    const auto file = themeFile();
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    EXPECT_EQ (file, documents.getChildFile ("VARNEL").getChildFile ("QUELMA").getChildFile ("theme.txt"));
    // The folder must exist once the path is asked for: mkfifo below, for one, makes no parent
    // folders.
    EXPECT_TRUE (file.getParentDirectory().isDirectory());
}

TEST_F (ThemeSwitching, ReadsTheWordLightInAnyCaseAndAnythingElseAsDark)
{
    EditorRig rig;
    auto& editor = *rig.editor;

    struct Case
    {
        const char* content;
        bool startsLight, expectLight;
    };

    // Each row starts in the opposite theme, so a read that changed nothing would fail.
    // Surrounding whitespace and case are ignored, but the word must stand alone: "lighter" reads
    // as dark.
    const Case cases[] = {
        { "light", false, true },       { "  LiGhT \r\n", false, true },
        { "\tLIGHT\n\n", false, true }, { "dark", true, false },
        { "DARK", true, false },        { "lighter", true, false },
        { "light dark", true, false },  { "", true, false },
    };

    for (const auto& c : cases)
    {
        ASSERT_TRUE (themeFile().replaceWithText (c.content));
        lightTheme = c.startsLight;
        Access::readThemeFile (editor);
        EXPECT_EQ (lightTheme.load(), c.expectLight) << "\"" << c.content << "\"";
        // Reading jumps straight to the end of the fade.
        EXPECT_EQ (Access::themeBlend (editor), c.expectLight ? 1.0f : 0.0f);
    }

    const unsigned char garbage[] = { 0xc3, 0x28, 'l', 0x80, 0xff, 'g', 0x00, 'l', 'i', 'g', 'h', 't', 0x0a };
    ASSERT_TRUE (themeFile().replaceWithData (garbage, sizeof (garbage)));
    lightTheme = true;
    Access::readThemeFile (editor);
    EXPECT_FALSE (lightTheme.load());

    // Starts dark, since trimmed in full this text would be "light" and switch the theme.
    ASSERT_TRUE (themeFile().replaceWithText (juce::String::repeatedString (" ", 100000) + "light"));
    lightTheme = false;
    Access::readThemeFile (editor);
    EXPECT_FALSE (lightTheme.load()); // far too big to be ours
}

// Unlike content that is not the word, which means dark, having no file to read changes nothing;
// both starting themes are tried to tell the two apart.
TEST_F (ThemeSwitching, AMissingFileOrAFolderLeavesTheThemeAsItWas)
{
    EditorRig rig;

    for (const auto startsLight : { false, true })
    {
        themeFile().deleteRecursively();
        lightTheme = startsLight;
        Access::readThemeFile (*rig.editor);
        EXPECT_EQ (lightTheme.load(), startsLight);

        // create() makes the missing parent too, so the theme path itself becomes a folder.
        ASSERT_TRUE (themeFile().getChildFile ("light").create().wasOk());
        Access::readThemeFile (*rig.editor);
        EXPECT_EQ (lightTheme.load(), startsLight);
    }
}

#if JUCE_LINUX || JUCE_MAC
TEST_F (ThemeSwitching, APipeInPlaceOfTheFileReadsAsDarkWithoutBlocking)
{
    // Opening a pipe for reading normally waits until someone opens it for writing, so a plain
    // read here would hang the test.
    ASSERT_EQ (::mkfifo (themeFile().getFullPathName().toRawUTF8(), 0600), 0);
    lightTheme = true;

    EditorRig rig;
    EXPECT_FALSE (lightTheme.load());
}
#endif

TEST_F (ThemeSwitching, AnEditorOpensInTheThemeOfItsFile)
{
    ASSERT_TRUE (themeFile().replaceWithText (" Light\n"));

    EditorRig rig;
    EXPECT_TRUE (lightTheme.load());
    EXPECT_EQ (Access::themeBlend (*rig.editor), 1.0f);
    // The button names the theme it would switch to.
    EXPECT_EQ (Access::themeButton (*rig.editor).getButtonText(), "DARK");
    EXPECT_EQ (Access::sampleNameLabel (*rig.editor).findColour (juce::Label::textColourId), lightVersion (0xffaab6c8));

    quelma::test::snapshotComponent (*rig.editor, "editor-light");
}

TEST_F (ThemeSwitching, TheButtonSwitchesRecoloursAndRemembers)
{
    EditorRig rig;
    auto& editor = *rig.editor;

    // As the editor's set-up leaves them: the controls are children, the header ones marked.
    auto& unmarkedBox = Access::osc1WaveBox (editor);
    auto& markedBox = Access::presetBox (editor);
    auto& toggle = Access::osc1OnButton (editor);
    auto& knob = Access::cutoffSlider (editor);
    auto& amount = Access::modAmountSlider (editor);
    for (juce::Component* c :
         std::initializer_list<juce::Component*>{ &unmarkedBox, &markedBox, &toggle, &knob, &amount })
        if (c->getParentComponent() != &editor)
            editor.addChildComponent (c);
    // Marks and styles have to be in place before the click, which does the recolouring.
    markedBox.getProperties().set (quelmaDark, true);
    knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    amount.setSliderStyle (juce::Slider::LinearHorizontal);
    const auto markedBackground = markedBox.findColour (juce::ComboBox::backgroundColourId);

    ASSERT_FALSE (lightTheme.load());
    EXPECT_EQ (Access::themeButton (editor).getButtonText(), "LIGHT");

    clickThemeButton (editor);

    EXPECT_TRUE (lightTheme.load());
    EXPECT_EQ (themeFile().loadFileAsString(), "light");
    EXPECT_EQ (Access::themeButton (editor).getButtonText(), "DARK");

    // Controls get their final colours at the click, without waiting for the timer's fade.
    EXPECT_EQ (unmarkedBox.findColour (juce::ComboBox::backgroundColourId), lightVersion (0xff0a0f18));
    EXPECT_EQ (unmarkedBox.findColour (juce::ComboBox::textColourId), lightVersion (0xffe8edf7));
    EXPECT_EQ (unmarkedBox.findColour (juce::ComboBox::outlineColourId), lightVersion (0xff30405a));
    EXPECT_EQ (toggle.findColour (juce::ToggleButton::textColourId), lightVersion (0xffdce8f7));
    EXPECT_EQ (toggle.findColour (juce::ToggleButton::tickColourId), lightVersion (0xffc76cff));
    EXPECT_EQ (toggle.findColour (juce::ToggleButton::tickDisabledColourId), lightVersion (0xff334052));
    EXPECT_EQ (knob.findColour (juce::Slider::textBoxTextColourId), lightVersion (0xff8fe6ff));
    EXPECT_EQ (amount.findColour (juce::Slider::trackColourId), lightVersion (0xff24c9ff));
    EXPECT_EQ (amount.findColour (juce::Slider::backgroundColourId), lightVersion (0xff1b2534));
    EXPECT_EQ (markedBox.findColour (juce::ComboBox::backgroundColourId), markedBackground);
    EXPECT_EQ (Access::lookAndFeel (editor).findColour (juce::TextButton::textColourOffId), lightVersion (0xffdfe7f4));

    clickThemeButton (editor);

    EXPECT_FALSE (lightTheme.load());
    EXPECT_EQ (themeFile().loadFileAsString(), "dark");
    EXPECT_EQ (Access::themeButton (editor).getButtonText(), "LIGHT");
    // Back to the exact design value, so the switch must not map an already mapped colour.
    EXPECT_EQ (unmarkedBox.findColour (juce::ComboBox::backgroundColourId), juce::Colour (0xff0a0f18));
    EXPECT_EQ (Access::lookAndFeel (editor).findColour (juce::TextButton::textColourOffId), juce::Colour (0xffdfe7f4));
}

TEST_F (ThemeSwitching, AFailedWriteStillSwitchesTheTheme)
{
    // A folder that is not empty cannot be replaced by a file, so saving the choice fails.
    ASSERT_TRUE (themeFile().getChildFile ("keep").create().wasOk());

    EditorRig rig;
    Access::toggleTheme (*rig.editor);

    EXPECT_TRUE (lightTheme.load());
    EXPECT_EQ (Access::themeButton (*rig.editor).getButtonText(), "DARK");
    EXPECT_TRUE (themeFile().isDirectory());
}

TEST_F (ThemeSwitching, ALaterEditorOpensInTheThemeTheFirstSwitchedTo)
{
    EditorRig first;
    Access::toggleTheme (*first.editor);
    // With the file gone, only the process-wide flag can tell the second editor to open light.
    themeFile().deleteFile();

    EditorRig second;
    EXPECT_TRUE (lightTheme.load());
    EXPECT_EQ (Access::themeBlend (*second.editor), 1.0f);
    EXPECT_EQ (Access::themeButton (*second.editor).getButtonText(), "DARK");
}

} // namespace editorThemeSwitchingTests
