/*
 * Checks that the editor repaints enough to stay correct and no more than it must. RecordedEditor
 * puts a RepaintRecorder in the editor's cached-image slot, so requests to repaint are collected
 * there and fetched, then forgotten, by asked(). Tests change the processor, call timerCallback()
 * by hand and look at what was asked. One test paints just those areas over the previous picture
 * and compares it with a full paint; others hold the areas against the bounds of the parts
 * concerned. The last test covers the scaling of artwork on its own.
 */
#include "EditorDrawingChecks.h"
#include "OneShotTestFiles.h"
#include "editor/ThemeColours.h"

#include <gtest/gtest.h>

template <> struct EditorTestAccess<struct RepaintTests>
{
    using Part = QUELMAAudioProcessorEditor::Part;

    // These bounds are in the editor's coordinates, the same as the recorded areas, so the two can
    // be compared without conversion.
    static juce::Rectangle<int> bounds (QUELMAAudioProcessorEditor& e, Part part)
    {
        return e.getPartWindowBounds (part);
    }
    static juce::Rectangle<int> keyboardBounds (QUELMAAudioProcessorEditor& e) { return e.keyboard.getBounds(); }
    static juce::Rectangle<int> tempoLineBounds (QUELMAAudioProcessorEditor& e) { return e.infoLabel.getBounds(); }
    static void forgetBackdrop (QUELMAAudioProcessorEditor& e) { e.backdropCache = {}; }
    static void toggleTheme (QUELMAAudioProcessorEditor& e) { e.toggleTheme(); }
    static juce::Rectangle<float> analyserArea (QUELMAAudioProcessorEditor& e) { return e.analyserArea; }
};

namespace editorRepaintTests
{

namespace
{
using Access = EditorTestAccess<RepaintTests>;
using Part = Access::Part;
using namespace quelma::test;

// Stands in for the window: keeps the areas of the editor that ask to be repainted.
struct RepaintRecorder final : juce::CachedComponentImage
{
    // Stays empty because the tests paint through paintInto(), which calls the editor's painting
    // directly and does not go through the cached image.
    void paint (juce::Graphics&) override {}
    bool invalidateAll() override
    {
        everything = true;
        // Returning false tells JUCE that the request ends here, so it is not passed on towards a
        // window.
        return false;
    }
    bool invalidate (const juce::Rectangle<int>& area) override
    {
        areas.add (area);
        return false;
    }
    void releaseResources() override {}

    // What has been asked since the last call, in the editor's coordinates.
    juce::RectangleList<int> take (juce::Rectangle<int> editorBounds)
    {
        // A request for the whole editor outweighs the single areas. Since a RectangleList keeps
        // its rectangles from overlapping, callers may add up their sizes without counting a pixel
        // twice.
        auto asked = everything ? juce::RectangleList<int> (editorBounds) : areas;
        asked.clipTo (editorBounds);
        areas.clear();
        everything = false;
        return asked;
    }

    juce::RectangleList<int> areas;
    bool everything = false;
};

// An editor shown in a window of its own, whose repaints are recorded instead of drawn.
struct RecordedEditor : EditorRig
{
    RecordedEditor()
    {
        // Size and visibility come first, because JUCE drops the repaint requests of an invisible
        // component. The tick then lets the editor take in its starting values, and asked() throws
        // those first requests away so that a test begins with an empty record.
        editor->setSize (1900, 1000);
        editor->setVisible (true);
        editor->setCachedComponentImage (recorder);
        editor->timerCallback();
        asked();
    }

    // The theme flag outlasts this rig, so a test that ends in the light theme would otherwise
    // hand it to the next one.
    ~RecordedEditor() { lightTheme = false; }

    juce::RectangleList<int> asked() { return recorder->take (editor->getLocalBounds()); }

    // The editor owns the recorder once setCachedComponentImage() has taken it, so it is not
    // deleted here and the pointer is good only while the editor lives.
    RepaintRecorder* recorder = new RepaintRecorder();
};

// Paints the editor and its children as a window does, only inside the clip.
void paintInto (juce::Image& image, QUELMAAudioProcessorEditor& editor, const juce::RectangleList<int>& clip)
{
    // Pixels outside the clip keep what the image held before, which is how a missed repaint stays
    // visible to compare().
    juce::LowLevelGraphicsSoftwareRenderer context (image, {}, clip);
    juce::Graphics g (context);
    editor.paintEntireComponent (g, true);
}

// Where a window's partial repaints left other pixels than a full repaint draws. The software
// renderer clamps a shape that crosses the right edge of the clip to 1/256 of a pixel inside it, so
// the last column of a repainted rectangle may be off by a level or two; anything else counts.
struct Comparison
{
    juce::RectangleList<int> differing;
    int roundedAtClipEdges = 0;
};

Comparison compare (const juce::Image& screen, const juce::Image& full, const juce::RectangleList<int>& clipRightEdges)
{
    Comparison result;

    // Images of different size cannot be compared pixel by pixel, so their whole common area
    // counts as differing.
    if (screen.getBounds() != full.getBounds())
    {
        result.differing.add (screen.getBounds().getUnion (full.getBounds()));
        return result;
    }

    const juce::Image::BitmapData a (screen, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (full, juce::Image::BitmapData::readOnly);

    for (int y = 0; y < screen.getHeight(); ++y)
        for (int x = 0; x < screen.getWidth(); ++x)
        {
            const auto ca = a.getPixelColour (x, y), cb = b.getPixelColour (x, y);

            if (ca == cb)
                continue;

            // The largest difference in any one channel decides. Red 10 against 12 with the other
            // channels equal gives 2, which is forgiven on a recorded right edge; a step of 3, or
            // a step of 1 anywhere else, counts as differing.
            const auto channelStep = juce::jmax (std::abs ((int) ca.getRed() - (int) cb.getRed()),
                                                 std::abs ((int) ca.getGreen() - (int) cb.getGreen()),
                                                 std::abs ((int) ca.getBlue() - (int) cb.getBlue()),
                                                 std::abs ((int) ca.getAlpha() - (int) cb.getAlpha()));

            if (channelStep <= 2 && clipRightEdges.containsPoint (juce::Point<int> (x, y)))
                ++result.roundedAtClipEdges;
            else
                result.differing.add ({ x, y, 1, 1 });
        }

    return result;
}

void fillScope (QUELMAAudioProcessor& processor, float amplitude, float frequency)
{
    // Writes a sine straight into the scope buffer, since no audio is processed here. At 1000 Hz
    // one cycle takes 48 samples, so with amplitude 0.5 sample 12 holds the first peak of 0.5.
    // Amplitude 0 stands for silence.
    for (int i = 0; i < 2048; ++i)
        processor.scopeBuffer[i] =
            amplitude * std::sin (juce::MathConstants<float>::twoPi * frequency * (float) i / 48000.0f);
}

// Used for the failure message only; the check itself looks at each rectangle, because this
// surrounding one may also cover ground between them.
juce::Rectangle<int> boundsOf (const std::vector<juce::Rectangle<int>>& areas)
{
    juce::RectangleList<int> list;
    for (const auto& area : areas)
        list.add (area);
    return list.getBounds();
}
} // namespace

// What a window shows after a run of ticks that each repaint only what they asked for must equal a
// complete repaint of the editor, with its backdrop drawn afresh.
TEST (EditorRepaint, PartialRepaintsAddUpToAFullRepaint)
{
    RecordedEditor rig;
    auto& editor = *rig.editor;
    auto& processor = rig.processor;
    TemporaryFolder folder;
    auto decaying = sineWave (1, 24000, 220.0, 48000.0, 1.0f);
    // The falling level makes the waveform look different along its length, so a piece painted in
    // the wrong place would show.
    decaying.applyGainRamp (0, 24000, 1.0f, 0.05f);
    loadSample (processor, folder, decaying, 48000.0);

    juce::Image screen (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true, juce::SoftwareImageType());
    // The picture starts complete, and the requests made so far are dropped because this paint has
    // already met them. From here on only requested areas reach the screen image.
    paintInto (screen, editor, editor.getLocalBounds());
    rig.asked();

    // Runs on across all steps, so each tick that fails saves its pair of snapshots under a number
    // of its own.
    int checks = 0;
    // Collected over all ticks, because a column that came out slightly off stays on the screen
    // image until something repaints it.
    juce::RectangleList<int> clipRightEdges;
    const auto tickAndCompare = [&] (const juce::String& step, int ticks = 1)
    {
        for (int i = 0; i < ticks; ++i)
        {
            editor.timerCallback();

            // A resized window starts from an image of its new size with nothing on it.
            if (screen.getBounds() != editor.getLocalBounds())
            {
                screen = juce::Image (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true,
                                      juce::SoftwareImageType());
                clipRightEdges.clear();
            }

            const auto asked = rig.asked();
            for (const auto& area : asked)
                clipRightEdges.add (area.withLeft (area.getRight() - 1));
            paintInto (screen, editor, asked);

            // Without this the full paint could reuse the same cached backdrop as the partial one,
            // and a stale cache would look the same in both images.
            Access::forgetBackdrop (editor);
            juce::Image full (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true,
                              juce::SoftwareImageType());
            paintInto (full, editor, editor.getLocalBounds());

            const auto comparison = compare (screen, full, clipRightEdges);
            EXPECT_TRUE (comparison.differing.isEmpty()) << step << ", tick " << i + 1 << ": pixels differ within "
                                                         << comparison.differing.getBounds().toString();
            // Even the forgiven pixels are limited, so that a real fault along many edges cannot
            // pass as rounding.
            EXPECT_LT (comparison.roundedAtClipEdges, 100) << step << ", tick " << i + 1;

            if (! comparison.differing.isEmpty())
            {
                saveSnapshot (screen, "repaint-partial-" + juce::String (checks));
                saveSnapshot (full, "repaint-full-" + juce::String (checks));
            }
            ++checks;
        }
    };

    tickAndCompare ("at rest", 3);

    // All these values change before a single tick, which has to notice every one of them at once.
    for (const auto& [id, value] : std::initializer_list<std::pair<const char*, float>>{ { "CUTOFF", 2500.0f },
                                                                                         { "RESONANCE", 0.7f },
                                                                                         { "A_ATTACK", 1.2f },
                                                                                         { "F_SUSTAIN", 0.2f },
                                                                                         { "OSC1_WAVE", 2.0f },
                                                                                         { "OSC2_ON", 0.0f },
                                                                                         { "LFO2_AMT", 0.9f },
                                                                                         { "SAMPLE_START", 0.2f },
                                                                                         { "SAMPLE_LOOP", 1.0f },
                                                                                         { "FX_RACK_ON", 0.0f },
                                                                                         { "MIDI_LEARN", 1.0f } })
        setPlainValue (processor, id, value);
    processor.hostBpm = 97.5;
    tickAndCompare ("values changed");

    for (const int note : { 60, 64, 67, 71 })
        processor.getKeyboardState().noteOn (1, note, 0.9f);
    fillScope (processor, 0.6f, 440.0f);
    processor.outputPeakLeft.store (0.5f);
    processor.outputPeakRight.store (0.4f);
    // The first tick shows the keys lighting up; the next two make sure that nothing is left
    // behind while the notes are held.
    tickAndCompare ("chord playing", 3);

    for (const int note : { 60, 64, 67, 71 })
        processor.getKeyboardState().noteOff (1, note, 0.0f);
    fillScope (processor, 0.0f, 440.0f);
    processor.outputPeakLeft.store (0.0f);
    processor.outputPeakRight.store (0.0f);
    // Several ticks, so that the fading keys and falling levels are compared on the way down and
    // not just at the end.
    tickAndCompare ("chord released", 6);

    Access::toggleTheme (editor);
    // Each tick of the fade is compared, so the colours in between have to match a full paint as
    // well.
    tickAndCompare ("light theme fading in", 16);

    // Both sides shrink to 0.6 of the starting size, so the window keeps its proportions. The
    // screen image starts empty again, and anything the editor fails to request after the resize
    // stays blank.
    editor.setSize (1140, 600);
    tickAndCompare ("smaller window", 2);

    Access::toggleTheme (editor);
    // A key lights up while the theme changes, so two reasons to repaint meet in the same ticks.
    processor.getKeyboardState().noteOn (1, 62, 0.9f);
    tickAndCompare ("dark theme fading in at the smaller size", 16);

    // A click on the analyser switches it to the scope.
    const auto canvas = editor.getCanvasTransform();
    // Turns canvas coordinates into window ones by scaling first and shifting after: a centre at
    // (100, 50) with scale 0.5 and offset (10, 20) lands at (60, 45).
    const auto centre =
        Access::analyserArea (editor).getCentre() * canvas.scale + juce::Point<float> (canvas.offX, canvas.offY);
    const auto now = juce::Time::getCurrentTime();
    // The handler is called directly, with the editor as both target and source of the event, so
    // the position is already in the editor's own coordinates.
    editor.mouseDown (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), centre, {}, 1.0f, 0.0f, 0.0f,
                                        0.0f, 0.0f, &editor, &editor, now, centre, now, 1, false));
    fillScope (processor, 0.3f, 300.0f);
    processor.outputPeakLeft.store (0.2f);
    tickAndCompare ("scope", 2);
}

TEST (EditorRepaint, ATickRepaintsOnlyThePartsWhoseInputsChanged)
{
    RecordedEditor rig;
    auto& editor = *rig.editor;
    auto& processor = rig.processor;

    // The LFO sweeps move with the clock; with both LFOs off nothing moves at rest.
    setPlainValue (processor, "LFO1_ON", 0.0f);
    setPlainValue (processor, "LFO2_ON", 0.0f);
    // This tick takes in the switched-off LFOs; its requests are dropped so that the next tick
    // starts from rest.
    editor.timerCallback();
    rig.asked();

    editor.timerCallback();
    EXPECT_TRUE (rig.asked().isEmpty()) << "a tick where nothing changed paints nothing";

    // One input change and the parts that may repaint for it. A case passes when something was
    // asked and each area lies wholly inside one of the listed places; it does not prove that
    // every listed part repainted.
    struct Case
    {
        const char* what;
        std::function<void()> change;
        std::vector<Part> parts;
        bool tempoLine = false; // the label repaints itself when its text changes
    };
    // The cases share one editor and are not undone, so each must set a value that differs from
    // the current one, and a new case starts from what those above it left behind.
    const Case cases[]{
        { "cutoff", [&] { setPlainValue (processor, "CUTOFF", 900.0f); }, { Part::filterResponse } },
        { "filter type", [&] { setPlainValue (processor, "FILTER_TYPE", 2.0f); }, { Part::filterResponse } },
        { "amp decay", [&] { setPlainValue (processor, "A_DECAY", 2.0f); }, { Part::ampEnvelope } },
        { "filter release", [&] { setPlainValue (processor, "F_RELEASE", 3.0f); }, { Part::filterEnvelope } },
        { "osc 2 level", [&] { setPlainValue (processor, "OSC2_LEVEL", 0.1f); }, { Part::oscillator2 } },
        { "osc 1 wave", [&] { setPlainValue (processor, "OSC1_WAVE", 3.0f); }, { Part::oscillator1 } },
        { "lfo 2 rate", [&] { setPlainValue (processor, "LFO2_RATE", 7.0f); }, { Part::lfo2 } },
        { "sample end", [&] { setPlainValue (processor, "SAMPLE_END", 0.5f); }, { Part::sampleWaveform } },
        { "host tempo", [&] { processor.hostBpm = 133.0; }, { Part::lfo1, Part::lfo2 }, true },
        { "sound",
          [&]
          {
              processor.outputPeakLeft.store (0.3f);
              fillScope (processor, 0.5f, 1000.0f);
          },
          { Part::analyser, Part::levelHistory, Part::levelMeters } },
    };

    for (const auto& c : cases)
    {
        c.change();
        rig.asked(); // a control bound to a parameter repaints itself when the value arrives
        // Whatever is recorded now comes from the tick itself, since earlier requests were dropped
        // just above.
        editor.timerCallback();
        const auto asked = rig.asked();

        std::vector<juce::Rectangle<int>> expected;
        for (auto part : c.parts)
            expected.push_back (Access::bounds (editor, part));
        if (c.tempoLine)
            expected.push_back (Access::tempoLineBounds (editor));

        EXPECT_FALSE (asked.isEmpty()) << c.what;
        for (const auto& area : asked)
        {
            bool inside = false;
            for (const auto& part : expected)
                inside = inside || part.contains (area);
            EXPECT_TRUE (inside) << c.what << ": " << area.toString() << " outside " << boundsOf (expected).toString();
        }
    }

    // A held key glows steadily: only the moment it lights up and the fade after release repaint it.
    processor.outputPeakLeft.store (0.0f);
    fillScope (processor, 0.0f, 1000.0f);
    for (int i = 0; i < 300; ++i)
        editor.timerCallback();
    rig.asked();

    const auto keyboard = Access::keyboardBounds (editor);
    processor.getKeyboardState().noteOn (1, 64, 1.0f);
    editor.timerCallback();
    // Kept for the release check at the end, which expects the fade to cover exactly this
    // rectangle.
    const auto lit = rig.asked().getBounds();
    EXPECT_TRUE (keyboard.contains (lit)) << lit.toString();
    EXPECT_LT (lit.getWidth(), keyboard.getWidth() / 2) << "the glow of one key, not the whole keyboard";

    editor.timerCallback();
    EXPECT_TRUE (rig.asked().isEmpty()) << "a held key does not change";

    processor.getKeyboardState().noteOff (1, 64, 0.0f);
    editor.timerCallback();
    EXPECT_EQ (rig.asked().getBounds(), lit) << "the fade repaints the same key";
}

TEST (EditorRepaint, ARunningLfoRepaintsOnlyAroundItsDot)
{
    RecordedEditor rig;
    auto& editor = *rig.editor;
    // With the second LFO off, the first one's dot is the only thing left to move.
    setPlainValue (rig.processor, "LFO2_ON", 0.0f);
    editor.timerCallback();
    rig.asked();

    const auto display = Access::bounds (editor, Part::lfo1);

    for (int i = 0; i < 3; ++i)
    {
        // The dot follows the clock and not the number of ticks, so ticks called back to back
        // would find it almost where it was.
        juce::Thread::sleep (60);
        editor.timerCallback();
        const auto asked = rig.asked();
        EXPECT_FALSE (asked.isEmpty()) << "the dot moves with the clock";

        int pixels = 0;
        for (const auto& area : asked)
        {
            EXPECT_TRUE (display.contains (area)) << area.toString() << " outside " << display.toString();
            pixels += area.getWidth() * area.getHeight();
        }
        // A display of 200 by 80 has 16000 pixels, so fewer than 4000 may be repainted.
        EXPECT_LT (pixels, display.getWidth() * display.getHeight() / 4) << "where the dot was and is, not the curve";
    }
}

TEST (EditorRepaint, ThinArtworkLinesSurviveThePreScaling)
{
    // A one-pixel line, shrunk to a quarter, keeps a quarter of its light wherever it lies; sampling
    // the image at draw time would drop it entirely at some offsets.
    for (int offset = 0; offset < 4; ++offset)
    {
        juce::Image source (juce::Image::ARGB, 400, 40, true);
        source.clear (source.getBounds(), juce::Colours::black);
        source.clear ({ 200 + offset, 0, 1, 40 }, juce::Colours::white);

        // A new object for each offset, so that no image scaled for the previous line can be
        // reused.
        PrescaledImage scaled;
        const auto& image = scaled.get (source, juce::AffineTransform::scale (0.25f), { 0, 0, 100, 10 });
        ASSERT_EQ (image.getWidth(), 100);

        // The row is added up because scaling may spread the line over neighbouring columns. One
        // white pixel among three black ones averages to 0.25, and the tolerance accepts 0.17 to
        // 0.33, which rules out a line that vanished or kept its full brightness.
        float light = 0.0f;
        for (int x = 0; x < 100; ++x)
            light += image.getPixelAt (x, 5).getBrightness();

        EXPECT_NEAR (light, 0.25f, 0.08f) << "line at " << 200 + offset;
    }
}

} // namespace editorRepaintTests
