// Hosts the built Windows VST3 as a DAW does and checks that it loads, describes itself, plays,
// keeps its state, draws its editor and carries decodable artwork. Runs on Windows or under Wine.
//
//     quelma_windows_check <QUELMA.vst3 bundle> [folder for the editor's screenshot]

#include "CheckReport.h"
#include "EmbeddedPng.h"
#include "ExpectedLayout.h"
#include "ScreenCapture.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <set>

using namespace quelma::windows_check;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
// Behind our parameters the VST3 wrapper publishes "Bypass" and 16 x 130 hidden "MIDI CC"
// parameters that carry controllers to the instrument.
constexpr int wrapperParameters = 1 + 16 * 130;

// The optimised build logs JUCE assertions instead of stopping; one firing fails the run.
class AssertionCatcher final : public juce::Logger
{
public:
    // Messages may come from any thread, hence the lock. Ordinary log output is dropped.
    void logMessage (const juce::String& message) override
    {
        const juce::ScopedLock lock (mutex);
        if (message.startsWith ("JUCE Assertion failure"))
            assertions.add (message);
    }

    // Hands over the assertions gathered so far and empties the list, so a second call reports
    // just the newer ones.
    juce::StringArray take()
    {
        const juce::ScopedLock lock (mutex);
        auto taken = assertions;
        assertions.clear();
        return taken;
    }

private:
    juce::CriticalSection mutex;
    juce::StringArray assertions;
};

// Looks a parameter up by the title a host displays and returns the first match, or null. Callers
// report a missing title as a failed check before using the pointer.
juce::AudioProcessorParameter* findParameter (juce::AudioPluginInstance& plugin, const juce::String& title)
{
    for (auto* parameter : plugin.getParameters())
        if (parameter->getName (200) == title)
            return parameter;

    return nullptr;
}

// Runs one empty block, which hands pending parameter changes to the instrument.
void processSilence (juce::AudioPluginInstance& plugin)
{
    juce::AudioBuffer<float> buffer (juce::jmax (2, plugin.getTotalNumOutputChannels()), blockSize);
    juce::MidiBuffer midi;
    buffer.clear();
    plugin.processBlock (buffer, midi);
}

// The peak and RMS cover the time the key is held, while finite covers the release as well.
struct Measurement
{
    float peak = 0.0f;
    double rms = 0.0;
    bool finite = true;
};

// Plays one note and measures it. The held time and the release are each rounded up to whole
// blocks, and samples of all channels go into one RMS figure.
Measurement playNote (juce::AudioPluginInstance& plugin, int note, double heldSeconds, double releaseSeconds)
{
    juce::AudioBuffer<float> buffer (juce::jmax (2, plugin.getTotalNumOutputChannels()), blockSize);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

    Measurement result;
    double sumOfSquares = 0.0;
    long numHeldSamples = 0;
    // At 48000 Hz and 512 samples a block, 0.5 s is 46.875 blocks and becomes 47; a release of 1 s
    // adds 94, for 141 in all.
    const auto heldBlocks = (int) std::ceil (heldSeconds * sampleRate / blockSize);
    const auto allBlocks = heldBlocks + (int) std::ceil (releaseSeconds * sampleRate / blockSize);

    for (int block = 0; block < allBlocks; ++block)
    {
        if (block == heldBlocks)
            midi.addEvent (juce::MidiMessage::noteOff (1, note), 0);

        buffer.clear();
        plugin.processBlock (buffer, midi);
        // Without this the note-on would be sent again with every following block.
        midi.clear();

        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
            {
                const auto sample = buffer.getSample (channel, i);
                // A NaN or infinity is recorded and left out of the sums, so the level figures
                // stay readable in the report.
                if (!std::isfinite (sample))
                {
                    result.finite = false;
                    continue;
                }

                if (block < heldBlocks)
                {
                    result.peak = juce::jmax (result.peak, std::abs (sample));
                    sumOfSquares += (double) sample * sample;
                    ++numHeldSamples;
                }
            }
    }

    result.rms = numHeldSamples > 0 ? std::sqrt (sumOfSquares / (double) numHeldSamples) : 0.0;
    return result;
}

juce::String decibels (double gain)
{
    // Gains at or below the floor print as -200.0, so silence gives a number instead of minus
    // infinity.
    return juce::String (juce::Decibels::gainToDecibels (gain, -200.0), 1) + " dBFS";
}

// Compares what the module says about itself with fixed values, including the version. A release
// that changes the version has to change the comparison and the check's text here too.
void checkIdentity (CheckReport& report, const juce::PluginDescription& description)
{
    report.check (description.name == "QUELMA" && description.manufacturerName == "KALDE" &&
                      description.version == "1.0.2",
                  "the plug-in is QUELMA 1.0.2 by KALDE",
                  description.name + " " + description.version + " by " + description.manufacturerName);
    report.check (description.isInstrument && description.category == "Instrument|Synth",
                  "it is an instrument in Instrument|Synth", description.category);
    report.check (description.numInputChannels == 0 && description.numOutputChannels == 2,
                  "it has no audio input and one stereo output",
                  juce::String (description.numInputChannels) + " in, " + juce::String (description.numOutputChannels) +
                      " out");
}

// Checks the number of hosted parameters, then the titles at the front of the list. The expected
// count is the size of expectedLayout plus the wrapper's 2081.
void checkParameters (CheckReport& report, juce::AudioPluginInstance& plugin)
{
    const auto& parameters = plugin.getParameters();
    const auto expectedCount = (int) quelma::test::expectedLayout.size() + wrapperParameters;
    report.check (parameters.size() == expectedCount, "the host sees every parameter",
                  juce::String (parameters.size()) + " hosted, " + juce::String (expectedCount) + " expected");

    juce::StringArray wrongTitles;
    // Bounded by both lists, so a plug-in with too few parameters fails the count check above
    // without an index running past the end. The wrapper's own parameters come later and their
    // titles are not compared.
    for (size_t i = 0; i < quelma::test::expectedLayout.size() && (int) i < parameters.size(); ++i)
    {
        const juce::String expected (quelma::test::expectedLayout[i].name);
        if (parameters[(int) i]->getName (200) != expected)
            wrongTitles.add (expected + " is \"" + parameters[(int) i]->getName (200) + "\"");
    }

    report.check (wrongTitles.isEmpty(), "every parameter has its title, in order", wrongTitles.joinIntoString ("; "));
}

void checkSynthNote (CheckReport& report, juce::AudioPluginInstance& plugin)
{
    auto* engineMode = findParameter (plugin, "Engine Mode");
    if (!report.check (engineMode != nullptr, "the host finds the Engine Mode parameter"))
        return;

    // The normalised value 0 picks the lowest setting. Its text is read back after a block has
    // run, which confirms that this setting is SYNTH before the note is judged.
    engineMode->setValueNotifyingHost (0.0f);
    processSilence (plugin);
    const auto modeText = engineMode->getText (engineMode->getValue(), 100);
    report.check (modeText == "SYNTH", "Engine Mode is set to SYNTH", modeText);

    const auto measured = playNote (plugin, 60, 0.5, 1.0);
    report.check (measured.peak > 0.01f && measured.rms > 0.001, "a held middle C is audible",
                  "peak " + decibels (measured.peak) + ", RMS " + decibels (measured.rms));
    report.check (measured.finite, "the note and its release are finite");
}

// Saves two states that differ in Cutoff and restores them one after the other. The plug-in is
// left with the second state, so the editor check that follows runs with the changed Cutoff.
void checkStateRoundTrip (CheckReport& report, juce::AudioPluginInstance& plugin)
{
    auto* cutoff = findParameter (plugin, "Cutoff");
    if (!report.check (cutoff != nullptr, "the host finds the Cutoff parameter"))
        return;

    const auto original = cutoff->getValue();
    // Keeps the new value at least 0.3 away from the old one, so a restore that does nothing
    // cannot pass: 0.6 becomes 0.2, and 0.5 becomes 0.8.
    const auto changed = original > 0.5f ? 0.2f : 0.8f;

    juce::MemoryBlock originalState;
    plugin.getStateInformation (originalState);
    cutoff->setValueNotifyingHost (changed);
    processSilence (plugin);
    juce::MemoryBlock changedState;
    plugin.getStateInformation (changedState);

    report.check (originalState.getSize() > 0 && changedState != originalState,
                  "the saved state follows a parameter change",
                  juce::String ((int) originalState.getSize()) + " and " + juce::String ((int) changedState.getSize()) +
                      " bytes");

    // Cutoff holds the changed value here, so the first restore has to move it back and the second
    // has to move it forward again. The block after each one lets the change take effect before
    // the value is read.
    plugin.setStateInformation (originalState.getData(), (int) originalState.getSize());
    processSilence (plugin);
    const auto restoredOriginal = cutoff->getValue();
    plugin.setStateInformation (changedState.getData(), (int) changedState.getSize());
    processSilence (plugin);
    const auto restoredChanged = cutoff->getValue();

    report.check (std::abs (restoredOriginal - original) < 1.0e-4f && std::abs (restoredChanged - changed) < 1.0e-4f,
                  "restoring a saved state brings back its Cutoff",
                  "restored " + juce::String (restoredOriginal, 3) + " then " + juce::String (restoredChanged, 3) +
                      ", saved " + juce::String (original, 3) + " then " + juce::String (changed, 3));
}

// Opens the editor in a desktop window as a host would, then judges it by what reaches the screen.
// The screenshot is optional and does not influence the result.
void checkEditor (CheckReport& report, juce::AudioPluginInstance& plugin, const juce::File& screenshotFolder)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (plugin.createEditorIfNeeded());
    if (!report.check (editor != nullptr, "the instrument opens its editor"))
        return;

    editor->setTopLeftPosition (40, 40);
    editor->addToDesktop (juce::ComponentPeer::windowHasTitleBar);
    editor->setVisible (true);
    editor->toFront (false);
    // Window creation and painting depend on messages being dispatched, so the loop runs for three
    // seconds before anything is inspected.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (3000);

    auto* peer = editor->getPeer();
    report.check (editor->isShowing() && peer != nullptr && !editor->getBounds().isEmpty(),
                  "the editor window is on screen",
                  juce::String (editor->getWidth()) + " x " + juce::String (editor->getHeight()));
    report.check (peer != nullptr && childWindowDepth (peer->getNativeHandle()) >= 2,
                  "the plug-in's view is embedded in the host's window");

    // The component reports logical coordinates while the capture reads physical pixels; on a
    // display scaled to 150 % the two differ by a factor of 1.5.
    const auto area = juce::Desktop::getInstance().getDisplays().logicalToPhysical (editor->getScreenBounds());
    const auto capture = captureScreenArea (area);
    // A blank or uniformly filled window shows few colours. Every second pixel in both directions
    // is sampled, stopping at 64 distinct colours. An invalid capture has no size, so it counts 0
    // colours and fails the check.
    std::set<juce::uint32> colours;
    for (int y = 0; y < capture.getHeight() && colours.size() < 64; y += 2)
        for (int x = 0; x < capture.getWidth() && colours.size() < 64; x += 2)
            colours.insert (capture.getPixelAt (x, y).getARGB());

    report.check (colours.size() >= 8, "the editor draws its controls",
                  juce::String ((int) colours.size()) + (colours.size() >= 64 ? "+" : "") + " colours on screen");

    if (capture.isValid() && screenshotFolder != juce::File())
    {
        const auto file = screenshotFolder.getChildFile ("editor-under-wine.png");
        // FileOutputStream appends to an existing file, so an earlier screenshot has to be removed
        // first.
        file.deleteFile();
        juce::FileOutputStream stream (file);
        if (stream.openedOk() && juce::PNGImageFormat().writeImageToStream (capture, stream))
            report.note ("screenshot of the editor: " + file.getFullPathName());
    }

    // The editor must be gone before the plug-in instance it belongs to is destroyed by the
    // caller.
    editor->removeFromDesktop();
    editor.reset();
}

// Reads the module as plain bytes, so it works even when the plug-in could not be loaded. An
// unreadable file is a failure, whereas a module without PNG images is a skip.
void checkArtwork (CheckReport& report, const juce::File& moduleFile)
{
    juce::MemoryBlock binary;
    if (!moduleFile.loadFileAsData (binary))
    {
        report.check (false, "the embedded PNG artwork decodes", "cannot read " + moduleFile.getFullPathName());
        return;
    }

    const auto images = findEmbeddedPngs (binary);
    if (images.empty())
    {
        report.skip ("the embedded PNG artwork decodes", "the plug-in embeds no PNG images yet");
        return;
    }

    juce::StringArray failures, sizes;
    for (size_t i = 0; i < images.size(); ++i)
    {
        const auto name =
            "image " + juce::String ((int) i + 1) + " of " + juce::String ((int) images[i].bytes.getSize()) + " bytes";
        // Damaged images are reported here and kept away from the decoder.
        if (!images[i].intact)
        {
            failures.add (name + " is damaged");
            continue;
        }

        // The stream reads the bytes in place without copying them; images outlives it.
        juce::MemoryInputStream stream (images[i].bytes, false);
        const auto image = juce::PNGImageFormat().decodeImage (stream);
        if (image.isValid() && image.getWidth() > 0 && image.getHeight() > 0)
            sizes.add (juce::String (image.getWidth()) + "x" + juce::String (image.getHeight()));
        else
            failures.add (name + " does not decode");
    }

    report.check (failures.isEmpty(), "every embedded PNG image decodes",
                  failures.isEmpty() ? juce::String ((int) images.size()) + " images: " + sizes.joinIntoString (", ")
                                     : failures.joinIntoString (", "));
}
} // namespace

// Loads the module, runs the checks on one live instance, then examines the artwork and the
// collected assertions. Exit codes are 0 when nothing failed, 1 when a check failed and 2 for
// missing arguments. Checks that need a description or an instance are nested, so a failed load
// leaves them out but still counts as a failure.
int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::cout << "usage: quelma_windows_check <QUELMA.vst3 bundle> [screenshot folder]" << std::endl;
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    AssertionCatcher assertionCatcher;
    // Installed before the plug-in format is created, so assertions raised while scanning and
    // loading are caught as well.
    juce::Logger::setCurrentLogger (&assertionCatcher);

    const juce::File bundle{ juce::String (argv[1]) };
    // Without a second argument this is an empty File, which checkEditor takes as no screenshot
    // wanted.
    const juce::File screenshotFolder (argc > 2 ? juce::String (argv[2]) : juce::String());
    CheckReport report;

    // JUCE's Windows host loads the module inside the bundle rather than the bundle folder.
    const auto module =
        bundle.getChildFile ("Contents").getChildFile ("x86_64-win").getChildFile (bundle.getFileName());
    report.check (bundle.isDirectory() && module.existsAsFile(), "the bundle holds its Windows x64 module",
                  module.getFullPathName());

    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, module.getFullPathName());

    if (report.check (descriptions.size() == 1, "the module describes one plug-in",
                      juce::String (descriptions.size()) + " found"))
    {
        checkIdentity (report, *descriptions[0]);

        juce::String error;
        auto plugin = format.createInstanceFromDescription (*descriptions[0], sampleRate, blockSize, error);

        if (report.check (plugin != nullptr, "a host creates the instrument", error))
        {
            // The buses are enabled before prepareToPlay because the layout has to be settled
            // before processing is prepared.
            plugin->enableAllBuses();
            plugin->prepareToPlay (sampleRate, blockSize);

            checkParameters (report, *plugin);
            checkSynthNote (report, *plugin);
            checkStateRoundTrip (report, *plugin);
            checkEditor (report, *plugin, screenshotFolder);

            // The instance is released and destroyed before the assertions are collected, so those
            // raised during its teardown count too.
            plugin->releaseResources();
            plugin.reset();
        }
    }

    checkArtwork (report, module);

    const auto assertions = assertionCatcher.take();
    report.check (assertions.isEmpty(), "no JUCE assertion fired in the host", assertions.joinIntoString ("; "));

    // The logger is not owned by JUCE and lives on this stack frame, so it must be unset before it
    // goes out of scope.
    juce::Logger::setCurrentLogger (nullptr);
    return report.printTally();
}
