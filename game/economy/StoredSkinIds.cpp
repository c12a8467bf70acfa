/*
 * Turns a stored text into a list of skin ids and back. Parse cuts the text at each ";", keeps the
 * pieces that pass the range check, gathers the others into one message and then makes sure id 0
 * is present. Format writes the ids in the order given and checks nothing.
 */
#include "game/economy/StoredSkinIds.h"

#include <algorithm>
#include <string>

#include "engine/core/ParseWhole.h"

namespace StoredSkinIds {

Parsed Parse(std::string_view text, int count) {
    Parsed out;
    std::string dropped;
    auto drop = [&](std::string_view piece) {
        dropped += dropped.empty() ? "\"" : ", \"";
        dropped += piece;
        dropped += '"';
    };
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view piece = text.substr(start, end - start);
        int id = -1;
        // Repeats are kept: with a count of 8, "0;3;3;9" gives 0, 3, 3 and drops "9".
        if (engine::ParseWhole(piece, id) && id >= 0 && id < count)
            out.ids.push_back(id);
        else
            drop(piece);
        // Tested after the piece is handled, so a text ending in ";" still yields one last, empty
        // piece.
        if (end == text.size()) break;
        start = end + 1;
    }
    if (!dropped.empty()) out.problem = "dropped " + dropped + " (not a skin id below " + std::to_string(count) + ")";
    if (std::find(out.ids.begin(), out.ids.end(), 0) == out.ids.end()) {
        out.ids.insert(out.ids.begin(), 0);
        out.problem += out.problem.empty() ? "added the default skin 0" : ", added the default skin 0";
    }
    return out;
}

std::string Format(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i != 0) text += ';';
        text += std::to_string(ids[i]);
    }
    return text;
}

}  // namespace StoredSkinIds
