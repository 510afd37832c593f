/*
 * Runs the editor's periodic work: it polls the processor, the parameters, the theme flag and the
 * presets folder, and copies what changed into the controls. Polling lets the window follow
 * changes made by the host or by another editor without callbacks from them. The values that are
 * drawn are updated first and repaintChangedParts comes last, so a repaint uses this tick's state.
 * The status line is shared with other writers, so a small hold counter decides when the MIDI
 * learn text may replace their messages.
 */
#include "editor/PluginEditor.h"

#include "editor/ThemeColours.h"
#include "engine/ParameterIds.h"
#include "presets/PresetFiles.h"

namespace
{
// Pairs the name shown in the status line with the parameter that stores the assigned controller
// number. The row is picked by index, so reordering the table would show the wrong target.
struct LearnTarget
{
    const char* name;
    const char* controllerParameterId;
};

// In MIDI_TARGET order; the names are shorter than the target choice texts.
constexpr LearnTarget learnTargets[]{
    { "Cutoff", paramid::midiCcCutoff },   { "Core", paramid::midiCcCore },
    { "Filter Amt", paramid::midiCcFamt }, { "Master", paramid::midiCcMaster },
    { "Drive", paramid::midiCcDrive },     { "Resonance", paramid::midiCcResonance },
    { "Glide", paramid::midiCcGlide },     { "Sample Level", paramid::midiCcSampleLevel },
};

constexpr float dimmedAlpha = 0.28f;
} // namespace

void QUELMAAudioProcessorEditor::timerCallback()
{
    // Waiting until the mouse buttons are up avoids writing the file again and again during a
    // resize drag. saveWindowWidth clears the flag.
    if (sizeDirty && ! juce::Desktop::getInstance().getMainMouseSource().getCurrentModifiers().isAnyMouseButtonDown())
        saveWindowWidth();

    // The blend moves 0.07 per tick and is clamped to its target, so a full fade takes 15 ticks
    // and ends on exactly 0 or 1, which lets the inequality test below stop it.
    const auto themeTarget = lightTheme.load() ? 1.0f : 0.0f;

    // The art panel's cross-fade is repainted with the other changed parts below.
    if (themeBlend != themeTarget)
        themeBlend = themeBlend < themeTarget ? juce::jmin (themeBlend + 0.07f, themeTarget)
                                              : juce::jmax (themeBlend - 0.07f, themeTarget);

    // Another editor of the process may have switched the theme: every themed colour changes.
    if (lightTheme.load() != lightThemeShown)
    {
        lightThemeShown = lightTheme.load();
        repaint();
    }

    // A sample can also arrive or go with a host state restored while the window is open.
    if (const int generation = audioProcessor.getOneShotGeneration(); generation != sampleLabelGeneration)
    {
        // Remembering the generation first limits the label update to one per change.
        sampleLabelGeneration = generation;
        showLoadedSampleName();
    }

    // Counting files touches the disk, so it happens only on every 90th tick.
    if (++presetPollTicks >= 90)
    {
        presetPollTicks = 0;
        const auto folder = getPresetsFolder();
        const auto fileCount =
            folder.getFullPathName().isEmpty()
                ? 0
                : folder.getNumberOfChildFiles (juce::File::findFiles, juce::String ("*") + presetFileExtension);

        if ((size_t) fileCount != userPresetFiles.size())
        {
            // The selection is remembered as a file, not as an index, because a rescan can move it
            // to another position. An index outside the list, such as -1, means no user preset is
            // selected.
            const auto selected = juce::isPositiveAndBelow (currentUserIndex, (int) userPresetFiles.size())
                                      ? userPresetFiles[(size_t) currentUserIndex]
                                      : juce::File();
            scanUserPresets();
            currentUserIndex = selected.getFullPathName().isNotEmpty() ? findUserPresetPosition (selected) : -1;

            refreshPresetList();
        }
    }

    const auto isOn = [this] (const char* parameterId) { return getRawParameter (parameterId) > 0.5f; };
    // Dimming changes only the opacity, so controls of a switched-off section can still be
    // adjusted.
    const auto dim = [] (bool on, std::initializer_list<juce::Component*> controls)
    {
        for (auto* control : controls)
            control->setAlpha (on ? 1.0f : dimmedAlpha);
    };

    dim (isOn (paramid::osc1On), { &osc1WaveBox, &osc1OctSlider, &osc1SemiSlider, &osc1FineSlider, &osc1LevelSlider });
    dim (isOn (paramid::osc2On), { &osc2WaveBox, &osc2OctSlider, &osc2SemiSlider, &osc2FineSlider, &osc2LevelSlider });
    dim (isOn (paramid::lfo1On), { &lfo1SyncRateBox, &lfo1SyncButton, &lfo1RateSlider, &lfo1AmtSlider });
    dim (isOn (paramid::lfo2On), { &lfo2SyncRateBox, &lfo2SyncButton, &lfo2RateSlider, &lfo2AmtSlider });

    const auto matrixOn = isOn (paramid::modMatrixOn);

    for (size_t row = 0; row < modAmountSliders.size(); ++row)
        dim (matrixOn, { &modSourceBoxes[row], &modDestBoxes[row], &modAmountSliders[row] });

    const auto fxOn = isOn (paramid::fxRackOn);
    // An effect looks active only when both the rack and its own switch are on; with the rack off,
    // all three groups are dimmed whatever their own switches say.
    dim (fxOn && isOn (paramid::chorusOn), { &chorusRateSlider, &chorusDepthSlider, &chorusMixSlider });
    dim (fxOn && isOn (paramid::delayOn),
         { &delayRateBox, &delaySyncButton, &delayTimeSlider, &delayFbSlider, &delayMixSlider });
    dim (fxOn && isOn (paramid::reverbOn), { &reverbSizeSlider, &reverbDampSlider, &reverbMixSlider });

    levelLeft = audioProcessor.getOutputPeak (0);
    levelRight = audioProcessor.getOutputPeak (1);
    // Shifts the history one place towards the start, dropping the oldest level and freeing the
    // last slot for the new one. A forward copy is valid here because the destination begins
    // before the source.
    std::copy (std::begin (levelHistory) + 1, std::end (levelHistory), std::begin (levelHistory));
    // The square root lifts quiet levels so they stay visible: peaks of 0.16 and 0.34 average 0.25
    // and are stored as 0.5.
    levelHistory[std::size (levelHistory) - 1] = juce::jlimit (0.0f, 1.0f, std::sqrt ((levelLeft + levelRight) * 0.5f));

    updateAnalyser();
    keyboard.updateKeyGlow();

    infoLabel.setText ("DAW SYNC  " + juce::String (audioProcessor.getHostBpm(), 1) + " BPM",
                       juce::dontSendNotification);
    updateStatusLine();

    lfoSweepSeconds = juce::Time::getMillisecondCounterHiRes() * 0.001;
    repaintChangedParts();
}

juce::String QUELMAAudioProcessorEditor::getMidiLearnStatus() const
{
    // The clamp keeps the index inside the table, 0 to 7 for its eight rows, whatever value the
    // parameter holds.
    const auto row = juce::jlimit (0, (int) std::size (learnTargets) - 1, (int) getRawParameter (paramid::midiTarget));
    const auto& target = learnTargets[row];
    const juce::String name (target.name);

    if (getRawParameter (paramid::midiLearn) > 0.5f)
        return "MIDI LEARN: mueve un control para " + name;

    const auto controller = (int) getRawParameter (target.controllerParameterId);

    // A negative controller number means that none is assigned; 0 is a valid CC.
    if (controller < 0)
        return name + " sin asignar";

    return name + " = CC " + juce::String (controller);
}

void QUELMAAudioProcessorEditor::updateStatusLine()
{
    // The preset browser and commands write their messages into the same label; such a message
    // stays readable for a few seconds unless the user switches MIDI learn on and waits for its prompt.
    const auto learnLine = getMidiLearnStatus();
    const auto learnOn = getRawParameter (paramid::midiLearn) > 0.5f;
    const auto learnSwitchedOn = learnOn && ! learnWasOn;
    learnWasOn = learnOn;

    const auto shown = statusLabel.getText();

    // Text that is neither the last learn line nor the message already held must come from another
    // writer, so it starts a new hold.
    if (shown != learnStatusShown && shown != heldStatus)
    {
        heldStatus = shown;
        statusHoldTicks = statusHoldTickCount;
    }

    // While the hold lasts the learn line is not written. Only the tick on which learn goes from
    // off to on cuts it short, so a message that arrives with learn already on still gets its full
    // time.
    if (statusHoldTicks > 0 && ! learnSwitchedOn)
    {
        --statusHoldTicks;
        return;
    }

    statusHoldTicks = 0;
    // Forgetting the held text lets the same message, if written again later, start a fresh hold.
    heldStatus = {};
    learnStatusShown = learnLine;
    statusLabel.setText (learnLine, juce::dontSendNotification);
}
