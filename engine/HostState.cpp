/*
 * Saves the processor's state for the host as XML packed into a binary block, and restores it from
 * such a block. The one-shot sample travels beside the parameters as a path and a name, of which
 * the restore reads the path.
 */
#include "engine/ParameterState.h"
#include "engine/PluginProcessor.h"
#include "engine/StateBlock.h"

namespace
{
const juce::Identifier oneShotPathAttribute ("ONE_SHOT_PATH");
const juce::Identifier oneShotNameAttribute ("ONE_SHOT_NAME");
} // namespace

void QUELMAAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    auto state = parameters.copyState();

    {
        // The flag and both strings are read under one lock, so that path and name are taken
        // together.
        const juce::ScopedLock displayLock (oneShotDisplayLock);
        if (oneShotLoaded && oneShotPath.isNotEmpty())
        {
            // Set on the copy, so the live tree does not gain the property.
            state.setProperty (oneShotPathAttribute, oneShotPath, nullptr);
            state.setProperty (oneShotNameAttribute, oneShotName, nullptr);
        }
    }

    if (const auto xml = state.createXml())
        copyXmlToBinary (*xml, destData);
}

void QUELMAAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    const auto xml = parseStateBlock (data, sizeInBytes);
    const auto stateType = parameters.state.getType();

    // XmlElement::hasTagName asserts on a case mismatch, and "parameters" is accepted.
    if (xml == nullptr || ! xml->getTagName().equalsIgnoreCase (stateType.toString()))
        return;

    requestEngineReset();

    const auto samplePath = xml->getStringAttribute (oneShotPathAttribute);
    parameters.replaceState (parameterStateFromXml (parameters, *xml));
    restoreOneShotFromPath (samplePath, StoredSampleSource::hostState);
}
