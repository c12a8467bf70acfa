/*
 * Checks a material's named properties, the drawing state derived from them, and how renderers
 * share or copy materials. Setters raise a version, and shading() must reflect the properties as
 * they stand after the latest change. Renderers start out holding the same material pointers;
 * asking one for material() or materials() replaces its slots with copies of its own, while
 * sharedMaterial() hands out what the slot holds without copying.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace engine {
namespace {

// Reading an unknown name is allowed and gives clear or 0. Setting one creates it: _Glossiness is
// absent until SetFloat. The version is only required to grow, not to grow by a set amount.
TEST(Material, PropertiesByName) {
    Material m("Plaque", Color(0.8f, 0.7f, 0.2f, 1.0f));
    EXPECT_TRUE(m.HasProperty("_Color"));
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    EXPECT_FALSE(m.HasProperty("_Glossiness"));
    EXPECT_EQ(m.color(), Color(0.8f, 0.7f, 0.2f, 1.0f));
    EXPECT_EQ(m.GetColor("_EmissionColor"), colors::black);
    EXPECT_EQ(m.GetColor("_Missing"), colors::clear);
    EXPECT_EQ(m.GetFloat("_Missing"), 0.0f);

    const auto before = m.version();
    m.SetColor("_EmissionColor", colors::white);
    m.SetFloat("_Glossiness", 0.25f);
    EXPECT_GT(m.version(), before);
    EXPECT_EQ(m.GetColor("_EmissionColor"), colors::white);
    EXPECT_TRUE(m.HasProperty("_Glossiness"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.25f);
    EXPECT_EQ(m.color(), Color(0.8f, 0.7f, 0.2f, 1.0f));  // other properties untouched
}

// Transparency and queue each have an override on top of the value derived from alpha, and nullopt
// removes it. Alpha is still 0.5 at the end, so with both overrides gone the queue is the
// transparent one again.
TEST(Material, TransparencyFollowsAlphaUnlessSet) {
    Material m("Ghost", Color(1, 1, 1, 1));
    EXPECT_FALSE(m.transparent());
    EXPECT_EQ(m.renderQueue(), Material::kOpaqueQueue);
    m.SetColor(Color(1, 1, 1, 0.5f));  // the braces' blinking ghost fades through alpha
    EXPECT_TRUE(m.transparent());
    EXPECT_EQ(m.renderQueue(), Material::kTransparentQueue);
    m.SetTransparent(false);
    EXPECT_FALSE(m.transparent());
    m.SetRenderQueue(2450);
    EXPECT_EQ(m.renderQueue(), 2450);
    m.SetRenderQueue(std::nullopt);
    m.SetTransparent(std::nullopt);
    EXPECT_EQ(m.renderQueue(), Material::kTransparentQueue);
}

TEST(Material, CloneIsIndependent) {
    auto original = Material::Create("Blink", colors::red);
    original->SetFloat("_Glossiness", 0.5f);
    auto copy = original->Clone();
    EXPECT_EQ(copy->name(), "Blink (Instance)");
    EXPECT_EQ(copy->color(), colors::red);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Glossiness"), 0.5f);
    copy->SetColor(colors::blue);
    EXPECT_EQ(original->color(), colors::red);
}

// What drawing reads is worked out once per change: every kind of change must show in it, and so must
// the changes of a copy, whose versions count again from 1 (a copy changed as often as its original was
// before the copy must not pass for the original's state).
TEST(Material, ShadingFollowsEveryChange) {
    // Plain function pointers suffice because the lambdas capture nothing. A check sees only the
    // Shading, so it can pass only if the change reached the derived state.
    struct Case {
        const char* what;
        void (*change)(Material&);
        void (*check)(const Material::Shading&);
    };
    const Case cases[] = {
        {"colour", [](Material& m) { m.SetColor(colors::blue); },
         [](const Material::Shading& s) { EXPECT_EQ(s.color, colors::blue); }},
        {"emission", [](Material& m) { m.SetColor(Material::kEmissionColor, colors::green); },
         [](const Material::Shading& s) { EXPECT_EQ(s.emission, colors::green); }},
        {"glossiness", [](Material& m) { m.SetFloat(Material::kGlossiness, 0.9f); },
         [](const Material::Shading& s) { EXPECT_EQ(s.glossiness, 0.9f); }},
        {"fade by alpha", [](Material& m) { m.SetColor(Color(1, 0, 0, 0.5f)); },
         [](const Material::Shading& s) {
             EXPECT_TRUE(s.transparent);
             EXPECT_EQ(s.renderQueue, Material::kTransparentQueue);
         }},
        {"transparency set", [](Material& m) { m.SetTransparent(true); },
         [](const Material::Shading& s) { EXPECT_TRUE(s.transparent); }},
        {"queue set", [](Material& m) { m.SetRenderQueue(2450); },
         [](const Material::Shading& s) { EXPECT_EQ(s.renderQueue, 2450); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Material m("Blink", colors::red);
        // Called before the change so that a worked-out result already exists and could go stale.
        // It is a reference, so its fields are read only up to the change.
        const Material::Shading& before = m.shading();
        EXPECT_EQ(before.color, colors::red);
        EXPECT_EQ(before.glossiness, std::nullopt);
        EXPECT_FALSE(before.transparent);
        c.change(m);
        c.check(m.shading());

        auto original = Material::Create("Blink", colors::red);
        // Two changes that end on red again. The copy also gets two, SetColor(white) and c.change,
        // so its change count matches the original's while its state differs.
        original->SetColor(colors::white);
        original->SetColor(colors::red);
        // The result is dropped; the call makes sure the original has worked-out shading at the
        // moment it is cloned.
        original->shading();
        const MaterialPtr copy = original->Clone();
        copy->SetColor(colors::white);  // the copy's version now equals the original's when it was copied
        c.change(*copy);
        c.check(copy->shading());
        EXPECT_EQ(original->shading().color, colors::red) << "the original keeps its own";
    }
}

// Two renderers sharing the same materials, as teeth spawned from one template do.
class RendererMaterials : public testing::Test {
protected:
    // The order of these members matters: MakeRenderer runs while a and b are initialised and uses
    // the engine and both materials, so those must come first.
    Engine engine;
    MaterialPtr enamel = Material::Create("Enamel", colors::white);
    MaterialPtr inside = Material::Create("Inside", colors::gray);
    MeshRenderer& a = MakeRenderer("a");
    MeshRenderer& b = MakeRenderer("b");

    MeshRenderer& MakeRenderer(const char* name) {
        auto& r = engine.persistentScene().CreateObject(name).AddComponent<MeshRenderer>(Primitives::Box());
        // Both renderers get the same two pointers: slot 0 is the enamel, slot 1 the inside.
        r.SetSharedMaterials({enamel, inside});
        return r;
    }
};

TEST_F(RendererMaterials, SharedMaterialChangesEveryRenderer) {
    a.sharedMaterial()->SetColor(colors::yellow);
    EXPECT_EQ(b.sharedMaterial()->color(), colors::yellow);
    EXPECT_EQ(a.sharedMaterial(), b.sharedMaterial());
}

// material() copies slot 0 alone and puts the copy in the slot, which is why sharedMaterial()
// returns it afterwards. The template and the other renderer keep the original.
TEST_F(RendererMaterials, MaterialMakesOneInstanceOnFirstUse) {
    Material* own = a.material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, enamel.get());
    EXPECT_EQ(own->name(), "Enamel (Instance)");
    EXPECT_EQ(a.material(), own);  // the same copy from then on
    EXPECT_EQ(a.sharedMaterial().get(), own);
    own->SetColor("_EmissionColor", colors::white);
    EXPECT_EQ(enamel->GetColor("_EmissionColor"), colors::black);
    EXPECT_EQ(b.sharedMaterial(), enamel);
    EXPECT_EQ(a.sharedMaterials()[1], inside);  // the other slot is still shared
}

TEST_F(RendererMaterials, MaterialsCopiesEverySlotOnce) {
    const std::vector<MaterialPtr> first = a.materials();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_NE(first[1], inside);
    first[1]->SetColor(colors::red);  // the inside of this tooth's hole only
    EXPECT_EQ(inside->color(), colors::gray);
    // Comparing the vectors compares pointers, so a second call must return the very same copies
    // and not equal-looking new ones.
    EXPECT_EQ(a.materials(), first);
}

// Assigning replaces the slot's private copy with the given material, still shared. The next
// material() call must then copy that one, as the name "Inside (Instance)" shows.
TEST_F(RendererMaterials, AssigningAMaterialDropsTheInstance) {
    a.material();
    // Holding the pointer keeps the first copy alive, so the second cannot be created at the same
    // address and make the comparison below fail by chance.
    const MaterialPtr own = a.sharedMaterial();
    a.SetMaterial(inside);
    EXPECT_EQ(a.sharedMaterial(), inside);
    Material* again = a.material();
    EXPECT_NE(again, own.get());
    EXPECT_NE(again, inside.get());
    EXPECT_EQ(again->name(), "Inside (Instance)");
}

// A renderer without slots gives null and an empty list, so callers of material() must expect
// null. Setting a shared material then creates the first slot.
TEST(RendererMaterialsEdge, NoMaterials) {
    Engine engine;
    auto& r = engine.persistentScene().CreateObject("r").AddComponent<MeshRenderer>();
    EXPECT_EQ(r.material(), nullptr);
    EXPECT_TRUE(r.materials().empty());
    r.SetSharedMaterial(Material::Create("Only"));
    EXPECT_EQ(r.materialCount(), 1u);
}

}  // namespace
}  // namespace engine
