/*
 * Drives the editor's preset list: it fills the preset folder, opens an editor, then filters,
 * chooses, steps and marks items, and checks the shown list, the parameters and the favourites
 * file. Item ids tie these together: 1 is the placeholder, 100 plus an index is a factory preset,
 * and 1000 plus an index is a user file. The shown item and the current preset are separate, so a
 * filter can hide the current preset without clearing it. User files are written before the editor
 * opens, because the tests expect them in its first list.
 */
#include "EditorPresetTestSupport.h"

#include <functional>
#include <string>

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
#include <sys/stat.h>
#endif

namespace editorPresetBrowserTests
{

using quelma::test::PresetAccess;
using quelma::test::PresetEditorTest;

namespace
{
// Counts from getFactoryPresets() itself, so the expected list sizes follow the bank instead of a
// second table. A category that no preset has gives 0.
int countInCategory (const char* category)
{
    int count = 0;
    for (const auto& preset : getFactoryPresets())
        count += juce::String (preset.category) == category ? 1 : 0;
    return count;
}
} // namespace

using PresetBrowser = PresetEditorTest;

TEST_F (PresetBrowser, ListsThePlaceholderEveryFactoryPresetAndTheUserFiles)
{
    writeUserPreset ("Dark Bass 2.quelma");
    // Neither a file with another ending nor a folder with the right ending may be listed, so only
    // one of these three entries shows up.
    writeUserPreset ("notes.txt");
    getPresetsFolder().getChildFile ("Folder.quelma").createDirectory();
    openEditor();

    const auto texts = itemTexts();
    // One placeholder, 61 factory presets and one user file make 63 entries, which puts the user
    // file at index 62. The size is asserted first because the fixed indices into the ids below
    // would otherwise reach past the end of a shorter list.
    ASSERT_EQ (texts.size(), 1 + 61 + 1);
    EXPECT_EQ (texts[0], "CUSTOM / HOST STATE");
    EXPECT_EQ (texts[1], "INIT - Init QUELMA");
    EXPECT_EQ (texts[2], "BASS - Sub Foundation");
    EXPECT_EQ (texts[62], "USER - Dark Bass 2");

    const auto ids = itemIds();
    EXPECT_EQ (ids[0], 1);
    EXPECT_EQ (ids[1], 100);
    // The last factory preset has index 60 and so id 160. User files do not continue from there
    // but start at 1000.
    EXPECT_EQ (ids[61], 160);
    EXPECT_EQ (ids[62], 1000);
    EXPECT_EQ (selectedId(), 1);
    EXPECT_EQ (PresetAccess::categoryBox (editor()).getText(), "ALL");
}

TEST_F (PresetBrowser, CategoryAndSearchFilterTheList)
{
    writeUserPreset ("Dark Bass 2.quelma");
    writeUserPreset ("Airy.quelma");
    openEditor();

    struct Case
    {
        const char* category;
        const char* search;
        // Texts that must be among the items, not the whole list; the two counts below pin how
        // many items there are.
        std::vector<juce::String> mustList;
        int factoryCount;
        int userCount;
    };

    const auto bassCount = countInCategory ("BASS");
    const auto padCount = countInCategory ("PAD");
    // The table below builds on these sizes, so a changed bank stops the test here instead of
    // failing case by case.
    ASSERT_EQ (bassCount, 9);
    ASSERT_EQ (padCount, 9);

    // The search looks at the category as well as the name, ignores case and drops outer spaces.
    // For example "bass" finds the 9 BASS presets plus "ARP - Bass Arp Machine", 10 in all, and
    // "use" finds both user files through their USER prefix although neither name contains it.
    // Category and search must both match, so BASS with "neon" leaves one item.
    const Case cases[] = {
        { "USER", "", { "USER - Airy", "USER - Dark Bass 2" }, 0, 2 },
        { "BASS", "", { "BASS - Sub Foundation" }, bassCount, 0 },
        { "ALL", "bass", { "ARP - Bass Arp Machine", "USER - Dark Bass 2" }, bassCount + 1, 1 },
        { "ALL", "  PAD \t", { "PAD - Aurora Pad" }, padCount, 0 },
        { "ALL", "use", { "USER - Airy", "USER - Dark Bass 2" }, 0, 2 },
        { "USER", "dark", { "USER - Dark Bass 2" }, 0, 1 },
        { "BASS", "neon", { "BASS - Neon Saw Bass" }, 1, 0 },
        { "FAVORITES", "", {}, 0, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.category) + " / '" + c.search + "'");
        chooseCategory (c.category);
        typeSearch (c.search);

        int factory = 0, user = 0;
        for (const auto id : itemIds())
        {
            // The placeholder's id 1 falls in neither range, so it is left out of both counts.
            factory += (id >= 100 && id < 1000) ? 1 : 0;
            user += id >= 1000 ? 1 : 0;
        }

        EXPECT_EQ (factory, c.factoryCount);
        EXPECT_EQ (user, c.userCount);
        // The placeholder heads the list even when nothing matches, as under FAVORITES with no
        // marks set.
        EXPECT_EQ (itemIds().front(), 1);
        for (const auto& text : c.mustList)
            EXPECT_TRUE (itemTexts().contains (text)) << text;
    }

    // A category lists exactly its own presets; the init preset belongs to none of them.
    typeSearch ("");
    for (const auto* category : { "BASS", "LEAD", "PAD", "PLUCK", "KEYS", "ARP", "FX", "SIGNATURE" })
    {
        chooseCategory (category);
        const auto texts = itemTexts();
        // The extra 1 is the placeholder, which is also why the loop below starts at 1.
        EXPECT_EQ (texts.size(), 1 + countInCategory (category)) << category;
        for (int i = 1; i < texts.size(); ++i)
            EXPECT_TRUE (texts[i].startsWith (juce::String (category) + " - ")) << texts[i];
        EXPECT_FALSE (texts.contains ("INIT - Init QUELMA"));
    }
}

TEST_F (PresetBrowser, ChoosingAFactoryPresetAppliesItAndTheCustomItemDoesNothing)
{
    openEditor();
    const auto index = factoryIndex ("Neon Lead");

    chooseItem (100 + index);

    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), index);
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), -1);
    EXPECT_EQ (selectedId(), 100 + index);

    for (const auto& setting : getFactoryPresets()[(size_t) index].values)
    {
        auto* parameter = processor().parameters.getParameter (setting.parameterID);
        const auto& range = parameter->getNormalisableRange();
        // A parameter may hold only stepped values, so the preset's value is snapped to the
        // parameter's own range before the two are compared. Parameters the preset does not name
        // are not checked.
        EXPECT_NEAR (raw (setting.parameterID), range.snapToLegalValue (setting.value), 1.0e-3f) << setting.parameterID;
    }

    // Taken after the preset was applied, so a change caused by choosing the placeholder would
    // show as a difference.
    const auto before = stateText();
    chooseItem (1);
    EXPECT_EQ (stateText(), before);
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), index);
}

TEST_F (PresetBrowser, AFilteredOutCurrentPresetShowsThePlaceholderAndStaysCurrent)
{
    openEditor();
    const auto index = factoryIndex ("Neon Lead");
    chooseItem (100 + index);
    clickFavorite();
    ASSERT_TRUE (PresetAccess::favoriteButton (editor()).getToggleState());

    chooseCategory ("BASS");

    // BASS does not list this LEAD preset, so the box falls back to id 1, while the index, the
    // favourite button and the key go on describing Neon Lead.
    EXPECT_EQ (selectedId(), 1);
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), index);
    EXPECT_TRUE (PresetAccess::favoriteButton (editor()).getToggleState());
    // A factory key is "F:" and the preset name; a user key is "U:" and the file name with its
    // ending.
    EXPECT_EQ (PresetAccess::currentFavoriteKey (editor()), "F:Neon Lead");

    // Making a hidden item current again brings back the whole list.
    typeSearch ("sub");
    PresetAccess::selectPresetId (editor(), 100 + index);
    EXPECT_EQ (PresetAccess::categoryBox (editor()).getText(), "ALL");
    EXPECT_EQ (PresetAccess::searchBox (editor()).getText(), "");
    EXPECT_EQ (selectedId(), 100 + index);
    // The placeholder and 61 factory presets; this test writes no user file.
    EXPECT_EQ (itemIds().size(), 62u);
}

TEST_F (PresetBrowser, StepsClampAtBothEndsAndVisitOnlyVisibleItems)
{
    writeUserPreset ("Zed.quelma", 2222.0f);
    openEditor();
    auto& previous = PresetAccess::previousButton (editor());
    auto& next = PresetAccess::nextButton (editor());

    // From the placeholder, > moves to the item right after it, which is factory index 0 with id
    // 100.
    next.onClick();
    EXPECT_EQ (selectedId(), 100);
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), 0);

    previous.onClick();
    EXPECT_EQ (selectedId(), 100) << "no wrap-around to the end";

    // Writes through the returned reference to clear the current preset, then refreshes so that
    // the box shows the placeholder again. The user index needs no reset, since choosing a factory
    // preset leaves it at -1.
    PresetAccess::currentFactoryIndex (editor()) = -1;
    PresetAccess::refreshPresetList (editor());
    ASSERT_EQ (selectedId(), 1);
    previous.onClick();
    EXPECT_EQ (selectedId(), 1000) << "with nothing selected, < goes to the last item";
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), 0);
    EXPECT_NEAR (raw ("CUTOFF"), 2222.0f, 0.01f);
    EXPECT_EQ (status(), "Preset cargado: Zed");

    // > on the last item applies it again.
    processor().parameters.getParameter ("CUTOFF")->setValueNotifyingHost (0.5f);
    // The id is 1000 before and after this step, so only CUTOFF can show that the preset was
    // loaded again: it was moved away and must return to 2222.
    next.onClick();
    EXPECT_EQ (selectedId(), 1000);
    EXPECT_NEAR (raw ("CUTOFF"), 2222.0f, 0.01f);

    previous.onClick();
    EXPECT_EQ (selectedId(), 160) << "stepping back leaves the user files for the last factory preset";

    chooseCategory ("PLUCK");
    std::set<int> visited;
    // Twelve steps must be at least the number of PLUCK presets. Steps beyond the last one stay on
    // it and repeat its index, which the set keeps once, so the size compared below is the number
    // of different presets reached.
    for (int i = 0; i < 12; ++i)
    {
        next.onClick();
        visited.insert (PresetAccess::currentFactoryIndex (editor()));
    }
    EXPECT_EQ ((int) visited.size(), countInCategory ("PLUCK"));
    for (const auto index : visited)
        EXPECT_EQ (QUELMAAudioProcessorEditor::getFactoryPresetCategory (index), "PLUCK");
}

TEST_F (PresetBrowser, FavouritesAreStoredInSetOrderWithCrLfAndReadBack)
{
    writeUserPreset ("Dark Bass 2.quelma");
    openEditor();

    // Nothing current: nothing to mark.
    clickFavorite();
    EXPECT_TRUE (PresetAccess::favorites (editor()).empty());
    EXPECT_FALSE (PresetAccess::favoriteButton (editor()).getToggleState());
    // A click that marks nothing must not create the file either.
    EXPECT_FALSE (favoritesFile().exists());

    chooseItem (100 + factoryIndex ("Neon Lead"));
    clickFavorite();
    // Line breaks stand only between keys, so a single key is written without one after it.
    EXPECT_EQ (favoritesFile().loadFileAsString(), "F:Neon Lead");

    chooseItem (1000);
    EXPECT_FALSE (PresetAccess::favoriteButton (editor()).getToggleState());
    clickFavorite();
    // The keys are held in a std::set and sorted by text, so "F:" keys come before "U:" keys
    // whatever the order of marking.
    EXPECT_EQ (favoritesFile().loadFileAsString(), "F:Neon Lead\r\nU:Dark Bass 2.quelma");

    chooseCategory ("FAVORITES");
    EXPECT_EQ (itemTexts(), juce::StringArray ({ "CUSTOM / HOST STATE", "LEAD - Neon Lead", "USER - Dark Bass 2" }));

    // Un-marking under FAVORITES drops the entry at once.
    clickFavorite();
    // The user preset was still the current one, so the click removed its mark; the list and the
    // file must both follow without a change of category.
    EXPECT_EQ (itemTexts(), juce::StringArray ({ "CUSTOM / HOST STATE", "LEAD - Neon Lead" }));
    EXPECT_EQ (favoritesFile().loadFileAsString(), "F:Neon Lead");

    // A new editor reads the file again.
    openEditor();
    EXPECT_EQ (PresetAccess::favorites (editor()), std::set<juce::String> ({ "F:Neon Lead" }));
    chooseItem (100 + factoryIndex ("Neon Lead"));
    EXPECT_TRUE (PresetAccess::favoriteButton (editor()).getToggleState());
}

TEST_F (PresetBrowser, ADamagedFavouritesFileGivesWhatCanBeReadAndNeverStopsTheEditor)
{
    struct Case
    {
        const char* name;
        std::function<void (const juce::File&)> make;
        std::set<juce::String> mustHold;
        // False where only the keys in mustHold are required, because the damaged bytes may yield
        // further entries that the test does not pin down.
        bool exactly;
    };

    // Returns a function that owns a copy of the bytes, so it can still write them when the loop
    // calls it, long after the argument is gone.
    const auto writeBytes = [] (std::vector<char> bytes)
    { return [bytes] (const juce::File& f) { f.replaceWithData (bytes.data(), bytes.size()); }; };

    // In the first case the text is split at \r\n, \n and a lone \r, each line is trimmed and
    // blank lines fall away, which leaves three keys. Passing nullptr as the line ending makes
    // JUCE write the text as given; any other value would turn the mixed breaks into one kind.
    const Case cases[] = {
        { "mixed line ends, blank lines and spaces",
          [] (const juce::File& f)
          { f.replaceWithText ("  F:Neon Lead \r\n\r\n\tU:a.quelma\rF:Screamer\n   \n", false, false, nullptr); },
          { "F:Neon Lead", "U:a.quelma", "F:Screamer" },
          true },
        { "invalid UTF-8 around a key",
          writeBytes ({ '\x01', '\x9f', '\xc3', '\n', 'F', ':', 'F', 'X', '\n', '\x80', '\xc3' }),
          { "F:FX" },
          false },
        { "a zero byte", writeBytes ({ 'F', ':', 'A', '\0', 'B', '\n', 'F', ':', 'C' }), {}, false },
        { "UTF-16 with a byte-order mark",
          [] (const juce::File& f) { f.replaceWithText ("F:Neon Lead\nF:Screamer", true, true, "\r\n"); },
          { "F:Neon Lead", "F:Screamer" },
          true },
        { "a lone byte-order mark", writeBytes ({ '\xff', '\xfe', '\x41' }), {}, false },
        { "a folder of that name", [] (const juce::File& f) { f.createDirectory(); }, {}, true },
        { "empty", [] (const juce::File& f) { f.create(); }, {}, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // The previous round's editor goes first, so that it is not alive while its files are
        // removed and replaced.
        rig.reset();
        cleanUserData();
        c.make (favoritesFile());
        openEditor();

        const auto& favorites = PresetAccess::favorites (editor());
        if (c.exactly)
            EXPECT_EQ (favorites, c.mustHold);
        for (const auto& key : c.mustHold)
            EXPECT_EQ (favorites.count (key), 1u) << key;

        // Marking still works; where the file cannot be written the set in memory stays as made.
        chooseItem (100 + factoryIndex ("Glass Square"));
        clickFavorite();
        EXPECT_EQ (PresetAccess::favorites (editor()).count ("F:Glass Square"), 1u);
        // Does not apply where a folder holds the name, as no regular file can be written there;
        // the set in memory is checked in either case.
        if (favoritesFile().existsAsFile())
            EXPECT_TRUE (favoritesFile().loadFileAsString().contains ("F:Glass Square"));
    }
}

TEST_F (PresetBrowser, AFavouritesFileTooLargeToReadWholeIsNeverWrittenOver)
{
    // Built as std::string: juce::String counts its length by walking the text, so growing one to
    // a megabyte line by line would take most of a minute.
    std::string lines ("F:Neon Lead");
    // Stops at the first line that takes the text above 1024 * 1024 = 1048576 bytes.
    for (int i = 0; lines.size() <= 1024 * 1024; ++i)
        lines += "\r\nU:Preset number " + std::to_string (i) + ".quelma";
    // A key beyond that size: if only the first part were read and then saved again, this one
    // would be lost.
    lines += "\r\nF:Screamer";
    const juce::String text (lines);
    // With nullptr as the line ending the \r\n breaks reach the disk unchanged, which the
    // comparison with the same text at the end depends on.
    ASSERT_TRUE (favoritesFile().replaceWithText (text, false, false, nullptr));

    openEditor();
    EXPECT_EQ (status(), "Error leyendo favoritos");

    chooseItem (100 + factoryIndex ("Glass Square"));
    clickFavorite();
    EXPECT_EQ (status(), "Error leyendo favoritos");
    EXPECT_EQ (favoritesFile().loadFileAsString(), text);
}

#if JUCE_LINUX || JUCE_MAC || JUCE_BSD
TEST_F (PresetBrowser, AFavouritesPipeIsNotReadSoTheEditorOpens)
{
    // Opening a pipe for reading normally blocks until something opens it for writing. Nothing
    // does so here, so an editor that tried to read it would hang in openEditor().
    ASSERT_EQ (::mkfifo (favoritesFile().getFullPathName().toRawUTF8(), 0600), 0);
    openEditor();
    EXPECT_TRUE (PresetAccess::favorites (editor()).empty());
}
#endif

TEST_F (PresetBrowser, UserFilesAreListedInNaturalOrderIgnoringCase)
{
    for (const auto* name : { "Bass 10.quelma", "bass 2.quelma", "Bass 1.quelma", "alpha.quelma", ".quelma",
                              "Zeta.quelma", "_hidden mark.quelma" })
        writeUserPreset (name);
    openEditor();

    juce::StringArray users;
    for (const auto& text : itemTexts())
        if (text.startsWith ("USER - "))
            users.add (text.fromFirstOccurrenceOf ("USER - ", false, false));

    // Digits compare as whole numbers, so 2 comes before 10, and "bass 2" sits between two names
    // with a capital B. The file called just ".quelma" has nothing before its dot and is shown
    // with its full name.
    EXPECT_EQ (users,
               juce::StringArray ({ ".quelma", "_hidden mark", "alpha", "Bass 1", "bass 2", "Bass 10", "Zeta" }));
    EXPECT_EQ (PresetAccess::userPresetFiles (editor()).size(), 7u);
}

TEST_F (PresetBrowser, AUserPresetLoadsWithItsNameAndAnInvalidOneChangesNothing)
{
    writeUserPreset ("Good.quelma", 3333.0f);
    // The XML is well formed but has a foreign root tag, so the file has to be refused for its
    // root and not for a parse error.
    getPresetsFolder()
        .getChildFile ("Broken.quelma")
        .replaceWithText ("<NOTOURS><PARAM id=\"CUTOFF\" value=\"50\"/></NOTOURS>");
    openEditor();
    // Broken sorts first.
    ASSERT_EQ (PresetAccess::userPresetFiles (editor())[0].getFileName(), "Broken.quelma");

    chooseItem (1001);
    EXPECT_EQ (status(), "Preset cargado: Good");
    EXPECT_NEAR (raw ("CUTOFF"), 3333.0f, 0.01f);
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), 1);

    const auto before = stateText();
    chooseItem (1000);
    EXPECT_EQ (status(), "Preset invalido");
    EXPECT_EQ (stateText(), before);
    // After a refused load the current preset and the shown item differ: Good stays current at
    // index 1 while the box shows Broken with id 1000.
    EXPECT_EQ (PresetAccess::currentUserIndex (editor()), 1);
    EXPECT_EQ (PresetAccess::currentFactoryIndex (editor()), -1);
    EXPECT_EQ (selectedId(), 1000) << "the chosen item stays shown, so > steps past it";

    PresetAccess::nextButton (editor()).onClick();
    EXPECT_EQ (selectedId(), 1001);
    EXPECT_EQ (status(), "Preset cargado: Good");
}

TEST_F (PresetBrowser, FactoryNamesOutsideTheBankAreEmptyInCategoryOther)
{
    using Editor = QUELMAAudioProcessorEditor;
    EXPECT_EQ (Editor::getFactoryPresetName (0), "Init QUELMA");
    EXPECT_EQ (Editor::getFactoryPresetCategory (1), "BASS");
    // Valid indices are 0 to 60, so -1 and 61 are the nearest values outside on either side.
    for (const auto index : { -1, 61, 1000 })
    {
        EXPECT_EQ (Editor::getFactoryPresetName (index), "");
        EXPECT_EQ (Editor::getFactoryPresetCategory (index), "OTHER");
    }
}

} // namespace editorPresetBrowserTests
