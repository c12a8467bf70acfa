/*
 * Checks how an engine's scene keeps its object tree and answers searches over it. The tests build
 * small trees of transforms, tag them with numbered components and compare poses or lists of ids
 * with hand-worked values. Type searches are repeated after adds, removals, deactivation and moves
 * between scenes, since a kept answer must follow every such change. A destroyed component drops
 * out of searches at once, but it is freed only when the engine runs its next frame to the end.
 */
#include "engine/core/Engine.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Carries a number so that a search result can be compared as a plain list of ids, which checks
// both its content and its order. The default id lets a test add one without arguments when the
// number does not matter.
struct Marker : Component {
    explicit Marker(int id = 0) : id(id) {}
    int id;
};
// A second type with no data, used to show that a search for one type neither returns nor disturbs
// components of another.
struct Other : Component {};

// Compares each axis on its own with a tolerance of 0.0001, because positions that went through a
// rotation and a scale carry float rounding and would fail an exact comparison.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class HierarchyTest : public ::testing::Test {
protected:
    Engine engine;
    // Must stay declared after engine: members are initialised in declaration order, and this
    // reference is taken from the engine.
    Scene& scene = engine.persistentScene();
};

TEST_F(HierarchyTest, SetParentKeepsWorldPoseOrLocalValues) {
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    // The turn and the scale of 2 are there so that a wrong order of scale, rotation and
    // translation gives a visibly different result. With an identity parent both modes of
    // SetParent would look alike.
    parent.transform().SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    parent.transform().SetLocalScale({2, 2, 2});

    GameObject& keepsWorld = scene.CreateObject("w");
    keepsWorld.transform().SetLocalPosition({10, 0, 2});
    // With true the local values are recomputed to hold the world pose. The offset (0, 0, 2) from
    // the parent, turned back by 90 degrees and halved, gives a local position of (-1, 0, 0), and
    // the local scale has to become 0.5 for the world scale to stay 1.
    keepsWorld.transform().SetParent(&parent.transform(), true);
    EXPECT_TRUE(Near(keepsWorld.transform().position(), {10, 0, 2}));
    EXPECT_TRUE(Near(keepsWorld.transform().lossyScale(), {1, 1, 1}));

    GameObject& keepsLocal = scene.CreateObject("l");
    keepsLocal.transform().SetLocalPosition({0, 0, 1});
    // With false the local values stay as they are and the world pose changes. Local (0, 0, 1) is
    // scaled to (0, 0, 2), turned to (2, 0, 0) and moved by (10, 0, 0), which gives (12, 0, 0).
    keepsLocal.transform().SetParent(&parent.transform(), false);
    EXPECT_TRUE(Near(keepsLocal.transform().localPosition(), {0, 0, 1}));
    // Rotated 90 degrees about up: local forward (+Z) points along +X, scaled by 2.
    EXPECT_TRUE(Near(keepsLocal.transform().position(), {12, 0, 0}));
    EXPECT_TRUE(Near(keepsLocal.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(keepsLocal.transform().right(), {0, 0, -1}));
    EXPECT_TRUE(Near(keepsLocal.transform().up(), {0, 1, 0}));

    // Moving the parent moves the child's cached world matrix.
    parent.transform().SetLocalPosition({0, 5, 0});
    // The child still sits 2 along +X from its parent, so the new parent position (0, 5, 0) puts
    // it at (2, 5, 0). A matrix kept from before the move would still give 12 for x.
    EXPECT_TRUE(Near(keepsLocal.transform().position(), {2, 5, 0}));
    // The two conversions must undo each other under the inherited turn and scale too, and after
    // the parent has moved.
    EXPECT_TRUE(Near(keepsLocal.transform().InverseTransformPoint(keepsLocal.transform().TransformPoint({1, 2, 3})),
                     {1, 2, 3}));
}

TEST_F(HierarchyTest, SetParentRefusesACycle) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b", &a.transform());
    // b is already a child of a, so this request would close a loop. It has to leave both links
    // untouched: a stays a root and b stays under a.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
}

TEST_F(HierarchyTest, FindsComponentsInParentsAndChildrenInHierarchyOrder) {
    GameObject& root = scene.CreateObject("root");
    root.AddComponent<Marker>(0);
    GameObject& a = scene.CreateObject("a", &root.transform());
    a.AddComponent<Marker>(1);
    GameObject& a1 = scene.CreateObject("a1", &a.transform());
    a1.AddComponent<Marker>(2);
    GameObject& b = scene.CreateObject("b", &root.transform());
    b.AddComponent<Marker>(3);
    // Deactivated last, so that id 3 is what separates the default searches from those that ask
    // for inactive objects as well.
    b.SetActive(false);

    auto ids = [](const std::vector<Marker*>& v) {
        std::vector<int> out;
        for (auto* m : v) out.push_back(m->id);
        return out;
    };
    // Each object comes before its children and a whole branch comes before the next sibling, so
    // a1 (2) is listed ahead of b (3). The search includes the object it starts from, hence the 0.
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>()), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ids(root.GetComponentsInChildren<Marker>(true)), (std::vector<int>{0, 1, 2, 3}));
    // The upward search also starts at the object itself: a1 finds its own marker 2, not marker 1
    // on its parent.
    EXPECT_EQ(a1.GetComponentInParent<Marker>()->id, 2);
    EXPECT_EQ(a1.GetComponentInParent<Other>(), nullptr);
    a.AddComponent<Other>();
    // a1 has no such component, so the search climbs one level and stops at a.
    EXPECT_EQ(&a1.GetComponentInParent<Other>()->gameObject(), &a);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 3u);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>(true).size(), 4u);
}

// Asked every frame, the answer keeps up with components coming, going, switching off and moving.
TEST_F(HierarchyTest, FindingByTypeFollowsComponentsComingAndGoing) {
    auto ids = [](const std::vector<Marker*>& v) {
        std::vector<int> out;
        for (auto* m : v) out.push_back(m->id);
        return out;
    };
    GameObject& a = scene.CreateObject("a");
    a.AddComponent<Marker>(1);
    GameObject& b = scene.CreateObject("b");
    Marker& second = b.AddComponent<Marker>(2);
    // This first question matters for the steps below: from here on an answer exists that each
    // later change has to correct.
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2}));

    scene.CreateObject("c").AddComponent<Marker>(3);
    b.AddComponent<Other>();
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(scene.FindObjectsOfType<Other>().size(), 1u);

    scene.Destroy(second);  // gone from the answer at once, freed at the end of the frame
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1, 3}));
    // Ends the frame and so frees the destroyed component. The answer must be the same before and
    // after that point.
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1, 3}));

    a.SetActive(false);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{3}));
    // Asking for inactive ones brings back marker 1, whose object is only switched off, but not
    // marker 2, which was destroyed.
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>(true)), (std::vector<int>{1, 3}));

    engine.RegisterScene("Level", [](Scene&) {});
    // Passing true makes the load happen right here, so the active scene can be used on the next
    // line without running a frame.
    engine.LoadScene("Level", true);
    Scene& level = *engine.activeScene();
    GameObject& d = level.CreateObject("d");
    d.AddComponent<Marker>(4);
    EXPECT_EQ(ids(level.FindObjectsOfType<Marker>()), (std::vector<int>{4}));
    // Moving the object has to take its marker out of one scene's answer and add it to the
    // other's. It lands behind marker 3, and marker 1 is missing because its object is still
    // inactive.
    level.MoveToScene(d, scene);
    EXPECT_TRUE(level.FindObjectsOfType<Marker>().empty());
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{3, 4}));
}

// The answer is kept between questions and extended by what came since; components added around a
// removal, and after the end of a frame closed the gaps it left, are all found, in creation order.
TEST_F(HierarchyTest, FindingByTypeKeepsUpWithComponentsAddedAroundRemovals) {
    auto ids = [](const std::vector<Marker*>& v) {
        std::vector<int> out;
        for (auto* m : v) out.push_back(m->id);
        return out;
    };
    Marker& first = scene.CreateObject("a").AddComponent<Marker>(1);
    Marker& second = scene.CreateObject("b").AddComponent<Marker>(2);
    scene.CreateObject("c").AddComponent<Marker>(3);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{1, 2, 3}));
    scene.Destroy(first);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{2, 3}));
    engine.Frame(1.0 / 60.0);  // frees it and closes its gap
    scene.CreateObject("d").AddComponent<Marker>(4);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{2, 3, 4}));
    scene.Destroy(second);
    // Added while the destroyed marker 2 still waits for the end of the frame, so the search has
    // to skip the old entry and pick up the new one together.
    scene.CreateObject("e").AddComponent<Marker>(5);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{3, 4, 5}));
    engine.Frame(1.0 / 60.0);
    scene.CreateObject("f").AddComponent<Marker>(6);
    EXPECT_EQ(ids(scene.FindObjectsOfType<Marker>()), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_TRUE(scene.FindObjectsOfType<Other>().empty());
}

TEST_F(HierarchyTest, FindsObjectsByNameAndTag) {
    GameObject& x = scene.CreateObject("Tooth");
    x.SetTag("BannersBackground");
    GameObject& y = scene.CreateObject("Tooth");
    y.SetTag("BannersBackground");
    // Both objects share a name, and the one created first wins. Once it is inactive the search
    // passes over it and returns the second.
    EXPECT_EQ(scene.Find("Tooth"), &x);
    EXPECT_EQ(scene.FindObjectsWithTag("BannersBackground").size(), 2u);
    x.SetActive(false);
    EXPECT_EQ(scene.Find("Tooth"), &y);
    EXPECT_EQ(scene.FindWithTag("BannersBackground"), &y);
    EXPECT_EQ(scene.Find("nothing"), nullptr);
    EXPECT_EQ(x.transform().Find("nothing"), nullptr);
}

TEST_F(HierarchyTest, DestroyedComponentIsNoLongerFound) {
    GameObject& go = scene.CreateObject("go");
    Marker& m = go.AddComponent<Marker>();
    scene.Destroy(m);
    EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
    // The lookup above already hides the component. The object's own list is checked after a
    // frame, when the removal has been carried out.
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(go.components().empty());
}

}  // namespace
}  // namespace engine
