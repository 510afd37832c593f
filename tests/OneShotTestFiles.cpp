/*
 * Builds test audio in memory, writes it to disk and hands it to a sampler set up to add nothing
 * of its own. loadSample sends a buffer through writeSampleFile and then has the processor read
 * the file back. makeDrySampler only sets parameters, while renderSilence needs a prepared
 * processor, so preparing falls to the caller between the two.
 */
#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quelma::test
{
bool writeSampleFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                      int bitsPerSample)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    auto* format = formats.findFormatForFileExtension (file.getFileExtension());
    if (format == nullptr)
        return false;

    // JUCE opens an output stream on an existing file at its end, so an old file has to go first
    // or the new audio would be appended to it.
    file.deleteFile();
    std::unique_ptr<juce::OutputStream> stream (file.createOutputStream().release());
    if (stream == nullptr)
        return false;

    // For Ogg the last quality option is taken, so ten options would give index 9; the other
    // formats get index 0.
    const int quality = file.hasFileExtension ("ogg") ? format->getQualityOptions().size() - 1 : 0;
    std::unique_ptr<juce::AudioFormatWriter> writer (format->createWriterFor (
        stream.get(), sampleRate, (unsigned int) audio.getNumChannels(), bitsPerSample, {}, quality));
    if (writer == nullptr)
        return false;

    stream.release(); // the writer owns it now
    // An empty buffer counts as success with no samples written. The writer finishes the file when
    // it is destroyed on return.
    return audio.getNumSamples() == 0 || writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
}

juce::AudioBuffer<float> sineWave (int channels, int frames, double frequency, double sampleRate, float amplitude)
{
    juce::AudioBuffer<float> audio (channels, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            audio.setSample (
                c, i, amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / sampleRate));
    return audio;
}

juce::AudioBuffer<float> levelSteps (std::initializer_list<float> levels, int framesEach)
{
    juce::AudioBuffer<float> audio (1, (int) levels.size() * framesEach);
    int start = 0;
    for (const float level : levels)
    {
        for (int i = 0; i < framesEach; ++i)
            audio.setSample (0, start + i, level);
        start += framesEach;
    }
    return audio;
}

std::unique_ptr<QUELMAAudioProcessor> makeDrySampler()
{
    auto processor = std::make_unique<QUELMAAudioProcessor>();
    setParameter (*processor, "ENGINE_MODE", 1.0f);
    setParameter (*processor, "FX_RACK_ON", 0.0f);
    setParameter (*processor, "MASTER", 0.0f);
    setParameter (*processor, "FILTER_TYPE", 0.0f);
    setParameter (*processor, "CUTOFF", 20000.0f);
    setParameter (*processor, "RESONANCE", 0.0f);
    setParameter (*processor, "SAMPLE_LEVEL", 1.0f / 1.1f);
    return processor;
}

void loadSample (QUELMAAudioProcessor& processor, const TemporaryFolder& folder, const juce::AudioBuffer<float>& audio,
                 double sampleRate, const juce::String& name)
{
    const auto file = folder.file (name);
    // A failed ASSERT leaves only this helper: the calling test runs on, without the sample.
    ASSERT_TRUE (writeSampleFile (file, audio, sampleRate, 32));
    ASSERT_TRUE (processor.loadOneShot (file));
}

void renderSilence (QUELMAAudioProcessor& processor, int numBlocks, int blockSize)
{
    juce::AudioBuffer<float> block (2, blockSize);
    juce::MidiBuffer midi;
    for (int i = 0; i < numBlocks; ++i)
        processor.processBlock (block, midi);
}
} // namespace quelma::test
