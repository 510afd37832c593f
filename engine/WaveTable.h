#pragma once

#include <algorithm>

// One cycle of a waveform in a table read with linear interpolation; 4096 points keep the
// error below 3e-7 of full scale.
class WaveTable
{
public:
    static constexpr int size = 4096;

    template <typename Function> explicit WaveTable (Function&& function)
    {
        for (int i = 0; i <= size; ++i)
            values[i] = (float) function ((double) i / size);
    }

    // p in cycles, 0 <= p < 1.
    float operator() (float p) const noexcept
    {
        const float position = p * (float) size;
        const int index = std::min ((int) position, size - 1);
        const float fraction = position - (float) index;
        return values[index] + fraction * (values[index + 1] - values[index]);
    }

    // size + 1 points; the last repeats the first.
    const float* data() const noexcept { return values; }

private:
    float values[size + 1];
};

// The oscillators' sine, and their triangle rounded by a tanh.
extern const WaveTable sineWaveTable;
extern const WaveTable triangleWaveTable;
