#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;
class PrefsStore;
class Time;

// Hooks a preference store into the engine: game code finds it as the engine's PrefsStore service, and
// every frame that wrote something is committed at its end. Those commits never wait for the backend
// (another program holding the file makes them fail at once), and one that fails keeps its writes pending:
// they are tried again after a pause that doubles with each failure, so a file that stays locked costs a
// try now and then rather than one every frame.
class PrefsCommitter {
public:
    // Hears why commits fail: once when they start failing, and not again until one has succeeded.
    using ErrorHandler = std::function<void(const std::string& error)>;

    // Real seconds from a failed commit to the next try, and the most it grows to.
    static constexpr double kFirstRetryDelay = 0.5;
    static constexpr double kLongestRetryDelay = 8.0;

    // The store must outlive the engine's frames (the engine keeps the hook until it is destroyed).
    static void Attach(Engine& engine, PrefsStore& store, ErrorHandler onError = {});

    PrefsCommitter(PrefsStore& store, const Time& time, ErrorHandler onError);
    // The end-of-frame hook: commits when the store is dirty and no retry is being waited out.
    void operator()();

private:
    PrefsStore* _store;
    const Time* _time;
    ErrorHandler _onError;
    bool _failing = false;
    double _retryDelay = 0.0;
    double _retryAt = 0.0;  // real time of the next try while failing
};

}  // namespace engine
