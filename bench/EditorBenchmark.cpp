// The editor is measured as a host shows it: a real window on a (virtual) X display, painted by
// JUCE's own window code, while another thread plays the instrument in real time. Only the CPU time
// of the message thread counts: that is where the window's timer, layout and painting run.

#include "EditorBenchmark.h"

#include "engine/PluginProcessor.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#if defined(__unix__)
#include <pthread.h>
#include <time.h>
#endif

namespace quelma::bench
{
EditorDisplay::EditorDisplay()
{
#if defined(__unix__)
    home = juce::File::getSpecialLocation (juce::File::tempDirectory)
               .getNonexistentChildFile ("quelma-bench-home", {}, false);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    unsetenv ("XDG_DOCUMENTS_DIR");
    unsetenv ("XDG_CONFIG_HOME");

    // JUCE ignores X errors only in an application: a bare virtual display lacks the window manager's
    // atoms, and the default handler would end the process at the first window property it refuses.
    juce::JUCEApplicationBase::createInstance = []() -> juce::JUCEApplicationBase* { return nullptr; };

    if (const auto* display = std::getenv ("DISPLAY"); display != nullptr && *display != 0)
    {
        ready = true;
        return;
    }

    // Xvfb names the display it opened on its standard output once it accepts connections.
    server = std::make_unique<juce::ChildProcess>();
    if (! server->start (
            juce::StringArray{ "Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp" },
            juce::ChildProcess::wantStdOut))
        return;

    std::string number;
    char c = 0;
    while (server->readProcessOutput (&c, 1) == 1 && c != '\n')
        number += c;

    if (! number.empty())
    {
        setenv ("DISPLAY", (":" + number).c_str(), 1);
        ready = true;
    }
#endif
}

EditorDisplay::~EditorDisplay()
{
    if (server != nullptr)
        server->kill();
    if (home != juce::File())
        home.deleteRecursively();
}

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;

// Plays the processor in real time on a thread of its own, as an audio device would: one block every
// 512 samples' time. With the chord on, eight notes sound for 0.75 s out of every second, so that the
// meters, the analyser and the key glow all move.
class RealTimePlayer
{
public:
    explicit RealTimePlayer (QUELMAAudioProcessor& p) : processor (p)
    {
        processor.prepareToPlay (sampleRate, blockSize);
        thread = std::thread ([this] { run(); });
    }

    ~RealTimePlayer()
    {
        running = false;
        thread.join();
        processor.releaseResources();
    }

    void setChordPlaying (bool shouldPlay) { chord = shouldPlay; }

private:
    void run()
    {
        static constexpr int notes[]{ 48, 52, 55, 59, 60, 64, 67, 71 };
        juce::AudioBuffer<float> buffer (2, blockSize);
        juce::MidiBuffer midi;
        const std::chrono::duration<double> blockTime (blockSize / sampleRate);
        auto due = std::chrono::steady_clock::now();
        bool notesOn = false;

        for (juce::int64 block = 0; running; ++block)
        {
            midi.clear();
            const auto seconds = (double) block * blockSize / sampleRate;
            const bool wantOn = chord && seconds - std::floor (seconds) < 0.75;

            if (wantOn != notesOn)
            {
                for (const auto note : notes)
                    midi.addEvent (
                        wantOn ? juce::MidiMessage::noteOn (1, note, 0.8f) : juce::MidiMessage::noteOff (1, note), 0);
                notesOn = wantOn;
            }

            buffer.clear();
            processor.processBlock (buffer, midi);

            due += std::chrono::duration_cast<std::chrono::steady_clock::duration> (blockTime);
            std::this_thread::sleep_until (due);
        }
    }

    QUELMAAudioProcessor& processor;
    std::atomic<bool> running{ true }, chord{ false };
    std::thread thread;
};

// Today's way of drawing, for comparison: the whole window repainted at the editor's tick rate.
class WholeWindowRepaints : private juce::Timer
{
public:
    explicit WholeWindowRepaints (juce::Component& c) : component (c) {}
    ~WholeWindowRepaints() override { stopTimer(); }

    void setEnabled (bool enabled)
    {
        if (enabled)
            startTimer (33);
        else
            stopTimer();
    }

private:
    void timerCallback() override { component.repaint(); }

    juce::Component& component;
};

void onMessageThread (std::function<void()> function)
{
    juce::WaitableEvent done;
    juce::MessageManager::callAsync (
        [&]
        {
            function();
            done.signal();
        });
    done.wait();
}

struct Figure
{
    juce::String scene;
    double partial, whole;
};
} // namespace

void runEditorBenchmark()
{
#if defined(__unix__)
    clockid_t messageThreadClock{};
    if (pthread_getcpuclockid (pthread_self(), &messageThreadClock) != 0)
    {
        std::printf ("editor: the message thread's CPU clock cannot be read\n");
        return;
    }

    auto cpuSeconds = [messageThreadClock]
    {
        timespec now{};
        clock_gettime (messageThreadClock, &now);
        return (double) now.tv_sec + (double) now.tv_nsec * 1.0e-9;
    };

    // Percent of one core that the message thread used over the next few seconds of wall time.
    auto measure = [&cpuSeconds] (double seconds)
    {
        const auto cpuStart = cpuSeconds();
        const auto wallStart = std::chrono::steady_clock::now();
        std::this_thread::sleep_for (std::chrono::duration<double> (seconds));
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        return 100.0 * (cpuSeconds() - cpuStart) / wall.count();
    };

    QUELMAAudioProcessor processor;
    RealTimePlayer player (processor);
    std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
    editor->setTopLeftPosition (0, 0);
    editor->addToDesktop (0);
    editor->setVisible (true);
    WholeWindowRepaints wholeWindow (*editor);

    constexpr double measureSeconds = 4.0;
    const juce::Point<int> sizes[]{ { 1900, 1000 }, { 1140, 600 } };
    std::vector<Figure> figures;

    std::thread control (
        [&]
        {
            for (const bool chord : { false, true })
            {
                player.setChordPlaying (chord);

                for (const auto size : sizes)
                {
                    onMessageThread ([&] { editor->setSize (size.x, size.y); });
                    // Time for the first paints at the new size and for the sound to start or die away.
                    std::this_thread::sleep_for (std::chrono::milliseconds (chord ? 1500 : 3000));

                    const auto partial = measure (measureSeconds);
                    onMessageThread ([&] { wholeWindow.setEnabled (true); });
                    const auto whole = measure (measureSeconds);
                    onMessageThread ([&] { wholeWindow.setEnabled (false); });

                    figures.push_back ({ juce::String (size.x) + " x " + juce::String (size.y) +
                                             (chord ? ", 8-note chord" : ", at rest"),
                                         partial, whole });
                }
            }

            player.setChordPlaying (false);
            juce::MessageManager::callAsync ([] { juce::MessageManager::getInstance()->stopDispatchLoop(); });
        });

    juce::MessageManager::getInstance()->runDispatchLoop();
    control.join();
    editor.reset();

    std::printf ("\n%-44s %12s %14s\n", "editor window, message thread (% of a core)", "as drawn", "whole window");
    for (const auto& figure : figures)
        std::printf ("%-44s %11.1f%% %13.1f%%\n", figure.scene.toRawUTF8(), figure.partial, figure.whole);
#else
    std::printf ("editor: measured on Linux only\n");
#endif
}
} // namespace quelma::bench
