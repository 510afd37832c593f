# The image and audio codecs of a Windows build: JUCE's Debian package compiles none of its bundled
# copies, so they come as static libraries from the prefix that scripts/windows-deps.sh fills.

find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(FLAC CONFIG REQUIRED)
find_package(Vorbis CONFIG REQUIRED)

# What juce_graphics decodes images with; the Windows check program needs no more than this.
add_library(quelma_image_codecs INTERFACE)
target_link_libraries(quelma_image_codecs INTERFACE PNG::PNG JPEG::JPEG ZLIB::ZLIB)

if(MINGW)
    # JUCE's JPEG loader names libjpeg's boolean inside the namespace it includes jpeglib.h in,
    # while MinGW's headers declare it only globally: a shim adds it there.
    target_include_directories(quelma_image_codecs INTERFACE ${CMAKE_CURRENT_LIST_DIR}/mingw-include)
endif()

target_link_libraries(quelma_modules INTERFACE
    FLAC::FLAC
    Vorbis::vorbisfile
    Vorbis::vorbisenc
    Vorbis::vorbis
    quelma_image_codecs)
