#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine::di {

// Read-only handle to one value of a parsed JSON document; a default handle stands for "absent".
// Valid while its JsonDocument lives. Keeps the JSON library out of every header.
class JsonValue {
public:
    JsonValue() = default;
    explicit operator bool() const { return _node != nullptr; }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;   // integer or not
    bool IsInteger() const;  // written without fraction or exponent
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these expects the matching Is...(); a mismatch gives false, 0 or empty.
    bool AsBool() const;
    // An integer beyond the range of int64 (a large unsigned one) reads as false from here.
    bool AsInt64(std::int64_t& out) const;
    double AsDouble() const;
    std::string_view AsString() const;

    // Elements of an array or members of an object, 0 for anything else.
    std::size_t size() const;
    JsonValue operator[](std::size_t index) const;         // array element
    JsonValue Member(std::string_view name) const;         // absent handle when there is no such member
    std::string_view MemberName(std::size_t index) const;  // in file order

    // The value as compact JSON, cut to a few dozen characters, for messages.
    std::string Describe() const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* node) : _node(node) {}
    const void* _node = nullptr;
};

// A parsed JSON text. Parsing never throws: a text that is not valid JSON gives a document without a
// root and an error with the parser's position ("parse error at line 3, column 5: ...").
class JsonDocument {
public:
    static JsonDocument Parse(std::string_view text);

    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    explicit operator bool() const { return _ok; }
    JsonValue root() const;
    const std::string& error() const { return _error; }

private:
    struct Impl;
    JsonDocument();
    std::unique_ptr<Impl> _impl;
    bool _ok = false;
    std::string _error;
};

class JsonReader;

// The visitor a record's Visit receives while it is read: each v("name", field) reads that member, if
// present, into the field; an absent member leaves the field at its default.
class ObjectReader {
public:
    ObjectReader(JsonReader& reader, JsonValue object, const std::string& path)
        : _reader(reader), _object(object), _path(path) {}

    // `name` must outlive the read (it is a literal in every Visit).
    template <class F>
    void operator()(std::string_view name, F& field);

    const std::vector<std::string_view>& known() const { return _known; }

private:
    JsonReader& _reader;
    JsonValue _object;
    const std::string& _path;
    std::vector<std::string_view> _known;
};

// A record that lists its fields once:
//     template <class V> void Visit(V& v) { v("goldPerIssue", goldPerIssue); v("list", list); }
template <class T>
concept Visitable = std::is_class_v<T> && requires(T& t, ObjectReader& v) {
    t.Visit(v);
};

// Fills records from JSON values and collects every problem, each as one line naming the file and the
// path of the field: "stages_control.json: [3].placedIssues[0].kind: expected one of ... but got \"Plak\"".
// A field with a problem keeps its value; reading goes on so that one pass reports all of them.
//
// Field types: bool, integers (range-checked, no fraction), float and double, std::string, enums with
// EnumNames (by name), glm::vec2/3/4 and Color (arrays of that many numbers), std::vector of any of
// these, and records with Visit (unknown members are errors).
class JsonReader {
public:
    // At most this many lines per file; the rest are counted in a last line.
    static constexpr std::size_t kMaxErrors = 20;

    explicit JsonReader(std::string fileLabel) : _file(std::move(fileLabel)) {}

    bool ok() const { return _errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    // All lines, separated by '\n'.
    std::string ErrorText() const;

    void Read(JsonValue value, const std::string& path, bool& out);
    void Read(JsonValue value, const std::string& path, std::string& out);
    void Read(JsonValue value, const std::string& path, float& out);
    void Read(JsonValue value, const std::string& path, double& out);

    template <std::integral I>
    requires(!std::same_as<I, bool>) void Read(JsonValue value, const std::string& path, I& out) {
        using Limits = std::numeric_limits<I>;
        constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
        constexpr std::int64_t max = std::cmp_greater(Limits::max(), kMax) ? kMax : std::int64_t(Limits::max());
        std::int64_t v = 0;
        if (ReadInteger(value, path, static_cast<std::int64_t>(Limits::min()), max, v)) out = static_cast<I>(v);
    }

    template <NamedEnum E>
    void Read(JsonValue value, const std::string& path, E& out) {
        constexpr auto& values = EnumNames<E>::values;
        std::array<std::string_view, std::size(values)> names;
        for (std::size_t i = 0; i < names.size(); ++i) names[i] = values[i].second;
        std::size_t index = 0;
        if (ReadChoice(value, path, names.data(), names.size(), index)) out = values[index].first;
    }

    template <glm::length_t L, glm::qualifier Q>
    void Read(JsonValue value, const std::string& path, glm::vec<L, float, Q>& out) {
        float numbers[L];
        if (ReadFloats(value, path, numbers, L))
            for (glm::length_t i = 0; i < L; ++i) out[i] = numbers[i];
    }

    // The whole array replaces the list; each element starts from its type's defaults.
    template <class T, class A>
    void Read(JsonValue value, const std::string& path, std::vector<T, A>& out) {
        if (!Expect(value.IsArray(), value, path, "an array")) return;
        std::vector<T, A> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            T item{};
            Read(value[i], IndexPath(path, i), item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
    }

    template <Visitable T>
    void Read(JsonValue value, const std::string& path, T& out) {
        if (!Expect(value.IsObject(), value, path, "an object")) return;
        ObjectReader fields(*this, value, path);
        out.Visit(fields);
        CheckMembers(value, path, fields.known());
    }

    template <class T>
    void Read(JsonValue, const std::string&, T&) {
        static_assert(sizeof(T) == 0, "this field type cannot be read from a configuration file");
    }

    // Adds "<file>: <path>: <message>" (no path part for the whole file).
    void Error(const std::string& path, std::string_view message);

    static std::string MemberPath(const std::string& path, std::string_view name);
    static std::string IndexPath(const std::string& path, std::size_t index);

private:
    // Reports "expected <what> but got <value>" unless `ok`.
    bool Expect(bool ok, JsonValue value, const std::string& path, std::string_view what);
    bool ReadInteger(JsonValue value, const std::string& path, std::int64_t min, std::int64_t max, std::int64_t& out);
    bool ReadNumber(JsonValue value, const std::string& path, double limit, double& out);
    bool ReadFloats(JsonValue value, const std::string& path, float* out, int count);
    bool ReadChoice(JsonValue value, const std::string& path, const std::string_view* names, std::size_t count,
                    std::size_t& index);
    void CheckMembers(JsonValue object, const std::string& path, const std::vector<std::string_view>& known);

    std::string _file;
    std::vector<std::string> _errors;
    std::size_t _dropped = 0;
};

template <class F>
void ObjectReader::operator()(std::string_view name, F& field) {
    _known.push_back(name);
    if (JsonValue member = _object.Member(name)) _reader.Read(member, JsonReader::MemberPath(_path, name), field);
}

// Reads a whole JSON text (the content of the file `fileLabel`) into `out`: a record for an object, a
// std::vector for an array. All or nothing: on failure `out` is unchanged and `error` holds one line per
// problem.
template <class T>
bool ReadJsonText(const std::string& fileLabel, std::string_view text, T& out, std::string& error) {
    JsonDocument doc = JsonDocument::Parse(text);
    if (!doc) {
        error = fileLabel + ": invalid JSON: " + doc.error();
        return false;
    }
    JsonReader reader(fileLabel);
    T loaded = out;
    reader.Read(doc.root(), std::string(), loaded);
    if (!reader.ok()) {
        error = reader.ErrorText();
        return false;
    }
    out = std::move(loaded);
    return true;
}

}  // namespace engine::di
