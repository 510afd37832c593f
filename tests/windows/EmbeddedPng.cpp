/*
 * Scans a binary for PNG signatures and copies out the byte runs that form a complete chunk chain.
 * findEmbeddedPngs moves through the bytes and readPngAt decides whether a signature starts an
 * image, returning empty bytes if not.
 */
#include "EmbeddedPng.h"

#include <zlib.h>

#include <cstring>

namespace quelma::windows_check
{
namespace
{
constexpr unsigned char pngSignature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };

juce::uint32 readBigEndian32 (const unsigned char* bytes)
{
    return ((juce::uint32) bytes[0] << 24) | ((juce::uint32) bytes[1] << 16) | ((juce::uint32) bytes[2] << 8) |
           (juce::uint32) bytes[3];
}

// Walks the chunks after a signature. Any byte run can contain the signature by chance; only a
// chain of chunks that ends in "IEND" inside the binary counts as an image.
EmbeddedPng readPngAt (const unsigned char* start, size_t available)
{
    size_t position = sizeof (pngSignature);
    bool checksumsMatch = true;

    while (position + 12 <= available)
    {
        const auto chunkLength = (size_t) readBigEndian32 (start + position);
        // A chunk has 12 bytes besides its data: length, type and checksum. Comparing with what
        // remains, rather than adding to position, keeps a huge length from overflowing.
        if (chunkLength > available - position - 12)
            return {};

        const auto* typeAndData = start + position + 4;
        const auto storedChecksum = readBigEndian32 (typeAndData + 4 + chunkLength);
        // The checksum covers type and data but not the length. A mismatch is remembered and the
        // walk goes on, so a damaged image is still reported.
        checksumsMatch = checksumsMatch && crc32 (0, typeAndData, (uInt) (4 + chunkLength)) == storedChecksum;
        position += 12 + chunkLength;

        if (std::memcmp (typeAndData, "IEND", 4) == 0)
            return { juce::MemoryBlock (start, position), checksumsMatch };
    }

    return {};
}
} // namespace

std::vector<EmbeddedPng> findEmbeddedPngs (const juce::MemoryBlock& binary)
{
    std::vector<EmbeddedPng> images;
    const auto* bytes = static_cast<const unsigned char*> (binary.getData());
    const auto size = binary.getSize();

    for (size_t offset = 0; offset + sizeof (pngSignature) <= size;)
    {
        if (std::memcmp (bytes + offset, pngSignature, sizeof (pngSignature)) != 0)
        {
            ++offset;
            continue;
        }

        auto image = readPngAt (bytes + offset, size - offset);
        if (image.bytes.isEmpty())
        {
            // The signature's first byte does not recur within it, so no other match can begin in
            // the skipped bytes.
            offset += sizeof (pngSignature);
            continue;
        }

        offset += image.bytes.getSize();
        images.push_back (std::move (image));
    }

    return images;
}
} // namespace quelma::windows_check
