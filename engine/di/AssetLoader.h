#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/JsonReader.h"

namespace engine::di {

// Names a loaded record after its file (the stem: "config" for "light/config"), when the record has an
// `assetName` field. The elements of a list asset that did not read a name of their own are named
// "<stem>[<index>]".
template <class T>
void SetAssetName(T& asset, std::string_view stem) {
    if constexpr (requires { asset.assetName = std::string(); }) {
        asset.assetName = std::string(stem);
    } else if constexpr (requires { asset[0].assetName = std::string(); }) {
        for (std::size_t i = 0; i < asset.size(); ++i)
            if (asset[i].assetName.empty()) asset[i].assetName = std::string(stem) + "[" + std::to_string(i) + "]";
    }
}

// Reads configuration records from the JSON files of one folder (content/assets).
//
// A record is a plain struct that lists its fields once with Visit (see JsonReader for the field types);
// a list asset is a std::vector of records, written as a top-level array. A field missing from the file
// keeps its default. An unknown field, a value of the wrong type, a missing file or a file that is not
// JSON is an error, one line each, naming the file and the field:
//     stages_control.json: [3].placedIssues[0].kind: expected one of None, Plaque but got "Plak"
class AssetLoader {
public:
    explicit AssetLoader(std::filesystem::path directory) : _directory(std::move(directory)) {}

    const std::filesystem::path& directory() const { return _directory; }
    // "<directory>/<name>.json"; `name` may go through subfolders ("light/config").
    std::filesystem::path PathOf(std::string_view name) const;

    // All or nothing: on failure `out` is unchanged and `error` holds one line per problem.
    template <class T>
    bool Load(std::string_view name, T& out, std::string& error) const {
        std::string text;
        const std::string label = std::string(name) + ".json";
        if (!ReadFile(name, label, text, error)) return false;
        if (!ReadJsonText(label, text, out, error)) return false;
        SetAssetName(out, Stem(name));
        return true;
    }

    static std::string Stem(std::string_view name);

private:
    bool ReadFile(std::string_view name, const std::string& label, std::string& text, std::string& error) const;

    std::filesystem::path _directory;
};

}  // namespace engine::di
