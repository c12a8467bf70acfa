#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::string> gLog;

class Recorder : public Component {
public:
    explicit Recorder(std::string id) : _id(std::move(id)) {}
    std::string _id;

protected:
    void Awake() override { gLog.push_back(_id + ".Awake"); }
    void OnEnable() override { gLog.push_back(_id + ".OnEnable"); }
    void Start() override { gLog.push_back(_id + ".Start"); }
    void FixedUpdate() override { gLog.push_back(_id + ".FixedUpdate"); }
    void Update() override { gLog.push_back(_id + ".Update"); }
    void LateUpdate() override { gLog.push_back(_id + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(_id + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(_id + ".OnDestroy"); }
};

TEST(Lifecycle, SmokeOrder) {
    gLog.clear();
    Engine engine;
    engine.RegisterScene("main", [](Scene& s) {
        auto& go = s.CreateObject("a");
        go.AddComponent<Recorder>("a");
    });
    engine.LoadScene("main", true);
    engine.Frame(0.02);
    engine.Shutdown();
    std::vector<std::string> want{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate",
                                  "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(gLog, want);
}

}  // namespace
}  // namespace engine
