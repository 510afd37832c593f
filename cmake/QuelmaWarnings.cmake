# Our own files build without warnings, and a new warning in one of them fails the build. What JUCE
# warns about is JUCE's: its headers are read as system headers, whose warnings the compilers leave
# out (GCC still reports what it finds once JUCE's code is inlined into ours, at our call), and its
# module sources, compiled into the same targets as ours, keep their warnings as warnings.

# JUCE's headers as system headers, for every target that uses a JUCE module.
file(GLOB quelma_juce_module_dirs LIST_DIRECTORIES true ${JUCE_MODULES_DIR}/juce_*)
set(quelma_juce_header_targets juce_vst3_headers juce_lilv_headers juce_ara_headers)
foreach(module_dir IN LISTS quelma_juce_module_dirs)
    get_filename_component(module ${module_dir} NAME)
    list(APPEND quelma_juce_header_targets ${module})
endforeach()
foreach(juce_target IN LISTS quelma_juce_header_targets)
    if(TARGET ${juce_target})
        get_target_property(directories ${juce_target} INTERFACE_INCLUDE_DIRECTORIES)
        if(directories)
            set_property(TARGET ${juce_target} APPEND PROPERTY INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${directories})
        endif()
    endif()
endforeach()

# The files a JUCE module compiles into the target that links it: juce_core.cpp and the like.
file(GLOB quelma_juce_module_sources
    ${JUCE_MODULES_DIR}/juce_*/juce_*.c
    ${JUCE_MODULES_DIR}/juce_*/juce_*.cc
    ${JUCE_MODULES_DIR}/juce_*/juce_*.cpp
    ${JUCE_MODULES_DIR}/juce_*/juce_*.cxx
    ${JUCE_MODULES_DIR}/juce_*/juce_*.mm)

# With QUELMA_WARNINGS_AS_ERRORS, a warning in the target's own files fails its build, while JUCE's
# module sources in it only warn. (JUCE sets no compile options of its own on those files.)
function(quelma_warnings_as_errors target)
    if(QUELMA_WARNINGS_AS_ERRORS AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Werror)
        set_property(SOURCE ${quelma_juce_module_sources} TARGET_DIRECTORY ${target}
                     PROPERTY COMPILE_OPTIONS -Wno-error)
    endif()
endfunction()
