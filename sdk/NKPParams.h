#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

// One value of an analytics parameter: text, a 32-bit integer or a boolean.
using NKPValue = std::variant<std::string, std::int32_t, bool>;

struct NKPParam {
    std::string key;
    NKPValue value;
    bool operator==(const NKPParam&) const = default;
};

// The analytics parameter map: text keys in the order they were first set, each once. Setting a key
// that is already there replaces its value in place, so the order of the keys stays the order in
// which the event was built.
class NKPParams {
public:
    NKPParams() = default;
    NKPParams(std::initializer_list<NKPParam> entries) {
        for (const NKPParam& e : entries) Set(e.key, e.value);
    }

    void Set(const std::string& key, NKPValue value);
    // The value under `key`, or null.
    const NKPValue* Find(const std::string& key) const;
    bool Contains(const std::string& key) const { return Find(key) != nullptr; }
    void Clear() { _entries.clear(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const NKPParams&) const = default;

private:
    std::vector<NKPParam> _entries;
};

// The text form used in log lines: text as is, integers in decimal, booleans as "True"/"False".
std::string NKPValueText(const NKPValue& value);

// A decision-point answer: a JSON object whose values may be of any kind, nested maps included; a
// null value stands for "no answer".
using NKPAnswer = nlohmann::ordered_json;

// The event tracer writes a parameter as ["key", value].
void AppendTraceValue(std::string& out, const NKPParam& param);
