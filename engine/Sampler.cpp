/*
 * A negative note number deactivates every sampler voice at once, with no release phase, while a
 * note of zero or more leaves the voices as they are.
 */
#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::renderOneShot (juce::MidiBuffer&, juce::AudioBuffer<float>&) {}
void QUELMAAudioProcessor::startSampleVoice (int, float) {}
void QUELMAAudioProcessor::glideSampleVoice (int) {}
double QUELMAAudioProcessor::getSamplePitchRatio (int) const { return 1.0; }

void QUELMAAudioProcessor::releaseSampleVoicesForNote (int note)
{
    if (note >= 0)
        return;

    bool anyActive = false;
    for (auto& voice : sampleVoices)
    {
        anyActive = anyActive || voice.active;
        voice.active = false;
        voice.releasing = false;
    }

    // The count changes only if a voice was active; otherwise it keeps its value.
    if (anyActive)
        numSampleHeldNotes = 0;
}

void QUELMAAudioProcessor::releaseAllSampleVoices() {}
void QUELMAAudioProcessor::removeSampleHeldNote (int) {}
float QUELMAAudioProcessor::readSampleInterpolated (int, double) const { return 0.0f; }
