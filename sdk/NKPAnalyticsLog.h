#pragma once

#include "sdk/NKPParams.h"

#include <cstdio>
#include <string>

// The file the SDK writes its analytics to, one JSON line per event, flushed at once so a crash
// loses nothing:
//   {"time":T,"kind":"event","name":"skinPurchased","targets":4,"params":{"skinType":"Tooth"}}
//   {"time":T,"kind":"mission_started","name":"3","params":{"missionType":"levels"}}
//   {"time":T,"kind":"advert","name":"Post-Level","params":{"format":"NKPInterstitials","shown":true}}
// T is the engine's real time in seconds; the parameters keep the order they were set in.
class NKPAnalyticsLog {
public:
    NKPAnalyticsLog() = default;
    NKPAnalyticsLog(const NKPAnalyticsLog&) = delete;
    NKPAnalyticsLog& operator=(const NKPAnalyticsLog&) = delete;
    ~NKPAnalyticsLog() { Close(); }

    // Starts the file afresh; false when it cannot be written.
    bool Open(const std::string& path);
    void Close();
    bool isOpen() const { return _file != nullptr; }

    // `targets` is written only for logged events (kind "event"), `timed` and `internal` only when set.
    struct Line {
        double time = 0.0;
        const char* kind = "event";
        std::string name;
        const NKPParams* params = nullptr;
        int targets = -1;
        bool timed = false;
        bool internal = false;
    };
    void Write(const Line& line);

private:
    std::FILE* _file = nullptr;
};
