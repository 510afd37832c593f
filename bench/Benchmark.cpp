// Renders fixed scenes through the instrument, single-threaded, and prints how much faster than
// real time each one runs. It measures; it does not judge.

#include "EditorBenchmark.h"
#include "engine/MidiBytes.h"
#include "harness/RenderHarness.h"
#include "presets/FactoryPresets.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#if defined(__unix__)
#include <time.h>
#endif

using namespace quelma::test;

namespace
{
// CPU time of this thread: a busy machine preempting the benchmark does not count against it.
double threadCpuSeconds()
{
#if defined(__unix__)
    timespec now{};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
#else
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
#endif
}

struct Scene
{
    juce::String name;
    int voices;
    std::function<void (QUELMAAudioProcessor&)> setUp;
    // Adds MIDI to each block (with its first sample index); the held chord when empty.
    std::function<void (juce::int64, juce::MidiBuffer&)> addMidi = {};
    // Every block through the host's bypass.
    bool bypassed = false;
};

std::vector<NoteEvent> heldChord (int voices)
{
    static constexpr int notes[]{ 48, 52, 55, 59, 60, 64, 67, 71 };
    std::vector<NoteEvent> events;
    for (int i = 0; i < voices; ++i)
        events.push_back ({ 0.0, notes[i], 0.8f });
    return events;
}

void everythingOn (QUELMAAudioProcessor& p)
{
    const std::pair<const char*, float> settings[]{
        { "ENGINE_MODE", 0 },    { "UNISON", 7 },         { "DETUNE", 0.4f },      { "SPREAD", 1 },
        { "SUB_LEVEL", 0.5f },   { "NOISE_LEVEL", 0.2f }, { "DRIVE", 0.6f },       { "ZIRK_CORE", 0.7f },
        { "RESONANCE", 0.6f },   { "LFO1_AMT", 0.4f },    { "LFO2_AMT", 0.2f },    { "MOD1_AMOUNT", 0.5f },
        { "MOD2_AMOUNT", 0.3f }, { "MOD3_AMOUNT", 0.4f }, { "MOD4_AMOUNT", 0.5f }, { "A_SUSTAIN", 1 },
    };
    for (const auto& [id, value] : settings)
        setParameter (p, id, value);
}

// A player far busier than any real one: in every 512-sample block, 128 short notes, each struck and
// released two samples later, every event at a sample of its own.
void denseNotes (juce::int64 blockStart, juce::MidiBuffer& midi)
{
    for (int k = 0; k < 128; ++k)
    {
        const int note = 48 + (int) ((blockStart / 4 + k) % 24);
        midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), 4 * k);
        midi.addEvent (juce::MidiMessage::noteOff (1, note), 4 * k + 2);
    }
}

// What a host may pack into a block: 2000 notes, each struck and released a sample later, 4000 events
// spread over the block's 512 samples. The three blocks the pattern repeats over are built once, so
// that the benchmark's own work stays small beside the instrument's.
void thousandsOfNotes (juce::int64 blockStart, juce::MidiBuffer& midi)
{
    static const auto patterns = []
    {
        std::array<juce::MidiBuffer, 3> blocks;
        for (size_t b = 0; b < blocks.size(); ++b)
        {
            midibytes::Appender events (blocks[b]);
            for (int k = 0; k < 2000; ++k)
            {
                const int note = 36 + (int) ((b * 64 + (size_t) k) % 48);
                const int position = k * 510 / 1999;
                const auto on = juce::MidiMessage::noteOn (1, note, 0.8f), off = juce::MidiMessage::noteOff (1, note);
                events.add (on.getRawData(), on.getRawDataSize(), position);
                events.add (off.getRawData(), off.getRawDataSize(), position + 1);
            }
        }
        return blocks;
    }();

    midibytes::replaceEvents (midi, patterns[(size_t) (blockStart / 512 % 3)]);
}

// A mod wheel moved through every block: 64 messages, one every 8 samples.
void modWheel (juce::int64 blockStart, juce::MidiBuffer& midi)
{
    if (blockStart == 0)
        for (const auto& note : heldChord (8))
            midi.addEvent (juce::MidiMessage::noteOn (1, note.note, note.velocity), 0);

    for (int k = 0; k < 64; ++k)
        midi.addEvent (juce::MidiMessage::controllerEvent (1, 1, (int) ((blockStart / 512 + k) % 128)), 8 * k + 3);
}

void unison7 (QUELMAAudioProcessor& p)
{
    setParameter (p, "ENGINE_MODE", 0);
    setParameter (p, "UNISON", 7);
}

// Seconds of CPU time to render a scene.
double cpuSecondsFor (const Scene& scene, double seconds)
{
    constexpr double sampleRate = 48000.0;
    QUELMAAudioProcessor processor;
    scene.setUp (processor);

    RenderOptions options;
    options.sampleRate = sampleRate;
    options.blockSize = 512;

    double cpuSeconds = 0.0;
    options.aroundProcessBlock = [&] (const std::function<void()>& processBlock)
    {
        const double start = threadCpuSeconds();
        processBlock();
        cpuSeconds += threadCpuSeconds() - start;
    };

    if (scene.addMidi)
        options.beforeBlock = scene.addMidi;
    if (scene.bypassed)
        options.bypassed = [] (juce::int64) { return true; };

    render (processor, scene.addMidi ? std::vector<NoteEvent>() : heldChord (scene.voices), seconds, options);
    return cpuSeconds;
}

void runScene (const Scene& scene)
{
    constexpr double seconds = 20.0;
    const double cpuSeconds = cpuSecondsFor (scene, seconds);
    std::printf ("%-44s %3d %12.1f %16.1f\n", scene.name.toRawUTF8(), scene.voices, seconds / cpuSeconds,
                 cpuSeconds * 1.0e9 / (seconds * 48000.0 * juce::jmax (1, scene.voices)));
}

// What a factory preset asks of the engine with eight notes held, read from its settings so that every
// run picks the same preset: the voices that sound (one in mono mode or under the arpeggiator), then the
// oscillator voices each plays (unison times the oscillators on), then the other stages it switches on.
// Compared in that order; the first preset wins a tie.
std::array<int, 3> presetLoad (QUELMAAudioProcessor& p)
{
    const auto on = [&p] (const char* id) { return getParameter (p, id) > 0.5f; };
    const auto active = [&p] (const char* id) { return getParameter (p, id) > 0.0f; };

    const int voices = on ("MONO_MODE") || on ("ARP_ON") ? 1 : 8;
    const int oscillatorVoices =
        (int) std::lround (getParameter (p, "UNISON")) * ((on ("OSC1_ON") ? 1 : 0) + (on ("OSC2_ON") ? 1 : 0));

    const bool effects = on ("FX_RACK_ON");
    const bool stages[] {
        active ("SUB_LEVEL"),
        active ("NOISE_LEVEL"),
        active ("DRIVE"),
        active ("ZIRK_CORE"),
        on ("LFO1_ON") && active ("LFO1_AMT"),
        on ("LFO2_ON") && active ("LFO2_AMT"),
        on ("MOD_MATRIX_ON"),
        effects && on ("CHORUS_ON") && active ("CHORUS_MIX"),
        effects && on ("DELAY_ON") && active ("DELAY_MIX"),
        effects && on ("REVERB_ON") && active ("REVERB_MIX"),
    };
    return { voices, oscillatorVoices, (int) std::count (std::begin (stages), std::end (stages), true) };
}

void applyPresetAsSynth (QUELMAAudioProcessor& p, int index)
{
    p.applyFactoryPreset (index);
    setParameter (p, "ENGINE_MODE", 0);
}

int heaviestFactoryPreset()
{
    int heaviest = 0;
    std::array<int, 3> most {};
    for (int index = 0; index < (int) getFactoryPresets().size(); ++index)
    {
        QUELMAAudioProcessor processor;
        applyPresetAsSynth (processor, index);
        const auto load = presetLoad (processor);
        if (load > most)
        {
            most = load;
            heaviest = index;
        }
    }
    return heaviest;
}
} // namespace

int main (int argc, char** argv)
{
    // An optional argument keeps only the scenes whose name contains it (for profiling one scene).
    const juce::String only = argc > 1 ? juce::String (argv[1]) : juce::String();
    const bool measureEditor = only.isEmpty() || juce::String ("editor").contains (only);
    std::unique_ptr<quelma::bench::EditorDisplay> display;
    if (measureEditor)
        display = std::make_unique<quelma::bench::EditorDisplay>();

    juce::ScopedJuceInitialiser_GUI juce;

    // A looping stereo sample for the sampler scene.
    const auto sampleFile = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                .getNonexistentChildFile ("quelma-bench", ".wav", false);
    {
        juce::AudioBuffer<float> audio (2, 96000);
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < audio.getNumSamples(); ++i)
                audio.setSample (c, i, 0.5f * std::sin (0.03f * (float) i * (float) (c + 1)));
        juce::WavAudioFormat wav;
        std::unique_ptr<juce::AudioFormatWriter> writer (
            wav.createWriterFor (new juce::FileOutputStream (sampleFile), 48000.0, 2, 24, {}, 0));
        if (writer != nullptr)
            writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    }

    const int heaviest = heaviestFactoryPreset();
    const auto presetName = juce::String (getFactoryPresets()[(size_t) heaviest].name);

    std::vector<Scene> scenes{
        { "default sound, one note (SYNTH)", 1, [] (QUELMAAudioProcessor& p) { setParameter (p, "ENGINE_MODE", 0); } },
        { "default sound, 8 notes (SYNTH)", 8, [] (QUELMAAudioProcessor& p) { setParameter (p, "ENGINE_MODE", 0); } },
        { "heaviest factory preset: " + presetName, 8,
          [heaviest] (QUELMAAudioProcessor& p) { applyPresetAsSynth (p, heaviest); } },
        { "unison 7, everything on, 8 notes", 8, everythingOn },
        { "dense MIDI, 256 events a block (SYNTH)", 8,
          [] (QUELMAAudioProcessor& p) { setParameter (p, "ENGINE_MODE", 0); }, denseNotes },
        { "4000 events a block (SYNTH)", 8, [] (QUELMAAudioProcessor& p) { setParameter (p, "ENGINE_MODE", 0); },
          thousandsOfNotes },
        { "4000 events a block, bypassed", 8, [] (QUELMAAudioProcessor& p) { setParameter (p, "ENGINE_MODE", 0); },
          thousandsOfNotes, true },
        { "4000 events a block, arpeggiator", 1,
          [] (QUELMAAudioProcessor& p)
          {
              setParameter (p, "ENGINE_MODE", 0);
              setParameter (p, "ARP_ON", 1);
          },
          thousandsOfNotes },
        { "unison 7, 8 notes (SYNTH)", 8, unison7 },
        { "unison 7, 8 notes, 64 controllers a block", 8, unison7, modWheel },
        { "sampler, 8 looping voices (SAMPLE)", 8,
          [sampleFile] (QUELMAAudioProcessor& p)
          {
              setParameter (p, "ENGINE_MODE", 1);
              setParameter (p, "SAMPLE_LOOP", 1);
              p.loadOneShot (sampleFile);
          } },
    };

    // How the cost grows with the number of voices.
    for (int voices : { 1, 2, 4, 8 })
        scenes.push_back ({ "growth: unison 7, everything on", voices, everythingOn });

    std::printf ("%-44s %3s %12s %16s\n", "scene (48 kHz, 512-sample blocks, 20 s)", "vox", "x realtime",
                 "ns/voice-sample");
    for (const auto& scene : scenes)
        if (only.isEmpty() || scene.name.contains (only))
            runScene (scene);

    sampleFile.deleteFile();

    if (display != nullptr && display->isReady())
        quelma::bench::runEditorBenchmark();
    else if (measureEditor)
        std::printf ("editor: no display (set DISPLAY, or install Xvfb)\n");

    return 0;
}
