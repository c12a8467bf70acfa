#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "engine/time/Routine.h"
#include "game/economy/SkinType.h"

struct SkinsConfig;
struct StageConfig;
namespace engine {
class PrefsStore;
}

// Which skins of each family are unlocked and selected (both stored), the price of the next gold purchase
// per family, the random gold unlock and the video unlock, and which look every view uses. Looks travel
// by name: a material, a gem template, a chair picture. One per scene.
class SkinsController : public engine::Component {
public:
    // How long the roulette runs before a gold unlock completes.
    static constexpr double kGoldUnlockSeconds = 1.5;
    static constexpr const char* kRewardedAdsLocation = "location";

    static inline engine::StaticEvent<SkinType, const std::vector<int>&> UnlockedSkinsChanged{
        "SkinsController.UnlockedSkinsChanged"};
    static inline engine::StaticEvent<SkinType> SkinUnlockingStarted{"SkinsController.SkinUnlockingStarted"};
    static inline engine::StaticEvent<SkinType, int, int> SkinUnlocked{"SkinsController.SkinUnlocked"};
    static inline engine::StaticEvent<SkinType, int> SkinPriceChanged{"SkinsController.SkinPriceChanged"};
    static inline engine::StaticEvent<SkinType, int> SkinSelected{"SkinsController.SkinSelected"};
    static inline engine::StaticEvent<> SkinForAdPurchaseStarted{"SkinsController.SkinForAdPurchaseStarted"};
    static inline engine::StaticEvent<> SkinForAdPurchaseCompleted{"SkinsController.SkinForAdPurchaseCompleted"};
    static inline engine::StaticEvent<const std::string&> ToothMaterialChanged{"SkinsController.ToothMaterialChanged"};
    static inline engine::StaticEvent<const std::string&> GemSkinObjectChanged{"SkinsController.GemSkinObjectChanged"};
    static inline engine::StaticEvent<const std::string&> ChairSpriteChanged{"SkinsController.ChairSpriteChanged"};
    static inline engine::StaticEvent<bool> RewardUnlocked{"SkinsController.RewardUnlocked"};

    // The scene's controller; null when there is none.
    static SkinsController* instance() { return _instance; }

    const std::string& GetCurrentToothMaterial() const;
    const std::string& GetCurrentGemGameobject() const;
    const std::string& GetCurrentChairSprite() const;
    // Indexed by the selected tooth skin: the spots follow the tooth's look, not the gem's.
    engine::Color GetCurrentGemSpotColor() const;
    bool isSkinUnlocked(SkinType skinType, int id) const;
    int GetCurrentSkinCost(SkinType type) const;
    std::vector<int> GetSkinsIds(SkinType type) const;
    int GetSelectedSkinId(SkinType type) const;

    // Unlocks at once (list and selection stored); the events and the spending follow 1.5 s later for
    // gold, on the next frame for a video. Does not look whether the id is already unlocked.
    void UnlockSkin(SkinType type, int skinId, bool ads);
    // Handlers of the shop, the chair offer and the gold button.
    void OnSkinSelectionRequested(SkinType skinType, int skinId);
    void OnSkinForAdRequested(SkinType skinType, int skinId);
    // Draws among the locked skins other than the video skin; refused without the gold for the current
    // price, at a price of 0 (nothing for sale) and while the family's last gold unlock is pending.
    void OnUnlockRandomSkinRequested(SkinType type);
    void OnStageStarted(int stage, const StageConfig& config);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Family {
        std::vector<int> unlocked;
        int selected = 0;
        int cost = 0;
        bool goldUnlockPending = false;  // between a gold unlock and its completion
    };
    Family* family(SkinType type);
    const Family* family(SkinType type) const;
    const std::string& Look(SkinType type) const;
    void LoadFamily(SkinType type, const engine::PrefsStore* store);
    void RaiseLook(SkinType type) const;
    void Select(SkinType type, int skinId);
    void DefineSkinsCosts();
    void StoreUnlocked(SkinType type) const;
    void StoreSelected() const;
    engine::Routine CompleteUnlock(SkinType type, int skinId, bool ads);
    engine::PrefsStore* prefs() const;

    static inline SkinsController* _instance = nullptr;

    const SkinsConfig* _config = nullptr;
    Family _teeth, _gems, _chairs;
    // Cleared when the controller goes, so a video that ends later changes nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
