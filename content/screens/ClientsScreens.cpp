/*
 * Builds the interface for clients: the card for one client, the window that collects the cards,
 * the popup for a new client and the two emoji bubbles. Each builder lays out its parts through
 * the screen builder, then adds the game component and hands it pointers to the parts it works
 * with. The card builder is not called here but passed to the collection view as its template. The
 * popup needs the main menu's window to exist first.
 */
#include "content/screens/ClientsScreens.h"

#include "content/screens/ScreenBuilder.h"
#include "content/templates/ClientViewTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/ClientCollectionView.h"
#include "game/economy/ClientUnlockedNameLabel.h"
#include "game/economy/ClientUnlockedParticleSystemController.h"
#include "game/economy/ClientUnlockedWindow.h"
#include "game/economy/ClientWidget.h"
#include "game/economy/ClientsUnlockedAmountProgressBar.h"
#include "game/stress/EmojiUIWidget.h"
#include "game/tools/PhysicalButton.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {
namespace {

constexpr glm::vec2 kCardSize{236, 264};
// Shared by the locked disc and the portrait, and also the base for the portrait's scale, so
// changing it here keeps all three in step.
constexpr glm::vec2 kPortraitSize{172, 172};
constexpr engine::Color kPortraitBack{0.78f, 0.9f, 0.98f, 1.0f};
constexpr engine::Color kLockedBack{0.62f, 0.66f, 0.74f, 1.0f};

// A close button at the bottom of a popup's panel that the back key presses too.
void AddCloseButton(ScreenBuilder& b, engine::GameObject& panel, const char* name, const char* caption,
                    ClickSound sound) {
    engine::GameObject& close =
        b.Button(name, panel, anchors::bottom, {0, 110}, {420, 140}, caption, palette::success).gameObject();
    close.AddComponent<WindowButton>();
    close.AddComponent<PhysicalButton>();
    ScreenBuilder::SetClickSound(close, sound);
}

// Makes a layer that fills its parent and takes no input, so a card's two states can lie over each
// other without catching touches. Both are left as created; choosing between them is not done
// here.
engine::CanvasGroup& Group(ScreenBuilder& b, engine::GameObject& parent, const char* name) {
    auto& group = b.Stretch(name, parent).AddComponent<engine::CanvasGroup>();
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    return group;
}

// The bar that counts the met clients: its fill grows from the left end of the track, the count reads
// over it.
void BuildProgressBar(ScreenBuilder& b, engine::GameObject& panel) {
    // The track takes its width from the progress bar component's own maximum, so the two cannot
    // drift apart.
    constexpr float kTrackWidth = ClientsUnlockedAmountProgressBar::_maxSize;
    engine::GameObject& row = b.Element("ClientsProgress", panel, anchors::top, {0, -215}, {kTrackWidth, 64});
    b.Image("ClientsProgressTrack", row, anchors::center, {0, 0}, {kTrackWidth, 64}, palette::track, "button");
    engine::Image& fill =
        b.Image("ClientsProgressFill", row, anchors::left, {0, 0}, {50, 64}, palette::success, "button");
    fill.SetRaycastTarget(false);
    // With the pivot on the left edge, a change of width moves only the right end; a central pivot
    // would spread the fill both ways.
    fill.gameObject().GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.5f});
    engine::TextLabel& amount =
        b.Label("ClientsAmountLabel", row, anchors::center, {0, 0}, {kTrackWidth, 64}, "0 / 0", 50, palette::lightText);
    fill.gameObject().AddComponent<ClientsUnlockedAmountProgressBar>().amountLabel = &amount;
}

}  // namespace

// The parent must not be null, since the card is made directly on its object. The signature has to
// stay as it is for the collection view to accept this function as its card template.
engine::GameObject* BuildClientCard(engine::Scene& scene, engine::Transform* parent) {
    ScreenBuilder b(scene);
    engine::GameObject& card =
        b.Image("ClientCard", parent->gameObject(), anchors::top, {0, 0}, kCardSize, palette::panel, "Panel")
            .gameObject();
    b.Image("CardFrame", card, anchors::center, {0, 0}, kCardSize, palette::secondary, "Frame").SetRaycastTarget(false);

    // Unmet: a grey face with a lock and question marks where the name goes.
    engine::CanvasGroup& locked = Group(b, card, "LockedState");
    // Disc and name use the same offsets as in the unlocked state below, so nothing shifts when a
    // card goes from one state to the other.
    b.Image("LockedBack", locked.gameObject(), anchors::top, {0, -104}, kPortraitSize, kLockedBack, "Circle");
    b.Image("LockedIcon", locked.gameObject(), anchors::top, {0, -104}, {90, 90}, palette::lightText, "Lock");
    b.Label("LockedName", locked.gameObject(), anchors::bottom, {0, 36}, {220, 56}, "???", 42, palette::secondary);

    // Met: the client's portrait on a light disc and the name under it.
    engine::CanvasGroup& unlocked = Group(b, card, "UnlockedState");
    engine::Image& picture =
        b.Image("ClientImage", unlocked.gameObject(), anchors::top, {0, -104}, kPortraitSize, kPortraitBack, "Circle");
    engine::TextLabel& name =
        b.Label("ClientName", unlocked.gameObject(), anchors::bottom, {0, 36}, {220, 56}, "", 42, palette::text);

    auto& widget = card.AddComponent<ClientWidget>();
    widget.lockedState = &locked;
    widget.unlockedState = &unlocked;
    widget.clientImage = &picture;
    widget.clientName = &name;
    // Scales a figure so that its full height fits the portrait's 172 units: a figure 344 units
    // tall would get 0.5.
    widget.portraitScale = kPortraitSize.y / kFigureSize.y;
    return &card;
}

Window& BuildClientsCollectionScreen(ScreenBuilder& b, engine::GameObject& canvas) {
    engine::GameObject& root = b.WindowRoot("ClientsCollectionWindow", canvas);
    // Room for four rows of three cards between the bar and the close button.
    engine::GameObject& panel = b.PopupPanel(root, {800, 1600});
    b.Label("Title", panel, anchors::top, {0, -105}, {800, 120}, "Clients", 84);
    BuildProgressBar(b, panel);
    engine::GameObject& grid = b.Element("ClientCollectionView", panel, anchors::top, {0, -830}, {760, 1120});
    auto& view = grid.AddComponent<ClientCollectionView>();
    view.cardTemplate = &BuildClientCard;
    view.columns = 3;
    // The card plus its gaps makes a cell of 248 by 280. Three columns take 744 of the grid's 760
    // units and four rows exactly its 1120, so a larger card or gap needs a larger grid and panel.
    view.cellSize = {kCardSize.x + 12, kCardSize.y + 16};
    AddCloseButton(b, panel, "ClientsCloseButton", "Close", ClickSound::Negative);
    // Relies on the window root already carrying a Window component, because the pointer is
    // dereferenced unchecked.
    return *root.GetComponent<Window>();
}

Window& BuildClientUnlockedScreen(ScreenBuilder& b, engine::GameObject& canvas, Window& mainMenu) {
    engine::GameObject& root = b.WindowRoot("ClientUnlockedWindow", canvas);
    // The popup keeps the address of the main menu's window, so that window has to live as long as
    // the popup uses it.
    root.AddComponent<ClientUnlockedWindow>().mainMenuWindow = &mainMenu;
    engine::GameObject& panel = b.PopupPanel(root, {820, 1120});
    b.Label("Title", panel, anchors::top, {0, -110}, {760, 120}, "New client!", 88, palette::primary);
    // The new client is the stage's: a figure spawner of the main menu's kind shows them.
    b.Image("FigureBack", panel, anchors::center, {0, 70}, {420, 420}, kPortraitBack, "Circle").SetRaycastTarget(false);
    b.ClientFigure("NewClientFigure", panel, anchors::center, {0, 60}, 1.45f, true, false);
    b.Label("ClientUnlockedNameLabel", panel, anchors::center, {0, -230}, {700, 110}, "", 80)
        .gameObject()
        .AddComponent<ClientUnlockedNameLabel>();
    b.Label("Subtitle", panel, anchors::center, {0, -320}, {700, 70}, "joins your clients", 48, palette::secondary);

    engine::GameObject& burst = b.Element("ClientUnlockedSparkles", panel, anchors::center, {0, 200}, {200, 200});
    auto& particles = burst.AddComponent<engine::ParticleSystem>();
    particles.loop = false;
    particles.playOnAwake = false;
    particles.duration = 1.0f;
    // No steady stream: the one burst below releases all 70 particles at time zero. Looping and
    // play on awake are off, so the sparkles wait to be started and then run once.
    particles.rateOverTime = 0.0f;
    particles.bursts = {engine::ParticleBurst{0.0f, 70}};
    // Longer than the one-second duration, so the sparkles fade out after emission has ended.
    particles.startLifetime = 1.6f;
    particles.startSpeed = 3.5f;
    particles.startSize = 0.14f;
    particles.gravityModifier = 0.4f;
    particles.SetStartColor(palette::gold, palette::primary);
    burst.AddComponent<ClientUnlockedParticleSystemController>();

    AddCloseButton(b, panel, "ClientUnlockedCloseButton", "Great!", ClickSound::Positive);
    return *root.GetComponent<Window>();
}

// Places two mirrored bubbles straight on the canvas, each 210 units in from its own edge. Bubble
// and emoji both ignore raycasts, so they do not block touches on what lies beneath.
void BuildEmojiSlots(ScreenBuilder& b, engine::GameObject& canvas) {
    for (const bool left : {true, false}) {
        engine::Image& bubble =
            b.Image(left ? "EmojiLeft" : "EmojiRight", canvas, left ? anchors::left : anchors::right,
                    {left ? 210.0f : -210.0f, 330}, {250, 230}, palette::lightText, "bubble");
        bubble.SetRaycastTarget(false);
        engine::Image& emoji =
            b.Image("Emoji", bubble.gameObject(), anchors::center, {8, 14}, {150, 150}, palette::lightText);
        emoji.SetRaycastTarget(false);
        auto& widget = bubble.gameObject().AddComponent<EmojiUIWidget>();
        // Tells the otherwise identical widgets apart by side.
        widget.isLeft = left;
        widget.emojiImage = &emoji;
    }
}

}  // namespace screens
