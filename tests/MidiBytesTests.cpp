#include "TestSupport.h"
#include "engine/MidiBytes.h"

#include <gtest/gtest.h>

namespace midiBytesTests
{

// Writing in one pass puts every event where JUCE's addEvent puts it, whatever order the positions
// come in: a later event at the same sample after the earlier one, an earlier position in its place.
TEST (MidiBytes, AppendingPutsEachEventWhereAddEventWould)
{
    const std::vector<std::vector<int>> positionLists{
        { 0, 1, 2, 511 },
        { 5, 5, 5, 6, 6 },
        { 300, 200, 100, 200, 400 },
        { -3, 0, -1, 700, 699, 700 },
        {},
    };

    for (const auto& positions : positionLists)
    {
        for (const bool startFilled : { false, true })
        {
            juce::MidiBuffer appended, added;
            if (startFilled)
                for (auto* buffer : { &appended, &added })
                {
                    buffer->addEvent (juce::MidiMessage::noteOn (2, 1, 0.5f), 4);
                    buffer->addEvent (juce::MidiMessage::noteOn (2, 2, 0.5f), 250);
                }

            midibytes::Appender appender (appended);
            for (size_t i = 0; i < positions.size(); ++i)
            {
                const auto message = juce::MidiMessage::controllerEvent (1, 1, (int) i);
                appender.add (message.getRawData(), message.getRawDataSize(), positions[i]);
                added.addEvent (message, positions[i]);
            }

            EXPECT_EQ (appended.data, added.data) << positions.size() << " positions, " << startFilled;

            juce::MidiBuffer replaced;
            replaced.addEvent (juce::MidiMessage::noteOff (3, 3), 9);
            midibytes::replaceEvents (replaced, added);
            EXPECT_EQ (replaced.data, added.data);
        }
    }
}

} // namespace midiBytesTests
