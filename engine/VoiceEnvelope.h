/*
 * Keeps one envelope as a state, a level and a step per sample for each moving stage. Note events
 * choose the state, getNextSample moves the level by one step, and goToNextState passes on to the
 * next stage when a level is reached. setSampleRate only stores the rate, so setParameters must
 * follow it before the steps fit the new rate.
 */
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A linear attack-decay-sustain-release envelope that steps exactly as juce::ADSR does (the same
// rates, states and arithmetic), with its state open to the voice lanes, which step four voices'
// envelopes at once.
class VoiceEnvelope
{
public:
    using Parameters = juce::ADSR::Parameters;

    enum State : int
    {
        idle = 0,
        attack,
        decay,
        sustain,
        release
    };

    VoiceEnvelope() noexcept { recalculateRates(); }

    void setSampleRate (double newSampleRate) noexcept { sampleRate = newSampleRate; }

    void setParameters (const Parameters& newParameters) noexcept
    {
        parameters = newParameters;
        recalculateRates();
    }

    bool isActive() const noexcept { return state != idle; }

    void reset() noexcept
    {
        value = 0.0f;
        state = idle;
    }

    void noteOn() noexcept
    {
        // The level isn't reset, so a note that starts while another still sounds climbs from
        // where the level is, without a jump to zero.
        if (attackRate > 0.0f)
        {
            state = attack;
        }
        else if (decayRate > 0.0f)
        {
            value = 1.0f;
            state = decay;
        }
        else
        {
            value = parameters.sustain;
            state = sustain;
        }
    }

    void noteOff() noexcept
    {
        if (state == idle)
            return;

        if (parameters.release > 0.0f)
        {
            // The step is taken from the present level, so a release lasts its full time from
            // anywhere: from 0.5 with 0.1 s at 44100 Hz it is 0.5 / 4410 per sample.
            releaseRate = (float) (value / (parameters.release * sampleRate));
            state = release;
        }
        else
        {
            reset();
        }
    }

    float getNextSample() noexcept
    {
        switch (state)
        {
        case idle:
            return 0.0f;

        case attack:
            value += attackRate;
            if (value >= 1.0f)
            {
                value = 1.0f;
                goToNextState();
            }
            break;

        case decay:
            value -= decayRate;
            if (value <= parameters.sustain)
            {
                value = parameters.sustain;
                goToNextState();
            }
            break;

        case sustain:
            value = parameters.sustain;
            break;

        case release:
            value -= releaseRate;
            if (value <= 0.0f)
                goToNextState();
            break;
        }

        return value;
    }

private:
    void recalculateRates() noexcept
    {
        // A stage of no length gets -1, which the tests for a positive rate treat as a stage to
        // skip. An attack of 0.01 s at 44100 Hz gives 1 / 441 per sample.
        const auto rate = [this] (float distance, float seconds)
        { return seconds > 0.0f ? (float) (distance / (seconds * sampleRate)) : -1.0f; };

        attackRate = rate (1.0f, parameters.attack);
        decayRate = rate (1.0f - parameters.sustain, parameters.decay);
        releaseRate = rate (parameters.sustain, parameters.release);

        // New parameters can leave the running stage without a usable step, or put the sustain
        // level at or above a decaying value; the envelope then moves on at once.
        if ((state == attack && attackRate <= 0.0f) ||
            (state == decay && (decayRate <= 0.0f || value <= parameters.sustain)) ||
            (state == release && releaseRate <= 0.0f))
            goToNextState();
    }

    void goToNextState() noexcept
    {
        if (state == attack)
            state = decayRate > 0.0f ? decay : sustain;
        else if (state == decay)
            state = sustain;
        else if (state == release)
            reset();
    }

    // Steps four envelopes side by side.
    friend class ModulationLanes;

    State state = idle;
    Parameters parameters;
    double sampleRate = 44100.0;
    float value = 0.0f, attackRate = 0.0f, decayRate = 0.0f, releaseRate = 0.0f;
};
