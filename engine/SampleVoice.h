#pragma once

#include <cstdint>

// One voice of the one-shot sampler.
struct SampleVoice
{
    bool active = false;
    int note = 60;
    float gain = 1.0f;
    double position = 0.0;       // read position, in frames of the loaded sample
    double increment = 1.0;      // frames per output sample; negative when playing in reverse
    int64_t age = 0;             // start stamp; smaller is older
    bool releasing = false;
    float releaseGain = 1.0f;
    double glideTargetIncrement = 1.0;
    double glideMultiplier = 1.0;
    int glideStepsLeft = 0;
    // Its key went up with neither loop nor gate on: it plays its region out as the one-shot it was,
    // whatever the loop switch does later, for no key-up will come to end a loop.
    bool playsOut = false;
};
