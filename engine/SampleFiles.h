#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

// Sample files reach the engine from the editor, from host states and from preset files; the last
// two are outside input and may name anything.

// Limits on what a sample file may ask the loader to hold in memory.
constexpr int maxSampleChannels = 64;
constexpr juce::int64 maxSampleValues = (juce::int64) 1 << 27; // channels x frames: 512 MiB of floats

// True for an existing regular file (or a link to one); false for folders, pipes, sockets and
// device nodes, which a reader could block on or read forever.
bool isRegularSampleFile (const juce::File& file);

// The path rules of the two kinds of system the program runs on.
enum class PathRules
{
    windows,
    posix
};

#if JUCE_WINDOWS
constexpr PathRules platformPathRules = PathRules::windows;
#else
constexpr PathRules platformPathRules = PathRules::posix;
#endif

// True for a name Windows opens as a device (CON, NUL, COM1, LPT1...), with or without an extension.
bool isWindowsDeviceName (const juce::String& name);

// True when a path read from a host state or a preset file names a file on this machine's own disks:
// under Windows rules a drive-letter path ("C:\...") without a device name in it, never a network
// path ("\\server\share", "//server"), "\\?\" or "\\.\"; under POSIX rules a path from the root.
// Opening a network path makes Windows contact the server with the user's credentials and can hang
// for its time-outs, so a stored path never gets that far.
bool isLocalSamplePath (const juce::String& path, PathRules rules);

// The file a stored sample path names, or an empty File when the path is not a local absolute path
// (isLocalSamplePath) to a regular file. Never builds a File from a relative path.
juce::File sampleFileFromStoredPath (const juce::String& path);

// True for the formats whose audio takes a fixed number of bytes per frame (WAV and AIFF).
bool isUncompressedSampleFormat (const juce::AudioFormatReader& reader);

// The number of frames the loader may take from a reader, or 0 when the file must be refused: no
// frames, too many channels, an uncompressed file without channels or with a sample size other
// than 8, 16, 24 or 32 bits, or more data than fits the memory limits. An uncompressed file whose
// header claims more frames than the file holds gives only the frames present; a compressed file is
// decoded in chunks, which end with the audio it really holds.
int loadableSampleFrames (const juce::AudioFormatReader& reader, juce::int64 fileSizeInBytes);
