// Every configuration asset through the reader the game loads it with. An input is the asset's name on
// its first line ("stages_control", "skins/config", ...) and the file's text after it; the readers must
// turn any text into a record or a clear error, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "engine/di/JsonReader.h"

namespace {

template <class T>
void CheckRecord(const T& record) {
    if constexpr (requires { record.Problems(); }) (void)record.Problems();
}

template <class T>
void Read(std::string_view text) {
    T out;
    std::string error;
    if (!engine::di::ReadJsonText("fuzz.json", text, out, error)) return;
    if constexpr (requires { out.begin(); out[0]; })
        for (const auto& record : out) CheckRecord(record);
    else
        CheckRecord(out);
}

using Reader = void (*)(std::string_view);

// The shipped files and the record each is read into, as the game's asset list loads them.
const std::map<std::string, Reader, std::less<>>& Readers() {
    static const std::map<std::string, Reader, std::less<>> readers{
        {"abtest_data", &Read<ABTestData>},
        {"ads", &Read<AdsConfig>},
        {"braces/config", &Read<BracesConfig>},
        {"camera/config", &Read<CameraConfig>},
        {"caries/config", &Read<HoleConfig>},
        {"clients/clients", &Read<std::vector<ClientConfig>>},
        {"clients/clients_animals", &Read<std::vector<ClientConfig>>},
        {"clients/clients_more", &Read<std::vector<ClientConfig>>},
        {"dead_tooth/config", &Read<DeadToothConfig>},
        {"destruction/config", &Read<DestructionConfig>},
        {"engraving/config", &Read<EngravingConfig>},
        {"faces/config", &Read<FacesConfig>},
        {"features_list", &Read<FeaturesListConfig>},
        {"gold", &Read<GoldConfig>},
        {"grills/config", &Read<GoldenGrillsConfig>},
        {"legal_links", &Read<LegalLinksConfig>},
        {"light/config", &Read<LightConfig>},
        {"light/config_tonedDown", &Read<LightConfig>},
        {"local_notifications", &Read<LocalNotificationsData>},
        {"materials", &Read<std::vector<MaterialDefinition>>},
        {"plaque/config", &Read<DecayConfig>},
        {"remote_config", &Read<RemoteConfig>},
        {"scriptable_inspector", &Read<ScriptableInspectorConfig>},
        {"sharpening/config", &Read<SharpeningConfig>},
        {"skins/config", &Read<SkinsConfig>},
        {"skins/configMoreBling", &Read<SkinsConfig>},
        {"stages_control", &Read<std::vector<StageConfig>>},
        {"stress/config", &Read<StressConfig>},
        {"stress/config_highStress", &Read<StressConfig>},
        {"stress/emojis", &Read<EmojisConfig>},
        {"studio_upgrades_configs", &Read<std::vector<StudioUpgradesConfig>>},
        {"teeth/config", &Read<TeethConfig>},
        {"tools_set", &Read<ToolsSetConfig>},
        {"water/config", &Read<WaterConfig>},
    };
    return readers;
}

}  // namespace

// A shipped file this target cannot read would go unfuzzed: refuse to start until it is listed above.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path dir = DefaultAssetsDir();
    int missing = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = std::filesystem::relative(entry.path(), dir).replace_extension().generic_string();
        if (!Readers().count(name)) {
            std::fprintf(stderr, "fuzz_assets: %s.json has no reader in tests/fuzz/FuzzAssets.cpp\n", name.c_str());
            ++missing;
        }
    }
    if (missing) std::exit(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    if (newline == std::string_view::npos) return 0;
    const auto reader = Readers().find(input.substr(0, newline));
    if (reader != Readers().end()) reader->second(input.substr(newline + 1));
    return 0;
}
