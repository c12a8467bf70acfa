#pragma once

#include <cstdint>

#include "engine/render/RenderList.h"

namespace engine {

class Engine;

// Draws the engine's scenes once per frame. The engine calls Render after every component's
// LateUpdate (see Engine.h); a backend only reads the scene, it never changes it.
//
// A new backend (the GL one lives in desktop/) provides:
//   - Render(engine): gather the frame with RenderList::Gather and draw it: each camera by depth,
//     clearing as its clearFlags say; opaque renderers, then transparent ones; particle systems;
//     lights and the ambient colour from the list;
//   - meshes uploaded again when Mesh::version changes, tube meshes taken from TubeRenderer::mesh();
//   - triangles culled by the winding described in Primitives.h;
//   - nothing from the window or graphics library in any header outside its folder.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Render(const Engine& engine) = 0;

    // Calls Render at the end of every frame of `engine`. The backend must outlive those frames.
    void Attach(Engine& engine);
};

// Headless: draws nothing, but gathers the frame like a real backend and keeps its counts, so runs
// without a window exercise the same path.
class NullRenderBackend : public RenderBackend {
public:
    struct FrameCounts {
        int cameras = 0;
        int lights = 0;
        int renderers = 0;  // opaque and transparent
        int transparent = 0;
        int particles = 0;
    };

    void Render(const Engine& engine) override;

    std::int64_t framesRendered() const { return _frames; }
    const FrameCounts& lastFrame() const { return _last; }

private:
    std::int64_t _frames = 0;
    FrameCounts _last;
};

}  // namespace engine
