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

bool isWindowsDeviceName (const juce::String& name)
{
    static const juce::StringArray deviceNames = []
    {
        juce::StringArray digits{ "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
        digits.add (juce::String (juce::CharPointer_UTF8 ("\xc2\xb9")));
        digits.add (juce::String (juce::CharPointer_UTF8 ("\xc2\xb2")));
        digits.add (juce::String (juce::CharPointer_UTF8 ("\xc2\xb3")));

        juce::StringArray names{ "CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$" };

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

bool isLocalSamplePath (const juce::String& path, PathRules rules)
{
    if (rules == PathRules::posix)
        return path.startsWithChar ('/');

    const auto isSeparator = [] (juce::juce_wchar c) { return c == '\\' || c == '/'; };

    // A drive letter, its colon and a separator; UNC, "\\?\" and "\\.\" paths all start otherwise.
    if (path.length() < 3 || ! juce::CharacterFunctions::isLetter (path[0]) || path[0] > 'z' || path[1] != ':' ||
        ! isSeparator (path[2]))
        return false;

    // A further colon names an alternate data stream or a device.
    if (path.substring (2).containsChar (':'))
        return false;

    juce::StringArray parts;
    parts.addTokens (path.substring (3), "\\/", {});

    for (const auto& part : parts)
        if (isWindowsDeviceName (part))
            return false;

    return true;
}

juce::File sampleFileFromStoredPath (const juce::String& path)
{
    // juce::File resolves a relative path against the working directory (and asserts doing so); a
    // home-relative "~" path would name another user's file on another machine.
    if (! isLocalSamplePath (path, platformPathRules) || ! juce::File::isAbsolutePath (path))
        return {};

    const juce::File file (path);
    return isRegularSampleFile (file) ? file : juce::File();
}

bool isUncompressedSampleFormat (const juce::AudioFormatReader& reader)
{
    const auto format = reader.getFormatName();
    return format == "WAV file" || format == "AIFF file";
}

int loadableSampleFrames (const juce::AudioFormatReader& reader, juce::int64 fileSizeInBytes)
{
    const auto channels = (juce::int64) juce::jmax (1, (int) reader.numChannels);
    auto frames = reader.lengthInSamples;

    if (reader.numChannels > (unsigned int) maxSampleChannels || frames <= 0)
        return 0;

    // JUCE's WAV and AIFF readers decode 8, 16, 24 and 32-bit samples only, and divide by the bytes
    // a frame takes: a header with another sample size, or without channels, holds nothing we can
    // read (a zero-byte frame would divide by zero).
    const auto bits = reader.bitsPerSample;
    if (isUncompressedSampleFormat (reader) &&
        (reader.numChannels == 0 || (bits != 8 && bits != 16 && bits != 24 && bits != 32)))
        return 0;

    // Uncompressed data cannot be longer than the file: a header that says otherwise is cut to
    // the frames present instead of making us hold memory for data that is not there.
    const auto bytesPerFrame = channels * (juce::int64) (reader.bitsPerSample / 8);
    if (isUncompressedSampleFormat (reader) && bytesPerFrame > 0)
        frames = juce::jmin (frames, fileSizeInBytes / bytesPerFrame);

    if (frames <= 0 || frames > std::numeric_limits<int>::max() || frames * channels > maxSampleValues)
        return 0;

    return (int) frames;
}
