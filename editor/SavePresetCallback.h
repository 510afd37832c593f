#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class QUELMAAudioProcessorEditor;

// Finishes the SAVE dialog: writes the preset under the typed name when "Guardar" closed it. The modal
// manager owns it; the editor may be gone by then.
struct SavePresetCallback final : public juce::ModalComponentManager::Callback
{
    SavePresetCallback (QUELMAAudioProcessorEditor* editorToUse, juce::AlertWindow* dialog)
        : editor (editorToUse), window (dialog)
    {
    }

    void modalStateFinished (int result) override;

    juce::Component::SafePointer<QUELMAAudioProcessorEditor> editor;
    juce::Component::SafePointer<juce::AlertWindow> window;
};
