#include "engine/prefs/PrefsCommitter.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

void PrefsCommitter::Attach(Engine& engine, PrefsStore& store, ErrorHandler onError) {
    engine.SetService<PrefsStore>(&store);
    engine.AddEndOfFrameHook(PrefsCommitter(store, engine.time(), std::move(onError)));
}

PrefsCommitter::PrefsCommitter(PrefsStore& store, const Time& time, ErrorHandler onError)
    : _store(&store), _time(&time), _onError(std::move(onError)) {}

void PrefsCommitter::operator()() {
    if (!_store->dirty()) {
        _failing = false;  // saved some other way (a Save of the game's own)
        return;
    }
    const double now = _time->unscaledTime();
    if (_failing && now < _retryAt) return;
    _store->Commit();
    const bool failed = _store->dirty();  // a commit that succeeds leaves nothing pending
    // A store that cannot write would otherwise report the same error at every try.
    if (failed && !_failing && _onError) _onError(_store->lastError());
    if (failed) {
        _retryDelay = _failing ? std::min(2.0 * _retryDelay, kLongestRetryDelay) : kFirstRetryDelay;
        _retryAt = now + _retryDelay;
    }
    _failing = failed;
}

}  // namespace engine
