/*
 * Keeps one row's text in step with a field node: binding and each edit end by reading the field
 * back.
 */
#include "game/debug/ScriptableInspectorFieldWidget.h"

#include "engine/di/FieldTree.h"

void ScriptableInspectorFieldWidget::Bind(std::string object, std::string label, engine::di::FieldNode& target) {
    _targetObject = std::move(object);
    _label = std::move(label);
    _targetField = &target;
    Refresh();
}

bool ScriptableInspectorFieldWidget::OnFieldEdited(std::string_view text, std::string& message) {
    if (!_targetField) return false;
    std::string why;
    const bool written = _targetField->write(text, why);
    message = written ? _targetObject + " " + _label + " = " + _targetField->read()
                      : _targetObject + " " + _label + ": " + why + "; the value stays " + _targetField->read();
    // Runs after a refusal too, so the rejected text gives way to the value still held.
    Refresh();
    return written;
}

void ScriptableInspectorFieldWidget::Refresh() {
    if (_targetField) _field = _targetField->read();
}
