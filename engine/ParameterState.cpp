/*
 * Rebuilds a complete parameter state from stored XML by walking the live tree and looking each of
 * its parameters up among the stored children.
 */
#include "engine/ParameterState.h"

#include "engine/NumberText.h"

#include <map>

juce::ValueTree parameterStateFromXml (juce::AudioProcessorValueTreeState& tree, const juce::XmlElement& stored)
{
    static const juce::Identifier idAttribute ("id"), valueAttribute ("value"), parameterType ("PARAM");

    // Points into the stored element without copying it. emplace leaves an existing key alone,
    // which is how the first of several children with the same id wins.
    std::map<juce::String, const juce::XmlElement*> storedChildren;
    for (const auto* child : stored.getChildIterator())
        if (child->hasAttribute (idAttribute))
            storedChildren.emplace (child->getStringAttribute (idAttribute), child);

    // The live tree's own children give the parameters and their order, so that restoring a
    // saved state and saving again gives the same bytes.
    juce::ValueTree state (tree.state.getType());

    for (const auto& current : tree.copyState())
    {
        const auto id = current.getProperty (idAttribute).toString();
        // Null for a live child that names no parameter; such a child is left out.
        const auto* raw = tree.getRawParameterValue (id);
        if (raw == nullptr)
            continue;

        // The current value is the fallback, for a missing child as well as for a refused number.
        double value = raw->load();
        const auto found = storedChildren.find (id);
        if (found != storedChildren.end())
            value = readFiniteNumber (found->second->getStringAttribute (valueAttribute)).value_or (value);

        juce::ValueTree child (parameterType);
        child.setProperty (idAttribute, id, nullptr);
        child.setProperty (valueAttribute, value, nullptr);
        state.appendChild (child, nullptr);
    }

    return state;
}
