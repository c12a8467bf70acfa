#include "game/debug/AutoPlayer.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Selectable.h"
#include "game/core/Saturating.h"
#include "game/core/StagesController.h"
#include "game/core/TeethController.h"
#include "game/core/Tooth.h"
#include "game/debug/CarefulGrinding.h"
#include "game/debug/ScreenTaps.h"
#include "game/economy/GoldController.h"
#include "game/stress/StressConfig.h"
#include "game/stress/StressController.h"
#include "game/tools/ToolMover.h"
#include "game/tools/ToolsConfig.h"
#include "game/tools/ToolsController.h"
#include "game/ui/ContinueButton.h"
#include "game/ui/ScreenButton.h"
#include "game/ui/StartGameButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kTapCooldownFrames = 30;
constexpr int kLookForButtonsEvery = 6;  // frames
constexpr float kMaxStepOfScreen = 0.02f;  // how far the finger moves in one frame, share of the height
constexpr float kRestAbove = 0.75f;        // share of the stress limit at which the bot lifts its finger
constexpr float kResumeBelow = 0.2f;
constexpr float kRubDegrees = 4.0f;  // the circle the tip rubs around its target
constexpr float kRubHeight = 0.12f;
constexpr int kFramesPerPiece = 45;  // how long the bot works on one piece before it tries another

float YawOf(const glm::vec3& v) { return glm::degrees(std::atan2(v.x, v.z)); }
float WrapDegrees(float a) {
    while (a > 180.0f) a -= 360.0f;
    while (a < -180.0f) a += 360.0f;
    return a;
}

// The turn that takes the tool from its yaw to one `turn` degrees away (either way round). The tool
// cannot swing round the back of the mouth, so of the two ways the one that stays within its bounds is
// taken, and a goal beyond the bounds is aimed at from the nearest bound.
float YawTowards(const ToolMover& mover, float turn) {
    const ToolsConfig* config = mover.GetCurrentConfig();
    turn = WrapDegrees(turn);
    if (!config) return turn;
    const float bound = config->horizontalBounds;
    const float yaw = mover.GetCurrentLogicPosition().x;
    if (yaw + turn > bound) turn -= 360.0f;
    if (yaw + turn < -bound) turn += 360.0f;
    return std::clamp(yaw + turn, -bound, bound) - yaw;
}

glm::vec2 ScreenSize(engine::Engine& engine) {
    if (auto* screen = engine.service<engine::Screen>())
        return {static_cast<float>(screen->width()), static_cast<float>(screen->height())};
    return {720.0f, 1280.0f};
}

}  // namespace

AutoPlayer::AutoPlayer(engine::Engine& engine) : _engine(engine), _windows(engine) {
    StagesController::StageStarted.Subscribe(this, &AutoPlayer::OnStageStarted);
    StagesController::StageFinished.Subscribe(this, &AutoPlayer::OnStageFinished);
    GoldController::GoldAmountChanged.Subscribe(this, &AutoPlayer::OnGoldChanged);
    StressController::LevelChanged.Subscribe(this, &AutoPlayer::OnStressChanged);
}

AutoPlayer::~AutoPlayer() {
    StagesController::StageStarted.Unsubscribe(this, &AutoPlayer::OnStageStarted);
    StagesController::StageFinished.Unsubscribe(this, &AutoPlayer::OnStageFinished);
    GoldController::GoldAmountChanged.Unsubscribe(this, &AutoPlayer::OnGoldChanged);
    StressController::LevelChanged.Unsubscribe(this, &AutoPlayer::OnStressChanged);
}

void AutoPlayer::OnStageStarted(int stage, const StageConfig&) {
    _playing = true;
    _current = StageResult{};
    _current.stage = stage;
    _startTime = _engine.time().time();
    _goldAtStart = GoldController::GetCurrentGoldAmount();
    _target = nullptr;
    _piece = nullptr;
    _resting = false;
    _engraving.Reset(static_cast<std::uint32_t>(stage));
}

// A bot started in the middle of a stage (F4 in the window, or the first stage that starts by itself
// before the bot was made) has missed the start: it takes the stage over from where it is.
void AutoPlayer::JoinStageInProgress() {
    if (_playing || _reportPending) return;
    const StagesController* stages = StagesController::Instance();
    if (stages && stages->stageInProgress() && stages->currentStage())
        OnStageStarted(stages->currentStageId(), *stages->currentStage());
}

void AutoPlayer::OnStageFinished(int stage, bool success, bool skipped) {
    if (!_playing) return;
    _playing = false;
    _current.stage = stage;
    _current.success = success;
    _current.skipped = skipped;
    _current.seconds = _engine.time().time() - _startTime;
    _target = nullptr;
    _piece = nullptr;
    // Gold of the stage's end (bonus included) is granted by other handlers of this event: the report
    // goes out at the next poll, once they have run.
    _reportPending = true;
}

void AutoPlayer::OnGoldChanged(int amount) { _gold = amount; }

void AutoPlayer::OnStressChanged(float level) {
    if (_playing) _current.highestStress = std::max(_current.highestStress, level);
}

std::string AutoPlayer::Describe(const StageResult& r) {
    char line[160];
    std::snprintf(line, sizeof line, "Stage %d %s in %.1f s, +%d gold, highest stress %.2f", r.stage,
                  r.skipped ? "skipped" : (r.success ? "won" : "lost"), r.seconds, r.goldEarned,
                  static_cast<double>(r.highestStress));
    return line;
}

void AutoPlayer::Poll(std::int64_t, engine::InputSnapshot& s) {
    _shopper.Tick();
    if (_reportPending) {
        _reportPending = false;
        _current.goldEarned = Saturating::Subtract(GoldController::GetCurrentGoldAmount(), _goldAtStart);
        ++_finished;
        if (onStageResult) onStageResult(_current);
    }
    JoinStageInProgress();
    if (CloseAdvert(s)) return;
    if (!_windows.Ready()) return Lift(s);  // a video it asked for is on
    if (TapButtons(s)) return;
    if (!Play(s)) Lift(s);
}

// While an advert covers the screen the game gets no pointer: the bot looks at it for a moment, then
// taps its close button (a rewarded video only when it is to be closed early).
bool AutoPlayer::CloseAdvert(engine::InputSnapshot& s) {
    const std::optional<AdvertOnScreen> advert = advertOnScreen ? advertOnScreen() : std::nullopt;
    if (!advert) {
        _advertFrames = 0;
        return false;
    }
    if (_tapFrames > 0) return false;  // a tap in progress finishes first
    if (++_advertFrames < kAdvertLookFrames || (advert->rewarded && !closeVideosEarly)) {
        Lift(s);
        return true;
    }
    _finger = advert->closeButton;
    _tapFrames = 2;
    _advertFrames = 0;
    s.pointerPosition = _finger;
    s.pointerHeld = true;
    _down = true;
    return true;
}

void AutoPlayer::Lift(engine::InputSnapshot& s) {
    _down = false;
    s.pointerHeld = false;
}

// A tap somewhere on the screen: a lifted finger first, so that the tap begins there; TapButtons lets go
// of it on the next frame.
bool AutoPlayer::TapAt(engine::InputSnapshot& s, glm::vec2 point) {
    if (_down) {
        Lift(s);
        return true;
    }
    _finger = point;
    _tapFrames = 1;
    _down = true;
    s.pointerHeld = true;
    s.pointerPosition = point;
    return true;
}

// Taps the start or continue button when one can be clicked at its centre: down one frame, up the next.
bool AutoPlayer::TapButtons(engine::InputSnapshot& s) {
    if (_tapFrames > 0) {
        --_tapFrames;
        s.pointerHeld = _tapFrames > 0;
        s.pointerPosition = _finger;
        _down = s.pointerHeld;
        return true;
    }
    if (_cooldown > 0) --_cooldown;
    if (_cooldown > 0) return false;
    auto tap = [&](const glm::vec2& centre) {
        _finger = centre;
        _tapFrames = 1;
        _cooldown = kTapCooldownFrames;
        _down = true;
        s.pointerHeld = true;
        s.pointerPosition = centre;
        return true;
    };
    // Shopping comes first: with the shop open nothing else can be tapped anyway.
    if (!_playing)
        if (const std::optional<glm::vec2> at = _shopper.NextTap()) return tap(*at);
    std::vector<ScreenButton*> candidates;
    _windows.Candidates(_playing, _current.stage, candidates);
    for (ScreenButton* candidate : candidates) {
        const engine::Button* button = candidate->button();
        const std::optional<glm::vec2> centre = button ? TapPoint(_engine, *button) : std::nullopt;
        if (!centre) continue;
        if (!_windows.Dwelt(candidate)) {
            _cooldown = kLookForButtonsEvery;
            return false;
        }
        if (_down) {
            Lift(s);  // a tap is a new touch: the finger that drags the tool comes up first
            return true;
        }
        _windows.Tapped(*candidate);
        return tap(*centre);
    }
    _cooldown = kLookForButtonsEvery;  // looking goes through every object of the scene
    return false;
}

ToolMover* AutoPlayer::ActiveMover() const {
    auto* tools = ToolsController::Instance();
    if (!tools) return nullptr;
    for (ToolMover* mover : tools->toolMovers())
        if (mover && mover->gameObject().activeInHierarchy() && mover->canMove()) return mover;
    return nullptr;
}

// What is left to treat on a tooth: one of the contact volumes still switched on in the view of the
// current issue (the tooth itself when the view has none). The bot stays on one piece until it is gone,
// or for a while when the tool cannot get it off, then takes the one nearest the tip that has not had
// its turn yet.
std::optional<glm::vec3> AutoPlayer::Target(const Tooth& tooth, const glm::vec3& tip) {
    auto* teeth = TeethController::Instance();
    if (!teeth) return std::nullopt;
    engine::GameObject* view = tooth.View(teeth->currentCleaningStage());
    if (!view) return tooth.transform().position();
    if (_givenUpOn != &tooth) {
        _givenUp.clear();
        _givenUpOn = &tooth;
    }
    std::vector<engine::Collider*> pieces = view->GetComponentsInChildren<engine::Collider>();
    std::erase_if(pieces, [](const engine::Collider* c) { return !c->isTrigger() || !c->isActiveAndEnabled(); });
    CarefulGrinding::Filter(*view, pieces);
    if (pieces.empty()) return tooth.transform().position();
    bool current = std::find(pieces.begin(), pieces.end(), _piece) != pieces.end();
    if (current && ++_pieceFrames > kFramesPerPiece) {
        _givenUp.push_back(_piece);
        current = false;
    }
    if (!current) {
        const auto nearestPiece = [&](bool skipGivenUp) -> const engine::Collider* {
            const engine::Collider* nearest = nullptr;
            float nearestDistance = 1e30f;
            for (const engine::Collider* c : pieces) {
                if (skipGivenUp && std::find(_givenUp.begin(), _givenUp.end(), c) != _givenUp.end()) continue;
                const float d = glm::distance(c->transform().position(), tip);
                if (d < nearestDistance) {
                    nearestDistance = d;
                    nearest = c;
                }
            }
            return nearest;
        };
        _piece = nearestPiece(true);
        if (!_piece) {
            _givenUp.clear();  // every piece left has had its turn: round again
            _piece = nearestPiece(false);
        }
        _pieceFrames = 0;
    }
    return _piece->transform().position();
}

Tooth* AutoPlayer::ChooseTooth(const ToolMover& mover) const {
    auto* teeth = TeethController::Instance();
    if (!teeth || !mover.toolTeethPivot) return nullptr;
    const ToothIssueDefinition kind = teeth->currentCleaningStage();
    if (_target && _target->IsReadyToClean() && _target->CheckIfAffectedByIssue(kind)) return _target;
    const glm::vec3 tip = mover.toolTeethPivot->position();
    Tooth* best = nullptr;
    float bestDistance = 1e30f;
    for (Tooth* tooth : teeth->teeth()) {
        if (!tooth || !tooth->IsReadyToClean() || !tooth->CheckIfAffectedByIssue(kind)) continue;
        const float d = glm::distance(tip, tooth->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            best = tooth;
        }
    }
    return best;
}

// Steers the tool: the change of the tool's logical position (yaw, height) that brings the tip onto the
// target, turned back into a finger movement through the mover's drag gains.
bool AutoPlayer::Play(engine::InputSnapshot& s) {
    if (!_playing) return false;
    if (auto* stress = StressController::Instance(); stress && stress->config()) {
        const float limit = stress->config()->stressLimit;
        if (stress->currentStressLevel() >= kRestAbove * limit) _resting = true;
        if (stress->currentStressLevel() <= kResumeBelow * limit) _resting = false;
    }
    if (_resting) return false;
    // A gripped dead tooth holds the tool still: the finger pulls the tooth instead.
    if (_puller.Play(s, ScreenSize(_engine), _finger, _down)) return true;

    ToolMover* mover = ActiveMover();
    if (!mover || !mover->toolTeethPivot || !mover->transform().parent()) return false;

    std::optional<glm::vec3> targetWorld;
    const bool engraving = EngravingAutoPlay::InEngravingStage();
    if (engraving) {
        const EngravingAutoPlay::Step step = _engraving.Next(_engine, mover->toolTeethPivot->position(), scatterGems);
        if (step.tap) return TapAt(s, *step.tap);
        targetWorld = step.target;
    } else {
        _target = ChooseTooth(*mover);
        if (!_target) return false;
        targetWorld = Target(*_target, mover->toolTeethPivot->position());
    }
    if (!targetWorld) return false;

    const glm::vec2 screen = ScreenSize(_engine);
    if (!_down) {
        // Put the finger down in the middle of the screen, clear of the edge-scroll zones.
        _down = true;
        _finger = screen * 0.5f;
        s.pointerHeld = true;
        s.pointerPosition = _finger;
        return true;
    }

    const engine::Transform& rig = *mover->transform().parent();
    const glm::vec3 pivot = mover->transform().localPosition();
    const glm::vec3 tip = rig.InverseTransformPoint(mover->toolTeethPivot->position()) - pivot;
    const glm::vec3 goal = rig.InverseTransformPoint(*targetWorld) - pivot;
    _rubPhase += 0.35f;
    // Gems go where the tool points, and a file grinds only what it aims at: no rubbing around for either.
    const auto* teeth = TeethController::Instance();
    const float rub = engraving ? 0.0f : teeth ? CarefulGrinding::RubScale(teeth->currentCleaningStage()) : 1.0f;
    const float dYaw = YawTowards(*mover, YawOf(goal) - YawOf(tip)) + rub * kRubDegrees * std::cos(_rubPhase);
    const float dHeight = goal.y - tip.y + rub * kRubHeight * std::sin(_rubPhase);

    const glm::vec2 gains = mover->dragSpeed();
    if (gains.x == 0.0f || gains.y == 0.0f) return false;
    // X falls as the finger moves right; Y rises as it moves up. Both are normalised by the height.
    glm::vec2 step(-dYaw * screen.y / gains.x, dHeight * screen.y / gains.y);
    const float maxStep = kMaxStepOfScreen * screen.y;
    if (glm::length(step) > maxStep) step *= maxStep / glm::length(step);

    glm::vec2 next = _finger + step;
    const bool outOfBand = next.x < 0.35f * screen.x || next.x > 0.65f * screen.x || next.y < 0.15f * screen.y ||
                           next.y > 0.85f * screen.y;
    if (outOfBand) {
        // Lift and grip again in the middle: the tool does not jump, since a drag counts from where the
        // finger goes down.
        Lift(s);
        return true;
    }
    _finger = next;
    s.pointerHeld = true;
    s.pointerPosition = _finger;
    return true;
}
