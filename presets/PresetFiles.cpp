#include "presets/PresetFiles.h"

#include "engine/ParameterState.h"
#include "engine/PluginProcessor.h"
#include "engine/SampleFiles.h"
#include "engine/StateBlock.h"

namespace
{
// A preset file holds about a hundred short lines; anything far bigger is not one of ours.
constexpr juce::int64 maximumPresetFileBytes = 1024 * 1024;

juce::String removeControlCharacters (const juce::String& text)
{
    juce::String result;

    for (auto character : text)
        if (character >= 0x20 && character != 0x7f)
            result += character;

    return result;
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

juce::File getUserDataFolder()
{
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);

    if (documents.getFullPathName().isEmpty() || documents.getParentDirectory() == documents)
        return {};

    const auto folder = documents.getChildFile ("VARNEL").getChildFile ("QUELMA");
    folder.createDirectory();
    return folder;
}

std::optional<juce::String> readSmallTextFile (const juce::File& file, juce::int64 maximumBytes)
{
    if (file.getFullPathName().isEmpty() || ! isRegularSampleFile (file))
        return {};

    juce::FileInputStream in (file);
    juce::MemoryBlock data;

    if (! in.openedOk() || (juce::int64) in.readIntoMemoryBlock (data, (ssize_t) maximumBytes + 1) > maximumBytes)
        return {};

    return juce::String::createStringFromData (data.getData(), (int) data.getSize());
}

juce::File getPresetsFolder()
{
    const auto userData = getUserDataFolder();

    if (userData == juce::File())
        return {};

    const auto folder = userData.getChildFile ("Presets");
    folder.createDirectory();
    return folder;
}

juce::File getPresetFileForName (const juce::String& presetName)
{
    const auto name = juce::File::createLegalFileName (removeControlCharacters (presetName).trim()).trim();

    if (name.isEmpty() || name.startsWithChar ('.') || name.startsWithChar ('~') || isWindowsDeviceName (name))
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
    const auto text = readSmallTextFile (file, maximumPresetFileBytes).value_or (juce::String());

    // Our files have no document type; one that declares entities could make the parser read other files.
    if (text.containsIgnoreCase ("<!DOCTYPE"))
        return false;

    // JUCE's parser loops forever on some malformed text (a declaration inside an element, say):
    // only plain, shallow XML reaches it.
    constexpr int maxPresetDepth = 16;
    if (! isShallowXml (text.toRawUTF8(), text.getNumBytesAsUTF8(), maxPresetDepth))
        return false;

    const auto xml = juce::parseXML (text);

    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (parameters.state.getType().toString()))
        return false;

    requestEngineReset();

    const auto samplePath = xml->getStringAttribute ("ONE_SHOT_PATH");
    resetParametersToDefaults();
    parameters.replaceState (parameterStateFromXml (parameters, *xml));

    // Without a path the loaded sample stays: a preset need not carry one.
    if (samplePath.isNotEmpty())
        restoreOneShotFromPath (samplePath, StoredSampleSource::presetFile);

    // A block that ran while the state was being replaced has taken the first request; start clean again.
    requestEngineReset();
    return true;
}
