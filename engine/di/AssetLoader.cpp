/*
 * Turns asset names into file paths and reads the text, starting a failure message with the label
 * and ending it with the full path.
 */
#include "engine/di/AssetLoader.h"

#include "engine/core/TextFile.h"

namespace engine::di {

std::filesystem::path AssetLoader::PathOf(std::string_view name) const {
    // Appended as text, so a dot in the name survives: `a.b` becomes `a.b.json`.
    return _directory / (std::string(name) + ".json");
}

std::string AssetLoader::Stem(std::string_view name) {
    return std::filesystem::path(std::string(name)).filename().string();
}

bool AssetLoader::ReadFile(std::string_view name, const std::string& label, std::string& text,
                           std::string& error) const {
    const std::filesystem::path path = PathOf(name);
    std::string why;
    if (ReadTextFile(path, text, why)) return true;
    error = label + ": " + why + ": " + path.string();
    return false;
}

}  // namespace engine::di
