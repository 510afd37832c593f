/*
 * Ties each member of EngineParameters to one parameter of the value tree state by its id, so that
 * the audio code can read p.cutoff or p.arpOn without looking up a string. Single parameters are
 * bound one by one, the modulation slots through a helper that builds arrays of four, and the
 * controller map as two arrays of eight. The work is all done in the initialiser list, once, when
 * the object is constructed.
 */
#include "engine/EngineParameters.h"
#include "engine/ParameterIds.h"

namespace
{
// The parameters of one kind of the four modulation slots, slot 1 first.
std::array<RawParameter, 4> slotParameters (juce::AudioProcessorValueTreeState& t, const char* const (&ids)[4])
{
    // The position in the id array becomes the slot index, and renderBlock reads source,
    // destination and amount with the same index. Index 2, for example, must be slot 3 in all
    // three id arrays, or a slot would pair one slot's source with another's amount. The parameter
    // type accepts only arrays of exactly four ids, so a list of another length does not compile.
    return { { { t, ids[0] }, { t, ids[1] }, { t, ids[2] }, { t, ids[3] } } };
}
} // namespace

// Members are built in the order the class declares them, whatever the order here; that does no
// harm, as each initialiser takes just the state and an id, not another member. Some ids are spelt
// differently from their members, such as lfo1Amt for lfo1Amount and delayFb for delayFeedback.
// Entry i of midiCcAssignment and entry i of midiCcTarget come from the same row of midiCcMap, so
// the two lists must keep the same order. The rows are written out by hand: a ninth row in the map
// would not be bound until both arrays grow.
EngineParameters::EngineParameters (juce::AudioProcessorValueTreeState& t)
    : osc1On (t, paramid::osc1On), osc2On (t, paramid::osc2On), lfo1On (t, paramid::lfo1On),
      lfo2On (t, paramid::lfo2On), modMatrixOn (t, paramid::modMatrixOn), fxRackOn (t, paramid::fxRackOn),
      chorusOn (t, paramid::chorusOn), delayOn (t, paramid::delayOn), reverbOn (t, paramid::reverbOn),
      osc1Wave (t, paramid::osc1Wave), osc1Oct (t, paramid::osc1Oct), osc1Semi (t, paramid::osc1Semi),
      osc1Fine (t, paramid::osc1Fine), osc1Level (t, paramid::osc1Level), osc2Wave (t, paramid::osc2Wave),
      osc2Oct (t, paramid::osc2Oct), osc2Semi (t, paramid::osc2Semi), osc2Fine (t, paramid::osc2Fine),
      osc2Level (t, paramid::osc2Level), subLevel (t, paramid::subLevel), noiseLevel (t, paramid::noiseLevel),
      filterType (t, paramid::filterType), cutoff (t, paramid::cutoff), resonance (t, paramid::resonance),
      drive (t, paramid::drive), fAttack (t, paramid::fAttack), fDecay (t, paramid::fDecay),
      fSustain (t, paramid::fSustain), fRelease (t, paramid::fRelease), fAmount (t, paramid::fAmount),
      aAttack (t, paramid::aAttack), aDecay (t, paramid::aDecay), aSustain (t, paramid::aSustain),
      aRelease (t, paramid::aRelease), unison (t, paramid::unison), detune (t, paramid::detune),
      spread (t, paramid::spread), lfo1Rate (t, paramid::lfo1Rate), lfo1Amount (t, paramid::lfo1Amt),
      lfo2Rate (t, paramid::lfo2Rate), lfo2Amount (t, paramid::lfo2Amt),
      modSource (slotParameters (t, paramid::modSource)), modDestination (slotParameters (t, paramid::modDest)),
      modAmount (slotParameters (t, paramid::modAmount)), zirkCore (t, paramid::zirkCore),
      chorusRate (t, paramid::chorusRate), chorusDepth (t, paramid::chorusDepth), chorusMix (t, paramid::chorusMix),
      delayTime (t, paramid::delayTime), delayFeedback (t, paramid::delayFb), delayMix (t, paramid::delayMix),
      delaySync (t, paramid::delaySync), delayRate (t, paramid::delayRate), reverbSize (t, paramid::reverbSize),
      reverbDamp (t, paramid::reverbDamp), reverbMix (t, paramid::reverbMix), arpOn (t, paramid::arpOn),
      arpMode (t, paramid::arpMode), arpRate (t, paramid::arpRate), arpOctaves (t, paramid::arpOct),
      midiLearn (t, paramid::midiLearn), midiTarget (t, paramid::midiTarget), lfo1Sync (t, paramid::lfo1Sync),
      lfo1SyncRate (t, paramid::lfo1SyncRate), lfo2Sync (t, paramid::lfo2Sync), lfo2SyncRate (t, paramid::lfo2SyncRate),
      monoMode (t, paramid::monoMode), legato (t, paramid::legato), glide (t, paramid::glide),
      engineMode (t, paramid::engineMode), sampleLevel (t, paramid::sampleLevel), sampleTune (t, paramid::sampleTune),
      sampleFine (t, paramid::sampleFine), sampleStart (t, paramid::sampleStart), sampleEnd (t, paramid::sampleEnd),
      sampleLoopStart (t, paramid::sampleLoopStart), sampleLoop (t, paramid::sampleLoop),
      sampleRoot (t, paramid::sampleRoot), sampleReverse (t, paramid::sampleReverse),
      sampleKeytrack (t, paramid::sampleKeytrack), sampleGate (t, paramid::sampleGate),
      master (t, paramid::master), midiCcAssignment{ { { t, midiCcMap[0].ccParameterId },
                                                       { t, midiCcMap[1].ccParameterId },
                                                       { t, midiCcMap[2].ccParameterId },
                                                       { t, midiCcMap[3].ccParameterId },
                                                       { t, midiCcMap[4].ccParameterId },
                                                       { t, midiCcMap[5].ccParameterId },
                                                       { t, midiCcMap[6].ccParameterId },
                                                       { t, midiCcMap[7].ccParameterId } } },
      midiCcTarget{ { { t, midiCcMap[0].targetParameterId },
                      { t, midiCcMap[1].targetParameterId },
                      { t, midiCcMap[2].targetParameterId },
                      { t, midiCcMap[3].targetParameterId },
                      { t, midiCcMap[4].targetParameterId },
                      { t, midiCcMap[5].targetParameterId },
                      { t, midiCcMap[6].targetParameterId },
                      { t, midiCcMap[7].targetParameterId } } }
{
}
