/*
 * Stores analytics parameters in a vector searched from the front, and visits the variant to turn
 * values into text.
 */
#include "sdk/NKPParams.h"

#include "engine/events/Tracer.h"

#include <type_traits>

void NKPParams::Set(const std::string& key, NKPValue value) {
    for (NKPParam& e : _entries) {
        if (e.key != key) continue;
        e.value = std::move(value);
        return;
    }
    _entries.push_back({key, std::move(value)});
}

// The pointer leads into _entries, so it must not be kept across a Set that adds a key or a Clear.
const NKPValue* NKPParams::Find(const std::string& key) const {
    for (const NKPParam& e : _entries)
        if (e.key == key) return &e.value;
    return nullptr;
}

std::string NKPValueText(const NKPValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            // Chosen at compile time, because the last branch compiles only when v is a string.
            if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<V, std::int32_t>)
                return std::to_string(v);
            else
                return v;
        },
        value);
}

void AppendTraceValue(std::string& out, const NKPParam& param) {
    out += '[';
    engine::Tracer::AppendString(out, param.key);
    out += ',';
    std::visit([&](const auto& v) { engine::Tracer::Append(out, v); }, param.value);
    out += ']';
}
