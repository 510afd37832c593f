#pragma once

#include "editor/DrawnInputs.h"
#include "editor/LayerImage.h"
#include "editor/PrescaledImage.h"
#include "editor/QuelmaKeyboard.h"
#include "editor/QuelmaLookAndFeel.h"
#include "engine/PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_audio_utils/juce_audio_utils.h>
#include <juce_dsp/juce_dsp.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class QUELMAAudioProcessorEditor : public juce::AudioProcessorEditor, public juce::Timer
{
public:
    explicit QUELMAAudioProcessorEditor (QUELMAAudioProcessor&);
    ~QUELMAAudioProcessorEditor() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override;

    // The uniform scale and centring offsets that map the 1900 x 1000 design canvas onto the window.
    struct CanvasTransform
    {
        float scale = 1.0f, offX = 0.0f, offY = 0.0f;
    };
    CanvasTransform getCanvasTransform() const noexcept;

    // Current plain value of a parameter, read from the parameter tree's atomic.
    float getRawParameter (const juce::String& parameterId) const;

    static juce::File getWindowSizeFile();
    static juce::File getThemeFile();
    static juce::File getFavoritesFile();
    static juce::String getFactoryPresetName (int index);
    static juce::String getFactoryPresetCategory (int index);
    static bool compareUserPresetFiles (const juce::File& a, const juce::File& b);
    static float filterMagnitudeDb (float ratio, float q, int type);

private:
    friend struct SavePresetCallback;
    // Each test file specialises this with a tag of its own to reach the controls and state.
    template <typename> friend struct EditorTestAccess;

    // Construction steps (one per topic file).
    void loadArtwork();
    void setUpSliderCaptions();
    void setUpKeyboard();
    void setUpSamplePanel();
    void setUpHeaderLabels();
    void setUpPresetBrowser();
    void setUpPresetCommands();
    void setUpChoiceBoxes();
    void setUpModulationMatrix();
    void setUpSwitches();
    void setUpKnobs();
    void createAttachments();
    void setUpDarkLock();

    void styleComboBox (juce::ComboBox&);
    void styleRotarySlider (juce::Slider&, const juce::String& suffix);
    void shiftKeyboardOctave (int delta);

    static constexpr int keyboardKeyCount = 24, lowestKeyboardBaseNote = 24, highestKeyboardBaseNote = 96;

    // A knob or sample slider with the parameter it is bound to and its caption.
    struct KnobSpec
    {
        juce::Slider QUELMAAudioProcessorEditor::*slider;
        const char* parameterId;
        const char* caption;
    };
    static const std::array<KnobSpec, 42>& getKnobTable();
    static const std::array<KnobSpec, 6>& getSampleSliderTable();

    // Window size
    static constexpr int minimumWindowWidth = 1140, minimumWindowHeight = 600, maximumWindowWidth = 1900,
                         maximumWindowHeight = 1000;
    static constexpr float windowAspectRatio = 1.9f;
    // The opening width for a screen's user area (none known: 1600 x 900) and the stored width file.
    static int chooseWindowWidth (std::optional<juce::Rectangle<int>> userArea, const juce::File& widthFile);
    static int heightForWidth (int width);
    int loadWindowWidth() const;
    void saveWindowWidth();

    // Sample panel
    void showOneShotChooser();
    void oneShotFileChosen (const juce::FileChooser&);
    void loadChosenOneShot (const juce::File&);
    void clearOneShotClicked();
    void showLoadedSampleName();

    // Layout
    void setBoundsScaled (juce::Component&, int x, int y, int w, int h);

    // Timer tick
    juce::String getMidiLearnStatus() const;
    void updateStatusLine();

    // The parts of the window that change between ticks, each repainted alone when what it shows changed.
    enum class Part
    {
        analyser,
        oscillator1,
        oscillator2,
        ampEnvelope,
        filterEnvelope,
        filterResponse,
        levelHistory,
        levelMeters,
        lfo1,
        lfo2,
        sampleWaveform,
        artPanel,
        count
    };
    juce::Rectangle<float> getPartArea (Part) const;
    juce::Rectangle<float> getPartDesignBounds (Part) const;
    juce::Rectangle<int> getPartWindowBounds (Part) const;
    void repaintPart (Part);
    void repaintChangedParts();
    void collectPartInputs (Part, std::vector<float>&) const;

    // Painting and displays
    void drawSectionCard (juce::Graphics&, juce::Rectangle<float> area, const juce::String& title, bool highlighted);
    void drawBackdrop (juce::Graphics&, const juce::AffineTransform& toWindow);
    void paintBackdrop (juce::Graphics&, const juce::AffineTransform& toPixels);
    void paintBackdropBehindArt (juce::Graphics&, const juce::AffineTransform& toPixels);
    void paintArtPanel (juce::Graphics&, const juce::AffineTransform& toPixels);
    void drawSampleWaveform (juce::Graphics&, juce::Rectangle<float> sampleBox);
    void rebuildWaveformCache (const juce::AudioBuffer<float>& sample, int generation);
    void drawLevelMeter (juce::Graphics&, juce::Rectangle<float> area, float level);
    void drawEnvelopeDisplay (juce::Graphics&, juce::Rectangle<float> area, bool isFilter);
    void drawOscillatorDisplay (juce::Graphics&, juce::Rectangle<float> area, int wave, int oscillator);
    void drawFilterResponse (juce::Graphics&, juce::Rectangle<float> area);
    // An LFO display's frame and grid, which never change, are drawn with the backdrop; its curve and
    // moving dot over them.
    void drawLfoFrame (juce::Graphics&, juce::Rectangle<float> area);
    void drawLfoDisplay (juce::Graphics&, juce::Rectangle<float> area, int lfo);

    // An LFO display's curve and sweep as its parameters give them, on the design canvas.
    struct LfoLook
    {
        bool on = false;
        float norm = 0.0f, cycles = 1.0f, amp = 0.0f, left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f, mid = 0.0f;

        juce::Point<float> pointAt (float t) const;
        // Where the sweep's dot stands at a time on the sweep clock.
        juce::Point<float> sweepDot (double seconds) const;
    };
    LfoLook getLfoLook (int lfo, juce::Rectangle<float> area) const;
    // Everything the sweep's dot (and its line) covers, in the window, for a dot at a design position.
    juce::Rectangle<int> getLfoDotWindowBounds (Part, juce::Point<float> dot) const;
    void repaintMovedLfoDots();

    // Analyser
    void updateAnalyser();
    void drawAnalyser (juce::Graphics&, juce::Rectangle<float> area);
    void collectAnalyserInputs (std::vector<float>&) const;
    bool outputIsSilent() const;

    // Preset browser
    void refreshPresetList();
    void selectPresetId (int id);
    void presetComboChanged();
    void loadFactoryPreset (int index);
    void loadUserPreset (int position);
    void stepPreset (int delta);
    juce::String getCurrentFavoriteKey() const;
    void toggleFavorite();
    void loadFavorites();
    void saveFavorites();
    void scanUserPresets();
    int findUserPresetPosition (const juce::File&) const;
    static juce::String presetDisplayName (const juce::File&);

    // Preset commands
    void showSavePresetDialog();
    juce::String getDefaultPresetSaveName() const;
    void saveNamedPreset (const juce::String& typedName);
    void showLoadPresetChooser();
    void presetFileChosen (const juce::FileChooser&);
    void loadChosenPresetFile (const juce::File&);
    // What a preset's status text adds when the preset's sample was refused since the count given.
    juce::String sampleRefusalNote (int refusalsBefore) const;
    void openPresetsFolder();

    // Themes
    void readThemeFile();
    static void saveTheme();
    void applyThemeColours();
    void toggleTheme();

    QUELMAAudioProcessor& audioProcessor;

    QuelmaKeyboard keyboard;
    juce::TextButton octaveDownButton{ "-" };
    juce::TextButton octaveUpButton{ "+" };
    int keyboardBaseNote = 60;

    std::vector<float> waveformPeaks;
    int waveformGeneration = -1;
    int waveformLength = 0;

    // Everything of the window that changes only with its size, the theme and the art cross-fade,
    // drawn once into an image instead of at every repaint.
    struct BackdropCache
    {
        juce::Image image;
        int width = 0, height = 0;
        float pixelScale = 0.0f;
        bool light = false;
        float themeBlend = -1.0f;
        juce::Image artPanelDark, artPanelLight, logo;
    };
    BackdropCache backdropCache;
    PrescaledImage artPanelDarkScaled, artPanelLightScaled;

    QuelmaLookAndFeel editorLookAndFeel;
    juce::Image artPanelDarkImage;
    juce::Image logoImage;
    juce::Image artPanelLightImage;

    bool isConstructed = false;
    bool sizeDirty = false;
    float themeBlend = 0.0f;

    juce::Label titleLabel, creditLabel, infoLabel, statusLabel;
    juce::Label bankLabel;

    juce::ComboBox presetBox, categoryBox, osc1WaveBox, osc2WaveBox, filterTypeBox, arpModeBox, arpRateBox,
        delayRateBox, midiTargetBox, lfo1SyncRateBox, lfo2SyncRateBox, engineModeBox;

    juce::ToggleButton arpButton, delaySyncButton, midiLearnButton, lfo1SyncButton, lfo2SyncButton, monoButton,
        legatoButton, osc1OnButton, osc2OnButton, lfo1OnButton, lfo2OnButton, modMatrixOnButton, fxRackButton,
        chorusButton, delayButton, reverbButton, sampleReverseButton, sampleKeyTrackButton, sampleGateButton,
        sampleLoopButton;

    juce::TextButton savePresetButton{ "SAVE" }, loadPresetButton{ "LOAD" }, previousPresetButton{ "<" },
        nextPresetButton{ ">" }, loadOneShotButton{ "LOAD ONE-SHOT" }, clearOneShotButton{ "CLEAR" };
    juce::ToggleButton favoriteButton;
    juce::TextEditor searchBox;

    std::array<juce::ComboBox, 4> modSourceBoxes, modDestBoxes;
    std::array<juce::Slider, 4> modAmountSliders;

    // The 42 knobs, then the six sample sliders.
    juce::Slider osc1OctSlider, osc1SemiSlider, osc1FineSlider, osc1LevelSlider, osc2OctSlider, osc2SemiSlider,
        osc2FineSlider, osc2LevelSlider, subLevelSlider, noiseLevelSlider, cutoffSlider, resonanceSlider, driveSlider,
        unisonSlider, detuneSlider, spreadSlider, zirkCoreSlider, fAttackSlider, fDecaySlider, fSustainSlider,
        fReleaseSlider, fAmountSlider, aAttackSlider, aDecaySlider, aSustainSlider, aReleaseSlider, lfo1RateSlider,
        lfo1AmtSlider, lfo2RateSlider, lfo2AmtSlider, chorusRateSlider, chorusDepthSlider, chorusMixSlider,
        delayTimeSlider, delayFbSlider, delayMixSlider, reverbSizeSlider, reverbDampSlider, reverbMixSlider,
        arpOctSlider, masterSlider, glideSlider;
    juce::Slider sampleLevelSlider, sampleTuneSlider, sampleFineSlider, sampleStartSlider, sampleEndSlider,
        sampleLoopStartSlider;

    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;

    std::unique_ptr<ComboBoxAttachment> osc1WaveAttachment, osc2WaveAttachment, filterTypeAttachment, arpModeAttachment,
        arpRateAttachment, delayRateAttachment, midiTargetAttachment, lfo1SyncRateAttachment, lfo2SyncRateAttachment;
    std::unique_ptr<ButtonAttachment> arpAttachment, delaySyncAttachment, midiLearnAttachment, lfo1SyncAttachment,
        lfo2SyncAttachment, monoAttachment, legatoAttachment;
    std::unique_ptr<ButtonAttachment> osc1OnAttachment, osc2OnAttachment, lfo1OnAttachment, lfo2OnAttachment,
        modMatrixOnAttachment, fxRackAttachment, chorusAttachment, delayAttachment, reverbAttachment;
    std::unique_ptr<ButtonAttachment> sampleReverseAttachment, sampleKeyTrackAttachment, sampleGateAttachment,
        sampleLoopAttachment;
    std::unique_ptr<ComboBoxAttachment> engineModeAttachment;
    std::unique_ptr<SliderAttachment> sampleLevelAttachment, sampleTuneAttachment, sampleFineAttachment,
        sampleStartAttachment, sampleEndAttachment, sampleLoopStartAttachment;

    std::array<std::unique_ptr<ComboBoxAttachment>, 4> modSourceAttachments, modDestAttachments;
    std::array<std::unique_ptr<SliderAttachment>, 4> modAmountAttachments;
    std::vector<std::unique_ptr<SliderAttachment>> knobAttachments;

    std::unique_ptr<juce::FileChooser> presetChooser;
    std::unique_ptr<juce::FileChooser> oneShotChooser;
    juce::Label sampleNameLabel;

    float levelLeft = 0.0f, levelRight = 0.0f;

    juce::dsp::FFT fft{ 11 };
    float fftData[4096]{};
    float bandLevels[64]{};
    float bandPeaks[64]{};
    float scopeSnapshot[512]{};
    bool analyserShowsScope = false;
    juce::Rectangle<float> analyserArea{ 360.0f, 117.0f, 1130.0f, 26.0f };
    float levelHistory[48]{};

    std::set<juce::String> favorites;
    bool favoritesFileUnread = false; // favorites.txt could not be read whole and is never written over
    int currentFactoryIndex = -1;
    int currentUserIndex = -1;
    std::vector<juce::File> userPresetFiles;
    int presetPollTicks = 0;
    int sampleLabelGeneration = -1; // the sample the name label was last set for

    juce::TextButton openFolderButton{ "FOLDER" };
    juce::TextButton themeButton{ "LIGHT" };

    // A preset message in the status line stays this many ticks before the MIDI-learn line returns.
    static constexpr int statusHoldTickCount = 90;
    juce::String learnStatusShown, heldStatus;
    int statusHoldTicks = 0;
    bool learnWasOn = false;

    std::array<DrawnInputs, (size_t) Part::count> drawnInputs;
    std::vector<float> partInputs;
    bool lightThemeShown = false;
    // The clock the LFO sweeps were last drawn at: taken once per tick, so a tick knows what it asks to draw.
    double lfoSweepSeconds = 0.0;
    // Each LFO's curve, kept between the repaints of its moving dot, and where that dot was last asked
    // to be drawn (none while the LFO is off).
    std::array<LayerImage, 2> lfoCurves;
    std::array<std::optional<juce::Point<float>>, 2> lfoDotsAsked;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QUELMAAudioProcessorEditor)
};
