#pragma once

#include <vector>

// One setting of a factory preset: a parameter identifier and a plain value in the parameter's own units.
struct PresetValue
{
    const char* parameterID;
    float value;
};

// One factory preset. Its settings are applied in the order written, over the init values.
struct FactoryPreset
{
    const char* name;
    const char* category;
    std::vector<PresetValue> values;
};

// The read-only bank of factory presets, built on first use; a preset's index is its position.
const std::vector<FactoryPreset>& getFactoryPresets();
