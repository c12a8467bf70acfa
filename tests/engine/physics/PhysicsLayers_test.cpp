/*
 * Covers the table of 32 named collision layers: looking names up, building bit masks from them,
 * and the matrix of which layers collide. Each test but for the matrix's final Reset works on its
 * own fresh PhysicsLayers, not the global one.
 */
#include "engine/physics/PhysicsLayers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PhysicsLayers, NamesLayersAndBuildsMasksFromNames) {
    PhysicsLayers layers;
    EXPECT_EQ(layers.NameToLayer("Default"), 0);
    const int canvas = layers.Add("Canvas_Engraving");
    const int gems = layers.Add("Engraving");
    // Adding a name that exists returns its layer instead of taking a new one.
    EXPECT_EQ(layers.Add("Engraving"), gems);
    EXPECT_TRUE(layers.SetName(31, "Last"));
    EXPECT_FALSE(layers.SetName(32, "Beyond"));
    EXPECT_EQ(layers.LayerToName(canvas), "Canvas_Engraving");
    EXPECT_EQ(layers.LayerToName(40), "");
    // The unknown name adds no bit, so a misspelt layer leaves the mask smaller without any error.
    EXPECT_EQ(layers.GetMask({"Engraving", "Canvas_Engraving", "Unknown"}), (1u << gems) | (1u << canvas));
    EXPECT_EQ(layers.GetMask({"Last"}), 1u << 31);
    EXPECT_EQ(layers.NameToLayer("Unknown"), -1);
}

TEST(PhysicsLayers, HoldsNoMoreThanThirtyTwo) {
    PhysicsLayers layers;
    // Starts at 1 because layer 0 is already "Default"; the 31 names added here fill the table.
    for (int i = 1; i < PhysicsLayers::kMaxLayers; ++i) EXPECT_EQ(layers.Add("L" + std::to_string(i)), i);
    EXPECT_EQ(layers.Add("OneTooMany"), -1);
}

TEST(PhysicsLayers, CollisionMatrixIsSymmetricAndVersioned) {
    PhysicsLayers layers;
    EXPECT_TRUE(layers.GetCollision(3, 7));
    const auto before = layers.version();
    layers.SetCollision(3, 7, false);
    EXPECT_FALSE(layers.GetCollision(7, 3));
    EXPECT_EQ(layers.CollisionMask(7) & (1u << 3), 0u);
    // Layers collide with everything at first, so only bit 7 is missing.
    EXPECT_EQ(layers.CollisionMask(3), ~(1u << 7));
    EXPECT_GT(layers.version(), before);
    layers.SetCollision(-1, 3, false);  // ignored
    EXPECT_EQ(layers.CollisionMask(3), ~(1u << 7));
    layers.Reset();
    EXPECT_TRUE(layers.GetCollision(3, 7));
}

}  // namespace
}  // namespace engine
