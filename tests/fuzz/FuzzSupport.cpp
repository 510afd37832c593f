/*
 * Keeps one prepared processor alive for a whole fuzzing run and plays inputs through it. A sample
 * target has writeInput store the bytes, loads the returned file, then calls playAndCheck, which
 * aborts on bad output so that the fuzzer records the input. The world is built once, on first
 * use, so whatever state the processor keeps carries over to the next input.
 */
#include "FuzzSupport.h"

#include <cmath>
#include <cstdlib>

namespace quelma::fuzz
{
FuzzWorld::FuzzWorld()
{
    folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                 .getNonexistentChildFile ("quelma-fuzz", "", false);
    folder.createDirectory();
    // Preset and sample code may look for the user's Documents: keep it inside the fuzz folder.
    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);

    juce = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
    processor = std::make_unique<QUELMAAudioProcessor>();
    processor->prepareToPlay (48000.0, 256);
}

FuzzWorld::~FuzzWorld()
{
    // The processor goes first, while JUCE is still initialised and the folder still exists.
    processor.reset();
    folder.deleteRecursively();
}

void FuzzWorld::playAndCheck (int engineMode)
{
    if (auto* mode = processor->parameters.getParameter ("ENGINE_MODE"))
        mode->setValueNotifyingHost (mode->convertTo0to1 ((float) engineMode));

    juce::AudioBuffer<float> buffer (2, 256);
    juce::MidiBuffer midi;
    // The note-off at sample 10 of block 2 falls at sample 522 of 1024, so part of the release is
    // checked too.
    for (int block = 0; block < 4; ++block)
    {
        midi.clear();
        if (block == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, 0.9f), 0);
        if (block == 2)
            midi.addEvent (juce::MidiMessage::noteOff (1, 60), 10);

        processor->processBlock (buffer, midi);

        for (int c = 0; c < buffer.getNumChannels(); ++c)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                const float x = buffer.getSample (c, i);
                if (! std::isfinite (x) || std::abs (x) > 1.0f)
                    std::abort();
            }
    }
}

FuzzWorld& world()
{
    static FuzzWorld instance;
    return instance;
}

juce::File writeInput (const uint8_t* data, size_t size, const juce::String& extension)
{
    auto file = world().folder.getChildFile ("input" + extension);
    file.replaceWithData (data, size);
    return file;
}
} // namespace quelma::fuzz
