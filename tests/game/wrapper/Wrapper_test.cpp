/*
 * Checks how the wrapper behaves when services are absent, how the connection checker creates
 * itself and reports changes, and how log lines get their caller's name. Most tests build an
 * engine of their own and drive it frame by frame, while LogCapture collects the text to compare.
 * The wrapper's services and its ready event are reached statically, so a test clears or
 * unsubscribes what it touches there.
 */
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Reachability.h"
#include "game/wrapper/CustomLog.h"
#include "game/wrapper/NKWrapper.h"
#include "game/wrapper/NetworkCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(NKWrapperRegistry, AMissingServiceIsLoggedEachTimeAndNull) {
    engine::LogCapture log;
    // The registry is static, so the slot is emptied first in case something filled it earlier.
    // Each failed lookup then logs two errors, which makes four lines for the two lookups,
    // compared in order.
    NKWrapper::SetInterstitials(nullptr);
    EXPECT_EQ(NKWrapper::Interstitials(), nullptr);
    EXPECT_EQ(NKWrapper::MoreAppsService(), nullptr);
    EXPECT_EQ(log.texts(engine::LogLevel::Error),
              (std::vector<std::string>{"NKWrapper::SetupServices:: Interstitials Serviceis not active",
                                        "If this service should be active please setup NKWrapper correctly",
                                        "NKWrapper::SetupServices:: Promotion Servicesis not active",
                                        "If this service should be active please setup NKWrapper correctly"}));
}

TEST(NKWrapperStartUp, WithoutACoreServiceNothingStartsAndReadyNeverComes) {
    engine::Engine engine;
    engine::LogCapture log;
    int ready = 0;
    struct Counter {
        int* n;
        void On() { ++*n; }
    } counter{&ready};
    NKWrapper::NKWrapperReady.Subscribe(&counter, &Counter::On);
    // The object carries the wrapper and no core service beside it. 600 frames give start-up ten
    // seconds in which the ready event could wrongly come.
    engine.persistentScene().CreateObject("NKWrapper").AddComponent<NKWrapper>();
    for (int i = 0; i < 600; ++i) engine.Frame(1.0 / 60);
    NKWrapper::NKWrapperReady.Unsubscribe(&counter, &Counter::On);
    EXPECT_EQ(ready, 0);
    EXPECT_TRUE(log.Contains("NKWrapper::SetupServices:: Core Serviceis not active"));
}

TEST(SingletonCreate, InstanceCreatesAnObjectNamedAfterTheClass) {
    engine::Engine engine;
    NetworkCheck* check = NetworkCheck::Instance(engine);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->gameObject().name(), "NetworkCheck");
    EXPECT_EQ(NetworkCheck::Instance(engine), check);
    // Shutdown must clear the static pointer as well, or the next engine would be handed a
    // destroyed object. The check uses instanceOrNull because Instance would create a new one.
    engine.Shutdown();
    EXPECT_EQ(NetworkCheck::instanceOrNull(), nullptr);
}

// Connected and Disconnected follow the device's report, once per change.
TEST(NetworkCheckEvents, RaisedOnEachChange) {
    engine::Engine engine;
    engine::Reachability reachability;
    reachability.SetOverride(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine.SetService(&reachability);
    NetworkCheck& check = engine.persistentScene().CreateObject("Net").AddComponent<NetworkCheck>();
    struct Log {
        std::string s;
        void Up() { s += "+"; }
        void Down() { s += "-"; }
    } log;
    // Subscribing after AddComponent still catches the first "+", so the first report comes from a
    // frame and not from adding the component.
    check.Connected.Subscribe(&log, &Log::Up);
    check.Disconnected.Subscribe(&log, &Log::Down);
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60);
    };
    // Each state is held for three frames, so an event raised per frame instead of per change
    // would add extra signs to the string.
    frames(3);
    reachability.SetOverride(engine::NetworkReachability::NotReachable);
    frames(3);
    reachability.SetOverride(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    frames(3);
    // The device still reports a carrier connection here, which counted as connected above.
    // ForceOff overrides it and produces the last "-".
    check.ForceOff = true;
    frames(3);
    EXPECT_FALSE(check.HasInternetConnection());
    EXPECT_EQ(log.s, "+-+-");
}

// Log receives just the message, so the class and method in the expected line have to come from
// the call site. This type exists to give that call a known name.
struct NKWBannersService {
    static void Initialize() { CustomLog::Log("starting"); }
};

TEST(CustomLog, NamesTheCallingClassAndMethod) {
    engine::LogCapture log;
    NKWBannersService::Initialize();
    EXPECT_EQ(log.texts(), (std::vector<std::string>{":: NKWrapper:: NKWBannersService:: Initialize:: starting"}));
}

// The last two parts of the qualified name are kept: ns::Outer::Inner::Run gives Inner and Run.
// The return type, static and the parameter list fall away, and a free function gets an empty
// class.
TEST(CustomLog, CallerOfCompilerSignatures) {
    const std::pair<const char*, std::pair<std::string_view, std::string_view>> cases[] = {
        {"void NKWNotifications::Schedule(int)", {"NKWNotifications", "Schedule"}},
        {"static void ns::Outer::Inner::Run()", {"Inner", "Run"}},
        {"int main()", {"", "main"}},
    };
    for (const auto& [signature, expected] : cases) EXPECT_EQ(CustomLog::CallerOf(signature), expected) << signature;
}

}  // namespace
