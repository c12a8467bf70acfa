#pragma once

#include <optional>
#include <string>
#include <string_view>

// Booleans appear in log lines as "True" and "False".
inline std::string LogText(bool value) { return value ? "True" : "False"; }

// "true" or "false" in any letter case, white space around ignored; nothing for anything else.
std::optional<bool> ParseBoolText(std::string_view text);
