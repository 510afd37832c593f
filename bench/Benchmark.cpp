// Renders fixed scenes through the instrument, single-threaded, and prints how much faster than
// real time each one runs. It measures; it does not judge.

#include "harness/RenderHarness.h"

#include <chrono>
#include <cstdio>

using namespace quelma::test;

namespace
{
struct Scene
{
    const char* name;
    int voices;
    std::function<void (QUELMAAudioProcessor&)> setUp;
};

std::vector<NoteEvent> heldChord (int voices)
{
    static constexpr int notes[] { 48, 52, 55, 59, 60, 64, 67, 71 };
    std::vector<NoteEvent> events;
    for (int i = 0; i < voices; ++i)
        events.push_back ({ 0.0, notes[i], 0.8f });
    return events;
}

void everythingOn (QUELMAAudioProcessor& p)
{
    const std::pair<const char*, float> settings[] {
        { "ENGINE_MODE", 0 }, { "UNISON", 7 }, { "DETUNE", 0.4f }, { "SPREAD", 1 }, { "SUB_LEVEL", 0.5f },
        { "NOISE_LEVEL", 0.2f }, { "DRIVE", 0.6f }, { "ZIRK_CORE", 0.7f }, { "RESONANCE", 0.6f },
        { "LFO1_AMT", 0.4f }, { "LFO2_AMT", 0.2f }, { "MOD1_AMOUNT", 0.5f }, { "MOD2_AMOUNT", 0.3f },
        { "MOD3_AMOUNT", 0.4f }, { "MOD4_AMOUNT", 0.5f }, { "A_SUSTAIN", 1 },
    };
    for (const auto& [id, value] : settings)
        setParameter (p, id, value);
}

void runScene (const Scene& scene)
{
    constexpr double sampleRate = 48000.0, seconds = 20.0;
    QUELMAAudioProcessor processor;
    scene.setUp (processor);

    RenderOptions options;
    options.sampleRate = sampleRate;
    options.blockSize = 512;

    double cpuSeconds = 0.0;
    options.aroundProcessBlock = [&] (const std::function<void()>& processBlock)
    {
        const auto start = std::chrono::steady_clock::now();
        processBlock();
        cpuSeconds += std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    };

    render (processor, heldChord (scene.voices), seconds, options);

    const double samples = seconds * sampleRate;
    std::printf ("%-44s %3d %12.1f %16.1f\n", scene.name, scene.voices, seconds / cpuSeconds,
                 cpuSeconds * 1.0e9 / (samples * juce::jmax (1, scene.voices)));
}
} // namespace

int main()
{
    juce::ScopedJuceInitialiser_GUI juce;

    const Scene scenes[] {
        { "default sound, one note (SYNTH)", 1, [] (QUELMAAudioProcessor& p) { setParameter (p, "ENGINE_MODE", 0); } },
        { "unison 7, everything on, 8 notes", 8, everythingOn },
    };

    std::printf ("%-44s %3s %12s %16s\n", "scene (48 kHz, 512-sample blocks, 20 s)", "vox", "x realtime",
                 "ns/voice-sample");
    for (const auto& scene : scenes)
        runScene (scene);

    return 0;
}
