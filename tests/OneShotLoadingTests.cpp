/*
 * Checks how sample files get into the processor: which are accepted, what is stored, and which
 * thread lets go of a replaced sample. Many tests write a proper file first and then patch bytes
 * in its header, so that only the patched claim is wrong. A load publishes the sample for display
 * and puts it in the sampler's pending slot; the next rendered block swaps that slot with the
 * playing one. The old sample then waits in the pending slot until a load, a clear or a timer tick
 * releases it. Tests of that path depend on the order of loads, blocks and ticks.
 */
#include "OneShotTestFiles.h"

#include "engine/SampleFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <tuple>

namespace oneShotLoadingTests
{

using namespace quelma::test;

namespace
{
juce::MemoryBlock readBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    return bytes;
}

// A failed ASSERT returns from this helper only: the failure is recorded, but the calling test
// goes on. ASSERT also needs a function that returns void, so the helper cannot hand back a
// result.
void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
}

// Overwrites four bytes in place, lowest byte first: 500 (0x1f4) becomes f4 01 00 00. The block is
// not enlarged, so the four bytes must already exist.
void putLittleEndian32 (juce::MemoryBlock& bytes, size_t offset, juce::uint32 value)
{
    for (int i = 0; i < 4; ++i)
        static_cast<juce::uint8*> (bytes.getData())[offset + (size_t) i] = (juce::uint8) (value >> (8 * i));
}

// Returns the offset of the chunk's four-letter name; its length field is at +4 and its content at
// +8. The scan starts behind the 12-byte RIFF or FORM header and goes byte by byte, so the first
// match wins, wherever it lies. A missing chunk records a failure and gives 0, and the caller goes
// on.
size_t findChunk (const juce::MemoryBlock& bytes, const char* name)
{
    const auto* data = static_cast<const char*> (bytes.getData());
    for (size_t i = 12; i + 8 <= bytes.getSize(); ++i)
        if (std::memcmp (data + i, name, 4) == 0)
            return i;
    ADD_FAILURE() << "no " << name << " chunk";
    return 0;
}

// The state a refused load must leave alone. It shares ownership of the displayed sample, so that
// sample's address cannot be reused while the snapshot lives and comparing pointers is conclusive.
struct Snapshot
{
    std::shared_ptr<const QUELMAAudioProcessor::OneShotData> display;
    juce::String name, path;
    bool loaded;
    int generation;
};

Snapshot snapshotOf (const QUELMAAudioProcessor& processor)
{
    return { processor.getDisplayOneShot(), processor.getOneShotName(), processor.getOneShotPath(),
             processor.isOneShotLoaded(), processor.getOneShotGeneration() };
}

// Samples are compared by pointer, so even reloading the same file with the same content would
// count as a change.
void expectUnchanged (const QUELMAAudioProcessor& processor, const Snapshot& before)
{
    const auto now = snapshotOf (processor);
    EXPECT_EQ (now.display, before.display);
    EXPECT_EQ (now.name, before.name);
    EXPECT_EQ (now.path, before.path);
    EXPECT_EQ (now.loaded, before.loaded);
    EXPECT_EQ (now.generation, before.generation);
}
} // namespace

TEST (OneShotLoading, ReadsEveryBasicFormatWhole)
{
    struct Case
    {
        const char* fileName;
        int bits;
        int channels;
        double rate;
        float tolerance; // lossy formats only keep the level
    };

    // The tolerances leave room for rounding: a 16-bit step is about 3.1e-5 and a 24-bit step
    // about 1.2e-7. Float must match exactly, and a negative tolerance selects the level check.
    const Case cases[]{
        { "pcm16.wav", 16, 2, 44100.0, 1.0e-4f },  { "pcm24.wav", 24, 1, 48000.0, 1.0e-6f },
        { "float.wav", 32, 2, 96000.0, 0.0f },     { "pcm16.aiff", 16, 2, 44100.0, 1.0e-4f },
        { "pcm24.aif", 24, 1, 22050.0, 1.0e-6f },  { "pcm16.flac", 16, 2, 48000.0, 1.0e-4f },
        { "pcm24.flac", 24, 1, 44100.0, 1.0e-6f }, { "vorbis.ogg", 16, 2, 44100.0, -1.0f },
    };

    TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fileName);
        const int frames = 12000;
        const auto audio = sineWave (c.channels, frames, 441.0, c.rate, 0.5f);
        const auto file = folder.file (c.fileName);
        ASSERT_TRUE (writeSampleFile (file, audio, c.rate, c.bits));

        QUELMAAudioProcessor processor;
        const int generation = processor.getOneShotGeneration();
        ASSERT_TRUE (processor.loadOneShot (file));

        EXPECT_TRUE (processor.isOneShotLoaded());
        EXPECT_EQ (processor.getOneShotName(), file.getFileNameWithoutExtension());
        EXPECT_EQ (processor.getOneShotPath(), file.getFullPathName());
        EXPECT_EQ (processor.getOneShotGeneration(), generation + 1);

        const auto loaded = processor.getDisplayOneShot();
        ASSERT_NE (loaded, nullptr);
        EXPECT_EQ (loaded->buffer.getNumChannels(), c.channels);
        EXPECT_DOUBLE_EQ (loaded->sampleRate, c.rate);

        if (c.tolerance >= 0.0f)
        {
            ASSERT_EQ (loaded->buffer.getNumSamples(), frames);
            // At 44.1 kHz the sine repeats after 100 samples, so a stride of 97 lands on a
            // different phase at each step instead of checking the same point of the wave.
            for (int ch = 0; ch < c.channels; ++ch)
                for (int i = 0; i < frames; i += 97)
                    ASSERT_NEAR (loaded->buffer.getSample (ch, i), audio.getSample (ch, i), c.tolerance);
        }
        else
        {
            // A lossy codec may change the length and the exact samples. A sine of amplitude 0.5
            // has an RMS of about 0.354, measured from 2000 to 9999 to keep away from both ends of
            // the file.
            EXPECT_NEAR (loaded->buffer.getNumSamples(), frames, 2048);
            EXPECT_NEAR (loaded->buffer.getRMSLevel (0, 2000, 8000), 0.5f / std::sqrt (2.0f), 0.02f);
        }

        // Published for the audio thread, which takes it over at its next block.
        EXPECT_EQ (processor.getOneShotSampler().getPendingSample(), loaded);
        EXPECT_TRUE (processor.getOneShotSampler().isHandOverWaiting());
        EXPECT_EQ (processor.getOneShotSampler().getPlayingSample(), nullptr);
    }
}

TEST (OneShotLoading, RefusedFilesLeaveTheLoadedSampleAsItWas)
{
    TemporaryFolder folder;
    const auto good = folder.file ("good.wav");
    ASSERT_TRUE (writeSampleFile (good, sineWave (1, 4000, 441.0, 44100.0, 0.5f), 44100.0));

    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    juce::Random random (42);
    juce::MemoryBlock noise (20000);
    random.fillBitsRandomly (noise.getData(), noise.getSize());

    const auto corrupt = folder.file ("corrupt.wav");
    writeBytes (corrupt, noise);

    const auto noFrames = folder.file ("empty.wav");
    ASSERT_TRUE (writeSampleFile (noFrames, juce::AudioBuffer<float> (2, 0), 44100.0));

    const auto emptyFile = folder.file ("zero-bytes.wav");
    ASSERT_TRUE (emptyFile.create());

    const auto headerOnly = folder.file ("header-only.wav");
    {
        auto bytes = readBytes (good);
        // Twenty bytes keep the 12-byte RIFF header and eight more, too few for a complete format
        // chunk.
        bytes.setSize (20);
        writeBytes (headerOnly, bytes);
    }

    const auto notAudio = folder.file ("notes.txt");
    ASSERT_TRUE (notAudio.replaceWithText ("not a sample"));

    // A sample that claims more channels than any sample we keep.
    const auto manyChannels = folder.file ("many-channels.wav");
    {
        auto bytes = readBytes (good);
        const auto fmt = findChunk (bytes, "fmt ");
        // The field lies behind the 8-byte chunk header and the 2-byte format tag. Its high byte
        // stays 0, so the header claims 200 channels.
        static_cast<juce::uint8*> (bytes.getData())[fmt + 10] = 200; // channel count, low byte
        writeBytes (manyChannels, bytes);
    }

    // The same claim in an extensible header, whose channel mask then names too few channels.
    const auto manyChannelsExtensible = folder.file ("many-channels-extensible.wav");
    {
        const auto threeChannels = folder.file ("three-channels.wav");
        // Three channels are meant to make the writer choose the extensible header; the assertion
        // on the format tag stops the test if it does not.
        ASSERT_TRUE (writeSampleFile (threeChannels, sineWave (3, 4000, 441.0, 44100.0, 0.5f), 44100.0));
        auto bytes = readBytes (threeChannels);
        const auto fmt = findChunk (bytes, "fmt ");
        auto* data = static_cast<juce::uint8*> (bytes.getData());
        ASSERT_EQ (data[fmt + 8] | (data[fmt + 9] << 8), 0xfffe); // WAVE_FORMAT_EXTENSIBLE
        data[fmt + 10] = 200;
        writeBytes (manyChannelsExtensible, bytes);
    }

    // A compressed file whose header claims 2^31 - 1 frames: refused before anything is allocated.
    const auto hugeFlac = folder.file ("huge.flac");
    {
        ASSERT_TRUE (writeSampleFile (hugeFlac, sineWave (1, 4000, 441.0, 44100.0, 0.5f), 44100.0));
        auto bytes = readBytes (hugeFlac);
        auto* data = static_cast<juce::uint8*> (bytes.getData());
        ASSERT_EQ (std::memcmp (data, "fLaC", 4), 0);
        // STREAMINFO starts at byte 8; its 36-bit total sample count ends at byte 25.
        data[21] = (juce::uint8) (data[21] & 0xf0);
        // The low half of byte 21 holds the top four bits of the count and is now zero; the high
        // half belongs to the bit depth and had to stay. Bytes 22 to 25 then read 7f ff ff ff,
        // which is 2147483647.
        data[22] = 0x7f;
        data[23] = data[24] = data[25] = 0xff;
        writeBytes (hugeFlac, bytes);
    }

    // One frame decodes, but the sampler needs two to play anything.
    juce::Array<juce::File> oneFrame;
    for (const auto* extension : { ".wav", ".flac", ".aiff" })
    {
        oneFrame.add (folder.file (juce::String ("one-frame") + extension));
        ASSERT_TRUE (writeSampleFile (oneFrame.getLast(), sineWave (2, 1, 441.0, 44100.0, 0.5f), 44100.0));
    }

    // AIFF headers whose frames the reader cannot decode: a sample size other than 8, 16, 24 or 32
    // bits, and, in a second COMM chunk after the audio (which JUCE's reader takes last), a sample
    // size or a channel count that makes a frame zero bytes long.
    const auto goodAiff = folder.file ("good.aiff");
    ASSERT_TRUE (writeSampleFile (goodAiff, sineWave (1, 4000, 441.0, 44100.0, 0.5f), 44100.0));
    // Writes a copy of the good file whose COMM chunk claims the given channels and bits. Without
    // a second chunk the original COMM is patched; with one, the original stays intact and a
    // patched copy is added at the end of the file.
    const auto aiffWithCommon = [&] (const char* name, int channels, int bits, bool secondChunk)
    {
        auto bytes = readBytes (goodAiff);
        const auto comm = findChunk (bytes, "COMM");
        // The whole chunk is its 8 header bytes plus the big-endian length stored at +4; the usual
        // 18 bytes of content give 26.
        const auto commSize =
            8 + (size_t) juce::ByteOrder::bigEndianInt (static_cast<char*> (bytes.getData()) + comm + 4);
        auto at = comm;

        if (secondChunk)
        {
            at = bytes.getSize();
            // The chunk is copied out first, because append can move the block's memory and would
            // then read from a pointer into the old place.
            const juce::MemoryBlock common (static_cast<char*> (bytes.getData()) + comm, commSize);
            bytes.append (common.getData(), common.getSize());
            // The FORM length counts everything after its own 8 bytes of name and length. It has
            // to grow with the file, or the added chunk would lie outside the form.
            const auto formLength = (juce::uint32) bytes.getSize() - 8;
            for (int i = 0; i < 4; ++i)
                bytes[(size_t) (4 + i)] = (char) (formLength >> (24 - 8 * i));
        }

        // The pointer is taken only now, since the append above may have moved the data. The
        // channel count is at +8 and the bit depth at +14, with the 4-byte frame count between
        // them, all high byte first.
        auto* data = static_cast<juce::uint8*> (bytes.getData());
        data[at + 8] = (juce::uint8) (channels >> 8);
        data[at + 9] = (juce::uint8) channels;
        data[at + 14] = (juce::uint8) (bits >> 8);
        data[at + 15] = (juce::uint8) bits;

        const auto file = folder.file (name);
        writeBytes (file, bytes);
        return file;
    };
    const auto twelveBitAiff = aiffWithCommon ("twelve-bit.aiff", 1, 12, false);
    const auto zeroBitAiff = aiffWithCommon ("zero-bit.aiff", 1, 0, true);
    const auto noChannelAiff = aiffWithCommon ("no-channel.aiff", 0, 16, true);

    // Opening a pipe for reading normally waits for a writer, and none comes here. A load that
    // tried to open it would hang the test, so it has to be refused by its kind.
    const auto fifo = folder.file ("pipe.wav");
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    // The last entries are not sample files at all: a pipe, a path with nothing there, a folder
    // and a device whose data has no end.
    const juce::File refused[]{ corrupt,
                                noFrames,
                                emptyFile,
                                headerOnly,
                                notAudio,
                                manyChannels,
                                manyChannelsExtensible,
                                hugeFlac,
                                oneFrame[0],
                                oneFrame[1],
                                oneFrame[2],
                                twelveBitAiff,
                                zeroBitAiff,
                                noChannelAiff,
                                fifo,
                                folder.file ("missing.wav"),
                                folder.get(),
                                juce::File ("/dev/zero") };

    QUELMAAudioProcessor processor;
    ASSERT_TRUE (processor.loadOneShot (good));
    // The good sample is loaded first, so each refusal is checked against a state that could be
    // lost; an empty processor would not show a load that clears before it fails.
    const auto before = snapshotOf (processor);

    for (const auto& file : refused)
    {
        SCOPED_TRACE (file.getFullPathName());
        EXPECT_FALSE (processor.loadOneShot (file));
        expectUnchanged (processor, before);
        // No block is rendered in this test, so the good sample is still waiting to be taken over,
        // and a refused load must not replace it there either.
        EXPECT_EQ (processor.getOneShotSampler().getPendingSample(), before.display);
    }

    // The shortest sample that can sound still loads.
    const auto twoFrames = folder.file ("two-frames.wav");
    ASSERT_TRUE (writeSampleFile (twoFrames, sineWave (1, 2, 441.0, 44100.0, 0.5f), 44100.0));
    EXPECT_TRUE (processor.loadOneShot (twoFrames));
}

TEST (OneShotLoading, AnUncompressedHeaderClaimingMoreThanTheFileHoldsGivesTheFramesPresent)
{
    TemporaryFolder folder;
    const auto audio = sineWave (2, 3000, 441.0, 44100.0, 0.5f);
    const auto file = folder.file ("lying.wav");
    ASSERT_TRUE (writeSampleFile (file, audio, 44100.0));

    auto bytes = readBytes (file);
    // The length field sits 4 bytes behind the chunk's name. Only this field is changed; the file
    // keeps its real size.
    putLittleEndian32 (bytes, findChunk (bytes, "data") + 4, 0xfffffff0u); // about 1 G frames of 16-bit stereo
    writeBytes (file, bytes);

    QUELMAAudioProcessor processor;
    ASSERT_TRUE (processor.loadOneShot (file));
    const auto loaded = processor.getDisplayOneShot();
    ASSERT_NE (loaded, nullptr);
    // The claimed length runs past the audio, so bytes stored behind it may be read as frames too.
    // The margin of 64 frames allows 256 such bytes in 16-bit stereo.
    EXPECT_GE (loaded->buffer.getNumSamples(), 3000);
    EXPECT_LE (loaded->buffer.getNumSamples(), 3000 + 64);
    EXPECT_NEAR (loaded->buffer.getSample (1, 1234), audio.getSample (1, 1234), 1.0e-4f);
}

TEST (OneShotLoading, StoresNonFiniteSamplesAsZeroAndFixesImplausibleRates)
{
    TemporaryFolder folder;
    auto audio = levelSteps ({ 0.25f }, 100);
    audio.setSample (0, 10, std::numeric_limits<float>::quiet_NaN());
    audio.setSample (0, 20, std::numeric_limits<float>::infinity());
    audio.setSample (0, 30, -std::numeric_limits<float>::infinity());

    const auto file = folder.file ("odd.wav");
    // The file has to be 32-bit float, because integer samples cannot hold NaN or infinity.
    ASSERT_TRUE (writeSampleFile (file, audio, 8000.0, 32));

    // Claim a rate of 500 Hz in the header.
    auto bytes = readBytes (file);
    // The rate lies behind the 8-byte chunk header, the format tag and the channel count, hence
    // +12.
    putLittleEndian32 (bytes, findChunk (bytes, "fmt ") + 12, 500);
    writeBytes (file, bytes);

    QUELMAAudioProcessor processor;
    ASSERT_TRUE (processor.loadOneShot (file));
    const auto loaded = processor.getDisplayOneShot();
    ASSERT_NE (loaded, nullptr);
    // The implausible rate is replaced by 44100, not by the 8000 the file was written with.
    EXPECT_DOUBLE_EQ (loaded->sampleRate, 44100.0);
    EXPECT_EQ (loaded->buffer.getSample (0, 10), 0.0f);
    EXPECT_EQ (loaded->buffer.getSample (0, 20), 0.0f);
    EXPECT_EQ (loaded->buffer.getSample (0, 30), 0.0f);
    // An ordinary sample between the replaced ones and the end keeps its exact value.
    EXPECT_EQ (loaded->buffer.getSample (0, 40), 0.25f);
}

TEST (OneShotLoading, EveryLoadAndClearRaisesTheGenerationOnce)
{
    TemporaryFolder folder;
    const auto file = folder.file ("kick.v2.final.wav");
    ASSERT_TRUE (writeSampleFile (file, levelSteps ({ 0.5f }, 100), 44100.0));

    QUELMAAudioProcessor processor;
    EXPECT_EQ (processor.getOneShotGeneration(), 0);

    ASSERT_TRUE (processor.loadOneShot (file));
    // Holding on to the first copy keeps its memory in use, so the second load cannot get the same
    // address and the comparison below means something.
    const auto first = processor.getDisplayOneShot();
    ASSERT_TRUE (processor.loadOneShot (file));
    EXPECT_EQ (processor.getOneShotGeneration(), 2);
    EXPECT_NE (processor.getDisplayOneShot(), first); // a fresh copy each time
    // Only the last extension is cut off; the other dots belong to the name.
    EXPECT_EQ (processor.getOneShotName(), juce::String ("kick.v2.final"));

    processor.clearOneShot();
    // The second clear finds nothing loaded and still counts, which brings two loads and two
    // clears to 4.
    processor.clearOneShot();
    EXPECT_EQ (processor.getOneShotGeneration(), 4);
    EXPECT_FALSE (processor.isOneShotLoaded());
    EXPECT_TRUE (processor.getOneShotName().isEmpty());
    EXPECT_TRUE (processor.getOneShotPath().isEmpty());
    EXPECT_EQ (processor.getDisplayOneShot(), nullptr);
    EXPECT_EQ (processor.getOneShotSampler().getPendingSample(), nullptr);
    // A clear has to reach the audio thread as well: the pending slot is empty, yet a hand-over
    // waits. An empty slot alone therefore does not mean that there is nothing to take over.
    EXPECT_TRUE (processor.getOneShotSampler().isHandOverWaiting());
}

namespace
{
// Two short files of different levels and a dry sampler prepared to play them.
struct TwoSamples
{
    TwoSamples()
    {
        // EXPECT is used because ASSERT contains a return that a constructor does not allow.
        EXPECT_TRUE (writeSampleFile (fileA, levelSteps ({ 0.5f }, 1000), 44100.0));
        EXPECT_TRUE (writeSampleFile (fileB, levelSteps ({ 0.25f }, 1000), 44100.0));
        processor->prepareToPlay (48000.0, 256);
    }

    // The folder must be declared before the files, whose initialisers use it. Members are
    // destroyed in reverse order, so the processor goes before the folder does.
    TemporaryFolder folder;
    const juce::File fileA = folder.file ("a.wav"), fileB = folder.file ("b.wav");
    std::unique_ptr<QUELMAAudioProcessor> processor = makeDrySampler();
};
} // namespace

TEST (OneShotLoading, TheAudioThreadSwapsSlotsAndNeverReleasesASample)
{
    TwoSamples rig;
    // std::tie binds references, so these names stand for the rig's own members and nothing is
    // copied.
    const auto& [fileA, fileB, processor] = std::tie (rig.fileA, rig.fileB, rig.processor);

    ASSERT_TRUE (processor->loadOneShot (fileA));
    // A weak pointer follows the sample without owning it, so expired() tells when the last owner
    // has let go.
    const std::weak_ptr<const QUELMAAudioProcessor::OneShotData> a = processor->getDisplayOneShot();
    renderSilence (*processor, 1, 256);
    EXPECT_EQ (processor->getOneShotSampler().getPlayingSample(), a.lock());
    EXPECT_FALSE (processor->getOneShotSampler().isHandOverWaiting());

    ASSERT_TRUE (processor->loadOneShot (fileB));
    const std::weak_ptr<const QUELMAAudioProcessor::OneShotData> b = processor->getDisplayOneShot();

    // While the loader holds the lock the audio thread plays on with what it has.
    {
        // The lock is held by the same thread that renders, and a SpinLock cannot be taken twice.
        // A block that waited for it instead of only trying would hang here.
        const juce::SpinLock::ScopedLockType busy (processor->getOneShotSampler().getHandOverLock());
        renderSilence (*processor, 1, 256);
        EXPECT_EQ (processor->getOneShotSampler().getPlayingSample(), a.lock());
    }

    renderSilence (*processor, 1, 256);
    EXPECT_EQ (processor->getOneShotSampler().getPlayingSample(), b.lock());
    EXPECT_EQ (processor->getOneShotSampler().getPendingSample(),
               a.lock()); // A waits for the next load or clear to release it

    // At this point B plays and A is pending. The clear puts an empty entry in place of A, and the
    // next block swaps it with B, so B ends up pending and nothing plays.
    processor->clearOneShot();
    EXPECT_TRUE (a.expired()); // released here, on the loading thread
    renderSilence (*processor, 1, 256);
    EXPECT_EQ (processor->getOneShotSampler().getPlayingSample(), nullptr);
    EXPECT_FALSE (b.expired()); // the audio thread parked it instead of releasing it
    EXPECT_EQ (processor->getOneShotSampler().getPendingSample(), b.lock());
}

TEST (OneShotLoading, StoredPathsMustNameARegularFileByAnAbsolutePath)
{
    TemporaryFolder folder;
    const auto file = folder.file ("snare.wav");
    ASSERT_TRUE (writeSampleFile (file, levelSteps ({ 0.5f }, 100), 44100.0));
    // One frame decodes, but the sampler needs two to play anything.
    juce::Array<juce::File> oneFrame;
    for (const auto* extension : { ".wav", ".flac", ".aiff" })
    {
        oneFrame.add (folder.file (juce::String ("one-frame") + extension));
        ASSERT_TRUE (writeSampleFile (oneFrame.getLast(), sineWave (2, 1, 441.0, 44100.0, 0.5f), 44100.0));
    }

    const auto fifo = folder.file ("pipe.wav");
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    EXPECT_EQ (sampleFileFromStoredPath (file.getFullPathName()), file);

    // The empty, relative, home and Windows-style paths are not absolute under POSIX rules. The
    // folder, the pipe, the device and the missing file have absolute paths but are not regular
    // files.
    const juce::String refused[]{ "",
                                  "snare.wav",
                                  "./snare.wav",
                                  "../snare.wav",
                                  "~/snare.wav",
                                  "C:\\Samples\\snare.wav",
                                  folder.get().getFullPathName(),
                                  fifo.getFullPathName(),
                                  "/dev/null",
                                  folder.file ("gone.wav").getFullPathName() };

    for (const auto& path : refused)
    {
        SCOPED_TRACE (path);
        // A default-constructed File, which has no path, is the answer for a refused path.
        EXPECT_EQ (sampleFileFromStoredPath (path), juce::File());
    }
}

namespace
{
// The CRC of an Ogg page: polynomial 0x04c11db7, no reflection, starting from zero.
juce::uint32 oggChecksum (const juce::uint8* data, size_t size)
{
    juce::uint32 crc = 0;
    for (size_t i = 0; i < size; ++i)
    {
        // Each byte enters at the top of the register, and its bits leave from the highest down.
        // For the single byte 0x01, seven shifts bring the bit to the top and the eighth pushes it
        // out, leaving the polynomial 0x04c11db7 as the result.
        crc ^= (juce::uint32) data[i] << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x80000000u) != 0 ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Makes a FLAC or Ogg Vorbis file's header claim the given number of frames.
void claimFrames (const juce::File& file, juce::uint64 frames)
{
    auto bytes = readBytes (file);
    auto* data = static_cast<juce::uint8*> (bytes.getData());

    if (file.hasFileExtension ("flac"))
    {
        ASSERT_EQ (std::memcmp (data, "fLaC", 4), 0);
        // STREAMINFO starts at byte 8; its 36-bit total sample count ends at byte 25.
        data[21] = (juce::uint8) ((data[21] & 0xf0) | ((frames >> 32) & 0x0f));
        // The low four bytes follow, highest first. For 2^26 frames the half byte above is 0 and
        // these read 04 00 00 00.
        for (int i = 0; i < 4; ++i)
            data[22 + i] = (juce::uint8) (frames >> (24 - 8 * i));
    }
    else
    {
        // The reader takes the length from the granule position of the last page.
        size_t page = bytes.getSize() - 4;
        // Walks back from the end of the file, so the first match is the last page.
        while (page > 0 && std::memcmp (data + page, "OggS", 4) != 0)
            --page;
        // Reaching 0 means that no page after the first was found.
        ASSERT_GT (page, 0u);

        // Byte 26 counts the segments and their lengths follow from byte 27 on. A page is thus 27
        // bytes, the table and the sum of its entries: two segments of 255 and 10 bytes give 27 +
        // 2 + 265 = 294.
        const int segments = data[page + 26];
        size_t length = 27 + (size_t) segments;
        for (int i = 0; i < segments; ++i)
            length += data[page + 27 + (size_t) i];
        // The last page must end exactly where the file ends. This also rules out a match on audio
        // bytes that happen to spell the page name.
        ASSERT_EQ (page + length, bytes.getSize());

        // The granule position is 8 bytes at offset 6, lowest byte first.
        for (int i = 0; i < 8; ++i)
            data[page + 6 + (size_t) i] = (juce::uint8) (frames >> (8 * i));
        // The checksum covers the whole page with its own field counted as zero, so the field is
        // cleared before the sum is taken. With the old sum left in place the changed page would
        // no longer match and a reader could drop it.
        putLittleEndian32 (bytes, page + 22, 0);
        putLittleEndian32 (bytes, page + 22, oggChecksum (data + page, length));
    }

    writeBytes (file, bytes);
}

#if JUCE_LINUX
// Finds the line that starts with the field's name, colon included, and reads the number behind
// it; atoll skips the blanks and stops at the unit. Gives -1 when no line matches.
juce::int64 residentKiB (const char* field)
{
    std::ifstream status ("/proc/self/status");
    std::string line;
    while (std::getline (status, line))
        if (line.rfind (field, 0) == 0)
            return std::atoll (line.c_str() + std::strlen (field));
    return -1;
}

// How far the process's peak resident size rose above where it stood while fn ran, in bytes; -1
// when the peak cannot be reset here.
juce::int64 peakResidentGrowth (const std::function<void()>& fn)
{
    {
        // Writing 5 here makes Linux reset the peak resident size to the present one. The flush
        // forces the write at once, so that a refusal shows up in the stream's state.
        std::ofstream reset ("/proc/self/clear_refs");
        if (! (reset << "5" << std::flush))
            return -1;
    }

    const auto before = residentKiB ("VmRSS:");
    fn();
    // The peak after the call is compared with the resident size before it, and KiB are turned
    // into bytes. Memory that fn allocated and freed again still counts if it was resident.
    return (residentKiB ("VmHWM:") - before) * 1024;
}
#endif
} // namespace

TEST (OneShotLoading, ACompressedHeaderClaimingAHugeLengthGivesTheFramesPresentInLittleMemory)
{
    struct Case
    {
        const char* fileName;
        int channels, frames;
        int tolerance; // frames: a lossy decoder ends on a block boundary
    };

    // The Ogg file holds noise, so that it spans several pages: the reader counts a lie on the only
    // audio page as frames trimmed off the start.
    const Case cases[]{ { "lying.flac", 1, 3000, 0 },
                        { "lying-stereo.flac", 2, 3000, 0 },
                        { "lying.ogg", 2, 30000, 2048 } };
    TemporaryFolder folder;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.fileName);
        const int frames = c.frames;
        auto audio = sineWave (c.channels, frames, 441.0, 44100.0, 0.5f);
        const auto file = folder.file (c.fileName);
        if (file.hasFileExtension ("ogg"))
        {
            juce::Random random (7);
            for (int ch = 0; ch < c.channels; ++ch)
                for (int i = 0; i < frames; ++i)
                    audio.setSample (ch, i, random.nextFloat() - 0.5f);
        }
        ASSERT_TRUE (writeSampleFile (file, audio, 44100.0));
        // The claim is 2^26 = 67108864 frames. As stereo floats that would take 512 MiB, far above
        // the 8 MiB allowed below, so a buffer filled to the claimed length would show.
        claimFrames (file, (juce::uint64) 1 << 26);

        {
            // Makes sure that the reader really believes the claim; otherwise the test would pass
            // without meeting the case it is for. The scope ends the reader before the load is
            // measured.
            std::unique_ptr<juce::AudioFormatReader> reader (
                QUELMAAudioProcessor().formatManager.createReaderFor (file));
            ASSERT_NE (reader, nullptr);
            ASSERT_EQ (reader->lengthInSamples, (juce::int64) 1 << 26);
        }

        QUELMAAudioProcessor processor;
        bool loaded = false;
        const auto load = [&] { loaded = processor.loadOneShot (file); };
#if JUCE_LINUX
        const auto growth = peakResidentGrowth (load);
        std::printf ("[          ] %s (%lld bytes): peak resident growth %lld KiB\n", c.fileName,
                     (long long) file.getSize(), (long long) growth / 1024);
        // A negative growth can mean that the peak could not be reset, so the memory check is
        // skipped and only the loaded audio is judged.
        if (growth >= 0)
            EXPECT_LT (growth, 8 * 1024 * 1024);
#else
        load();
#endif
        ASSERT_TRUE (loaded);
        const auto sample = processor.getDisplayOneShot();
        ASSERT_NE (sample, nullptr);
        EXPECT_EQ (sample->buffer.getNumChannels(), c.channels);
        EXPECT_NEAR (sample->buffer.getNumSamples(), frames, c.tolerance);

        if (c.tolerance == 0)
            for (int i = 0; i < frames; i += 37)
                ASSERT_NEAR (sample->buffer.getSample (c.channels - 1, i), audio.getSample (c.channels - 1, i),
                             1.0e-4f);
    }
}

TEST (OneShotLoading, CompressedFilesLongerThanADecodingChunkLoadWhole)
{
    TemporaryFolder folder;
    // The length is odd, so it is no multiple of any even chunk size and the final chunk would be
    // a partial one.
    const int frames = 300007;

    for (const char* name : { "long.flac", "long.ogg" })
    {
        SCOPED_TRACE (name);
        const auto audio = sineWave (2, frames, 441.0, 44100.0, 0.5f);
        const auto file = folder.file (name);
        ASSERT_TRUE (writeSampleFile (file, audio, 44100.0, 24));

        QUELMAAudioProcessor processor;
        ASSERT_TRUE (processor.loadOneShot (file));
        // The shared pointer returned here is temporary, but the processor keeps the sample, so
        // the reference stays valid until the next load or clear.
        const auto& loaded = processor.getDisplayOneShot()->buffer;

        if (file.hasFileExtension ("flac"))
        {
            ASSERT_EQ (loaded.getNumSamples(), frames);
            for (int i = 0; i < frames; i += 101)
                ASSERT_NEAR (loaded.getSample (1, i), audio.getSample (1, i), 1.0e-6f);
        }
        else
        {
            EXPECT_NEAR (loaded.getNumSamples(), frames, 2048);
            // The window runs from frame 280007 to 298006, so it checks audio far into the file
            // while leaving out the last 2000 frames.
            EXPECT_NEAR (loaded.getRMSLevel (1, frames - 20000, 18000), 0.5f / std::sqrt (2.0f), 0.02f);
        }
    }
}

TEST (OneShotLoading, StoredPathsAreLocalUnderEachSystemsRules)
{
    struct Case
    {
        // The rules are passed in rather than taken from the running system, so both sets are
        // checked wherever the test runs.
        PathRules rules;
        const char* path;
        bool local;
    };

    // Windows paths need a drive letter, a colon and a slash of either kind. Network and device
    // prefixes are refused, as is a second colon, which names a stream. Device names are refused
    // in any part of the path, in either case, with an extension or a space behind them; COM10 and
    // console only begin like one and pass. The bytes c2 b9 are a superscript 1, which Windows
    // also accepts as a port number.
    const Case cases[]{
        { PathRules::windows, "C:\\Samples\\kick.wav", true },
        { PathRules::windows, "d:/Samples/kick.wav", true },
        { PathRules::windows, "Z:\\a b\\c.d.wav", true },
        { PathRules::windows, "C:\\Samples\\console.wav", true },
        { PathRules::windows, "C:\\Samples\\COM10.wav", true },
        { PathRules::windows, "\\\\server\\share\\kick.wav", false },
        { PathRules::windows, "//server/share/kick.wav", false },
        { PathRules::windows, "\\/server/share/kick.wav", false },
        { PathRules::windows, "\\\\?\\UNC\\server\\share\\kick.wav", false },
        { PathRules::windows, "\\\\?\\C:\\Samples\\kick.wav", false },
        { PathRules::windows, "\\\\.\\PhysicalDrive0", false },
        { PathRules::windows, "\\\\.\\pipe\\kick", false },
        { PathRules::windows, "\\??\\C:\\kick.wav", false },
        { PathRules::windows, "C:\\Samples\\CON", false },
        { PathRules::windows, "C:\\Samples\\nul.wav", false },
        { PathRules::windows, "C:\\aux\\kick.wav", false },
        { PathRules::windows, "C:\\Samples\\COM1.wav", false },
        { PathRules::windows, "C:\\Samples\\LPT9 .wav", false },
        { PathRules::windows, "C:\\Samples\\CONOUT$", false },
        { PathRules::windows, "C:\\Samples\\lpt\xc2\xb9.wav", false },
        { PathRules::windows, "C:\\Samples\\kick.wav:stream", false },
        { PathRules::windows, "C:kick.wav", false },
        { PathRules::windows, "\\Samples\\kick.wav", false },
        { PathRules::windows, "kick.wav", false },
        { PathRules::windows, "1:\\kick.wav", false },
        { PathRules::windows, "/home/user/kick.wav", false },
        { PathRules::windows, "", false },
        { PathRules::posix, "/home/user/kick.wav", true },
        { PathRules::posix, "/Volumes/Samples/kick.wav", true },
        { PathRules::posix, "~/kick.wav", false },
        { PathRules::posix, "kick.wav", false },
        { PathRules::posix, "./kick.wav", false },
        { PathRules::posix, "C:\\Samples\\kick.wav", false },
        { PathRules::posix, "", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        // One path holds a character outside ASCII, so the text has to be decoded as UTF-8.
        EXPECT_EQ (isLocalSamplePath (juce::String::fromUTF8 (c.path), c.rules), c.local);
    }
}

TEST (OneShotLoading, TheRetiredSampleIsReleasedOnTheMessageThreadSoonAfterTheHandOver)
{
    TwoSamples rig;
    const auto& [fileA, fileB, processor] = std::tie (rig.fileA, rig.fileB, rig.processor);
    auto& release = processor->retiredOneShotRelease; // its ticks stand for the message thread's

    ASSERT_TRUE (processor->loadOneShot (fileA));
    EXPECT_TRUE (release.isTimerRunning());
    renderSilence (*processor, 1, 256);
    // The test calls the tick itself instead of waiting for a message loop. The block has taken A
    // over and left the pending slot empty, so the timer can stop.
    release.timerCallback();
    EXPECT_FALSE (release.isTimerRunning()) << "nothing left to wait for";
    const std::weak_ptr<const QUELMAAudioProcessor::OneShotData> a = processor->getDisplayOneShot();

    // Not yet taken over: the new sample waits, and nothing is released.
    ASSERT_TRUE (processor->loadOneShot (fileB));
    EXPECT_TRUE (release.isTimerRunning());
    // No block has run since B was loaded, so the pending slot still holds B and not a retired
    // sample. This tick must leave it there and keep the timer going.
    release.timerCallback();
    EXPECT_TRUE (release.isTimerRunning());
    EXPECT_FALSE (a.expired());

    renderSilence (*processor, 1, 256);
    EXPECT_FALSE (a.expired()) << "the audio thread released it";

    // The block has swapped B in and parked A in the pending slot; this tick empties the slot and
    // so drops the last owner of A.
    release.timerCallback();
    EXPECT_TRUE (a.expired());
    EXPECT_EQ (processor->getOneShotSampler().getPendingSample(), nullptr);
    EXPECT_EQ (processor->getOneShotSampler().getPlayingSample(), processor->getDisplayOneShot());
    EXPECT_FALSE (release.isTimerRunning());

    // A clear hands back the playing sample the same way.
    const std::weak_ptr<const QUELMAAudioProcessor::OneShotData> b = processor->getDisplayOneShot();
    processor->clearOneShot();
    // The block swaps the empty entry with B, which now waits in the pending slot for the tick
    // below.
    renderSilence (*processor, 1, 256);
    EXPECT_FALSE (b.expired());
    release.timerCallback();
    EXPECT_TRUE (b.expired());
}

} // namespace oneShotLoadingTests
