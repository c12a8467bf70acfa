#pragma once

// Start-up of the publisher's services, connectivity and the device's back key.
class NKPCore {
public:
    // The SDK's own scene object; its existence means the core is up.
    static constexpr const char* kObjectName = "NKPCore";

    // Starts the SDK: creates the core object (kept across scene loads) whose clock runs everything
    // the SDK does later. Calling it again while the object lives does nothing. Needs NKPSdk::Install.
    static void Setup();
    // The core object exists (the same as engine.Find(kObjectName) finding it).
    static bool IsInitialized();
    static bool IsConnectedToTheInternet();
    // True when the SDK used the back key itself (the game then ignores it).
    static bool OnBackPressed();
};
