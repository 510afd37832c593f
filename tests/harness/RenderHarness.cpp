/*
 * Renders timed notes through a processor block by block into one long buffer, then measures
 * stretches of that buffer. render prepares the processor itself, so parameters can be set
 * beforehand or changed from the beforeBlock hook while it runs. The measuring functions are free
 * of state and work on any buffer; those that default to a length of -1 share resolveLength, while
 * the two frequency measurements need an explicit length.
 */
#include "harness/RenderHarness.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace quelma::test
{
bool setParameter (juce::AudioProcessor& processor, const juce::String& id, float plainValue)
{
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            if (ranged->getParameterID() == id)
            {
                ranged->setValueNotifyingHost (ranged->convertTo0to1 (plainValue));
                return true;
            }

    return false;
}

float getParameter (QUELMAAudioProcessor& processor, const juce::String& id)
{
    auto* raw = processor.parameters.getRawParameterValue (id);
    // NaN compares unequal to every number, so a test that misspells an id fails instead of
    // passing on a plausible value.
    return raw != nullptr ? raw->load() : std::numeric_limits<float>::quiet_NaN();
}

juce::AudioBuffer<float> render (juce::AudioProcessor& processor, const std::vector<NoteEvent>& notes, double seconds,
                                 const RenderOptions& options)
{
    // The two sizes may differ: prepared for 512 and rendered in blocks of 64, the processor sees
    // a host that sends less than it promised.
    const int preparedBlockSize = options.preparedBlockSize > 0 ? options.preparedBlockSize : options.blockSize;
    processor.setRateAndBufferSizeDetails (options.sampleRate, preparedBlockSize);
    processor.prepareToPlay (options.sampleRate, preparedBlockSize);

    const auto totalSamples = (int) std::llround (seconds * options.sampleRate);
    juce::AudioBuffer<float> output (options.numChannels, totalSamples);
    juce::AudioBuffer<float> block (options.numChannels, options.blockSize);
    juce::MidiBuffer midi;
    midi.ensureSize (4096);
    size_t delivered = 0;

    for (int start = 0; start < totalSamples; start += options.blockSize)
    {
        const int length = juce::jmin (options.blockSize, totalSamples - start);
        // The last block may be shorter: one second at 48000 Hz in blocks of 512 gives 93 full
        // blocks and one of 384. The final argument keeps the existing allocation when the block
        // shrinks.
        block.setSize (options.numChannels, length, false, false, true);
        midi.clear();

        // processBlock reads each event at its position within the block it is handed.
        for (const auto& note : notes)
        {
            // A note at 0.5 s and 48000 Hz lands on sample 24000, which is offset 448 in the block
            // starting at 23552. The half-open range below puts a note on a block boundary into
            // the later block, so it is delivered once.
            const auto position = (juce::int64) std::llround (note.timeSeconds * options.sampleRate);
            if (position >= start && position < start + length)
            {
                const auto message = note.velocity > 0.0f
                                         ? juce::MidiMessage::noteOn (note.channel, note.note, note.velocity)
                                         : juce::MidiMessage::noteOff (note.channel, note.note);
                midi.addEvent (message, (int) (position - start));
                ++delivered;
            }
        }

        // The hook runs after the block's notes are queued, so it sees them in the buffer and can
        // add to them.
        if (options.beforeBlock)
            options.beforeBlock (start, midi);

        // The choice between normal and bypassed processing sits inside the lambda, so a wrapper
        // measures whichever call is made. A wrapper must call it, or this stretch of the output
        // is not rendered.
        const auto process = [&]
        {
            if (options.bypassed && options.bypassed (start))
                processor.processBlockBypassed (block, midi);
            else
                processor.processBlock (block, midi);
        };

        if (options.aroundProcessBlock)
            options.aroundProcessBlock (process);
        else
            process();

        for (int c = 0; c < options.numChannels; ++c)
            output.copyFrom (c, start, block, c, 0, length);
    }

    // A render that plays less than it names proves nothing about what it leaves out.
    if (delivered != notes.size())
        throw std::invalid_argument ("the render of " + std::to_string (seconds) + " s handed over " +
                                     std::to_string (delivered) + " of its " + std::to_string (notes.size()) +
                                     " notes: a note lies outside it");

    return output;
}

std::unique_ptr<QUELMAAudioProcessor> makeDrySynth()
{
    auto processor = std::make_unique<QUELMAAudioProcessor>();
    setParameter (*processor, "ENGINE_MODE", 0.0f);
    setParameter (*processor, "FX_RACK_ON", 0.0f);
    return processor;
}

namespace
{
int resolveLength (const juce::AudioBuffer<float>& buffer, int start, int length)
{
    return length < 0 ? buffer.getNumSamples() - start : length;
}
} // namespace

float rms (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    return buffer.getRMSLevel (channel, start, resolveLength (buffer, start, length));
}

float peak (const juce::AudioBuffer<float>& buffer, int channel, int start, int length)
{
    return buffer.getMagnitude (channel, start, resolveLength (buffer, start, length));
}

float largestDifference (const juce::AudioBuffer<float>& a, const juce::AudioBuffer<float>& b, int start, int length)
{
    // The stretch is resolved against a alone, so b needs at least as many channels and samples.
    const int end = start + resolveLength (a, start, length);
    float largest = 0.0f;
    for (int c = 0; c < a.getNumChannels(); ++c)
        for (int i = start; i < end; ++i)
            largest = std::max (largest, std::abs (a.getSample (c, i) - b.getSample (c, i)));
    return largest;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int c = 0; c < buffer.getNumChannels(); ++c)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (c, i)))
                return false;
    return true;
}

double fundamentalFrequency (const juce::AudioBuffer<float>& buffer, int channel, int start, int length,
                             double sampleRate, double minHz, double maxHz)
{
    const float* x = buffer.getReadPointer (channel, start);
    // The search range in samples: at 48000 Hz the default limits give lags from 9 to 2400. The
    // window is shortened so that the furthest read, x[window - 1 + maxLag + 1], is the last
    // sample of the stretch. A stretch too short for this returns 0.
    const int maxLag = juce::jmin (length / 2, (int) std::ceil (sampleRate / minHz));
    const int minLag = juce::jmax (2, (int) std::floor (sampleRate / maxHz));
    const int window = length - maxLag - 1;
    if (window <= 0 || maxLag <= minLag)
        return 0.0;

    std::vector<double> difference ((size_t) maxLag + 2, 0.0);
    // One lag beyond maxLag is computed because the interpolation at the end reads the right-hand
    // neighbour of the best lag.
    for (int lag = 1; lag <= maxLag + 1; ++lag)
    {
        double sum = 0.0;
        for (int i = 0; i < window; ++i)
        {
            const double d = (double) x[i] - (double) x[i + lag];
            sum += d * d;
        }
        difference[(size_t) lag] = sum;
    }

    // Cumulative mean normalised difference; the first dip under the threshold is the period.
    std::vector<double> normalised (difference.size(), 1.0);
    double running = 0.0;
    for (int lag = 1; lag <= maxLag + 1; ++lag)
    {
        running += difference[(size_t) lag];
        // Dividing by the mean of the differences so far makes the threshold independent of level.
        // Lag 1 always gives 1, and silence, where the running sum stays 0, is set to 1 so that it
        // shows no dip.
        normalised[(size_t) lag] = running > 0.0 ? difference[(size_t) lag] * lag / running : 1.0;
    }

    int best = -1;
    for (int lag = minLag; lag <= maxLag; ++lag)
    {
        if (normalised[(size_t) lag] < 0.15)
        {
            // The threshold is crossed on the way down, so follow the slope to its local minimum.
            // Taking the first dip rather than the deepest avoids reporting a multiple of the
            // period.
            while (lag + 1 <= maxLag && normalised[(size_t) lag + 1] < normalised[(size_t) lag])
                ++lag;
            best = lag;
            break;
        }
    }

    if (best < 0)
        return 0.0;

    // Fits a parabola through the minimum and its neighbours for a period between whole samples.
    // With a = 0.10, b = 0.02 and c = 0.06 the shift is 0.5 * 0.04 / 0.12, about 0.167, so lag 100
    // at 48000 Hz gives 479.2 Hz instead of 480. A flat curve gets no shift, which avoids dividing
    // by zero.
    const double a = normalised[(size_t) best - 1], b = normalised[(size_t) best], c = normalised[(size_t) best + 1];
    const double denominator = a - 2.0 * b + c;
    const double shift = std::abs (denominator) > 1e-12 ? 0.5 * (a - c) / denominator : 0.0;
    return sampleRate / ((double) best + shift);
}

double amplitudeAt (const juce::AudioBuffer<float>& buffer, int channel, int start, int length, double sampleRate,
                    double frequency)
{
    const float* x = buffer.getReadPointer (channel, start);
    double re = 0.0, im = 0.0, windowSum = 0.0;
    for (int i = 0; i < length; ++i)
    {
        // Both end weights are zero, so the stretch must be longer than two samples for the window
        // sum to be usable.
        const double w = 0.5 - 0.5 * std::cos (juce::MathConstants<double>::twoPi * i / (length - 1));
        const double phase = juce::MathConstants<double>::twoPi * frequency * i / sampleRate;
        re += w * x[i] * std::cos (phase);
        im -= w * x[i] * std::sin (phase);
        windowSum += w;
    }
    // A sine splits its amplitude between the positive and negative frequency, hence the factor 2;
    // dividing by the window sum undoes the window's gain. A sine of 0.5 sums to about 0.25 *
    // windowSum and reads as 0.5.
    return 2.0 * std::sqrt (re * re + im * im) / windowSum;
}

} // namespace quelma::test
