#pragma once

#include <functional>
#include <string>

namespace engine {

class Engine;
class PrefsStore;

// Hooks a preference store into the engine: game code finds it as the engine's PrefsStore service, and
// every frame that wrote something is committed at its end. A commit that fails keeps its writes pending
// and is tried again at the end of the next frame.
class PrefsCommitter {
public:
    // Hears why commits fail: once when they start failing, and not again until one has succeeded.
    using ErrorHandler = std::function<void(const std::string& error)>;

    // The store must outlive the engine's frames (the engine keeps the hook until it is destroyed).
    static void Attach(Engine& engine, PrefsStore& store, ErrorHandler onError = {});

    PrefsCommitter(PrefsStore& store, ErrorHandler onError);
    // The end-of-frame hook: commits when the store is dirty.
    void operator()();

private:
    PrefsStore* _store;
    ErrorHandler _onError;
    bool _failing = false;
};

}  // namespace engine
