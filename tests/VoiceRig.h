#pragma once

// Drives QuelmaVoice objects directly, the way block processing does: a patch of the 36 values
// pushed before every block, notes through the instrument's synthesiser or the mono calls.

#include "TestSupport.h"
#include "engine/QuelmaSynthesiser.h"
#include "engine/QuelmaVoice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace quelma::test
{
// The 36 values a voice receives per block; the defaults are the parameters' defaults.
struct VoicePatch
{
    int osc1Wave = 1;
    float osc1Octave = 0.0f, osc1Semitone = 0.0f, osc1Fine = 0.0f, osc1Level = 0.75f;
    int osc2Wave = 1;
    float osc2Octave = 0.0f, osc2Semitone = 0.0f, osc2Fine = 8.0f, osc2Level = 0.5f;
    float subLevel = 0.2f, noiseLevel = 0.0f;
    int filterType = 0;
    float cutoffHz = 8000.0f, resonance = 0.15f, drive = 0.12f;
    float filterAttack = 0.01f, filterDecay = 0.25f, filterSustain = 0.25f, filterRelease = 0.35f;
    float filterEnvAmount = 0.45f;
    float ampAttack = 0.01f, ampDecay = 0.2f, ampSustain = 0.8f, ampRelease = 0.4f;
    int unisonVoices = 1;
    float detune = 0.18f, spread = 0.55f;
    float lfo1RateHz = 1.0f, lfo1Amount = 0.0f, lfo2RateHz = 5.0f, lfo2Amount = 0.0f;
    float coreAmount = 0.25f;
    int modSources[4]{ 0, 1, 2, 0 };
    int modDestinations[4]{ 0, 1, 2, 3 };
    float modAmounts[4]{};

    // One sine on oscillator 1 at full level through an open, flat filter and a square envelope:
    // the voice's plain gain staging, with nothing else sounding.
    static VoicePatch plainSine()
    {
        VoicePatch p;
        p.osc1Wave = 0;
        p.osc1Level = 1.0f;
        p.osc2Level = 0.0f;
        p.subLevel = 0.0f;
        p.cutoffHz = 20000.0f;
        p.resonance = 0.0f;
        p.drive = 0.0f;
        p.coreAmount = 0.0f;
        p.filterEnvAmount = 0.0f;
        p.ampAttack = 0.001f;
        p.ampSustain = 1.0f;
        return p;
    }

    void applyTo (QuelmaVoice& voice) const
    {
        voice.setVoiceParameters (osc1Wave, osc1Octave, osc1Semitone, osc1Fine, osc1Level, osc2Wave, osc2Octave,
                                  osc2Semitone, osc2Fine, osc2Level, subLevel, noiseLevel, filterType, cutoffHz,
                                  resonance, drive, filterAttack, filterDecay, filterSustain, filterRelease,
                                  filterEnvAmount, ampAttack, ampDecay, ampSustain, ampRelease, unisonVoices, detune,
                                  spread, lfo1RateHz, lfo1Amount, lfo2RateHz, lfo2Amount, coreAmount, modSources,
                                  modDestinations, modAmounts);
    }
};

// How a rig renders its voices: side by side in the instrument's SIMD lanes, or one voice at a time
// through JUCE's own synthesiser, the plain render the lanes replaced.
enum class VoiceRendering
{
    lanes,
    oneAtATime
};

// What a synthesiser did with each note event it was handed: the sample it had rendered up to when it
// took the event, and whether a voice then held the key.
struct NoteDeliveries
{
    struct Delivery
    {
        int sample;
        int note;
        int velocity; // 0 for a note-off
        bool keyHeld;
    };

    std::vector<Delivery> taken;
    int renderedTo = 0;
    int pieces = 0; // render calls, one for each stretch between two splits
};

// A synthesiser that records the note events it takes, so that a rig can prove it played what it named.
template <typename Synthesiser> class RecordingSynthesiser final : public Synthesiser
{
public:
    NoteDeliveries deliveries;

protected:
    using Synthesiser::renderVoices;

    void renderVoices (juce::AudioBuffer<float>& buffer, int startSample, int numSamples) override
    {
        Synthesiser::renderVoices (buffer, startSample, numSamples);
        deliveries.renderedTo = startSample + numSamples;
        ++deliveries.pieces;
    }

    void handleMidiEvent (const juce::MidiMessage& message) override
    {
        Synthesiser::handleMidiEvent (message);
        if (! message.isNoteOnOrOff())
            return;

        const int note = message.getNoteNumber();
        bool held = false;
        for (int i = 0; i < this->getNumVoices(); ++i)
            held = held || (this->getVoice (i)->getCurrentlyPlayingNote() == note && this->getVoice (i)->isKeyDown());

        deliveries.taken.push_back (
            { deliveries.renderedTo, note, message.isNoteOn() ? (int) message.getVelocity() : 0, held });
    }
};

// Polyphonic voices inside their own synthesiser, rendered block by block into one buffer. Each event
// goes to the synthesiser at its sample in that buffer, where the synthesiser reads it; a render whose
// events were not all taken at their samples, or whose notes did not all start, fails the test.
class VoiceRig
{
public:
    struct Event
    {
        int sample;
        int note;
        int velocity; // MIDI velocity byte; 0 is a note-off with tail
    };

    explicit VoiceRig (double rate = 48000.0, int preparedBlockSize = 512, int numVoices = 1, int channels = 2,
                       VoiceRendering rendering = VoiceRendering::lanes)
        : sampleRate (rate), blockSize (preparedBlockSize), numChannels (channels)
    {
        if (rendering == VoiceRendering::lanes)
            synthesiser = makeRecording<QuelmaSynthesiser>();
        else
            synthesiser = makeRecording<juce::Synthesiser>();

        for (int i = 0; i < numVoices; ++i)
            synth().addVoice (new QuelmaVoice());
        synth().addSound (new QuelmaSound());
        synth().setCurrentPlaybackSampleRate (rate);
        synth().setNoteStealingEnabled (true);
        // Every event at its own sample, however close it follows the one before.
        synth().setMinimumRenderingSubdivisionSize (1, true);

        for (int i = 0; i < numVoices; ++i)
        {
            voice (i).prepareVoice (rate, preparedBlockSize, channels);
            voice (i).setRandomSeed (1234 + i);
        }
    }

    juce::Synthesiser& synth() { return *synthesiser; }
    QuelmaVoice& voice (int index = 0) { return *static_cast<QuelmaVoice*> (synth().getVoice (index)); }

    // Renders numSamples in blocks of renderBlockSize (the prepared size when 0), pushing the patch
    // before each block; beforeBlock may change it.
    juce::AudioBuffer<float> render (int numSamples, const std::vector<Event>& events, int renderBlockSize = 0,
                                     const std::function<void (int blockStart)>& beforeBlock = {})
    {
        const int step = renderBlockSize > 0 ? renderBlockSize : blockSize;
        juce::AudioBuffer<float> output (numChannels, numSamples);
        output.clear();
        juce::MidiBuffer midi;
        midi.ensureSize (events.size() * 8 + 64);
        deliveries->taken.clear();
        deliveries->taken.reserve (events.size());

        for (int start = 0; start < numSamples; start += step)
        {
            const int length = std::min (step, numSamples - start);
            midi.clear();
            // The synthesiser renders the buffer from start on and reads the events at their places in it.
            for (const auto& e : events)
                if (e.sample >= start && e.sample < start + length)
                    midi.addEvent (e.velocity > 0 ? juce::MidiMessage::noteOn (1, e.note, (juce::uint8) e.velocity)
                                                  : juce::MidiMessage::noteOff (1, e.note),
                                   e.sample);

            if (beforeBlock)
                beforeBlock (start);

            ScopedAllocationCounter counter;

            for (int i = 0; i < synth().getNumVoices(); ++i)
                patch.applyTo (voice (i));

            deliveries->renderedTo = start;
            synth().renderNextBlock (output, midi, start, length);
            allocations += counter.count();
        }

        expectDelivered (events);
        return output;
    }

    VoicePatch patch;
    long long allocations = 0; // made while parameters were pushed and blocks rendered
    double sampleRate;
    int blockSize;
    int numChannels;

private:
    template <typename Synthesiser> std::unique_ptr<juce::Synthesiser> makeRecording()
    {
        auto recording = std::make_unique<RecordingSynthesiser<Synthesiser>>();
        deliveries = &recording->deliveries;
        return recording;
    }

    // Every event taken once, in order, at its own sample; each note-on left its key held by a voice
    // and each note-off left none holding it.
    void expectDelivered (std::vector<Event> events) const
    {
        std::stable_sort (events.begin(), events.end(),
                          [] (const Event& a, const Event& b) { return a.sample < b.sample; });
        const auto& taken = deliveries->taken;
        EXPECT_EQ (taken.size(), events.size())
            << "the synthesiser took " << taken.size() << " of the " << events.size() << " note events the scene names";

        for (size_t i = 0; i < std::min (taken.size(), events.size()); ++i)
        {
            const auto& e = events[i];
            const auto& t = taken[i];
            const bool on = e.velocity > 0;
            EXPECT_TRUE (t.sample == e.sample && t.note == e.note && t.velocity == e.velocity && t.keyHeld == on)
                << "note " << (on ? "on " : "off ") << e.note << " (velocity " << e.velocity << ") at sample "
                << e.sample << " was taken as note " << t.note << " (velocity " << t.velocity << ") at sample "
                << t.sample << (t.keyHeld ? ", key held" : ", key not held");
        }
    }

    std::unique_ptr<juce::Synthesiser> synthesiser;
    NoteDeliveries* deliveries = nullptr;
};

// A rig's scene as data (its rig, patch, notes and the changes made before each block), so that the
// same scene can be rendered either way.
struct VoiceScene
{
    double sampleRate = 48000.0;
    int preparedBlockSize = 512;
    int numVoices = 1;
    int renderBlockSize = 0; // the prepared size when 0
    int length = 2048;
    VoicePatch patch;
    std::vector<VoiceRig::Event> events;
    std::function<void (VoicePatch&, int blockStart)> beforeBlock;

    juce::AudioBuffer<float> render (VoiceRendering rendering = VoiceRendering::lanes) const
    {
        VoiceRig rig (sampleRate, preparedBlockSize, numVoices, 2, rendering);
        rig.patch = patch;
        return rig.render (length, events, renderBlockSize,
                           [&] (int start)
                           {
                               if (beforeBlock)
                                   beforeBlock (rig.patch, start);
                           });
    }
};

// Times, in samples, at which a channel crosses zero rising (linearly interpolated).
inline std::vector<double> risingCrossings (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    const float* x = buffer.getReadPointer (channel);
    std::vector<double> times;

    for (int i = start + 1; i < start + length; ++i)
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
            times.push_back ((i - 1) + (double) x[i - 1] / ((double) x[i - 1] - (double) x[i]));

    return times;
}

// Frequency of a periodic signal from its rising zero crossings.
inline double crossingFrequency (const juce::AudioBuffer<float>& buffer, int channel, int start, int length,
                                 double sampleRate)
{
    const auto times = risingCrossings (buffer, channel, start, length);
    return times.size() > 1 ? (double) (times.size() - 1) * sampleRate / (times.back() - times.front()) : 0.0;
}

// The gain a sine at toneHz receives from the voice's state-variable filter (bilinear, prewarped).
inline double svfGain (int filterType, double cutoffHz, double q, double toneHz, double sampleRate)
{
    const double w = std::tan (juce::MathConstants<double>::pi * toneHz / sampleRate) /
                     std::tan (juce::MathConstants<double>::pi * cutoffHz / sampleRate);
    const double denominator = std::hypot (1.0 - w * w, w / q);
    switch (filterType)
    {
    case 1:
        return w * w / denominator;
    case 2:
        return w / denominator;
    default:
        return 1.0 / denominator;
    }
}

// The drive and core curve in double precision, a model to measure the voice's saturator against.
inline double referenceCoreCurve (double drive, double core, double x)
{
    const auto t = [] (double v) { return v * (27.0 + v * v) / (27.0 + 9.0 * v * v); };
    const double preGain = 1.0 + 5.6 * drive;
    const double normaliser = std::max (t (std::clamp (preGain, -3.0, 3.0)), 0.001);
    const double y = x + (t (std::clamp (x * preGain, -3.0, 3.0)) / normaliser - x) * 0.76 * drive;
    const double bend = core * 0.075 * y * y * (y >= 0.0 ? 1.0 : -0.48);
    const double b = std::clamp ((y + bend) * (1.0 + 2.25 * core), -3.0, 3.0);
    return y + (t (b) * std::max (1.0 - 0.2 * core, 0.35) - y) * 0.68 * core;
}

// Amplitude of harmonic h of the curve driven by a sine of the given amplitude, relative to the fundamental.
inline double referenceHarmonic (double drive, double core, double amplitude, int h)
{
    constexpr int n = 4096;
    double re[2]{}, im[2]{};
    for (int i = 0; i < n; ++i)
    {
        const double theta = juce::MathConstants<double>::twoPi * i / n;
        const double v = referenceCoreCurve (drive, core, amplitude * std::sin (theta));
        re[0] += v * std::cos (theta);
        im[0] += v * std::sin (theta);
        re[1] += v * std::cos (h * theta);
        im[1] += v * std::sin (h * theta);
    }
    return std::hypot (re[1], im[1]) / std::hypot (re[0], im[0]);
}

inline double midiHz (double note)
{
    return 440.0 * std::pow (2.0, (note - 69.0) / 12.0);
}
} // namespace quelma::test
