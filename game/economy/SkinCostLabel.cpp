/*
 * Listens for price announcements and rewrites its text when the family matches its own type, so
 * the label keeps its scene text until SkinsController first raises that family's price.
 */
#include "game/economy/SkinCostLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TextLabel.h"
#include "game/economy/SkinsController.h"

std::string SkinCostLabel::TextFor(int price) {
    return price == 0 ? "More coming Soon" : "UNLOCK $" + std::to_string(price);
}

void SkinCostLabel::Awake() {
    _label = gameObject().GetComponent<engine::TextLabel>();
    SkinsController::SkinPriceChanged.Subscribe(this, &SkinCostLabel::OnSkinPriceChanged);
}

void SkinCostLabel::OnDestroy() {
    SkinsController::SkinPriceChanged.Unsubscribe(this, &SkinCostLabel::OnSkinPriceChanged);
}

void SkinCostLabel::OnSkinPriceChanged(SkinType skinType, int price) {
    if (skinType == type && _label) _label->SetText(TextFor(price));
}
