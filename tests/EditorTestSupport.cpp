/*
 * Draws components into images for the tests, and saves them as PNG files only when
 * QUELMA_SNAPSHOT_DIR holds an absolute path.
 */
#include "EditorTestSupport.h"

namespace quelma::test
{
void saveSnapshot (const juce::Image& image, const juce::String& name)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("QUELMA_SNAPSHOT_DIR", {});
    if (folder.isNotEmpty() && juce::File::isAbsolutePath (folder))
    {
        const auto file = juce::File (folder).getChildFile (name + ".png");
        file.getParentDirectory().createDirectory();
        // A FileOutputStream appends to an existing file, so an earlier snapshot of the same name
        // has to go first.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        if (stream.openedOk())
            juce::PNGImageFormat().writeImageToStream (image, stream);
    }
}

juce::Image snapshotComponent (juce::Component& component, const juce::String& name)
{
    auto image = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);
    saveSnapshot (image, name);
    return image;
}
} // namespace quelma::test
