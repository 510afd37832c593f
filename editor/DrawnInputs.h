#pragma once

#include <cstring>
#include <vector>

// The values a part of the window was last drawn from. A timer tick hands in the current values and
// learns whether the part can look different now; equal values draw equal pixels.
class DrawnInputs
{
public:
    // True on the first call and whenever the values differ from the previous call's.
    bool changed (const std::vector<float>& current)
    {
        const bool same = known && current.size() == values.size() &&
                          std::memcmp (current.data(), values.data(), current.size() * sizeof (float)) == 0;
        values.assign (current.begin(), current.end());
        known = true;
        return ! same;
    }

private:
    std::vector<float> values;
    bool known = false;
};
