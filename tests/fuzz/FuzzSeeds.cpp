// Writes the small seed corpora the fuzz targets start from: states, preset files and sample files
// of every format, as the instrument itself writes them.
//   quelma_fuzz_seeds <folder>   creates <folder>/state, <folder>/preset and <folder>/sample

#include "engine/PluginProcessor.h"

#include <cstdio>
#include <cstring>

namespace
{
void randomise (QUELMAAudioProcessor& processor, int seed)
{
    juce::Random random (seed);
    for (auto* parameter : processor.getParameters())
        if (random.nextBool())
            parameter->setValueNotifyingHost (random.nextFloat());
}

juce::MemoryBlock sampleFile (juce::AudioFormat& format, int channels, int frames, int bits)
{
    juce::AudioBuffer<float> audio (channels, frames);
    for (int c = 0; c < channels; ++c)
        for (int i = 0; i < frames; ++i)
            audio.setSample (c, i, 0.5f * std::sin (0.1f * (float) (i * (c + 1))));

    juce::MemoryBlock block;
    {
        std::unique_ptr<juce::AudioFormatWriter> writer (
            format.createWriterFor (new juce::MemoryOutputStream (block, false), 44100.0, (unsigned int) channels,
                                    bits, {}, 0));
        if (writer != nullptr)
            writer->writeFromAudioSampleBuffer (audio, 0, frames);
    }
    return block;
}

// The AIFF file again with a second COMM chunk after the audio, claiming 0-bit samples: JUCE's
// reader takes the last one, and its frames are then zero bytes long.
juce::MemoryBlock withZeroBitCommonChunk (juce::MemoryBlock aiff)
{
    const auto* bytes = static_cast<const char*> (aiff.getData());
    for (size_t i = 12; i + 26 <= aiff.getSize(); ++i)
        if (std::memcmp (bytes + i, "COMM", 4) == 0)
        {
            juce::MemoryBlock common (bytes + i, 26);
            common[14] = common[15] = 0;
            aiff.append (common.getData(), common.getSize());
            const auto formLength = (juce::uint32) aiff.getSize() - 8;
            for (int b = 0; b < 4; ++b)
                aiff[(size_t) (4 + b)] = (char) (formLength >> (24 - 8 * b));
            break;
        }
    return aiff;
}

// The sample target reads its first byte as the choice of extension.
void writeSample (const juce::File& folder, const juce::String& name, uint8_t extensionIndex,
                  const juce::MemoryBlock& content)
{
    juce::MemoryBlock seed (&extensionIndex, 1);
    seed.append (content.getData(), content.getSize());
    folder.getChildFile (name).replaceWithData (seed.getData(), seed.getSize());
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf (stderr, "usage: quelma_fuzz_seeds <folder>\n");
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    const juce::File root (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
    const auto stateFolder = root.getChildFile ("state"), presetFolder = root.getChildFile ("preset"),
               sampleFolder = root.getChildFile ("sample");
    for (const auto& folder : { stateFolder, presetFolder, sampleFolder })
        folder.createDirectory();

    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;
    juce::FlacAudioFormat flac;
    juce::OggVorbisAudioFormat ogg;
    writeSample (sampleFolder, "mono.wav", 0, sampleFile (wav, 1, 64, 16));
    writeSample (sampleFolder, "stereo24.wav", 0, sampleFile (wav, 2, 48, 24));
    writeSample (sampleFolder, "stereo.aif", 1, sampleFile (aiff, 2, 64, 16));
    writeSample (sampleFolder, "zero-bit.aif", 1, withZeroBitCommonChunk (sampleFile (aiff, 2, 64, 16)));
    writeSample (sampleFolder, "mono.flac", 3, sampleFile (flac, 1, 256, 16));
    writeSample (sampleFolder, "stereo.ogg", 4, sampleFile (ogg, 2, 2048, 16));

    // A sample the states and presets can name.
    const auto namedSample = root.getChildFile ("named.wav");
    const auto namedContent = sampleFile (wav, 1, 64, 16);
    namedSample.replaceWithData (namedContent.getData(), namedContent.getSize());

    for (int seed = 0; seed < 3; ++seed)
    {
        QUELMAAudioProcessor processor;
        if (seed > 0)
            randomise (processor, seed);
        if (seed == 2)
            processor.loadOneShot (namedSample);

        juce::MemoryBlock state;
        processor.getStateInformation (state);
        stateFolder.getChildFile ("state" + juce::String (seed)).replaceWithData (state.getData(), state.getSize());

        processor.savePresetToFile (presetFolder.getChildFile ("preset" + juce::String (seed) + ".quelma"));
    }

    presetFolder.getChildFile ("partial.quelma")
        .replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PARAMETERS ONE_SHOT_PATH=\""
                          + namedSample.getFullPathName()
                          + "\"><PARAM id=\"CUTOFF\" value=\"1200\"/><PARAM id=\"ENGINE_MODE\" value=\"2\"/>"
                            "</PARAMETERS>\n");

    // Values a parameter cannot take, among them numbers with more digits than a number needs (an
    // exponent of ten digits once overflowed the number reader), in a preset file and in a state.
    const auto oddValues = juce::String ("<PARAMETERS>"
                                         "<PARAM id=\"CUTOFF\" value=\"7.62939453125e-6040893555\"/>"
                                         "<PARAM id=\"DRIVE\" value=\"1e+2147483648\"/>"
                                         "<PARAM id=\"GLIDE\" value=\"0.") +
                           juce::String::repeatedString ("0", 70) +
                           "1\"/><PARAM id=\"MASTER\" value=\"nan\"/><PARAM id=\"UNISON\" value=\"-inf\"/>"
                           "</PARAMETERS>";
    presetFolder.getChildFile ("odd-values.quelma")
        .replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + oddValues + "\n");

    if (const auto xml = juce::parseXML (oddValues))
    {
        juce::MemoryBlock state;
        juce::AudioProcessor::copyXmlToBinary (*xml, state);
        stateFolder.getChildFile ("odd-values").replaceWithData (state.getData(), state.getSize());
    }

    std::printf ("seeds written to %s\n", root.getFullPathName().toRawUTF8());
    return 0;
}
