/*
 * Builds a client scene from code instead of assets, and records what its controllers announce. A
 * test edits the plain config records and the library's maps first, then calls Launch, which binds
 * them into the container and creates the controllers. Spawn and Start then raise the stage events
 * by hand, unless the real stage flow was asked for. The controllers look up templates by the
 * names in the client record, and the log turns their static events into text lines in the order
 * they arrive.
 */
#pragma once

// A main scene cut down to the client in the chair: the faces and teeth controllers with test
// templates for the face and the teeth, fed by stage records the test writes.

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "game/core/ClientConfig.h"
#include "game/core/Face.h"
#include "game/core/FaceFakeBreathe.h"
#include "game/core/FacesConfig.h"
#include "game/core/FacesController.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/StressMover.h"
#include "game/core/TeethConfig.h"
#include "game/core/TeethController.h"
#include "game/core/Teeth.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testscene {

using Kind = ToothIssueDefinition;

inline std::string Name(Kind k) { return std::string(engine::EnumToString(k)); }

// Lookup over two maps that a test may change freely. An unknown name gives an empty template or a
// null material instead of an error, which is how the tests play out missing assets. The
// transparent comparator lets a string_view be looked up without building a string.
class FakeLibrary : public TemplateLibrary {
public:
    std::map<std::string, engine::Template, std::less<>> templates;
    std::map<std::string, engine::MaterialPtr, std::less<>> materials;

    engine::Template FindTemplate(std::string_view name) const override {
        auto it = templates.find(name);
        return it == templates.end() ? engine::Template() : it->second;
    }
    engine::MaterialPtr FindMaterial(std::string_view name) const override {
        auto it = materials.find(name);
        return it == materials.end() ? nullptr : it->second;
    }
};

// The 32 ids of an adult mouth, quadrant by quadrant.
inline std::vector<int> AdultIds() {
    std::vector<int> ids;
    // The tens digit is the quadrant and the units digit the place in it, so the list runs 11 to
    // 18, 21 to 28, 31 to 38, 41 to 48.
    for (int q = 1; q <= 4; ++q)
        for (int i = 1; i <= 8; ++i) ids.push_back(q * 10 + i);
    return ids;
}

// Teeth root with the four quadrants; each tooth has a healthy view and, when `allViews`, one view
// object per issue kind.
inline engine::Template TeethTemplate(std::vector<int> ids, bool allViews = false) {
    // The ids are captured by value because the returned template is called long after this
    // function and its arguments are gone.
    return [ids, allViews](engine::Scene& s, engine::Transform* parent) {
        engine::GameObject& root = s.CreateObject("Teeth", parent);
        const char* names[4] = {"topRight", "topLeft", "botLeft", "botRight"};
        engine::Transform* groups[4];
        for (int g = 0; g < 4; ++g) {
            groups[g] = &s.CreateObject(names[g], &root.transform()).transform();
            groups[g]->SetLocalPosition({0.1f * static_cast<float>(g), 0.0f, 0.0f});
        }
        for (int id : ids) {
            // The quadrant digit picks the parent: 11 / 10 - 1 = 0 is topRight and 48 / 10 - 1 = 3
            // is botRight. Ids must lie between 10 and 49, or the index leaves the four-element
            // array.
            engine::GameObject& go = s.CreateObject("Tooth_" + std::to_string(id), groups[id / 10 - 1]);
            // Ids below 30 are the upper jaw. Tooth 23 sits at x = 0.9, y = 0.4 inside its group,
            // and the group itself is shifted by 0.1.
            go.transform().SetLocalPosition({0.3f * static_cast<float>(id % 10), id < 30 ? 0.4f : -0.4f, 0.0f});
            // The list has a slot for each kind, indexed by the kind's number. Without allViews
            // only slot 0, the healthy view, gets an object and the others stay null.
            std::vector<engine::GameObject*> views(kToothIssueKinds, nullptr);
            for (int k = 0; k < (allViews ? kToothIssueKinds : 1); ++k)
                views[static_cast<std::size_t>(k)] = &s.CreateObject("View" + std::to_string(k), &go.transform());
            Tooth& tooth = go.AddComponent<Tooth>();
            tooth.toothId = id;
            tooth.issueObjects = views;
        }
        Teeth& teeth = root.AddComponent<Teeth>();
        teeth.topRight = groups[0];
        teeth.topLeft = groups[1];
        teeth.botLeft = groups[2];
        teeth.botRight = groups[3];
        return &root;
    };
}

// Face with a skin renderer, a jaw carrying the lower pivot, a neck, and its breathing.
inline engine::Template FaceTemplate(engine::MaterialPtr features) {
    // The material pointer is captured, so all faces built from one template share the same
    // features material.
    return [features](engine::Scene& s, engine::Transform* parent) {
        engine::GameObject& root = s.CreateObject("Face", parent);
        root.transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
        engine::GameObject& head = s.CreateObject("Head", &root.transform());
        head.AddComponent<engine::MeshRenderer>(engine::Primitives::Box(), features);
        engine::GameObject& top = s.CreateObject("TopPivot", &head.transform());
        top.transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        // The jaw hangs on the head and BotPivot on the jaw, so the lower pivot follows the jaw's
        // movement while TopPivot stays with the head.
        engine::GameObject& jaw = s.CreateObject("Jaw", &head.transform());
        engine::GameObject& bot = s.CreateObject("BotPivot", &jaw.transform());
        bot.transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
        engine::GameObject& neck = s.CreateObject("Neck", &root.transform());
        Face& face = root.AddComponent<Face>();
        face.topTeethPivot = &top.transform();
        face.botTeethPivot = &bot.transform();
        face.jawStressMover = &jaw.AddComponent<StressMover>();
        face.neckStressMover = &neck.AddComponent<StressMover>();
        root.AddComponent<FaceFakeBreathe>();
        return &root;
    };
}

// The controllers' events as text: "CleaningStageChanged Caries None 2", "ReadyToClean Tooth_11 Plaque".
struct EventLog {
    // Lines are kept in order of arrival across all events, so a test can check the order between
    // different controllers by comparing the whole list.
    std::vector<std::string> lines;
    Face* lastFace = nullptr;
    // Starts as true so that a test expecting a hidden face fails if the event never arrives.
    bool faceActiveWhenSpawned = true;

    // The face may be null when its template is missing; the line is logged all the same. The
    // active flag is read here, during the event, because the face may be shown later.
    void OnFaceSpawned(Face* face, const StageConfig& c) {
        lastFace = face;
        faceActiveWhenSpawned = face && face->gameObject().activeSelf();
        lines.push_back("FaceSpawned " + c.assetName);
    }
    // With no kinds the line is just "DefinedLevelIssues", without a trailing space.
    void OnDefined(const std::vector<Kind>& kinds) {
        std::string line = "DefinedLevelIssues";
        for (Kind k : kinds) line += " " + Name(k);
        lines.push_back(line);
    }
    void OnStageChanged(Kind current, Kind previous, int count) {
        lines.push_back("CleaningStageChanged " + Name(current) + " " + Name(previous) + " " + std::to_string(count));
    }
    void OnAllFixed() { lines.push_back("AllTeethFixed"); }
    void OnReady(Tooth* t, Kind k) { lines.push_back("ReadyToClean " + t->gameObject().name() + " " + Name(k)); }
    void OnIssueFixed(Tooth* t, Kind k) { lines.push_back("IssueFixed " + t->gameObject().name() + " " + Name(k)); }
    void OnToothFixed(Tooth* t) { lines.push_back("ToothFixed " + t->gameObject().name()); }

    // The one list that pairs each event with its handler. Subscribe and Unsubscribe both walk it,
    // so an event added here is also released. The handlers have different signatures, so the
    // callable has to be generic.
    template <class F>
    void Each(F&& f) {
        f(FacesController::FaceSpawned, &EventLog::OnFaceSpawned);
        f(TeethController::DefinedLevelIssues, &EventLog::OnDefined);
        f(TeethController::CleaningStageChanged, &EventLog::OnStageChanged);
        f(TeethController::AllTeethFixed, &EventLog::OnAllFixed);
        f(Tooth::ReadyToClean, &EventLog::OnReady);
        f(Tooth::IssueFixed, &EventLog::OnIssueFixed);
        f(Tooth::ToothFixed, &EventLog::OnToothFixed);
    }
    void Subscribe() {
        Each([this](auto& event, auto member) { event.Subscribe(this, member); });
    }
    void Unsubscribe() {
        Each([this](auto& event, auto member) { event.Unsubscribe(this, member); });
    }
    // The lines that start with `prefix`.
    std::vector<std::string> Only(const std::string& prefix) const {
        // A line counts only if the prefix stands at its very start; an empty prefix returns all
        // lines.
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }
};

// The order of use is SetUp, edits to the records, Launch, Spawn, Start. The container is given
// the fixture's own vectors as writable, and what the controllers choose for a stage can be read
// back from stages.
class ClientScene : public ::testing::Test {
protected:
    engine::Engine engine;
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    TeethConfig teethConfig;
    FacesConfig facesConfig;
    std::vector<ClientConfig> clients;
    std::vector<StageConfig> stages;
    FakeLibrary library;
    EventLog log;
    // These three are null until Launch, and flow stays null unless the stage flow is requested.
    FacesController* faces = nullptr;
    TeethController* teeth = nullptr;
    StagesController* flow = nullptr;
    // Extra objects the test wants in the scene, created after the controllers.
    std::function<void(engine::Scene&)> addToScene;

    void SetUp() override {
        platform.ConfigureHeadless(11);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        prefs.SetInt("FTUE", 0);
        teethConfig.assetName = "teeth";
        teethConfig.issuesOrder = {Kind::None, Kind::Plaque, Kind::Caries, Kind::Decay};
        library.materials["skin"] = engine::Material::Create("skin");
        library.materials["lips"] = engine::Material::Create("lips");
        library.templates["teeth"] = TeethTemplate(AdultIds());
        library.templates["face"] = FaceTemplate(engine::Material::Create("features"));
        clients.push_back(MakeClient("Ann"));
        stages.resize(1);
        stages[0].assetName = "stage_0";
        stages[0].client = "Ann";
        // The log listens before any scene exists, so a spawn in the very first frame is recorded
        // too.
        log.Subscribe();
    }
    void TearDown() override {
        engine.Shutdown();
        // The log has to leave before the check, or its own subscriptions would be reported as
        // leftovers.
        log.Unsubscribe();
        EXPECT_EQ(engine::StaticEventBase::EventsWithSubscribers(), std::vector<std::string_view>{});
    }

    // The names are keys into the library. SetUp provides face, teeth, skin and lips but no
    // "view", so a test that needs the interface figure adds that template itself.
    static ClientConfig MakeClient(const std::string& name) {
        ClientConfig c;
        c.name = name;
        c.view = "view";
        c.face = "face";
        c.teethTemplate = "teeth";
        c.primaryFaceMaterial = "skin";
        c.secondaryFaceMaterial = "lips";
        return c;
    }

    // Builds the scene. With the stage flow, its first spawn happens at the first frame.
    void Launch(bool withStageFlow = false) {
        container.Bind(teethConfig);
        container.Bind(facesConfig);
        container.BindWritable(clients);
        container.BindWritable(stages);
        container.Bind<TemplateLibrary>(library);
        engine.RegisterScene("Main", [this, withStageFlow](engine::Scene& s) {
            s.SetContainer(&container);
            if (withStageFlow) flow = &s.CreateObject("StagesController").AddComponent<StagesController>();
            faces = &s.CreateObject("FacesController").AddComponent<FacesController>();
            teeth = &s.CreateObject("TeethController").AddComponent<TeethController>();
            if (addToScene) addToScene(s);
        });
        engine.LoadScene("Main", true);
        // Only the stage flow needs this frame for its first spawn. Without the flow nothing is
        // spawned until the test calls Spawn.
        if (withStageFlow) engine.Frame(1.0 / 60);
    }
    // Stands in for the stage flow's request. The stage number is also the index into stages, so
    // it must be below the vector's size.
    void Spawn(int stage = 0) {
        StagesController::RequestStageSpawn.Raise(stage, stages[static_cast<std::size_t>(stage)]);
    }
    void Start(int stage = 0) { StagesController::StageStarted.Raise(stage, stages[static_cast<std::size_t>(stage)]); }

    // Needs a launched scene, as it reads through the teeth controller. Returns null for an id
    // that isn't there.
    Tooth* ToothById(int id) const {
        for (Tooth* t : teeth->teeth())
            if (t->toothId == id) return t;
        return nullptr;
    }
    // Ids of the teeth that carry `kind`, upper or lower jaw.
    std::vector<int> Carrying(Kind kind, bool upper) const {
        // With upper false this returns the lower teeth only, not both jaws. The ids come in the
        // order in which the controller holds its teeth.
        std::vector<int> ids;
        for (const Tooth* t : teeth->teeth())
            if (Tooth::IsUpperJaw(t->toothId) == upper && t->CheckIfAffectedByIssue(kind)) ids.push_back(t->toothId);
        return ids;
    }
    // Fixes `kind` on every tooth that carries it, the way the mechanics would.
    void FixAll(Kind kind) {
        // The teeth are gathered before the first one is fixed, because a fix raises events and
        // the controllers may react to them. The set is therefore the one that held at the call.
        std::vector<Tooth*> carrying;
        for (Tooth* t : teeth->teeth())
            if (t->CheckIfAffectedByIssue(kind)) carrying.push_back(t);
        for (Tooth* t : carrying) t->MarkIssueAsFixed(kind);
    }
};

}  // namespace testscene
