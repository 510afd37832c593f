#include "engine/MidiBytes.h"
#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::processMidiLearnAndCcMap (juce::MidiBuffer& midiMessages)
{
    const auto& p = engineParameters;
    const int targetRow = juce::jlimit (0, (int) midiCcMap.size() - 1, p.midiTarget.integer());

    for (const auto metadata : midiMessages)
    {
        if (! midibytes::isController (metadata))
            continue;

        const int number = metadata.data[1];
        const int value = metadata.data[2];

        if (p.midiLearn.isOn())
        {
            const auto& assignment = p.midiCcAssignment[(size_t) targetRow];
            assignment.setNormalisedInGesture (assignment.convertTo0to1 ((float) number));
            p.midiLearn.setNormalisedInGesture (0.0f);
        }

        for (size_t row = 0; row < midiCcMap.size(); ++row)
            if (p.midiCcAssignment[row].integer() == number)
                p.midiCcTarget[row].setNormalisedInGesture ((float) value / 127.0f);
    }
}
