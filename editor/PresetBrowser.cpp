/*
 * Builds the preset list from the factory bank and the user's preset files, filters it by category
 * and search text, and loads what is picked or stepped to. An item's id encodes its source and
 * index, and the handlers turn the id back into that index. The loaders record it in
 * currentFactoryIndex or currentUserIndex, set the other to -1, and let selectPresetId show the
 * choice. Favourites are a set of text keys kept in a file. The list has to be rebuilt after a
 * change to userPresetFiles, because ids hold positions in it.
 */
#include "editor/PluginEditor.h"
#include "engine/SampleFiles.h"
#include "presets/FactoryPresets.h"
#include "presets/PresetFiles.h"

#include <algorithm>

namespace
{
// An id is a base plus an index: factory preset 5 has id 105, user file 5 has id 1005. The factory
// bank must stay at 900 entries or fewer, or its ids would run into the user range. No id may be
// 0, which a ComboBox takes as no selection.
enum PresetItemIds
{
    customItemId = 1,
    firstFactoryItemId = 100,
    firstUserItemId = 1000
};

// Our own file holds one short line per favourite; anything far bigger is not ours.
constexpr juce::int64 maximumFavoritesFileBytes = 1024 * 1024;
const juce::String favoritesUnreadText ("Error leyendo favoritos");

// User favourites are keyed by the path relative to the preset folder, and the "U:" prefix keeps
// them apart from factory keys, which are "F:" plus the name. Neither holds an index, so a mark
// survives reordering but not renaming.
juce::String getUserPresetKey (const juce::File& file, const juce::File& presetsFolder)
{
    return "U:" + file.getRelativePathFrom (presetsFolder);
}
} // namespace

void QUELMAAudioProcessorEditor::setUpPresetBrowser()
{
    // Ids count up from 1 in this order, so 1 is ALL, the entry selectPresetId falls back to. The
    // filter compares the texts themselves, so a factory category must be spelled as here to
    // appear under its entry.
    categoryBox.addItemList (
        { "ALL", "BASS", "LEAD", "PAD", "PLUCK", "KEYS", "ARP", "FX", "SIGNATURE", "USER", "FAVORITES" }, 1);
    categoryBox.setSelectedId (1, juce::dontSendNotification);
    styleComboBox (categoryBox);
    addAndMakeVisible (categoryBox);

    searchBox.setText ({}, false);
    searchBox.setTextToShowWhenEmpty ("Search preset...", juce::Colour (0xff67758a));
    searchBox.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0xff080d14));
    searchBox.setColour (juce::TextEditor::textColourId, juce::Colour (0xffe8eef8));
    searchBox.setColour (juce::TextEditor::outlineColourId, juce::Colour (0xff30405a));
    searchBox.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colour (0xff24c9ff));
    searchBox.setFont (juce::Font (11.0f));
    addAndMakeVisible (searchBox);

    favoriteButton.setButtonText ("FAV");
    addAndMakeVisible (favoriteButton);
    addAndMakeVisible (previousPresetButton);
    addAndMakeVisible (nextPresetButton);
    styleComboBox (presetBox);
    addAndMakeVisible (presetBox);

    categoryBox.onChange = [this] { refreshPresetList(); };
    searchBox.onTextChange = [this] { refreshPresetList(); };
    presetBox.onChange = [this] { presetComboChanged(); };
    favoriteButton.onClick = [this] { toggleFavorite(); };
    previousPresetButton.onClick = [this] { stepPreset (-1); };
    nextPresetButton.onClick = [this] { stepPreset (1); };

    // refreshPresetList reads both the favourites and the scanned files, so it has to come last.
    loadFavorites();
    scanUserPresets();
    refreshPresetList();
}

// Rebuilds the box from nothing. An item goes in when it passes both the category and the search
// test, and its id keeps the index in the full bank or file list, not its row. The box is changed
// without notification, so a rebuild never loads a preset.
void QUELMAAudioProcessorEditor::refreshPresetList()
{
    const auto category = categoryBox.getText();
    const auto search = searchBox.getText().trim().toLowerCase();
    const auto presetsFolder = getPresetsFolder();

    presetBox.clear (juce::dontSendNotification);
    presetBox.addItem ("CUSTOM / HOST STATE", customItemId);

    const auto& bank = getFactoryPresets();

    for (int i = 0; i < (int) bank.size(); ++i)
    {
        const auto name = getFactoryPresetName (i);
        const auto presetCategory = getFactoryPresetCategory (i);

        const bool categoryPasses = category == "ALL" || (category == "FAVORITES" ? favorites.count ("F:" + name) > 0
                                                                                  : presetCategory == category);
        const bool searchPasses =
            search.isEmpty() || name.toLowerCase().contains (search) || presetCategory.toLowerCase().contains (search);

        if (categoryPasses && searchPasses)
            presetBox.addItem (presetCategory + " - " + name, firstFactoryItemId + i);
    }

    for (int j = 0; j < (int) userPresetFiles.size(); ++j)
    {
        const auto& file = userPresetFiles[(size_t) j];
        const auto displayName = presetDisplayName (file);

        const bool categoryPasses =
            category == "ALL" || category == "USER" ||
            (category == "FAVORITES" && favorites.count (getUserPresetKey (file, presetsFolder)) > 0);
        // Any part of the word "user", such as "us", lets all user files through, just as part of
        // a category name does for factory presets.
        const bool searchPasses =
            search.isEmpty() || displayName.toLowerCase().contains (search) || juce::String ("user").contains (search);

        if (categoryPasses && searchPasses)
            presetBox.addItem ("USER - " + displayName, firstUserItemId + j);
    }

    int wantedId = customItemId;

    if (currentUserIndex >= 0)
        wantedId = firstUserItemId + currentUserIndex;
    else if (currentFactoryIndex >= 0)
        wantedId = firstFactoryItemId + currentFactoryIndex;

    // A current preset that the filters hide cannot be selected, so the box shows the custom entry
    // while the index still names the preset.
    presetBox.setSelectedId (presetBox.indexOfItemId (wantedId) >= 0 ? wantedId : customItemId,
                             juce::dontSendNotification);
}

// Shows an already loaded preset in the box. If the filters hide its item, both are reset to show
// everything and the list is rebuilt first. The favourite toggle is read from the current indices,
// so callers must set those before calling.
void QUELMAAudioProcessorEditor::selectPresetId (int id)
{
    if (presetBox.indexOfItemId (id) < 0)
    {
        categoryBox.setSelectedId (1, juce::dontSendNotification);
        searchBox.setText ({}, false);
        refreshPresetList();
    }

    // With a notification this would reach presetComboChanged and load the preset a second time.
    presetBox.setSelectedId (id, juce::dontSendNotification);
    favoriteButton.setToggleState (favorites.count (getCurrentFavoriteKey()) > 0, juce::dontSendNotification);
}

void QUELMAAudioProcessorEditor::presetComboChanged()
{
    const auto id = presetBox.getSelectedId();

    // User ids also lie above firstFactoryItemId, so they must be tested first. The custom entry
    // matches neither test and loads nothing.
    if (id >= firstUserItemId)
        loadUserPreset (id - firstUserItemId);
    else if (id >= firstFactoryItemId)
        loadFactoryPreset (id - firstFactoryItemId);
}

void QUELMAAudioProcessorEditor::loadFactoryPreset (int index)
{
    index = juce::jlimit (0, (int) getFactoryPresets().size() - 1, index);
    currentFactoryIndex = index;
    currentUserIndex = -1;
    audioProcessor.applyFactoryPreset (index);
    selectPresetId (firstFactoryItemId + index);
}

void QUELMAAudioProcessorEditor::loadUserPreset (int position)
{
    if (position < 0 || position >= (int) userPresetFiles.size())
        return;

    const auto file = userPresetFiles[(size_t) position];
    // The refusal count is taken before loading, so that sampleRefusalNote can tell whether this
    // load raised it.
    const auto refusals = audioProcessor.getOneShotRefusals();

    if (! audioProcessor.loadPresetFromFile (file))
    {
        statusLabel.setText ("Preset invalido", juce::dontSendNotification);
        // On failure the indices are left alone, so the preset that was current stays current.
        return;
    }

    currentUserIndex = position;
    currentFactoryIndex = -1;
    statusLabel.setText ("Preset cargado: " + presetDisplayName (file) + sampleRefusalNote (refusals),
                         juce::dontSendNotification);
    showLoadedSampleName();
    selectPresetId (firstUserItemId + position);
}

// Steps through the items now in the box, so the filters decide what comes next. With ids 100, 103
// and 1000 and 103 selected, a delta of 1 goes from position 1 to 2 and loads user file 0. The
// ends do not wrap round.
void QUELMAAudioProcessorEditor::stepPreset (int delta)
{
    std::vector<int> ids;

    for (int i = 0; i < presetBox.getNumItems(); ++i)
        if (const auto id = presetBox.getItemId (i); id >= firstFactoryItemId)
            ids.push_back (id);

    if (ids.empty())
        return;

    const auto selectedId = presetBox.getSelectedId();
    int position = -1;

    for (int i = 0; i < (int) ids.size(); ++i)
        if (ids[(size_t) i] == selectedId)
            position = i;

    const auto last = (int) ids.size() - 1;
    // When no real preset is selected, a step forward starts at the first item and a step back at
    // the last.
    const auto target = position < 0 ? (delta > 0 ? 0 : last) : juce::jlimit (0, last, position + delta);
    const auto targetId = ids[(size_t) target];

    if (targetId < firstUserItemId)
        loadFactoryPreset (targetId - firstFactoryItemId);
    else
        loadUserPreset (targetId - firstUserItemId);
}

juce::String QUELMAAudioProcessorEditor::getCurrentFavoriteKey() const
{
    if (currentFactoryIndex >= 0)
        return "F:" + getFactoryPresetName (currentFactoryIndex);

    if (currentUserIndex >= 0 && currentUserIndex < (int) userPresetFiles.size())
        return getUserPresetKey (userPresetFiles[(size_t) currentUserIndex], getPresetsFolder());

    return {};
}

void QUELMAAudioProcessorEditor::toggleFavorite()
{
    const auto key = getCurrentFavoriteKey();

    // With no preset current there is nothing to mark; the toggle must not claim otherwise.
    if (key.isEmpty())
    {
        favoriteButton.setToggleState (false, juce::dontSendNotification);
        return;
    }

    // The button's state is taken as the wanted one: the set is made to match it, not flipped.
    if (favoriteButton.getToggleState())
        favorites.insert (key);
    else
        favorites.erase (key);

    saveFavorites();

    // Only this view depends on the set, so the other categories need no rebuild.
    if (categoryBox.getText() == "FAVORITES")
        refreshPresetList();
}

// Fills the set with one key per non-empty line. A file that fails the first check leaves the set
// empty and the flag clear, so a later toggle may still write it. A failed read sets
// favoritesFileUnread, which makes saveFavorites refuse to write.
void QUELMAAudioProcessorEditor::loadFavorites()
{
    favorites.clear();
    favoritesFileUnread = false;

    const auto file = getFavoritesFile();

    if (file.getFullPathName().isEmpty() || ! isRegularSampleFile (file))
        return;

    const auto text = readSmallTextFile (file, maximumFavoritesFileBytes);

    // A file read in part would be written back without the rest: leave it as it is.
    if (! text.has_value())
    {
        favoritesFileUnread = true;
        statusLabel.setText (favoritesUnreadText, juce::dontSendNotification);
        return;
    }

    juce::StringArray lines;
    lines.addLines (*text);

    for (const auto& line : lines)
        if (const auto key = line.trim(); key.isNotEmpty())
            favorites.insert (key);
}

void QUELMAAudioProcessorEditor::saveFavorites()
{
    const auto file = getFavoritesFile();

    if (file.getFullPathName().isEmpty())
        return;

    if (favoritesFileUnread)
    {
        statusLabel.setText (favoritesUnreadText, juce::dontSendNotification);
        return;
    }

    juce::StringArray keys;

    for (const auto& key : favorites)
        keys.add (key);

    // Written as UTF-8 without a byte order mark, the keys being joined by line breaks that
    // loadFavorites splits again.
    file.replaceWithText (keys.joinIntoString ("\n"), false, false, "\r\n");
}

// Reads the preset folder itself, not its subfolders. Positions may shift after a rescan, so
// currentUserIndex must be looked up again and the list rebuilt before either is used.
void QUELMAAudioProcessorEditor::scanUserPresets()
{
    userPresetFiles.clear();

    const auto folder = getPresetsFolder();

    if (folder.getFullPathName().isEmpty())
        return;

    for (const auto& file :
         folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + presetFileExtension))
        userPresetFiles.push_back (file);

    std::sort (userPresetFiles.begin(), userPresetFiles.end(), compareUserPresetFiles);
}

int QUELMAAudioProcessorEditor::findUserPresetPosition (const juce::File& file) const
{
    const auto path = file.getFullPathName();

    // An exact match first: where file names are case-sensitive two files may differ in case only.
    for (size_t i = 0; i < userPresetFiles.size(); ++i)
        if (userPresetFiles[i].getFullPathName() == path)
            return (int) i;

    for (size_t i = 0; i < userPresetFiles.size(); ++i)
        if (userPresetFiles[i].getFullPathName().equalsIgnoreCase (path))
            return (int) i;

    return -1;
}

juce::String QUELMAAudioProcessorEditor::presetDisplayName (const juce::File& file)
{
    return file.getFileNameWithoutExtension();
}

juce::File QUELMAAudioProcessorEditor::getFavoritesFile()
{
    const auto folder = getUserDataFolder();
    // An empty File means there is no data folder, and both callers test for the empty path.
    return folder == juce::File() ? juce::File() : folder.getChildFile ("favorites.txt");
}

juce::String QUELMAAudioProcessorEditor::getFactoryPresetName (int index)
{
    const auto& bank = getFactoryPresets();

    if (index < 0 || index >= (int) bank.size())
        return {};

    return bank[(size_t) index].name;
}

juce::String QUELMAAudioProcessorEditor::getFactoryPresetCategory (int index)
{
    const auto& bank = getFactoryPresets();

    if (index < 0 || index >= (int) bank.size())
        return "OTHER";

    return bank[(size_t) index].category;
}

// Orders by name without regard to case and compares digits as numbers, so "Pad 2" comes before
// "Pad 10".
bool QUELMAAudioProcessorEditor::compareUserPresetFiles (const juce::File& a, const juce::File& b)
{
    return presetDisplayName (a).compareNatural (presetDisplayName (b), false) < 0;
}
