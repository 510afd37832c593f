#include "engine/SampleFiles.h"

#include <limits>

#if ! JUCE_WINDOWS
#include <sys/stat.h>
#endif

bool isRegularSampleFile (const juce::File& file)
{
#if JUCE_WINDOWS
    return file.existsAsFile();
#else
    struct stat info;
    return ::stat (file.getFullPathName().toRawUTF8(), &info) == 0 && S_ISREG (info.st_mode);
#endif
}

juce::File sampleFileFromStoredPath (const juce::String& path)
{
    // juce::File resolves anything else against the working directory (and asserts doing so); a
    // home-relative "~" path would name another user's file on another machine.
    if (path.isEmpty() || path.startsWithChar ('~') || ! juce::File::isAbsolutePath (path))
        return {};

    const juce::File file (path);
    return isRegularSampleFile (file) ? file : juce::File();
}

int loadableSampleFrames (const juce::AudioFormatReader& reader, juce::int64 fileSizeInBytes)
{
    const auto channels = (juce::int64) juce::jmax (1, (int) reader.numChannels);
    auto frames = reader.lengthInSamples;

    if (reader.numChannels > (unsigned int) maxSampleChannels || frames <= 0)
        return 0;

    // Uncompressed data cannot be longer than the file: a header that says otherwise is cut to
    // the frames present instead of making us hold memory for data that is not there.
    const auto format = reader.getFormatName();
    const auto bytesPerFrame = channels * (juce::int64) (reader.bitsPerSample / 8);
    if ((format == "WAV file" || format == "AIFF file") && bytesPerFrame > 0)
        frames = juce::jmin (frames, fileSizeInBytes / bytesPerFrame);

    if (frames <= 0 || frames > std::numeric_limits<int>::max() || frames * channels > maxSampleValues)
        return 0;

    return (int) frames;
}
