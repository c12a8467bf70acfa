#pragma once

#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

// The shipped assets and templates, with an empty scene to spawn templates into.
class ShippedContent : public ::testing::Test {
protected:
    engine::di::AssetStore store{DefaultAssetsDir()};
    std::optional<GameAssets> assets;
    engine::Engine engine;
    engine::Scene* scene = nullptr;

    void SetUp() override {
        assets.emplace(store);
        ASSERT_TRUE(store.ok()) << store.Report();
        engine.RegisterScene("Check", [this](engine::Scene& s) { scene = &s; });
        engine.LoadScene("Check", true);
    }
    void TearDown() override { engine.Shutdown(); }

    // A copy of the named template, or null (with a failure) when no template has that name.
    engine::GameObject* Spawn(const std::string& name) {
        const engine::Template tmpl = assets->templates.FindTemplate(name);
        EXPECT_TRUE(tmpl) << name;
        return tmpl ? scene->Instantiate(tmpl) : nullptr;
    }
};
