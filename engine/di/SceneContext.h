#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine::di {

// The composition root of a scene: owns the scene's container and its installers. A scene builder adds
// it first, adds the installers, calls Install, and then creates the scene's objects; every component
// is injected from this container before its Awake.
class SceneContext : public Component {
public:
    template <class T, class... Args>
    T& AddInstaller(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _installers.push_back(std::move(owned));
        return ref;
    }
    // Runs every installer in the order added and hands the container to the scene.
    void Install();
    const Container& container() const { return _container; }

private:
    Container _container;
    std::vector<std::unique_ptr<Installer>> _installers;
};

}  // namespace engine::di
