/*
 * Builds the studio's reward popups, each on a canvas of its own, and adds the studio's offers and
 * progress display to windows that other screens have made. Popup and VideoButton give the parts
 * the popups share; each build function then creates the elements, sets the window component's
 * pointers to them and switches off what must not show at first. BuildStudioScreens fixes the
 * stacking order and registers three of the popups with the quit window, which must therefore
 * exist before it is called. Progression segments are the exception: they are built later, when
 * the progression window calls the functions it was given.
 */
#include "content/screens/StudioScreens.h"

#include "content/screens/ScreenBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/BarWidget.h"
#include "game/economy/ChairWindow.h"
#include "game/economy/DoubleGoldAmountLabel.h"
#include "game/economy/DoubleGoldButton.h"
#include "game/economy/GiftWindow.h"
#include "game/economy/ProgressionContinueChoice.h"
#include "game/economy/ProgressionRewardWindow.h"
#include "game/economy/RewardAnimations.h"
#include "game/economy/SkipLevelButton.h"
#include "game/economy/StudioUpgradeEffects.h"
#include "game/economy/StudioUpgradeGoldMultiplierLabel.h"
#include "game/economy/StudioUpgradeProgressViews.h"
#include "game/economy/StudioUpgradedWindow.h"
#include "game/economy/WinItem.h"
#include "game/ui/CallbackButton.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/HorizontalRow.h"
#include "game/ui/QuitGameWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace screens {
namespace {

constexpr engine::Color kSegmentEmpty{0.8f, 0.84f, 0.9f, 1.0f};

// A button with the video symbol before its caption: the offers that play a rewarded video.
engine::Button& VideoButton(ScreenBuilder& b, const std::string& name, engine::GameObject& parent, glm::vec2 anchor,
                            glm::vec2 position, glm::vec2 size, const std::string& caption,
                            const engine::Color& color) {
    // The caption and icon are placed in proportion to the height. At a height of 150 the caption
    // moves 45 units to the right, and the icon is 75 units square with its centre 82.5 from the
    // left edge.
    engine::Button& button = b.Button(name, parent, anchor, position, size, caption, color, 60);
    if (auto* label = button.gameObject().GetComponentInChildren<engine::TextLabel>(true)) {
        auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
        if (rect) rect->SetAnchoredPosition({size.y * 0.3f, 0.0f});
    }
    b.Image(name + "Icon", button.gameObject(), anchors::left, {size.y * 0.55f, 0}, {size.y * 0.5f, size.y * 0.5f},
            palette::lightText, "Play")
        .SetRaycastTarget(false);
    return button;
}

// Makes the window on a new root canvas and passes the panel back through `panel`, so the pointer
// a caller starts as null is valid after this call. The title leaves 40 units free on each side:
// 780 wide on a panel of 860.
engine::GameObject& Popup(ScreenBuilder& b, int order, const std::string& name, glm::vec2 panelSize,
                          const std::string& title, engine::GameObject*& panel) {
    engine::GameObject& root = b.WindowRoot(name, b.Canvas(name + "Canvas", order));
    panel = &b.PopupPanel(root, panelSize);
    b.Label(name + "Title", *panel, anchors::top, {0, -110}, {panelSize.x - 80, 120}, title, 76);
    return root;
}

// One segment of the progression row; `present` adds the skin it gives and the item that flies out.
engine::GameObject* BuildSegment(engine::Scene& scene, engine::Transform* parent, bool present) {
    // The progression window calls this after the screen has been built, so it cannot rely on the
    // first builder. A builder holds only the scene reference, and a local one does the same work.
    ScreenBuilder b(scene);
    engine::GameObject& canvasParent = parent->gameObject();
    engine::GameObject& segment =
        b.Element(present ? "bar_present" : "bar", canvasParent, anchors::center, {0, 0}, {120, 120});
    segment.AddComponent<engine::Animator>();
    // The empty and filled looks have the same place and size, so switching between them does not
    // move the bar.
    engine::GameObject& emptyLook =
        b.Image("Empty", segment, anchors::bottom, {0, 40}, {110, 60}, kSegmentEmpty, "button").gameObject();
    // The filled look has its own grey back under the green fill, so a partly filled bar still
    // shows its full outline.
    engine::GameObject& filledLook = b.Element("Filled", segment, anchors::bottom, {0, 40}, {110, 60});
    b.Image("FilledBack", filledLook, anchors::center, {0, 0}, {110, 60}, kSegmentEmpty, "button");
    engine::Image& fill = b.Image("Fill", filledLook, anchors::center, {0, 0}, {110, 60}, palette::success, "button");
    fill.gameObject().AddComponent<SegmentFillAnimation>().fill = &fill;
    auto& widget = segment.AddComponent<BarWidget>();
    widget.empty = &emptyLook;
    widget.filled = &filledLook;
    if (present) {
        // The present above the bar; its item (the skin's tile) leaves the row once the bar has filled.
        engine::GameObject& emptyPart =
            b.Image("PresentBox", segment, anchors::top, {0, -20}, {90, 90}, engine::colors::white, "gift_box")
                .gameObject();
        // Made after the box, so it draws over it. Its 70 units lie within the 90 of the box.
        engine::GameObject& winPart = b.Element("WinItem", segment, anchors::top, {0, -30}, {70, 70});
        winPart.AddComponent<engine::Animator>();
        winPart.AddComponent<RewardPulseAnimation>().pulse = 0.1f;
        engine::Image& image =
            b.Image("WinItemImage", winPart, anchors::center, {0, 0}, {70, 70}, engine::colors::white);
        // The text sits below the bar and is wider than the segment's 120 units, so a long one
        // reaches over the neighbours' space.
        engine::TextLabel& text =
            b.Label("PresentText", segment, anchors::bottom, {0, -30}, {220, 50}, "", 34, palette::gold);
        // These four pointers are set for a present alone; in a plain segment they keep
        // BarWidget's defaults.
        widget.image = &image;
        widget.text = &text;
        widget.winPart = &winPart;
        widget.emptyPart = &emptyPart;
        auto& item = segment.AddComponent<WinItem>();
        item.winItem = &winPart.transform();
        item.endPos = {0.0f, 200.0f, 0.0f};
    }
    return &segment;
}

// Returns nothing, unlike the other popups: this window is not put on the quit window's list. The
// row is made after the panel, so the segments draw over it.
void BuildProgressionScreen(ScreenBuilder& b, int order) {
    engine::GameObject& root = b.WindowRoot("ProgressionRewardWindow", b.Canvas("ProgressionRewardCanvas", order));
    engine::GameObject& panel = b.PopupPanel(root, {860, 760});
    b.Label("ProgressionTitle", panel, anchors::top, {0, -110}, {780, 120}, "Studio upgrade", 76);
    b.Label("ProgressionHint", panel, anchors::bottom, {0, 110}, {760, 90},
            "Every won stage brings the next upgrade closer", 38, palette::secondary);
    // The row is the window's own child: a present's item leaves it for the window when it flies out.
    engine::GameObject& row = b.Element("ProgressBar", root, anchors::center, {0, -10}, {780, 200});
    // BuildSegment puts a segment at the centre of its parent and does no spacing of its own.
    row.AddComponent<HorizontalRow>();
    // The studio moves on by itself after its pause; this place is kept for a control of the screen's own.
    engine::GameObject& next = b.Element("ProgressionNextButton", root, anchors::bottom, {0, 520}, {600, 170});
    auto& window = root.AddComponent<ProgressionRewardWindow>();
    window._progressBar = &row;
    // Neither function captures anything, so both stay valid after this function and its builder
    // are gone; the window supplies the scene and the parent at each call.
    window._bar = [](engine::Scene& s, engine::Transform* p) { return BuildSegment(s, p, false); };
    window._barPresent = [](engine::Scene& s, engine::Transform* p) { return BuildSegment(s, p, true); };
    // A bare rect with no image or button, so it draws nothing and takes no press. It has the
    // place and size of the result screen's continue button.
    window.nextButton = &next;
}

Window& BuildGiftScreen(ScreenBuilder& b, int order) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Popup(b, order, "GiftWindow", {860, 1000}, "A gift for your studio!", panel);
    root.AddComponent<engine::Animator>();
    // The upgrade waits inside the present: the box beats, and opens away when the player takes it.
    engine::Image& sprite =
        b.Image("GiftUpgradeImage", *panel, anchors::center, {0, 40}, {420, 420}, engine::colors::white);
    // Larger than the picture by 20 units on each side, at the same centre and made after it, so
    // the box covers the upgrade until it opens.
    engine::GameObject& box =
        b.Image("GiftBox", *panel, anchors::center, {0, 40}, {460, 460}, engine::colors::white, "gift_box")
            .gameObject();
    // A group of its own lets the box's alpha change without fading the picture beneath.
    box.AddComponent<engine::CanvasGroup>();
    box.AddComponent<RewardPulseAnimation>();
    auto& open = b.Button("GiftOpenButton", *panel, anchors::bottom, {0, 130}, {480, 150}, "Open", palette::success, 64)
                     .gameObject()
                     .AddComponent<CallbackButton>();
    auto& gift = root.AddComponent<GiftWindow>();
    gift.Image_sprite = &sprite;
    // The click handler below keeps a reference to this component, not to a local object, so it
    // stays valid for as long as the root lives. The close delay is 0.4 seconds less than the
    // opening: an opening of 1.5 seconds would give 1.1.
    Window& window = *root.GetComponent<Window>();
    // The window stays on screen while the present opens; its close starts the opening at once.
    open.onClick = [&window] { window.Close(static_cast<float>(GiftWindow::kOpeningSeconds) - 0.4f); };
    return window;
}

Window& BuildChairScreen(ScreenBuilder& b, int order) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Popup(b, order, "ChairWindow", {860, 1100}, "Level reward!", panel);
    root.AddComponent<engine::Animator>();
    // The pulse is on the frame, so the back and the picture beat together as its children.
    engine::GameObject& pictureFrame = b.Element("ChairPicture", *panel, anchors::center, {0, 130}, {380, 380});
    pictureFrame.AddComponent<RewardPulseAnimation>().pulse = 0.04f;
    b.Image("ChairPictureBack", pictureFrame, anchors::center, {0, 0}, {380, 380}, palette::track, "Rounded");
    engine::Image& picture =
        b.Image("ChairImage", pictureFrame, anchors::center, {0, 0}, {320, 320}, engine::colors::white);
    engine::GameObject& offer =
        b.Label("ChairOfferText", *panel, anchors::center, {0, -140}, {760, 90}, "Watch a video to get this skin!", 44)
            .gameObject();
    engine::Button& reward =
        VideoButton(b, "ChairRewardButton", *panel, anchors::bottom, {0, 290}, {560, 150}, "Get it", palette::gold);
    // No onClick is set here, unlike the gift's button; ChairWindow receives both buttons through
    // its fields below.
    reward.gameObject().AddComponent<CallbackButton>();
    engine::Button& decline = b.Button("ChairNoThanksButton", *panel, anchors::bottom, {0, 120}, {400, 110},
                                       "No thanks", palette::secondary, 48);
    decline.gameObject().AddComponent<CallbackButton>();
    ScreenBuilder::SetClickSound(decline.gameObject(), ClickSound::Negative);
    // The claim takes the offer text's place once the skin is won.
    engine::GameObject& claim =
        b.Button("ChairClaimButton", *panel, anchors::bottom, {0, 440}, {480, 140}, "Claim", palette::success, 64)
            .gameObject();
    // The claim covers 370 to 510 units from the panel's bottom and the offer text 365 to 455, so
    // the two must not show together. The reward button ends at 365 and stays clear.
    claim.AddComponent<WindowButton>();
    auto& chair = root.AddComponent<ChairWindow>();
    chair._chairImg = &picture;
    chair._rewardButton = &reward;
    chair.declineButton = &decline;
    chair.claimButton = &claim;
    chair.offerText = &offer;
    // Switched off last, with the pointer already in ChairWindow, so the window can still reach
    // the claim to show it.
    claim.SetActive(false);
    return *root.GetComponent<Window>();
}

Window& BuildStudioUpgradedScreen(ScreenBuilder& b, int order) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& root = Popup(b, order, "StudioUpgradedWindow", {840, 1180}, "Studio upgraded!", panel);
    // Made before the reward pictures so that its rays stay behind them.
    b.Image("GodRay", *panel, anchors::center, {0, 150}, {760, 760}, {1.0f, 0.85f, 0.3f, 0.55f}, "god_ray")
        .gameObject()
        .AddComponent<StudioUpgradedGodRay>();
    // The single and double rewards share one centre and have a group each, so one can fade out
    // while the other fades in. The single one is visible at first.
    engine::GameObject& single = b.Element("SingleReward", *panel, anchors::center, {0, 150}, {420, 420});
    auto& singleGroup = single.AddComponent<engine::CanvasGroup>();
    engine::Image& singleImage =
        b.Image("UpgradeImage", single, anchors::center, {0, 0}, {420, 420}, engine::colors::white);
    engine::GameObject& both = b.Element("DoubleReward", *panel, anchors::center, {0, 150}, {780, 380});
    auto& bothGroup = both.AddComponent<engine::CanvasGroup>();
    // Both groups stay active; this one is only transparent, so no SetActive is needed to show it.
    bothGroup.SetAlpha(0.0f);
    // The pictures are 340 wide and centred 195 to either side, which leaves 50 units between
    // them.
    engine::Image& first =
        b.Image("UpgradeImage1", both, anchors::center, {-195, 0}, {340, 340}, engine::colors::white);
    engine::Image& second =
        b.Image("UpgradeImage2", both, anchors::center, {195, 0}, {340, 340}, engine::colors::white);
    b.Label("StudioProfitLabel", *panel, anchors::center, {0, -150}, {700, 90}, "", 56, palette::success)
        .gameObject()
        .AddComponent<StudioUpgradeGoldMultiplierLabel>();
    // Has the same place as the double reward button made next, so one stands in for the other. It
    // is switched off at the end, which leaves the button showing first.
    engine::GameObject& doubled = b.Label("RewardDoubledLabel", *panel, anchors::bottom, {0, 330}, {700, 90},
                                          "Reward doubled!", 56, palette::gold)
                                      .gameObject();
    engine::Button& twice =
        VideoButton(b, "DoubleRewardButton", *panel, anchors::bottom, {0, 330}, {600, 150}, "One more!", palette::gold);
    twice.gameObject().AddComponent<CallbackButton>();
    b.Button("StudioUpgradeClaimButton", *panel, anchors::bottom, {0, 140}, {480, 140}, "Claim", palette::success, 64)
        .gameObject()
        .AddComponent<WindowButton>();

    engine::GameObject& sparkles = b.Element("UpgradeSparkles", *panel, anchors::center, {0, 150}, {200, 200});
    auto& particles = sparkles.AddComponent<engine::ParticleSystem>();
    // Plays as one burst of 60 particles and then ends, because it neither loops nor emits at a
    // steady rate.
    particles.loop = false;
    particles.duration = 1.0f;
    particles.rateOverTime = 0.0f;
    particles.bursts = {engine::ParticleBurst{0.0f, 60}};
    particles.startLifetime = 1.5f;
    particles.startSpeed = 3.5f;
    particles.startSize = 0.14f;
    particles.gravityModifier = 0.3f;
    particles.SetStartColor(palette::gold, palette::lightText);
    sparkles.AddComponent<StudioUpgradedParticleSystemController>();

    auto& upgraded = root.AddComponent<StudioUpgradedWindow>();
    upgraded.upgradeImage_single = &singleImage;
    upgraded.upgradeImage_multiple1 = &first;
    upgraded.upgradeImage_multiple2 = &second;
    // The window gets the button's object rather than its Button component, as it does for the
    // label that shares its place.
    upgraded._doubleRewardButton = &twice.gameObject();
    upgraded._rewardDoubledLabel = &doubled;
    upgraded.singleRewardWindow = &singleGroup;
    upgraded.doubleRewardWindow = &bothGroup;
    doubled.SetActive(false);
    return *root.GetComponent<Window>();
}

}  // namespace

// With a sorting order of 10 the progression is on 10, the gift and the chair on 11 and the studio
// upgrade on 12, so an upgrade shown over a gift or a chair stays in front. The next orders up to
// `sortingOrder + 2` are taken and should not be given to another canvas that may show at the same
// time.
void BuildStudioScreens(ScreenBuilder& b, int sortingOrder, QuitGameWindow& quit) {
    BuildProgressionScreen(b, sortingOrder);
    // The quit window stores plain pointers, so these windows have to live as long as it uses the
    // list.
    quit.blockingPopUps.push_back(&BuildGiftScreen(b, sortingOrder + 1));
    quit.blockingPopUps.push_back(&BuildChairScreen(b, sortingOrder + 1));
    quit.blockingPopUps.push_back(&BuildStudioUpgradedScreen(b, sortingOrder + 2));
}

// Call it once for a result window, after its continue button exists. The button has to belong to
// that same window, since the choice added at the end keeps a pointer to it.
void AddResultScreenOffers(ScreenBuilder& b, engine::GameObject& resultWindow, ContinueButton& resultContinue) {
    engine::Button& offer = VideoButton(b, "DoubleGoldButton", resultWindow, anchors::bottom, {0, 740}, {600, 170},
                                        "Claim x3", palette::gold);
    engine::GameObject& go = offer.gameObject();
    go.AddComponent<engine::CanvasGroup>();
    auto& button = go.AddComponent<DoubleGoldButton>();
    // The component gets the names of two sprites to switch between. The first is the one the
    // plate was built with, so the look does not change at the start.
    button.defaultSprite = "button";
    button.bonusSprite = "title_plate";
    // The amount goes on the button's existing caption, so \"Claim x3\" is the text it starts
    // from.
    if (auto* caption = go.GetComponentInChildren<engine::TextLabel>(true))
        caption->gameObject().AddComponent<DoubleGoldAmountLabel>();

    // This goes on the window itself and not on the offer, so it does not depend on the offer
    // being shown.
    resultWindow.AddComponent<ProgressionContinueChoice>().continueButton = &resultContinue;
}

void AddSkipLevelButton(ScreenBuilder& b, engine::GameObject& gameplayWindow) {
    // Anchored to the corner, so it keeps its distance from the left edge on any screen width: it
    // covers 20 to 240 units from that edge. At a height of 110 the icon is 55 units wide and the
    // caption moves 33 to the right.
    VideoButton(b, "SkipLevelButton", gameplayWindow, anchors::bottomLeft, {130, 420}, {220, 110}, "Skip",
                palette::primary)
        .gameObject()
        .AddComponent<SkipLevelButton>();
}

void AddStudioProgress(ScreenBuilder& b, engine::GameObject& mainMenuWindow) {
    // The bar and its label go together: once everything is bought the bar takes both away.
    engine::GameObject& progress = b.Element("StudioProgress", mainMenuWindow, anchors::top, {0, -655}, {700, 90});
    b.Label("StudioProgressTitle", progress, anchors::left, {80, 0}, {160, 60}, "Studio", 42, palette::lightText);
    // Moves the track to the right to leave room for the title. In the box of 700 the title covers
    // 0 to 160 and the track 192.5 to 667.5.
    constexpr float kTrackCentre = 80.0f;
    b.Image("StudioProgressTrack", progress, anchors::center, {kTrackCentre, 0}, {475, 76}, palette::track, "button");
    engine::GameObject& bar = b.Image("StudioUpgradeProgressBar", progress, anchors::center, {kTrackCentre, 0},
                                      {80, 76}, palette::gold, "button")
                                  .gameObject();
    // The pivot is set before the position because the position then places the bar's left edge
    // instead of its centre. That edge is derived from _maxSize and not from the track's 475, so a
    // change to either width means checking the other.
    if (auto* rect = bar.GetComponent<engine::RectTransform>()) {
        rect->SetPivot({0.0f, 0.5f});  // it grows to the right from the track's left end
        rect->SetAnchoredPosition({kTrackCentre - StudioUpgradeProgressBarController::_maxSize * 0.5f, 0.0f});
    }
    bar.AddComponent<StudioUpgradeProgressBarController>();
    // Centred on the track rather than made a child of the bar, so it keeps its place and size as
    // the bar grows. It is made after the bar and draws over it.
    b.Label("StudioUpgradeProgressLabel", progress, anchors::center, {kTrackCentre, 0}, {300, 70}, "0%", 44,
            palette::lightText)
        .gameObject()
        .AddComponent<StudioUpgradeProgressLabelController>();
    // A child of the menu window and not of the progress box, so it stays when the bar and its
    // label are taken away. It begins 8 units below the box.
    b.Label("StudioUpgradeGoldMultiplierLabel", mainMenuWindow, anchors::top, {0, -740}, {560, 64}, "", 44,
            palette::gold)
        .gameObject()
        .AddComponent<StudioUpgradeGoldMultiplierLabel>();
}

}  // namespace screens
