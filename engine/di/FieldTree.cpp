/*
 * Turns the fields of a record into nodes whose read and write closures refer to the fields
 * themselves, so a write through a leaf changes the record at once. Written text for bools and
 * numbers goes through the fieldtext parsers, which set their output only on success; a refused
 * write therefore leaves the field alone and fills the error string. Find and ForEachLeaf share
 * one path syntax, dots between names and "[i]" directly after the list. ToJson walks the same
 * nodes and takes each value from the leaf's read closure.
 */
#include "engine/di/FieldTree.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine::di {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                // Without the cast, a UTF-8 byte above 0x7F would be negative where char is signed
                // and be escaped as a control character.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

// `depth` counts the containers around the node. Children go one level deeper than their brackets,
// at two spaces per level: at depth 0 they get 2 spaces and the closing bracket none.
void WriteJson(const FieldNode& node, int depth, std::string& out) {
    const std::string indent(static_cast<std::size_t>(depth + 1) * 2, ' ');
    switch (node.kind) {
        case FieldNode::Kind::Bool:
        case FieldNode::Kind::Integer:
        case FieldNode::Kind::Number:
            // Left unquoted, or the JSON reader would see a string where the field needs a bool or
            // a number.
            out += node.read();
            return;
        case FieldNode::Kind::Text:
        case FieldNode::Kind::Choice:
            out += Quoted(node.read());
            return;
        case FieldNode::Kind::List:
        case FieldNode::Kind::Record: {
            const bool record = node.kind == FieldNode::Kind::Record;
            out += record ? '{' : '[';
            if (node.children.empty()) {
                out += record ? '}' : ']';
                return;
            }
            for (std::size_t i = 0; i < node.children.size(); ++i) {
                out += i == 0 ? "\n" : ",\n";
                out += indent;
                // List elements drop their "[i]" name; their position in the array carries it.
                if (record) out += Quoted(node.children[i].name) + ": ";
                WriteJson(node.children[i], depth + 1, out);
            }
            out += "\n" + std::string(static_cast<std::size_t>(depth) * 2, ' ') + (record ? '}' : ']');
            return;
        }
    }
}

void Leaves(FieldNode& node, const std::string& path,
            const std::function<void(const std::string&, FieldNode&)>& visit) {
    if (node.leaf()) {
        visit(path, node);
        return;
    }
    for (FieldNode& child : node.children) {
        // An index joins its list without a dot: "list" and "[2]" give "list[2]", and "kind" below
        // that gives "list[2].kind".
        const bool index = !child.name.empty() && child.name.front() == '[';
        Leaves(child, path.empty() || index ? path + child.name : path + "." + child.name, visit);
    }
}

}  // namespace

// Takes one step off the path and lets the matching child resolve the rest: "list[2].kind" goes
// through "list", "[2]" and "kind" and ends at the node that gets an empty path. The pointer leads
// into a `children` vector, so adding or removing nodes there can invalidate it.
FieldNode* FieldNode::Find(std::string_view path) {
    if (path.empty()) return this;
    if (path.front() == '.') path.remove_prefix(1);
    // The next step is "[i]" or a name up to the next '.' or '['.
    std::size_t end = 0;
    if (path.front() == '[') {
        end = path.find(']');
        if (end == std::string_view::npos) return nullptr;
        ++end;
    } else {
        // npos is the largest value, so min picks whichever separator comes first and yields npos
        // only when neither occurs.
        end = std::min(path.find('.'), path.find('['));
        if (end == std::string_view::npos) end = path.size();
    }
    const std::string_view step = path.substr(0, end);
    for (FieldNode& child : children)
        if (child.name == step) return child.Find(path.substr(end));
    return nullptr;
}

void FieldNode::ForEachLeaf(const std::function<void(const std::string&, FieldNode&)>& visit) {
    Leaves(*this, "", visit);
}

std::string ToJson(const FieldNode& root) {
    std::string out;
    WriteJson(root, 0, out);
    return out + "\n";
}

namespace fieldtext {

bool ParseBool(std::string_view text, bool& out) {
    text = Trim(text);
    auto is = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (is("true") || text == "1") return out = true, true;
    // The comma expression stores the value and then returns true, meaning that the text was
    // understood, even when it reads false.
    if (is("false") || text == "0") return out = false, true;
    return false;
}

bool ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
    text = Trim(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12abc" stops at the "a". A number too big for int64 is
    // reported through `ec`.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < min || value > max)
        return false;
    out = value;
    return true;
}

bool ParseNumber(std::string_view text, double& out) {
    text = Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts "inf" and "nan", which JSON has no way to write.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return false;
    out = value;
    return true;
}

std::string Format(double value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

// Kept apart from the double overload because widening first would print 0.1f as
// 0.10000000149011612.
std::string Format(float value) {
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : "0";
}

}  // namespace fieldtext

FieldNode FieldTreeBuilder::Make(std::string name, bool& field) {
    FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::Bool);
    node.read = [&field] { return std::string(field ? "true" : "false"); };
    node.write = [&field](std::string_view text, std::string& error) {
        bool value = false;
        if (!fieldtext::ParseBool(text, value)) {
            error = "expected true or false, got '" + std::string(text) + "'";
            return false;
        }
        field = value;
        return true;
    };
    return node;
}

// The text is stored as typed, spaces included, and nothing is refused.
FieldNode FieldTreeBuilder::Make(std::string name, std::string& field) {
    FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::Text);
    node.read = [&field] { return field; };
    node.write = [&field](std::string_view text, std::string&) {
        field = std::string(text);
        return true;
    };
    return node;
}

namespace {

template <class F>
FieldNode NumberNode(std::string name, F& field) {
    FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::Number);
    node.read = [&field] { return fieldtext::Format(field); };
    node.write = [&field](std::string_view text, std::string& error) {
        double value = 0.0;
        // Parsed as double, then held to the range of F: 1e39 is a valid double but is refused for
        // a float, where the cast below would be undefined.
        const bool fits = fieldtext::ParseNumber(text, value) &&
                          std::abs(value) <= static_cast<double>(std::numeric_limits<F>::max());
        if (!fits) {
            error = "expected a number, got '" + std::string(text) + "'";
            return false;
        }
        field = static_cast<F>(value);
        return true;
    };
    return node;
}

}  // namespace

FieldNode FieldTreeBuilder::Make(std::string name, float& field) { return NumberNode(std::move(name), field); }
FieldNode FieldTreeBuilder::Make(std::string name, double& field) { return NumberNode(std::move(name), field); }

// Works on int64 through `get` and `set`, so one body serves the different integer types. The
// bounds come from the field's own type, which keeps the cast inside `set` from cutting a value:
// an 8-bit unsigned field refuses 256.
FieldNode FieldTreeBuilder::Integer(std::string name, std::int64_t min, std::int64_t max,
                                    std::function<std::int64_t()> get, std::function<void(std::int64_t)> set) {
    FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::Integer);
    node.read = [get] { return std::to_string(get()); };
    node.write = [min, max, set](std::string_view text, std::string& error) {
        std::int64_t value = 0;
        if (!fieldtext::ParseInteger(text, min, max, value)) {
            error = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got '" +
                    std::string(text) + "'";
            return false;
        }
        set(value);
        return true;
    };
    return node;
}

FieldNode FieldTreeBuilder::Choice(std::string name, std::vector<std::string> names, std::function<std::string()> get,
                                   std::function<void(std::string_view)> set) {
    FieldNode node = FieldNode::Of(std::move(name), FieldNode::Kind::Choice);
    node.choices = std::move(names);
    node.read = std::move(get);
    // The closure holds its own copy of the names, as the node is moved into its parent's list
    // later and a reference into it would dangle. The copy is taken here, so `node.choices` must
    // be filled first.
    node.write = [choices = node.choices, set](std::string_view text, std::string& error) {
        const std::string_view trimmed = Trim(text);
        for (const std::string& choice : choices)
            if (choice == trimmed) {
                set(trimmed);
                return true;
            }
        error = "expected one of";
        for (std::size_t i = 0; i < choices.size(); ++i) error += (i == 0 ? " " : ", ") + choices[i];
        error += ", got '" + std::string(text) + "'";
        return false;
    };
    return node;
}

}  // namespace engine::di
