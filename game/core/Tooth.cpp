/*
 * Keeps one tooth's shape, its list of issues and the views that show them. SetUp distorts the
 * pose once, AddIssue queues issues and builds their views, and WarmUp picks what is visible at
 * the start. After that, issues alternate between being marked ready and being marked fixed, until
 * the list is empty and the tooth reports itself fixed. Views are indexed by issue kind, with the
 * healthy tooth at None.
 */
#include "game/core/Tooth.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/Random.h"
#include "game/core/TeethConfig.h"

#include <algorithm>

namespace {
using Kind = ToothIssueDefinition;
}

void Tooth::Awake() {
    for (std::size_t k = 1; k < issueObjects.size(); ++k)
        if (issueObjects[k]) issueObjects[k]->SetActive(false);
    ShowView(Kind::None, true);
}

// Null means either that the kind lies beyond the list or that its slot is empty; callers must
// allow for both.
engine::GameObject* Tooth::View(Kind kind) const {
    const auto k = static_cast<std::size_t>(kind);
    return k < issueObjects.size() ? issueObjects[k] : nullptr;
}

// Creates a view on first need and returns the existing one afterwards. The healthy view at index
// 0 and kinds out of range are looked up but never built.
engine::GameObject* Tooth::BuildView(Kind kind) {
    const auto k = static_cast<std::size_t>(kind);
    if (k == 0 || k >= static_cast<std::size_t>(kToothIssueKinds)) return View(kind);
    if (issueObjects.size() <= k) issueObjects.resize(static_cast<std::size_t>(kToothIssueKinds), nullptr);
    if (issueObjects[k] || !viewBuilder) return issueObjects[k];
    // Awoken together once the whole view exists, as when it came with the tooth's template.
    engine::Scene& s = scene();
    s.BeginBatch();
    engine::GameObject* view = viewBuilder(s, transform(), kind);
    s.EndBatch();
    // Starts hidden; AddIssue, WarmUp or MarkIssueAsReadyToClean decides when it shows.
    if (view) view->SetActive(false);
    issueObjects[k] = view;
    return view;
}

// Views that a tooth does not have are skipped.
void Tooth::ShowView(Kind kind, bool visible) const {
    if (engine::GameObject* view = View(kind)) view->SetActive(visible);
}

// Needs the Random service, which is used without a null check. The early return protects the
// saved pose: a second run would record the distorted pose as the starting one and distort it
// further.
void Tooth::SetUp(const TeethConfig& config, float d) {
    if (_isSetUp) return;
    _startingPosition = transform().localPosition();
    _startingRotation = transform().localRotation();
    engine::Random& random = *engine().service<engine::Random>();
    auto draw = [&random] { return random.Range(-1.0f, 1.0f); };

    // The draws come in a fixed order, so a seed always shapes a mouth the same way.
    const glm::vec3 euler = transform().localEulerAngles();
    // Separate declarations fix the order of the draws; as arguments of one call, their order
    // would be unspecified. With maxDistortionX 10, d 0.5 and r1 -0.4, the tilt about x is -2
    // degrees.
    const float r1 = draw(), r2 = draw(), r3 = draw();
    transform().SetLocalEulerAngles(euler + glm::vec3(r1 * config.maxDistortionX * d, r2 * config.maxDistortionY * d,
                                                      r3 * config.maxDistortionZ * d));
    const float r4 = draw(), r5 = draw(), r6 = draw();
    transform().SetLocalPosition(transform().localPosition() + glm::vec3(r4 * config.maxDisplacementX * d,
                                                                         r5 * config.maxDisplacementY * d,
                                                                         r6 * config.maxDisplacementZ * d));
    if (config.affectScale) {
        // With the default limits of -0.05 and 0.05 and d = 2, the factor lies between 0.9 and
        // 1.1, the same for all three axes.
        const float factor = random.Range(1.0f + config.minDisproportion * d, 1.0f + config.maxDisproportion * d);
        transform().SetLocalScale(transform().localScale() * factor);
    }
    _isSetUp = true;
}

// The two lists run in parallel, with arguments at the same index as their issue. Only the first
// issue shows its view here, on top of the healthy one.
void Tooth::AddIssue(Kind issue, std::string args) {
    _currentIssues.push_back(issue);
    _currentIssueArgs.push_back(std::move(args));
    BuildView(issue);
    if (_currentIssues.size() == 1) ShowView(issue, true);
}

// Expects the full issue list, since engravings stay hidden while the tooth also has decay or a
// golden grill.
void Tooth::WarmUp() {
    auto replaceHealthy = [this](Kind kind) {
        ShowView(Kind::None, false);
        ShowView(kind, true);
    };
    for (Kind issue : _currentIssues) {
        switch (issue) {
            case Kind::Caries:
            case Kind::Decay:
                replaceHealthy(issue);
                break;
            case Kind::Engravings:
                // A dead or plated tooth is engraved only once it has been dealt with.
                if (!CheckIfAffectedByIssue(Kind::Decay) && !CheckIfAffectedByIssue(Kind::GoldenGrill))
                    replaceHealthy(issue);
                break;
            case Kind::ShapeChange:
            case Kind::Destruction:
                // Without this check, a tooth that has no such view would lose its healthy one and
                // show nothing in its place.
                if (View(issue)) replaceHealthy(issue);
                break;
            case Kind::SuckWater:
                ShowView(issue, true);  // the droplets sit on the healthy tooth
                break;
            default:
                break;  // plaque, grills and braces show when they are first or when they are marked
        }
    }
}

void Tooth::MarkIssueAsReadyToClean(Kind issue) {
    // Before the first fix, the views stay as AddIssue and WarmUp left them. Later, the view of
    // the issue just fixed gives way to that of the new one.
    if (_previouslyFixedIssue != Kind::None) {
        for (std::size_t k = 0; k < issueObjects.size(); ++k) {
            if (!issueObjects[k]) continue;
            const auto kind = static_cast<Kind>(k);
            // Hiding comes before showing, so if the same kind follows itself its view ends up
            // visible.
            if (kind == _previouslyFixedIssue) issueObjects[k]->SetActive(false);
            if (kind == issue) issueObjects[k]->SetActive(true);
        }
    }
    // Set before the event, so listeners that query the tooth already find it ready.
    _readyToClean = true;
    ReadyToClean.Raise(this, issue);
}

// Removes one entry per call, so a kind added twice has to be fixed twice. Once the tooth is
// fixed, further calls do nothing and ToothFixed is not raised again.
void Tooth::MarkIssueAsFixed(Kind issue) {
    if (_fixed) return;
    auto it = std::find(_currentIssues.begin(), _currentIssues.end(), issue);
    if (it != _currentIssues.end()) {
        // Taken before the erase, which invalidates the iterator; the index is still needed to
        // drop the matching arguments.
        const auto index = it - _currentIssues.begin();
        _currentIssues.erase(it);
        _currentIssueArgs.erase(_currentIssueArgs.begin() + index);
        _readyToClean = false;
        _previouslyFixedIssue = issue;
        IssueFixed.Raise(this, issue);
    }
    // A tooth whose list is empty counts as fixed, even when this call removed nothing.
    if (_currentIssues.empty()) {
        _fixed = true;
        ToothFixed.Raise(this);
    }
}

bool Tooth::CheckIfAffectedByIssue(Kind issue) const {
    return std::find(_currentIssues.begin(), _currentIssues.end(), issue) != _currentIssues.end();
}

std::string Tooth::GetArgsForIssue(Kind issue) const {
    auto it = std::find(_currentIssues.begin(), _currentIssues.end(), issue);
    return it == _currentIssues.end() ? std::string()
                                      : _currentIssueArgs[static_cast<std::size_t>(it - _currentIssues.begin())];
}

void Tooth::RequestHealthToothView() { ShowView(Kind::None, true); }

engine::GameObject* Tooth::GetHealthToothObject() const { return View(Kind::None); }

// Meant for repeated calls, each covering a share of the remaining way: a frame of 0.02 s at speed
// 5 covers 10%. The clamp prevents overshooting on long frames. SetUp must have saved the starting
// pose first.
void Tooth::RepairPositionAndRotation(float speed) {
    const float t = std::clamp(engine().time().deltaTime() * speed, 0.0f, 1.0f);
    transform().SetLocalPosition(glm::mix(transform().localPosition(), _startingPosition, t));
    // Plain interpolation of the rotation values, taking the short way round, then normalised.
    glm::quat from = transform().localRotation();
    glm::quat to = _startingRotation;
    // A quaternion and its negative describe the same rotation, so flipping the sign changes the
    // path but not the goal.
    if (glm::dot(from, to) < 0.0f) to = -to;
    transform().SetLocalRotation(glm::normalize(from * (1.0f - t) + to * t));
}

// Restores position and rotation only; the random scale from SetUp stays.
void Tooth::RepairPositionAndRotationInstant() {
    transform().SetLocalPosition(_startingPosition);
    transform().SetLocalRotation(_startingRotation);
}
