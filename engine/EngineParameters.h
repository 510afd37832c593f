/*
 * Holds one handle for each engine parameter, grouped by the part of the synth it belongs to, so
 * that code on the audio thread reads members instead of searching the tree. The two controller
 * arrays take their length from midiCcMap, so a row added there widens both.
 */
#pragma once

#include "engine/MidiCcMap.h"
#include "engine/RawParameter.h"

#include <array>

// Every parameter the audio thread reads, resolved once when the processor is built.
struct EngineParameters
{
    // Being explicit, it keeps a tree from turning silently into a whole parameter set.
    explicit EngineParameters (juce::AudioProcessorValueTreeState& tree);

    RawParameter osc1On, osc2On, lfo1On, lfo2On, modMatrixOn, fxRackOn, chorusOn, delayOn, reverbOn;
    RawParameter osc1Wave, osc1Oct, osc1Semi, osc1Fine, osc1Level;
    RawParameter osc2Wave, osc2Oct, osc2Semi, osc2Fine, osc2Level;
    RawParameter subLevel, noiseLevel, filterType, cutoff, resonance, drive;
    RawParameter fAttack, fDecay, fSustain, fRelease, fAmount;
    RawParameter aAttack, aDecay, aSustain, aRelease;
    RawParameter unison, detune, spread;
    RawParameter lfo1Rate, lfo1Amount, lfo2Rate, lfo2Amount;
    std::array<RawParameter, 4> modSource, modDestination, modAmount;
    RawParameter zirkCore;
    RawParameter chorusRate, chorusDepth, chorusMix;
    RawParameter delayTime, delayFeedback, delayMix, delaySync, delayRate;
    RawParameter reverbSize, reverbDamp, reverbMix;
    RawParameter arpOn, arpMode, arpRate, arpOctaves;
    // MidiLearn keeps references, not copies: an object whose members are handed to it must
    // outlive it.
    RawParameter midiLearn, midiTarget;
    RawParameter lfo1Sync, lfo1SyncRate, lfo2Sync, lfo2SyncRate;
    RawParameter monoMode, legato, glide;
    RawParameter engineMode;
    RawParameter sampleLevel, sampleTune, sampleFine, sampleStart, sampleEnd, sampleLoopStart;
    RawParameter sampleLoop, sampleRoot, sampleReverse, sampleKeytrack, sampleGate;
    RawParameter master;

    // The controller map resolved row by row: the assigned controller number and the parameter it drives.
    std::array<RawParameter, midiCcMap.size()> midiCcAssignment, midiCcTarget;
};
