// The shipped templates and the design data that names them: the adult teeth, the faces, the client
// lists and the teeth settings.
#include "ShippedContent.h"
#include "../engine/render/MeshChecks.h"
#include "content/ContentPaths.h"
#include "content/GameAssets.h"
#include "content/templates/TeethTemplate.h"
#include "engine/core/Engine.h"
#include "engine/di/AssetStore.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ClientView.h"
#include "game/core/Face.h"
#include "game/core/StressMover.h"
#include "game/core/Teeth.h"
#include "game/core/Tooth.h"
#include "game/tools/UvulaMover.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace {

using Kind = ToothIssueDefinition;

using ShippedTemplates = ShippedContent;

// The load-time check covers the references in general; the faces are then looked up one by one,
// so a failure prints the name that has no template.
TEST_F(ShippedTemplates, EveryNameInTheDesignDataLeadsSomewhere) {
    EXPECT_EQ(assets->ReferenceProblems(), std::vector<std::string>{});
    for (const std::string& face : assets->faces.faces) EXPECT_TRUE(assets->templates.FindTemplate(face)) << face;
}

TEST_F(ShippedTemplates, AdultTeethAreThirtyTwoInTheirQuadrants) {
    for (const char* name : {"teeth_adult", "teeth_fangs"}) {
        engine::GameObject* root = Spawn(name);
        ASSERT_NE(root, nullptr);
        Teeth* teeth = root->GetComponent<Teeth>();
        ASSERT_NE(teeth, nullptr);
        // Ordered by quadrant number, so tooth 23 has quadrant 23 / 10 = 2 and belongs under
        // groups[1], topLeft. The names below must keep the same order.
        engine::Transform* groups[4] = {teeth->topRight, teeth->topLeft, teeth->botLeft, teeth->botRight};
        const char* groupNames[4] = {"topRight", "topLeft", "botLeft", "botRight"};

        std::vector<int> ids;
        for (Tooth* tooth : root->GetComponentsInChildren<Tooth>()) {
            ids.push_back(tooth->toothId);
            const int quadrant = tooth->toothId / 10;
            // Both bounds are fatal because the quadrant indexes four-element arrays next: an id
            // such as 50 would read past their end.
            ASSERT_GE(quadrant, 1);
            ASSERT_LE(quadrant, 4);
            EXPECT_EQ(tooth->transform().parent(), groups[quadrant - 1]) << tooth->toothId;
            EXPECT_EQ(groups[quadrant - 1]->gameObject().name(), groupNames[quadrant - 1]);
            EXPECT_EQ(tooth->gameObject().name(), "Tooth_" + std::to_string(tooth->toothId));
            // One slot for each kind, indexed by the kind's value. Slot 0, None, holds the healthy
            // crown and is filled in the template.
            ASSERT_EQ(tooth->issueObjects.size(), static_cast<std::size_t>(kToothIssueKinds));
            ASSERT_NE(tooth->issueObjects[0], nullptr);
            EXPECT_NE(tooth->issueObjects[0]->GetComponent<engine::MeshRenderer>(), nullptr);
        }
        std::vector<int> expected;
        for (int q = 1; q <= 4; ++q)
            for (int i = 1; i <= 8; ++i) expected.push_back(q * 10 + i);
        // Comparing whole vectors checks the count, the ids and their order at once: 11 to 18,
        // then 21 to 28, up to 48.
        EXPECT_EQ(ids, expected) << name << ": template order is quadrant by quadrant, from the midline out";
    }
}

// A copy of the teeth carries only the healthy crowns; a tooth builds an issue's view when it gets the
// issue, once, under itself: shown when it is the tooth's first issue, hidden until its turn otherwise.
TEST_F(ShippedTemplates, ATeethCopyBuildsTheViewsOfTheIssuesItsTeethGet) {
    // Works on one tooth and keeps the others as a control. Caries comes first and must show;
    // engravings come second and must wait; adding caries again must reuse its view.
    engine::GameObject* root = Spawn("teeth_adult");
    ASSERT_NE(root, nullptr);
    const std::vector<Tooth*> teeth = root->GetComponentsInChildren<Tooth>(true);
    ASSERT_EQ(teeth.size(), 32u);
    // Starts from kind 1, since kind 0 is the healthy crown, which a fresh copy does have.
    for (const Tooth* tooth : teeth)
        for (int k = 1; k < kToothIssueKinds; ++k) EXPECT_EQ(tooth->View(static_cast<Kind>(k)), nullptr) << k;

    Tooth& tooth = *teeth.front();
    tooth.AddIssue(Kind::Caries, "");
    engine::GameObject* caries = tooth.View(Kind::Caries);
    ASSERT_NE(caries, nullptr);
    EXPECT_TRUE(caries->activeSelf()) << "the first issue shows";
    EXPECT_EQ(caries->transform().parent(), &tooth.transform());
    tooth.AddIssue(Kind::Engravings, "heart");
    ASSERT_NE(tooth.View(Kind::Engravings), nullptr);
    EXPECT_FALSE(tooth.View(Kind::Engravings)->activeSelf()) << "shown when its turn comes";

    // Counted after both views exist, so the repeated calls below must leave the number unchanged.
    const std::size_t objects = scene->objectCount();
    tooth.AddIssue(Kind::Caries, "");
    EXPECT_EQ(tooth.View(Kind::Caries), caries);
    // Asking to build a view that exists returns the same object, so callers need not check with
    // View first.
    EXPECT_EQ(tooth.BuildView(Kind::Caries), caries);
    EXPECT_EQ(scene->objectCount(), objects) << "a kind's view is built once";
    // None is accepted too and gives the healthy crown instead of building anything.
    EXPECT_EQ(tooth.BuildView(Kind::None), tooth.GetHealthToothObject());
    for (const Tooth* other : teeth) {
        if (other != &tooth) {
            EXPECT_EQ(other->View(Kind::Caries), nullptr) << other->toothId;
        }
    }
}

// Every crown the teeth templates draw, in full and coarse, is a closed surface wound outward, with its
// normals pointing out of it: no holes to see through, no face lit from inside.
TEST_F(ShippedTemplates, ToothCrownsAreClosedAndFaceOutward) {
    // The default style and one with a changed first setting, so the crown's shape is checked at
    // more than one proportion.
    for (const TeethStyle style : {TeethStyle{}, TeethStyle{1.35f}}) {
        for (const ToothDesign& design : AdultTeethLayout(style).teeth) {
            SCOPED_TRACE(design.id);
            for (const engine::Mesh* mesh : {design.mesh.get(), design.mesh->lowDetail.get()}) {
                // The coarse mesh hangs off the full one as a separate pointer, and a crown
                // without it fails here.
                ASSERT_NE(mesh, nullptr);
                EXPECT_TRUE(engine::ClosedAndConsistent(*mesh));
                // A surface turned inside out can still be closed and consistent. The sign of its
                // volume tells the two apart: positive when the triangles wind outward.
                EXPECT_GT(engine::SignedVolume(*mesh), 0.0f);
                // The mean of the vertices serves as the inside point. A normal points inward when
                // its dot product with the line from that point to its vertex is negative; each
                // such vertex adds one to the count.
                glm::vec3 centre(0.0f);
                for (const glm::vec3& v : mesh->vertices) centre += v;
                centre /= static_cast<float>(mesh->vertices.size());
                int inward = 0;
                for (std::size_t i = 0; i < mesh->vertices.size(); ++i)
                    inward += glm::dot(mesh->normals[i], mesh->vertices[i] - centre) < 0.0f;
                EXPECT_EQ(inward, 0);
            }
        }
    }
}

// Upper arch above the bite, lower below; the patient's right (quadrants 1 and 4) on the camera's
// left; front teeth nearest the camera and the arch bending back to the molars; neighbours apart.
TEST_F(ShippedTemplates, ArchesAreLaidOutLikeAMouthFacingTheCamera) {
    const TeethLayout layout = AdultTeethLayout({});
    // Points into layout.teeth, which is const and outlives the map, so the addresses stay valid.
    std::map<int, const ToothDesign*> byId;
    for (const ToothDesign& t : layout.teeth) byId[t.id] = &t;
    for (const ToothDesign& t : layout.teeth) {
        const int quadrant = t.id / 10, place = t.id % 10;
        // Comparing two conditions for equality checks both directions: a lower tooth above the
        // bite fails just as an upper one below it does. The checks on x and on the biting surface
        // work the same way.
        EXPECT_EQ(t.position.y > 0.0f, quadrant <= 2) << t.id;
        EXPECT_EQ(t.position.x < 0.0f, quadrant == 1 || quadrant == 4) << t.id;
        EXPECT_LT(std::abs(t.position.x), 1.6f) << t.id << " stays inside the lips";
        // The crown's front faces out of the mouth: toward the camera for the incisors.
        const glm::vec3 front = t.rotation * glm::vec3(0.0f, 0.0f, -1.0f);
        if (place == 1) {
            // For a unit vector, z below -0.9 means within about 26 degrees of straight at the
            // camera. Only the innermost teeth are held to it, because the others turn with the
            // arch.
            EXPECT_LT(front.z, -0.9f) << t.id;
        }
        if (place > 1) {
            // The next lower id is the neighbour toward the midline: 14 looks up 13. Place 1 is
            // left out because ids such as 10 do not exist and at() would throw.
            const ToothDesign& inner = *byId.at(t.id - 1);
            EXPECT_GT(t.position.z, inner.position.z) << t.id << " lies behind its neighbour";
            // Measured in the horizontal plane, so a difference in height cannot pass for distance
            // along the arch.
            const float gap =
                glm::distance(glm::vec2(t.position.x, t.position.z), glm::vec2(inner.position.x, inner.position.z));
            // Half the sum of the two widths is where neighbours would touch: crowns 0.2 and 0.3
            // wide need centres more than 0.25 apart.
            EXPECT_GT(gap, 0.5f * (t.shape.size.x + inner.shape.size.x)) << t.id << " overlaps its neighbour";
        }
        // The biting surface (+Y of the crown) points toward the other jaw.
        const glm::vec3 bite = t.rotation * glm::vec3(0.0f, 1.0f, 0.0f);
        EXPECT_EQ(bite.y < 0.0f, quadrant <= 2) << t.id;
    }
}

TEST_F(ShippedTemplates, FacesCarryTheirPivotsAtTheBiteAndTheirMovers) {
    for (const std::string& name : assets->faces.faces) {
        engine::GameObject* root = Spawn(name);
        ASSERT_NE(root, nullptr);
        Face* face = root->GetComponent<Face>();
        ASSERT_NE(face, nullptr) << name;
        ASSERT_NE(face->topTeethPivot, nullptr);
        ASSERT_NE(face->botTeethPivot, nullptr);
        // The layout places the arches around a bite at height zero, so the pivots have to sit at
        // the origin for upper and lower teeth to meet there.
        EXPECT_NEAR(glm::length(face->topTeethPivot->position()), 0.0f, 1e-4f) << name;
        EXPECT_NEAR(glm::length(face->botTeethPivot->position()), 0.0f, 1e-4f) << name;
        ASSERT_NE(face->jawStressMover, nullptr);
        ASSERT_NE(face->neckStressMover, nullptr);
        // Being under the jaw's mover is what makes the lower teeth follow when the jaw moves.
        EXPECT_TRUE(face->botTeethPivot->IsChildOf(face->jawStressMover->transform()))
            << "the lower teeth ride the jaw";
        EXPECT_NE(root->GetComponentInChildren<UvulaMover>(), nullptr) << name << ": the uvula sways";

        const engine::MaterialPtr skin = assets->templates.FindMaterial("skin_tan");
        const engine::MaterialPtr lips = assets->templates.FindMaterial("lips_red");
        face->AdjustMaterialsToClient(skin, lips);
        int skinPieces = 0;
        for (auto* r : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (r->mesh->subMeshCount() == 3) {
                ++skinPieces;
                EXPECT_EQ(r->sharedMaterials()[1], lips);
                EXPECT_EQ(r->sharedMaterials()[2], skin);
            } else {
                EXPECT_NE(r->sharedMaterials()[0], skin) << r->gameObject().name() << " keeps its own look";
            }
        EXPECT_EQ(skinPieces, 3) << name << ": neck, head and jaw";
    }
}

// Clients within one list must differ in name, figure and look. Each set drops repeats, so its
// size equals the list's only when there are none.
TEST_F(ShippedTemplates, ClientListsDifferVisibly) {
    for (const auto* list : {&assets->clients, &assets->clients_animals, &assets->clients_more}) {
        ASSERT_GE(list->size(), 3u);
        std::set<std::string> names, views;
        // A look is the face with both materials, so two clients may share a face as long as one
        // material differs.
        std::set<std::tuple<std::string, std::string, std::string>> looks;
        for (const ClientConfig& c : *list) {
            names.insert(c.name);
            views.insert(c.view);
            looks.insert({c.face, c.primaryFaceMaterial, c.secondaryFaceMaterial});
            engine::GameObject* figure = Spawn(c.view);
            ASSERT_NE(figure, nullptr);
            EXPECT_NE(figure->GetComponent<ClientView>(), nullptr) << c.view;
        }
        EXPECT_EQ(names.size(), list->size()) << "names repeat";
        EXPECT_EQ(views.size(), list->size()) << "figures repeat";
        EXPECT_EQ(looks.size(), list->size()) << "two clients look alike";
    }
    // Only the ordinary and the animal lists are compared here, so that switching between them
    // changes the faces a player sees.
    std::set<std::string> animalFaces;
    for (const ClientConfig& c : assets->clients_animals) animalFaces.insert(c.face);
    for (const ClientConfig& c : assets->clients) EXPECT_EQ(animalFaces.count(c.face), 0u) << c.name;
}

TEST_F(ShippedTemplates, CleaningOrderStartsWithNoneAndListsEveryKind) {
    const auto& order = assets->teeth.issuesOrder;
    // Fatal, because front() on an empty vector is undefined.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), Kind::None);
    std::set<Kind> kinds(order.begin(), order.end());
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kToothIssueKinds));
    // Needed beside the check above: an order that lists each kind and then repeats one still
    // gives a full set, but is one entry longer than it.
    EXPECT_EQ(kinds.size(), order.size()) << "a kind is listed twice";
}

TEST_F(ShippedTemplates, StagesNameExistingClientsAndTeeth) {
    // A named client may come from any list: the stage keeps it whichever list is in play.
    std::set<std::string> clientNames;
    for (const auto* list : {&assets->clients, &assets->clients_more, &assets->clients_animals})
        for (const ClientConfig& c : *list) clientNames.insert(c.name);
    // The same 32 ids the adult teeth carry: quadrant 1 to 4 in the tens, place 1 to 8 in the
    // ones.
    std::set<int> ids;
    for (int q = 1; q <= 4; ++q)
        for (int i = 1; i <= 8; ++i) ids.insert(q * 10 + i);
    for (const StageConfig& stage : assets->stages_control) {
        // An empty name is allowed and means the stage does not ask for a particular client.
        if (!stage.client.empty()) {
            EXPECT_EQ(clientNames.count(stage.client), 1u) << stage.assetName;
        }
        for (const ToothIssue& issue : stage.teethIssues) {
            EXPECT_EQ(ids.count(issue.id), 1u) << stage.assetName << " places an issue on tooth " << issue.id;
            // None is the healthy state, so placing it on a tooth would give the player nothing to
            // treat.
            EXPECT_NE(issue.issue, Kind::None) << stage.assetName;
        }
    }
}

}  // namespace
