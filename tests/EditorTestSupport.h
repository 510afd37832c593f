#pragma once

#include "editor/PluginEditor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace quelma::test
{
// A processor with its editor open, as a host would show it.
struct EditorRig
{
    EditorRig()
    {
        processor.prepareToPlay (48000.0, 512);
        editor.reset (static_cast<QUELMAAudioProcessorEditor*> (processor.createEditor()));
    }

    ~EditorRig()
    {
        editor.reset();
        processor.releaseResources();
    }

    QUELMAAudioProcessor processor;
    std::unique_ptr<QUELMAAudioProcessorEditor> editor;
};

// Renders a component as it would appear on screen and writes it as PNG; returns the image.
// The file goes to QUELMA_SNAPSHOT_DIR when that is set (for looking at the result), else nowhere.
juce::Image snapshotComponent (juce::Component& component, const juce::String& name);

// Writes an image as PNG into QUELMA_SNAPSHOT_DIR when that is set, else nowhere.
void saveSnapshot (const juce::Image& image, const juce::String& name);
} // namespace quelma::test

// Specialise with a tag of the test file's own, e.g.
//   template <> struct EditorTestAccess<struct LayoutTests> { static auto& keyboard (QUELMAAudioProcessorEditor& e) { return e.keyboard; } };
template <typename Tag>
struct EditorTestAccess;
