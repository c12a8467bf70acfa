/*
 * Parses JSON text with nlohmann::json and hands out its values as JsonValue handles, each an
 * untyped pointer to a node inside the document. JsonReader tests a value's kind and range before
 * it stores anything, and Error collects lines instead of throwing, so reading continues past a
 * bad field. The path string grows through MemberPath and IndexPath as reading descends, which is
 * how a message can name the exact field. Once a record's fields are read, CheckMembers reports
 * the members that no field asked for.
 */
#include "engine/di/JsonReader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine::di {
namespace {

// Ordered, so that messages list members in the order of the file.
using Json = nlohmann::ordered_json;

// Callers make sure that the handle holds a node first; a null pointer must not get here.
const Json& J(const void* node) { return *static_cast<const Json*>(node); }

constexpr std::size_t kDescribeLength = 40;

void Render(const Json& j, std::string& out) {
    // Stops once past the budget: this also bounds the recursion on absurdly nested input.
    if (out.size() > kDescribeLength) return;
    switch (j.type()) {
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& e : j) {
                // A flat array of many elements ends here too, not only deep nesting. The bracket
                // stays open, as Describe cuts the text anyway.
                if (out.size() > kDescribeLength) return;
                if (!first) out += ',';
                first = false;
                Render(e, out);
            }
            out += ']';
            break;
        }
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : j.items()) {
                if (out.size() > kDescribeLength) return;
                if (!first) out += ',';
                first = false;
                // The replace handler puts a substitute for invalid UTF-8 where the default one
                // would throw.
                out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
                out += ':';
                Render(value, out);
            }
            out += '}';
            break;
        }
        default:
            out += j.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

bool IsIdentifier(std::string_view name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

// Edits between two names, a swap of neighbours counting as one; case differences are free.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    auto same = [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    };
    const std::size_t w = b.size() + 1;
    // d[i * w + j] is the distance between the first i characters of `a` and the first j of `b`,
    // so the first row and column are plain lengths.
    std::vector<std::size_t> d((a.size() + 1) * w);
    for (std::size_t i = 0; i <= a.size(); ++i) d[i * w] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t& cell = d[i * w + j];
            cell = std::min({d[(i - 1) * w + j] + 1, d[i * w + j - 1] + 1,
                             d[(i - 1) * w + j - 1] + (same(a[i - 1], b[j - 1]) ? 0 : 1)});
            // Two crossed neighbours cost one edit on top of the state before both: "knid" against
            // "kind" gives 1, not 2.
            if (i > 1 && j > 1 && same(a[i - 1], b[j - 2]) && same(a[i - 2], b[j - 1]))
                cell = std::min(cell, d[(i - 2) * w + j - 2] + 1);
        }
    return d.back();
}

// The known field a mistyped name most likely meant, or empty when none is close.
std::string_view Suggestion(std::string_view name, const std::vector<std::string_view>& known) {
    std::string_view best;
    // Starting at 3 with a strict comparison admits at most 2 edits, and the length rule narrows
    // that: "kind" with 4 letters allows 1 edit, while 2 need a name of at least 6. On a tie the
    // earlier known name stays.
    std::size_t bestDistance = 3;
    for (std::string_view candidate : known) {
        const std::size_t d = EditDistance(name, candidate);
        // Short names allow fewer edits, so that "a" is not taken for "b".
        if (d < bestDistance && d * 3 <= candidate.size()) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace

// --- JsonValue ---

bool JsonValue::IsNull() const { return _node && J(_node).is_null(); }
// An absent handle fails these tests, IsNull included, whereas a JSON null has a node and passes
// IsNull.
bool JsonValue::IsBool() const { return _node && J(_node).is_boolean(); }
bool JsonValue::IsNumber() const { return _node && J(_node).is_number(); }
bool JsonValue::IsInteger() const { return _node && J(_node).is_number_integer(); }
bool JsonValue::IsString() const { return _node && J(_node).is_string(); }
bool JsonValue::IsArray() const { return _node && J(_node).is_array(); }
bool JsonValue::IsObject() const { return _node && J(_node).is_object(); }

bool JsonValue::AsBool() const { return IsBool() && J(_node).get<bool>(); }

bool JsonValue::AsInt64(std::int64_t& out) const {
    if (!IsInteger()) return false;
    const Json& j = J(_node);
    // The parser stores non-negative integers as unsigned, so 5 takes this branch and -5 the one
    // below. Without the test, 9223372036854775808 would turn negative in the cast.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    out = j.get<std::int64_t>();
    return true;
}

double JsonValue::AsDouble() const { return IsNumber() ? J(_node).get<double>() : 0.0; }

// The view points into the string held by the document; get_ref avoids a copy that would be gone
// on return.
std::string_view JsonValue::AsString() const {
    return IsString() ? std::string_view(J(_node).get_ref<const Json::string_t&>()) : std::string_view();
}

// The library counts a number, string or bool as size 1, hence the kind test.
std::size_t JsonValue::size() const { return IsArray() || IsObject() ? J(_node).size() : 0; }

JsonValue JsonValue::operator[](std::size_t index) const {
    if (!IsArray() || index >= size()) return JsonValue();
    return JsonValue(&J(_node).get_ref<const Json::array_t&>()[index]);
}

JsonValue JsonValue::Member(std::string_view name) const {
    if (!IsObject()) return JsonValue();
    for (const auto& [key, value] : J(_node).get_ref<const Json::object_t&>())
        if (key == name) return JsonValue(&value);
    return JsonValue();
}

std::string_view JsonValue::MemberName(std::size_t index) const {
    if (!IsObject() || index >= size()) return {};
    // ordered_map is a vector underneath; its operator[] takes keys only.
    const auto& members = static_cast<const Json::object_t::Container&>(J(_node).get_ref<const Json::object_t&>());
    return members[index].first;
}

std::string JsonValue::Describe() const {
    if (!_node) return "nothing";
    std::string out;
    Render(J(_node), out);
    if (out.size() > kDescribeLength) {
        // 37 bytes plus the dots make 40. If a two-byte character fills bytes 36 and 37, byte 37
        // is a continuation, so the cut moves to 36 and the whole character goes.
        std::size_t cut = kDescribeLength - 3;
        // Never split a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
        out += "...";
    }
    return out;
}

// --- JsonDocument ---

struct JsonDocument::Impl {
    // Lives on the heap behind `_impl`, so moving the document leaves this node at its address and
    // handles already given out keep pointing to it.
    Json root;
};

// Defaulted here and not in the header, because destroying the unique_ptr needs the complete Impl.
JsonDocument::JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::Parse(std::string_view text) {
    JsonDocument doc;
    try {
        doc._impl = std::make_unique<Impl>();
        doc._impl->root = Json::parse(text.begin(), text.end());
        doc._ok = true;
    } catch (const std::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 2, column 3: ..." without the tag.
        std::string_view what = e.what();
        if (auto tagEnd = what.find("] "); what.starts_with("[json.exception") && tagEnd != std::string_view::npos)
            what.remove_prefix(tagEnd + 2);
        // Copied while the exception still lives, since `what` points into it.
        doc._error = what;
    }
    if (!doc._ok) doc._impl.reset();
    return doc;
}

JsonValue JsonDocument::root() const { return _ok ? JsonValue(&_impl->root) : JsonValue(); }

// --- JsonReader ---

std::string JsonReader::ErrorText() const {
    std::string text;
    for (const std::string& line : _errors) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    // With 23 problems this adds "and 3 more errors" after the 20 kept lines.
    if (_dropped > 0) text += "\n" + _file + ": and " + std::to_string(_dropped) + " more errors";
    return text;
}

void JsonReader::Error(const std::string& path, std::string_view message) {
    if (_errors.size() >= kMaxErrors) {
        ++_dropped;
        return;
    }
    std::string line = _file + ": ";
    if (!path.empty()) line += path + ": ";
    line += message;
    _errors.push_back(std::move(line));
}

// From "list[0]", the name "kind" gives list[0].kind and "my key" gives list[0]["my key"]. An
// empty name is no identifier and is quoted too.
std::string JsonReader::MemberPath(const std::string& path, std::string_view name) {
    // A name that is not a plain identifier is quoted, so that the path stays readable and on one line.
    if (!IsIdentifier(name))
        return path + "[" + Json(std::string(name)).dump(-1, ' ', false, Json::error_handler_t::replace) + "]";
    if (path.empty()) return std::string(name);
    return path + "." + std::string(name);
}

std::string JsonReader::IndexPath(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

bool JsonReader::Expect(bool ok, JsonValue value, const std::string& path, std::string_view what) {
    if (!ok) Error(path, "expected " + std::string(what) + " but got " + value.Describe());
    return ok;
}

void JsonReader::Read(JsonValue value, const std::string& path, bool& out) {
    if (Expect(value.IsBool(), value, path, "true or false")) out = value.AsBool();
}

void JsonReader::Read(JsonValue value, const std::string& path, std::string& out) {
    if (Expect(value.IsString(), value, path, "a string")) out = value.AsString();
}

void JsonReader::Read(JsonValue value, const std::string& path, float& out) {
    double v = 0;
    // The float limit is applied while the value is still a double, so 1e39 is reported and never
    // reaches the cast.
    if (ReadNumber(value, path, std::numeric_limits<float>::max(), v)) out = static_cast<float>(v);
}

void JsonReader::Read(JsonValue value, const std::string& path, double& out) {
    ReadNumber(value, path, std::numeric_limits<double>::max(), out);
}

bool JsonReader::ReadInteger(JsonValue value, const std::string& path, std::int64_t min, std::int64_t max,
                             std::int64_t& out) {
    // 1.5 and "3" fail here by kind; a whole number outside the bounds gets the message with the
    // range below.
    if (!Expect(value.IsInteger(), value, path, "an integer")) return false;
    std::int64_t v = 0;
    if (!value.AsInt64(v) || v < min || v > max) {
        Error(path, "expected an integer from " + std::to_string(min) + " to " + std::to_string(max) + " but got " +
                        value.Describe());
        return false;
    }
    out = v;
    return true;
}

bool JsonReader::ReadNumber(JsonValue value, const std::string& path, double limit, double& out) {
    if (!Expect(value.IsNumber(), value, path, "a number")) return false;
    const double v = value.AsDouble();
    const char* type = limit < std::numeric_limits<double>::max() ? "float" : "double";
    if (!Expect(std::abs(v) <= limit, value, path, std::string("a number in the range of ") + type)) return false;
    out = v;
    return true;
}

// Stops at the first bad element and reports once, for the whole array. By then `out` may be
// partly filled: [1, "x", 3] leaves out[0] set, so pass a scratch array and copy it on success, as
// the glm::vec Read does.
bool JsonReader::ReadFloats(JsonValue value, const std::string& path, float* out, int count) {
    bool ok = value.IsArray() && value.size() == static_cast<std::size_t>(count);
    for (int i = 0; ok && i < count; ++i) {
        JsonValue e = value[static_cast<std::size_t>(i)];
        ok = e.IsNumber() && std::abs(e.AsDouble()) <= std::numeric_limits<float>::max();
        if (ok) out[i] = static_cast<float>(e.AsDouble());
    }
    return Expect(ok, value, path, "an array of " + std::to_string(count) + " numbers");
}

// Names match by exact case, and `index` is set only on a match. A value that is no string gets
// the same list of choices as an unknown name.
bool JsonReader::ReadChoice(JsonValue value, const std::string& path, const std::string_view* names, std::size_t count,
                            std::size_t& index) {
    if (value.IsString())
        for (std::size_t i = 0; i < count; ++i)
            if (names[i] == value.AsString()) {
                index = i;
                return true;
            }
    std::string what = "one of ";
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) what += ", ";
        what += names[i];
    }
    return Expect(false, value, path, what);
}

// Must run after the record's Visit, which fills `known`. A field missing from the JSON is in
// there as well, because ObjectReader notes the name before it looks for the member.
void JsonReader::CheckMembers(JsonValue object, const std::string& path, const std::vector<std::string_view>& known) {
    for (std::size_t i = 0; i < object.size(); ++i) {
        const std::string_view name = object.MemberName(i);
        // Case counts here, so "Kind" is unknown, yet Suggestion finds "kind" at distance 0.
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        std::string message = "unknown field";
        if (std::string_view near = Suggestion(name, known); !near.empty())
            message += " (did you mean \"" + std::string(near) + "\"?)";
        Error(MemberPath(path, name), message);
    }
}

}  // namespace engine::di
