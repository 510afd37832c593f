/*
 * Renders the mono voice across the whole buffer, leaving the MIDI argument unread.
 */
#include "engine/PluginProcessor.h"

void QUELMAAudioProcessor::renderMonoSynth (juce::MidiBuffer&, juce::AudioBuffer<float>& buffer)
{
    monoVoice.renderVoice (buffer, 0, buffer.getNumSamples(), true);
}
