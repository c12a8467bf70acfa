/*
 * Draws the whole scene for each camera in turn, first the opaque meshes and tubes, then the
 * translucent ones, then the particles. Render gathers the scene, and Collect turns renderers into
 * draw items once per frame; DrawCamera sets up clearing, lights and state, and hands ordered
 * items to DrawItems. That method cuts them into runs, where small meshes are merged on the CPU or
 * reduced to discs and larger ones are instanced. Items point into the mesh cache, so its EndFrame
 * must come after the last camera.
 */
#include "engine/render/desktop/GlSceneRenderer.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TubeRenderer.h"
#include "engine/render/desktop/Gl.h"
#include "engine/render/desktop/GlMeshBatch.h"
#include "engine/render/desktop/GlMeshCache.h"
#include "engine/render/desktop/GlParticles.h"
#include "engine/render/desktop/GlProgram.h"
#include "engine/render/desktop/GlStreamBuffer.h"

namespace engine {
namespace {

// The attribute locations must match gl::AttributeSlot, with the model matrix arriving as four
// columns. For the normal, a column of length 2 has a squared scale of 4, so a component of 1
// becomes 1/4 * 2 = 1/2, the inverse of the scale as wanted. The fragment shader normalizes the
// result.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
uniform mat4 uViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
// Flat: the same over a whole object, and a software GL then skips setting up their interpolation.
flat out vec4 vColor;
flat out vec4 vEmission;
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    mat3 m = mat3(model);
    // The inverse transpose of a rotation with scale: divide by each axis' squared scale.
    vec3 scale2 = max(vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2])), vec3(1e-12));
    vNormal = m * (aNormal / scale2);
    vWorldPosition = world.xyz;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProjection * world;
}
)";

// Glossiness travels in the alpha of the emission. The wrapped diffuse term is 1 facing the light,
// about 0.23 side-on and 0 once the cosine falls to -0.3. A point or spot light halfway through
// its range reaches (1 - 0.5) squared, or 0.25. The light's kind is a float, 0, 1 or 2, so the
// tests sit halfway between, at 0.5 and 1.5.
constexpr const char* kFragmentShader = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
flat in vec4 vColor;
flat in vec4 vEmission;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform vec4 uLightPosition[4];  // xyz: position, or the direction toward a directional light; w: kind
uniform vec4 uLightColor[4];     // rgb: colour times intensity; a: range
uniform vec4 uLightSpot[4];      // xyz: the spot's direction; w: cosine of half its angle
out vec4 fragColor;
vec3 gLight;
vec3 gHighlight;
// One light arriving from direction `l` with `color` times `reach`.
void Shade(vec3 l, vec3 color, float reach, vec3 n, vec3 v, float gloss, float shininess) {
    float ndl = dot(n, l);
    // Wrapped diffuse: the shaded side keeps some shape instead of going flat.
    gLight += color * (max(ndl * (1.0 / 1.3) + 0.3 / 1.3, 0.0) * reach);
    if (ndl > 0.0) {
        vec3 h = normalize(l + v);
        float nh = max(dot(n, h), 0.0);
        // Schlick's stand-in for pow(nh, shininess): a division instead of a logarithm and an exponential.
        gHighlight += color * (nh / (shininess - shininess * nh + nh) * gloss * reach);
    }
}
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPosition - vWorldPosition);
    float gloss = clamp(vEmission.a, 0.0, 1.0);
    float shininess = mix(8.0, 128.0, gloss);
    // A little more ambient from above than from below keeps shapes round without any light.
    gLight = uAmbient * (0.85 + 0.15 * n.y);
    gHighlight = vec3(0.0);
#ifdef ONE_DIRECTIONAL_LIGHT
    // The usual scene: no loop, no indexing, no distances. A software GL runs every branch of a
    // shader for every pixel, so this case is a program of its own rather than a branch.
    Shade(uLightPosition[0].xyz, uLightColor[0].rgb, 1.0, n, v, gloss, shininess);
#else
    for (int i = 0; i < 4; ++i) {
        if (i >= uLightCount) break;
        vec3 l = uLightPosition[i].xyz;
        float reach = 1.0;
        if (uLightPosition[i].w > 0.5) {
            vec3 d = uLightPosition[i].xyz - vWorldPosition;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float r = clamp(1.0 - dist / max(uLightColor[i].a, 1e-4), 0.0, 1.0);
            reach = r * r;
            if (uLightPosition[i].w > 1.5) {
                float c = uLightSpot[i].w;
                reach *= smoothstep(c, mix(c, 1.0, 0.25), dot(-l, uLightSpot[i].xyz));
            }
        }
        Shade(l, uLightColor[i].rgb, reach, n, v, gloss, shininess);
    }
#endif
    float edge = 1.0 - max(dot(n, v), 0.0);
    float rim = edge * edge * edge * 0.15;
    fragColor = vec4(vColor.rgb * (gLight + rim) + gHighlight + vEmission.rgb, vColor.a);
}
)";

// Packs what differs between objects into per-instance data, so objects with different materials
// can share a draw call.
GlSceneRenderer::Instance InstanceFor(const glm::mat4& model, const Material* material, const Color& tint) {
    GlSceneRenderer::Instance out;
    out.model = model;
    if (!material) {
        // A renderer without a material still shows, in a neutral grey.
        out.color = Color(0.8f, 0.8f, 0.8f, 1.0f) * tint;
        // The alpha of the emission is the glossiness, not an opacity.
        out.emission = Color(0.0f, 0.0f, 0.0f, GlSceneRenderer::kDefaultGlossiness);
        return out;
    }
    const Material::Shading& s = material->shading();
    out.color = s.color * tint;
    out.emission = Color(glm::vec3(s.emission), s.glossiness.value_or(GlSceneRenderer::kDefaultGlossiness));
    // A material can be blended without a translucent colour (a fade set up by render queue).
    if (!s.transparent) out.color.a = 1.0f;
    return out;
}

// The columns of the matrix are the scaled axes, so their lengths are the scales. Taking the
// largest keeps an unevenly scaled object from being judged too small.
float LargestScale(const glm::mat4& m) {
    return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// A target without height gets an aspect of 1 instead of a division by zero.
float AspectOf(glm::ivec2 target) {
    return target.y > 0 ? static_cast<float>(target.x) / static_cast<float>(target.y) : 1.0f;
}

// What to draw for `mesh` on `t`: its coarse build while that shows small enough.
const MeshPtr& DetailFor(const MeshPtr& mesh, const Transform& t, const GlSceneRenderer::ScreenSizer& sizer) {
    // Returns a reference to the caller's pointer or to the one inside the mesh, so nothing is
    // copied and the mesh must outlive the result.
    if (!mesh || !mesh->lowDetail) return mesh;
    const Bounds& b = mesh->bounds();
    const glm::vec3 e = b.extents();
    const float across = sizer.PixelsAcross(t.localToWorldMatrix(), b.center(), std::max({e.x, e.y, e.z}));
    return across < mesh->lowDetailBelowPixels ? mesh->lowDetail : mesh;
}

}  // namespace

// For a perspective camera, element [1][1] of the projection is the cotangent of half the vertical
// field of view. At 90 degrees it is 1, so a target 1080 pixels high gives 540 pixels per unit at
// depth 1.
GlSceneRenderer::ScreenSizer::ScreenSizer(const Camera& camera, glm::ivec2 target)
    : eye(camera.transform().position()),
      forward(camera.transform().forward()),
      pixelsPerUnit(camera.projectionMatrix(AspectOf(target))[1][1] * 0.5f * static_cast<float>(target.y)) {}

// The width in pixels of a ball. With 540 pixels per unit, a radius of 1 at depth 10 covers 2 * 1
// * 540 / 10 = 108 pixels.
float GlSceneRenderer::ScreenSizer::PixelsAcross(const glm::vec3& centre, float radius) const {
    const float depth = glm::dot(centre - eye, forward);
    // At or behind the eye the size counts as infinite, so every "small enough" test fails and the
    // full mesh is kept. The negation sends a NaN depth the same way.
    if (!(depth > 1e-3f)) return std::numeric_limits<float>::infinity();
    return 2.0f * radius * pixelsPerUnit / depth;
}

// Takes the centre and half size in the mesh's own space and brings both to world space first.
float GlSceneRenderer::ScreenSizer::PixelsAcross(const glm::mat4& model, const glm::vec3& centre,
                                                 float halfSize) const {
    return PixelsAcross(glm::vec3(model * glm::vec4(centre, 1.0f)), halfSize * LargestScale(model));
}

GlSceneRenderer::GlSceneRenderer()
    : _meshes(std::make_unique<gl::GlMeshCache>()),
      _instances(std::make_unique<gl::GlStreamBuffer>()),
      _batch(std::make_unique<gl::GlMeshBatch>()) {}

GlSceneRenderer::~GlSceneRenderer() = default;

// Both shading programs and the particles must build, or there is no renderer; the error then
// comes from the first that failed.
std::unique_ptr<GlSceneRenderer> GlSceneRenderer::Create(std::string& error) {
    std::unique_ptr<GlSceneRenderer> r(new GlSceneRenderer());
    if (!r->_anyLights.Build("", error) || !r->_oneDirectional.Build("#define ONE_DIRECTIONAL_LIGHT\n", error))
        return nullptr;
    r->_particles = gl::GlParticles::Create(error);
    if (!r->_particles) return nullptr;
    return r;
}

// Rebuilds both item lists for the frame. The sizer belongs to the first camera, so the detail
// level chosen here holds for the other cameras too.
void GlSceneRenderer::Collect(const RenderList& list, const ScreenSizer& sizer) {
    _opaque.clear();
    _transparent.clear();
    // Files one submesh under opaque or transparent by its material's render queue, whichever list
    // the renderer came from. Null meshes and empty submeshes are dropped, so later steps can rely
    // on a mesh and a nonzero index count.
    auto add = [this](const gl::GpuMesh* mesh, std::size_t sub, const Renderer& r, const Material* material,
                      const Color& tint) {
        if (!mesh || mesh->subMesh(sub).indexCount == 0) return;
        DrawItem item;
        item.mesh = mesh;
        item.subMesh = static_cast<std::uint32_t>(sub);
        item.queue = material ? material->renderQueue() : Material::kOpaqueQueue;
        item.position = r.transform().position();
        item.instance = InstanceFor(r.transform().localToWorldMatrix(), material, tint);
        (item.queue >= RenderList::kTransparentQueueStart ? _transparent : _opaque).push_back(item);
    };
    // The last material serves the submeshes beyond the list: with two materials, submesh 3 gets
    // material 1. Without materials the result is null, which InstanceFor handles.
    auto materialAt = [](const Renderer& r, std::size_t i) -> const Material* {
        const auto& m = r.sharedMaterials();
        return m.empty() ? nullptr : m[std::min(i, m.size() - 1)].get();
    };
    for (const auto* queue : {&list.opaque, &list.transparent}) {
        for (const Renderer* r : *queue) {
            // Renderers that are neither meshes nor tubes fall through both casts and are not
            // drawn here.
            if (const auto* mr = dynamic_cast<const MeshRenderer*>(r)) {
                const gl::GpuMesh* gpu = _meshes->Shared(DetailFor(mr->mesh, r->transform(), sizer));
                if (!gpu) continue;
                for (std::size_t i = 0; i < gpu->subMeshes.size(); ++i)
                    add(gpu, i, *r, materialAt(*r, i), colors::white);
            } else if (const auto* tube = dynamic_cast<const TubeRenderer*>(r)) {
                // A tube shows its first submesh only, and its own colour becomes the tint. The
                // pointer stays good as further tubes are uploaded, because the cache pools them
                // in a deque.
                add(_meshes->Transient(tube->mesh()), 0, *r, materialAt(*r, 0), tube->color());
            }
        }
    }
    // Opaque items need no order beyond their queue: grouping the small meshes together and the
    // others by mesh lets one draw call cover each group.
    std::stable_sort(_opaque.begin(), _opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Batched meshes go first so that they sit side by side; DrawItems merges neighbours only.
        if (a.mesh->batched() != b.mesh->batched()) return a.mesh->batched();
        // The order of the addresses means nothing; it just brings copies of the same mesh
        // together.
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.subMesh < b.subMesh;
    });
}

// Draws one frame into the current framebuffer at the size of _target. The counters start again
// from zero here and add up over all cameras.
void GlSceneRenderer::Render(const Engine& engine) {
    const RenderList list = RenderList::Gather(engine);
    _counts = {};
    // Must be reset along with the counts, since HandOverDue works on the difference between the
    // two.
    _handedOver = 0;
    _counts.cameras = static_cast<int>(list.cameras.size());
    glViewport(0, 0, _target.x, _target.y);
    // glClear leaves the depth buffer alone while depth writes are off, so they are turned on
    // first.
    glDepthMask(GL_TRUE);
    if (list.cameras.empty()) {
        glClearColor(kNoCameraColor.r, kNoCameraColor.g, kNoCameraColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        // Even a frame that draws nothing has to let the cache drop uploads of meshes that are
        // gone.
        _meshes->EndFrame();
        return;
    }
    Collect(list, ScreenSizer(*list.cameras.front(), _target));
    for (const Camera* camera : list.cameras) DrawCamera(*camera, list);
    glBindVertexArray(0);
    _meshes->EndFrame();
}

// Compiles one variant of the scene shader. The defines go before the body, where its #ifdef can
// see them, and GlProgram puts the version line ahead of both.
bool GlSceneRenderer::Shading::Build(std::string_view defines, std::string& error) {
    program = std::make_unique<gl::GlProgram>();
    if (!program->Build(kVertexShader, std::string(defines) + kFragmentShader, error)) return false;
    const gl::GlProgram& p = *program;
    // Filled by position, so the order must follow the members of Uniforms. Names the variant
    // compiles out give -1, which GL ignores when they are set.
    u = {p.Uniform("uViewProjection"), p.Uniform("uCameraPosition"), p.Uniform("uAmbient"),
         p.Uniform("uLightCount"),     p.Uniform("uLightPosition"),  p.Uniform("uLightColor"),
         p.Uniform("uLightSpot")};
    return true;
}

// Packs the lights into the arrays the shader reads. With no lights in the list, it makes up a
// white directional one that turns with the camera, so the count is at least 1.
GlSceneRenderer::LightSet GlSceneRenderer::GatherLights(const Camera& camera, const RenderList& list) {
    LightSet out;
    // These names refer to the members of out, so raising count below changes the result itself.
    auto& [position, color, spot, count] = out;
    for (const Light* light : list.lights) {
        // Lights past the limit are left out in list order, not by distance or brightness. The
        // limit has to agree with the array size in the fragment shader.
        if (count == kMaxLights) break;
        const Transform& t = light->transform();
        const glm::vec3 forward = t.forward();
        const float kind = light->type == LightType::Directional ? 0.0f : light->type == LightType::Point ? 1.0f : 2.0f;
        // The shader wants the direction toward a directional light, hence the minus sign; the
        // other kinds store where they stand.
        position[count] = kind == 0.0f ? glm::vec4(-forward, 0.0f) : glm::vec4(t.position(), kind);
        color[count] = glm::vec4(glm::vec3(light->finalColor()), light->range);
        // The angle is the full cone, so half of it is used: 60 degrees gives cos(30), about
        // 0.866. The shader then brightens from that edge up to about 0.9, a quarter of the way to
        // 1.
        spot[count] = glm::vec4(forward, std::cos(glm::radians(std::clamp(light->spotAngle, 1.0f, 179.0f)) * 0.5f));
        ++count;
    }
    if (list.lights.empty()) {
        // A scene without lights is lit from over the viewer's shoulder, so that it still reads.
        const glm::vec3 dir = camera.transform().rotation() * glm::normalize(glm::vec3(0.35f, -0.6f, 0.7f));
        position[0] = glm::vec4(-dir, 0.0f);
        color[0] = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
        count = 1;
    }
    return out;
}

// Draws the collected items as one camera sees them. Opaque items come first, so that their depth
// can hide the blended things drawn after them.
void GlSceneRenderer::DrawCamera(const Camera& camera, const RenderList& list) {
    switch (camera.clearFlags) {
        case CameraClearFlags::SolidColor: {
            const Color& c = camera.backgroundColor;
            glClearColor(c.r, c.g, c.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours already there, so this camera's picture lies on top of what was drawn
        // before.
        case CameraClearFlags::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
    const float aspect = AspectOf(_target);
    const glm::mat4 view = camera.worldToCameraMatrix();
    const glm::mat4 viewProjection = camera.projectionMatrix(aspect) * view;
    const glm::vec3 eye = camera.transform().position();

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward faces wind clockwise on screen in our left-handed frame (see Primitives.h).
    glFrontFace(GL_CW);

    const LightSet lights = GatherLights(camera, list);
    // A lone directional light has w = 0 and gets the variant without a loop. The light made up
    // for an unlit scene qualifies as well.
    const Shading& shading = lights.count == 1 && lights.position[0].w < 0.5f ? _oneDirectional : _anyLights;
    const Uniforms& u = shading.u;
    shading.program->Use();
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(eye));
    // The one-light variant has no such uniform; its location is -1 and the call does nothing.
    glUniform1i(u.lightCount, lights.count);
    glUniform4fv(u.lightPosition, kMaxLights, glm::value_ptr(lights.position[0]));
    glUniform4fv(u.lightColor, kMaxLights, glm::value_ptr(lights.color[0]));
    glUniform4fv(u.lightSpot, kMaxLights, glm::value_ptr(lights.spot[0]));
    glUniform3fv(u.ambient, 1, glm::value_ptr(glm::vec3(list.ambientLight)));

    // The rows of the view matrix's rotation are the camera's axes in world space. glm indexes by
    // column first, so a row is read across the columns.
    const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
    const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
    std::vector<const DrawItem*> order;
    order.reserve(_opaque.size() + _transparent.size());
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const DrawItem& item : _opaque) order.push_back(&item);
    const ScreenSizer near(camera, _target);
    // Discs are allowed for the opaque pass only and are switched off straight after it;
    // translucent items keep their real shape.
    _disc = {true, near, right, up};
    DrawItems(order, &near);
    _disc.on = false;

    if (!_transparent.empty()) {
        order.clear();
        for (const DrawItem& item : _transparent) order.push_back(&item);
        // Within a queue the farthest goes first, as blending needs. Depth is measured along the
        // view direction from the object's position, and ties keep the order they were collected
        // in.
        std::stable_sort(order.begin(), order.end(), [&](const DrawItem* a, const DrawItem* b) {
            if (a->queue != b->queue) return a->queue < b->queue;
            return glm::dot(a->position - eye, near.forward) > glm::dot(b->position - eye, near.forward);
        });
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Translucent surfaces are still tested against the opaque depth but write none, so they
        // do not hide one another.
        glDepthMask(GL_FALSE);
        // Passing null keeps the back-to-front order just made; sorting the runs by nearness would
        // undo it.
        DrawItems(order, nullptr);
        glDepthMask(GL_TRUE);
    }

    _counts.particles += _particles->Draw(list.particleSystems, viewProjection, right, up);
    if (_counts.particles > 0) ++_counts.drawCalls;
    // Undoes what the particles changed. Depth writes matter most, as the next camera's clear
    // depends on them.
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

// A threshold of zero turns handing over off. With a threshold of 10000 and the last one at 8000
// triangles, the next is due at 18000.
bool GlSceneRenderer::HandOverDue() const {
    return _handOverTriangles > 0 && _counts.triangles - _handedOver >= _handOverTriangles;
}

// glFlush sends the queued commands on their way without waiting for them to finish, so the GL can
// work while the CPU prepares the next run.
void GlSceneRenderer::HandOver() {
    glFlush();
    _handedOver = _counts.triangles;
    ++_counts.handOvers;
}

// Puts a disc in the batch in place of an item that covers few pixels. Returns false, with nothing
// added, when the caller must draw the real mesh.
bool GlSceneRenderer::AddAsDisc(const DrawItem& item) {
    // A disc carries a single colour, so it can stand only for a mesh with one submesh.
    if (!_disc.on || item.mesh->subMeshes.size() != 1) return false;
    const glm::mat4& m = item.instance.model;
    const glm::vec3 centre(m * glm::vec4(item.mesh->boundsCentre, 1.0f));
    const float radius = item.mesh->boundsRadius * LargestScale(m);
    // Negated so that a NaN size keeps the mesh, as an infinite one does.
    if (!(_disc.sizer.PixelsAcross(centre, radius) < kDiscBelowPixels)) return false;
    const glm::vec3 toEye = -_disc.sizer.forward;
    if (item.mesh->flatAlongZ) {
        // A patch lies in its own plane, on the side the viewer sees, its rim rounded a little.
        const glm::vec3 half = item.mesh->boundsHalf;
        glm::vec3 normal = glm::vec3(m[2]);
        // Needs the column at its full length, so it comes before the normalizing. With a Z scale
        // of 2 and a half size of 0.1, the disc moves 0.2 out from the centre, to the patch's
        // surface.
        const float thickness = glm::length(normal) * half.z;
        // A Z axis scaled to nothing has no direction to normalize, so the disc faces the viewer
        // instead.
        normal = glm::length(normal) > 0.0f ? glm::normalize(normal) : toEye;
        if (glm::dot(normal, toEye) < 0.0f) normal = -normal;
        _batch->AddDisc(centre + normal * thickness, glm::vec3(m[0]) * half.x, glm::vec3(m[1]) * half.y, normal,
                        0.45f, item.instance.color, item.instance.emission);
        return true;
    }
    // Anything else shows as the front of a ball: half a radius toward the viewer meets the depth test.
    _batch->AddDisc(centre + toEye * (0.5f * radius), _disc.right * radius, _disc.up * radius, toEye, 0.82f,
                    item.instance.color, item.instance.emission);
    return true;
}

// Draws the items in three steps: cut them into runs, upload the instances of all runs at once,
// then issue one draw per run. With a sizer the runs are reordered nearest first; without one the
// given order stands.
void GlSceneRenderer::DrawItems(const std::vector<const DrawItem*>& items, const ScreenSizer* frontToBack) {
    if (items.empty()) return;
    // Runs of neighbours drawn in one call: small meshes of any kind, or copies of one mesh's submesh.
    struct Run {
        // Items [first, end) form the run, and instanceBase is where its instances start in
        // _upload. A batched run adds no instances and does not use it.
        std::size_t first, end, instanceBase;
        float depth;  // of its nearest item
    };
    std::vector<Run> runs;
    for (std::size_t first = 0; first < items.size();) {
        const DrawItem& head = *items[first];
        std::size_t end = first + 1;
        // Merged vertices carry their own transform and colours, so different small meshes can
        // share a run. An instanced run has to stay with one mesh and one submesh.
        if (head.mesh->batched()) {
            while (end < items.size() && items[end]->mesh->batched()) ++end;
        } else {
            while (end < items.size() && items[end]->mesh == head.mesh && items[end]->subMesh == head.subMesh) ++end;
        }
        float depth = 0.0f;
        if (frontToBack) {
            depth = std::numeric_limits<float>::max();
            for (std::size_t i = first; i < end; ++i)
                depth = std::min(depth, glm::dot(items[i]->position - frontToBack->eye, frontToBack->forward));
        }
        runs.push_back({first, end, 0, depth});
        first = end;
    }
    // Near things first: the depth test then spares the shading of what they hide.
    if (frontToBack)
        std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.depth < b.depth; });
    _upload.clear();
    for (Run& run : runs) {
        // Set only after the sort, so the instances lie in the order the runs are drawn.
        run.instanceBase = _upload.size();
        if (!items[run.first]->mesh->batched())
            for (std::size_t i = run.first; i < run.end; ++i) _upload.push_back(items[i]->instance);
    }
    // One upload serves every run; each finds its part through an offset, so the buffer is not
    // rewritten between draws.
    if (!_upload.empty()) _instances->Upload(_upload.data(), _upload.size() * sizeof(Instance));

    for (const Run& run : runs) {
        // Checked between runs only, so a single large run can go well past the threshold.
        if (HandOverDue()) HandOver();
        const DrawItem& head = *items[run.first];
        ++_counts.drawCalls;
        _counts.instances += static_cast<int>(run.end - run.first);
        if (head.mesh->batched()) {
            _batch->Clear();
            for (std::size_t i = run.first; i < run.end; ++i) {
                const DrawItem& item = *items[i];
                // Tried first, as a disc costs far fewer vertices; the mesh's own triangles are
                // added only when it is refused.
                if (AddAsDisc(item)) {
                    _counts.triangles += gl::GlMeshBatch::kDiscTriangles;
                    continue;
                }
                const Mesh::SubMesh range = item.mesh->subMesh(item.subMesh);
                _batch->Add(*item.mesh, range, item.instance.model, item.instance.color, item.instance.emission);
                _counts.triangles += static_cast<int>(range.indexCount / 3);
            }
            _batch->Draw();
            continue;
        }
        for (std::size_t i = run.first; i < run.end; ++i)
            _counts.triangles += static_cast<int>(items[i]->mesh->subMesh(items[i]->subMesh).indexCount / 3);
        const gl::GpuMesh& mesh = *head.mesh;
        glBindVertexArray(mesh.vao);
        // The pointers set below take their data from the buffer bound now, and they are stored in
        // the vertex array bound just above.
        _instances->Bind();
        // Where this run's instances begin, in bytes. Shifting the pointers by it lets the plain
        // instanced draw start partway through the buffer.
        const std::size_t base = run.instanceBase * sizeof(Instance);
        // A matrix attribute takes one slot per column, each a vec4 further into the instance.
        for (unsigned column = 0; column < 4; ++column)
            glVertexAttribPointer(
                gl::kModelSlot + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                reinterpret_cast<void*>(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
        glVertexAttribPointer(gl::kColorSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, color)));
        glVertexAttribPointer(gl::kEmissionSlot, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<void*>(base + offsetof(Instance, emission)));
        const Mesh::SubMesh range = mesh.subMesh(head.subMesh);
        // The index offset is given in bytes: a submesh starting at index 300 begins at byte 1200.
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<void*>(static_cast<std::size_t>(range.indexStart) * sizeof(std::uint32_t)),
            static_cast<GLsizei>(run.end - run.first));
    }
}

}  // namespace engine
