#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Reads a whole file into `text`. Returns false, with `why` one of "file not found", "not a regular
// file" (a folder, a device) or "cannot be read", when it cannot: a folder opens as a stream on some
// systems and would read as an empty file.
bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& why);

}  // namespace engine
