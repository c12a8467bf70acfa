// Values the game reads back from the device's store and from the publisher services: the unlocked
// skin lists, a decision point's parameters applied to the feature list, and the texts read as flags
// and whole numbers. The first byte picks the reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/ParseWhole.h"
#include "game/economy/StoredSkinIds.h"
#include "game/services/FeaturesListConfig.h"
#include "game/services/LogText.h"
#include "game/wrapper/AbTestService.h"

namespace {

// Whatever the stored text, the family owns a non-empty list of ids within it, id 0 among them, and the
// list stores and reads back as itself.
void SkinList(std::string_view text, int count) {
    const StoredSkinIds::Parsed parsed = StoredSkinIds::Parse(text, count);
    if (parsed.ids.empty()) __builtin_trap();
    if (std::find(parsed.ids.begin(), parsed.ids.end(), 0) == parsed.ids.end()) __builtin_trap();
    for (int id : parsed.ids)
        if (id < 0 || id >= count) __builtin_trap();
    const StoredSkinIds::Parsed again = StoredSkinIds::Parse(StoredSkinIds::Format(parsed.ids), count);
    if (again.ids != parsed.ids || !again.problem.empty()) __builtin_trap();
}

void DecisionPointAnswer(std::string_view text) {
    const NKPAnswer answer = NKPAnswer::parse(text, nullptr, false);
    if (answer.is_discarded()) return;
    const auto pairs = AbTestService::ParametersOf(answer);
    FeaturesListConfig features;
    features.featuresList = {{"unlocking_clients", true}, {"bling_reflections", false}, {"improved_store_button", false}};
    features.SetConfigFromKeyValuePairs(pairs ? &*pairs : nullptr);
}

void Texts(std::string_view text) {
    (void)ParseBoolText(text);
    int whole = 0;
    (void)engine::ParseWhole(text, whole);
    float number = 0.0f;
    (void)engine::ParseWhole(text, number);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    switch (data[0] % 3) {
        case 0:
            SkinList(rest, 1 + data[1] % 16);
            break;
        case 1:
            DecisionPointAnswer(rest);
            break;
        default:
            Texts(rest);
            break;
    }
    return 0;
}
