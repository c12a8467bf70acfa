/*
 * Keeps named, typed parameters in a map and reads or writes them by name. Set calls and
 * ResetTrigger go through Writable, which creates a missing entry, while the Get calls and
 * IsTriggerSet go through Readable, which never does. Both give null on a type mismatch, so a
 * setter then does nothing and a getter returns false or 0.
 */
#include "engine/ui/Animator.h"

#include "engine/core/GameObject.h"

#include <cstdio>

namespace engine {
namespace {

const char* TypeName(Animator::ParameterType type) {
    switch (type) {
        case Animator::ParameterType::Bool: return "bool";
        case Animator::ParameterType::Int: return "integer";
        case Animator::ParameterType::Float: return "float";
        case Animator::ParameterType::Trigger: return "trigger";
    }
    // Reached only by a value outside the four enumerators.
    return "?";
}

}  // namespace

void Animator::ReportWrongType(std::string_view name, ParameterType actual, ParameterType used) const {
    // A string_view need not end in a null character, so its length is passed along with its data.
    std::fprintf(stderr, "Animator on '%s': parameter '%.*s' is of type %s, not %s; ignored\n",
                 gameObject().name().c_str(), static_cast<int>(name.size()), name.data(), TypeName(actual),
                 TypeName(used));
}

Animator::Parameter* Animator::Writable(std::string_view name, ParameterType type) {
    auto it = _parameters.find(name);
    // A new entry takes the caller's type, so it passes the check below, and its values start at 0
    // and false. Map nodes do not move, so the returned pointer survives later insertions.
    if (it == _parameters.end()) it = _parameters.emplace(std::string(name), Parameter{type}).first;
    if (it->second.type == type) return &it->second;
    ReportWrongType(name, it->second.type, type);
    return nullptr;
}

const Animator::Parameter* Animator::Readable(std::string_view name, ParameterType type) const {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return nullptr;
    if (it->second.type == type) return &it->second;
    ReportWrongType(name, it->second.type, type);
    return nullptr;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* p = Writable(name, ParameterType::Bool)) p->flag = value;
}
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = Readable(name, ParameterType::Bool);
    return p && p->flag;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* p = Writable(name, ParameterType::Int)) p->integer = value;
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = Readable(name, ParameterType::Int);
    return p ? p->integer : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* p = Writable(name, ParameterType::Float)) p->number = value;
}
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = Readable(name, ParameterType::Float);
    return p ? p->number : 0.0f;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* p = Writable(name, ParameterType::Trigger)) p->flag = true;
}
// Resetting a name never set creates it as a trigger, so a later SetBool on that name is reported
// and ignored.
void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* p = Writable(name, ParameterType::Trigger)) p->flag = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* p = Readable(name, ParameterType::Trigger);
    return p && p->flag;
}
// Looks the name up itself, because it must clear the flag, which Readable's const result forbids,
// without creating an entry as Writable would. Two SetTrigger calls before one consume still give
// true only once.
bool Animator::ConsumeTrigger(std::string_view name) {
    auto it = _parameters.find(name);
    if (it == _parameters.end()) return false;
    Parameter& p = it->second;
    if (p.type != ParameterType::Trigger) {
        ReportWrongType(name, p.type, ParameterType::Trigger);
        return false;
    }
    const bool wasSet = p.flag;
    p.flag = false;
    return wasSet;
}

}  // namespace engine
