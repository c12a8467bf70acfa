#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Image;
class Renderer;
}  // namespace engine
class TemplateLibrary;

// Shows the selected chair skin: in the studio its picture is the chair's upholstery, the material of
// that name on one slot of a renderer; on a screen it is the Image's sprite. Either may be left out.
class ChairSkinSpriteController : public engine::Component {
public:
    engine::Renderer* chairRenderer = nullptr;
    std::size_t materialSlot = 0;
    engine::Image* image = nullptr;

    const std::string& shownSprite() const { return _shown; }

    // Handler.
    void OnChairSpriteChanged(const std::string& sprite);

protected:
    void Inject(const engine::di::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    const TemplateLibrary* _library = nullptr;
    std::string _shown;
};
