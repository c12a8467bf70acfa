/*
 * Checks a container that maps a type to the address of a record owned elsewhere, with single
 * records and lists kept apart and each binding either read-only or writable. Lookups return that
 * address or null, and Fill does the same into a typed pointer field. Installers add bindings in a
 * group, and a scene given a container passes it to its components through Inject, which has to
 * happen before Awake. The bound records are locals of each test, declared before the container
 * that points at them.
 */
#include "engine/di/Container.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/di/Installer.h"

namespace engine::di {
namespace {

struct GoldConfig {
    int goldPerIssue = 10;
};
struct LightConfig {
    float intensity = 1;
};
struct StageConfig {
    int reward = 0;
};

TEST(ContainerTest, ResolvesByTypeAndKeepsSingleAssetsApartFromLists) {
    GoldConfig gold;
    std::vector<StageConfig> stages(3);
    Container c;
    c.Bind(gold);
    c.BindList(stages);

    EXPECT_EQ(c.Resolve<GoldConfig>(), &gold);
    EXPECT_EQ(c.ResolveList<StageConfig>(), &stages);
    EXPECT_EQ(c.Resolve<LightConfig>(), nullptr);
    EXPECT_EQ(c.Resolve<StageConfig>(), nullptr) << "a list binding is not a single-asset binding";
    EXPECT_EQ(c.ResolveList<GoldConfig>(), nullptr);
    EXPECT_TRUE(c.IsBound<GoldConfig>());
    EXPECT_FALSE(c.IsBound<LightConfig>());
}

TEST(ContainerTest, BindingATypeAgainReplacesIt) {
    GoldConfig first, second;
    Container c;
    // The first binding is writable on purpose: replacing it must drop the write permission along
    // with the address, and the size of 1 shows that no second entry is kept.
    c.BindWritable(first);
    c.Bind(second);
    EXPECT_EQ(c.Resolve<GoldConfig>(), &second);
    EXPECT_EQ(c.ResolveWritable<GoldConfig>(), nullptr) << "the new binding is read-only";
    EXPECT_EQ(c.size(), 1u);
}

TEST(ContainerTest, FillGivesConstFieldsAnyBindingAndWritableFieldsOnlyAWritableOne) {
    GoldConfig gold;
    std::vector<StageConfig> stages(2);
    Container c;
    c.Bind(gold);
    // One writable binding serves both kinds of field below, the const pointer and the plain one.
    c.BindWritable(stages);

    const GoldConfig* goldField = nullptr;
    // Starts non-null so that the refused Fill can be seen to clear it.
    GoldConfig* writableGold = &gold;
    const std::vector<StageConfig>* stagesField = nullptr;
    std::vector<StageConfig>* writableStages = nullptr;
    // Any non-null address will do here. It is only compared with null after Fill and never read
    // through.
    const LightConfig* lightField = reinterpret_cast<const LightConfig*>(&gold);

    EXPECT_TRUE(c.Fill(goldField));
    EXPECT_EQ(goldField, &gold);
    EXPECT_FALSE(c.Fill(writableGold));
    EXPECT_EQ(writableGold, nullptr);
    EXPECT_TRUE(c.Fill(stagesField));
    EXPECT_EQ(stagesField, &stages);
    EXPECT_TRUE(c.Fill(writableStages));
    EXPECT_EQ(writableStages, &stages);
    EXPECT_FALSE(c.Fill(lightField));
    EXPECT_EQ(lightField, nullptr) << "a missing asset clears the field";
}

// Picks one of two variants at bind time, like the installers behind a feature flag.
class LightInstaller : public Installer {
public:
    // Keeps references, not copies, so both configs and the flag must outlive the installer.
    LightInstaller(const LightConfig& config, const LightConfig& tonedDown, const bool& tonedDownEnabled)
        : _config(config), _tonedDown(tonedDown), _tonedDownEnabled(tonedDownEnabled) {}
    int installs = 0;
    void InstallBindings(Container& container) override {
        ++installs;
        // Both operands are const references to the same type, so the choice yields one of the
        // original records and not a temporary. The container therefore gets an address that stays
        // valid.
        container.Bind(_tonedDownEnabled ? _tonedDown : _config);
    }

private:
    const LightConfig& _config;
    const LightConfig& _tonedDown;
    const bool& _tonedDownEnabled;
};

TEST(ContainerTest, InstallRunsTheInstallerAndTheVariantIsFixedAtBindTime) {
    LightConfig config, tonedDown;
    bool flag = true;
    LightInstaller installer(config, tonedDown, flag);
    Container c;
    c.Install(installer);
    // The flag was read while Install ran, so changing it now must leave the toned-down record
    // bound.
    flag = false;
    EXPECT_EQ(installer.installs, 1);
    EXPECT_EQ(c.Resolve<LightConfig>(), &tonedDown);
}

// --- Injection into the components of a scene ---

class GoldUser : public Component {
public:
    const GoldConfig* config = nullptr;
    const LightConfig* light = reinterpret_cast<const LightConfig*>(this);  // must be cleared
    std::vector<StageConfig>* stages = nullptr;
    // The default of -1 tells "Awake saw no config" apart from a real value.
    int goldSeenInAwake = -1;
    bool lightClearedInAwake = false;
    std::size_t stagesSeenInAwake = 0;

protected:
    // The results of Fill are ignored because a missing asset leaves the field null, and Awake
    // tests the pointers before it uses them.
    void Inject(const Container& c) override {
        c.Fill(config);
        c.Fill(light);
        c.Fill(stages);
    }
    void Awake() override {
        if (config) goldSeenInAwake = config->goldPerIssue;
        lightClearedInAwake = light == nullptr;
        if (stages) stagesSeenInAwake = stages->size();
    }
};

TEST(SceneInjectionTest, ComponentsHaveTheirAssetsInAwake) {
    GoldConfig gold{25};
    std::vector<StageConfig> stages(4);
    Container container;
    container.Bind(gold);
    container.BindWritable(stages);

    Engine engine;
    GoldUser* built = nullptr;
    engine.RegisterScene("Main", [&](Scene& scene) {
        // Set before any component is added, so the bindings are there when the component is
        // injected.
        scene.SetContainer(&container);
        built = &scene.CreateObject("gold").AddComponent<GoldUser>();
    });
    ASSERT_TRUE(engine.LoadScene("Main", true));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->goldSeenInAwake, 25);
    EXPECT_TRUE(built->lightClearedInAwake);
    EXPECT_EQ(built->stagesSeenInAwake, 4u);

    // A copy of a template spawned later in the run gets the same records.
    GoldUser* spawned = nullptr;
    // The container is not passed again: the scene still holds the one set while it was built, so
    // the copy ends up with the same record addresses. The callback returns the root object it
    // made.
    engine.activeScene()->Instantiate([&](Scene& scene, Transform* parent) {
        GameObject& go = scene.CreateObject("copy", parent);
        spawned = &go.AddComponent<GoldUser>();
        return &go;
    });
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->goldSeenInAwake, 25);
    EXPECT_EQ(spawned->config, built->config);
    EXPECT_EQ(spawned->stages, &stages);
}

}  // namespace
}  // namespace engine::di
