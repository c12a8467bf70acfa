#pragma once

// Whether a rewarded video can be offered now: the offers ask before they show themselves.
class RVUtils {
public:
    static bool CanShow();
};
