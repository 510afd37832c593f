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

// The file a stored sample path names, or an empty File when the path is not an absolute path to
// a regular file. Never builds a File from a relative path.
juce::File sampleFileFromStoredPath (const juce::String& path);

// The number of frames the loader may take from a reader, or 0 when the file must be refused: no
// frames, too many channels, or more data than fits the memory limits. An uncompressed file whose
// header claims more frames than the file holds gives only the frames present.
int loadableSampleFrames (const juce::AudioFormatReader& reader, juce::int64 fileSizeInBytes);
