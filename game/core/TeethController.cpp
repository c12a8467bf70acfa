/*
 * Turns a stage's configuration into a mouth of teeth and walks the player through its issue
 * kinds. A spawned face triggers the build: old teeth go, fixed issues are placed, random ones
 * fill teeth still in the pool, and the rest are only shaped. A started stage then marks the teeth
 * of the first kind present, and each fixed issue checks whether to move on to the next kind. The
 * builder and the cleaning steps share _teeth and issuesOrder, so a build must come before the
 * stage starts.
 */
#include "game/core/TeethController.h"

#include "engine/core/Engine.h"
#include "engine/di/Container.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/core/ClientConfig.h"
#include "game/core/Face.h"
#include "game/core/FacesController.h"
#include "game/core/StageConfig.h"
#include "game/core/StagesController.h"
#include "game/core/TeethConfig.h"
#include "game/core/Teeth.h"
#include "game/core/TemplateLibrary.h"
#include "game/core/Tooth.h"
#include "game/debug/SkipLevelButtonDebug.h"
#include "game/economy/SkipLevelButton.h"

#include <algorithm>

namespace {
using Kind = ToothIssueDefinition;
// Stands in when no configuration was injected, so the other methods can dereference _config
// unchecked. Its issuesOrder is empty.
const TeethConfig kNoConfig;
}  // namespace

// A null result is handled for all three: Awake replaces the configuration, OnFaceSpawned falls
// back to the stage's own client, and BuildTeeth treats a null library like a missing template.
void TeethController::Inject(const engine::di::Container& c) {
    c.Fill(_config);
    c.Fill(_library);
    _allClients = c.ResolveList<ClientConfig>();
}

void TeethController::Awake() {
    Register(this);
    if (!_config) _config = &kNoConfig;
    const auto& order = _config->issuesOrder;
    if (order.empty() || order.front() != Kind::None)
        engine::LogError("TeethController:: issuesOrder of " + _config->assetName +
                         " must start with None; the stages cannot end by themselves");
    FacesController::FaceSpawned.Subscribe(this, &TeethController::OnFaceSpawned);
    StagesController::StageStarted.Subscribe(this, &TeethController::OnStageStarted);
    Tooth::IssueFixed.Subscribe(this, &TeethController::OnIssueFixed);
    SkipLevelButton::SkipLevelRequested.Subscribe(this, &TeethController::HandleSkipLevel);
    SkipLevelButtonDebug::SkipLevelRequested.Subscribe(this, &TeethController::HandleSkipLevel);
}

// The events are static and outlive this component, so every subscription made in Awake needs its
// counterpart here.
void TeethController::OnDestroy() {
    Unregister(this);
    FacesController::FaceSpawned.Unsubscribe(this, &TeethController::OnFaceSpawned);
    StagesController::StageStarted.Unsubscribe(this, &TeethController::OnStageStarted);
    Tooth::IssueFixed.Unsubscribe(this, &TeethController::OnIssueFixed);
    SkipLevelButton::SkipLevelRequested.Unsubscribe(this, &TeethController::HandleSkipLevel);
    SkipLevelButtonDebug::SkipLevelRequested.Unsubscribe(this, &TeethController::HandleSkipLevel);
}

// ---- Building the teeth of a stage -------------------------------------------------------------

void TeethController::OnFaceSpawned(Face* face, const StageConfig& config) {
    // _teeth holds plain pointers to teeth of the old root, so it has to be emptied together with
    // the root's destruction.
    if (_spawnedTeeth) scene().Destroy(_spawnedTeeth->gameObject());
    _spawnedTeeth = nullptr;
    _teeth.clear();
    _possibleToRandomiseTeeth.clear();
    _issuesOnLevel.clear();
    _previousCleaningStage = Kind::None;
    _currentCleaningStage = Kind::None;

    const ClientConfig* client = _allClients ? FindStageClient(*_allClients, config) : config.clientConfig;
    BuildTeeth(client, config);
    // Raised even when the build stopped early; listeners then get an empty list.
    DefinedLevelIssues.Raise(_issuesOnLevel);
    if (_spawnedTeeth && face) _spawnedTeeth->SetUp(*face);
    // The pool only serves the build. Emptied here, it makes a later SpawnRandomTeeth call return
    // at once.
    _possibleToRandomiseTeeth.clear();
}

// On failure it logs and returns with _teeth empty, so no kind is found on the level.
void TeethController::BuildTeeth(const ClientConfig* client, const StageConfig& config) {
    const engine::Template tmpl =
        client && _library ? _library->FindTemplate(client->teethTemplate) : engine::Template();
    if (!tmpl) {
        engine::LogError("TeethController:: no teeth template for the stage's client \"" +
                         (client ? client->teethTemplate : std::string()) + "\"");
        return;
    }
    engine::GameObject* root = scene().Instantiate(tmpl, &transform());
    _spawnedTeeth = root ? root->GetComponent<Teeth>() : nullptr;
    if (!_spawnedTeeth) {
        engine::LogError("TeethController:: the teeth template \"" + client->teethTemplate +
                         "\" has no Teeth at its root");
        if (root) scene().Destroy(*root);
        return;
    }

    const float distortion = config.teethDistortion;
    const auto& disabled = _config->gldDisabledTeeth;
    for (Tooth* tooth : root->GetComponentsInChildren<Tooth>(true)) {
        // Disabled teeth stay out of _teeth, so FindTooth cannot return them and no issue can land
        // on them.
        if (std::find(disabled.begin(), disabled.end(), tooth->toothId) != disabled.end())
            tooth->SetUp(*_config, distortion);  // shaped like the rest, but never part of the stage
        else
            _teeth.push_back(tooth);
    }
    for (const Tooth* tooth : _teeth) _possibleToRandomiseTeeth.push_back(tooth->toothId);

    // Fixed issues go first and take their teeth out of the pool, so a random issue never lands on
    // a tooth the stage has already given one.
    PlaceIssues(config);
    PlaceRandomIssues(config);
    // Every tooth is shaped exactly once; those with issues already were.
    for (Tooth* tooth : _teeth)
        if (std::find(_possibleToRandomiseTeeth.begin(), _possibleToRandomiseTeeth.end(), tooth->toothId) !=
            _possibleToRandomiseTeeth.end())
            tooth->SetUp(*_config, distortion);

    // Starts at 1 to pass over the leading None. With the order None, Plaque, Caries, Decay and
    // teeth carrying only plaque and decay, the list becomes Plaque, Decay.
    const auto& order = _config->issuesOrder;
    for (std::size_t k = 1; k < order.size(); ++k)
        if (AnyToothAffectedBy(order[k])) _issuesOnLevel.push_back(order[k]);
    // Comes after all placement, because a tooth picks its views from its complete issue list.
    for (Tooth* tooth : _teeth) tooth->WarmUp();
}

// The stage's own issues, in cleaning order, so a tooth with several gets them in the order it is
// treated. Entries naming a missing tooth or an unlisted kind are dropped.
void TeethController::PlaceIssues(const StageConfig& config) {
    for (Kind kind : _config->issuesOrder)
        for (const ToothIssue& placed : config.teethIssues) {
            if (placed.issue != kind) continue;
            Tooth* tooth = FindTooth(placed.id);
            if (!tooth) continue;
            // A tooth with several issues gets here once per issue; SetUp returns early after the
            // first time, so the shape is not distorted twice.
            tooth->SetUp(*_config, config.teethDistortion);
            tooth->AddIssue(placed.issue, placed.args);
            RemoveFromPool(placed.id);
        }
}

void TeethController::PlaceRandomIssues(const StageConfig& c) {
    struct Range {
        Kind kind;
        bool top;
        int min, max;
    };
    // Row order matters: all rows draw from one shrinking pool, so earlier rows get their teeth
    // first. With a minimum of 2 and a maximum of 4, a row asks for 2 or 3 teeth.
    const Range ranges[] = {
        {Kind::Plaque, true, c.topPlagueMin, c.topPlagueMax},
        {Kind::Caries, true, c.topCariesMin, c.topCariesMax},
        {Kind::Decay, true, c.topDecayedMin, c.topDecayedMax},
        {Kind::GoldenGrill, true, c.topGoldenGrillsMin, c.topGoldenGrillsdMax},
        {Kind::Plaque, false, c.botPlagueMin, c.botPlagueMax},
        {Kind::Caries, false, c.botCariesMin, c.botCariesMax},
        {Kind::Decay, false, c.botDecayedMin, c.botDecayedMax},
        {Kind::GoldenGrill, false, c.botGoldenGrillsMin, c.botGoldenGrillsdMax},
    };
    auto* random = engine().service<engine::Random>();
    if (!random) return;
    // Each count is drawn right before it is placed: the maximum itself is never drawn.
    for (const Range& r : ranges) SpawnRandomTeeth(random->Range(r.min, r.max), r.kind, r.top, c.teethDistortion);
}

// Picks an id from the whole pool and redraws until it belongs to the wanted jaw. Draws may repeat
// an id: with 1 fitting tooth among 10, uniform draws miss it all 19 times in about 13.5% of cases
// (0.9 to the power 19).
void TeethController::SpawnRandomTeeth(int amount, Kind issue, bool top, float distortion) {
    auto* random = engine().service<engine::Random>();
    if (amount <= 0 || _possibleToRandomiseTeeth.empty() || !random) return;
    while (!_possibleToRandomiseTeeth.empty()) {
        int id = 0;
        bool found = false;
        // When the wanted jaw has nothing left (or is unlucky) the placement gives up, leaving the
        // rest of the amount unplaced.
        for (int draw = 0; draw < kMaxRandomDraws && !found; ++draw) {
            // Read afresh, since every placement shortens the pool.
            const int size = static_cast<int>(_possibleToRandomiseTeeth.size());
            id = _possibleToRandomiseTeeth[static_cast<std::size_t>(random->Range(0, size))];
            found = Tooth::IsUpperJaw(id) == top;
        }
        if (!found) return;
        if (Tooth* tooth = FindTooth(id)) {
            tooth->SetUp(*_config, distortion);
            tooth->AddIssue(issue, "");
        }
        // Removal limits a tooth to one random issue and guarantees that the outer loop ends.
        RemoveFromPool(id);
        if (--amount == 0) return;
    }
}

Tooth* TeethController::FindTooth(int id) const {
    for (Tooth* tooth : _teeth)
        if (tooth->toothId == id) return tooth;
    return nullptr;
}

void TeethController::RemoveFromPool(int id) {
    auto it = std::find(_possibleToRandomiseTeeth.begin(), _possibleToRandomiseTeeth.end(), id);
    if (it != _possibleToRandomiseTeeth.end()) _possibleToRandomiseTeeth.erase(it);
}

// ---- Cleaning stages ---------------------------------------------------------------------------

bool TeethController::AnyToothAffectedBy(Kind issue) const {
    return std::any_of(_teeth.begin(), _teeth.end(),
                       [issue](const Tooth* t) { return t->CheckIfAffectedByIssue(issue); });
}

// Returns how many teeth were marked; 0 tells CheckAndChangeCleaningStage that no tooth has this
// kind and the next one should be tried.
int TeethController::MarkTeethReadyToClean(Kind issue) {
    int count = 0;
    for (Tooth* tooth : _teeth)
        if (tooth->CheckIfAffectedByIssue(issue)) {
            tooth->MarkIssueAsReadyToClean(issue);
            ++count;
        }
    return count;
}

// Leaves the current stage at None when no tooth carries a listed kind.
void TeethController::DefineStartingCleaningStage() {
    _previousCleaningStage = Kind::None;
    _currentCleaningStage = Kind::None;
    const auto& order = _config->issuesOrder;
    for (std::size_t k = 1; k < order.size(); ++k)
        if (AnyToothAffectedBy(order[k])) {
            _currentCleaningStage = order[k];
            return;
        }
}

void TeethController::OnStageStarted(int, const StageConfig&) {
    DefineStartingCleaningStage();
    const int count = MarkTeethReadyToClean(_currentCleaningStage);
    // Raised before the previous stage is updated, so listeners see the change as a pair; for the
    // first stage the previous kind is None.
    CleaningStageChanged.Raise(_currentCleaningStage, _previousCleaningStage, count);
    _previousCleaningStage = _currentCleaningStage;
}

// The tooth has already dropped the issue and cleared its ready flag when it raises this event, so
// the check below counts only remaining work.
void TeethController::OnIssueFixed(Tooth*, Kind) { CheckAndChangeCleaningStage(); }

void TeethController::CheckAndChangeCleaningStage() {
    const auto& order = _config->issuesOrder;
    const std::size_t n = order.size();
    // Kinds that no tooth carries are passed over without a word. Each pass moves one step along the
    // order, so a list that lacks its leading None still comes to an end.
    for (std::size_t pass = 0; pass <= n; ++pass) {
        // The stage goes on while at least one marked tooth still carries the current kind.
        for (const Tooth* tooth : _teeth)
            if (tooth->IsReadyToClean() && tooth->CheckIfAffectedByIssue(_currentCleaningStage)) return;

        auto it = std::find(order.begin(), order.end(), _currentCleaningStage);
        if (it != order.end()) {
            // The modulo wraps the last kind back to entry 0. With None, Plaque, Caries, index 2
            // gives (2 + 1) % 3 = 0, which is None and ends the cleaning.
            _currentCleaningStage = order[static_cast<std::size_t>(it - order.begin() + 1) % n];
            if (_currentCleaningStage == Kind::None) return FinishCleaning();
        } else if (_currentCleaningStage == Kind::None) {
            return FinishCleaning();
        }
        const int count = MarkTeethReadyToClean(_currentCleaningStage);
        // Only a kind found on some tooth is announced. If the last plaque is fixed and the order
        // goes on with Caries, then Decay, but only decay is left, Caries marks 0 teeth, the next
        // pass reaches Decay, and listeners get Decay with Plaque as the previous kind.
        if (count > 0) {
            CleaningStageChanged.Raise(_currentCleaningStage, _previousCleaningStage, count);
            _previousCleaningStage = _currentCleaningStage;
            return;
        }
    }
    // Reached when the passes run out without meeting None, as with a list that lacks it.
    _currentCleaningStage = Kind::None;
    FinishCleaning();
}

// Listeners hear that the last stage is over before they hear that all teeth are fixed. The
// previous kind is reset last because the first event still passes it on.
void TeethController::FinishCleaning() {
    CleaningStageChanged.Raise(Kind::None, _previousCleaningStage, 0);
    AllTeethFixed.Raise();
    _previousCleaningStage = Kind::None;
}

// Ends the cleaning display without raising AllTeethFixed, so a skip is not reported as a treated
// mouth.
void TeethController::HandleSkipLevel() {
    _currentCleaningStage = Kind::None;
    CleaningStageChanged.Raise(Kind::None, _previousCleaningStage, 0);
}
