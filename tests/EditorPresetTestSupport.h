/*
 * Opens the editor's preset and sample controls to tests, and gives them a fixture that starts
 * from empty user data. A test calls openEditor() and then drives the widgets through helpers that
 * run the editor's handlers synchronously, so the outcome can be read on the next line.
 * PresetAccess hands out references to the editor's own members, so a write through one changes
 * the editor directly, without any notification.
 */
#pragma once

// A clean user data folder and a way into the editor's preset browser, preset commands and sample panel.

#include "EditorTestSupport.h"
#include "TestSupport.h"
#include "presets/FactoryPresets.h"
#include "presets/PresetFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

// The tag PresetEditorAccess is declared right here in the template argument and needs no
// definition; it only tells this specialisation from those of other tests.
template <> struct EditorTestAccess<struct PresetEditorAccess>
{
    using Editor = QUELMAAudioProcessorEditor;

    static juce::ComboBox& presetBox (Editor& e) { return e.presetBox; }
    static juce::ComboBox& categoryBox (Editor& e) { return e.categoryBox; }
    static juce::ComboBox& engineModeBox (Editor& e) { return e.engineModeBox; }
    static juce::TextEditor& searchBox (Editor& e) { return e.searchBox; }
    static juce::ToggleButton& favoriteButton (Editor& e) { return e.favoriteButton; }
    static juce::TextButton& previousButton (Editor& e) { return e.previousPresetButton; }
    static juce::TextButton& nextButton (Editor& e) { return e.nextPresetButton; }
    static juce::TextButton& openFolderButton (Editor& e) { return e.openFolderButton; }
    static juce::TextButton& clearOneShotButton (Editor& e) { return e.clearOneShotButton; }
    static juce::Label& statusLabel (Editor& e) { return e.statusLabel; }
    static juce::Label& sampleNameLabel (Editor& e) { return e.sampleNameLabel; }
    static std::set<juce::String>& favorites (Editor& e) { return e.favorites; }
    static int& currentFactoryIndex (Editor& e) { return e.currentFactoryIndex; }
    static int& currentUserIndex (Editor& e) { return e.currentUserIndex; }
    static std::vector<juce::File>& userPresetFiles (Editor& e) { return e.userPresetFiles; }

    static std::vector<juce::ToggleButton*> sampleSwitches (Editor& e)
    {
        return { &e.sampleReverseButton, &e.sampleKeyTrackButton, &e.sampleGateButton, &e.sampleLoopButton };
    }

    static std::vector<juce::Slider*> sampleSliders (Editor& e)
    {
        // Tests pair this order with parallel arrays of captions and drag lengths, so a slider
        // added or moved here must be added or moved there too.
        return { &e.sampleLevelSlider, &e.sampleTuneSlider, &e.sampleFineSlider,
                 &e.sampleStartSlider, &e.sampleEndSlider,  &e.sampleLoopStartSlider };
    }

    static void refreshPresetList (Editor& e) { e.refreshPresetList(); }
    static void selectPresetId (Editor& e, int id) { e.selectPresetId (id); }
    static void scanUserPresets (Editor& e) { e.scanUserPresets(); }
    static juce::String currentFavoriteKey (Editor& e) { return e.getCurrentFavoriteKey(); }
    static juce::String defaultSaveName (Editor& e) { return e.getDefaultPresetSaveName(); }
    static void saveNamedPreset (Editor& e, const juce::String& typed) { e.saveNamedPreset (typed); }
    static void presetFileChosen (Editor& e, const juce::File& f) { e.loadChosenPresetFile (f); }
    static void oneShotFileChosen (Editor& e, const juce::File& f) { e.loadChosenOneShot (f); }
};

namespace quelma::test
{
using PresetAccess = EditorTestAccess<PresetEditorAccess>;

// Every test starts and ends with an empty preset folder and no favourites file.
class PresetEditorTest : public testing::Test
{
protected:
    void SetUp() override { cleanUserData(); }
    void TearDown() override
    {
        // The editor and processor go first, so nothing they write while closing can outlive the
        // cleaning.
        rig.reset();
        cleanUserData();
    }

    static void cleanUserData()
    {
        // deleteRecursively() also removes a plain file, and its result is ignored, so a missing
        // folder or favourites file is no failure. Creating the folder again lets a test write
        // presets into it straight away.
        const auto folder = getPresetsFolder();
        folder.deleteRecursively();
        folder.getParentDirectory().getChildFile ("favorites.txt").deleteRecursively();
        folder.createDirectory();
    }

    QUELMAAudioProcessorEditor& openEditor()
    {
        // On a second call the new rig is complete before the old one is destroyed; references
        // taken from the old rig dangle afterwards.
        rig = std::make_unique<EditorRig>();
        return *rig->editor;
    }

    // rig is null until openEditor() has run, so this, editor() and the helpers built on them must
    // come after it.
    QUELMAAudioProcessor& processor() { return rig->processor; }
    QUELMAAudioProcessorEditor& editor() { return *rig->editor; }

    // Writes a user preset whose CUTOFF is the given value, so that loading it can be told apart.
    static juce::File writeUserPreset (const juce::String& fileName, float cutoff = 1234.0f)
    {
        return writePresetAt (getPresetsFolder().getChildFile (fileName), cutoff);
    }

    static juce::File writePresetAt (const juce::File& file, float cutoff)
    {
        // A separate processor writes the file, so the one under test keeps its state. The
        // host-facing setter takes 0 to 1, hence the conversion from plain units. A failed save is
        // reported, but the file is still returned.
        QUELMAAudioProcessor source;
        auto* parameter = source.parameters.getParameter ("CUTOFF");
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (cutoff));
        EXPECT_TRUE (source.savePresetToFile (file)) << file.getFullPathName();
        return file;
    }

    // Gives the value in the parameter's own units, not 0 to 1. The id must exist, because JUCE
    // returns a null pointer for an unknown one.
    float raw (const juce::String& id) { return processor().parameters.getRawParameterValue (id)->load(); }

    juce::String stateText() { return processor().parameters.copyState().createXml()->toString(); }

    std::vector<int> itemIds()
    {
        std::vector<int> ids;
        auto& box = PresetAccess::presetBox (editor());
        for (int i = 0; i < box.getNumItems(); ++i)
            ids.push_back (box.getItemId (i));
        return ids;
    }

    juce::StringArray itemTexts()
    {
        juce::StringArray texts;
        auto& box = PresetAccess::presetBox (editor());
        for (int i = 0; i < box.getNumItems(); ++i)
            texts.add (box.getItemText (i));
        return texts;
    }

    // The synchronous notification runs the box's handler before this returns. Choosing the id
    // that is already selected notifies nobody.
    void chooseItem (int id) { PresetAccess::presetBox (editor()).setSelectedId (id, juce::sendNotificationSync); }

    void chooseCategory (const juce::String& category)
    {
        auto& box = PresetAccess::categoryBox (editor());
        for (int i = 0; i < box.getNumItems(); ++i)
            if (box.getItemText (i) == category)
                box.setSelectedId (box.getItemId (i), juce::sendNotificationSync);
        // Catches a category that is not in the box. ASSERT leaves only this helper, so the
        // calling test still runs on.
        ASSERT_EQ (box.getText(), category);
    }

    void typeSearch (const juce::String& text)
    {
        auto& box = PresetAccess::searchBox (editor());
        // Passing false keeps setText() from sending its own change message, so the handler runs
        // once, in the call below.
        box.setText (text, false);
        box.onTextChange();
    }

    // A click on FAV: the toggle flips first, then the handler runs.
    void clickFavorite()
    {
        auto& button = PresetAccess::favoriteButton (editor());
        button.setToggleState (! button.getToggleState(), juce::dontSendNotification);
        button.onClick();
    }

    juce::String status() { return PresetAccess::statusLabel (editor()).getText(); }
    int selectedId() { return PresetAccess::presetBox (editor()).getSelectedId(); }

    static int factoryIndex (const juce::String& name)
    {
        const auto& bank = getFactoryPresets();
        for (size_t i = 0; i < bank.size(); ++i)
            if (name == bank[i].name)
                return (int) i;
        // The failure does not stop the caller, which goes on with -1 and must not use it as an
        // index unchecked.
        ADD_FAILURE() << "no factory preset " << name;
        return -1;
    }

    static juce::File favoritesFile() { return getPresetsFolder().getParentDirectory().getChildFile ("favorites.txt"); }

    std::unique_ptr<EditorRig> rig;
};
} // namespace quelma::test
