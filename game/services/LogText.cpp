/*
 * Turns text into a boolean by trimming a view of it, without copying, and comparing the whole
 * remainder with two words.
 */
#include "game/services/LogText.h"

#include <cctype>

std::optional<bool> ParseBoolText(std::string_view text) {
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold.
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    auto equalsIgnoringCase = [&](std::string_view word) {
        if (text.size() != word.size()) return false;
        // Only the text is lowered, so the word passed in must be lower case.
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    return std::nullopt;
}
