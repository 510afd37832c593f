#include "presets/PresetFiles.h"

#include "engine/PluginProcessor.h"

#include <cmath>
#include <filesystem>

namespace
{
// A preset file holds about a hundred short lines; anything far bigger is not one of ours.
constexpr juce::int64 maximumPresetFileBytes = 1024 * 1024;

bool isRegularFile (const juce::File& file)
{
    std::error_code error;
    return std::filesystem::is_regular_file (std::filesystem::u8path (file.getFullPathName().toStdString()), error);
}

bool isDeviceName (const juce::String& name)
{
    // Windows opens the device for any of these names, with or without an extension.
    static const juce::StringArray deviceNames = []
    {
        juce::StringArray digits { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
        digits.add (juce::String (juce::CharPointer_UTF8 ("\xc2\xb9")));
        digits.add (juce::String (juce::CharPointer_UTF8 ("\xc2\xb2")));
        digits.add (juce::String (juce::CharPointer_UTF8 ("\xc2\xb3")));

        juce::StringArray names { "CON", "PRN", "AUX", "NUL" };

        for (const auto& digit : digits)
        {
            names.add ("COM" + digit);
            names.add ("LPT" + digit);
        }

        return names;
    }();

    const auto stem = name.upToFirstOccurrenceOf (".", false, false).trimEnd();
    return deviceNames.contains (stem, true);
}

// The whole file as text; nothing when it is not a plain file of a preset's size.
juce::String readPresetText (const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || ! isRegularFile (file))
        return {};

    juce::FileInputStream in (file);
    juce::MemoryBlock data;

    if (! in.openedOk() || in.readIntoMemoryBlock (data, maximumPresetFileBytes + 1) > (size_t) maximumPresetFileBytes)
        return {};

    return juce::String::createStringFromData (data.getData(), (int) data.getSize());
}

juce::String removeControlCharacters (const juce::String& text)
{
    juce::String result;

    for (auto character : text)
        if (character >= 0x20 && character != 0x7f)
            result += character;

    return result;
}

// A value the parameter cannot take (not a number, infinite, or beyond a float) is left out, so that
// its parameter keeps the default it was reset to.
void dropNonFiniteValues (juce::ValueTree& state)
{
    for (int i = state.getNumChildren(); --i >= 0;)
    {
        const auto value = state.getChild (i).getProperty ("value");

        if (! value.isVoid() && ! std::isfinite ((float) value))
            state.removeChild (i, nullptr);
    }
}

// Writes beside the target and then renames over it, so that a failed or short write (a full disk, which
// the stream does not report as an error) leaves the previous file as it was. The temporary file does not
// carry the preset extension, so that one left behind by a crash never shows up as a preset.
bool replaceFileWithData (const juce::File& target, const juce::MemoryBlock& data)
{
    const auto temporary = target.getParentDirectory().getNonexistentChildFile (
        target.getFileNameWithoutExtension() + "_saving", ".tmp", false);
    bool written = false;

    {
        juce::FileOutputStream out (temporary);

        if (out.openedOk())
        {
            written = out.write (data.getData(), data.getSize());
            out.flush();
            written = written && out.getStatus().wasOk();
        }
    }

    if (written && temporary.getSize() == (juce::int64) data.getSize() && temporary.replaceFileIn (target))
        return true;

    temporary.deleteFile();
    return false;
}
} // namespace

juce::File getPresetsFolder()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    if (documents.getFullPathName().isEmpty() || documents.getParentDirectory() == documents)
        return {};

    const auto folder = documents.getChildFile ("VARNEL").getChildFile ("QUELMA").getChildFile ("Presets");
    folder.createDirectory();
    return folder;
}

juce::File getPresetFileForName (const juce::String& presetName)
{
    const auto name = juce::File::createLegalFileName (removeControlCharacters (presetName).trim()).trim();

    if (name.isEmpty() || name.startsWithChar ('.') || name.startsWithChar ('~') || isDeviceName (name))
        return {};

    const auto folder = getPresetsFolder();

    if (folder == juce::File())
        return {};

    const auto file = folder.getChildFile (name + presetFileExtension);
    return file.getParentDirectory() == folder ? file : juce::File();
}

bool QUELMAAudioProcessor::savePresetToFile (const juce::File& file)
{
    if (file.getFullPathName().isEmpty() || file.isDirectory())
        return false;

    const auto xml = parameters.copyState().createXml();

    if (xml == nullptr)
        return false;

    juce::MemoryOutputStream text;
    xml->writeTo (text, {});
    return replaceFileWithData (file, text.getMemoryBlock());
}

bool QUELMAAudioProcessor::loadPresetFromFile (const juce::File& file)
{
    const auto text = readPresetText (file);

    // Our files have no document type; one that declares entities could make the parser read other files.
    if (text.containsIgnoreCase ("<!DOCTYPE"))
        return false;

    auto xml = juce::parseXML (text);
    const auto stateType = parameters.state.getType().toString();

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateType))
        return false;

    // A root written in another letter case must not rename the live tree.
    xml->setTagName (stateType);

    requestEngineReset();

    auto state = juce::ValueTree::fromXml (*xml);
    const auto oneShotFilePath = state.getProperty ("ONE_SHOT_PATH").toString();

    if (state.hasProperty ("ONE_SHOT_PATH"))
        state.removeProperty ("ONE_SHOT_PATH", nullptr);

    if (state.hasProperty ("ONE_SHOT_NAME"))
        state.removeProperty ("ONE_SHOT_NAME", nullptr);

    dropNonFiniteValues (state);

    resetParametersToDefaults();
    parameters.replaceState (state);

    if (oneShotFilePath.isNotEmpty())
    {
        // Only an absolute path to a plain file is worth reading; anything else names no sample.
        if (juce::File::isAbsolutePath (oneShotFilePath) && isRegularFile (juce::File (oneShotFilePath)))
            loadOneShot (juce::File (oneShotFilePath));
        else
            clearOneShot();
    }

    // A block that ran while the state was being replaced has taken the first request; start clean again.
    requestEngineReset();
    return true;
}
