/*
 * Steers the bot through placing gems on engraved teeth, either spot by spot or scattered at
 * random. Each call to Next returns one step: a world position to aim the tool at, a screen point
 * to tap, or nothing if no tooth needs engraving. Careful and Scatter keep their own progress
 * across calls and return no position when they have finished, which is what lets Next move on to
 * the accept button. Reset must run before a new round, since progress and remembered spots carry
 * over otherwise.
 */
#include "game/debug/EngravingAutoPlay.h"
#include "game/debug/ScreenTaps.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/issues/engraving/Engraving.h"
#include "game/issues/engraving/EngravingButtonAccept.h"
#include "game/issues/engraving/EngravingView.h"
#include "game/issues/engraving/GemSpot.h"

namespace {
using Kind = ToothIssueDefinition;

std::vector<Tooth*> EngravingTeeth() {
    std::vector<Tooth*> found;
    if (const TeethController* teeth = TeethController::Instance())
        for (Tooth* tooth : teeth->teeth())
            if (tooth && tooth->IsReadyToClean() && tooth->CheckIfAffectedByIssue(Kind::Engravings))
                found.push_back(tooth);
    return found;
}

// Null at any link of the chain means there is no pattern yet, and Careful then finds no spots on
// that tooth.
const EngravingView* PatternOf(const Tooth& tooth) {
    const engine::GameObject* view = tooth.View(Kind::Engravings);
    const Engraving* engraving = view ? view->GetComponent<Engraving>() : nullptr;
    return engraving ? engraving->spawnedView() : nullptr;
}
}  // namespace

bool EngravingAutoPlay::InEngravingStage() {
    const TeethController* teeth = TeethController::Instance();
    return teeth && teeth->currentCleaningStage() == Kind::Engravings;
}

// Remembered spots are plain pointers into the old round's views, so they are dropped here. The
// same seed gives the same scatter again. The scatter target needs no reset, because a frame count
// of zero forces a new draw.
void EngravingAutoPlay::Reset(std::uint32_t seed) {
    _spot = nullptr;
    _spotFrames = 0;
    _givenUp.clear();
    _scatterFrames = 0;
    _scatterPoints = 0;
    _random.seed(seed);
}

// The accept button, once it has slid in and a tap at its centre would reach it.
std::optional<glm::vec2> EngravingAutoPlay::AcceptButton(engine::Engine& engine) {
    for (EngravingButtonAccept* accept : engine.FindObjectsOfType<EngravingButtonAccept>()) {
        const engine::Button* button = accept->button();
        if (!accept->isShowing() || !button) continue;
        if (const std::optional<glm::vec2> centre = TapPoint(engine, *button)) return centre;
    }
    return std::nullopt;
}

EngravingAutoPlay::Step EngravingAutoPlay::Next(engine::Engine& engine, const glm::vec3& tip, bool scatter) {
    const std::vector<Tooth*> teeth = EngravingTeeth();
    if (teeth.empty()) return {};
    std::optional<glm::vec3> target = scatter ? Scatter(teeth) : Careful(tip);
    if (target) return {target, std::nullopt};
    // Done: accept, once the first gem has brought the button in. Until then a gem goes on the first
    // tooth (a tooth without a pattern still needs one, or the button never comes).
    if (std::optional<glm::vec2> button = AcceptButton(engine)) return {std::nullopt, button};
    return {teeth.front()->transform().position(), std::nullopt};
}

std::optional<glm::vec3> EngravingAutoPlay::Careful(const glm::vec3& tip) {
    // The list of open spots is rebuilt on every call, so a spot that has been filled drops out by
    // itself. The current spot is looked up in it by address before it is used.
    std::vector<const GemSpot*> open;
    for (const Tooth* tooth : EngravingTeeth())
        if (const EngravingView* pattern = PatternOf(*tooth))
            for (const GemSpot* spot : pattern->definedGemSpots())
                if (!spot->perfectlyPlaced() && std::find(_givenUp.begin(), _givenUp.end(), spot) == _givenUp.end())
                    open.push_back(spot);
    bool current = std::find(open.begin(), open.end(), _spot) != open.end();
    // The call that picks a spot sets the count to 0, so the spot gets kFramesPerSpot more calls
    // before it is given up. It must also leave the open list, or the search below could pick it
    // straight away again.
    if (current && ++_spotFrames > kFramesPerSpot) {
        _givenUp.push_back(_spot);
        std::erase(open, _spot);
        current = false;
    }
    if (open.empty()) return std::nullopt;
    // The nearest spot is sought only when the current one is finished or given up. Choosing anew
    // on each call could make the tool waver between two spots as it moves.
    if (!current) {
        _spot = *std::min_element(open.begin(), open.end(), [&tip](const GemSpot* a, const GemSpot* b) {
            return glm::distance(a->transform().position(), tip) < glm::distance(b->transform().position(), tip);
        });
        _spotFrames = 0;
    }
    return _spot->transform().position();
}

std::optional<glm::vec3> EngravingAutoPlay::Scatter(const std::vector<Tooth*>& teeth) {
    // Points are dealt out tooth by tooth. If kScatterPoints were 4 with 3 teeth, the total would
    // be 12, with points 0 to 3 on the first tooth and 4 to 7 on the second.
    const int total = kScatterPoints * static_cast<int>(teeth.size());
    if (_scatterPoints >= total) return std::nullopt;
    // A new target is drawn only at the start of a point and then held, giving the tool time to
    // get there. The offset is in x and y; the depth stays that of the tooth.
    if (_scatterFrames == 0) {
        const Tooth& tooth = *teeth[static_cast<std::size_t>(_scatterPoints / kScatterPoints) % teeth.size()];
        std::uniform_real_distribution<float> across(-kScatterReach, kScatterReach);
        const float x = across(_random), y = across(_random);
        _scatterTarget = tooth.transform().position() + glm::vec3(x, y, 0.0f);
    }
    // On the last frame of a point the count returns to zero, which makes the next call draw a new
    // target or, once the total is reached, report that scattering is done.
    if (++_scatterFrames >= kFramesPerScatter) {
        _scatterFrames = 0;
        ++_scatterPoints;
    }
    return _scatterTarget;
}
