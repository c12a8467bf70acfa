#pragma once

// For a controller the main scene holds once: Instance() finds it without searching the scene. The
// controller calls Register in Awake and Unregister in OnDestroy.
template <class T>
class OneInScene {
public:
    static T* Instance() { return _instance; }

protected:
    void Register(T* self) { _instance = self; }
    void Unregister(T* self) {
        if (_instance == self) _instance = nullptr;
    }

private:
    static inline T* _instance = nullptr;
};
