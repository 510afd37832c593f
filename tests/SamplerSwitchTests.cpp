// Switches a player makes while sample voices sound: the loop, the direction, the engine source and the
// sample itself, in poly, mono and legato. Whatever moves, no voice outlives its key, and a voice that
// the switch does not concern sounds exactly as it would have without it.

#include "OneShotTestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace samplerSwitchTests
{

using namespace quelma::test;

namespace
{
constexpr double rate = 48000.0;
constexpr int blockSize = 512;

int at (double seconds)
{
    return (int) std::lround (seconds * rate);
}

// Where a change made between two blocks takes effect: the first block starting at or after its time.
int blockAt (double seconds)
{
    return (at (seconds) + blockSize - 1) / blockSize * blockSize;
}

using Settings = std::vector<std::pair<const char*, float>>;

Settings operator+ (Settings a, const Settings& b)
{
    a.insert (a.end(), b.begin(), b.end());
    return a;
}

struct PlayStyle
{
    const char* name;
    Settings settings;
};

const PlayStyle playStyles[]{
    { "poly", { { "MONO_MODE", 0.0f } } },
    { "mono", { { "MONO_MODE", 1.0f }, { "LEGATO", 0.0f } } },
    { "legato", { { "MONO_MODE", 1.0f }, { "LEGATO", 1.0f } } },
};

// The sampler alone, and beside a synthesiser that sounds nothing.
const PlayStyle engineSources[]{
    { "SAMPLE", { { "ENGINE_MODE", 1.0f } } },
    { "HYBRID",
      { { "ENGINE_MODE", 2.0f },
        { "OSC1_ON", 0.0f },
        { "OSC2_ON", 0.0f },
        { "SUB_LEVEL", 0.0f },
        { "NOISE_LEVEL", 0.0f } } },
};

// A change made between two blocks, as a host or the editor makes it.
struct Change
{
    double time;
    std::function<void (QUELMAAudioProcessor&)> apply;
};

Change setAt (double time, const char* id, float value)
{
    return { time, [id, value] (QUELMAAudioProcessor& p) { EXPECT_TRUE (setParameter (p, id, value)) << id; } };
}

struct Scene
{
    Settings settings;
    std::vector<Change> changes;
    std::vector<NoteEvent> keys;
    double seconds = 2.5;
};

struct Played
{
    juce::AudioBuffer<float> audio;
    // At each block's start: the sampler's sounding voices, and the keys its mono play holds.
    std::vector<int> activeVoices, heldKeys;

    int activeAt (double seconds) const { return activeVoices[(size_t) (blockAt (seconds) / blockSize)]; }
    int heldAt (double seconds) const { return heldKeys[(size_t) (blockAt (seconds) / blockSize)]; }
};

constexpr const char* sampleName = "sample.wav";

// Renders a scene on a fresh, dry sampler with one second of a 220 Hz sine loaded (key 60 plays it at
// its own rate), every change applied where it falls.
Played play (const Scene& scene, const TemporaryFolder& folder)
{
    auto processor = makeDrySampler();
    loadSample (*processor, folder, sineWave (2, at (1.0), 220.0, rate, 0.5f), rate, sampleName);
    for (const auto& [id, value] : scene.settings)
        EXPECT_TRUE (setParameter (*processor, id, value)) << id;

    Played played;
    size_t applied = 0;
    RenderOptions options;
    options.sampleRate = rate;
    options.blockSize = blockSize;
    options.beforeBlock = [&] (juce::int64 start, juce::MidiBuffer&)
    {
        for (const auto& change : scene.changes)
            if (blockAt (change.time) == start)
            {
                change.apply (*processor);
                ++applied;
            }

        played.activeVoices.push_back (processor->getOneShotSampler().getNumActiveVoices());
        played.heldKeys.push_back (processor->getOneShotSampler().getNumHeldNotes());
    };

    played.audio = render (*processor, scene.keys, scene.seconds, options);
    EXPECT_EQ (applied, scene.changes.size()) << "a change lies outside the scene";
    return played;
}

float decibels (float gain)
{
    return juce::Decibels::gainToDecibels (gain, -200.0f);
}
} // namespace

// The loop holds a voice while its key is down. Switched on after the key went up, it leaves the voice
// playing the region out as the one-shot it was, exactly as without the switch; switched on while the
// key is held, the voice loops until the key goes up, exactly as with the loop on all along.
TEST (SamplerSwitches, TheLoopHoldsAVoiceOnlyWhileItsKeyIsDown)
{
    const Settings arpeggio{ { "ARP_ON", 1.0f }, { "ARP_RATE", 4.0f }, { "ARP_OCT", 2.0f } };
    const std::vector<NoteEvent> letGo{ { 0.1, 60, 0.8f }, { 0.3, 60, 0.0f } };
    const std::vector<NoteEvent> held{ { 0.1, 60, 0.8f }, { 1.6, 60, 0.0f } };
    constexpr double loopOn = 0.5;
    TemporaryFolder folder;

    for (const auto& source : engineSources)
        for (const auto& style : playStyles)
            for (const bool arpeggiated : { false, true })
                for (const bool keyHeld : { false, true })
                {
                    SCOPED_TRACE (juce::String (source.name) + ", " + style.name +
                                  (arpeggiated ? ", arpeggiated" : "") + (keyHeld ? ", key held" : ", key let go"));
                    const auto settings = source.settings + style.settings + (arpeggiated ? arpeggio : Settings{});
                    const auto& keys = keyHeld ? held : letGo;

                    const auto switched = play ({ settings, { setAt (loopOn, "SAMPLE_LOOP", 1.0f) }, keys }, folder);
                    // Let go: as if the loop had stayed off. Held: as if it had been on all along.
                    const auto expected =
                        play ({ settings + Settings{ { "SAMPLE_LOOP", keyHeld ? 1.0f : 0.0f } }, {}, keys }, folder);

                    EXPECT_GT (rms (switched.audio, 0, at (0.35), at (0.1)), 0.05f); // it sounds at the switch
                    // (Held, the arpeggio's earlier notes went up before the switch and ring on unlooped.)
                    if (! (arpeggiated && keyHeld))
                        EXPECT_EQ (largestDifference (switched.audio, expected.audio), 0.0f);

                    if (keyHeld)
                        EXPECT_GT (rms (switched.audio, 0, at (1.3), at (0.2)), 0.05f); // on past the region's end
                    EXPECT_EQ (switched.activeAt (1.7), 0) << "a voice sounds on after its key and its region ended";
                    EXPECT_LT (peak (switched.audio, 0, at (1.8)), 1.0e-4f);
                }
}

// A voice keeps the direction it started in: SAMPLE_REVERSE, switched either way, leaves what sounds
// exactly as it was, to that direction's end of the region or, looping, until its key goes up, and
// plays the next note the new way. No voice stays behind in silence to take a voice's share of the
// level from a later note.
TEST (SamplerSwitches, AVoiceKeepsItsDirectionWhenTheReverseSwitchMoves)
{
    struct Kind
    {
        const char* name;
        Settings settings;
        double keyUp;
    };

    const Kind kinds[]{
        { "one-shot let go", {}, 0.2 },
        { "loop held", { { "SAMPLE_LOOP", 1.0f } }, 1.5 },
        { "gate held", { { "SAMPLE_GATE", 1.0f } }, 1.5 },
    };

    constexpr double reverseSwitch = 0.5, laterNote = 2.0;
    TemporaryFolder folder;

    for (const auto& source : engineSources)
        for (const auto& style : playStyles)
            for (const auto& kind : kinds)
                for (const float reverseBefore : { 0.0f, 1.0f })
                {
                    SCOPED_TRACE (juce::String (source.name) + ", " + style.name + ", " + kind.name +
                                  (reverseBefore > 0.5f ? ", reverse switched off" : ", reverse switched on"));
                    const float reverseAfter = 1.0f - reverseBefore;
                    const std::vector<NoteEvent> keys{ { 0.1, 60, 0.8f },
                                                       { kind.keyUp, 60, 0.0f },
                                                       { laterNote, 64, 0.8f },
                                                       { laterNote + 0.3, 64, 0.0f } };
                    const auto settings = source.settings + style.settings + kind.settings;

                    const auto switched = play ({ settings + Settings{ { "SAMPLE_REVERSE", reverseBefore } },
                                                  { setAt (reverseSwitch, "SAMPLE_REVERSE", reverseAfter) },
                                                  keys },
                                                folder);
                    const auto straight =
                        play ({ settings + Settings{ { "SAMPLE_REVERSE", reverseBefore } }, {}, keys }, folder);
                    const auto reversedThroughout =
                        play ({ settings + Settings{ { "SAMPLE_REVERSE", reverseAfter } }, {}, keys }, folder);

                    const int laterNoteStarts = at (laterNote);
                    EXPECT_GT (rms (switched.audio, 0, at (0.35), at (0.1)), 0.05f); // it sounds at the switch
                    EXPECT_EQ (largestDifference (switched.audio, straight.audio, 0, laterNoteStarts), 0.0f)
                        << "the switch changed a voice that was sounding";
                    // Each voice ends where it would have: none stays behind in silence.
                    const auto untilLaterNote = (size_t) (laterNoteStarts / blockSize);
                    EXPECT_TRUE (std::equal (switched.activeVoices.begin(),
                                             switched.activeVoices.begin() + (std::ptrdiff_t) untilLaterNote,
                                             straight.activeVoices.begin()))
                        << "a voice stays behind";
                    EXPECT_EQ (switched.activeAt (laterNote - 0.1), 0);

                    // The later note plays the new way, as loud as with the switch there from the start.
                    const float later = rms (switched.audio, 0, at (laterNote + 0.05), at (0.2));
                    const float reference = rms (reversedThroughout.audio, 0, at (laterNote + 0.05), at (0.2));
                    EXPECT_GT (reference, 0.05f);
                    EXPECT_NEAR (decibels (later), decibels (reference), 0.05f);
                    EXPECT_LT (largestDifference (switched.audio, reversedThroughout.audio, laterNoteStarts), 1.0e-4f);
                }
}

// A key let go while the sampler did not listen, with no sample loaded or with the engine on SYNTH,
// still leaves the sampler's held keys: when a key played later goes up, nothing comes back, and the
// sampler plays what it would have had the first key never been struck. A key still held stays held.
TEST (SamplerSwitches, AKeyLetGoWhileTheSamplerDidNotListenNeverComesBack)
{
    TemporaryFolder folder;
    constexpr double away = 0.3, back = 0.7, tapped = 0.9;

    struct Route
    {
        const char* name;
        // The scene's settings and changes, the loop on (else a plain one-shot): the sampler stops
        // listening at 0.3 s and listens again at 0.7 s.
        std::function<Scene (bool loop)> scene;
    };

    const Route routes[]{
        { "sample cleared",
          [&] (bool loop)
          {
              Scene scene;
              scene.settings = { { "SAMPLE_LOOP", loop ? 1.0f : 0.0f } };
              scene.changes = {
                  { away, [] (QUELMAAudioProcessor& p) { p.clearOneShot(); } },
                  { back, [&] (QUELMAAudioProcessor& p) { EXPECT_TRUE (p.loadOneShot (folder.file (sampleName))); } },
              };
              return scene;
          } },
        // A short region, over before the switch; the synthesiser plays silence. Gated, the loop comes
        // on with SAMPLE.
        { "engine on SYNTH",
          [] (bool loop)
          {
              Scene scene;
              scene.settings = { { "SAMPLE_END", 0.1f }, { "SAMPLE_GATE", loop ? 1.0f : 0.0f },
                                 { "OSC1_ON", 0.0f },    { "OSC2_ON", 0.0f },
                                 { "SUB_LEVEL", 0.0f },  { "NOISE_LEVEL", 0.0f } };
              scene.changes = { setAt (away, "ENGINE_MODE", 0.0f), setAt (back, "ENGINE_MODE", 1.0f) };
              if (loop)
                  scene.changes.push_back (setAt (back, "SAMPLE_LOOP", 1.0f));
              return scene;
          } },
    };

    for (const auto& route : routes)
        for (const auto* mono : { &playStyles[1], &playStyles[2] }) // only these bring a held key back
        {
            const auto& style = *mono;

            for (const bool loop : { true, false })
                for (const bool keyHeld : { false, true })
                {
                    SCOPED_TRACE (juce::String (route.name) + ", " + style.name + (loop ? ", loop" : ", one-shot") +
                                  (keyHeld ? ", key 60 held" : ", key 60 let go"));
                    auto scene = route.scene (loop);
                    scene.settings = scene.settings + style.settings + Settings{ { "GLIDE", 0.0f } };
                    scene.seconds = 2.0;
                    scene.keys = { { tapped, 62, 0.8f }, { tapped + 0.2, 62, 0.0f } };
                    const auto withoutFirstKey = play (scene, folder);

                    scene.keys.insert (scene.keys.begin(), { { 0.1, 60, 0.8f }, { keyHeld ? 1.5 : 0.5, 60, 0.0f } });
                    const auto played = play (scene, folder);

                    const double tapEnds = tapped + 0.2;
                    EXPECT_GT (rms (played.audio, 0, at (tapped + 0.05), at (0.03)), 0.05f); // key 62 sounds
                    EXPECT_EQ (played.heldAt (tapEnds + 0.05), keyHeld ? 1 : 0);

                    if (keyHeld)
                        continue;

                    EXPECT_LT (largestDifference (played.audio, withoutFirstKey.audio, blockAt (back)), 1.0e-5f)
                        << "key 60 came back";
                    if (loop)
                    {
                        EXPECT_LT (peak (played.audio, 0, at (tapEnds + 0.05)), 1.0e-4f);
                        EXPECT_EQ (played.activeAt (1.9), 0);
                    }
                }
        }
}

// The arpeggiator switched while the engine plays SYNTH takes the keys over all the same: the sampler lets
// go of every key it holds, as in a block it plays, so that no later key-up falls back to a key struck
// before the switch, held or let go. Each scene sounds, from the sampler's return on, exactly as the same
// scene with key 60 never struck.
TEST (SamplerSwitches, AKeyTheArpeggiatorTookWhileTheSamplerDidNotListenNeverComesBack)
{
    constexpr double away = 0.3, back = 1.0, tapped = 1.2, tapEnds = 1.4;
    TemporaryFolder folder;

    struct Arpeggio
    {
        const char* name;
        Settings settings;
        std::vector<std::pair<double, float>> switches; // ARP_ON's moves, while the engine plays SYNTH
    };

    const Arpeggio arpeggios[]{
        { "on at 0.4 s, off at 0.8 s", {}, { { 0.4, 1.0f }, { 0.8, 0.0f } } },
        { "on at 0.4 s, left on", {}, { { 0.4, 1.0f } } },
        // The arpeggio's own note, which the switch forgets, never gets its note-off.
        { "on from the start, off at 0.45 s", { { "ARP_ON", 1.0f } }, { { 0.45, 0.0f } } },
    };

    for (const auto& source : engineSources)
        for (const auto& style : playStyles)
            for (const auto& arpeggio : arpeggios)
                for (const bool loop : { true, false })
                    for (const bool keyHeld : { false, true })
                    {
                        SCOPED_TRACE (juce::String (source.name) + ", " + style.name + ", arpeggiator " +
                                      arpeggio.name + (loop ? ", loop" : ", one-shot") +
                                      (keyHeld ? ", key 60 held" : ", key 60 let go"));

                        // A short region, over long before the switch; the synthesiser plays silence.
                        Scene scene;
                        scene.settings = source.settings + style.settings + arpeggio.settings +
                                         Settings{ { "SAMPLE_END", 0.1f }, { "GLIDE", 0.0f },   { "ARP_RATE", 2.0f },
                                                   { "OSC1_ON", 0.0f },    { "OSC2_ON", 0.0f }, { "SUB_LEVEL", 0.0f },
                                                   { "NOISE_LEVEL", 0.0f } };
                        scene.changes = { setAt (away, "ENGINE_MODE", 0.0f),
                                          setAt (back, "ENGINE_MODE", source.settings.front().second) };
                        for (const auto& [time, on] : arpeggio.switches)
                            scene.changes.push_back (setAt (time, "ARP_ON", on));
                        if (loop)
                            scene.changes.push_back (setAt (back, "SAMPLE_LOOP", 1.0f));
                        scene.seconds = 2.5;
                        scene.keys = { { tapped, 64, 0.8f }, { tapEnds, 64, 0.0f } };
                        const auto withoutKey60 = play (scene, folder);

                        scene.keys.insert (scene.keys.begin(),
                                           { { 0.1, 60, 0.8f }, { keyHeld ? 1.6 : 0.6, 60, 0.0f } });
                        const auto played = play (scene, folder);

                        EXPECT_GT (rms (played.audio, 0, at (0.1), at (0.05)), 0.05f);           // key 60 sounds
                        EXPECT_GT (rms (played.audio, 0, at (tapped + 0.05), at (0.03)), 0.05f); // key 64 sounds
                        EXPECT_EQ (played.heldAt (tapEnds + 0.05), 0) << "the sampler still holds a key";
                        EXPECT_LT (largestDifference (played.audio, withoutKey60.audio, blockAt (back)), 1.0e-5f)
                            << "key 60 came back";
                        if (loop)
                        {
                            EXPECT_LT (peak (played.audio, 0, at (tapEnds + 0.05)), 1.0e-4f);
                            EXPECT_EQ (played.activeAt (2.4), 0);
                        }
                    }
}

} // namespace samplerSwitchTests
