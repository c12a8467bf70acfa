#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/AssetLoader.h"

namespace engine::di {

// Keeps the configuration assets of the run. Each named asset is loaded once, on first request, and stays
// at the same address until the store goes: installers and components share these records.
//
// A file that cannot be loaded still gives a record, at the type's defaults, and adds its lines to
// errors(); composing the scene goes on, so that the app can print every problem at once (Report) and
// stop before the first frame.
class AssetStore {
public:
    explicit AssetStore(std::filesystem::path directory) : _loader(std::move(directory)) {}
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The record of <directory>/<name>.json; a std::vector for a list asset.
    template <class T>
    T& Get(const std::string& name) {
        const Key key{name, std::type_index(typeid(T))};
        if (void* found = Find(key)) return *static_cast<T*>(found);
        auto record = std::make_shared<T>();
        std::string error;
        if (ClaimName(name, key.second) && !_loader.Load(name, *record, error)) AddErrors(error);
        SetAssetName(*record, AssetLoader::Stem(name));
        return *static_cast<T*>(Keep(key, std::move(record)));
    }

    bool ok() const { return _errors.empty(); }
    const std::vector<std::string>& errors() const { return _errors; }
    // A message for the player-facing error: a heading naming the folder, then one indented line per error.
    std::string Report() const;

    const AssetLoader& loader() const { return _loader; }
    std::size_t size() const { return _records.size(); }

private:
    using Key = std::pair<std::string, std::type_index>;

    void* Find(const Key& key) const;
    void* Keep(const Key& key, std::shared_ptr<void> record);
    // False, with an error, when the name was already loaded as another type: one file, one record.
    bool ClaimName(const std::string& name, std::type_index type);
    void AddErrors(std::string_view lines);

    AssetLoader _loader;
    std::map<Key, std::shared_ptr<void>> _records;
    std::map<std::string, std::type_index> _typeOfName;
    std::vector<std::string> _errors;
};

}  // namespace engine::di
