#pragma once

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;

namespace gl {
class GlMeshBatch;
class GlMeshCache;
class GlParticles;
class GlProgram;
class GlStreamBuffer;
struct GpuMesh;
}  // namespace gl

// The 3D part of a frame in OpenGL: every camera by depth, opaque renderers, then transparent ones
// from far to near, then particles as round sprites. Whatever their materials, copies of a large mesh
// go in one instanced draw per mesh and submesh, and small meshes are merged into one draw (see
// GlMeshBatch), so a mouth of thousands of pieces takes a few dozen calls. Lighting: up to kMaxLights lights
// (directional, point, spot) with a soft diffuse term, a highlight that follows "_Glossiness", a faint rim, the scene's
// ambient colour and the material's emission. Needs a current GL context for its whole life.
class GlSceneRenderer : public RenderBackend {
public:
    static constexpr int kMaxLights = 4;
    // What the window shows while no camera is enabled (the loading scene has none).
    static constexpr Color kNoCameraColor{0.10f, 0.12f, 0.16f, 1.0f};
    // Used when a material has no "_Glossiness".
    static constexpr float kDefaultGlossiness = 0.4f;
    // An opaque small mesh (one material) less than this many pixels across is drawn as a lit disc: its
    // shape does not show at that size, and a software GL pays for every triangle.
    static constexpr float kDiscBelowPixels = 24.0f;
    // A software GL turns what it was handed into pixels on its own threads, and starts only at a
    // flush: handing over the frame in parts of about this many triangles lets those threads draw one
    // part while this thread sends the next, rather than all of them waiting for the last draw call.
    static constexpr int kSoftwareHandOverTriangles = 8000;

    struct FrameCounts {
        int cameras = 0;
        int drawCalls = 0;
        int instances = 0;
        int triangles = 0;  // handed to GL, before culling
        int particles = 0;
        int handOvers = 0;  // flushes before the frame's end (see SetHandOverTriangles)
    };

    // Null, with the reason in `error`, when the shaders do not build.
    static std::unique_ptr<GlSceneRenderer> Create(std::string& error);
    ~GlSceneRenderer() override;

    // The size of the surface drawn into, in pixels; set before each frame.
    void SetTargetSize(glm::ivec2 size) { _target = size; }
    // Flushes GL between draw calls once at least `triangles` were drawn since the last flush; 0, the
    // default, flushes only where the frame ends (see kSoftwareHandOverTriangles).
    void SetHandOverTriangles(int triangles) { _handOverTriangles = std::max(triangles, 0); }
    int handOverTriangles() const { return _handOverTriangles; }
    void Render(const Engine& engine) override;
    const FrameCounts& lastFrame() const { return _counts; }

    struct Instance {
        glm::mat4 model{1.0f};
        Color color{1.0f};
        Color emission{0.0f};  // rgb; a carries the glossiness
    };
    struct DrawItem {
        const gl::GpuMesh* mesh = nullptr;
        std::uint32_t subMesh = 0;
        int queue = 0;
        glm::vec3 position{0.0f};  // for the far-to-near order of transparent items
        Instance instance;
    };
    // How large things show through one camera.
    struct ScreenSizer {
        glm::vec3 eye{0.0f}, forward{0.0f, 0.0f, 1.0f};
        float pixelsPerUnit = 0.0f;  // for something one unit in front of the camera
        ScreenSizer() = default;
        ScreenSizer(const Camera& camera, glm::ivec2 target);
        // Pixels across a ball of `radius` about `centre` (world space); infinite when not in front.
        float PixelsAcross(const glm::vec3& centre, float radius) const;
        // The same for an object placed by `model`, with `centre` and `halfSize` (the largest half size
        // of its box) in its own space; the model's largest scale applies to the size.
        float PixelsAcross(const glm::mat4& model, const glm::vec3& centre, float halfSize) const;
    };

private:
    GlSceneRenderer();
    // `sizer` (the first camera's) picks the level of detail of meshes that have one.
    void Collect(const RenderList& list, const ScreenSizer& sizer);
    void DrawCamera(const Camera& camera, const RenderList& list);
    // In the order given, or with `frontToBack` the groups nearest that camera first (opaque items).
    void DrawItems(const std::vector<const DrawItem*>& items, const ScreenSizer* frontToBack);
    // The lights as the shaders take them (at most kMaxLights).
    struct LightSet {
        glm::vec4 position[kMaxLights]{};  // xyz: position, or the direction toward a directional light; w: kind
        glm::vec4 color[kMaxLights]{};     // rgb: colour times intensity; a: range
        glm::vec4 spot[kMaxLights]{};      // xyz: the spot's direction; w: cosine of half its angle
        int count = 0;
    };
    static LightSet GatherLights(const Camera& camera, const RenderList& list);
    // Enough triangles since the last flush to flush again (see SetHandOverTriangles).
    bool HandOverDue() const;
    void HandOver();
    // Adds `item` to the batch as a disc when the camera drawing sees it that small.
    bool AddAsDisc(const DrawItem& item);

    struct Uniforms {
        int viewProjection = -1, cameraPosition = -1, ambient = -1, lightCount = -1, lightPosition = -1,
            lightColor = -1, lightSpot = -1;
    };

    // One program for any lights, one for the usual single directional light.
    struct Shading {
        std::unique_ptr<gl::GlProgram> program;
        Uniforms u;
        bool Build(std::string_view defines, std::string& error);
    };
    Shading _anyLights;
    Shading _oneDirectional;
    std::unique_ptr<gl::GlMeshCache> _meshes;
    std::unique_ptr<gl::GlParticles> _particles;
    std::unique_ptr<gl::GlStreamBuffer> _instances;
    std::unique_ptr<gl::GlMeshBatch> _batch;
    glm::ivec2 _target{1, 1};
    std::vector<DrawItem> _opaque;
    std::vector<DrawItem> _transparent;
    std::vector<Instance> _upload;  // reused from frame to frame
    FrameCounts _counts;
    int _handOverTriangles = 0;
    int _handedOver = 0;  // of this frame's triangles, those flushed
    // The camera drawing its opaque items, for the discs.
    struct DiscView {
        bool on = false;
        ScreenSizer sizer;
        glm::vec3 right{1.0f, 0.0f, 0.0f}, up{0.0f, 1.0f, 0.0f};
    };
    DiscView _disc;
};

}  // namespace engine
