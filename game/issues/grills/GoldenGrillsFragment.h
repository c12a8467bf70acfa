#pragma once

#include <glm/vec3.hpp>

#include "engine/events/StaticEvent.h"
#include "engine/render/Material.h"
#include "game/issues/plaque/LayerFragment.h"

struct GoldenGrillsConfig;
class TemplateLibrary;

// The material of the tooth skin the player has selected now, or null without a skins controller (or
// a library that knows the skin's material).
engine::MaterialPtr CurrentToothSkinMaterial(const TemplateLibrary* library);

// One piece of a golden grill. It waits invisible on its tooth; once its tooth is ready, the first
// touch of the goldener sprays it in: it jumps in front of its place, shrunk to nothing and turned at
// random, shows in the selected tooth skin, and then flies, grows and turns into place.
//
// A piece counts as sprayed once its collider is off.
class GoldenGrillsFragment : public LayerFragment {
public:
    // Any grill piece was sprayed in (the paint loop; it carries no identity).
    static inline engine::StaticEvent<> Removed{"GoldenGrillsFragment.Removed"};

    // Sprays the piece in, while its collider is still on: Removed, then Peeled.
    void SprayIn();
    // The renderer goes off: the whole tooth has taken over.
    void Hide();

    bool IsPeeledOff() const override;
    void EnablePeeling() override { _canBePeeled = true; }
    void FinishNow() override { SprayIn(); }

    const glm::vec3& startingPosition() const { return _startingPosition; }

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Update() override;
    // One touch is enough: the piece reacts when the tool comes in, not while it stays.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnContactStep(float) override {}

private:
    const GoldenGrillsConfig& config() const;

    const GoldenGrillsConfig* _config = nullptr;
    const TemplateLibrary* _library = nullptr;
    glm::vec3 _startingPosition{0.0f};
    bool _arriving = false;  // sprayed and still on its way into place
};
