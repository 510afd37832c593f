#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// The extension of user preset files.
inline constexpr const char* presetFileExtension = ".quelma";

// The user data folder (Documents/VARNEL/QUELMA), created with its parents when missing. An empty
// File when the Documents folder cannot be found, so that nothing is ever written elsewhere.
juce::File getUserDataFolder();

// A small text file of ours read whole: nothing when it is not a regular file (a pipe or device
// would block the reader), cannot be opened, or holds more than maximumBytes.
std::optional<juce::String> readSmallTextFile (const juce::File& file, juce::int64 maximumBytes);

// The user preset folder (Documents/VARNEL/QUELMA/Presets), created with its parents when missing.
// An empty File when the Documents folder cannot be found, so that nothing is ever written elsewhere.
juce::File getPresetsFolder();

// The file in the user preset folder for a preset name the user typed, extension added. Characters that
// are not allowed in file names are dropped; an empty File when nothing usable is left, when the name
// would make a hidden or home-relative file ("." or "~" first), or when it names a device.
juce::File getPresetFileForName (const juce::String& presetName);
