// Pins stretches of the voice's output for a few patches, so that a change meant only to make the
// voice faster is proven to keep its sound. The values came from the plain per-sample voice, the voices
// rendered one at a time; the disabled test below prints them again.

#include "TestSupport.h"
#include "VoiceGoldenScenes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>

namespace voiceGoldenTests
{

using namespace quelma::test;

namespace
{
constexpr int goldenStride = 8;
constexpr int goldenPoints = golden::length / goldenStride;
constexpr float goldenTolerance = 1.0e-4f;

// clang-format off
const float pinned[][2][goldenPoints] {
#include "VoiceGoldenValues.inc"
};
// clang-format on
} // namespace

TEST (VoiceGolden, OutputMatchesThePinnedSamples)
{
    static_assert (std::size (pinned) == std::size (golden::scenes));

    for (size_t s = 0; s < std::size (golden::scenes); ++s)
    {
        SCOPED_TRACE (golden::scenes[s].name);
        const auto out = golden::scenes[s].render();

        int mismatches = 0;
        for (int c = 0; c < 2; ++c)
            for (int k = 0; k < goldenPoints; ++k)
            {
                const float expected = pinned[s][c][k];
                const float actual = out.getSample (c, k * goldenStride);
                if (std::abs (actual - expected) > goldenTolerance && ++mismatches <= 5)
                    ADD_FAILURE() << "channel " << c << ", sample " << k * goldenStride << ": " << actual
                                  << " instead of " << expected;
            }

        EXPECT_EQ (mismatches, 0);
    }
}

// Prints the values of VoiceGoldenValues.inc (run with --gtest_also_run_disabled_tests), from the
// voices rendered one at a time.
TEST (VoiceGolden, DISABLED_PrintPinnedSamples)
{
    for (const auto& scene : golden::scenes)
    {
        const auto out = scene.render (VoiceRendering::oneAtATime);
        std::printf ("    // %s\n    {\n", scene.name);
        for (int c = 0; c < 2; ++c)
        {
            std::printf ("        {");
            for (int k = 0; k < goldenPoints; ++k)
                std::printf ("%s%.9ef,", k % 6 == 0 ? "\n            " : " ", out.getSample (c, k * goldenStride));
            std::printf ("\n        },\n");
        }
        std::printf ("    },\n");
    }
}

} // namespace voiceGoldenTests
