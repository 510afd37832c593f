# The instrument's own sources and the settings every target that compiles them shares
# (the plug-in, and the core library behind the tests, the benchmark and the fuzzers).

set(QUELMA_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

set(QUELMA_SOURCES
    ${QUELMA_ROOT}/engine/ParameterLayout.cpp
    ${QUELMA_ROOT}/engine/EngineParameters.cpp
    ${QUELMA_ROOT}/engine/PluginProcessor.cpp
    ${QUELMA_ROOT}/engine/BlockProcessing.cpp
    ${QUELMA_ROOT}/engine/HostState.cpp
    ${QUELMA_ROOT}/engine/MidiLearn.cpp
    ${QUELMA_ROOT}/engine/Arpeggiator.cpp
    ${QUELMA_ROOT}/engine/KeyboardMerge.cpp
    ${QUELMA_ROOT}/engine/MonoSynthPath.cpp
    ${QUELMA_ROOT}/engine/EffectsRack.cpp
    ${QUELMA_ROOT}/engine/MasterStage.cpp
    ${QUELMA_ROOT}/engine/QuelmaVoice.cpp
    ${QUELMA_ROOT}/engine/VoiceLanes.cpp
    ${QUELMA_ROOT}/engine/ModulationLanes.cpp
    ${QUELMA_ROOT}/engine/ZirkCoreSaturator.cpp
    ${QUELMA_ROOT}/engine/OneShotSampler.cpp
    ${QUELMA_ROOT}/engine/OneShotLoading.cpp
    ${QUELMA_ROOT}/engine/SampleFiles.cpp
    ${QUELMA_ROOT}/engine/StateBlock.cpp
    ${QUELMA_ROOT}/engine/ParameterState.cpp
    ${QUELMA_ROOT}/engine/NumberText.cpp
    ${QUELMA_ROOT}/presets/PresetApply.cpp
    ${QUELMA_ROOT}/presets/FactoryPresets.cpp
    ${QUELMA_ROOT}/presets/PresetFiles.cpp
    ${QUELMA_ROOT}/editor/PluginEditor.cpp
    ${QUELMA_ROOT}/editor/EditorControls.cpp
    ${QUELMA_ROOT}/editor/WindowSize.cpp
    ${QUELMA_ROOT}/editor/EditorLayout.cpp
    ${QUELMA_ROOT}/editor/TimerTick.cpp
    ${QUELMA_ROOT}/editor/SamplePanel.cpp
    ${QUELMA_ROOT}/editor/PresetBrowser.cpp
    ${QUELMA_ROOT}/editor/PresetCommands.cpp
    ${QUELMA_ROOT}/editor/EditorArtwork.cpp
    ${QUELMA_ROOT}/editor/EditorPainting.cpp
    ${QUELMA_ROOT}/editor/PartialRepaint.cpp
    ${QUELMA_ROOT}/editor/PrescaledImage.cpp
    ${QUELMA_ROOT}/editor/LayerImage.cpp
    ${QUELMA_ROOT}/editor/ParameterDisplays.cpp
    ${QUELMA_ROOT}/editor/Analyser.cpp
    ${QUELMA_ROOT}/editor/ThemeColours.cpp
    ${QUELMA_ROOT}/editor/ThemeSwitching.cpp
    ${QUELMA_ROOT}/editor/QuelmaLookAndFeel.cpp
    ${QUELMA_ROOT}/editor/QuelmaKeyboard.cpp)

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

# The artwork, compiled into every target that compiles the editor. generate_artwork.py draws the PNGs.
juce_add_binary_data(QuelmaArtwork
    HEADER_NAME QuelmaArtwork.h
    NAMESPACE QuelmaArtwork
    SOURCES
        ${QUELMA_ROOT}/resources/ArtPanelDark.png
        ${QUELMA_ROOT}/resources/ArtPanelLight.png
        ${QUELMA_ROOT}/resources/HeaderLogo.png)
target_link_libraries(quelma_modules INTERFACE QuelmaArtwork)

if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/QuelmaWindowsCodecs.cmake)
else()
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(QUELMA_CODECS REQUIRED IMPORTED_TARGET flac vorbis vorbisenc vorbisfile ogg)
    target_link_libraries(quelma_modules INTERFACE PkgConfig::QUELMA_CODECS)
endif()

# Compiles the given sources of a target in batches of eight files when QUELMA_BATCH_COMPILE is on;
# the target's other sources (JUCE's modules among them) are compiled on their own.
function(quelma_compile_in_batches target)
    if(NOT QUELMA_BATCH_COMPILE)
        return()
    endif()
    set(index 0)
    foreach(source IN LISTS ARGN)
        math(EXPR batch "${index} / 8")
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP "${target}_${batch}")
        math(EXPR index "${index} + 1")
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(quelma_configure_target target)
    target_include_directories(${target} PRIVATE ${QUELMA_ROOT})
endfunction()

# The engine, presets and JUCE compiled once into a static library for the programs that drive the
# instrument headless (tests, benchmark, fuzzers). It can host VST3 plug-ins, and it logs JUCE
# assertions so that the tests can fail on them.
function(quelma_add_core_library target)
    add_library(${target} STATIC ${QUELMA_SOURCES})
    target_include_directories(${target} PRIVATE ${QUELMA_ROOT})
    target_compile_definitions(${target} PRIVATE
        JUCE_STANDALONE_APPLICATION=1
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_PLUGINHOST_VST3=1
        JUCE_LOG_ASSERTIONS=1)
    target_link_libraries(${target}
        PRIVATE quelma_modules
        PUBLIC juce::juce_recommended_config_flags)
    if(TARGET juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
        target_link_libraries(${target} PRIVATE juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    endif()

    # Each source spends most of its compile time reading JUCE's headers: batches read them once.
    quelma_compile_in_batches(${target} ${QUELMA_SOURCES})

    quelma_warnings_as_errors(${target})

    # Consumers see the same headers (JUCE's as system headers) and configuration without compiling
    # JUCE again.
    target_include_directories(${target} INTERFACE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_include_directories(${target} SYSTEM INTERFACE
                               $<TARGET_PROPERTY:quelma_modules,INTERFACE_SYSTEM_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} INTERFACE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)

    if(QUELMA_FUZZ)
        target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link)
    endif()

    if(QUELMA_SANITIZERS)
        # Kept free of the clone's absolute path, so that ccache reuses these trees' objects from a
        # clone elsewhere: the ignore list goes by a path relative to the build tree, where the
        # compiler runs, and the line tables name the build tree ".". (The batch files CMake writes
        # include their sources by absolute path, so those compile again in a new clone.)
        file(RELATIVE_PATH ignorelist ${CMAKE_BINARY_DIR} ${QUELMA_ROOT}/tests/sanitizer-ignorelist.txt)
        target_compile_options(${target} PUBLIC -fsanitize=${QUELMA_SANITIZERS} -fno-omit-frame-pointer
                                                -fno-sanitize-recover=all
                                                -fsanitize-ignorelist=${ignorelist}
                                                -fdebug-prefix-map=${CMAKE_BINARY_DIR}=.)
        target_link_options(${target} PUBLIC -fsanitize=${QUELMA_SANITIZERS})
    endif()
endfunction()
