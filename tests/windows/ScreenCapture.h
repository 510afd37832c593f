#pragma once

// What the screen shows, read back through the Windows GDI as any other program would see it.

#include <juce_graphics/juce_graphics.h>

namespace quelma::windows_check
{
// The pixels of a screen area (in physical pixels); an invalid image when the screen cannot be read.
juce::Image captureScreenArea (juce::Rectangle<int> area);

// How many levels of child windows a native window holds: a VST3 host embeds a window of its own
// in the editor's window, and the plug-in adds its view as a child of that one.
int childWindowDepth (void* nativeWindowHandle);
} // namespace quelma::windows_check
