#include "engine/render/desktop/GlMeshCache.h"

#include <algorithm>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/render/Primitives.h"
#include "engine/render/desktop/Gl.h"

namespace engine::gl {
namespace {

// Broken meshes are reported once per name, not once per frame.
void ReportBadMesh(const Mesh& mesh, const char* why) {
    static std::unordered_set<std::string> reported;
    if (reported.insert(mesh.name + why).second) LogWarning("Renderer:: mesh '" + mesh.name + "' " + why);
}

void CreateObjects(GpuMesh& gpu) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glGenBuffers(1, &gpu.ibo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    const GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(kPositionSlot);
    glVertexAttribPointer(kPositionSlot, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(kNormalSlot);
    glVertexAttribPointer(kNormalSlot, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    for (unsigned slot = kModelSlot; slot <= kEmissionSlot; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);  // recorded in the vertex array
    glBindVertexArray(0);
}

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, entry] : _shared) Release(entry.gpu);
    for (GpuMesh& gpu : _transient) Release(gpu);
}

void GlMeshCache::Release(GpuMesh& gpu) {
    if (gpu.vao) glDeleteVertexArrays(1, &gpu.vao);
    if (gpu.vbo) glDeleteBuffers(1, &gpu.vbo);
    if (gpu.ibo) glDeleteBuffers(1, &gpu.ibo);
    gpu = {};
}

bool GlMeshCache::Upload(const Mesh& source, GpuMesh& gpu) {
    const std::size_t vertexCount = source.vertices.size();
    if (vertexCount == 0 || source.indices.size() < 3) return false;

    // A mesh without (or with the wrong number of) normals gets smooth ones.
    const Mesh* mesh = &source;
    Mesh withNormals;
    if (source.normals.size() != vertexCount) {
        withNormals.vertices = source.vertices;
        withNormals.indices = source.indices;
        withNormals.indices.resize(withNormals.indices.size() / 3 * 3);
        std::replace_if(
            withNormals.indices.begin(), withNormals.indices.end(), [&](std::uint32_t i) { return i >= vertexCount; },
            0u);
        Primitives::RecalculateNormals(withNormals);
        mesh = &withNormals;
    }

    // Built in the mesh's own CPU copy, which keeps its room: a small mesh uploaded again every frame
    // (a rope's tube) allocates nothing once it has been drawn.
    std::vector<float>& vertices = gpu.cpuVertices;
    vertices.clear();
    vertices.reserve(vertexCount * 6);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const glm::vec3& p = mesh->vertices[i];
        const glm::vec3& n = mesh->normals[i];
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    }
    // An index past the vertices would read outside the buffer: its triangle collapses to a point.
    std::vector<std::uint32_t>& indices = gpu.cpuIndices;
    indices.assign(source.indices.begin(), source.indices.begin() + source.indices.size() / 3 * 3);
    bool outOfRange = false;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        if (indices[t] < vertexCount && indices[t + 1] < vertexCount && indices[t + 2] < vertexCount) continue;
        indices[t] = indices[t + 1] = indices[t + 2] = 0;
        outOfRange = true;
    }
    if (outOfRange) ReportBadMesh(source, "has indices past its vertices; those triangles are not drawn");

    if (!gpu.vao) CreateObjects(gpu);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    gpu.indexCount = static_cast<std::uint32_t>(indices.size());
    if (vertexCount <= GpuMesh::kBatchVertices) {
        const Bounds& b = source.bounds();
        const glm::vec3 e = b.extents();
        gpu.boundsCentre = b.center();
        gpu.boundsRadius = std::max({e.x, e.y, e.z});
        gpu.boundsHalf = e;
        gpu.flatAlongZ = e.z < 0.6f * std::min(e.x, e.y);
    } else {
        // Only batched meshes keep a CPU copy (an empty one says the mesh is drawn on its own).
        std::vector<float>().swap(gpu.cpuVertices);
        std::vector<std::uint32_t>().swap(gpu.cpuIndices);
    }
    gpu.subMeshes.clear();
    for (std::size_t i = 0; i < source.subMeshCount(); ++i) {
        Mesh::SubMesh range = source.subMesh(i);
        range.indexStart = std::min(range.indexStart, gpu.indexCount);
        range.indexCount = std::min(range.indexCount, gpu.indexCount - range.indexStart);
        gpu.subMeshes.push_back(range);
    }
    return true;
}

const GpuMesh* GlMeshCache::Shared(const MeshPtr& mesh) {
    if (!mesh) return nullptr;
    Entry& entry = _shared[mesh.get()];
    // The same address may belong to a new mesh once the old one is gone.
    const bool same = entry.owner.lock() == mesh;
    if (!same || entry.version != mesh->version) {
        entry.owner = mesh;
        entry.version = mesh->version;
        if (!Upload(*mesh, entry.gpu)) entry.gpu.indexCount = 0;
    }
    return entry.gpu.indexCount ? &entry.gpu : nullptr;
}

const GpuMesh* GlMeshCache::Transient(const Mesh& mesh) {
    if (_transientUsed == _transient.size()) _transient.emplace_back();
    GpuMesh& gpu = _transient[_transientUsed];
    if (!Upload(mesh, gpu)) return nullptr;
    ++_transientUsed;
    return &gpu;
}

void GlMeshCache::EndFrame() {
    for (auto it = _shared.begin(); it != _shared.end();) {
        if (it->second.owner.expired()) {
            Release(it->second.gpu);
            it = _shared.erase(it);
        } else {
            ++it;
        }
    }
    _transientUsed = 0;
}

}  // namespace engine::gl
