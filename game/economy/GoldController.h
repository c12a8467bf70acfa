#pragma once

#include "engine/core/Component.h"
#include "engine/events/StaticEvent.h"
#include "game/economy/SkinType.h"

struct GoldConfig;
struct RemoteConfig;
struct StageConfig;
namespace engine {
class PrefsStore;
}

// The player's gold, the only currency: grants for every fixed issue, the total (stored under "Gold"
// at every change), the gold earned in the current stage, the studio's profit bonus at a stage's end,
// the gold offer's multiplication and the spending on skins. One per scene.
class GoldController : public engine::Component {
public:
    static constexpr const char* kStudioProfitFeature = "studio_profit_multiplier";
    static constexpr int kRichAmount = 1000000;
    static constexpr double kRoundingTolerance = 1e-4;

    static inline engine::StaticEvent<int> RequestFloatingLabel{"GoldController.RequestFloatingLabel"};
    static inline engine::StaticEvent<int> GoldAmountChanged{"GoldController.GoldAmountChanged"};
    static inline engine::StaticEvent<int> StageGoldDefined{"GoldController.StageGoldDefined"};
    static inline engine::StaticEvent<int> GoldDoubled{"GoldController.GoldDoubled"};
    static inline engine::StaticEvent<int, float> StudioUpgradeBonusEarned{"GoldController.StudioUpgradeBonusEarned"};

    // The scene's controller (the one created last that still exists); null when there is none.
    static GoldController* Instance() { return _instance; }
    // The total of the scene's controller; 0 when there is none.
    static int GetCurrentGoldAmount();

    int goldAmount() const { return _goldAmount; }
    int goldCollectedInThisStage() const { return _goldCollectedInThisStage; }
    float goldMultiplier() const { return _goldMultiplier; }
    bool isBonusLevel() const { return _isBonusLevel; }

    void AddGold(int amount);
    // Does not check the balance: callers check that the player can afford it.
    void SpendGold(int amount);
    // The gold offer: the stage's gold once more times 2 (4 on a bonus stage).
    void MultiplyGoldRequested();
    // A testing aid: stores a fortune, picked up at the next launch.
    void MakeMeRich();
    // The engraving grant: the most gold times the mean accuracy, truncated.
    static int EngravingGrant(int toothEngravedIncome, float accuracy);

    // Handlers of the issue mechanics' reports.
    void OnPlaqueRemoved();
    void OnCariesRemoved();
    void OnDeadToothPulled();
    void OnDeadToothReplaced();
    void OnBracesAttached();
    void OnGoldPainted();
    void OnToothSharpened();
    void OnTotalAccuracyChanged(float accuracy);
    // Handlers of the stage flow, the skins, the studio upgrades.
    void OnSpawnStageRequested(int stage, const StageConfig& config);
    void OnStageStarted(int stage, const StageConfig& config);
    void OnStageFinished(int stage, bool success, bool skipped);
    void OnSkinUnlocked(int skinCost);
    void OnSkinPurchased(SkinType type, int skinId, int skinCost);
    void OnStudioLevelChanged(int studioLevel);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StoreAndAnnounce();
    engine::PrefsStore* prefs() const;

    static inline GoldController* _instance = nullptr;

    const GoldConfig* _config = nullptr;
    const RemoteConfig* _featuresConfig = nullptr;
    int _goldAmount = 0;
    int _goldCollectedInThisStage = 0;
    float _goldMultiplier = 1.0f;
    bool _isBonusLevel = false;
};
