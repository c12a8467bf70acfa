/*
 * Holds loaded records by name and type, collects their load errors, and writes records back as
 * JSON. For a new record, Get in the header calls Find, then ClaimName, then Keep; Inspect builds
 * a field tree from the live record, and Save prints that tree to a file.
 */
#include "engine/di/AssetStore.h"

#include <fstream>
#include <system_error>

namespace engine::di {

void* AssetStore::Find(const Key& key) const {
    auto it = _records.find(key);
    return it == _records.end() ? nullptr : it->second.get();
}

void* AssetStore::Keep(const Key& key, std::shared_ptr<void> record) {
    // Taken before the move empties `record`; the map's shared pointer then keeps the object alive
    // at this address.
    void* address = record.get();
    _records.emplace(key, std::move(record));
    return address;
}

bool AssetStore::ClaimName(const std::string& name, std::type_index type) {
    auto [it, inserted] = _typeOfName.emplace(name, type);
    if (inserted || it->second == type) return true;
    AddErrors(name + ".json: requested as two different kinds of asset");
    return false;
}

void AssetStore::AddErrors(std::string_view lines) {
    // Makes one entry per line; a final line break adds no empty entry.
    while (!lines.empty()) {
        const std::size_t end = lines.find('\n');
        _errors.emplace_back(lines.substr(0, end));
        if (end == std::string_view::npos) break;
        lines.remove_prefix(end + 1);
    }
}

std::string AssetStore::Report() const {
    if (_errors.empty()) return {};
    std::string text = "Cannot load the configuration in " + _loader.directory().string() + " (" +
                       std::to_string(_errors.size()) + (_errors.size() == 1 ? " error" : " errors") + "):";
    for (const std::string& line : _errors) text += "\n  " + line;
    return text;
}

std::optional<FieldNode> AssetStore::Inspect(const std::string& name) const {
    auto it = _inspectors.find(name);
    if (it == _inspectors.end()) return std::nullopt;
    return it->second();
}

bool AssetStore::Save(const std::string& name, const std::filesystem::path& path, std::string& error) const {
    const std::optional<FieldNode> tree = Inspect(name);
    if (!tree) {
        error = "no asset named '" + name + "'";
        return false;
    }
    // An empty path means the asset's own file, so a rewritten asset is refused for that as well
    // as for the path written out.
    if (auto it = _rewritten.find(name); it != _rewritten.end() && (path.empty() || path == _loader.PathOf(name))) {
        error = name + " is not saved over its own file: " + it->second + "; save it to another file";
        return false;
    }
    const std::filesystem::path target = path.empty() ? _loader.PathOf(name) : path;
    if (!path.empty() && target.has_parent_path()) {
        // Not reported here: if the folder is still missing, opening the temporary file fails and
        // gives the error.
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
    }
    // Written beside the target and renamed over it, so that a failed write never leaves half a file.
    std::filesystem::path temporary = target;
    temporary += ".saving";
    {
        // The inner block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToJson(*tree);
        // Pushes the buffered bytes out, so that a full disk shows in the stream state checked
        // next.
        out.flush();
        if (!out) {
            error = "cannot write " + target.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "cannot write " + target.string() + ": " + ec.message();
        // `ec` can be reused here because its message is already in `error`.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine::di
