/*
 * Works out the next tap of a shopping trip from what the scene shows at that moment, not from a
 * stored plan. Each NextTap call looks for something affordable and then takes one step: open the
 * shop, switch tab, buy, or close. The only state kept between calls is the purchase count and the
 * wait after a purchase, which Tick runs down and which blocks every tap until it reaches zero.
 */
#include "game/debug/AutoShopper.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/debug/ScreenTaps.h"
#include "game/economy/OpenShopButton.h"
#include "game/economy/ShopWindow.h"
#include "game/economy/UnlockSkinButton.h"
#include "game/ui/MainMenuWindow.h"
#include "game/ui/Window.h"
#include "game/ui/WindowButton.h"

namespace {

// The gold button of a family the player can buy in now (its own state: the shop may be closed).
UnlockSkinButton* Affordable(engine::Engine& engine) {
    // An interactable button is the whole test for being able to buy. If several families qualify,
    // the first one found wins and the others get their turn on later calls.
    for (UnlockSkinButton* buy : engine.FindObjectsOfType<UnlockSkinButton>())
        if (buy->button() && buy->button()->interactable()) return buy;
    return nullptr;
}

const ShopWindow::Tab* TabOf(const ShopWindow& shop, SkinType type) {
    switch (type) {
        case SkinType::Tooth:
            return &shop._teeth;
        case SkinType::Gem:
            return &shop._gems;
        case SkinType::Chair:
            return &shop._chairs;
        default:
            return nullptr;
    }
}

// Gives no tap for a missing button, so callers can pass optional buttons straight in.
std::optional<glm::vec2> Tap(engine::Engine& engine, const engine::Button* button) {
    return button ? TapPoint(engine, *button) : std::nullopt;
}

}  // namespace

void AutoShopper::Tick() {
    if (_waitFrames > 0) --_waitFrames;
}

std::optional<glm::vec2> AutoShopper::NextTap() {
    if (_waitFrames > 0) return std::nullopt;
    const auto shops = _engine.FindObjectsOfType<ShopWindow>();
    if (shops.empty() || !shops.front()->window()) return std::nullopt;
    const ShopWindow& shop = *shops.front();
    UnlockSkinButton* buy = Affordable(_engine);

    if (!shop.window()->IsOpened()) {
        // A closed shop is opened only when there is something to buy; without this check the bot
        // would open and close it endlessly.
        if (!buy) return std::nullopt;
        const auto menus = _engine.FindObjectsOfType<MainMenuWindow>();
        if (menus.empty() || !menus.front()->targetWindow() || !menus.front()->targetWindow()->IsOpened())
            return std::nullopt;
        for (OpenShopButton* open : _engine.FindObjectsOfType<OpenShopButton>())
            if (auto at = Tap(_engine, open->button())) return at;
        return std::nullopt;
    }
    if (buy) {
        // The buy button is tapped only once its own tab is shown, so switching tab uses up one
        // tap and the purchase follows on a later call.
        if (shop.shownTab() != buy->type) {
            const ShopWindow::Tab* tab = TabOf(shop, buy->type);
            return tab ? Tap(_engine, tab->button) : std::nullopt;
        }
        // The wait and the count start only when there is a point to tap. If the button cannot be
        // reached now, nothing changes and the next call tries again.
        if (auto at = Tap(_engine, buy->button())) {
            _waitFrames = kRouletteFrames;
            ++_purchases;
            return at;
        }
        return std::nullopt;
    }
    // Nothing more to buy: the shop's own close button.
    for (WindowButton* close : _engine.FindObjectsOfType<WindowButton>())
        if (close->transform().IsChildOf(shop.transform()))
            if (auto at = Tap(_engine, close->button())) return at;
    return std::nullopt;
}
