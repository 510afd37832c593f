/*
 * Pins the contents of the factory bank against tables written out by hand. One table holds the
 * names, categories and sizes in bank order, another the count and extremes of the values for
 * every identifier, and a third a few presets in full. The tests read the bank through
 * getFactoryPresets and look settings up with findPreset and findSetting; a processor is built in
 * just one of them, for its parameter ranges. The tables overlap, so a change to one setting in
 * the bank can require changes in several of them.
 */
#include "TestSupport.h"
#include "presets/FactoryPresets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

namespace factoryPresetBankTests
{

namespace
{
// One row for a preset; the row's position must equal the preset's index in the bank.
struct BankEntry
{
    const char* category;
    const char* name;
    // How many settings the preset lists, not how many parameters it ends up affecting. The column
    // adds up to the 1506 checked below.
    size_t numValues;
};

// clang-format off
const BankEntry expectedBank[] {
    { "INIT", "Init QUELMA", 10 },
    { "BASS", "Sub Foundation", 22 },
    { "BASS", "Reese Cartel", 28 },
    { "BASS", "Acid Squelch", 23 },
    { "BASS", "Wobble Dealer", 24 },
    { "BASS", "Growl Machine", 29 },
    { "BASS", "Rubber Pluck Bass", 22 },
    { "BASS", "Dark Analog Mono", 23 },
    { "BASS", "808 Sub Slide", 20 },
    { "BASS", "Neon Saw Bass", 27 },
    { "LEAD", "Neon Lead", 27 },
    { "LEAD", "Hyper Saw Lead", 24 },
    { "LEAD", "Glass Square", 26 },
    { "LEAD", "Screamer", 27 },
    { "LEAD", "Ethereal Whistle", 24 },
    { "LEAD", "Hollow Reed", 23 },
    { "LEAD", "Trance Anthem", 23 },
    { "LEAD", "Soft Triangle Lead", 23 },
    { "LEAD", "Cyber Brass", 24 },
    { "PAD", "Aurora Pad", 29 },
    { "PAD", "Midnight Strings", 27 },
    { "PAD", "Glass Choir", 26 },
    { "PAD", "Dark Cathedral", 28 },
    { "PAD", "Warm Analog Pad", 24 },
    { "PAD", "Frozen Air", 24 },
    { "PAD", "Vyrid Haze", 24 },
    { "PAD", "Soft Synth Wash", 24 },
    { "PAD", "Deep Space", 30 },
    { "PLUCK", "Crystal Pluck", 24 },
    { "PLUCK", "Saw Pluck", 25 },
    { "PLUCK", "Neon Bell", 21 },
    { "PLUCK", "Digital Marimba", 22 },
    { "PLUCK", "Wire Pizzicato", 22 },
    { "PLUCK", "Koto Echo", 24 },
    { "PLUCK", "Soft Mallet", 22 },
    { "PLUCK", "Digital Harp", 26 },
    { "KEYS", "Neon EP", 25 },
    { "KEYS", "Velvet Organ", 22 },
    { "KEYS", "Analog Clav", 21 },
    { "KEYS", "Soft Piano Synth", 22 },
    { "KEYS", "Dream Keys", 26 },
    { "KEYS", "Vyrid Keys", 21 },
    { "KEYS", "Lofi Tape Keys", 23 },
    { "ARP", "Neon Runner", 29 },
    { "ARP", "Crystal Steps", 28 },
    { "ARP", "Dark Sequence", 28 },
    { "ARP", "Trance Gate Arp", 30 },
    { "ARP", "Pulse Cascade", 26 },
    { "ARP", "Random Sparks", 29 },
    { "ARP", "Bass Arp Machine", 25 },
    { "ARP", "Brisko Pulse", 29 },
    { "FX", "Noise Riser", 22 },
    { "FX", "Alien Signal", 26 },
    { "FX", "Impact Dust", 23 },
    { "FX", "Deep Sweep", 26 },
    { "FX", "Plasma Drone", 25 },
    { "FX", "Radio Static", 20 },
    { "SIGNATURE", "QUELMA Prime", 25 },
    { "SIGNATURE", "Brisko Noir", 29 },
    { "SIGNATURE", "Brisko Motion", 26 },
    { "SIGNATURE", "Vyrid Dream", 29 }
};

// How many presets set each identifier, and the least and the greatest value they set.
struct Extent
{
    const char* parameterID;
    int numPresets;
    // Both bounds are compared exactly and must be reached by some preset; they are not the limits
    // of the parameter. OSC2_ON has 0 for both, because presets list it solely to switch the
    // oscillator off.
    float least;
    float greatest;
};

// Also serves as the list of identifiers a preset may set, so a new identifier needs a row here
// and a higher count in the test that expects 51. The preset counts add up to the same 1506
// settings as the sizes in expectedBank.
const Extent expectedExtents[] {
    { "OSC1_WAVE", 60, 0.0f, 3.0f },
    { "F_SUSTAIN", 42, 0.0f, 1.0f },
    { "CHORUS_MIX", 61, 0.0f, 0.5f },
    { "OSC1_OCT", 16, -2.0f, -1.0f },
    { "F_RELEASE", 5, 0.6f, 2.5f },
    { "DELAY_FB", 9, 0.35f, 0.55f },
    { "OSC1_LEVEL", 60, 0.3f, 0.8f },
    { "F_AMOUNT", 61, 0.0f, 0.9f },
    { "DELAY_MIX", 61, 0.0f, 0.35f },
    { "OSC2_ON", 8, 0.0f, 0.0f },
    { "A_ATTACK", 60, 0.001f, 4.0f },
    { "DELAY_RATE", 31, 1.0f, 3.0f },
    { "OSC2_WAVE", 53, 0.0f, 3.0f },
    { "A_DECAY", 44, 0.1f, 4.0f },
    { "REVERB_SIZE", 30, 0.4f, 0.92f },
    { "OSC2_OCT", 24, -1.0f, 1.0f },
    { "A_SUSTAIN", 60, 0.0f, 1.0f },
    { "REVERB_DAMP", 6, 0.4f, 0.6f },
    { "OSC2_SEMI", 2, 12.0f, 12.0f },
    { "A_RELEASE", 60, 0.08f, 3.5f },
    { "REVERB_MIX", 61, 0.0f, 0.5f },
    { "OSC2_FINE", 50, -14.0f, 18.0f },
    { "UNISON", 30, 2.0f, 7.0f },
    { "ARP_ON", 8, 1.0f, 1.0f },
    { "OSC2_LEVEL", 53, 0.14f, 0.55f },
    { "DETUNE", 30, 0.06f, 0.6f },
    { "ARP_MODE", 8, 0.0f, 3.0f },
    { "SUB_LEVEL", 61, 0.0f, 0.35f },
    { "SPREAD", 30, 0.35f, 1.0f },
    { "ARP_RATE", 8, 3.0f, 4.0f },
    { "NOISE_LEVEL", 5, 0.04f, 0.45f },
    { "LFO1_RATE", 7, 0.1f, 7.0f },
    { "ARP_OCT", 8, 1.0f, 3.0f },
    { "FILTER_TYPE", 1, 2.0f, 2.0f },
    { "LFO1_AMT", 10, 0.08f, 0.75f },
    { "LFO1_SYNC", 3, 1.0f, 1.0f },
    { "CUTOFF", 61, 200.0f, 12000.0f },
    { "LFO2_RATE", 12, 0.8f, 9.0f },
    { "LFO1_SYNC_RATE", 3, 2.0f, 3.0f },
    { "RESONANCE", 60, 0.0f, 0.82f },
    { "LFO2_AMT", 12, 0.03f, 0.6f },
    { "MONO_MODE", 15, 1.0f, 1.0f },
    { "DRIVE", 61, 0.0f, 0.65f },
    { "ZIRK_CORE", 61, 0.0f, 0.8f },
    { "LEGATO", 1, 0.0f, 0.0f },
    { "F_ATTACK", 30, 0.001f, 4.5f },
    { "CHORUS_RATE", 2, 0.35f, 0.6f },
    { "GLIDE", 15, 0.02f, 0.12f },
    { "F_DECAY", 42, 0.1f, 4.0f },
    { "CHORUS_DEPTH", 4, 0.4f, 0.6f },
    { "MASTER", 1, -8.0f, -8.0f }
};

// Matched to the bank by name, so the rows need not follow the bank's order; within a preset the
// settings must.
struct ReferencePreset
{
    const char* name;
    std::vector<PresetValue> values;
};

// Presets whose every setting is fixed, in the order written.
const ReferencePreset referencePresets[] {
    { "Init QUELMA", {
        { "OSC2_ON", 0.0f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 12000.0f }, { "DRIVE", 0.0f }, { "ZIRK_CORE", 0.0f },
        { "F_AMOUNT", 0.0f }, { "MASTER", -8.0f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.0f },
        { "REVERB_MIX", 0.0f }
    } },
    { "808 Sub Slide", {
        { "OSC1_WAVE", 0.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.8f }, { "OSC2_ON", 0.0f },
        { "SUB_LEVEL", 0.35f }, { "CUTOFF", 1400.0f }, { "RESONANCE", 0.02f }, { "F_AMOUNT", 0.0f },
        { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 1.6f },
        { "A_SUSTAIN", 0.12f }, { "A_RELEASE", 0.25f }, { "MONO_MODE", 1.0f }, { "LEGATO", 0.0f },
        { "GLIDE", 0.12f }, { "CHORUS_MIX", 0.0f }, { "DELAY_MIX", 0.0f }, { "REVERB_MIX", 0.0f }
    } },
    { "Hyper Saw Lead", {
        { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 1.0f }, { "OSC2_SEMI", 12.0f },
        { "OSC2_FINE", -6.0f }, { "OSC2_LEVEL", 0.28f }, { "SUB_LEVEL", 0.0f }, { "UNISON", 7.0f },
        { "DETUNE", 0.3f }, { "SPREAD", 0.9f }, { "CUTOFF", 3200.0f }, { "RESONANCE", 0.15f }, { "F_DECAY", 0.35f },
        { "F_SUSTAIN", 0.55f }, { "F_AMOUNT", 0.3f }, { "DRIVE", 0.18f }, { "ZIRK_CORE", 0.35f },
        { "A_ATTACK", 0.004f }, { "A_SUSTAIN", 0.88f }, { "A_RELEASE", 0.3f }, { "CHORUS_MIX", 0.12f },
        { "DELAY_MIX", 0.15f }, { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.25f }
    } },
    { "Deep Space", {
        { "OSC1_WAVE", 0.0f }, { "OSC1_OCT", -1.0f }, { "OSC1_LEVEL", 0.45f }, { "OSC2_WAVE", 1.0f },
        { "OSC2_FINE", -7.0f }, { "OSC2_LEVEL", 0.38f }, { "SUB_LEVEL", 0.3f }, { "UNISON", 5.0f },
        { "DETUNE", 0.28f }, { "SPREAD", 0.9f }, { "CUTOFF", 900.0f }, { "RESONANCE", 0.12f }, { "F_ATTACK", 2.5f },
        { "F_DECAY", 3.0f }, { "F_SUSTAIN", 0.5f }, { "F_RELEASE", 2.5f }, { "F_AMOUNT", 0.35f }, { "DRIVE", 0.1f },
        { "ZIRK_CORE", 0.35f }, { "A_ATTACK", 2.5f }, { "A_DECAY", 1.5f }, { "A_SUSTAIN", 0.85f },
        { "A_RELEASE", 3.5f }, { "CHORUS_MIX", 0.15f }, { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 1.0f },
        { "DELAY_FB", 0.5f }, { "REVERB_SIZE", 0.92f }, { "REVERB_DAMP", 0.5f }, { "REVERB_MIX", 0.5f }
    } },
    { "Koto Echo", {
        { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 3.0f }, { "OSC2_FINE", 5.0f },
        { "OSC2_LEVEL", 0.4f }, { "SUB_LEVEL", 0.0f }, { "CUTOFF", 800.0f }, { "RESONANCE", 0.2f },
        { "F_ATTACK", 0.001f }, { "F_DECAY", 0.3f }, { "F_SUSTAIN", 0.0f }, { "F_AMOUNT", 0.6f }, { "DRIVE", 0.1f },
        { "ZIRK_CORE", 0.3f }, { "A_ATTACK", 0.001f }, { "A_DECAY", 0.7f }, { "A_SUSTAIN", 0.0f },
        { "A_RELEASE", 0.35f }, { "CHORUS_MIX", 0.08f }, { "DELAY_MIX", 0.25f }, { "DELAY_RATE", 3.0f },
        { "DELAY_FB", 0.35f }, { "REVERB_SIZE", 0.5f }, { "REVERB_MIX", 0.3f }
    } },
    { "Lofi Tape Keys", {
        { "OSC1_WAVE", 3.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 0.0f }, { "OSC2_FINE", -4.0f },
        { "OSC2_LEVEL", 0.3f }, { "SUB_LEVEL", 0.0f }, { "NOISE_LEVEL", 0.04f }, { "CUTOFF", 2200.0f },
        { "RESONANCE", 0.05f }, { "F_AMOUNT", 0.1f }, { "DRIVE", 0.18f }, { "ZIRK_CORE", 0.6f },
        { "A_ATTACK", 0.004f }, { "A_DECAY", 1.0f }, { "A_SUSTAIN", 0.5f }, { "A_RELEASE", 0.4f },
        { "LFO2_RATE", 0.8f }, { "LFO2_AMT", 0.12f }, { "CHORUS_RATE", 0.35f }, { "CHORUS_DEPTH", 0.6f },
        { "CHORUS_MIX", 0.5f }, { "DELAY_MIX", 0.12f }, { "REVERB_MIX", 0.25f }
    } },
    { "Trance Gate Arp", {
        { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.55f }, { "OSC2_WAVE", 1.0f }, { "OSC2_FINE", -7.0f },
        { "OSC2_LEVEL", 0.35f }, { "SUB_LEVEL", 0.0f }, { "UNISON", 3.0f }, { "DETUNE", 0.14f }, { "SPREAD", 0.7f },
        { "CUTOFF", 2500.0f }, { "RESONANCE", 0.18f }, { "F_ATTACK", 0.001f }, { "F_DECAY", 0.1f },
        { "F_SUSTAIN", 0.3f }, { "F_AMOUNT", 0.2f }, { "DRIVE", 0.15f }, { "ZIRK_CORE", 0.3f },
        { "A_ATTACK", 0.002f }, { "A_DECAY", 0.15f }, { "A_SUSTAIN", 0.3f }, { "A_RELEASE", 0.1f },
        { "ARP_ON", 1.0f }, { "ARP_MODE", 0.0f }, { "ARP_RATE", 4.0f }, { "ARP_OCT", 2.0f }, { "CHORUS_MIX", 0.1f },
        { "DELAY_MIX", 0.3f }, { "DELAY_RATE", 3.0f }, { "DELAY_FB", 0.4f }, { "REVERB_MIX", 0.25f }
    } },
    { "Radio Static", {
        { "OSC1_WAVE", 0.0f }, { "OSC1_LEVEL", 0.3f }, { "OSC2_ON", 0.0f }, { "SUB_LEVEL", 0.0f },
        { "NOISE_LEVEL", 0.45f }, { "FILTER_TYPE", 2.0f }, { "CUTOFF", 3500.0f }, { "RESONANCE", 0.6f },
        { "F_AMOUNT", 0.0f }, { "DRIVE", 0.2f }, { "ZIRK_CORE", 0.3f }, { "LFO1_RATE", 7.0f }, { "LFO1_AMT", 0.4f },
        { "A_ATTACK", 0.05f }, { "A_SUSTAIN", 1.0f }, { "A_RELEASE", 0.3f }, { "CHORUS_MIX", 0.0f },
        { "DELAY_MIX", 0.2f }, { "DELAY_RATE", 3.0f }, { "REVERB_MIX", 0.25f }
    } },
    { "QUELMA Prime", {
        { "OSC1_WAVE", 1.0f }, { "OSC1_LEVEL", 0.6f }, { "OSC2_WAVE", 2.0f }, { "OSC2_FINE", 7.0f },
        { "OSC2_LEVEL", 0.36f }, { "SUB_LEVEL", 0.1f }, { "UNISON", 5.0f }, { "DETUNE", 0.16f }, { "SPREAD", 0.75f },
        { "CUTOFF", 1800.0f }, { "RESONANCE", 0.25f }, { "F_DECAY", 0.35f }, { "F_SUSTAIN", 0.35f },
        { "F_AMOUNT", 0.45f }, { "DRIVE", 0.3f }, { "ZIRK_CORE", 0.6f }, { "A_ATTACK", 0.005f }, { "A_DECAY", 0.4f },
        { "A_SUSTAIN", 0.8f }, { "A_RELEASE", 0.4f }, { "CHORUS_MIX", 0.25f }, { "DELAY_MIX", 0.2f },
        { "DELAY_RATE", 3.0f }, { "REVERB_SIZE", 0.55f }, { "REVERB_MIX", 0.25f }
    } }
};
// clang-format on

const FactoryPreset* findPreset (const char* name)
{
    // Compares the text, as the names are plain character pointers. The result points into the
    // bank, and the first of two equal names would win.
    for (const auto& preset : getFactoryPresets())
        if (std::strcmp (preset.name, name) == 0)
            return &preset;

    return nullptr;
}

const PresetValue* findSetting (const FactoryPreset& preset, const char* parameterID)
{
    // A null result means the preset does not list the parameter, which differs from listing it
    // with the value 0. Tests below rely on that difference, for example to tell a preset without
    // MONO_MODE from one that sets it.
    for (const auto& setting : preset.values)
        if (std::strcmp (setting.parameterID, parameterID) == 0)
            return &setting;

    return nullptr;
}

std::set<std::string> namesOfPresetsSetting (const char* parameterID)
{
    // A set drops the bank order, so callers can compare it with names written in any order.
    std::set<std::string> names;

    for (const auto& preset : getFactoryPresets())
        if (findSetting (preset, parameterID) != nullptr)
            names.insert (preset.name);

    return names;
}
} // namespace

TEST (FactoryBank, IsBuiltOnceWithItsNamesCategoriesAndSizesInOrder)
{
    const auto& bank = getFactoryPresets();
    // Compares addresses: a bank rebuilt or copied on the second call would fail even with equal
    // contents.
    EXPECT_EQ (&bank, &getFactoryPresets());
    // Must stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ (bank.size(), std::size (expectedBank));

    size_t totalSettings = 0;

    for (size_t i = 0; i < bank.size(); ++i)
    {
        SCOPED_TRACE (expectedBank[i].name);
        // Compares the characters; EXPECT_EQ on these pointers would compare addresses.
        EXPECT_STREQ (bank[i].name, expectedBank[i].name);
        EXPECT_STREQ (bank[i].category, expectedBank[i].category);
        EXPECT_EQ (bank[i].values.size(), expectedBank[i].numValues);
        totalSettings += bank[i].values.size();
    }

    // Guards the table as well: a size changed in both the bank and expectedBank still fails until
    // this total follows.
    EXPECT_EQ (totalSettings, 1506u);
}

TEST (FactoryBank, ReferencePresetsHoldExactlyTheirSettingsInOrder)
{
    for (const auto& reference : referencePresets)
    {
        SCOPED_TRACE (reference.name);
        const auto* preset = findPreset (reference.name);
        // Both assertions protect the code after them: the pointer is dereferenced next, and the
        // loop indexes both lists by the length of the reference.
        ASSERT_NE (preset, nullptr);
        ASSERT_EQ (preset->values.size(), reference.values.size());

        for (size_t i = 0; i < reference.values.size(); ++i)
        {
            EXPECT_STREQ (preset->values[i].parameterID, reference.values[i].parameterID);
            // No tolerance, since the bank's raw numbers are read here without passing through a
            // parameter's normalised scale.
            EXPECT_EQ (preset->values[i].value, reference.values[i].value) << reference.values[i].parameterID;
        }
    }
}

TEST (FactoryBank, EverySettingIsAKnownIdentifierOncePerPresetAndInsideItsRange)
{
    // Inserting into a set removes repeated identifiers, so a size of 51 confirms that the table
    // names 51 different ones; a row overwritten with a copy of another would give 50.
    std::set<std::string> allowed;

    for (const auto& extent : expectedExtents)
        allowed.insert (extent.parameterID);

    ASSERT_EQ (allowed.size(), 51u);
    // Built just for its parameter ranges; no preset is applied.
    QUELMAAudioProcessor processor;

    for (const auto& preset : getFactoryPresets())
    {
        SCOPED_TRACE (preset.name);
        // The bounds are the sizes actually reached: 10 for Init QUELMA, 30 for Deep Space and
        // Trance Gate Arp.
        EXPECT_GE (preset.values.size(), 10u);
        EXPECT_LE (preset.values.size(), 30u);
        std::set<std::string> seen;

        for (const auto& setting : preset.values)
        {
            EXPECT_TRUE (allowed.count (setting.parameterID) == 1) << setting.parameterID;
            // insert reports false in second when the identifier was already there. A repeat would
            // also stay hidden from findSetting, which stops at the first match.
            EXPECT_TRUE (seen.insert (setting.parameterID).second) << setting.parameterID << " repeats";

            auto* parameter = processor.parameters.getParameter (setting.parameterID);
            // Stops before the null pointer is used; this happens when an identifier is unknown to
            // the processor, even if the table lists it.
            ASSERT_NE (parameter, nullptr) << setting.parameterID;
            const auto& range = parameter->getNormalisableRange();
            // Checks the raw setting with both ends allowed. Applying a preset is expected to snap
            // values into range, so a setting outside it could go unnoticed in the tests of the
            // applied values.
            EXPECT_GE (setting.value, range.start) << setting.parameterID;
            EXPECT_LE (setting.value, range.end) << setting.parameterID;
        }
    }
}

TEST (FactoryBank, EachIdentifierIsSetByItsNumberOfPresetsBetweenItsLeastAndGreatestValue)
{
    for (const auto& extent : expectedExtents)
    {
        SCOPED_TRACE (extent.parameterID);
        int numPresets = 0;
        // Starting from the opposite extremes lets the first setting found replace both. The
        // greatest must start at lowest and not at min, which is the smallest positive normal
        // float: OSC1_OCT lies between -2 and -1, so its greatest value of -1 would be missed.
        auto least = std::numeric_limits<float>::max();
        auto greatest = std::numeric_limits<float>::lowest();

        for (const auto& preset : getFactoryPresets())
            if (const auto* setting = findSetting (preset, extent.parameterID))
            {
                // Counts presets and not settings, as findSetting gives at most one setting for a
                // preset.
                ++numPresets;
                least = std::min (least, setting->value);
                greatest = std::max (greatest, setting->value);
            }

        EXPECT_EQ (numPresets, extent.numPresets);
        EXPECT_EQ (least, extent.least);
        EXPECT_EQ (greatest, extent.greatest);
    }
}

TEST (FactoryBank, EveryPresetSetsTheCoreOfTheSoundAndOnlyChosenOnesSetTheRest)
{
    // These lists mirror the counts in expectedExtents: the eight here have 61 presets, the six
    // below have 60, all but Init QUELMA.
    const char* setByAll[] = { "SUB_LEVEL", "CUTOFF",     "DRIVE",     "ZIRK_CORE",
                               "F_AMOUNT",  "CHORUS_MIX", "DELAY_MIX", "REVERB_MIX" };
    const char* setByAllButInit[] = { "OSC1_WAVE", "OSC1_LEVEL", "RESONANCE", "A_ATTACK", "A_SUSTAIN", "A_RELEASE" };

    for (const auto& preset : getFactoryPresets())
    {
        SCOPED_TRACE (preset.name);
        const bool isInit = std::strcmp (preset.name, "Init QUELMA") == 0;
        // Ties name and category in both directions: no other preset may use INIT, and this one
        // must.
        EXPECT_EQ (std::strcmp (preset.category, "INIT") == 0, isInit);

        for (auto* parameterID : setByAll)
            EXPECT_NE (findSetting (preset, parameterID), nullptr) << parameterID;

        // Comparing two truth values demands the setting in the other presets and forbids it in
        // Init QUELMA.
        for (auto* parameterID : setByAllButInit)
            EXPECT_EQ (findSetting (preset, parameterID) != nullptr, ! isInit) << parameterID;

        // The arpeggiator: all four settings in the ARP presets, none elsewhere.
        const bool isArp = std::strcmp (preset.category, "ARP") == 0;

        for (auto* parameterID : { "ARP_ON", "ARP_MODE", "ARP_RATE", "ARP_OCT" })
            EXPECT_EQ (findSetting (preset, parameterID) != nullptr, isArp) << parameterID;

        // The values are read through the pointer directly, so this is limited to presets that
        // must have them.
        if (isArp)
        {
            EXPECT_EQ (findSetting (preset, "ARP_ON")->value, 1.0f);
            // Stricter than the extent of 3 to 4 in the table, which would let 3.5 pass.
            EXPECT_TRUE (findSetting (preset, "ARP_RATE")->value == 3.0f ||
                         findSetting (preset, "ARP_RATE")->value == 4.0f);
        }

        // Mono mode always comes with its glide time.
        EXPECT_EQ (findSetting (preset, "MONO_MODE") != nullptr, findSetting (preset, "GLIDE") != nullptr);

        // The second oscillator is either switched off or given a wave and a level.
        const bool osc2Off = findSetting (preset, "OSC2_ON") != nullptr;
        // Listing OSC2_ON counts as off whatever its value, which holds because expectedExtents
        // allows it no value but 0. The numbers agree: 8 presets list OSC2_ON and the other 53
        // list the wave and the level.
        EXPECT_EQ (findSetting (preset, "OSC2_WAVE") != nullptr, ! osc2Off);
        EXPECT_EQ (findSetting (preset, "OSC2_LEVEL") != nullptr, ! osc2Off);
    }

    // Six leads, to which the loop adds the nine bass presets, making the 15 that expectedExtents
    // gives for MONO_MODE. Bass Arp Machine is not among them, as its category is ARP.
    std::set<std::string> expectedMono { "Neon Lead",        "Glass Square", "Screamer",
                                         "Ethereal Whistle", "Hollow Reed",  "Soft Triangle Lead" };

    for (const auto& preset : getFactoryPresets())
        if (std::strcmp (preset.category, "BASS") == 0)
            expectedMono.insert (preset.name);

    // Whole sets are compared, so a missing preset fails as well as an extra one.
    EXPECT_EQ (namesOfPresetsSetting ("MONO_MODE"), expectedMono);
    EXPECT_EQ (namesOfPresetsSetting ("LEGATO"), std::set<std::string> { "808 Sub Slide" });
    EXPECT_EQ (namesOfPresetsSetting ("FILTER_TYPE"), std::set<std::string> { "Radio Static" });
    EXPECT_EQ (namesOfPresetsSetting ("MASTER"), std::set<std::string> { "Init QUELMA" });
    // The extra parentheses keep the commas between the names from splitting the macro's
    // arguments; the one-name sets above need none.
    EXPECT_EQ (namesOfPresetsSetting ("OSC2_ON"),
               (std::set<std::string> { "Init QUELMA", "Acid Squelch", "Rubber Pluck Bass", "808 Sub Slide",
                                        "Bass Arp Machine", "Noise Riser", "Impact Dust", "Radio Static" }));
}

} // namespace factoryPresetBankTests
