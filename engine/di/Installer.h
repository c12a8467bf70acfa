#pragma once

#include "engine/di/Container.h"

namespace engine::di {

// Binds one subsystem's configuration asset, or one list of assets, into the container of the scene
// being composed. An installer refers to assets kept elsewhere (the AssetStore) and, where there are
// variants, picks one at bind time; that choice then holds for the whole run.
class Installer {
public:
    Installer() = default;
    Installer(const Installer&) = delete;
    Installer& operator=(const Installer&) = delete;
    virtual ~Installer() = default;

    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
