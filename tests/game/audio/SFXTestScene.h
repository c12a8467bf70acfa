#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/events/StaticEvent.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/MemoryPrefs.h"
#include "game/audio/SFXConfig.h"
#include "game/audio/SFXController.h"

namespace sfx_test {

// Every value SFXController.SoundEffectsEnabled was raised with, in order.
struct EnabledLog {
    std::vector<bool> values;
    void OnEnabled(bool on) { values.push_back(on); }
};

// The sound-effects controller as the main scene sets it up (one-shots on its object, the loop on a
// child that loops and starts silent), fed with clips that have a length and no samples, the store in
// memory and the headless backend, which remembers every voice started.
class SFXTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    engine::NullAudioBackend speakers;  // outlives the engine, whose shutdown stops the voices
    engine::Platform platform;
    engine::MemoryPrefs prefs;
    engine::di::Container container;
    SFXConfig config;
    EnabledLog enabled;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    SFXController* sfx = nullptr;
    engine::AudioSource* oneShots = nullptr;
    engine::AudioSource* loop = nullptr;

    static engine::AudioClipPtr Clip(const std::string& name, float seconds = 0.2f) {
        return engine::AudioClip::Create(name, seconds);
    }

    void SetUp() override {
        platform.ConfigureHeadless(3);
        platform.Install(engine);
        engine.SetService<engine::PrefsStore>(&prefs);
        engine.SetService<engine::AudioBackend>(&speakers);
        config.plaquePeeled = {Clip("plaquePeeled1"), Clip("plaquePeeled2"), Clip("plaquePeeled3")};
        config.braceletAttached = {Clip("braceletAttached1"), Clip("braceletAttached2")};
        config.decayPulling = {Clip("decayPulling1"), Clip("decayPulling2")};
        config.drillLoop = Clip("drillLoop", 0.5f);
        config.foamLoop = Clip("foamLoop", 0.6f);
        config.paintLoop = Clip("paintLoop", 0.6f);
        config.toothFixed = Clip("toothFixed");
        config.tapPositive = Clip("tapPositive");
        config.tapNegative = Clip("tapNegative");
        config.patientChanging = Clip("patientChanging");
        config.stageSuccess = Clip("stageSuccess");
        config.shopPurchase = Clip("shopPurchase");
        config.rouletteJump = Clip("rouletteJump", 0.03f);
        container.Bind(config);
        SFXController::SoundEffectsEnabled.Subscribe(&enabled, &EnabledLog::OnEnabled);
        engine.RegisterScene("SFX", [this](engine::Scene& s) {
            s.SetContainer(&container);
            scene = &s;
        });
        engine.LoadScene("SFX", true);
    }
    void TearDown() override {
        SFXController::SoundEffectsEnabled.Unsubscribe(&enabled, &EnabledLog::OnEnabled);
        engine.Shutdown();
        const auto left = engine::StaticEventBase::EventsWithSubscribers();
        EXPECT_TRUE(left.empty()) << "still subscribed: " << (left.empty() ? "" : std::string(left.front()));
    }

    // Creates the controller and runs its first frame.
    void Launch() {
        scene->BeginBatch();
        engine::GameObject& go = scene->CreateObject("SFXController");
        oneShots = &go.AddComponent<engine::AudioSource>();
        loop = &scene->CreateObject("SFXLoop", &go.transform()).AddComponent<engine::AudioSource>();
        loop->SetLoop(true);
        loop->SetVolume(0.0f);
        sfx = &go.AddComponent<SFXController>();
        sfx->SetLoopSource(loop);
        scene->EndBatch();
        Step();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Frame(kFrame);
    }

    // The one-shots started so far whose clip name begins with `prefix`, in order.
    std::vector<std::string> OneShots(const std::string& prefix = "") const {
        std::vector<std::string> out;
        for (const auto& v : speakers.voices())
            if (!v.loop && v.clip.rfind(prefix, 0) == 0) out.push_back(v.clip);
        return out;
    }
    const engine::NullAudioBackend::Voice* LastVoice() const {
        return speakers.voices().empty() ? nullptr : &speakers.voices().back();
    }
    // The loop's voice in the backend; null while it has never started.
    const engine::NullAudioBackend::Voice* LoopVoice() const {
        const engine::NullAudioBackend::Voice* found = nullptr;
        for (const auto& v : speakers.voices())
            if (v.loop) found = &v;
        return found;
    }
};

}  // namespace sfx_test
