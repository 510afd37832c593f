#pragma once

#include <array>
#include <cstddef>

// The notes a player holds, ascending and each once, in fixed storage so that the audio thread
// never allocates for it.
class HeldNoteSet
{
public:
    void insert (int note) noexcept
    {
        if (isValid (note) && ! held[(size_t) note])
        {
            held[(size_t) note] = true;
            ++count;
        }
    }

    void erase (int note) noexcept
    {
        if (isValid (note) && held[(size_t) note])
        {
            held[(size_t) note] = false;
            --count;
        }
    }

    void clear() noexcept
    {
        held.fill (false);
        count = 0;
    }

    bool contains (int note) const noexcept { return isValid (note) && held[(size_t) note]; }
    bool empty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }

    // Writes the held notes in ascending order into out (room for 128); returns how many.
    int copyAscending (int* out) const noexcept
    {
        int n = 0;
        for (int note = 0; note < 128; ++note)
            if (held[(size_t) note])
                out[n++] = note;
        return n;
    }

private:
    static bool isValid (int note) noexcept { return note >= 0 && note < 128; }

    std::array<bool, 128> held {};
    int count = 0;
};
