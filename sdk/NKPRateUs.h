#pragma once

// The store's rating popup.
class NKPRateUs {
public:
    static void Popup();
};
