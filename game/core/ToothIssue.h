#pragma once

#include "engine/core/EnumNames.h"

#include <cstdint>
#include <string>

// The kinds of issue a tooth can carry. The value is also the index of the kind's view in a tooth's
// list of views; None stands for "no cleaning stage" and ends the cleaning order.
enum class ToothIssueDefinition : std::int32_t {
    None = 0,
    Plaque = 1,       // rubbed off by the plaque layer (component Decay)
    Caries = 2,       // drilled and filled (Hole)
    Decay = 3,        // dead tooth pulled out (DeadTooth)
    GoldenGrill = 4,
    Braces = 5,
    Engravings = 6,
    ShapeChange = 7,  // sharpening
    Destruction = 8,
    SuckWater = 9,
};
inline constexpr int kToothIssueKinds = 10;

template <>
struct engine::EnumNames<ToothIssueDefinition> {
    static constexpr std::pair<ToothIssueDefinition, std::string_view> values[] = {
        {ToothIssueDefinition::None, "None"},
        {ToothIssueDefinition::Plaque, "Plaque"},
        {ToothIssueDefinition::Caries, "Caries"},
        {ToothIssueDefinition::Decay, "Decay"},
        {ToothIssueDefinition::GoldenGrill, "GoldenGrill"},
        {ToothIssueDefinition::Braces, "Braces"},
        {ToothIssueDefinition::Engravings, "Engravings"},
        {ToothIssueDefinition::ShapeChange, "ShapeChange"},
        {ToothIssueDefinition::Destruction, "Destruction"},
        {ToothIssueDefinition::SuckWater, "SuckWater"},
    };
};

// Dead teeth are never placed by design any more: a Decay placed on a named tooth shows as plaque. Every
// reader of the placed issues (the stage flow, the task count, the asset checks) goes by this.
constexpr ToothIssueDefinition PlacedIssueKind(ToothIssueDefinition kind) {
    return kind == ToothIssueDefinition::Decay ? ToothIssueDefinition::Plaque : kind;
}

// An issue placed on a named tooth by a stage's design.
struct ToothIssue {
    int id = 0;  // toothId of the tooth that carries it
    ToothIssueDefinition issue = ToothIssueDefinition::None;
    std::string args;  // the engraving pattern's name; ignored by the other mechanics

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("issue", issue);
        v("args", args);
    }
};
