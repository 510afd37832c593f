/*
 * Takes a block's controllers in order: a pending learn claims the number first, then the rows
 * holding that number move their parameters.
 */
#include "engine/MidiLearn.h"
#include "engine/MidiBytes.h"

void MidiLearn::processMidiLearnAndCcMap (const juce::MidiBuffer& midi)
{
    // The clamp keeps the row a valid index.
    const int targetRow = juce::jlimit (0, (int) midiCcMap.size() - 1, learnTarget.integer());

    for (const auto metadata : midi)
    {
        if (! midibytes::isController (metadata))
            continue;

        const int number = metadata.data[1];
        const int value = metadata.data[2];

        if (learnSwitch.isOn())
        {
            const auto& assignment = assignments[(size_t) targetRow];
            assignment.setNormalisedInGesture (assignment.convertTo0to1 ((float) number));
            learnSwitch.setNormalisedInGesture (0.0f);
        }

        // The scan does not stop at a match, so rows sharing a number move together.
        for (size_t row = 0; row < midiCcMap.size(); ++row)
            if (assignments[row].integer() == number)
                targets[row].setNormalisedInGesture ((float) value / 127.0f);
    }
}
