/*
 * Chooses the editor's starting width, and remembers the width the user leaves it at in a small
 * text file. Only the width is stored, since the height follows from the fixed aspect ratio. A
 * stored width within the limits takes precedence over the one worked out from the primary
 * display.
 */
#include "editor/PluginEditor.h"

#include "engine/NumberText.h"
#include "presets/PresetFiles.h"

namespace
{
// The width file holds a handful of digits; anything much bigger is not ours.
constexpr juce::int64 maximumWidthFileBytes = 4096;

// An unreadable file gives no value, so the caller keeps its computed width.
std::optional<int> readStoredWidth (const juce::File& file)
{
    if (const auto text = readSmallTextFile (file, maximumWidthFileBytes))
        return readLeadingInteger (*text);
    return {};
}
} // namespace

juce::File QUELMAAudioProcessorEditor::getWindowSizeFile()
{
    // Without a Documents folder there is nowhere of the user's to keep the width.
    const auto folder = getUserDataFolder();
    return folder == juce::File() ? juce::File() : folder.getChildFile ("window.txt");
}

int QUELMAAudioProcessorEditor::chooseWindowWidth (std::optional<juce::Rectangle<int>> userArea,
                                                   const juce::File& widthFile)
{
    // The fallback area gives w1 = 1472 and h1 = 792. Taking the smaller of w1 and w2 makes the
    // window fit in both directions.
    const auto area = userArea.value_or (juce::Rectangle<int> (1600, 900));

    const auto w1 = (int) ((float) area.getWidth() * 0.92f);
    const auto h1 = (int) ((float) area.getHeight() * 0.88f);
    const auto w2 = (int) ((float) h1 * windowAspectRatio);
    // The minimum is applied last, so it wins on a screen too small for it.
    auto width = juce::jmax (minimumWindowWidth, juce::jmin (maximumWindowWidth, w1, w2));

    if (const auto stored = readStoredWidth (widthFile))
        if (*stored >= minimumWindowWidth && *stored <= maximumWindowWidth)
            width = juce::jmin (*stored, juce::jmax (minimumWindowWidth, area.getWidth()));

    return width;
}

int QUELMAAudioProcessorEditor::heightForWidth (int width)
{
    return juce::roundToInt ((float) width / windowAspectRatio);
}

int QUELMAAudioProcessorEditor::loadWindowWidth() const
{
    std::optional<juce::Rectangle<int>> userArea;

    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        userArea = display->userArea;

    return chooseWindowWidth (userArea, getWindowSizeFile());
}

void QUELMAAudioProcessorEditor::saveWindowWidth()
{
    const auto width = getWidth();

    if (width >= minimumWindowWidth && width <= maximumWindowWidth)
    {
        const auto file = getWindowSizeFile();

        if (file.getFullPathName().isNotEmpty())
            file.replaceWithText (juce::String (width), false, false, "\r\n");
    }

    // Cleared even when nothing was written, otherwise the timer would try again on each tick.
    sizeDirty = false;
}
