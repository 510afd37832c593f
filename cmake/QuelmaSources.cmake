# The instrument's own sources and the settings every target that compiles them shares
# (the plug-in, the tests and the benchmark).

set(QUELMA_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

set(QUELMA_SOURCES
    ${QUELMA_ROOT}/engine/ParameterLayout.cpp
    ${QUELMA_ROOT}/engine/EngineParameters.cpp
    ${QUELMA_ROOT}/engine/PluginProcessor.cpp
    ${QUELMA_ROOT}/engine/BlockProcessing.cpp
    ${QUELMA_ROOT}/engine/HostState.cpp
    ${QUELMA_ROOT}/engine/MidiLearn.cpp
    ${QUELMA_ROOT}/engine/Arpeggiator.cpp
    ${QUELMA_ROOT}/engine/MonoPath.cpp
    ${QUELMA_ROOT}/engine/EffectsRack.cpp
    ${QUELMA_ROOT}/engine/QuelmaVoice.cpp
    ${QUELMA_ROOT}/engine/ZirkCoreSaturator.cpp
    ${QUELMA_ROOT}/engine/Sampler.cpp
    ${QUELMA_ROOT}/engine/OneShotLoading.cpp
    ${QUELMA_ROOT}/presets/PresetApply.cpp
    ${QUELMA_ROOT}/presets/PresetFiles.cpp)

# Every target that compiles the sources links the same JUCE modules with the same options.
add_library(quelma_modules INTERFACE)
target_link_libraries(quelma_modules INTERFACE
    juce::juce_audio_utils
    juce::juce_audio_formats
    juce::juce_dsp
    juce::juce_gui_extra)
target_compile_definitions(quelma_modules INTERFACE
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_MODAL_LOOPS_PERMITTED=0)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/QuelmaWindowsCodecs.cmake)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(QUELMA_CODECS REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg)
    target_link_libraries(quelma_modules INTERFACE PkgConfig::QUELMA_CODECS)
endif()

function(quelma_configure_target target)
    target_include_directories(${target} PRIVATE ${QUELMA_ROOT})
endfunction()
