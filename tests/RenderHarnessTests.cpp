// The render harness itself: it hands every note it is given to the processor, or fails.

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace renderHarnessTests
{

using namespace quelma::test;

TEST (RenderHarness, ANoteOutsideTheRenderedTimeFails)
{
    struct Case
    {
        const char* name;
        std::vector<NoteEvent> notes;
        bool fits;
    };

    // The rendered time includes its start but not its end. At 48 kHz, 0.5 s is 24000 samples,
    // numbered 0 to 23999: the first case's note-off lands on 23999, while one at 0.5 s would need
    // sample 24000.
    const Case cases[]{
        { "inside, the last in the last sample", { { 0.0, 60, 0.8f }, { 0.5 - 1.0 / 48000.0, 60, 0.0f } }, true },
        { "a note-off at the end", { { 0.0, 60, 0.8f }, { 0.5, 60, 0.0f } }, false },
        { "a note after the end", { { 0.0, 60, 0.8f }, { 0.7, 64, 0.8f } }, false },
        { "a note before the start", { { -0.1, 60, 0.8f } }, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh processor for each case, so a render that throws leaves nothing behind for the
        // next.
        auto processor = makeDrySynth();
        if (c.fits)
            EXPECT_NO_THROW (render (*processor, c.notes, 0.5));
        else
            EXPECT_THROW (render (*processor, c.notes, 0.5), std::invalid_argument);
    }
}

} // namespace renderHarnessTests
