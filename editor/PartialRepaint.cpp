#include "editor/PluginEditor.h"
#include "engine/ParameterIds.h"

#include <cmath>

// Between two ticks only a few parts of the window can change. Each part repaints its own bounds,
// and only when the values it is drawn from changed; everything else stays on screen as it is.

juce::Rectangle<float> QUELMAAudioProcessorEditor::getPartArea (Part part) const
{
    switch (part)
    {
    case Part::analyser:
        return analyserArea;
    case Part::oscillator1:
        return { 30.0f, 188.0f, 200.0f, 42.0f };
    case Part::oscillator2:
        return { 250.0f, 188.0f, 200.0f, 42.0f };
    case Part::ampEnvelope:
        return { 495.0f, 196.0f, 265.0f, 60.0f };
    case Part::filterEnvelope:
        return { 495.0f, 349.0f, 265.0f, 60.0f };
    case Part::filterResponse:
        return { 808.0f, 188.0f, 214.0f, 96.0f };
    case Part::levelHistory:
        return { 1394.0f, 278.0f, 94.0f, 28.0f };
    case Part::levelMeters:
        return { 1510.0f, 218.0f, 24.0f, 82.0f };
    case Part::lfo1:
        return { 25.0f, 550.0f, 200.0f, 54.0f };
    case Part::lfo2:
        return { 265.0f, 550.0f, 200.0f, 54.0f };
    case Part::sampleWaveform:
        return { 808.0f, 842.0f, 430.0f, 60.0f };
    case Part::artPanel:
        return { 1592.0f, 8.0f, 304.0f, 976.0f };
    case Part::count:
        break;
    }
    return {};
}

juce::Rectangle<float> QUELMAAudioProcessorEditor::getPartDesignBounds (Part part) const
{
    const auto area = getPartArea (part);

    switch (part)
    {
    // The wave and envelope displays draw their glows and dots a little past their frames.
    case Part::oscillator1:
    case Part::oscillator2:
    case Part::ampEnvelope:
    case Part::filterEnvelope:
    case Part::filterResponse:
    case Part::lfo1:
    case Part::lfo2:
        return area.expanded (8.0f);
    // The LOOP label can stand right of the sample box's end.
    case Part::sampleWaveform:
        return area.withWidth (area.getWidth() + 40.0f).expanded (2.0f);
    case Part::analyser:
    case Part::levelHistory:
    case Part::levelMeters:
    case Part::artPanel:
    case Part::count:
        break;
    }
    return area.expanded (2.0f);
}

juce::Rectangle<int> QUELMAAudioProcessorEditor::getPartWindowBounds (Part part) const
{
    const auto canvas = getCanvasTransform();
    const auto toWindow = juce::AffineTransform::scale (canvas.scale).translated (canvas.offX, canvas.offY);
    return getPartDesignBounds (part).transformedBy (toWindow).getSmallestIntegerContainer().expanded (1);
}

void QUELMAAudioProcessorEditor::repaintPart (Part part)
{
    repaint (getPartWindowBounds (part));
}

void QUELMAAudioProcessorEditor::repaintChangedParts()
{
    for (size_t i = 0; i < drawnInputs.size(); ++i)
    {
        const auto part = (Part) i;
        partInputs.clear();
        collectPartInputs (part, partInputs);

        if (drawnInputs[i].changed (partInputs))
            repaintPart (part);
    }

    repaintMovedLfoDots();
}

juce::Rectangle<int> QUELMAAudioProcessorEditor::getLfoDotWindowBounds (Part part, juce::Point<float> dot) const
{
    // The dot reaches 6 from its centre and its line spans the plotting box; a design unit more on
    // each side covers the antialiased edges. Kept off the controls above the display, which would
    // otherwise repaint with it.
    const auto look = getLfoLook (part == Part::lfo1 ? 1 : 2, getPartArea (part));
    const auto top = juce::jmin (look.top, dot.y - 6.0f) - 1.0f;
    const auto bottom = juce::jmax (look.top + look.height, dot.y + 6.0f) + 1.0f;
    const juce::Rectangle<float> covered (dot.x - 7.0f, top, 14.0f, bottom - top);
    const auto canvas = getCanvasTransform();
    const auto toWindow = juce::AffineTransform::scale (canvas.scale).translated (canvas.offX, canvas.offY);
    return covered.transformedBy (toWindow).getSmallestIntegerContainer().expanded (1).getIntersection (
        getPartWindowBounds (part));
}

// A running LFO's dot moves at every tick while its curve stays: only where the dot was and where
// it is now are repainted. A change of the curve repaints the whole display above.
void QUELMAAudioProcessorEditor::repaintMovedLfoDots()
{
    for (const auto part : { Part::lfo1, Part::lfo2 })
    {
        const auto lfo = part == Part::lfo1 ? 1 : 2;
        const auto look = getLfoLook (lfo, getPartArea (part));
        const auto dot = look.on ? std::optional<juce::Point<float>> (look.sweepDot (lfoSweepSeconds)) : std::nullopt;
        auto& asked = lfoDotsAsked[(size_t) (lfo - 1)];

        if (dot == asked)
            continue;

        if (asked.has_value())
            repaint (getLfoDotWindowBounds (part, *asked));
        if (dot.has_value())
            repaint (getLfoDotWindowBounds (part, *dot));
        asked = dot;
    }
}

void QUELMAAudioProcessorEditor::collectPartInputs (Part part, std::vector<float>& values) const
{
    const auto add = [&values] (std::initializer_list<float> list) { values.insert (values.end(), list); };
    // A double in two floats, so that no change is lost to rounding.
    const auto addExactly = [&add] (double value)
    {
        const auto whole = std::floor (value);
        add ({ (float) whole, (float) (value - whole) });
    };
    const auto parameters = [this, &values] (const juce::String& prefix, std::initializer_list<const char*> ids)
    {
        for (auto* id : ids)
            values.push_back (getRawParameter (prefix + id));
    };

    switch (part)
    {
    case Part::analyser:
        collectAnalyserInputs (values);
        break;

    case Part::oscillator1:
    case Part::oscillator2:
        parameters (part == Part::oscillator1 ? "OSC1" : "OSC2", { "_WAVE", "_ON", "_LEVEL" });
        break;

    case Part::ampEnvelope:
    case Part::filterEnvelope:
        parameters (part == Part::ampEnvelope ? "A_" : "F_", { "ATTACK", "DECAY", "SUSTAIN", "RELEASE" });
        break;

    case Part::filterResponse:
        parameters ({}, { paramid::cutoff, paramid::resonance, paramid::filterType });
        break;

    case Part::levelHistory:
        values.insert (values.end(), std::begin (levelHistory), std::end (levelHistory));
        break;

    case Part::levelMeters:
        add ({ levelLeft, levelRight });
        break;

    case Part::lfo1:
    case Part::lfo2:
    {
        const juce::String prefix (part == Part::lfo1 ? "LFO1" : "LFO2");
        parameters (prefix, { "_ON", "_AMT", "_RATE", "_SYNC", "_SYNC_RATE" });
        addExactly (audioProcessor.getHostBpm());
        break;
    }

    case Part::sampleWaveform:
    {
        const auto sample = audioProcessor.getDisplayOneShot();
        add ({ (float) audioProcessor.getOneShotGeneration(),
               sample != nullptr ? (float) sample->buffer.getNumSamples() : 0.0f });
        parameters ("SAMPLE_", { "REVERSE", "START", "END", "LOOP", "LOOP_START" });
        break;
    }

    case Part::artPanel:
        add ({ themeBlend });
        break;

    case Part::count:
        break;
    }
}
