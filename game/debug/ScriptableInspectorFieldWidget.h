#pragma once

#include <string>
#include <string_view>

namespace engine::di {
struct FieldNode;
}

// One editable field of one asset: its name, and its value as the text the tester edits. An edit is
// converted to the field's type and written into the asset at once; text that does not convert is
// refused with a message and changes nothing.
class ScriptableInspectorFieldWidget {
public:
    // `target` is the field's leaf in the asset's tree (its converter), `object` the asset's name.
    void Bind(std::string object, std::string label, engine::di::FieldNode& target);

    // The tester's edit. False, with why in `message`, when the text was refused.
    bool OnFieldEdited(std::string_view text, std::string& message);
    // Shows the value the asset holds now, without counting as an edit.
    void Refresh();

    const std::string& label() const { return _label; }
    const std::string& field() const { return _field; }
    const std::string& targetObject() const { return _targetObject; }
    engine::di::FieldNode* targetField() const { return _targetField; }

private:
    std::string _label;
    std::string _field;  // the text shown
    std::string _targetObject;
    engine::di::FieldNode* _targetField = nullptr;  // its write is the converter
};
