// Any bytes handed to setStateInformation: never a crash, a sanitizer report or a bad sample out,
// and what is saved afterwards restores.

#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    auto& world = quelma::fuzz::world();
    auto& processor = *world.processor;

    processor.setStateInformation (data, (int) size);
    world.playAndCheck (processor.engineParameters.engineMode.integer());

    juce::MemoryBlock saved;
    processor.getStateInformation (saved);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    return 0;
}
