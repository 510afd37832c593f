#include "EditorDrawingChecks.h"
#include "engine/ParameterIds.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

template <> struct EditorTestAccess<struct TextFitTests>
{
    static juce::Label& status (QUELMAAudioProcessorEditor& e) { return e.statusLabel; }
    static juce::Label& info (QUELMAAudioProcessorEditor& e) { return e.infoLabel; }

    // The backdrop, headings included, as the editor caches it.
    static void paintBackdrop (QUELMAAudioProcessorEditor& e, juce::Graphics& g)
    {
        const auto t = e.getCanvasTransform();
        e.paintBackdrop (g, juce::AffineTransform::scale (t.scale).translated (t.offX, t.offY));
    }
};

namespace editorTextFitTests
{
namespace
{
using Access = EditorTestAccess<TextFitTests>;

// Renders and keeps every glyph drawn, with the font it was drawn in, where, and the clip around it.
class GlyphRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit GlyphRecorder (const juce::Image& image) : juce::LowLevelGraphicsSoftwareRenderer (image) {}

    struct Glyph
    {
        int number;
        juce::Font font;
        juce::Point<float> origin;
        juce::Rectangle<int> clip;
    };
    std::vector<Glyph> glyphs;

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        glyphs.push_back ({ glyphNumber, getFont(), { t.getTranslationX(), t.getTranslationY() }, getClipBounds() });
        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);
    }
};

// Empty when the glyphs hold text drawn whole: every letter in order on one line, at the font's own
// width, inside the clip. Otherwise what went wrong where most of it was found: cut short (an
// ellipsis takes the place of the last letters), squeezed, broken onto lines, or reaching outside.
juce::String checkDrawnWhole (const std::vector<GlyphRecorder::Glyph>& glyphs, const juce::String& text)
{
    juce::String problem ("not drawn");
    size_t mostMatched = 0;

    for (size_t start = 0; start < glyphs.size(); ++start)
    {
        const auto font = glyphs[start].font.withHorizontalScale (1.0f);
        juce::Array<int> numbers;
        juce::Array<float> offsets;
        font.getGlyphPositions (text, numbers, offsets);

        // Whitespace is laid out but not drawn.
        std::vector<int> letters;
        auto character = text.getCharPointer();
        for (int i = 0; i < numbers.size(); ++i)
            if (! juce::CharacterFunctions::isWhitespace (character.getAndAdvance()))
                letters.push_back (i);

        size_t matched = 0;
        while (matched < letters.size() && start + matched < glyphs.size() &&
               glyphs[start + matched].number == numbers[letters[matched]])
            ++matched;

        if (matched == 0 || matched < mostMatched)
            continue;

        if (matched < letters.size())
        {
            mostMatched = matched;
            problem =
                "cut after " + juce::String ((int) matched) + " of " + juce::String ((int) letters.size()) + " letters";
            continue;
        }

        const auto& first = glyphs[start];
        const auto lineStart = first.origin.x - offsets[letters.front()];
        const auto clip = first.clip.toFloat();
        juce::String found;

        for (size_t k = 0; k < letters.size() && found.isEmpty(); ++k)
        {
            const auto& glyph = glyphs[start + k];
            const auto i = letters[k];

            if (std::abs (glyph.font.getHorizontalScale() - 1.0f) > 0.001f)
                found = "squeezed to " + juce::String (glyph.font.getHorizontalScale(), 3);
            else if (std::abs (glyph.origin.y - first.origin.y) > 0.01f)
                found = "broken onto lines";
            else if (std::abs (glyph.origin.x - (lineStart + offsets[i])) > 0.01f)
                found = "spaced unevenly";
            else if (glyph.origin.x < clip.getX() - 0.5f || lineStart + offsets[i + 1] > clip.getRight() + 0.5f ||
                     glyph.origin.y - font.getAscent() < clip.getY() - 0.5f ||
                     glyph.origin.y + font.getDescent() > clip.getBottom() + 0.5f)
                found = "outside the control";
        }

        if (found.isEmpty())
            return {};

        mostMatched = matched;
        problem = found;
    }

    return problem;
}

// What the painter writes on the design canvas: the header, section headings and captions, and the
// displays' words as a fresh instance shows them (no sample, silent output, the spectrum).
constexpr const char* paintedTexts[] = { "BY KALDE",
                                         "HYBRID SYNTHESIZER",
                                         "CORE 20.4.1",
                                         "ENGINE SOURCE",
                                         "OSCILLATORS",
                                         "ENVELOPES",
                                         "AMP",
                                         "FILTER",
                                         "ANALOG FILTER",
                                         "PERFORMANCE",
                                         "VOICE / WIDTH",
                                         "MASTER OUTPUT",
                                         "PLAY MODE",
                                         "FILTER MOD",
                                         "MIDI / DAW",
                                         "LFO 1",
                                         "LFO 2",
                                         "MOD MATRIX",
                                         "EFFECTS RACK",
                                         "ARPEGGIATOR / KEYBOARD",
                                         "ONE-SHOT SAMPLER",
                                         "SUSTAIN",
                                         "SPECTRUM",
                                         "PLAY A NOTE",
                                         "100",
                                         "1K",
                                         "10K",
                                         "LOAD ONE-SHOT" };

std::vector<GlyphRecorder::Glyph> recordGlyphs (juce::Component& component)
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, component.getWidth()), juce::jmax (1, component.getHeight()),
                       true);
    GlyphRecorder recorder (image);
    {
        juce::Graphics g (recorder);
        component.paintEntireComponent (g, true);
    }
    return recorder.glyphs;
}

// Checks the texts each control of the editor shows, one kind of control after another, and counts
// the controls of each kind it went through.
class TextSurvey
{
public:
    TextSurvey (QUELMAAudioProcessorEditor& e, QUELMAAudioProcessor& p) : editor (e), processor (p) {}

    std::map<juce::String, int> visited;

    void checkControls()
    {
        for (auto* child : editor.getChildren())
        {
            // The title and credit labels are laid out at zero size: the header paints those texts.
            if (! child->isVisible() || child->getBounds().isEmpty())
                continue;

            if (auto* toggle = dynamic_cast<juce::ToggleButton*> (child))
                checkSwitch (*toggle);
            else if (auto* button = dynamic_cast<juce::TextButton*> (child))
                check ("text button", *button, button->getButtonText());
            else if (auto* box = dynamic_cast<juce::ComboBox*> (child))
                checkChoices (*box);
            else if (auto* label = dynamic_cast<juce::Label*> (child))
                checkLabel (*label);
            else if (auto* slider = dynamic_cast<juce::Slider*> (child))
                checkSlider (*slider);
            else if (auto* search = dynamic_cast<juce::TextEditor*> (child))
                check ("text field", *search, search->getTextToShowWhenEmpty());
            else if (auto* keys = dynamic_cast<juce::MidiKeyboardComponent*> (child))
                checkKeyNames (*keys);
        }
    }

    // The painter lays its texts out on the design canvas, so they are checked as the whole window draws them.
    void checkPaintedTexts()
    {
        juce::Image image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
        GlyphRecorder recorder (image);
        {
            juce::Graphics g (recorder);
            Access::paintBackdrop (editor, g);
            editor.paint (g);
        }

        for (const auto* text : paintedTexts)
        {
            ++visited["painted text"];
            const auto problem = checkDrawnWhole (recorder.glyphs, text);
            EXPECT_TRUE (problem.isEmpty()) << "painted \"" << text << "\": " << problem;
        }
    }

private:
    void check (const char* kind, juce::Component& control, const juce::String& text)
    {
        ++visited[kind];
        const auto problem = checkDrawnWhole (recordGlyphs (control), text);
        EXPECT_TRUE (problem.isEmpty()) << kind << " \"" << text << "\" at " << control.getBounds().toString() << ": "
                                        << problem;
    }

    void checkSwitch (juce::ToggleButton& toggle)
    {
        // On and off draw the switch differently, but must leave the label the same room.
        for (const bool on : { false, true })
        {
            const auto was = toggle.getToggleState();
            toggle.setToggleState (on, juce::dontSendNotification);
            check ("switch", toggle, toggle.getButtonText());
            toggle.setToggleState (was, juce::dontSendNotification);
        }
    }

    // Every item a box can show, each in turn.
    void checkChoices (juce::ComboBox& box)
    {
        ++visited["choice box"];
        const auto selected = box.getSelectedId();
        for (int i = 0; i < box.getNumItems(); ++i)
        {
            box.setSelectedItemIndex (i, juce::dontSendNotification);
            check ("choice", box, box.getText());
        }
        box.setSelectedId (selected, juce::dontSendNotification);
    }

    void checkLabel (juce::Label& label)
    {
        if (&label == &Access::status (editor))
            checkStatusLines (label);
        else if (&label == &Access::info (editor))
            checkTempoLine (label);
        else
            check ("label", label, label.getText());
    }

    // The MIDI-learn line for every target, unassigned, assigned and waiting for a controller.
    void checkStatusLines (juce::Label& label)
    {
        const auto targetBefore = editor.getRawParameter (paramid::midiTarget);
        std::set<juce::String> lines;
        for (int target = 0; target < 8; ++target)
        {
            quelma::test::setPlainValue (processor, paramid::midiTarget, (float) target);
            for (const auto& [learn, controller] : { std::pair{ 0.0f, -1.0f }, { 0.0f, 127.0f }, { 1.0f, -1.0f } })
            {
                quelma::test::setPlainValue (processor, paramid::midiLearn, learn);
                for (const auto* id : { paramid::midiCcCutoff, paramid::midiCcCore, paramid::midiCcFamt,
                                        paramid::midiCcMaster, paramid::midiCcDrive, paramid::midiCcResonance,
                                        paramid::midiCcGlide, paramid::midiCcSampleLevel })
                    quelma::test::setPlainValue (processor, id, controller);

                editor.timerCallback();
                lines.insert (label.getText());
                check ("status line", label, label.getText());
            }
        }
        quelma::test::setPlainValue (processor, paramid::midiLearn, 0.0f);
        quelma::test::setPlainValue (processor, paramid::midiTarget, targetBefore);
        editor.timerCallback();
        EXPECT_EQ (lines.size(), 8u * 3u) << "each target and state has a line of its own";
    }

    void checkTempoLine (juce::Label& label)
    {
        const auto bpmBefore = processor.hostBpm.load();
        for (const double bpm : { 20.0, 120.0, 400.0 })
        {
            processor.hostBpm.store (bpm);
            editor.timerCallback();
            check ("tempo line", label, label.getText());
        }
        processor.hostBpm.store (bpmBefore);
        editor.timerCallback();
    }

    // The caption, and the value box at the ends of the range and at the current value.
    void checkSlider (juce::Slider& slider)
    {
        if (slider.getName().isNotEmpty())
            check ("knob caption", slider, slider.getName());

        const auto current = slider.getValue();
        for (const auto value : { slider.getMinimum(), slider.getMaximum(), current })
        {
            slider.setValue (value, juce::dontSendNotification);
            check ("value box", slider, slider.getTextFromValue (value));
        }
        slider.setValue (current, juce::dontSendNotification);
    }

    void checkKeyNames (juce::MidiKeyboardComponent& keys)
    {
        for (int note = keys.getRangeStart(); note <= keys.getRangeEnd(); ++note)
            if (note % 12 == 0)
                check ("key name", keys,
                       juce::MidiMessage::getMidiNoteName (note, true, true, keys.getOctaveForMiddleC()));
    }

    QUELMAAudioProcessorEditor& editor;
    QUELMAAudioProcessor& processor;
};
} // namespace

// The window's smallest size once cut the sampler's switch labels to "REVE..." and "KEY T...".
TEST (EditorTextFit, EveryTextIsDrawnWholeAtEveryWindowSize)
{
    quelma::test::EditorRig rig;
    auto& editor = *rig.editor;

    for (const auto& [width, height] : { std::pair{ 1140, 600 }, { 1520, 800 }, { 1900, 1000 } })
    {
        const auto size = juce::String (width) + " x " + juce::String (height);
        SCOPED_TRACE (size);
        editor.setSize (width, height);
        editor.timerCallback();
        quelma::test::snapshotComponent (editor, "editor-texts-" + juce::String (width) + "x" + juce::String (height));

        TextSurvey survey (editor, rig.processor);
        survey.checkControls();
        survey.checkPaintedTexts();

        // Every control of each kind was looked at (the title and credit labels are hidden by design).
        const std::map<juce::String, int> expected{
            { "switch", 2 * 21 },
            { "text button", 10 },
            { "choice box", 20 },
            { "label", 2 },
            { "status line", 8 * 3 },
            { "tempo line", 3 },
            { "knob caption", 47 },
            { "value box", 3 * 52 },
            { "text field", 1 },
            { "key name", 2 },
            { "painted text", (int) std::size (paintedTexts) },
        };
        // The preset box lists the factory bank and whatever the user folder holds, so its items are
        // counted apart: the 85 of the other boxes and at least the 61 factory presets.
        auto counted = survey.visited;
        EXPECT_GE (counted["choice"], 85 + 61);
        counted.erase ("choice");
        EXPECT_EQ (counted, expected);
    }
}
} // namespace editorTextFitTests
