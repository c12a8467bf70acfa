/*
 * Runs the scene's installers into one container, then points the scene at that container.
 */
#include "engine/di/SceneContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::di {

void SceneContext::Install() {
    for (auto& installer : _installers) _container.Install(*installer);
    gameObject().scene().SetContainer(&_container);
}

}  // namespace engine::di
