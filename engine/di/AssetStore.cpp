#include "engine/di/AssetStore.h"

namespace engine::di {

void* AssetStore::Find(const Key& key) const {
    auto it = _records.find(key);
    return it == _records.end() ? nullptr : it->second.get();
}

void* AssetStore::Keep(const Key& key, std::shared_ptr<void> record) {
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

}  // namespace engine::di
