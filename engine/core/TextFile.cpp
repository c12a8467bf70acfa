/*
 * Reads a whole file into a string, or returns false with a short reason in `why`.
 */
#include "engine/core/TextFile.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

bool ReadTextFile(const std::filesystem::path& path, std::string& text, std::string& why) {
    std::error_code ec;
    // The error_code overload does not throw; if the query fails, the status counts as not
    // existing or not regular below.
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) {
        why = "file not found";
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        why = "not a regular file";
        return false;
    }
    // Binary mode keeps line endings as stored.
    std::ifstream in(path, std::ios::binary);
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        why = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace engine
