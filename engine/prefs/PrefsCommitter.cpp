#include "engine/prefs/PrefsCommitter.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"

namespace engine {

void PrefsCommitter::Attach(Engine& engine, PrefsStore& store, ErrorHandler onError) {
    engine.SetService<PrefsStore>(&store);
    engine.AddEndOfFrameHook(PrefsCommitter(store, std::move(onError)));
}

PrefsCommitter::PrefsCommitter(PrefsStore& store, ErrorHandler onError) : _store(&store), _onError(std::move(onError)) {}

void PrefsCommitter::operator()() {
    if (!_store->dirty()) return;
    _store->Commit();
    const bool failed = _store->dirty();  // a commit that succeeds leaves nothing pending
    // A store that cannot write would otherwise report the same error sixty times a second.
    if (failed && !_failing && _onError) _onError(_store->lastError());
    _failing = failed;
}

}  // namespace engine
