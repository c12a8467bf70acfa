#pragma once

#include <glm/vec3.hpp>

#include "game/issues/plaque/LayerFragment.h"

struct WaterConfig;

// One water droplet resting on a tooth. It bobs and swells gently (each droplet by the noise at its own
// place across the mouth); once its tooth is ready, the first touch of the suction tool sucks it: its
// collider goes off, it sinks and shrinks to nothing, and it reports Sucked.
//
// The droplet is a piece of its tooth's water layer: Sucked is the piece's Peeled, and a droplet counts
// as sucked once its collider is off.
class WaterFragment : public LayerFragment {
public:
    // Raised once, when the droplet is sucked.
    engine::Event<>& Sucked = Peeled;

    bool IsSucked() const;
    bool canBeSucked() const { return _canBePeeled; }
    const glm::vec3& startingScale() const { return _startingScale; }

    bool IsPeeledOff() const override { return IsSucked(); }
    void EnablePeeling() override { _canBePeeled = true; }
    // Every droplet is taken by the tool; nothing finishes them all at once.
    void FinishNow() override {}

protected:
    void Inject(const engine::di::Container& container) override;
    void Start() override;
    void Update() override;
    void OnContactStep(float dt) override;

private:
    const WaterConfig& config() const;

    const WaterConfig* _config = nullptr;
    glm::vec3 _startingPosition{0.0f};
    float _shakeDisplacement = 0.0f;
    glm::vec3 _startingScale{1.0f};
    glm::vec3 _bigScale{1.0f};
};
