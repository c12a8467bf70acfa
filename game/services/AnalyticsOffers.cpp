// The analytics of the rewarded offers other than the skins': each offer's location (shown, with
// whether a video can play), impression (its video ended) and watch (its reward granted).
#include "game/economy/DoubleGoldButton.h"
#include "game/economy/SkipLevelButton.h"
#include "game/economy/StudioUpgradedWindow.h"
#include "game/services/AnalyticsController.h"

// The same list serves both directions, so an offer event added here is linked with true and
// unlinked with false without a second edit. The events are static and outlive this component, so
// each call with true needs a matching call with false before the component goes away.
void AnalyticsController::SubscribeOffers(bool subscribe) {
    // Generic because the events differ in what they carry: the location events pass a bool, the
    // started and completed ones nothing. The event is taken by reference so that the shared
    // static itself gains or loses the handler.
    auto link = [this, subscribe](auto& event, auto handler) {
        if (subscribe)
            event.Subscribe(this, handler);
        else
            event.Unsubscribe(this, handler);
    };
    link(SkipLevelButton::SkipLevelPurchaseLocation, &AnalyticsController::OnSkipLevelPurchaseLocation);
    link(SkipLevelButton::SkipLevelPurchaseStarted, &AnalyticsController::OnSkipLevelPurchaseStarted);
    link(SkipLevelButton::SkipLevelPurchaseCompleted, &AnalyticsController::OnSkipLevelPurchaseCompleted);
    // Double gold links two steps here and no completed event, unlike the two offers around it.
    link(DoubleGoldButton::DoubleGoldPurchaseLocation, &AnalyticsController::OnDoubleGoldPurchaseLocation);
    link(DoubleGoldButton::DoubleGoldPurchaseStarted, &AnalyticsController::OnDoubleGoldPurchaseStarted);
    link(StudioUpgradedWindow::StudioUpgradePurchaseLocation, &AnalyticsController::OnStudioUpgradePurchaseLocation);
    link(StudioUpgradedWindow::StudioUpgradePurchaseStarted, &AnalyticsController::OnStudioUpgradePurchaseStarted);
    link(StudioUpgradedWindow::StudioUpgradePurchaseCompleted, &AnalyticsController::OnStudioUpgradePurchaseCompleted);
}

void AnalyticsController::OnSkipLevelPurchaseLocation(bool available) { ReportRvLocation(kSkipStage, available); }
// The started event maps to the impression step, not to the location step, which has its own
// event.
void AnalyticsController::OnSkipLevelPurchaseStarted() { ReportRvImpression(kSkipStage); }
// The completed event carries no amount, so the earned value is reported as 0.
void AnalyticsController::OnSkipLevelPurchaseCompleted() { ReportRvWatched(kSkipStage, 0); }
void AnalyticsController::OnDoubleGoldPurchaseLocation(bool available) { ReportRvLocation(kMultiplyGold, available); }
void AnalyticsController::OnDoubleGoldPurchaseStarted() { ReportRvImpression(kMultiplyGold); }
void AnalyticsController::OnStudioUpgradePurchaseLocation(bool available) {
    ReportRvLocation(kStudioUpgrade, available);
}
void AnalyticsController::OnStudioUpgradePurchaseStarted() { ReportRvImpression(kStudioUpgrade); }
void AnalyticsController::OnStudioUpgradePurchaseCompleted() { ReportRvWatched(kStudioUpgrade, 0); }
