/*
 * Keeps which skins are unlocked, which one is selected and what the next one costs, for each
 * family. Awake loads the save and subscribes to requests, and Start announces the loaded state. A
 * gold purchase or a watched video goes through UnlockSkin, which changes and stores the state
 * without waiting, and then CompleteUnlock, which tells the listeners after a delay; a plain
 * selection goes straight to Select. The shop's tiles and labels follow the static events, so a
 * change to a family has to end in the matching raises.
 */
#include "game/economy/SkinsController.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/prefs/PrefsStore.h"
#include "game/core/StagesController.h"
#include "game/core/StoredKeys.h"
#include "game/economy/ChairWindow.h"
#include "game/economy/GoldController.h"
#include "game/economy/SkinWidget.h"
#include "game/economy/SkinsConfig.h"
#include "game/economy/StoredSkinIds.h"
#include "game/economy/UnlockSkinButton.h"
#include "game/wrapper/INKWRewardedAdsService.h"
#include "game/wrapper/NKWrapper.h"

namespace {

const std::string kNoLook;

// Null for other types. The callers dereference the result unchecked, which holds because they
// pass only types that have a family.
const StoredKeys::TextKey* UnlockedKey(SkinType type) {
    switch (type) {
        case SkinType::Tooth:
            return &StoredKeys::UnlockedTeeth;
        case SkinType::Gem:
            return &StoredKeys::UnlockedGems;
        case SkinType::Chair:
            return &StoredKeys::UnlockedChairs;
        default:
            return nullptr;
    }
}

const StoredKeys::IntKey* SelectedKey(SkinType type) {
    switch (type) {
        case SkinType::Tooth:
            return &StoredKeys::SelectedToothSkin;
        case SkinType::Gem:
            return &StoredKeys::SelectedGemSkin;
        case SkinType::Chair:
            return &StoredKeys::SelectedChairSkin;
        default:
            return nullptr;
    }
}

const engine::StaticEvent<const std::string&>* LookEvent(SkinType type) {
    switch (type) {
        case SkinType::Tooth:
            return &SkinsController::ToothMaterialChanged;
        case SkinType::Gem:
            return &SkinsController::GemSkinObjectChanged;
        case SkinType::Chair:
            return &SkinsController::ChairSpriteChanged;
        default:
            return nullptr;
    }
}

// Returns a reference into the list or to the fallback itself, so the fallback must outlive the
// use of the result; kNoLook is a file-level constant for that reason.
template <class T>
const T& At(const std::vector<T>& list, int id, const T& fallback) {
    return id >= 0 && static_cast<std::size_t>(id) < list.size() ? list[static_cast<std::size_t>(id)] : fallback;
}

}  // namespace

void SkinsController::Inject(const engine::di::Container& container) { container.Fill(_config); }

engine::PrefsStore* SkinsController::prefs() const { return engine().service<engine::PrefsStore>(); }

void SkinsController::Awake() {
    _instance = this;
    const engine::PrefsStore* store = prefs();
    // Loaded before the subscriptions below, so no request can meet a family that is still empty.
    for (SkinType type : kSkinFamilies) LoadFamily(type, store);
    StagesController::StageStarted.Subscribe(this, &SkinsController::OnStageStarted);
    ChairWindow::RewardButtonPressed.Subscribe(this, &SkinsController::OnSkinForAdRequested);
    SkinWidget::RequestSkinSelected.Subscribe(this, &SkinsController::OnSkinSelectionRequested);
    SkinWidget::RequestSkinUnlockForRV.Subscribe(this, &SkinsController::OnSkinForAdRequested);
    UnlockSkinButton::UnlockRandomSkinRequested.Subscribe(this, &SkinsController::OnUnlockRandomSkinRequested);
}

void SkinsController::OnDestroy() {
    StagesController::StageStarted.Unsubscribe(this, &SkinsController::OnStageStarted);
    ChairWindow::RewardButtonPressed.Unsubscribe(this, &SkinsController::OnSkinForAdRequested);
    SkinWidget::RequestSkinSelected.Unsubscribe(this, &SkinsController::OnSkinSelectionRequested);
    SkinWidget::RequestSkinUnlockForRV.Unsubscribe(this, &SkinsController::OnSkinForAdRequested);
    UnlockSkinButton::UnlockRandomSkinRequested.Unsubscribe(this, &SkinsController::OnUnlockRandomSkinRequested);
    *_alive = false;
    // Clears the pointer only if it is still this controller's, so destroying an old controller
    // does not wipe out a newer one that has already registered.
    if (_instance == this) _instance = nullptr;
}

// A damaged or outdated save keeps every id it still holds that the game ships; nothing is written
// back until the player unlocks something, so the stored text survives as it was until then.
void SkinsController::LoadFamily(SkinType type, const engine::PrefsStore* store) {
    Family& f = *family(type);
    const int count = _config ? _config->Count(type) : 0;
    // Without a store the key's default text goes through the same parsing as a saved one, so the
    // family is filled the same way in both cases.
    const std::string text = store ? StoredKeys::Read(*store, *UnlockedKey(type)) : UnlockedKey(type)->defaultValue;
    StoredSkinIds::Parsed parsed = StoredSkinIds::Parse(text, count);
    if (!parsed.problem.empty())
        engine::LogWarning("SkinsController:: stored \"" + UnlockedKey(type)->name + "\" was \"" + text +
                           "\": " + parsed.problem);
    f.unlocked = std::move(parsed.ids);
    const int selected = store ? StoredKeys::Read(*store, *SelectedKey(type)) : 0;
    // With 9 skins, a stored 12 or -1 falls back to id 0. Without a config the count is 0, so the
    // default is taken whatever was stored.
    f.selected = selected >= 0 && selected < count ? selected : SkinsConfig::kDefaultSkinId;
}

void SkinsController::Start() {
    DefineSkinsCosts();
    for (SkinType type : kSkinFamilies) {
        const Family& f = *family(type);
        UnlockedSkinsChanged.Raise(type, f.unlocked);
        SkinSelected.Raise(type, f.selected);
        RaiseLook(type);
    }
}

SkinsController::Family* SkinsController::family(SkinType type) {
    // The switch lives in the const overload alone; casting const away is valid because this
    // overload is only reached on a non-const controller.
    return const_cast<Family*>(static_cast<const SkinsController*>(this)->family(type));
}

const SkinsController::Family* SkinsController::family(SkinType type) const {
    switch (type) {
        case SkinType::Tooth:
            return &_teeth;
        case SkinType::Gem:
            return &_gems;
        case SkinType::Chair:
            return &_chairs;
        default:
            return nullptr;
    }
}

const std::string& SkinsController::Look(SkinType type) const {
    const std::vector<std::string>* items = _config ? _config->Items(type) : nullptr;
    const Family* f = family(type);
    return items && f ? At(*items, f->selected, kNoLook) : kNoLook;
}

const std::string& SkinsController::GetCurrentToothMaterial() const { return Look(SkinType::Tooth); }
const std::string& SkinsController::GetCurrentGemGameobject() const { return Look(SkinType::Gem); }
const std::string& SkinsController::GetCurrentChairSprite() const { return Look(SkinType::Chair); }

engine::Color SkinsController::GetCurrentGemSpotColor() const {
    // The spot color follows the selected tooth skin, not the gem skin, hence the index from
    // _teeth.
    return _config ? At(_config->teethSpotColorsForGems, _teeth.selected, engine::colors::white)
                   : engine::colors::white;
}

bool SkinsController::isSkinUnlocked(SkinType skinType, int id) const {
    const Family* f = family(skinType);
    return f && std::find(f->unlocked.begin(), f->unlocked.end(), id) != f->unlocked.end();
}

int SkinsController::GetCurrentSkinCost(SkinType type) const {
    const Family* f = family(type);
    return f ? f->cost : 0;
}

std::vector<int> SkinsController::GetSkinsIds(SkinType type) const {
    const Family* f = family(type);
    return f ? f->unlocked : std::vector<int>{};
}

int SkinsController::GetSelectedSkinId(SkinType type) const {
    const Family* f = family(type);
    return f ? f->selected : 0;
}

void SkinsController::RaiseLook(SkinType type) const {
    if (const auto* event = LookEvent(type)) event->Raise(Look(type));
}

// The video skin is not counted, so the table walks over the skins bought for gold (and id 0).
void SkinsController::DefineSkinsCosts() {
    for (SkinType type : kSkinFamilies) {
        Family& f = *family(type);
        const std::vector<int>* costs = _config ? _config->Costs(type) : nullptr;
        const auto n = static_cast<std::size_t>(std::count_if(f.unlocked.begin(), f.unlocked.end(),
                                                              [](int id) { return id != SkinsConfig::kVideoSkinId; }));
        // With costs {0, 150, 300} and ids {0, 8} owned, n is 1 and the price is 150. With {0, 8,
        // 3, 5} owned, n is 3, which wraps to index 0 and a price of 0, so nothing is for sale.
        // The remainder keeps the index valid however many skins are owned.
        f.cost = costs && !costs->empty() ? (*costs)[n % costs->size()] : 0;
    }
    // A second loop, so that a listener asking for another family's cost already gets the new one.
    for (SkinType type : kSkinFamilies) SkinPriceChanged.Raise(type, family(type)->cost);
}

void SkinsController::Select(SkinType type, int skinId) {
    if (Family* f = family(type)) {
        f->selected = skinId;
        SkinSelected.Raise(type, skinId);
        RaiseLook(type);
    }
    StoreSelected();
}

void SkinsController::OnSkinSelectionRequested(SkinType skinType, int skinId) { Select(skinType, skinId); }

void SkinsController::OnUnlockRandomSkinRequested(SkinType type) {
    const Family* f = family(type);
    if (!f || !_config) return;
    // The gold button already holds back these requests; a stray one must not buy on credit, for
    // nothing, or twice at the price still shown while a purchase is pending.
    if (f->goldUnlockPending || f->cost <= 0 || GoldController::GetCurrentGoldAmount() < f->cost) return;
    std::vector<int> candidates;
    // Owned skins and the video skin stay out of the draw: with 9 skins and ids 0, 2 and 8 owned,
    // the candidates are 1, 3, 4, 5, 6 and 7.
    for (int id = 0; id < _config->Count(type); ++id)
        if (id != SkinsConfig::kVideoSkinId && !isSkinUnlocked(type, id)) candidates.push_back(id);
    if (candidates.empty()) return;
    engine::Random* random = engine().service<engine::Random>();
    // Without a random service the lowest candidate id is taken.
    const int pick = random ? random->Range(0, static_cast<int>(candidates.size())) : 0;
    UnlockSkin(type, candidates[static_cast<std::size_t>(pick)], false);
}

void SkinsController::OnSkinForAdRequested(SkinType skinType, int skinId) {
    INKWRewardedAdsService* videos = NKWrapper::RewardedAds();
    if (!videos) return;
    // The answer can come after this controller is gone. The lock fails once the flag is freed,
    // and the flag reads false once OnDestroy has run, so both tests must pass before the callback
    // touches any member.
    std::weak_ptr<bool> alive = _alive;
    videos->ShowRewardedAds(
        [this, alive, skinType, skinId](bool watched) {
            const auto living = alive.lock();
            if (!living || !*living) return;
            // Raised when the video answers, watched or not, and not when it is requested; only a
            // watched one goes on to the completed event.
            SkinForAdPurchaseStarted.Raise();
            if (watched) {
                UnlockSkin(skinType, skinId, true);
                SkinForAdPurchaseCompleted.Raise();
            }
            // The shop's video tile asks for id 8 alone, so this event answers requests for other
            // ids, and it reports an unwatched video too.
            if (skinId != SkinsConfig::kVideoSkinId) RewardUnlocked.Raise(watched);
        },
        {}, {}, kRewardedAdsLocation);
}

void SkinsController::UnlockSkin(SkinType type, int skinId, bool ads) {
    Family* f = family(type);
    if (!f) return;
    // The list and the selection change before the listeners are told, so the getters already
    // answer with the new skin while the roulette runs.
    f->unlocked.push_back(skinId);
    f->selected = skinId;
    if (!ads) {
        // Holds back further gold requests for this family until CompleteUnlock clears it; the
        // other families stay open.
        f->goldUnlockPending = true;
        SkinUnlockingStarted.Raise(type);
    }
    StartRoutine(CompleteUnlock(type, skinId, ads));
    // Not left to the end of the routine, so the store is given the new skin even if the wait
    // never finishes.
    StoreUnlocked(type);
    StoreSelected();
}

// The price paid is the one shown before the purchase: prices move on only once the gold is spent.
engine::Routine SkinsController::CompleteUnlock(SkinType type, int skinId, bool ads) {
    if (ads)
        co_await engine::NextFrame();
    else
        co_await engine::WaitSeconds(kGoldUnlockSeconds);
    Family& f = *family(type);
    if (!ads) f.goldUnlockPending = false;
    UnlockedSkinsChanged.Raise(type, f.unlocked);
    // Reads f.cost and so has to come before DefineSkinsCosts, which replaces it; a video unlock
    // reports a price of 0.
    SkinUnlocked.Raise(type, skinId, ads ? 0 : f.cost);
    // UnlockSkin has set the selection already; doing it again announces it and overrides a tile
    // tapped during the wait.
    Select(type, skinId);
    DefineSkinsCosts();
}

void SkinsController::OnStageStarted(int, const StageConfig&) {
    // No selection has changed here: repeating the looks lets objects that subscribed after Start
    // receive them too.
    for (SkinType type : kSkinFamilies) RaiseLook(type);
}

void SkinsController::StoreUnlocked(SkinType type) const {
    if (engine::PrefsStore* store = prefs())
        store->SetString(UnlockedKey(type)->name, StoredSkinIds::Format(family(type)->unlocked));
}

void SkinsController::StoreSelected() const {
    engine::PrefsStore* store = prefs();
    if (!store) return;
    // Writes the selection of each family, so callers need not say which one changed.
    for (SkinType type : kSkinFamilies) store->SetInt(SelectedKey(type)->name, family(type)->selected);
}
