#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// Fails the running test when a JUCE assertion fired during it.
class AssertionListener final : public testing::EmptyTestEventListener
{
    void OnTestStart (const testing::TestInfo&) override { quelma::test::assertionLog().reset(); }

    void OnTestEnd (const testing::TestInfo&) override
    {
        const auto messages = quelma::test::assertionLog().take();
        if (! messages.isEmpty())
            ADD_FAILURE() << "JUCE assertions fired:\n" << messages.joinIntoString ("\n");
    }
};
} // namespace

int main (int argc, char** argv)
{
    // The tests must never touch the real user's Documents folder: give them a home of their own.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("quelma-tests-home-" + juce::String (juce::Time::currentTimeMillis())
                                         + "-" + juce::String (juce::Random::getSystemRandom().nextInt()));
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    unsetenv ("XDG_DOCUMENTS_DIR");
    unsetenv ("XDG_CONFIG_HOME");
    // The tests draw into images and need no screen. JUCE falls back to display ":0" when DISPLAY is
    // unset, so a display server running there would get windows, and end the run if it went away
    // mid-test: point it at a display number that never exists.
    setenv ("DISPLAY", ":65535", 1);

    juce::ScopedJuceInitialiser_GUI juce;
    juce::Logger::setCurrentLogger (&quelma::test::assertionLog());

    testing::InitGoogleTest (&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append (new AssertionListener());
    const int result = RUN_ALL_TESTS();

    juce::Logger::setCurrentLogger (nullptr);
    home.deleteRecursively();
    return result;
}
