/*
 * Handles the buttons for saving a preset, loading one from a file and opening the preset folder.
 * Both dialogs run asynchronously: the show methods return at once, and a callback later hands the
 * typed name or the chosen file to the method that does the work. After a successful save or load,
 * the folder is scanned again, the current index is looked up in the new order, and only then is
 * the list rebuilt.
 */
#include "editor/PluginEditor.h"
#include "editor/SavePresetCallback.h"
#include "presets/PresetFiles.h"

void SavePresetCallback::modalStateFinished (int result)
{
    // The editor or the dialog may be gone by now, so both are tested before use. Result 1 is the
    // value of the "Guardar" button; cancelling gives 0.
    if (editor == nullptr || window == nullptr || result != 1)
        return;

    // The id "name" must match the one given to addTextEditor in showSavePresetDialog.
    editor->saveNamedPreset (window->getTextEditorContents ("name"));
}

void QUELMAAudioProcessorEditor::setUpPresetCommands()
{
    savePresetButton.onClick = [this] { showSavePresetDialog(); };
    loadPresetButton.onClick = [this] { showLoadPresetChooser(); };
    openFolderButton.onClick = [this] { openPresetsFolder(); };

    addAndMakeVisible (savePresetButton);
    addAndMakeVisible (loadPresetButton);
    addAndMakeVisible (openFolderButton);
    addAndMakeVisible (themeButton);
    themeButton.onClick = [this] { toggleTheme(); };
}

juce::String QUELMAAudioProcessorEditor::getDefaultPresetSaveName() const
{
    // A user preset proposes its own name, while a factory preset gets a suffix that sets the copy
    // apart from the original.
    if (currentUserIndex >= 0 && currentUserIndex < (int) userPresetFiles.size())
        return presetDisplayName (userPresetFiles[(size_t) currentUserIndex]);

    if (currentFactoryIndex >= 0)
        return getFactoryPresetName (currentFactoryIndex) + " (mi version)";

    return "Mi preset";
}

void QUELMAAudioProcessorEditor::showSavePresetDialog()
{
    auto* dialog = new juce::AlertWindow ("Guardar preset",
                                          "Se guarda en tu carpeta de presets (Documentos/VARNEL/QUELMA/Presets).\n"
                                          "No se borra al actualizar el plugin.",
                                          juce::MessageBoxIconType::NoIcon, this);

    dialog->addTextEditor ("name", getDefaultPresetSaveName(), "Nombre:", false);
    dialog->addButton ("Guardar", 1, juce::KeyPress (juce::KeyPress::returnKey));
    dialog->addButton ("Cancelar", 0, juce::KeyPress (juce::KeyPress::escapeKey));

    // The modal manager deletes the dialog when it closes, and the callback after running it.
    dialog->enterModalState (true, new SavePresetCallback (this, dialog), true);
}

void QUELMAAudioProcessorEditor::saveNamedPreset (const juce::String& typedName)
{
    const auto name = typedName.trim();

    if (name.isEmpty())
        return;

    // Whatever was typed, the file lands directly in the preset folder or is not written at all.
    const auto target = getPresetFileForName (name);

    // A failed write returns before the scan, so the list and the current preset stay as they
    // were.
    if (! audioProcessor.savePresetToFile (target))
    {
        statusLabel.setText ("Error guardando preset", juce::dontSendNotification);
        return;
    }

    statusLabel.setText ("Preset guardado: " + name, juce::dontSendNotification);

    // The new file can shift the others in the sorted list, so its position is looked up after the
    // scan, and the old index must not be reused.
    scanUserPresets();
    currentFactoryIndex = -1;
    currentUserIndex = findUserPresetPosition (target);

    refreshPresetList();

    // The 1000 has to equal firstUserItemId in the preset browser, where this id is decoded. If
    // the scan did not find the file, the index is -1 and the box stays on the custom entry.
    if (currentUserIndex >= 0)
        selectPresetId (1000 + currentUserIndex);
}

void QUELMAAudioProcessorEditor::showLoadPresetChooser()
{
    // launchAsync returns while the dialog is still open, so the chooser is kept in a member; a
    // local one would be destroyed too early.
    presetChooser = std::make_unique<juce::FileChooser> ("Cargar preset QUELMA", getPresetsFolder(),
                                                         juce::String ("*") + presetFileExtension, true, false);

    presetChooser->launchAsync (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                                [this] (const juce::FileChooser& chooser) { presetFileChosen (chooser); });
}

void QUELMAAudioProcessorEditor::presetFileChosen (const juce::FileChooser& chooser)
{
    loadChosenPresetFile (chooser.getResult());
}

void QUELMAAudioProcessorEditor::loadChosenPresetFile (const juce::File& file)
{
    // A cancelled chooser gives an empty File, which ends here without touching the status text.
    if (file.getFullPathName().isEmpty())
        return;

    const auto refusals = audioProcessor.getOneShotRefusals();
    const auto ok = audioProcessor.loadPresetFromFile (file);
    statusLabel.setText (ok ? "Preset cargado" + sampleRefusalNote (refusals) : juce::String ("Preset invalido"),
                         juce::dontSendNotification);

    if (! ok)
        return;

    // The chosen file may be new to the folder, so it is scanned again. A file from elsewhere gets
    // index -1: its sound is loaded, but the list shows the custom entry.
    scanUserPresets();
    currentFactoryIndex = -1;
    currentUserIndex = findUserPresetPosition (file);

    refreshPresetList();

    // The toggle follows the preset now current, or none for a file from elsewhere.
    favoriteButton.setToggleState (favorites.count (getCurrentFavoriteKey()) > 0, juce::dontSendNotification);
    showLoadedSampleName();
}

juce::String QUELMAAudioProcessorEditor::sampleRefusalNote (int refusalsBefore) const
{
    // The processor keeps a running count, so any difference from the value read before the load
    // means that a sample was refused during it.
    return audioProcessor.getOneShotRefusals() != refusalsBefore ? " (sample no cargado)" : "";
}

void QUELMAAudioProcessorEditor::openPresetsFolder()
{
    const auto folder = getPresetsFolder();

    if (folder.getFullPathName().isNotEmpty() && folder.isDirectory())
    {
#if JUCE_LINUX || JUCE_BSD
        // startAsProcess would hand the path to a shell here; an argument list cannot be misread.
        juce::ChildProcess opener;
        // Flags of 0 capture no output. The opened program lives on after this local object is
        // destroyed.
        opener.start (juce::StringArray{ "xdg-open", folder.getFullPathName() }, 0);
#else
        folder.startAsProcess();
#endif
    }

    statusLabel.setText ("Carpeta de presets abierta", juce::dontSendNotification);
}
