/*
 * Saves and restores state on the processor directly, with no host in between. A block is the four
 * bytes "VC2!", a four-byte little-endian length, the XML as UTF-8 and a closing zero; small
 * helpers build such blocks, damage them and take the text back out. A sampler fixture keeps a
 * looping note sounding, so a restore that should change nothing can be heard as well as compared.
 * The tests go from exact round trips through rejected and partial blocks to sample paths, and end
 * with restores on one thread while another renders.
 */
#include "OneShotTestFiles.h"

#include "engine/StateBlock.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <thread>

namespace hostStateTests
{

using namespace quelma::test;

namespace
{
juce::MemoryBlock stateOf (QUELMAAudioProcessor& processor)
{
    juce::MemoryBlock block;
    processor.getStateInformation (block);
    return block;
}

// Takes raw bytes instead of a String, so that invalid UTF-8 and random data go in unaltered. The
// result is length + 9 bytes: eight of header in front and the zero behind.
juce::MemoryBlock envelope (const void* text, size_t length, juce::uint32 declaredLength)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    out.writeInt ((int) declaredLength);
    out.write (text, length);
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::MemoryBlock envelope (const juce::String& xml)
{
    const auto utf8 = xml.toUTF8();
    // sizeInBytes counts the terminating zero, which the other overload writes itself: "hello,
    // host" takes 12 bytes and is declared as 11.
    const auto length = utf8.sizeInBytes() - 1;
    return envelope (utf8.getAddress(), length, (juce::uint32) length);
}

juce::String textOf (const juce::MemoryBlock& block)
{
    // Skips the eight header bytes and leaves off the closing zero, hence size - 9; a block passed
    // here must have at least nine bytes.
    return juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
}

// The cast is needed because getParameters hands out the base type, which has no paramID.
std::vector<juce::RangedAudioParameter*> rangedParameters (juce::AudioProcessor& processor)
{
    std::vector<juce::RangedAudioParameter*> result;
    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            result.push_back (ranged);
    return result;
}

// Reads the values in plain units, so a cutoff appears as 500 and not as a position between 0 and
// 1. Keying by ID lets two instances be compared with ==.
std::map<juce::String, float> rawValues (QUELMAAudioProcessor& processor)
{
    std::map<juce::String, float> values;
    for (auto* parameter : rangedParameters (processor))
        values[parameter->paramID] = processor.parameters.getRawParameterValue (parameter->paramID)->load();
    return values;
}

// A given seed always yields the same values in parameter order, so a failing run can be repeated.
void randomiseParameters (QUELMAAudioProcessor& processor, int seed)
{
    juce::Random random (seed);
    for (auto* parameter : rangedParameters (processor))
        parameter->setValueNotifyingHost (random.nextFloat());
}

// A sampler in "SAMPLE" mode holding a looping note, so that a reset or a sample change is heard.
struct PlayingSampler
{
    // Leaves the note sounding when it returns: looping is switched on and the sample loaded
    // before the note-on, no note-off is ever sent, and two blocks are rendered. The file is 24000
    // frames, half a second at 48 kHz, so without the loop a test with many blocks would outlast
    // it.
    PlayingSampler()
    {
        processor = makeDrySampler();
        setParameter (*processor, "SAMPLE_LOOP", 1.0f);
        sampleFile = folder.file ("pad.wav");
        EXPECT_TRUE (writeSampleFile (sampleFile, sineWave (2, 24000, 300.0, 48000.0, 0.5f), 48000.0));
        EXPECT_TRUE (processor->loadOneShot (sampleFile));
        processor->prepareToPlay (48000.0, 512);

        juce::MidiBuffer midi;
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
        renderBlock (midi);
        renderBlock();
    }

    // Returns the level of channel 0 only; a test that needs both channels looks at block, which
    // holds the output until the next call.
    float renderBlock (juce::MidiBuffer midi = {})
    {
        processor->processBlock (block, midi);
        return block.getRMSLevel (0, 0, block.getNumSamples());
    }

    // Members are destroyed in reverse order, so the processor goes before the folder that its
    // sample file lives in.
    TemporaryFolder folder;
    juce::File sampleFile;
    std::unique_ptr<QUELMAAudioProcessor> processor;
    juce::AudioBuffer<float> block{ 2, 512 };
};
} // namespace

TEST (HostState, EveryParameterRoundTripsBitExactThroughAFreshInstance)
{
    for (int seed = 1; seed <= 5; ++seed)
    {
        SCOPED_TRACE ("seed " + juce::String (seed));
        QUELMAAudioProcessor source;
        randomiseParameters (source, seed);
        const auto saved = stateOf (source);

        QUELMAAudioProcessor restored;
        restored.setStateInformation (saved.getData(), (int) saved.getSize());

        const auto expected = rawValues (source);
        const auto actual = rawValues (restored);
        // Guards the loop below, which would pass without checking anything if the map came back
        // empty.
        ASSERT_EQ (expected.size(), 99u);
        // Compares floats exactly, so the text form must carry enough digits to rebuild each value
        // bit for bit.
        for (const auto& [id, value] : expected)
            EXPECT_EQ (actual.at (id), value) << id;

        EXPECT_EQ (stateOf (restored), saved); // saving again gives the same block
    }
}

TEST (HostState, WritesJucesEnvelopeAroundASingleLineTree)
{
    PlayingSampler sampler;
    auto& processor = *sampler.processor;

    // Checks what holds for a block with or without a sample and returns the parsed tree, so that
    // the caller can look at the root's attributes.
    const auto check = [] (const juce::MemoryBlock& block)
    {
        const auto* bytes = static_cast<const juce::uint8*> (block.getData());
        EXPECT_EQ (std::memcmp (bytes, "VC2!", 4), 0);
        EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) block.getSize() - 9);
        EXPECT_EQ (bytes[block.getSize() - 1], 0);
        const auto text = textOf (block);
        EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS"));
        EXPECT_FALSE (text.containsAnyOf ("\r\n"));

        auto xml = juce::parseXML (text);
        EXPECT_EQ (xml->getNumChildElements(), 99);
        for (const auto* child : xml->getChildIterator())
        {
            EXPECT_EQ (child->getTagName(), juce::String ("PARAM"));
            EXPECT_TRUE (child->hasAttribute ("id") && child->hasAttribute ("value"));
        }
        return xml;
    };

    const auto withSample = check (stateOf (processor));
    ASSERT_EQ (withSample->getNumAttributes(), 2);
    // Attributes are fetched by index, which makes their order part of the format under test.
    EXPECT_EQ (withSample->getAttributeName (0), juce::String ("ONE_SHOT_PATH"));
    EXPECT_EQ (withSample->getAttributeValue (0), sampler.sampleFile.getFullPathName());
    EXPECT_EQ (withSample->getAttributeName (1), juce::String ("ONE_SHOT_NAME"));
    EXPECT_EQ (withSample->getAttributeValue (1), juce::String ("pad"));
    EXPECT_EQ (processor.parameters.state.getNumProperties(), 0); // only the copy carries them

    // Clearing the sample must remove both attributes from the next save, not leave them there
    // empty.
    processor.clearOneShot();
    EXPECT_EQ (check (stateOf (processor))->getNumAttributes(), 0);
}

TEST (HostState, RejectedBlocksChangeNothingAndTheNoteKeepsPlaying)
{
    PlayingSampler sampler;
    auto& processor = *sampler.processor;
    // Several of the bad blocks below set CUTOFF to 500. Starting from 1234 makes it show in the
    // saved state if a block is applied in part before it is rejected.
    setParameter (processor, "CUTOFF", 1234.0f);
    ASSERT_GT (sampler.renderBlock(), 0.05f);

    const auto before = stateOf (processor);
    // The generation goes up with each load or clear, so an unchanged number means that the sample
    // was left alone.
    const int generation = processor.getOneShotGeneration();
    const auto valid = textOf (before);

    // Builds 200000 elements that are never closed, about 600 kB of text. A parser that calls
    // itself once per level would need that many stack frames.
    std::string deep ("<PARAMETERS>");
    for (int i = 0; i < 200000; ++i)
        deep += "<a>";

    // The byte c3 opens a two-byte sequence, but 28 cannot continue one. The PARAM in front of it
    // is well formed and still must not take effect.
    const char invalidUtf8[] = "<PARAMETERS><PARAM id=\"CUTOFF\" value=\"500\"/>\xc3\x28</PARAMETERS>";

    juce::Random random (7);
    juce::MemoryBlock noise (4000);
    // The noise is later put behind a correct header, so it gets past the magic and length checks
    // and has to be refused as text.
    random.fillBitsRandomly (noise.getData(), noise.getSize());

    struct Case
    {
        const char* what;
        juce::MemoryBlock block;
    };

    // Overwrites the first four bytes and keeps the rest of a valid block, so the magic is the one
    // reason to refuse it.
    const auto withMagic = [&] (const char* magic)
    {
        auto block = before;
        block.copyFrom (magic, 0, 4);
        return block;
    };

    const auto withLength = [&] (juce::uint32 length)
    {
        auto block = before;
        // Stores the length low byte first, as the header has it: 0x80000000 becomes 00 00 00 80.
        for (int i = 0; i < 4; ++i)
            static_cast<juce::uint8*> (block.getData())[4 + i] = (juce::uint8) (length >> (8 * i));
        return block;
    };

    // The entries up to "length of all ones" are too short or have a spoilt header; those after it
    // have a matching header, so their text alone decides. The two huge lengths are negative when
    // read as a signed int, unlike a length that is merely too large, which a later test expects
    // to be accepted.
    const Case cases[]{
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock (before.getData(), 8) },
        { "wrong magic", withMagic ("VC3!") },
        { "lower-case magic", withMagic ("vc2!") },
        { "zero length", withLength (0) },
        { "length with its top bit set", withLength (0x80000000u) },
        { "length of all ones", withLength (0xffffffffu) },
        { "not XML", envelope ("hello, host") },
        { "truncated XML", envelope (valid.substring (0, valid.length() / 2)) },
        { "wrong root", envelope ("<PARAMETERS_X><PARAM id=\"CUTOFF\" value=\"500\"/></PARAMETERS_X>") },
        { "another plug-in's state", envelope ("<VST3PluginState><IComponent>AAAA</IComponent></VST3PluginState>") },
        { "invalid UTF-8", envelope (invalidUtf8, sizeof (invalidUtf8) - 1, sizeof (invalidUtf8) - 1) },
        { "deep nesting", envelope (deep.data(), deep.size(), (juce::uint32) deep.size()) },
        { "processing instruction in the tree",
          envelope ("<PARAMETERS><PARAM id=\"CUTOFF\" value=\"500\"/><?x?> text</PARAMETERS>") },
        { "entity declarations",
          envelope ("<!DOCTYPE PARAMETERS [<!ENTITY a \"500\">]><PARAMETERS><PARAM id=\"CUTOFF\" "
                    "value=\"&a;\"/></PARAMETERS>") },
        { "undeclared entity", envelope ("<PARAMETERS><PARAM id=\"CUTOFF\" value=\"&a;\"/></PARAMETERS>") },
        { "random bytes", envelope (noise.getData(), noise.getSize(), (juce::uint32) noise.getSize()) },
    };

    // The cases share one processor, so the state, the generation and the note have to hold
    // through the whole list, not just after one block.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        processor.setStateInformation (c.block.getData(), (int) c.block.getSize());

        // Looked at before rendering, because the next block takes a pending reset and the flag
        // would no longer tell.
        EXPECT_FALSE (processor.resetRequested.load());
        EXPECT_EQ (processor.getOneShotGeneration(), generation);
        EXPECT_EQ (stateOf (processor), before);
        // The note was started once, in the fixture, so sound here means that no case has stopped
        // it.
        EXPECT_GT (sampler.renderBlock(), 0.05f);
    }

    // A null pointer with size zero must be turned away like the empty block.
    processor.setStateInformation (nullptr, 0);
    EXPECT_EQ (stateOf (processor), before);
}

TEST (HostState, APartialBlockChangesOnlyTheFiniteValuesItNames)
{
    QUELMAAudioProcessor processor;
    // Random starting values make a parameter that was left alone distinguishable from one that
    // was put back to its default.
    randomiseParameters (processor, 11);
    const auto before = rawValues (processor);

    // A lower-case root is accepted; values that are not finite numbers, or carry more digits than
    // a number needs, are dropped; the first child naming a parameter counts; integers and choices
    // stay inside their ranges.
    const auto block = envelope ("<parameters>"
                                 "<PARAM id=\"CUTOFF\" value=\"500\"/>"
                                 "<PARAM id=\"CUTOFF\" value=\"900\"/>"
                                 "<PARAM id=\"RESONANCE\" value=\"nan\"/>"
                                 "<PARAM id=\"DRIVE\" value=\"inf\"/>"
                                 "<PARAM id=\"GLIDE\" value=\"-Infinity\"/>"
                                 "<PARAM id=\"MASTER\" value=\"\"/>"
                                 "<PARAM id=\"SAMPLE_TUNE\" value=\"1e999\"/>"
                                 "<PARAM id=\"SAMPLE_FINE\" value=\"12abc\"/>"
                                 "<PARAM id=\"NOISE_LEVEL\" value=\"7.62939453125e-6040893555\"/>"
                                 "<PARAM id=\"SUB_LEVEL\" value=\"1e-99999\"/>"
                                 "<PARAM id=\"DETUNE\"/>"
                                 "<PARAM id=\"ENGINE_MODE\" value=\"7\"/>"
                                 "<PARAM id=\"ARP_MODE\" value=\" -5 \"/>"
                                 "<PARAM id=\"SAMPLE_START\" value=\"2.5e-1\"/>"
                                 "<PARAM id=\"NO_SUCH_PARAMETER\" value=\"1\"/>"
                                 "text between"
                                 "</parameters>");
    processor.setStateInformation (block.getData(), (int) block.getSize());

    // A block that names just a few parameters still asks for the reset, as a complete one does.
    EXPECT_TRUE (processor.resetRequested.load());
    // The lower-case root of the block must not rename the live tree, whose type ends up as the
    // tag of the next save.
    EXPECT_EQ (processor.parameters.state.getType().toString(), juce::String ("PARAMETERS"));

    // Starts from the old values and replaces four. The dropped entries must keep what they had:
    // "12abc" is not read as 12, and "1e999" does not end up at the top of the range.
    auto expected = before;
    // Sends 500 through the range and back, so that any rounding in the conversion is in the
    // expected value too. It is 500 and not 900 because the first child wins.
    expected["CUTOFF"] = processor.parameters.getParameter ("CUTOFF")->convertFrom0to1 (
        processor.parameters.getParameter ("CUTOFF")->convertTo0to1 (500.0f));
    // The 7 is held at the last choice, 2, and the -5 below, read despite the spaces around it, at
    // 0.
    expected["ENGINE_MODE"] = 2.0f;
    expected["ARP_MODE"] = 0.0f;
    expected["SAMPLE_START"] = 0.25f;

    const auto after = rawValues (processor);
    for (const auto& [id, value] : expected)
        EXPECT_EQ (after.at (id), value) << id;

    // The live tree holds exactly one valued child per parameter, so the next save is complete.
    const auto saved = juce::parseXML (textOf (stateOf (processor)));
    ASSERT_NE (saved, nullptr);
    EXPECT_EQ (saved->getTagName(), juce::String ("PARAMETERS"));
    // The duplicate CUTOFF, the unknown ID and the loose text must add no children, and DETUNE,
    // which came without a value, must have one again.
    EXPECT_EQ (saved->getNumChildElements(), 99);
    for (const auto* child : saved->getChildIterator())
        EXPECT_TRUE (child->hasAttribute ("value")) << child->getStringAttribute ("id");
}

TEST (HostState, ALengthBeyondTheBytesPresentIsReadUpToTheLastByte)
{
    QUELMAAudioProcessor source;
    setParameter (source, "CUTOFF", 2500.0f);
    auto block = stateOf (source);
    // The text itself is size - 9 bytes long, so the header claims 1009 bytes more than there are.
    const auto declared = (juce::uint32) block.getSize() + 1000;
    for (int i = 0; i < 4; ++i)
        static_cast<juce::uint8*> (block.getData())[4 + i] = (juce::uint8) (declared >> (8 * i));

    QUELMAAudioProcessor processor;
    processor.setStateInformation (block.getData(), (int) block.getSize());
    // The XML is complete, so reading up to the last byte present must restore each value, not
    // just CUTOFF.
    EXPECT_EQ (rawValues (processor), rawValues (source));
}

TEST (HostState, ARestoreStopsEveryVoiceClearsTheTailsAndPlaysTheStoredSample)
{
    PlayingSampler sampler;
    auto& processor = *sampler.processor;
    // Switches go to 1 and the amounts to 0.8, which gives the reverb and delay long tails for the
    // reset to clear.
    for (const auto* id : { "FX_RACK_ON", "REVERB_ON", "REVERB_MIX", "DELAY_ON", "DELAY_FB" })
        ASSERT_TRUE (setParameter (processor, id, juce::String (id).endsWith ("_ON") ? 1.0f : 0.8f));
    // Forty blocks, about 0.43 s, let the effects fill up; otherwise the silence checked below
    // would prove little about the tails.
    for (int i = 0; i < 40; ++i)
        sampler.renderBlock();
    ASSERT_GT (sampler.renderBlock(), 0.05f);

    const auto saved = stateOf (processor);
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    // setStateInformation only raises the request here; the reset itself is carried out by the
    // next processBlock.
    EXPECT_TRUE (processor.resetRequested.load());

    // The next block takes the reset and the reloaded sample: no voice, no tail.
    sampler.renderBlock();
    // Compared with exactly zero, since even a faint remainder would mean that a voice or a tail
    // got through.
    EXPECT_EQ (sampler.block.getMagnitude (0, 0, 512), 0.0f);
    EXPECT_EQ (sampler.block.getMagnitude (1, 0, 512), 0.0f);

    // A fresh instance restored from the block loads the sample and plays it.
    auto restored = makeDrySampler();
    restored->setStateInformation (saved.getData(), (int) saved.getSize());
    // The sample has to be there as soon as setStateInformation returns, with no block rendered in
    // between.
    EXPECT_TRUE (restored->isOneShotLoaded());
    EXPECT_EQ (restored->getOneShotName(), juce::String ("pad"));
    EXPECT_EQ (restored->getOneShotPath(), sampler.sampleFile.getFullPathName());

    const auto audio = render (*restored, { { 0.0, 60, 1.0f } }, 0.3);
    EXPECT_GT (rms (audio, 0, 4800), 0.05f);
    EXPECT_TRUE (allFinite (audio));
}

TEST (HostState, AStoredPathThatCannotBeLoadedClearsTheSample)
{
    TemporaryFolder folder;
    const auto good = folder.file ("good.wav");
    ASSERT_TRUE (writeSampleFile (good, sineWave (1, 4800, 300.0, 48000.0, 0.5f), 48000.0));
    const auto other = folder.file ("other.wav");
    ASSERT_TRUE (writeSampleFile (other, sineWave (1, 2400, 600.0, 48000.0, 0.5f), 48000.0));
    const auto corrupt = folder.file ("corrupt.wav");
    ASSERT_TRUE (corrupt.replaceWithText ("RIFF but not really a wave file"));
    const auto fifo = folder.file ("pipe.wav");
    // Opening a pipe for reading waits until someone opens it for writing. No one does here, so a
    // loader that opened it would hang the test.
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);

    // The path "(absent)" leaves the attribute out altogether, which is a different case from an
    // empty path. The stored name is deliberately wrong, so a processor that took its name from
    // the block would be caught.
    const auto blockNaming = [] (const juce::String& path)
    {
        juce::XmlElement root ("PARAMETERS");
        if (path != "(absent)")
            root.setAttribute ("ONE_SHOT_PATH", path);
        root.setAttribute ("ONE_SHOT_NAME", "something else");
        juce::MemoryBlock block;
        juce::AudioProcessor::copyXmlToBinary (root, block);
        return block;
    };

    struct Case
    {
        juce::String path;
        bool loads;
    };

    // Only the first entry names a sample that can be loaded. /dev/zero never ends, so it cannot
    // be read to its end, and the last three name good.wav in forms that are not absolute paths on
    // this platform, even though that very sample is loaded at the time.
    const Case cases[]{
        { other.getFullPathName(), true },
        { "(absent)", false },
        { "", false },
        { folder.file ("gone.wav").getFullPathName(), false },
        { folder.get().getFullPathName(), false },
        { corrupt.getFullPathName(), false }, // readable file, not a sample: another project's sample must not stay
        { fifo.getFullPathName(), false },
        { "/dev/zero", false },
        { "good.wav", false },
        { "~/good.wav", false },
        { "C:\\Samples\\good.wav", false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.path);
        QUELMAAudioProcessor processor;
        // Each case begins with good.wav loaded, so a failed restore that kept the old sample
        // would show.
        ASSERT_TRUE (processor.loadOneShot (good));
        const int generation = processor.getOneShotGeneration();

        const auto block = blockNaming (c.path);
        processor.setStateInformation (block.getData(), (int) block.getSize());

        EXPECT_EQ (processor.isOneShotLoaded(), c.loads);
        // The name comes from the file, "other" for other.wav, and is empty after a failure,
        // though the block carried a name.
        EXPECT_EQ (processor.getOneShotName(), c.loads ? juce::String ("other") : juce::String());
        EXPECT_EQ (processor.getOneShotPath(), c.loads ? other.getFullPathName() : juce::String());
        EXPECT_EQ (processor.getDisplayOneShot() != nullptr, c.loads);
        EXPECT_EQ (processor.getOneShotGeneration(), generation + 1); // one load or one clear
        // The name in the block must not find its way into the next save either.
        EXPECT_FALSE (textOf (stateOf (processor)).contains ("something else"));
    }
}

TEST (HostState, RestoringTheFileTheLoadedSampleCameFromDoesNotReadItAgain)
{
    TemporaryFolder folder;
    const auto file = folder.file ("loop.wav");
    ASSERT_TRUE (writeSampleFile (file, sineWave (1, 4800, 300.0, 48000.0, 0.5f), 48000.0));

    QUELMAAudioProcessor processor;
    ASSERT_TRUE (processor.loadOneShot (file));
    const auto saved = stateOf (processor);
    const auto loaded = processor.getDisplayOneShot();
    const int generation = processor.getOneShotGeneration();

    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    // The same object and the same generation show that the sample was kept, not loaded again with
    // equal contents.
    EXPECT_EQ (processor.getDisplayOneShot(), loaded);
    EXPECT_EQ (processor.getOneShotGeneration(), generation);
    EXPECT_EQ (processor.getOneShotPath(), file.getFullPathName());

    // The same path with other contents is read again.
    ASSERT_TRUE (writeSampleFile (file, sineWave (1, 9600, 300.0, 48000.0, 0.5f), 48000.0));
    processor.setStateInformation (saved.getData(), (int) saved.getSize());
    EXPECT_EQ (processor.getOneShotGeneration(), generation + 1);
    ASSERT_NE (processor.getDisplayOneShot(), nullptr);
    // The rewritten file is twice as long, so 9600 samples instead of 4800 prove that the new
    // contents were read.
    EXPECT_EQ (processor.getDisplayOneShot()->buffer.getNumSamples(), 9600);
}

TEST (HostState, RestoringOnAnotherThreadWhileTheEditorReadsAndBlocksRender)
{
    PlayingSampler sampler;
    auto& processor = *sampler.processor;
    const auto withSample = stateOf (processor);
    processor.clearOneShot();
    const auto withoutSample = stateOf (processor);

    std::atomic<bool> done{ false };
    // This thread plays the host: it restores and saves in turn while the test's own thread acts
    // as editor and audio callback.
    std::thread host (
        [&]
        {
            for (int i = 0; i < 200; ++i)
            {
                // Even rounds restore the sample and odd ones clear it. The last round is 199, so
                // the run ends without a sample, as the final check expects.
                const auto& block = i % 2 == 0 ? withSample : withoutSample;
                processor.setStateInformation (block.getData(), (int) block.getSize());
                juce::MemoryBlock saved;
                processor.getStateInformation (saved);
            }
            done = true;
        });

    long long allocations = 0;
    while (! done)
    {
        // The editor's reads come before the counter is created, so what they may allocate is not
        // charged to the audio block.
        juce::ignoreUnused (processor.getOneShotName(), processor.getDisplayOneShot(), processor.isOneShotLoaded());
        ScopedAllocationCounter counter;
        juce::MidiBuffer none;
        // Rendering has to manage without allocating, even in a block that takes over a new sample
        // or drops the old one.
        processor.processBlock (sampler.block, none);
        allocations += counter.count();
    }

    // Joining first makes sure the host thread has finished with the processor before its final
    // state is checked.
    host.join();
    EXPECT_EQ (allocations, 0);
    EXPECT_FALSE (processor.isOneShotLoaded());
}

} // namespace hostStateTests
