#include "engine/di/AssetLoader.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine::di {

std::filesystem::path AssetLoader::PathOf(std::string_view name) const {
    return _directory / (std::string(name) + ".json");
}

std::string AssetLoader::Stem(std::string_view name) {
    return std::filesystem::path(std::string(name)).filename().string();
}

bool AssetLoader::ReadFile(std::string_view name, const std::string& label, std::string& text,
                           std::string& error) const {
    const std::filesystem::path path = PathOf(name);
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        error = label + ": file not found: " + path.string();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = label + ": not a regular file: " + path.string();
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        error = label + ": cannot be read: " + path.string();
        return false;
    }
    return true;
}

}  // namespace engine::di
