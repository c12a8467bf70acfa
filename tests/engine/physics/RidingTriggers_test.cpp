// Trigger colliders riding on a body (a row of pieces on a tooth): each reports, is found by queries and
// has bounds as its own collider, follows the body and its own moves on it, and keeps doing so as
// others of the row leave, change layer or stop being triggers.
#include "PhysicsTestScene.h"

#include <string>

namespace engine::test {
namespace {

constexpr int kCells = 5;
// Neighbouring cells are 0.3 apart with radius 0.1. The tool, radius 0.05, sits 0.2 from the next
// cell's surface when it is on a cell's centre, so it touches one cell at a time.
constexpr float kSpacing = 0.3f;

class RidingTriggers : public PhysicsTest {
protected:
    // Builds the row and parks the tool at y = 5, out of reach. The closing Step and Take drop
    // whatever the setup logged, so a test's first ToolAt returns just its own events.
    RidingTriggers() {
        GameObject& go = scene.CreateObject("tooth");
        tooth = &go.transform();
        Body(go, true, false);
        for (int i = 0; i < kCells; ++i) {
            GameObject& cell = Object("cell_" + std::to_string(i), glm::vec3(0.0f), tooth);
            cell.transform().SetLocalPosition({kSpacing * static_cast<float>(i), 0, 0});
            auto& c = cell.AddComponent<SphereCollider>();
            c.SetRadius(0.1f);
            c.SetIsTrigger(true);
            cells[i] = &c;
        }
        GameObject& t = Object("tool", {0, 5, 0});
        Body(t, true, false);
        t.AddComponent<SphereCollider>().SetRadius(0.05f);
        tool = &t.transform();
        Step();
        Take();
    }

    // Where the tool is put, and the cell it should be heard by (empty: none).
    Log ToolAt(const glm::vec3& at) {
        // The move is seen by the physics in the Step, and Take empties the log, so the result
        // covers this one step. A contact left over from the previous call shows up here as an
        // Exit.
        tool->SetPosition(at);
        Step();
        return Take();
    }
    // Enter and the first Stay come in the same step, and both sides of the contact hear them.
    static Log Enter(const std::string& cell) {
        return {cell + ".Enter(tool)", "tool.Enter(" + cell + ")", cell + ".Stay(tool)", "tool.Stay(" + cell + ")"};
    }
    // Read from the transform at the time of the call, so it already includes moves of the tooth
    // that no Step has seen yet.
    glm::vec3 CellAt(int i) const { return cells[i]->transform().position(); }

    Transform* tooth = nullptr;
    Transform* tool = nullptr;
    SphereCollider* cells[kCells] = {};
};

TEST_F(RidingTriggers, EachReportsAsItsOwnCollider) {
    for (int i = 0; i < kCells; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ToolAt(CellAt(i)), Enter("cell_" + std::to_string(i)));
        EXPECT_EQ(ToolAt({0, 5, 0}), (Log{"cell_" + std::to_string(i) + ".Exit(tool)",
                                          "tool.Exit(cell_" + std::to_string(i) + ")"}));
    }
}

TEST_F(RidingTriggers, FollowTheBodyAndTheirOwnMovesOnIt) {
    const glm::vec3 before = CellAt(2);
    // The turn takes local +x to world -z: cell_2 goes from (0.6, 0, 0) to (0, 1, -0.6), far from
    // where the tool is put first.
    tooth->SetPosition({0, 1, 0});
    tooth->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    EXPECT_EQ(ToolAt(before), Log{}) << "the tooth took the cell away";
    EXPECT_EQ(ToolAt(CellAt(2)), Enter("cell_2"));
    // One cell moved on the tooth: it is heard where it went, not where it was.
    const glm::vec3 old = CellAt(3);
    cells[3]->transform().SetLocalPosition({0, 0.6f, 0});
    // The list holds the Exit from cell_2 and nothing of cell_3, which has left this spot.
    EXPECT_EQ(ToolAt(old), (Log{"cell_2.Exit(tool)", "tool.Exit(cell_2)"}));
    EXPECT_EQ(ToolAt(CellAt(3)), Enter("cell_3"));
}

// A cell leaving hands its place in the row to the last one: the others must still be told apart.
TEST_F(RidingTriggers, TheOthersStillReportAsCellsLeave) {
    const glm::vec3 gone = CellAt(1);
    cells[1]->SetEnabled(false);
    EXPECT_EQ(ToolAt(gone), Log{});
    // Cell 4 goes first because it was the last of the row when cell 1 left.
    for (int i : {4, 0, 3, 2}) {
        EXPECT_EQ(ToolAt(CellAt(i)), Enter("cell_" + std::to_string(i))) << i;
        ToolAt({0, 5, 0});
    }
    cells[0]->gameObject().SetActive(false);
    cells[4]->SetEnabled(false);
    EXPECT_EQ(ToolAt(CellAt(3)), Enter("cell_3"));
    cells[1]->SetEnabled(true);
    // Parking drops the Exit from cell_3, which would otherwise be in the log compared next.
    ToolAt({0, 5, 0});
    EXPECT_EQ(ToolAt(CellAt(1)), Enter("cell_1")) << "a cell back on the tooth reports again";
}

TEST_F(RidingTriggers, QueriesAndBoundsNameTheCell) {
    std::vector<Collider*> found;
    world.OverlapSphere(CellAt(3), 0.05f, LayerMask::kEverything, found);
    EXPECT_EQ(found, std::vector<Collider*>{cells[3]});
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({-1, 0, 0}, {1, 0, 0}, 10.0f, LayerMask::kEverything, hit));
    EXPECT_EQ(hit.collider, cells[0]);
    // The ray starts at x = -1 and cell_0's surface is at x = -0.1, hence 0.9.
    EXPECT_NEAR(hit.distance, 0.9f, 1e-3f);
    tooth->SetPosition({0, -1, 0});
    // No Step comes between the move and this call, so the bounds must follow the transform by
    // themselves. Cell_4 is centred on (1.2, -1, 0): its lowest x is 1.1 and its highest y is
    // -0.9.
    const Bounds b = cells[4]->bounds();
    EXPECT_NEAR(b.min.x, 4 * kSpacing - 0.1f, 0.02f);
    EXPECT_NEAR(b.max.y, -0.9f, 0.02f);
}

// A small sphere just inside or just outside riders of each primitive shape, turned with their body.
TEST_F(RidingTriggers, OverlapsMeetRidersOfEveryShapeAtTheirSurface) {
    GameObject& box = Object("box", glm::vec3(0.0f), tooth);
    box.transform().SetLocalPosition({0, 1, 0});
    auto& boxCollider = box.AddComponent<BoxCollider>();
    boxCollider.SetSize(glm::vec3(0.2f, 0.4f, 0.2f));
    boxCollider.SetIsTrigger(true);
    GameObject& capsule = Object("capsule", glm::vec3(0.0f), tooth);
    capsule.transform().SetLocalPosition({1, 1, 0});
    auto& capsuleCollider = capsule.AddComponent<CapsuleCollider>();
    capsuleCollider.SetRadius(0.05f);
    capsuleCollider.SetHeight(0.4f);
    capsuleCollider.SetIsTrigger(true);
    tooth->SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1)));
    struct Probe {
        Collider* collider;
        glm::vec3 local;  // on the rider's object
        bool meets;
    };
    // The query sphere has radius 0.01, so a gap of 0.005 meets and 0.02 does not. The box's
    // corner probe is 0.012 off on two axes, about 0.017 away. Both shapes reach 0.2 up from their
    // centre; the capsule's straight side ends at 0.15, so its probes at y = 0.1 test the side.
    // With the 30 degree turn, the miss above the box still lies within its world-aligned bounds.
    const Probe probes[] = {
        {&boxCollider, {0, 0.2f + 0.005f, 0}, true},        {&boxCollider, {0, 0.2f + 0.02f, 0}, false},
        {&boxCollider, {0.1f + 0.012f, 0.2f + 0.012f, 0}, false}, {&capsuleCollider, {0, 0.2f + 0.005f, 0}, true},
        {&capsuleCollider, {0, 0.2f + 0.02f, 0}, false},    {&capsuleCollider, {0.05f + 0.005f, 0.1f, 0}, true},
        {&capsuleCollider, {0.05f + 0.02f, 0.1f, 0}, false},
    };
    std::vector<Collider*> found;
    for (const Probe& probe : probes) {
        const glm::vec3 at = probe.collider->transform().TransformPoint(probe.local);
        // One vector serves all probes, and the exact comparison relies on each query replacing
        // its contents.
        world.OverlapSphere(at, 0.01f, LayerMask::kEverything, found);
        EXPECT_EQ(found, probe.meets ? std::vector<Collider*>{probe.collider} : std::vector<Collider*>{})
            << probe.collider->gameObject().name() << " at " << probe.local.x << ", " << probe.local.y;
    }
    world.OverlapSphere(boxCollider.transform().position(), 0.01f, LayerMask::kEverything, found, false);
    EXPECT_TRUE(found.empty()) << "triggers left out when asked";
}

TEST_F(RidingTriggers, ALayerTheToolDoesNotMeetEndsTheContactAtTheNextStep) {
    const int ghost = PhysicsLayers::Global().Add("Ghost");
    PhysicsLayers::Global().SetCollision(PhysicsLayers::kDefault, ghost, false);
    EXPECT_EQ(ToolAt(CellAt(2)), Enter("cell_2"));
    cells[2]->gameObject().SetLayer(ghost);
    // The tool is put back on the same spot, so the layer change alone ends the contact.
    EXPECT_EQ(ToolAt(CellAt(2)), (Log{"cell_2.Exit(tool)", "tool.Exit(cell_2)"}));
    cells[2]->gameObject().SetLayer(PhysicsLayers::kDefault);
    EXPECT_EQ(ToolAt(CellAt(2)), Enter("cell_2"));
}

TEST_F(RidingTriggers, ACellNoLongerATriggerPushesAndReportsNothing) {
    cells[2]->SetIsTrigger(false);
    EXPECT_EQ(ToolAt(CellAt(2)), Log{});
    cells[2]->SetIsTrigger(true);
    EXPECT_EQ(ToolAt(CellAt(2)), Enter("cell_2"));
}

TEST_F(RidingTriggers, StayWhereTheyAreWhenTheBodyGoes) {
    tooth->gameObject().GetComponent<Rigidbody>()->SetEnabled(false);
    for (int i : {1, 4}) {
        // Ends the contact of the round before, so its Exit does not mix with the Enter expected
        // next.
        ToolAt({0, 5, 0});
        EXPECT_EQ(ToolAt(CellAt(i)), Enter("cell_" + std::to_string(i))) << i;
    }
    tooth->gameObject().GetComponent<Rigidbody>()->SetEnabled(true);
    ToolAt({0, 5, 0});
    tooth->SetPosition({0, 2, 0});
    EXPECT_EQ(ToolAt(CellAt(4)), Enter("cell_4")) << "back on the body, they follow it again";
}

TEST_F(RidingTriggers, ResizedCellsTouchAtTheirNewSize) {
    // The tool reaches down to 0.15 above the cell's centre: clear of radius 0.1, but inside the
    // radius of 0.2 set below.
    const glm::vec3 near = CellAt(2) + glm::vec3(0, 0.2f, 0);
    EXPECT_EQ(ToolAt(near), Log{});
    cells[2]->SetRadius(0.2f);
    EXPECT_EQ(ToolAt(near), Enter("cell_2"));
    // Halving the tooth halves cell_2's radius to 0.1 and moves its centre, so CellAt is asked
    // again. At 0.18 the tool's lowest point is 0.13 up, a miss; at 0.12 it is 0.07 up, a touch.
    tooth->SetLocalScale(glm::vec3(0.5f));
    EXPECT_EQ(ToolAt(CellAt(2) + glm::vec3(0, 0.18f, 0)), (Log{"cell_2.Exit(tool)", "tool.Exit(cell_2)"}))
        << "the tooth shrank it";
    EXPECT_EQ(ToolAt(CellAt(2) + glm::vec3(0, 0.12f, 0)), Enter("cell_2"));
}

}  // namespace
}  // namespace engine::test
