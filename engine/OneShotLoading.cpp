#include "engine/PluginProcessor.h"
#include "engine/SampleFiles.h"

#include <cmath>
#include <new>

namespace
{
std::shared_ptr<QUELMAAudioProcessor::OneShotData> readWholeFile (juce::AudioFormatManager& formats,
                                                                  const juce::File& file)
{
    if (! isRegularSampleFile (file))
        return {};

    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    if (reader == nullptr)
        return {};

    const int frames = loadableSampleFrames (*reader, file.getSize());
    if (frames <= 0)
        return {};

    const int channels = juce::jmax (1, (int) reader->numChannels);
    std::shared_ptr<QUELMAAudioProcessor::OneShotData> data;

    // Within the limits an allocation can still fail on a machine short of memory; that is a
    // refused file, not a crash.
    try
    {
        data = std::make_shared<QUELMAAudioProcessor::OneShotData>();
        data->buffer.setSize (channels, frames, false, false, false);
    }
    catch (const std::bad_alloc&)
    {
        return {};
    }

    if (! reader->read (data->buffer.getArrayOfWritePointers(), channels, 0, frames))
        return {};

    for (int c = 0; c < channels; ++c)
    {
        auto* samples = data->buffer.getWritePointer (c);
        for (int i = 0; i < frames; ++i)
            if (! std::isfinite (samples[i]))
                samples[i] = 0.0f;
    }

    data->sampleRate = reader->sampleRate > 1000.0 ? reader->sampleRate : 44100.0;
    return data;
}
} // namespace

bool QUELMAAudioProcessor::loadOneShot (const juce::File& file)
{
    auto data = readWholeFile (formatManager, file);
    if (data == nullptr)
        return false;

    const auto name = file.getFileNameWithoutExtension();
    const auto path = file.getFullPathName();

    // The replaced objects are released here, on the loading thread, after both locks are gone.
    std::shared_ptr<OneShotData> previousDisplay, previousPending;
    {
        const juce::ScopedLock displayLock (oneShotDisplayLock);
        oneShotName = name;
        oneShotPath = path;
        oneShotLoaded = true;
        ++oneShotGeneration;
        previousDisplay = std::exchange (displayOneShot, data);

        const juce::SpinLock::ScopedLockType handOver (oneShotLock);
        previousPending = std::exchange (pendingOneShot, std::move (data));
        oneShotPending = true;
    }

    return true;
}

void QUELMAAudioProcessor::clearOneShot()
{
    std::shared_ptr<OneShotData> previousDisplay, previousPending;
    {
        const juce::ScopedLock displayLock (oneShotDisplayLock);
        ++oneShotGeneration;
        oneShotLoaded = false;
        oneShotName.clear();
        oneShotPath.clear();
        previousDisplay = std::exchange (displayOneShot, nullptr);

        const juce::SpinLock::ScopedLockType handOver (oneShotLock);
        previousPending = std::exchange (pendingOneShot, nullptr);
        oneShotPending = true;
    }
}

void QUELMAAudioProcessor::restoreOneShotFromPath (const juce::String& storedPath)
{
    const auto file = sampleFileFromStoredPath (storedPath);

    // A sample that cannot be loaded from here must not stay loaded: the next save would write
    // the previous project's sample into this one.
    if (file == juce::File() || ! loadOneShot (file))
        clearOneShot();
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
