#include "game/wrapper/CustomLog.h"

#include "engine/platform/Log.h"

std::pair<std::string_view, std::string_view> CustomLog::CallerOf(std::string_view signature) {
    // Drop the parameter list, then the return type, then split the last "::".
    auto paren = signature.find('(');
    std::string_view name = signature.substr(0, paren);
    // A return type ends at the last blank outside template brackets; names of our callers have none.
    if (auto space = name.rfind(' '); space != std::string_view::npos) name = name.substr(space + 1);
    const auto colon = name.rfind("::");
    if (colon == std::string_view::npos) return {"", name};
    std::string_view method = name.substr(colon + 2);
    std::string_view owner = name.substr(0, colon);
    if (auto prev = owner.rfind("::"); prev != std::string_view::npos) owner = owner.substr(prev + 2);
    return {owner, method};
}

void CustomLog::Append(std::string_view part, ColorPicker) {
    // On the device the colours are not shown: each part is the delimiter and the part.
    _buffer += delimiter;
    _buffer += part;
}

const std::string& CustomLog::Format(std::string_view message, const std::source_location& caller) {
    _buffer.clear();
    const auto [owner, method] = CallerOf(caller.function_name());
    Append(tag, ColorPicker::Magenta);
    Append(owner, ColorPicker::Lime);
    Append(method, ColorPicker::Orange);
    Append(message, ColorPicker::Default);
    return _buffer;
}

// Both are ordinary lines: only a log viewer that shows colours tells errors apart.
void CustomLog::Log(std::string_view message, std::source_location caller) { engine::Log(Format(message, caller)); }
void CustomLog::ErrorLog(std::string_view message, std::source_location caller) {
    engine::Log(Format(message, caller));
}
