#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Renderer;
}
class TemplateLibrary;

// A healthy tooth in the selected tooth skin: the renderer on its object draws with the material the
// skins controller names, from the moment the tooth is made and at every change of skin.
class ToothSkinView : public engine::Component {
public:
    // Handler.
    void OnToothMaterialChanged(const std::string& material);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

private:
    const TemplateLibrary* _library = nullptr;
    engine::Renderer* _renderer = nullptr;
};
