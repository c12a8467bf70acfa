/*
 * Folds the groups on each object into the state from above, with Effective repeating Apply from
 * the root down.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

UiGroupState CanvasGroup::Apply(UiGroupState above, const GameObject& object) {
    UiGroupState own;
    bool ignoreAbove = false;
    for (const auto& c : object.components()) {
        auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->destroyed()) continue;
        own.alpha *= g->_alpha;
        own.interactable = own.interactable && g->_interactable;
        own.blocksRaycasts = own.blocksRaycasts && g->_blocksRaycasts;
        ignoreAbove = ignoreAbove || g->_ignoreParentGroups;
    }
    // One ignoring group drops the state from above for the whole object, but its sibling groups
    // still count.
    if (ignoreAbove) return own;
    return {above.alpha * own.alpha, above.interactable && own.interactable,
            above.blocksRaycasts && own.blocksRaycasts};
}

UiGroupState CanvasGroup::Effective(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const Transform* t = &object.transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
    UiGroupState state;
    // Order matters because of ignoring groups: a root alpha of 0.5 over an ignoring child of 0.8
    // gives 0.8, not 0.4.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(state, **it);
    return state;
}

}  // namespace engine
