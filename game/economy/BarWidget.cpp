/*
 * Sets up one segment of the progress row. Initialize first matches the segment to a reward of the
 * current upgrade, if it has an image, then shows the empty or the filled part. A filled segment
 * given a zero amount also starts a routine that releases its item after a delay.
 */
#include "game/economy/BarWidget.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/core/StoredKeys.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/SkinsController.h"
#include "game/economy/StudioUpgradesConfig.h"
#include "game/economy/WinItem.h"

void BarWidget::Inject(const engine::di::Container& container) {
    container.Fill(_config);
    container.Fill(skinsConfig);
}

void BarWidget::Awake() { _animator = gameObject().GetComponent<engine::Animator>(); }

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
const char* NewSkinText(SkinType type) {
    switch (type) {
        case SkinType::Tooth:
            return "New Tooth";
        case SkinType::Gem:
            return "New Gem";
        case SkinType::Chair:
            return "New Chair";
        default:
            return nullptr;
    }
}
}  // namespace

void BarWidget::Initialize(bool fill, float amount, int id) {
    // A segment without an image skips the reward lookup and goes straight to its fill.
    if (image) {
        const engine::PrefsStore* store = engine().service<engine::PrefsStore>();
        const int level = store ? StoredKeys::Read(*store, StoredKeys::UpgradeLevel) : 0;
        const StudioUpgrade* upgrade = _config ? _config->At(level) : nullptr;
        index = -1;
        // Matches the segment's id against the reward's Level: with Levels 3, 6 and 10, id 6 gives
        // index 1. If two entries share a Level, the later one wins.
        if (upgrade)
            for (std::size_t i = 0; i < upgrade->levelRewards.size(); ++i)
                if (upgrade->levelRewards[i].Level == id) index = static_cast<int>(i);
        if (index >= 0) {
            const LevelReward& reward = upgrade->levelRewards[static_cast<std::size_t>(index)];
            const SkinsController* skins = SkinsController::instance();
            if (skins && skins->isSkinUnlocked(reward.type, reward.id)) {
                Show(text ? &text->gameObject() : nullptr, false);
                Show(winPart, false);
                Show(emptyPart, false);
            } else {
                Show(text ? &text->gameObject() : nullptr, true);
                Show(&image->gameObject(), true);
                if (skinsConfig) image->SetSprite(skinsConfig->GetWidgetSpriteForSkin(reward.type, reward.id));
                // Types without a caption return null, and the text then keeps what it had.
                if (const char* caption = NewSkinText(reward.type); caption && text) text->SetText(caption);
            }
        }
    }
    if (!fill) {
        Show(filled, false);
        Show(empty, true);
        return;
    }
    Show(filled, true);
    // The amount is only tested against zero: 0 sets state 1 and schedules the item, while 0.5,
    // say, sets state 2 and schedules nothing.
    if (amount != 0.0f) {
        if (_animator) _animator->SetInteger("state", 2);
        return;
    }
    if (_animator) _animator->SetInteger("state", 1);
    StartRoutine(ShowItemLater());
}

engine::Routine BarWidget::ShowItemLater() {
    co_await engine::WaitSeconds(kItemDelay);
    // Looked up after the wait; a segment without a WinItem does nothing.
    if (auto* item = gameObject().GetComponent<WinItem>()) item->ItemShow();
}
