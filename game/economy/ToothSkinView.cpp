#include "game/economy/ToothSkinView.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/render/Renderer.h"
#include "game/core/TemplateLibrary.h"
#include "game/economy/SkinsController.h"

void ToothSkinView::Inject(const engine::di::Container& container) { container.Fill(_library); }

void ToothSkinView::Awake() {
    _renderer = gameObject().GetComponent<engine::Renderer>();
    SkinsController::ToothMaterialChanged.Subscribe(this, &ToothSkinView::OnToothMaterialChanged);
    // Teeth are made for each stage, long after the controller announced the skin at start.
    if (const SkinsController* skins = SkinsController::instance())
        OnToothMaterialChanged(skins->GetCurrentToothMaterial());
}

void ToothSkinView::OnDestroy() {
    SkinsController::ToothMaterialChanged.Unsubscribe(this, &ToothSkinView::OnToothMaterialChanged);
}

// An unknown name (checked when the skins are loaded) leaves the tooth as it was built.
void ToothSkinView::OnToothMaterialChanged(const std::string& material) {
    if (!_renderer || !_library) return;
    engine::MaterialPtr found = _library->FindMaterial(material);
    if (found && found != _renderer->sharedMaterial()) _renderer->SetSharedMaterial(std::move(found));
}
