#include "engine/ParameterState.h"

#include <cmath>
#include <map>

bool parseFiniteNumber (const juce::String& text, double& result)
{
    const auto trimmed = text.trim();
    auto p = trimmed.getCharPointer();

    const auto digitsAt = [&p]
    {
        int count = 0;
        while (*p >= '0' && *p <= '9')
        {
            ++p;
            ++count;
        }
        return count;
    };

    if (*p == '+' || *p == '-')
        ++p;

    int mantissaDigits = digitsAt();
    if (*p == '.')
    {
        ++p;
        mantissaDigits += digitsAt();
    }

    if (mantissaDigits == 0)
        return false;

    if (*p == 'e' || *p == 'E')
    {
        ++p;
        if (*p == '+' || *p == '-')
            ++p;
        if (digitsAt() == 0)
            return false;
    }

    if (! p.isEmpty())
        return false;

    result = trimmed.getDoubleValue();
    return std::isfinite (result);
}

juce::ValueTree parameterStateFromXml (juce::AudioProcessorValueTreeState& tree, const juce::XmlElement& stored)
{
    static const juce::Identifier idAttribute ("id"), valueAttribute ("value"), parameterType ("PARAM");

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
        const auto* raw = tree.getRawParameterValue (id);
        if (raw == nullptr)
            continue;

        double value = raw->load();
        double storedValue = 0.0;
        const auto found = storedChildren.find (id);
        if (found != storedChildren.end() &&
            parseFiniteNumber (found->second->getStringAttribute (valueAttribute), storedValue))
            value = storedValue;

        juce::ValueTree child (parameterType);
        child.setProperty (idAttribute, id, nullptr);
        child.setProperty (valueAttribute, value, nullptr);
        state.appendChild (child, nullptr);
    }

    return state;
}
