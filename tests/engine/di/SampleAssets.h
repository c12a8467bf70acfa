/*
 * Supplies the records and the temporary folder that the asset tests share. Each record lists its
 * fields in a Visit template, and the visitor passed in decides what happens to them, so one list
 * serves the JSON reader and the field tree alike. The fixture creates an empty folder before a
 * test and deletes it afterwards.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"

namespace engine::di::samples {

enum class IssueKind { None, Plaque, Caries, Decay };

}  // namespace engine::di::samples

// Stands outside the samples namespace because a specialisation must be declared in a namespace
// that encloses the primary template.
template <>
struct engine::EnumNames<engine::di::samples::IssueKind> {
    using K = engine::di::samples::IssueKind;
    // An enumerator needs a row here to be read or written by name.
    static constexpr std::pair<K, std::string_view> values[] = {
        {K::None, "None"}, {K::Plaque, "Plaque"}, {K::Caries, "Caries"}, {K::Decay, "Decay"}};
};

namespace engine::di::samples {

struct PlacedIssue {
    IssueKind kind = IssueKind::Plaque;
    int count = 1;

    template <class V>
    void Visit(V& v) {
        // The string is both the JSON key and the step in an edit path, so renaming it changes
        // both.
        v("kind", kind);
        v("count", count);
    }
    bool operator==(const PlacedIssue&) const = default;
};

// One field of every kind the loader reads.
struct Sample {
    // Left out of Visit, so it is neither a JSON key nor an editable leaf; the store fills it in.
    std::string assetName;
    bool flag = false;
    int count = 10;
    std::uint8_t small = 7;
    float speed = 1.5f;
    double ratio = 0.25;
    std::string title = "untitled";
    IssueKind kind = IssueKind::None;
    glm::vec2 size{1, 2};
    glm::vec3 offset{0, 1, 0};
    Color tint = colors::white;
    std::vector<int> steps{1, 2, 3};
    PlacedIssue main;
    std::vector<PlacedIssue> placedIssues;

    template <class V>
    void Visit(V& v) {
        // Tests rely on this order: flag must stay first and placedIssues last.
        v("flag", flag);
        v("count", count);
        v("small", small);
        v("speed", speed);
        v("ratio", ratio);
        v("title", title);
        v("kind", kind);
        v("size", size);
        v("offset", offset);
        v("tint", tint);
        v("steps", steps);
        v("main", main);
        v("placedIssues", placedIssues);
    }
    bool operator==(const Sample&) const = default;
};

// A record that may carry its own name in the file.
struct Client {
    std::string assetName;
    std::string name;

    template <class V>
    void Visit(V& v) {
        v("assetName", assetName);
        v("name", name);
    }
};

// A fresh folder per test for the JSON files, removed afterwards.
class AssetDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised tests have slashes in their names, which would otherwise turn into nested
        // folders.
        for (char& c : name)
            if (c == '/') c = '_';
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        dir = std::filesystem::temp_directory_path() / ("engine_di_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Writes <dir>/<name>.json.
    void Write(const std::string& name, const std::string& text) const {
        const auto path = dir / (name + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement and can be read at once.
        std::ofstream(path, std::ios::binary) << text;
    }

    std::filesystem::path dir;
};

}  // namespace engine::di::samples
