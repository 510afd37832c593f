/*
 * Copies a screen area into a JUCE image through an off-screen bitmap, and measures how deeply
 * windows are nested. When the bitmap or the copy fails, the GDI objects are still released and
 * the image returned is invalid.
 */
#include "ScreenCapture.h"

#include <windows.h>

namespace quelma::windows_check
{
juce::Image captureScreenArea (juce::Rectangle<int> area)
{
    if (area.isEmpty())
        return {};

    const auto width = area.getWidth();
    const auto height = area.getHeight();
    HDC screen = GetDC (nullptr);
    HDC memory = CreateCompatibleDC (screen);

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof (BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;

    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection (screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    juce::Image image;

    if (bitmap != nullptr && bits != nullptr)
    {
        // The old object is kept because a bitmap must be deselected before DeleteObject can free
        // it.
        auto* previous = SelectObject (memory, bitmap);

        if (BitBlt (memory, 0, 0, width, height, screen, area.getX(), area.getY(), SRCCOPY))
        {
            // GDI may batch its calls; flushing completes the copy before the bits are read
            // directly.
            GdiFlush();
            image = juce::Image (juce::Image::RGB, width, height, false);
            juce::Image::BitmapData pixels (image, juce::Image::BitmapData::writeOnly);
            const auto* source = static_cast<const juce::uint32*> (bits);

            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                {
                    // Blue is the lowest byte: 0x00336699 yields red 0x33, green 0x66 and blue
                    // 0x99.
                    const auto bgrx = source[y * width + x];
                    pixels.setPixelColour (
                        x, y, juce::Colour ((juce::uint8) (bgrx >> 16), (juce::uint8) (bgrx >> 8), (juce::uint8) bgrx));
                }
        }

        SelectObject (memory, previous);
    }

    if (bitmap != nullptr)
        DeleteObject (bitmap);
    DeleteDC (memory);
    ReleaseDC (nullptr, screen);
    return image;
}

int childWindowDepth (void* nativeWindowHandle)
{
    int depth = 0;

    // Siblings are compared and children recursed into: no child gives 0, a child holding another
    // gives 2.
    if (nativeWindowHandle != nullptr)
        for (auto child = GetWindow (static_cast<HWND> (nativeWindowHandle), GW_CHILD); child != nullptr;
             child = GetWindow (child, GW_HWNDNEXT))
            depth = juce::jmax (depth, 1 + childWindowDepth (child));

    return depth;
}
} // namespace quelma::windows_check
