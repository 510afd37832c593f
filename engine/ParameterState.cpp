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

    juce::ValueTree state (tree.state.getType());

    for (auto* parameter : tree.processor.getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter);
        if (ranged == nullptr)
            continue;

        const auto& id = ranged->paramID;
        double value = tree.getRawParameterValue (id)->load();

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
