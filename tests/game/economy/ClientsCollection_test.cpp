// The clients collection: which clients count as met, the events that tell the screens, and the cards,
// bar, popup, name and sparkles that show them.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/core/ClientConfig.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/economy/ClientCollectionView.h"
#include "game/economy/ClientUnlockedNameLabel.h"
#include "game/economy/ClientUnlockedParticleSystemController.h"
#include "game/economy/ClientUnlockedWindow.h"
#include "game/economy/ClientWidget.h"
#include "game/economy/ClientsController.h"
#include "game/economy/ClientsUnlockedAmountProgressBar.h"
#include "game/services/RemoteConfig.h"
#include "game/ui/Window.h"

namespace {

// The collection's events as text: "Loaded A B", "Unlocked C popup", "Amount 3 / 5".
struct CollectionEvents {
    // The three handlers share this one list, so a test checks the order in which different events
    // arrive as well as their arguments.
    std::vector<std::string> lines;
    void OnLoaded(const std::vector<const ClientConfig*>& unlocked) {
        std::string line = "Loaded";
        for (const ClientConfig* c : unlocked) line += " " + c->name;
        lines.push_back(line);
    }
    void OnUnlocked(const ClientConfig& client, bool popUp) {
        lines.push_back("Unlocked " + client.name + (popUp ? " popup" : ""));
    }
    void OnAmount(int amount, int total) {
        lines.push_back("Amount " + std::to_string(amount) + " / " + std::to_string(total));
    }
    // The events are static and outlive the fixture, so each pair of object and handler added here
    // has to be taken off again in Unsubscribe.
    void Subscribe() {
        ClientsController::ClientsLoaded.Subscribe(this, &CollectionEvents::OnLoaded);
        ClientsController::ClientUnlocked.Subscribe(this, &CollectionEvents::OnUnlocked);
        ClientsController::UnlockedClientsAmountChanged.Subscribe(this, &CollectionEvents::OnAmount);
    }
    void Unsubscribe() {
        ClientsController::ClientsLoaded.Unsubscribe(this, &CollectionEvents::OnLoaded);
        ClientsController::ClientUnlocked.Unsubscribe(this, &CollectionEvents::OnUnlocked);
        ClientsController::UnlockedClientsAmountChanged.Unsubscribe(this, &CollectionEvents::OnAmount);
    }
};

// A card: the widget with its two state groups, picture and name.
engine::GameObject* Card(engine::Scene& s, engine::Transform* parent) {
    // Locked and Unlocked are separate children, each with its own CanvasGroup, so one can have
    // alpha 0 while the other has alpha 1.
    engine::GameObject& card = s.CreateObject("Card", parent);
    card.AddComponent<engine::RectTransform>();
    auto& widget = card.AddComponent<ClientWidget>();
    widget.lockedState = &s.CreateObject("Locked", &card.transform()).AddComponent<engine::CanvasGroup>();
    widget.unlockedState = &s.CreateObject("Unlocked", &card.transform()).AddComponent<engine::CanvasGroup>();
    widget.clientImage = &s.CreateObject("Picture", &card.transform()).AddComponent<engine::Image>();
    widget.clientName = &s.CreateObject("Name", &card.transform()).AddComponent<engine::TextLabel>();
    return &card;
}

// A test fills the stages with StagesOf, calls Launch, then drives the collection with Spawn and
// reads the event log and the text helpers. Members are destroyed in reverse order of declaration,
// so the engine, declared last, goes before the platform, container and lists that its scene uses.
class ClientsCollection : public ::testing::Test {
protected:
    engine::Platform platform;
    engine::di::Container container;
    RemoteConfig features;
    // Cards keep pointers to these very records (the card test compares addresses), so the vector
    // must not grow after Launch: a reallocation would leave them dangling.
    std::vector<ClientConfig> clients;
    std::vector<StageConfig> stages;
    CollectionEvents events;
    ClientsController* controller = nullptr;
    ClientCollectionView* view = nullptr;
    ClientUnlockedWindow* popup = nullptr;
    Window* mainMenu = nullptr;
    engine::TextLabel* nameLabel = nullptr;
    ClientsUnlockedAmountProgressBar* bar = nullptr;
    engine::TextLabel* barLabel = nullptr;
    ClientUnlockedParticleSystemController* sparkles = nullptr;
    engine::ParticleSystem* particles = nullptr;
    engine::Engine engine;

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        // One of the two switches is enough for the collection to run. A test that needs other
        // values replaces this list before Launch.
        features.configurableFeatures = {{"unlocking_clients", true}, {"more_clients_unlocking", false}};
        // Five clients make the total of 5 in the expected "Amount" lines and the five cards.
        // One-letter names can be joined by Unlocked and Cards without a separator.
        for (const char* name : {"A", "B", "C", "D", "E"}) {
            ClientConfig c;
            c.name = name;
            c.uiSprite = std::string("clients/") + name;
            clients.push_back(c);
        }
        // Subscribed before any scene exists, so events raised while one loads are recorded too.
        events.Subscribe();
    }
    // The check comes after both the shutdown and the log's own unsubscribing, so whatever is
    // still subscribed is a component that did not let go. Comparing with an empty list, rather
    // than asking for emptiness, makes a failure print the names of the events concerned.
    void TearDown() override {
        engine.Shutdown();
        events.Unsubscribe();
        EXPECT_EQ(engine::StaticEventBase::EventsWithSubscribers(), std::vector<std::string_view>{});
    }

    // Stages played on these clients, in order ("" for a stage whose client is not chosen yet).
    void StagesOf(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            StageConfig stage;
            // The size is read before the push, so the names run stage_0, stage_1 and so on, and
            // stay distinct over repeated calls.
            stage.assetName = "stage_" + std::to_string(stages.size());
            stage.client = name;
            stages.push_back(stage);
        }
    }

    // Fill the stages and set the features before this call: the scene is built and loaded here
    // from what is bound at that point.
    void Launch() {
        container.Bind(features);
        container.BindList(clients);
        container.BindList(stages);
        engine.RegisterScene("Collection", [this](engine::Scene& s) {
            s.SetContainer(&container);
            // The batch spans every listener together with the links set after AddComponent, such
            // as mainMenuWindow, cardTemplate and amountLabel, so all of them are in place before
            // EndBatch.
            s.BeginBatch();
            engine::GameObject& menu = s.CreateObject("MainMenu");
            menu.AddComponent<engine::CanvasGroup>();
            mainMenu = &menu.AddComponent<Window>();
            engine::GameObject& window = s.CreateObject("Popup");
            window.AddComponent<engine::CanvasGroup>();
            window.AddComponent<Window>();
            popup = &window.AddComponent<ClientUnlockedWindow>();
            popup->mainMenuWindow = mainMenu;
            engine::GameObject& name = s.CreateObject("Name", &window.transform());
            nameLabel = &name.AddComponent<engine::TextLabel>();
            name.AddComponent<ClientUnlockedNameLabel>();
            engine::GameObject& burst = s.CreateObject("Sparkles", &window.transform());
            particles = &burst.AddComponent<engine::ParticleSystem>();
            particles->loop = false;
            sparkles = &burst.AddComponent<ClientUnlockedParticleSystemController>();
            engine::GameObject& grid = s.CreateObject("Grid");
            grid.AddComponent<engine::RectTransform>();
            view = &grid.AddComponent<ClientCollectionView>();
            view->cardTemplate = &Card;
            engine::GameObject& fill = s.CreateObject("Bar");
            // The bar test relies on this size: 50 is the width it expects for an empty share, and
            // the height of 40 must stay as it is.
            fill.AddComponent<engine::RectTransform>().SetSizeDelta({50, 40});
            barLabel = &s.CreateObject("BarLabel").AddComponent<engine::TextLabel>();
            bar = &fill.AddComponent<ClientsUnlockedAmountProgressBar>();
            bar->amountLabel = barLabel;
            s.EndBatch();
            // Created last, after the batch has ended, so the views that listen to the
            // controller's events already exist when it appears.
            controller = &s.CreateObject("ClientsController").AddComponent<ClientsController>();
        });
        engine.LoadScene("Collection", true);
    }
    // The id is passed on unchanged and only the configuration is clamped to the last entry: with
    // 4 stages, id 10 is raised as 10 with the configuration at index 3. At least one stage is
    // required, since an empty list would give index -1.
    void Spawn(int stageId) {
        const std::size_t config =
            static_cast<std::size_t>(std::min<int>(stageId, static_cast<int>(stages.size()) - 1));
        // Raising the request directly stands in for the stages controller, which this scene does
        // not contain.
        StagesController::RequestStageSpawn.Raise(stageId, stages[config]);
    }
    // The met clients' names, in the order met.
    std::string Unlocked() const {
        std::string names;
        for (const ClientConfig* c : controller->unlockedClients()) names += c->name;
        return names;
    }
    // The cards in order, "A+" unlocked and "B-" locked.
    std::string Cards() const {
        std::string out;
        for (const ClientWidget* card : view->spawnedWidgets())
            out += card->GetAssosiatedClient()->name + (card->unlocked() ? "+" : "-");
        return out;
    }
};

TEST_F(ClientsCollection, LaunchAtTheFirstStageMeetsItsClientWithoutAPopup) {
    // B's stage is listed but never spawned, so B must stay locked: being in the stage list is not
    // enough to be met.
    StagesOf({"A", "B"});
    Launch();
    Spawn(0);
    EXPECT_EQ(Unlocked(), "A");
    // The amount is announced before the list is, and the first client comes in through "Loaded",
    // with no "Unlocked" line.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Amount 1 / 5", "Loaded A"}));
    EXPECT_EQ(Cards(), "A+B-C-D-E-");
    EXPECT_EQ(barLabel->text(), "1 / 5");
    EXPECT_FALSE(popup->window()->IsOpened());
}

// The first spawn loads the collection and later ones unlock. Stage 2 brings A back and adds no
// lines, so five spawns leave four pairs. D is the fourth client met, although it is on the fifth
// stage, and the popup flag counts clients, not stages.
TEST_F(ClientsCollection, PlayingOnUnlocksEachNewClientAndAsksForThePopupFromTheFourth) {
    StagesOf({"A", "B", "A", "C", "D"});
    Launch();
    for (int stage = 0; stage < 5; ++stage) Spawn(stage);
    EXPECT_EQ(events.lines,
              (std::vector<std::string>{"Amount 1 / 5", "Loaded A", "Amount 2 / 5", "Unlocked B", "Amount 3 / 5",
                                        "Unlocked C", "Amount 4 / 5", "Unlocked D popup"}));
    EXPECT_EQ(Cards(), "A+B+C+D+E-");
    EXPECT_EQ(nameLabel->text(), "D");
}

TEST_F(ClientsCollection, ALaunchFurtherOnMeetsEveryEarlierStagesClientSilently) {
    // Stage 10 of a list of 4: the stages beyond the list replay known configurations.
    StagesOf({"A", "B", "C", "B"});
    Launch();
    Spawn(10);
    // The configuration is clamped to index 3 again, which is B, already met, so the log stays at
    // its two lines.
    Spawn(11);
    EXPECT_EQ(Unlocked(), "ABC");
    EXPECT_EQ(events.lines, (std::vector<std::string>{"Amount 3 / 5", "Loaded A B C"}));
    EXPECT_EQ(Cards(), "A+B+C+D-E-");
}

TEST_F(ClientsCollection, StagesWithoutAChosenClientAddNobody) {
    StagesOf({"A", "", "", "B"});
    Launch();
    Spawn(2);
    EXPECT_EQ(Unlocked(), "A");
    // Stage 3 has not been spawned yet, so the controller first meets it under the unknown name,
    // which must be ignored without disturbing A.
    stages[3].client = "Z";  // a client none of the lists has
    Spawn(3);
    EXPECT_EQ(Unlocked(), "A");
}

TEST_F(ClientsCollection, AClientNamedLikeOneOfTheListIsThatClient) {
    // A stage may point at the same client in another list (another record with the same name).
    StagesOf({"A", "B"});
    ClientConfig other;
    other.name = "A";
    // The stage's own client name is still "B". Ending with only A shows that the linked record
    // takes precedence over the name, and that it is matched by its name and not by its address.
    stages[1].clientConfig = &other;
    Launch();
    Spawn(0);
    Spawn(1);
    EXPECT_EQ(Unlocked(), "A");
    // Both lines come from the first spawn: "Amount 1 / 5" and "Loaded A".
    EXPECT_EQ(events.lines.size(), 2u);
}

struct FeatureCase {
    const char* name;
    bool unlockingClients;
    bool moreClientsUnlocking;
    bool runs;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const FeatureCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds parameters to the existing fixture, so the cases reuse its SetUp, Launch
// and helpers.
class ClientsCollectionFeatures : public ClientsCollection, public ::testing::WithParamInterface<FeatureCase> {};

TEST_P(ClientsCollectionFeatures, EitherFeatureSwitchesTheCollectionOn) {
    const FeatureCase& c = GetParam();
    // Overwrites the defaults from SetUp, and has to come before Launch.
    features.configurableFeatures = {{"unlocking_clients", c.unlockingClients},
                                     {"more_clients_unlocking", c.moreClientsUnlocking}};
    StagesOf({"A", "B", "C", "D"});
    Launch();
    for (int stage = 0; stage < 4; ++stage) Spawn(stage);
    EXPECT_EQ(controller->clientsLoaded(), c.runs);
    // Four new clients make two lines each: "Amount" with "Loaded" for the first and "Amount" with
    // "Unlocked" for the other three.
    EXPECT_EQ(events.lines.size(), c.runs ? 8u : 0u);
    EXPECT_EQ(view->spawnedWidgets().size(), c.runs ? 5u : 0u);  // off: no cards at all
    EXPECT_EQ(barLabel->text(), c.runs ? "4 / 5" : "");          // off, the bar keeps its initial state
    // The fourth client is the first to ask for a popup, so the window is open exactly when the
    // collection runs.
    EXPECT_EQ(popup->window()->IsOpened(), c.runs);
}

// The rows are the full truth table of the two switches. The lambda turns each name into the
// test's suffix, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Features, ClientsCollectionFeatures,
                         ::testing::Values(FeatureCase{"UnlockingClients", true, false, true},
                                           FeatureCase{"MoreClientsUnlocking", false, true, true},
                                           FeatureCase{"Both", true, true, true},
                                           FeatureCase{"Neither", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClientsCollection, ThePopupHidesTheMainMenuWhileItIsOpen) {
    StagesOf({"A", "B", "C", "D", "E"});
    Launch();
    for (int stage = 0; stage < 3; ++stage) Spawn(stage);
    // The menu is opened explicitly, so that finding it closed after the next spawn can be put
    // down to the popup.
    mainMenu->Open();
    EXPECT_FALSE(popup->window()->IsOpened());  // the first three unlocks ask for no popup
    Spawn(3);
    EXPECT_TRUE(popup->window()->IsOpened());
    EXPECT_FALSE(mainMenu->IsOpened());
    popup->window()->Close();
    EXPECT_TRUE(mainMenu->IsOpened());
    // A second popup after a close checks that the window can reopen and that its name moves on
    // from D to E.
    Spawn(4);
    EXPECT_TRUE(popup->window()->IsOpened());
    EXPECT_EQ(nameLabel->text(), "E");
}

TEST_F(ClientsCollection, TheSparklesGoOffHalfASecondAfterAPopup) {
    StagesOf({"A", "B", "C", "D"});
    Launch();
    for (int stage = 0; stage < 3; ++stage) Spawn(stage);
    EXPECT_FALSE(sparkles->running());  // unlocks without a popup
    Spawn(3);
    EXPECT_TRUE(sparkles->running());
    // 29 frames are about 0.483 s, still short of the delay. Thirty steps of 1/60 reach 0.5 only
    // up to rounding, so the test takes two more frames, to about 0.517 s, before it expects
    // particles.
    for (int frame = 0; frame < 29; ++frame) engine.Frame(1.0 / 60);
    EXPECT_FALSE(particles->isPlaying());
    engine.Frame(1.0 / 60);
    engine.Frame(1.0 / 60);
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_FALSE(sparkles->running());
}

struct BarCase {
    int amount, total;
    float width;
    const char* label;
};

// The expected width is 50 + 525 x share, with the share held between 0 and 1: 4 of 12 gives 50 +
// 175 = 225, and 9 of 6 stops at 575. A total of 0 counts as an empty share instead of dividing by
// zero. The label is not clamped and shows the figures as given.
TEST_F(ClientsCollection, TheBarGrowsWithTheShareMet) {
    // No stages are needed, because the loop calls the bar's handler directly and nothing is
    // spawned.
    Launch();
    auto* rect = bar->gameObject().GetComponent<engine::RectTransform>();
    for (const BarCase& c :
         {BarCase{4, 12, 225.0f, "4 / 12"}, BarCase{0, 6, 50.0f, "0 / 6"}, BarCase{6, 6, 575.0f, "6 / 6"},
          BarCase{9, 6, 575.0f, "9 / 6"}, BarCase{0, 0, 50.0f, "0 / 0"}}) {
        bar->OnUnlockedClientsAmountChanged(c.amount, c.total);
        EXPECT_FLOAT_EQ(rect->sizeDelta().x, c.width) << c.label;
        EXPECT_FLOAT_EQ(rect->sizeDelta().y, 40.0f) << c.label;
        EXPECT_EQ(barLabel->text(), c.label);
    }
}

TEST_F(ClientsCollection, ACardShowsItsClientsNameAndPicture) {
    StagesOf({"B"});
    Launch();
    Spawn(0);
    // An ASSERT, because the next lines index into the list and must not run if cards are missing.
    ASSERT_EQ(view->spawnedWidgets().size(), 5u);
    // B is the first client met but sits at index 1: cards follow the order of the client list,
    // not the order of meeting.
    const ClientWidget* card = view->spawnedWidgets()[1];
    EXPECT_EQ(card->GetAssosiatedClient(), &clients[1]);
    EXPECT_EQ(card->clientName->text(), "B");
    EXPECT_EQ(card->clientImage->sprite(), "clients/B");  // no portrait template: the picture by name
    EXPECT_FLOAT_EQ(card->unlockedState->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(card->lockedState->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->spawnedWidgets()[0]->unlockedState->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(view->spawnedWidgets()[0]->lockedState->alpha(), 1.0f);
}

}  // namespace
