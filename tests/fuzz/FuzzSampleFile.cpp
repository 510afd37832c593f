// Any file handed to loadOneShot, then played by the sampler. The first byte picks the extension,
// so every reader gets its share of inputs.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;

    static const char* const extensions[] { ".wav", ".aif", ".aiff", ".flac", ".ogg" };
    auto& world = quelma::fuzz::world();
    const auto file = quelma::fuzz::writeInput (data + 1, size - 1, extensions[data[0] % 5]);

    world.processor->loadOneShot (file);
    world.playAndCheck (engineModeSample);
    return 0;
}
