#include "engine/PluginProcessor.h"
#include "engine/SampleFiles.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace
{
// A file stream that notes when its reader asks for more than the file holds. Past that point a
// decoder has given all the audio the file has, and what a reader returns beyond it is padding.
class EndWatchingStream final : public juce::InputStream
{
public:
    explicit EndWatchingStream (const juce::File& file) : in (file) {}

    bool openedOk() const { return in.openedOk(); }
    bool ranPastEnd() const noexcept { return pastEnd; }

    juce::int64 getTotalLength() override { return in.getTotalLength(); }
    juce::int64 getPosition() override { return in.getPosition(); }

    bool isExhausted() override
    {
        const bool exhausted = in.isExhausted();
        pastEnd = pastEnd || exhausted;
        return exhausted;
    }

    int read (void* destination, int bytes) override
    {
        const int got = in.read (destination, bytes);
        pastEnd = pastEnd || (bytes > 0 && got <= 0);
        return got;
    }

    // Readers look at the end of a file while they open it, then seek back to the audio.
    bool setPosition (juce::int64 position) override
    {
        pastEnd = false;
        return in.setPosition (position);
    }

private:
    juce::FileInputStream in;
    bool pastEnd = false;
};

using OneShotData = QUELMAAudioProcessor::OneShotData;

// The reader for a file, trying the formats that claim its extension first, as
// AudioFormatManager::createReaderFor does, but over a stream we can watch.
std::unique_ptr<juce::AudioFormatReader> openReader (juce::AudioFormatManager& formats, const juce::File& file,
                                                     EndWatchingStream*& stream)
{
    auto owned = std::make_unique<EndWatchingStream> (file);
    if (! owned->openedOk())
        return {};

    juce::Array<juce::AudioFormat*> order;
    for (int i = 0; i < formats.getNumKnownFormats(); ++i)
        if (formats.getKnownFormat (i)->canHandleFile (file))
            order.add (formats.getKnownFormat (i));
    for (int i = 0; i < formats.getNumKnownFormats(); ++i)
        order.addIfNotAlreadyThere (formats.getKnownFormat (i));

    for (auto* format : order)
    {
        owned->setPosition (0);

        if (auto* reader = format->createReaderFor (owned.get(), false))
        {
            stream = owned.release();
            return std::unique_ptr<juce::AudioFormatReader> (reader);
        }
    }

    return {};
}

// A buffer of the given size, or none when the machine is short of memory: within the limits an
// allocation can still fail, and that is a refused file, not a crash.
std::unique_ptr<juce::AudioBuffer<float>> makeBuffer (int channels, int frames)
{
    try
    {
        return std::make_unique<juce::AudioBuffer<float>> (channels, frames);
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }
}

// A compressed file's header can claim any length up to the limits. Decoding chunk by chunk, memory
// follows what really decodes: once the decoder has run out of input, one more chunk takes what it
// still held, and the silence a reader pads with is cut from there on.
std::unique_ptr<juce::AudioBuffer<float>>
decodeInChunks (juce::AudioFormatReader& reader, const EndWatchingStream& stream, int channels, int claimedFrames)
{
    const int chunkFrames = juce::jmax (4096, (1 << 16) / channels);
    std::vector<std::unique_ptr<juce::AudioBuffer<float>>> chunks;
    int decoded = 0, endChunk = -1;

    while (decoded < claimedFrames && (endChunk < 0 || (int) chunks.size() <= endChunk + 1))
    {
        auto chunk = makeBuffer (channels, juce::jmin (chunkFrames, claimedFrames - decoded));
        if (chunk == nullptr ||
            ! reader.read (chunk->getArrayOfWritePointers(), channels, decoded, chunk->getNumSamples()))
            return {};

        decoded += chunk->getNumSamples();
        chunks.push_back (std::move (chunk));

        if (endChunk < 0 && stream.ranPastEnd())
            endChunk = (int) chunks.size() - 1;
    }

    int frames = decoded;

    if (endChunk >= 0 && decoded < claimedFrames)
    {
        const int floor = endChunk * chunkFrames;
        const auto isSilent = [&chunks, channels, chunkFrames] (int frame)
        {
            const auto& chunk = *chunks[(size_t) (frame / chunkFrames)];
            for (int c = 0; c < channels; ++c)
                if (chunk.getSample (c, frame % chunkFrames) != 0.0f)
                    return false;
            return true;
        };

        while (frames > floor && isSilent (frames - 1))
            --frames;
    }

    if (frames <= 0)
        return {};

    auto whole = makeBuffer (channels, frames);
    if (whole == nullptr)
        return {};

    for (int start = 0, i = 0; start < frames; start += chunkFrames, ++i)
        for (int c = 0; c < channels; ++c)
            whole->copyFrom (c, start, *chunks[(size_t) i], c, 0, juce::jmin (chunkFrames, frames - start));

    return whole;
}

std::shared_ptr<OneShotData> readWholeFile (juce::AudioFormatManager& formats, const juce::File& file)
{
    if (! isRegularSampleFile (file))
        return {};

    EndWatchingStream* stream = nullptr;
    const auto reader = openReader (formats, file, stream);
    if (reader == nullptr)
        return {};

    const int frames = loadableSampleFrames (*reader, file.getSize());
    if (frames <= 0)
        return {};

    const int channels = juce::jmax (1, (int) reader->numChannels);
    std::unique_ptr<juce::AudioBuffer<float>> audio;

    if (isUncompressedSampleFormat (*reader))
    {
        audio = makeBuffer (channels, frames);
        if (audio != nullptr && ! reader->read (audio->getArrayOfWritePointers(), channels, 0, frames))
            return {};
    }
    else
    {
        audio = decodeInChunks (*reader, *stream, channels, frames);
    }

    // A file that decodes to fewer frames than a note can play is refused, not loaded silent.
    if (audio == nullptr || audio->getNumSamples() < OneShotData::minPlayableFrames)
        return {};

    for (int c = 0; c < channels; ++c)
    {
        auto* samples = audio->getWritePointer (c);
        for (int i = 0; i < audio->getNumSamples(); ++i)
            if (! std::isfinite (samples[i]))
                samples[i] = 0.0f;
    }

    std::shared_ptr<OneShotData> data;

    try
    {
        data = std::make_shared<OneShotData>();
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }

    data->buffer = std::move (*audio);
    data->sampleRate = reader->sampleRate > 1000.0 ? reader->sampleRate : 44100.0;
    return data;
}
} // namespace

bool QUELMAAudioProcessor::loadOneShot (const juce::File& file)
{
    auto data = readWholeFile (formatManager, file);
    if (data == nullptr)
    {
        ++oneShotRefusals;
        return false;
    }

    const auto name = file.getFileNameWithoutExtension();
    const auto path = file.getFullPathName();
    const auto size = file.getSize();
    const auto modified = file.getLastModificationTime();

    // The replaced objects are released here, on the loading thread, after both locks are gone.
    std::shared_ptr<OneShotData> previousDisplay;
    std::shared_ptr<const OneShotData> previousPending;
    {
        const juce::ScopedLock displayLock (oneShotDisplayLock);
        oneShotName = name;
        oneShotPath = path;
        oneShotFileSize = size;
        oneShotFileTime = modified;
        oneShotLoaded = true;
        ++oneShotGeneration;
        previousDisplay = std::exchange (displayOneShot, data);
        previousPending = oneShotSampler.handOver (std::move (data));
    }

    retiredOneShotRelease.watch();
    return true;
}

void QUELMAAudioProcessor::clearOneShot()
{
    std::shared_ptr<OneShotData> previousDisplay;
    std::shared_ptr<const OneShotData> previousPending;
    {
        const juce::ScopedLock displayLock (oneShotDisplayLock);
        ++oneShotGeneration;
        oneShotLoaded = false;
        oneShotName.clear();
        oneShotPath.clear();
        previousDisplay = std::exchange (displayOneShot, nullptr);
        previousPending = oneShotSampler.handOver (nullptr);
    }

    retiredOneShotRelease.watch();
}

bool QUELMAAudioProcessor::releaseRetiredOneShot()
{
    // Released here, outside the hand-over's lock.
    std::shared_ptr<const OneShotData> retired;
    return oneShotSampler.takeRetired (retired);
}

void QUELMAAudioProcessor::RetiredOneShotRelease::watch()
{
    startTimer (100);
}

void QUELMAAudioProcessor::RetiredOneShotRelease::timerCallback()
{
    if (! processor.releaseRetiredOneShot())
        return;

    stopTimer();

    // A load between the check and the stop started the timer before it was stopped here.
    if (! processor.releaseRetiredOneShot())
        watch();
}

bool QUELMAAudioProcessor::restoreOneShotFromPath (const juce::String& storedPath, StoredSampleSource source)
{
    const auto file = sampleFileFromStoredPath (storedPath);

    if (file != juce::File())
    {
        {
            // The sample already loaded from this very file is not read again, only handed over
            // once more, so that the audio thread stops its voices as it does for a new sample.
            const juce::ScopedLock displayLock (oneShotDisplayLock);
            if (oneShotLoaded && displayOneShot != nullptr && oneShotPath == file.getFullPathName() &&
                oneShotFileSize == file.getSize() && oneShotFileTime == file.getLastModificationTime())
            {
                // A sample retired earlier, released here and not on the audio thread.
                oneShotSampler.handOver (displayOneShot).reset();
                retiredOneShotRelease.watch();
                return true;
            }
        }

        if (loadOneShot (file))
            return true;
    }
    else if (storedPath.isNotEmpty())
    {
        ++oneShotRefusals;
    }

    // A host state's sample that cannot be loaded must not stay loaded: the next save would write
    // the previous project's sample into this one. A preset file never carries the sample into a
    // save, so it keeps the loaded one unless its own sample is gone.
    const auto gone = isLocalSamplePath (storedPath, platformPathRules) && ! juce::File (storedPath).existsAsFile();

    if (source == StoredSampleSource::hostState || gone)
        clearOneShot();

    return false;
}

std::shared_ptr<const QUELMAAudioProcessor::OneShotData> QUELMAAudioProcessor::getDisplayOneShot() const
{
    const juce::ScopedLock displayLock (oneShotDisplayLock);
    return displayOneShot;
}

juce::String QUELMAAudioProcessor::getOneShotName() const
{
    const juce::ScopedLock displayLock (oneShotDisplayLock);
    return oneShotName;
}

juce::String QUELMAAudioProcessor::getOneShotPath() const
{
    const juce::ScopedLock displayLock (oneShotDisplayLock);
    return oneShotPath;
}

bool QUELMAAudioProcessor::isOneShotLoaded() const
{
    const juce::ScopedLock displayLock (oneShotDisplayLock);
    return oneShotLoaded;
}
