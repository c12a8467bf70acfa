#pragma once

#include "engine/prefs/PrefsStore.h"

#include <map>
#include <string>

namespace engine {

// A preference store that lives in memory only, for tests. It keeps what a file would hold (the values of
// every successful commit) apart from the live values, so a test can tell committed writes from pending
// ones, and it can be told to fail its commits.
class MemoryPrefs final : public PrefsStore {
public:
    using Values = std::map<std::string, PrefsValue>;

    // `stored` plays the part of a file saved by an earlier run.
    explicit MemoryPrefs(Values stored = {});

    // The values as of the last successful commit.
    const Values& stored() const { return _stored; }
    // Successful commits so far, Saves included; and the Saves among them.
    int commits() const { return _commits; }
    int saves() const { return _saves; }
    // Commits that failed, and the longest patience any commit was given.
    int failures() const { return _failures; }
    std::chrono::milliseconds longestPatience() const { return _longestPatience; }

    // Every later commit fails with `error`, until this is called with an empty text.
    void FailCommits(std::string error) { _failure = std::move(error); }

protected:
    bool WriteChanges(const std::vector<Change>& changes, bool durable, std::chrono::milliseconds patience,
                      std::string& error) override;

private:
    Values _stored;
    std::string _failure;
    int _commits = 0;
    int _saves = 0;
    int _failures = 0;
    std::chrono::milliseconds _longestPatience{0};
};

}  // namespace engine
