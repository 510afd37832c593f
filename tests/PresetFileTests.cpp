/*
 * Checks the presets folder, the naming of preset files, and saving and loading them through a
 * real processor and real files. Most loading tests first scramble the parameters from a fixed
 * seed, so that a value restored, reset or left alone can be told apart, then compare every
 * parameter in its own units. A load that succeeds replaces all parameters and asks for a reset; a
 * refused one must leave both the parameters and a sounding note as they were. Tests work in a
 * TemporaryFolder, except those of the presets folder, which touch the home directory of the
 * account that runs them.
 */
#include "OneShotTestFiles.h"
#include "TestSupport.h"
#include "presets/PresetFiles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>

#if JUCE_LINUX || JUCE_MAC
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace presetFileTests
{

namespace
{
using quelma::test::getParameter;
using quelma::test::setParameter;
using quelma::test::TemporaryFolder;

// Takes a snapshot in real units, keyed by identifier, so that two processors can be compared
// whatever the order of their parameters.
std::map<juce::String, float> allValues (QUELMAAudioProcessor& processor)
{
    std::map<juce::String, float> values;

    for (auto* parameter : processor.getParameters())
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
            values[ranged->getParameterID()] = getParameter (processor, ranged->getParameterID());

    return values;
}

// The parameter reports its default normalised, while the tests compare real units, hence the
// conversion.
float defaultOf (QUELMAAudioProcessor& processor, const juce::String& parameterID)
{
    auto* parameter = processor.parameters.getParameter (parameterID);
    return parameter->convertFrom0to1 (parameter->getDefaultValue());
}

// Gives each parameter a random normalised value. The same seed gives the same values on each run,
// and two seeds give two different settings, as the round-trip test needs.
void scrambleAllParameters (QUELMAAudioProcessor& processor, int seed)
{
    juce::Random random (seed);

    for (auto* parameter : processor.getParameters())
        parameter->setValueNotifyingHost (random.nextFloat());
}

// The tolerance grows with the value: 0.00001 for anything up to 1, but 0.2 for 20000, where a
// fixed one would fail on float rounding. The size check comes first because equal values for the
// expected identifiers would not reveal an extra one.
void expectAllValuesEqual (const std::map<juce::String, float>& actual, const std::map<juce::String, float>& expected)
{
    ASSERT_EQ (actual.size(), expected.size());

    for (const auto& [parameterID, value] : expected)
        EXPECT_NEAR (actual.at (parameterID), value, 1.0e-5f * std::max (1.0f, std::abs (value))) << parameterID;
}

// Writes plain text with no byte order mark and with the same line ends on every platform. It
// returns the file so that it can be used directly inside a table of cases.
juce::File writeTextFile (const juce::File& file, const juce::String& text)
{
    file.replaceWithText (text, false, false, "\n");
    return file;
}

// The children go in as they are, with no escaping, so that a test can put malformed or unusual
// content into an otherwise well-formed file.
juce::String presetText (const juce::String& rootTag, const juce::String& children)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + rootTag + ">" + children + "</" + rootTag + ">\n";
}
} // namespace

// Works on the account's real presets folder and deletes it with everything in it, so the home
// directory used for a test run must hold no presets worth keeping.
TEST (PresetsFolder, LivesInTheDocumentsFolderAndComesBackWhenDeleted)
{
    const auto expected = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                              .getChildFile ("Documents")
                              .getChildFile ("VARNEL")
                              .getChildFile ("QUELMA")
                              .getChildFile ("Presets");

    EXPECT_EQ (getPresetsFolder(), expected);
    EXPECT_TRUE (expected.isDirectory());

    ASSERT_TRUE (expected.deleteRecursively());
    // Asking for the path is what creates the folder, so it has to exist again after this call,
    // and empty.
    EXPECT_EQ (getPresetsFolder(), expected);
    EXPECT_TRUE (expected.isDirectory());
    EXPECT_EQ (expected.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 0);
}

#if JUCE_LINUX
TEST (PresetsFolder, IsInvalidRatherThanAtTheFileSystemRootWhenDocumentsIsTheRoot)
{
    // The desktop's folder list can name the root as the documents folder.
    const auto userDirs = juce::File::getSpecialLocation (juce::File::userHomeDirectory)
                              .getChildFile (".config")
                              .getChildFile ("user-dirs.dirs");
    // Stops before touching anything if the account already has such a list, since the test writes
    // its own and deletes it at the end.
    ASSERT_FALSE (userDirs.exists());
    userDirs.getParentDirectory().createDirectory();
    writeTextFile (userDirs, "XDG_DOCUMENTS_DIR=\"/\"\n");

    // The folder may have been there before the test, so the last check compares its existence
    // before and after rather than demanding that it be absent.
    const bool rootFolderExisted = juce::File ("/VARNEL").exists();
    const auto folder = getPresetsFolder();
    const auto target = getPresetFileForName ("Anything");
    QUELMAAudioProcessor processor;
    const bool saved = processor.savePresetToFile (target);
    // Everything that depends on the list has been collected by now; it is removed before the
    // checks so that later tests find their usual documents folder.
    userDirs.deleteFile();

    EXPECT_EQ (folder, juce::File());
    EXPECT_EQ (target, juce::File());
    EXPECT_FALSE (saved);
    EXPECT_EQ (juce::File ("/VARNEL").exists(), rootFolderExisted);
}
#endif

TEST (PresetsFolder, ANameBecomesAFileDirectlyInsideTheFolderOrNothing)
{
    const auto folder = getPresetsFolder();

    // Outer spaces are trimmed, and characters a file name cannot hold are dropped, not replaced.
    // Console and COM10 only begin like the Windows device names CON and COM1, so they stay
    // usable. The extension is added after the whole name, which is why "Pad.v2" keeps its ".v2".
    const std::pair<const char*, const char*> usable[] = {
        { "Dark Bass 2", "Dark Bass 2.quelma" }, { "  Neon Lead (mi version)  ", "Neon Lead (mi version).quelma" },
        { "a/b\\c:d*e?f", "abcdef.quelma" },     { "line\nbreak\ttab", "linebreaktab.quelma" },
        { "Console", "Console.quelma" },         { "COM10", "COM10.quelma" },
        { "Pad.v2", "Pad.v2.quelma" },
    };

    for (const auto& [name, fileName] : usable)
    {
        SCOPED_TRACE (name);
        const auto file = getPresetFileForName (name);
        EXPECT_EQ (file.getParentDirectory(), folder);
        EXPECT_EQ (file.getFileName(), juce::String (fileName));
    }

    // Refused are names with nothing left after cleaning, names that begin with a dot or a tilde,
    // and Windows device names in any case, with or without an extension or a trailing space.
    // "../../escape" without its slashes is "....escape", which still begins with a dot.
    for (auto* name : { "", "   ", "///", "..", ".hidden", "~", "~user", "CON", "con", "Nul.txt", "lpt1", "COM9 ",
                        "../../escape", "aux.quelma" })
    {
        SCOPED_TRACE (name);
        EXPECT_EQ (getPresetFileForName (name), juce::File());
    }

    // The two bytes are a superscript two in UTF-8. Windows also reserves LPT and COM followed by
    // a superscript 1, 2 or 3.
    EXPECT_EQ (getPresetFileForName (juce::String (juce::CharPointer_UTF8 ("lpt\xc2\xb2.txt"))), juce::File());
}

TEST (PresetFile, IsWrittenAsTheParameterTreeInIndentedXmlWithCrLfAndNoSampleAttributes)
{
    TemporaryFolder folder;
    QUELMAAudioProcessor processor;
    // A sample has to be loaded here: without one, the missing ONE_SHOT attributes further down
    // would prove nothing.
    quelma::test::loadSample (processor, folder, quelma::test::sineWave (1, 4800, 440.0, 48000.0, 0.5f), 48000.0);
    ASSERT_TRUE (processor.isOneShotLoaded());

    const auto file = folder.file ("Test.quelma");
    ASSERT_TRUE (processor.savePresetToFile (file));

    juce::MemoryBlock bytes;
    ASSERT_TRUE (file.loadFileAsData (bytes));
    const auto text = bytes.toString();

    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMETERS>\r\n  <PARAM id="));
    EXPECT_TRUE (text.endsWith ("</PARAMETERS>\r\n"));
    // With every CR LF pair taken out, a line feed or carriage return that remains must have stood
    // alone.
    EXPECT_EQ (text.replace ("\r\n", "").indexOfChar ('\n'), -1);
    EXPECT_EQ (text.replace ("\r\n", "").indexOfChar ('\r'), -1);
    EXPECT_FALSE (text.contains ("ONE_SHOT"));

    const auto xml = juce::parseXML (file);
    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "PARAMETERS");
    EXPECT_EQ (xml->getNumAttributes(), 0);
    // One element for each parameter: the 46 floats, 20 switches, 18 choices and 15 integers of
    // the layout test.
    EXPECT_EQ (xml->getNumChildElements(), 99);

    for (auto* child : xml->getChildIterator())
    {
        EXPECT_EQ (child->getTagName(), "PARAM");
        EXPECT_EQ (child->getNumAttributes(), 2);
        EXPECT_TRUE (child->hasAttribute ("id"));
        EXPECT_TRUE (child->hasAttribute ("value"));
    }

    // Counts preset files only, as the sample written by loadSample lies in the same folder. More
    // than one would mean that saving left a second file behind.
    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFiles, "*.quelma"), 1);
}

TEST (PresetFile, LoadingWhatWasSavedRestoresEveryParameter)
{
    TemporaryFolder folder;
    const auto file = folder.file ("Everything.quelma");

    QUELMAAudioProcessor source;
    scrambleAllParameters (source, 99);
    const auto saved = allValues (source);
    ASSERT_TRUE (source.savePresetToFile (file));

    QUELMAAudioProcessor target;
    // A different seed from the source's, so the target holds other values before the load and
    // cannot pass by already agreeing.
    scrambleAllParameters (target, 7);
    ASSERT_TRUE (target.loadPresetFromFile (file));

    expectAllValuesEqual (allValues (target), saved);
    // A successful load also raises this flag; the tests of refused files check that it stays
    // down.
    EXPECT_TRUE (target.resetRequested.load());
    EXPECT_EQ (target.parameters.state.getType().toString(), "PARAMETERS");
}

TEST (PresetFile, SavingAgainReplacesTheFileAndNothingIsWrittenToAFolderOrAnEmptyPath)
{
    TemporaryFolder folder;
    const auto file = folder.file ("Twice.quelma");
    QUELMAAudioProcessor processor;

    setParameter (processor, "CUTOFF", 500.0f);
    ASSERT_TRUE (processor.savePresetToFile (file));
    setParameter (processor, "CUTOFF", 2500.0f);
    ASSERT_TRUE (processor.savePresetToFile (file));

    QUELMAAudioProcessor reader;
    ASSERT_TRUE (reader.loadPresetFromFile (file));
    EXPECT_NEAR (getParameter (reader, "CUTOFF"), 2500.0f, 0.01f);
    // One file after two saves: the second took the place of the first and left no temporary or
    // backup copy.
    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFiles), 1);

    // Three targets that cannot be written: no path at all, a folder that exists, and a file whose
    // parent folder does not. Each must be reported as false.
    EXPECT_FALSE (processor.savePresetToFile (juce::File()));
    EXPECT_FALSE (processor.savePresetToFile (folder.get()));
    EXPECT_FALSE (processor.savePresetToFile (folder.file ("missing").getChildFile ("Preset.quelma")));
}

#if JUCE_LINUX || JUCE_MAC
// The limit applies to the whole process, so it is set just before the save and lifted right after
// it, ahead of any check that could end the test early.
TEST (PresetFile, AWriteThatRunsOutOfSpaceKeepsThePreviousFile)
{
    TemporaryFolder folder;
    const auto file = folder.file ("Keep.quelma");
    QUELMAAudioProcessor processor;
    ASSERT_TRUE (processor.savePresetToFile (file));

    juce::MemoryBlock before;
    ASSERT_TRUE (file.loadFileAsData (before));

    // A file size limit makes the write come up short, as a full disk does.
    rlimit previousLimit {};
    ASSERT_EQ (getrlimit (RLIMIT_FSIZE, &previousLimit), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write returns an error that the save can report.
    const auto previousHandler = std::signal (SIGXFSZ, SIG_IGN);
    rlimit smallLimit = previousLimit;
    // 1000 bytes is too little for any full preset: 99 PARAM elements take at least 23 characters
    // each, over 2200 in all, so the write fails part of the way through.
    smallLimit.rlim_cur = 1000;
    ASSERT_EQ (setrlimit (RLIMIT_FSIZE, &smallLimit), 0);

    // Makes the new content differ from the old, so that identical bytes afterwards show that the
    // old file survived rather than that the same text was written again.
    setParameter (processor, "CUTOFF", 321.0f);
    const bool saved = processor.savePresetToFile (file);

    setrlimit (RLIMIT_FSIZE, &previousLimit);
    std::signal (SIGXFSZ, previousHandler);

    EXPECT_FALSE (saved);
    juce::MemoryBlock after;
    ASSERT_TRUE (file.loadFileAsData (after));
    EXPECT_EQ (after, before);
    // The failed attempt must not leave its partial output next to the preset either.
    EXPECT_EQ (folder.get().getNumberOfChildFiles (juce::File::findFiles), 1);
}
#endif

TEST (PresetFile, AFileListingFewParametersSetsAllOthersToTheirDefaults)
{
    TemporaryFolder folder;
    const auto file = writeTextFile (folder.file ("Partial.quelma"),
                                     presetText ("PARAMETERS", "<PARAM id=\"CUTOFF\" value=\"1234.5\"/>"
                                                               "<PARAM id=\"NOT_OURS\" value=\"3\"/>"));
    QUELMAAudioProcessor processor;
    scrambleAllParameters (processor, 3);
    setParameter (processor, "ENGINE_MODE", 0.0f);
    setParameter (processor, "MIDI_CC_CUTOFF", 74.0f);

    ASSERT_TRUE (processor.loadPresetFromFile (file));

    // Each parameter not listed must be at its default, not at its scrambled value. The identifier
    // NOT_OURS belongs to no parameter and must not make the load fail.
    for (const auto& [parameterID, value] : allValues (processor))
        EXPECT_NEAR (value, parameterID == "CUTOFF" ? 1234.5f : defaultOf (processor, parameterID), 1.0e-3f)
            << parameterID;
}

TEST (PresetFile, TheRootIsMatchedInAnyCaseButTheLiveTreeKeepsItsOwnName)
{
    TemporaryFolder folder;
    const auto file =
        writeTextFile (folder.file ("Lower.quelma"), presetText ("parameters", "<PARAM id=\"DRIVE\" value=\"0.5\"/>"));
    QUELMAAudioProcessor processor;

    ASSERT_TRUE (processor.loadPresetFromFile (file));
    EXPECT_NEAR (getParameter (processor, "DRIVE"), 0.5f, 1.0e-6f);
    // The loaded tree is lower case at the root, but the name must not be taken over: files are
    // saved under the name PARAMETERS, and the live state has to keep it.
    EXPECT_EQ (processor.parameters.state.getType().toString(), "PARAMETERS");
    EXPECT_EQ (processor.parameters.copyState().getType().toString(), "PARAMETERS");
}

// Each case must be refused as a whole: load returns false, no reset is asked for and all values
// stay. Some cases would hang a reader that opens or parses the file first, so a regression can
// show up as a test that never ends.
TEST (PresetFile, AFileThatIsNotAPresetChangesNothing)
{
    TemporaryFolder folder;
    const auto goodChildren = juce::String ("<PARAM id=\"CUTOFF\" value=\"700\"/>");

    struct Case
    {
        const char* what;
        juce::File file;
    };

    // Where possible a case carries a valid CUTOFF, so that only the fault under test can cause
    // the refusal. Cutting 20 characters removes the closing tag with its line end (14) and the
    // last 6 of the child, leaving its value unclosed. The big file is well formed, but its
    // padding is 16 characters 80000 times, about 1.28 million.
    std::vector<Case> cases {
        { "missing file", folder.file ("Missing.quelma") },
        { "a folder", folder.get() },
        { "empty file", writeTextFile (folder.file ("Empty.quelma"), {}) },
        { "plain text", writeTextFile (folder.file ("Text.quelma"), "just some words") },
        { "cut-off xml",
          writeTextFile (folder.file ("Cut.quelma"), presetText ("PARAMETERS", goodChildren).dropLastCharacters (20)) },
        { "other root", writeTextFile (folder.file ("State.quelma"), presetText ("STATE", goodChildren)) },
        { "near root", writeTextFile (folder.file ("Parameter.quelma"), presetText ("PARAMETER", goodChildren)) },
        { "far too big", writeTextFile (folder.file ("Big.quelma"),
                                        presetText ("PARAMETERS", goodChildren + juce::String::repeatedString (
                                                                                     "<!-- padding -->", 80000))) },
    };

    // A declaration inside the root element sends JUCE's parser round forever.
    cases.push_back ({ "declaration inside the root",
                       writeTextFile (folder.file ("Nested.quelma"),
                                      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PARAMETERS>\r\n"
                                      "  <PARAM id=\"ARP_MODE\" value=\"2.0\"/><?xml version=\"1.0\"?>\r"
                                      "=\"CUTOFF\" value=\"1200\"/><PARAM id=\"ENGINE\" value=\"0.4\"/>\r\n"
                                      "  <PARAM id=\"A_SUSTAIN\" value=\"0.80E_") });

    // A document type naming another file would make the parser read that file (a pipe or a device
    // could never end).
    const auto definitions = writeTextFile (folder.file ("definitions.dtd"), "<!ENTITY cutoff \"700\">");
    // The definitions file exists and supplies the entity, so a parser that followed the reference
    // would end up with a complete preset and a CUTOFF of 700. The refusal must therefore come
    // from the document type itself.
    cases.push_back ({ "document type", writeTextFile (folder.file ("Doctype.quelma"),
                                                       "<?xml version=\"1.0\"?>\n<!DOCTYPE PARAMETERS SYSTEM \"" +
                                                           definitions.getFullPathName() +
                                                           "\">\n<PARAMETERS><PARAM id=\"CUTOFF\" "
                                                           "value=\"&cutoff;\"/></PARAMETERS>\n") });

    juce::MemoryBlock garbage;
    juce::Random random (5);

    // Each append makes the block one byte longer, and that byte is overwritten at once with a
    // random one. The fixed seed keeps the content the same from run to run.
    for (int i = 0; i < 4096; ++i)
        garbage.append (&i, 1), garbage[(size_t) i] = (char) random.nextInt (256);

    const auto garbageFile = folder.file ("Garbage.quelma");
    garbageFile.replaceWithData (garbage.getData(), garbage.getSize());
    cases.push_back ({ "random bytes", garbageFile });

#if JUCE_LINUX || JUCE_MAC
    // Reading a pipe would wait for a writer forever.
    const auto pipe = folder.file ("Pipe.quelma");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
    cases.push_back ({ "a pipe", pipe });
#endif

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.what);
        QUELMAAudioProcessor processor;
        // A new processor for each case, with values away from the defaults, so that a load that
        // resets the parameters before refusing is caught as well.
        scrambleAllParameters (processor, 11);
        const auto before = allValues (processor);

        EXPECT_FALSE (processor.loadPresetFromFile (testCase.file));
        EXPECT_FALSE (processor.resetRequested.load());
        expectAllValuesEqual (allValues (processor), before);
    }
}

TEST (PresetFile, ValuesAParameterCannotTakeLeaveItsDefaultAndTheRestLoads)
{
    TemporaryFolder folder;

    struct Case
    {
        juce::String value;
        float expectedCutoff; // NaN: the default
    };

    // A number's digits are counted before it is converted: 64 before the exponent and 4 in it are
    // read, anything longer is refused (an exponent of ten digits overflowed the converter).
    const auto zeros = [] (int count) { return juce::String::repeatedString ("0", count); };
    // NaN serves as a marker, which the loop finds with isnan because NaN compares unequal even to
    // itself.
    const auto useDefault = std::numeric_limits<float>::quiet_NaN();
    // Finite numbers outside the range are limited to it, while infinities fall back to the
    // default, unlike typed text, where an infinity goes to the end of the range. 1e39 is too big
    // for a float but not for a double, so it becomes 20000; 1e400 is too big for both. 6.4e-9999
    // shrinks to 0 and is raised to 30. "640." with 61 zeros has 64 digits and is read; with 62 it
    // has 65 and is refused.
    const Case cases[] = {
        { "nan", useDefault },
        { "-nan", useDefault },
        { "inf", useDefault },
        { "-inf", useDefault },
        { "1e400", useDefault },
        { "1e39", 20000.0f },
        { "1e30", 20000.0f },
        { "-1e30", 30.0f },
        { "99999999", 20000.0f },
        { "abc", useDefault },
        { "", useDefault },
        { "640", 640.0f },
        { "7.62939453125e-6040893555", useDefault },
        { "1e+2147483648", useDefault },
        { "6.4e-99999", useDefault },
        { "6.4e-9999", 30.0f },
        { "6.4e0002", 640.0f },
        { "640." + zeros (61), 640.0f },
        { "640." + zeros (62), useDefault },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.value);
        // The bad CUTOFF stands first and a good DRIVE after it, which shows that one unusable
        // value does not stop the rest from loading. ARP_OCT at 1e30 must end at 3, the top of its
        // range.
        const auto file =
            writeTextFile (folder.file ("Values.quelma"),
                           presetText ("PARAMETERS", "<PARAM id=\"CUTOFF\" value=\"" + juce::String (testCase.value) +
                                                         "\"/><PARAM id=\"DRIVE\" value=\"0.5\"/>"
                                                         "<PARAM id=\"ARP_OCT\" value=\"1e30\"/>"
                                                         "<PARAM id=\"MIDI_CC_GLIDE\" value=\"-inf\"/>"));
        QUELMAAudioProcessor processor;
        scrambleAllParameters (processor, 21);
        ASSERT_TRUE (processor.loadPresetFromFile (file));

        const auto expectedCutoff =
            std::isnan (testCase.expectedCutoff) ? defaultOf (processor, "CUTOFF") : testCase.expectedCutoff;
        EXPECT_NEAR (getParameter (processor, "CUTOFF"), expectedCutoff, 0.01f);
        EXPECT_NEAR (getParameter (processor, "DRIVE"), 0.5f, 1.0e-6f);
        EXPECT_EQ (getParameter (processor, "ARP_OCT"), 3.0f);
        EXPECT_EQ (getParameter (processor, "MIDI_CC_GLIDE"), -1.0f);

        // Looks at all parameters, not just the four in the file, so that no value that is out of
        // range or not finite reaches the state by any route.
        for (const auto& [parameterID, value] : allValues (processor))
        {
            const auto& range = processor.parameters.getParameter (parameterID)->getNormalisableRange();
            EXPECT_TRUE (std::isfinite (value) && value >= range.start && value <= range.end) << parameterID;
        }
    }
}

TEST (PresetFile, ASamplePathInTheFileLoadsThatSampleClearsAGoneOneAndKeepsTheLoadedOneOtherwise)
{
    TemporaryFolder folder;
    const auto otherSample = folder.file ("other.wav");
    ASSERT_TRUE (
        quelma::test::writeSampleFile (otherSample, quelma::test::sineWave (1, 4800, 220.0, 48000.0, 0.5f), 48000.0));
    const auto deletedSample = folder.file ("deleted.wav");
    const auto notAudio = folder.file ("notes.wav");
    ASSERT_TRUE (notAudio.replaceWithText ("RIFF but not really a wave file"));

#if JUCE_LINUX || JUCE_MAC
    const auto pipe = folder.file ("pipe.wav");
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0600), 0);
#else
    // Without named pipes the case repeats the one of a file that is not audio, which expects the
    // same result.
    const auto pipe = notAudio;
#endif

    struct Case
    {
        const char* what;
        std::optional<juce::String> path; // none: the file names no sample
        juce::String expectedPath;        // empty: no sample loaded afterwards
    };

    // loadSample writes to "sample.wav" by default, so this is the path of the sample each case
    // starts with.
    const auto firstPath = folder.file ("sample.wav").getFullPathName();
    // There are three outcomes. A readable file at an absolute path replaces the loaded sample; an
    // absolute path with no file behind it, or with a folder, clears it; anything else leaves it
    // alone. "other.wav" does exist beside the preset, so keeping the first sample shows that
    // relative paths are not looked up there.
    const Case cases[] = {
        { "no sample named", std::nullopt, firstPath },
        { "an empty path", juce::String(), firstPath },
        { "another sample", otherSample.getFullPathName(), otherSample.getFullPathName() },
        { "a file that is gone", deletedSample.getFullPathName(), {} },
        { "a folder", folder.get().getFullPathName(), {} },
        // A preset never carries its sample into a later save: one that cannot be read keeps the loaded one.
        { "a file that is not audio", notAudio.getFullPathName(), firstPath },
        { "a pipe", pipe.getFullPathName(), firstPath },
        { "a relative path", juce::String ("other.wav"), firstPath },
        { "a home-relative path", juce::String ("~/other.wav"), firstPath },
    };

    for (const auto& testCase : cases)
    {
        SCOPED_TRACE (testCase.what);
        QUELMAAudioProcessor processor;
        quelma::test::loadSample (processor, folder, quelma::test::sineWave (1, 4800, 440.0, 48000.0, 0.5f), 48000.0);

        auto root = std::make_unique<juce::XmlElement> ("PARAMETERS");

        if (testCase.path.has_value())
        {
            root->setAttribute ("ONE_SHOT_PATH", *testCase.path);
            // The name has no link to the file, so a load that took it for a path or depended on
            // it would show.
            root->setAttribute ("ONE_SHOT_NAME", "a name that is never used");
        }

        auto* drive = root->createNewChildElement ("PARAM");
        drive->setAttribute ("id", "DRIVE");
        drive->setAttribute ("value", 0.5);
        const auto file = folder.file ("Sample.quelma");
        ASSERT_TRUE (root->writeTo (file));

        ASSERT_TRUE (processor.loadPresetFromFile (file));
        EXPECT_EQ (processor.isOneShotLoaded(), testCase.expectedPath.isNotEmpty());
        EXPECT_EQ (processor.getOneShotPath(), testCase.expectedPath);
        // Both attributes must be gone from the live tree after the load, or the next save would
        // write them into a preset.
        EXPECT_FALSE (processor.parameters.state.hasProperty ("ONE_SHOT_PATH"));
        EXPECT_FALSE (processor.parameters.state.hasProperty ("ONE_SHOT_NAME"));
        EXPECT_NEAR (getParameter (processor, "DRIVE"), 0.5f, 1.0e-6f);
    }
}

TEST (PresetFile, AHeldNoteKeepsSoundingWhenALoadIsRefused)
{
    TemporaryFolder folder;
    const auto notAPreset = writeTextFile (folder.file ("Other.quelma"), presetText ("STATE", {}));
    auto processor = quelma::test::makeDrySynth();

    quelma::test::RenderOptions options;
    options.sampleRate = 48000.0;
    std::optional<bool> loaded;
    options.beforeBlock = [&] (juce::int64 blockStart, juce::MidiBuffer&)
    {
        // Tries the load once, before the first block that starts at or after 24000 samples, which
        // is 0.5 s at 48 kHz. The optional doubles as the record that the attempt was made, so
        // later blocks skip it.
        if (blockStart >= 24000 && ! loaded.has_value())
            loaded = processor->loadPresetFromFile (notAPreset);
    };

    const auto audio = quelma::test::render (*processor, { { 0.0, 57, 0.8f } }, 1.0, options);

    ASSERT_TRUE (loaded.has_value());
    EXPECT_FALSE (*loaded);
    // The first window runs from 0.3 s to 0.5 s and ends where the load is tried; the second runs
    // from 0.7 s to 0.9 s, well after it.
    const auto before = quelma::test::rms (audio, 0, 14400, 9600);
    const auto after = quelma::test::rms (audio, 0, 33600, 9600);
    EXPECT_GT (before, 0.01f);
    // Half the earlier level leaves room for the note's own decay and movement, but not for a note
    // that was cut off.
    EXPECT_GT (after, 0.5f * before);
}

} // namespace presetFileTests
