#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "game/wrapper/TypeName.h"

#include <string>
#include <string_view>

// Base of a component that exists once per run and survives scene changes. Instance finds it, or
// creates an object of its own for it.
template <class T>
class SingletonCreate : public engine::Component {
public:
    static constexpr std::string_view errorMessage = "More than 1 singleton exists: ";
#ifdef NDEBUG
    static constexpr bool Verbose = false;
#else
    static constexpr bool Verbose = true;
#endif
    static constexpr std::string_view classnameWithoutNamespace() { return WithoutNamespace(TypeName<T>()); }

    static T* Instance(engine::Engine& engine) {
        if (!instance) {
            auto all = engine.FindObjectsOfType<T>();
            if (all.size() > 1) {
                instance = all.front();
                for (std::size_t i = 1; i < all.size(); ++i) all[i]->scene().Destroy(all[i]->gameObject());
                engine::LogError(std::string(errorMessage) + std::string(TypeName<T>()));
            } else if (all.size() == 1) {
                instance = all.front();
            } else {
                if (Verbose)
                    engine::Log("SingletonCreate: Create " + std::string(classnameWithoutNamespace()));
                auto& go = engine.persistentScene().CreateObject(std::string(classnameWithoutNamespace()));
                instance = &go.template AddComponent<T>();
            }
        }
        return instance;
    }
    static T* instanceOrNull() { return instance; }

    virtual void Init() {}

protected:
    // The singleton step of the creation: a second copy destroys itself; the first survives scene changes.
    // Returns false for the copy that is going away.
    bool SingletonAwake() {
        T* self = static_cast<T*>(this);
        if (instance && instance != self) {
            engine::LogError(std::string(errorMessage) + std::string(TypeName<T>()));
            scene().Destroy(gameObject());
            return false;
        }
        instance = self;
        engine().DontDestroyOnLoad(gameObject());
        return true;
    }
    void OnDestroy() override {
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};
