#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stored form of a family's unlocked skin ids: plain decimal ids joined by ";" ("0;3;5").
namespace StoredSkinIds {

struct Parsed {
    std::vector<int> ids;
    // What was dropped or added, for one log line; empty when the text was clean.
    std::string problem;
};

// Keeps, in order, every piece that is a decimal id in [0, count); id 0 is always owned, so it leads the
// list when the text lacks it. Anything else (a damaged save, an id of a skin no longer shipped) is
// dropped and named in `problem`, and the list is never empty.
Parsed Parse(std::string_view text, int count);
std::string Format(const std::vector<int>& ids);

}  // namespace StoredSkinIds
