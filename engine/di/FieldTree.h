#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine::di {

// One field of a configuration record as an editable tree, built from the record's Visit: the developer
// tools show it, change it and write it back as JSON. A leaf reads its value as text and takes a new
// one as text, converted to the field's type; text that does not convert is refused with a message and
// the value stays. The leaves point into the record: the tree is valid while the record lives and its
// lists keep their lengths.
struct FieldNode {
    enum class Kind { Bool, Integer, Number, Text, Choice, Record, List };

    std::string name;  // the field's name, "[i]" for a list's element, the asset's name at the root
    Kind kind = Kind::Record;
    std::vector<FieldNode> children;   // Record, List
    std::vector<std::string> choices;  // Choice: the names it takes
    std::function<std::string()> read;
    std::function<bool(std::string_view text, std::string& error)> write;

    static FieldNode Of(std::string name, Kind kind) {
        FieldNode node;
        node.name = std::move(name);
        node.kind = kind;
        return node;
    }

    bool leaf() const { return kind != Kind::Record && kind != Kind::List; }
    // The node at a path below this one ("teethIssues[2].kind", "" for this one); null when none.
    FieldNode* Find(std::string_view path);
    // Every leaf below, with its path, in field order.
    void ForEachLeaf(const std::function<void(const std::string& path, FieldNode& leaf)>& visit);
};

// The tree's values as JSON text that the asset loader reads back into the same record.
std::string ToJson(const FieldNode& root);

// The text conversions of the leaves.
namespace fieldtext {
bool ParseBool(std::string_view text, bool& out);  // true/false in any case, or 1/0
bool ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out);
bool ParseNumber(std::string_view text, double& out);  // finite only
std::string Format(double value);                      // the shortest text that reads back the same
std::string Format(float value);
}  // namespace fieldtext

class FieldTreeBuilder;

template <class T>
concept TreeVisitable = std::is_class_v<T> && requires(T& t, FieldTreeBuilder& v) {
    t.Visit(v);
};

// The visitor a record's Visit receives while its tree is built; the field types are those the JSON
// reader takes.
class FieldTreeBuilder {
public:
    explicit FieldTreeBuilder(FieldNode& parent) : _parent(parent) {}

    template <class F>
    void operator()(std::string_view name, F& field) {
        _parent.children.push_back(Make(std::string(name), field));
    }

    static FieldNode Make(std::string name, bool& field);
    static FieldNode Make(std::string name, std::string& field);
    static FieldNode Make(std::string name, float& field);
    static FieldNode Make(std::string name, double& field);

    template <std::integral I>
    requires(!std::same_as<I, bool>) static FieldNode Make(std::string name, I& field) {
        using Limits = std::numeric_limits<I>;
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t max = std::cmp_greater(Limits::max(), kMax) ? kMax : std::int64_t(Limits::max());
        return Integer(
            std::move(name), static_cast<std::int64_t>(Limits::min()), max,
            [&field] { return static_cast<std::int64_t>(field); },
            [&field](std::int64_t v) { field = static_cast<I>(v); });
    }

    template <NamedEnum E>
    static FieldNode Make(std::string name, E& field) {
        std::vector<std::string> names;
        for (const auto& [value, text] : EnumNames<E>::values) names.emplace_back(text);
        return Choice(
            std::move(name), std::move(names), [&field] { return std::string(EnumToString(field)); },
            [&field](std::string_view text) {
                if (auto value = EnumFromString<E>(text)) field = *value;
            });
    }

    template <glm::length_t L, glm::qualifier Q>
    static FieldNode Make(std::string name, glm::vec<L, float, Q>& field) {
        FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::List);
        for (glm::length_t i = 0; i < L; ++i) node.children.push_back(Make(Index(std::size_t(i)), field[i]));
        return node;
    }

    template <class T, class A>
    static FieldNode Make(std::string name, std::vector<T, A>& field) {
        FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::List);
        for (std::size_t i = 0; i < field.size(); ++i) node.children.push_back(Make(Index(i), field[i]));
        return node;
    }

    template <TreeVisitable T>
    static FieldNode Make(std::string name, T& record) {
        FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::Record);
        FieldTreeBuilder fields(node);
        record.Visit(fields);
        return node;
    }

private:
    static std::string Index(std::size_t i) { return "[" + std::to_string(i) + "]"; }
    static FieldNode Integer(std::string name, std::int64_t min, std::int64_t max, std::function<std::int64_t()> get,
                             std::function<void(std::int64_t)> set);
    static FieldNode Choice(std::string name, std::vector<std::string> names, std::function<std::string()> get,
                            std::function<void(std::string_view)> set);

    FieldNode& _parent;
};

// The editable tree of a record (or a list of records), its root named `name`.
template <class T>
FieldNode BuildFieldTree(std::string name, T& record) {
    return FieldTreeBuilder::Make(std::move(name), record);
}

}  // namespace engine::di
