#pragma once

// What kind an analytics event is, for the rule that keeps some of them from being sent twice in a row.
enum class DeltaEventType {
    MissionStarted = 0,
    MissionCompleted = 1,
    MissionFailed = 2,
    MissionAbandoned = 3,
    LevelUp = 4,
    Default = 5,
    DoubleCoinsRV = 6,
    SkipLevelRV = 7,
    RvLocation = 8,
    Uncontrolled = 9,
};
