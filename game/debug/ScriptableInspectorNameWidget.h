#pragma once

#include <string>

// One heading row of the inspector: an asset's name.
class ScriptableInspectorNameWidget {
public:
    void SetLabel(std::string label) { _label = std::move(label); }
    const std::string& label() const { return _label; }

private:
    std::string _label;
};
