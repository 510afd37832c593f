// Any file handed to loadPresetFromFile.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& world = quelma::fuzz::world();
    const auto file = quelma::fuzz::writeInput (data, size, ".quelma");

    world.processor->loadPresetFromFile (file);
    // The mode is read after the load, so the check plays with whatever mode the file left behind.
    world.playAndCheck (world.processor->engineParameters.engineMode.integer());
    return 0;
}
