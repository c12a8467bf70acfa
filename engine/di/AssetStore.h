#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/di/AssetLoader.h"
#include "engine/di/FieldTree.h"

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
        const bool claimed = ClaimName(name, key.second);
        if (claimed && !_loader.Load(name, *record, error)) AddErrors(error);
        SetAssetName(*record, AssetLoader::Stem(name));
        if (claimed) {
            _names.push_back(name);
            _inspectors.emplace(name, [name, asset = record.get()] { return BuildFieldTree(name, *asset); });
        }
        return *static_cast<T*>(Keep(key, std::move(record)));
    }

    // The names of the assets loaded, in the order they were first asked for.
    const std::vector<std::string>& names() const { return _names; }
    // The editable tree of a loaded asset as it is now (see FieldTree.h); nothing for a name not loaded.
    std::optional<FieldNode> Inspect(const std::string& name) const;
    // Writes a loaded asset as it is now, as JSON the loader reads back, to `path` (its own file when
    // empty). False, with one line in `error`, when there is no such asset or the file cannot be written;
    // a file that was there is then left as it was.
    bool Save(const std::string& name, const std::filesystem::path& path, std::string& error) const;
    // The game changes this asset as it loads or plays, so what it holds is not what its file says:
    // saving it over its own file is refused (with `why` in the message); another file is fine.
    void MarkRewritten(const std::string& name, std::string why) { _rewritten[name] = std::move(why); }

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
    std::vector<std::string> _names;
    std::map<std::string, std::function<FieldNode()>> _inspectors;
    std::map<std::string, std::string> _rewritten;
    std::vector<std::string> _errors;
};

}  // namespace engine::di
