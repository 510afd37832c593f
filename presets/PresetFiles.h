#pragma once

#include <juce_core/juce_core.h>

// The extension of user preset files.
inline constexpr const char* presetFileExtension = ".quelma";

// The user preset folder (Documents/VARNEL/QUELMA/Presets), created with its parents when missing.
// An empty File when the Documents folder cannot be found, so that nothing is ever written elsewhere.
juce::File getPresetsFolder();

// The file in the user preset folder for a preset name the user typed, extension added. Characters that
// are not allowed in file names are dropped; an empty File when nothing usable is left, when the name
// would make a hidden or home-relative file ("." or "~" first), or when it names a device.
juce::File getPresetFileForName (const juce::String& presetName);
