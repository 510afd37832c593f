#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The cost of an open editor window to the host's message thread.
namespace quelma::bench
{
// A display to open windows on (a virtual one started for the run when none is set) and a home
// folder of the run's own, so that the editor's window-size and theme files never touch the user's.
// Make it before JUCE starts and keep it until JUCE has shut down.
class EditorDisplay
{
public:
    EditorDisplay();
    ~EditorDisplay();

    bool isReady() const noexcept { return ready; }

private:
    std::unique_ptr<juce::ChildProcess> server;
    juce::File home;
    bool ready = false;
};

// Opens the editor on a window at two sizes, at rest and with a chord playing in real time, and prints
// the message thread's CPU time per second beside the same with the whole window repainted at every
// timer tick. Runs the message loop until it is done; call on the message thread.
void runEditorBenchmark();
} // namespace quelma::bench
