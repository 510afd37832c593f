#include "engine/QuelmaVoice.h"

QuelmaVoice::QuelmaVoice() = default;

bool QuelmaVoice::canPlaySound (juce::SynthesiserSound* sound)
{
    return dynamic_cast<QuelmaSound*> (sound) != nullptr;
}

void QuelmaVoice::startNote (int midiNoteNumber, float newVelocity, juce::SynthesiserSound*, int)
{
    currentNote = midiNoteNumber;
    velocity = newVelocity;
}

void QuelmaVoice::stopNote (float, bool)
{
    clearCurrentNote();
}

void QuelmaVoice::renderNextBlock (juce::AudioBuffer<float>& outputBuffer, int startSample, int numSamples)
{
    renderVoice (outputBuffer, startSample, numSamples, false);
}

void QuelmaVoice::prepareVoice (double newSampleRate, int, int)
{
    sampleRate = newSampleRate;
}

void QuelmaVoice::setVoiceParameters (int, float, float, float, float, int, float, float, float, float, float, float,
                                      int, float, float, float, float, float, float, float, float, float, float,
                                      float, float, int, float, float, float, float, float, float, float, const int*,
                                      const int*, const float*)
{
}

void QuelmaVoice::startMonoNote (int midiNoteNumber, float newVelocity, bool, float)
{
    currentNote = midiNoteNumber;
    velocity = newVelocity;
    monoActive = true;
}

void QuelmaVoice::resetVoiceState()
{
    monoActive = false;
    glideSamplesLeft = 0;
    ampEnvelope.reset();
    filterEnvelope.reset();
}

void QuelmaVoice::renderVoice (juce::AudioBuffer<float>&, int, int, bool) {}

void QuelmaVoice::releaseEnvelopes()
{
    ampEnvelope.noteOff();
    filterEnvelope.noteOff();
}

void QuelmaVoice::resetFilters()
{
    filterLeft.reset();
    filterRight.reset();
}

float QuelmaVoice::polyBlep (float, float) noexcept { return 0.0f; }
