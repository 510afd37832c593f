/*
 * Turns the processor's recent output into a 64-band spectrum or a 512-point scope trace and
 * paints it as a strip in the editor. updateAnalyser refreshes scopeSnapshot, bandLevels and
 * bandPeaks; drawAnalyser only reads them, together with the analyserShowsScope flag that
 * mouseDown flips. collectAnalyserInputs boils the same state down to a list of floats through the
 * same small helpers the painting uses, so a change to what is drawn has to be made in both.
 */
#include "editor/PluginEditor.h"
#include "editor/ThemeColours.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int fftSize = 2048;
static_assert (fftSize <= QUELMAAudioProcessor::scopeSize, "the analyser reads one window from the scope ring");
constexpr int numBands = 64;
constexpr int scopeLength = 512;
// Bin 1023, the last one below half the sample rate.
constexpr int lastUsedBin = fftSize / 2 - 1;

// The strip's plotting band inside its frame.
float plotHeight (juce::Rectangle<float> area)
{
    return juce::jmax (area.getHeight() - 6.0f, 0.0f);
}

// The one-unit floor keeps a thin line of bars visible when a band has no level.
float barHeight (float height, float level)
{
    return juce::jmax (height * level, 1.0f);
}

bool peakShown (float peak)
{
    return peak > 0.03f;
}

// The gain of 1.6 makes quiet sound easier to see; samples beyond 0.625 either way are drawn
// clipped.
float scopeValue (float sample)
{
    return juce::jlimit (-1.0f, 1.0f, sample * 1.6f);
}
} // namespace

// Works in place on fftData: the samples are first searched and copied for the trace, then
// windowed, then replaced by magnitudes. The trace must be copied before the window is applied, or
// it would be tapered.
void QUELMAAudioProcessorEditor::updateAnalyser()
{
    audioProcessor.readScope (fftData, fftSize);
    // The transform needs an array of twice its size, with the upper half as working space.
    std::fill (fftData + fftSize, fftData + 2 * fftSize, 0.0f);

    // Trigger on the first rising zero crossing in the newer half, so the trace shows recent sound.
    int trigger = fftSize / 2;
    // The last start tried is 1535, so the 512 samples copied from there still end inside the
    // window. Without a crossing the trace starts at 1024.
    for (int i = fftSize / 2; i <= fftSize / 2 + scopeLength - 1; ++i)
    {
        if (fftData[i] <= 0.0f && fftData[i + 1] > 0.0f)
        {
            trigger = i;
            break;
        }
    }
    std::copy (fftData + trigger, fftData + trigger + scopeLength, scopeSnapshot);

    // Silence has an all-zero spectrum: a window at rest skips the transform.
    if (std::any_of (fftData, fftData + fftSize, [] (float sample) { return sample != 0.0f; }))
    {
        // A Hann window fades both ends to zero, so that a steady tone does not smear over distant
        // bands.
        for (int j = 0; j < fftSize; ++j)
            fftData[j] *=
                0.5f - 0.5f * std::cos (juce::MathConstants<float>::twoPi * (float) j / (float) (fftSize - 1));

        fft.performFrequencyOnlyForwardTransform (fftData, false);
    }

    // The floor keeps binHz above zero when the processor reports no sample rate yet, as the band
    // edges are divided by it.
    const auto sampleRate = (float) juce::jmax (audioProcessor.getCurrentSampleRate(), 8000.0);
    const auto binHz = sampleRate / (float) fftSize;
    const auto top = juce::jmin (sampleRate * 0.45f, 16000.0f);
    const auto ratio = top / 30.0f;

    // Band edges are spaced by equal ratios. At 48 kHz top is 16000 and ratio about 533, so each
    // band is some 10% wider than the one before; the first runs from 30 to 33 Hz and reads bins 1
    // and 2.
    for (int j = 0; j < numBands; ++j)
    {
        const auto low = 30.0f * std::pow (ratio, (float) j / (float) numBands);
        const auto high = 30.0f * std::pow (ratio, (float) (j + 1) / (float) numBands);

        // Bin 0 is left out, so a constant offset does not light the lowest band. Each band covers
        // at least one bin, and narrow low bands may share theirs.
        const auto firstBin = juce::jlimit (1, lastUsedBin, (int) std::floor (low / binHz));
        const auto lastBin = juce::jlimit (firstBin, lastUsedBin, (int) std::ceil (high / binHz));

        auto magnitude = 0.0f;
        for (int k = firstBin; k <= lastBin; ++k)
            magnitude = juce::jmax (magnitude, fftData[k]);

        // A full-scale sine at a bin centre reads about 512: half the points times the window's mean.
        const auto level = magnitude / 512.0f;
        const auto db = level > 0.0f ? juce::jmax (20.0f * std::log10 (level), -120.0f) : -120.0f;
        // Maps -78 dB to 0 and -6 dB to 1; -42 dB lands at 0.5.
        const auto v = juce::jlimit (0.0f, 1.0f, (db + 78.0f) / 72.0f);

        // A level rises at once and falls by 16% of the gap per call: 1, 0.84, 0.71 in silence. A
        // peak drops 0.012 per call, so a full one takes 84 calls to vanish. Both speeds follow
        // the rate of calls, not the clock.
        bandLevels[j] = v > bandLevels[j] ? v : bandLevels[j] * 0.84f + v * 0.16f;
        bandPeaks[j] = bandLevels[j] > bandPeaks[j] ? bandLevels[j] : juce::jmax (bandPeaks[j] - 0.012f, 0.0f);
    }
}

void QUELMAAudioProcessorEditor::drawAnalyser (juce::Graphics& g, juce::Rectangle<float> area)
{
    const auto cyan = themed (0xff24c9ff);
    const auto purple = themed (0xffc76cff);
    const auto x = area.getX(), y = area.getY(), w = area.getWidth(), h = area.getHeight();

    g.setGradientFill (juce::ColourGradient (themed (0xff0b121c), x, y, themed (0xff04070b), x, y + h, false));
    g.fillRoundedRectangle (area, 6.0f);
    g.setColour (themed (0xff26364c));
    g.drawRoundedRectangle (area, 6.0f, 1.0f);

    const bool silent = outputIsSilent();

    const auto left = x + 6.0f;
    const auto top = y + 3.0f;
    const auto width = juce::jmax (w - 12.0f, 0.0f);
    const auto height = plotHeight (area);
    const auto bottom = top + height;

    if (! analyserShowsScope)
    {
        // 64 bars with 63 gaps of 1.6 span the width exactly.
        const auto barWidth = (width - 100.8f) / (float) numBands;
        const auto pitch = barWidth + 1.6f;

        for (int i = 0; i < numBands; ++i)
        {
            const auto bx = left + pitch * (float) i;
            const auto bh = barHeight (height, bandLevels[i]);
            const auto colour = cyan.interpolatedWith (purple, (float) i / 63.0f);

            // The faint, slightly larger copy goes down first, so the solid bar sits on its own
            // glow.
            g.setColour (colour.withAlpha ((juce::uint8) 51));
            g.fillRoundedRectangle (bx - 0.6f, bottom - bh - 0.6f, barWidth + 1.2f, bh + 1.2f, 1.2f);
            g.setColour (colour.withAlpha ((juce::uint8) 242));
            g.fillRoundedRectangle (bx, bottom - bh, barWidth, bh, 1.0f);

            if (peakShown (bandPeaks[i]))
            {
                g.setColour (primaryTextColour().withAlpha ((juce::uint8) 191));
                g.fillRect (bx, bottom - height * bandPeaks[i] - 1.0f, barWidth, 1.2f);
            }
        }
    }
    else
    {
        // An amplitude of 0.48 leaves 2% of the height free above and below a full-scale trace.
        const auto mid = top + height * 0.5f;
        const auto amp = height * 0.48f;

        juce::Path trace;
        for (int i = 0; i < scopeLength; ++i)
        {
            const juce::Point<float> point (left + (float) i * width / (float) (scopeLength - 1),
                                            mid - scopeValue (scopeSnapshot[i]) * amp);
            if (i == 0)
                trace.startNewSubPath (point);
            else
                trace.lineTo (point);
        }

        g.setColour (themed (0xff1c2838));
        g.drawHorizontalLine (juce::roundToInt (mid), left, left + width);

        // The same path is stroked twice, wide and faint, then thin and bright, for the same glow
        // as the bars.
        g.setColour (purple.withAlpha ((juce::uint8) 71));
        g.strokePath (trace, juce::PathStrokeType (3.6f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
        g.setGradientFill (juce::ColourGradient (cyan, left, mid, purple, left + width, mid, false));
        g.strokePath (trace, juce::PathStrokeType (1.3f, juce::PathStrokeType::curved, juce::PathStrokeType::butt));
    }

    g.setFont (juce::Font (8.0f, juce::Font::bold));
    g.setColour (themed (0xff7f8ea6).withAlpha ((juce::uint8) 217));
    g.drawText (analyserShowsScope ? "SCOPE" : "SPECTRUM",
                juce::Rectangle<float> (x + w - 74.0f, y + 1.0f, 68.0f, 11.0f), juce::Justification::centredRight,
                true);

    if (silent && ! analyserShowsScope)
    {
        g.setColour (themed (0xff586579));
        g.drawText ("PLAY A NOTE", area, juce::Justification::centred, true);
    }
}

// The threshold applies to the sum of both channels' peaks and is about -66 dB.
bool QUELMAAudioProcessorEditor::outputIsSilent() const
{
    return audioProcessor.getOutputPeak (0) + audioProcessor.getOutputPeak (1) < 0.0005f;
}

// What drawAnalyser draws from, as it draws it: a band below one unit shows as the same one-unit bar.
void QUELMAAudioProcessorEditor::collectAnalyserInputs (std::vector<float>& values) const
{
    values.push_back (analyserShowsScope ? 1.0f : 0.0f);
    values.push_back (outputIsSilent() ? 1.0f : 0.0f);

    if (analyserShowsScope)
    {
        for (auto sample : scopeSnapshot)
            values.push_back (scopeValue (sample));
        return;
    }

    const auto height = plotHeight (analyserArea);

    for (int i = 0; i < numBands; ++i)
    {
        values.push_back (barHeight (height, bandLevels[i]));
        // A peak too low to be drawn counts as 0, so its last slow fall causes no repaints.
        values.push_back (peakShown (bandPeaks[i]) ? bandPeaks[i] : 0.0f);
    }
}

// A click on the strip switches between spectrum and scope. The position is first undone from the
// canvas offset and scale, because analyserArea is in design units: with an offset of 100 and a
// scale of 2, x = 300 becomes 100.
void QUELMAAudioProcessorEditor::mouseDown (const juce::MouseEvent& event)
{
    const auto canvas = getCanvasTransform();
    const auto position = event.getEventRelativeTo (this).position;
    const juce::Point<float> designPoint ((position.x - canvas.offX) / canvas.scale,
                                          (position.y - canvas.offY) / canvas.scale);

    if (analyserArea.contains (designPoint))
    {
        analyserShowsScope = ! analyserShowsScope;
        repaintPart (Part::analyser);
    }
}
