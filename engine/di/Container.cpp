/*
 * Passes the container to an installer, which adds its own bindings.
 */
#include "engine/di/Container.h"

#include "engine/di/Installer.h"

namespace engine::di {

void Container::Install(Installer& installer) { installer.InstallBindings(*this); }

}  // namespace engine::di
