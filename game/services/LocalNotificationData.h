#pragma once

#include <string>

// One reminder of the shipped list.
struct LocalNotificationData {
    std::string id;  // a name for people; the logic does not use it
    bool isActive = true;
    std::string title;
    std::string subtitle;
    int hoursInterval = 24;  // hours from scheduling to firing
    bool repeatable = false;
    bool usingPrecondition = false;  // only while the player can afford a skin

    template <class V>
    void Visit(V& v) {
        v("id", id);
        v("isActive", isActive);
        v("title", title);
        v("subtitle", subtitle);
        v("hoursInterval", hoursInterval);
        v("repeatable", repeatable);
        v("usingPrecondition", usingPrecondition);
    }
};
