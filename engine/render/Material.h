#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

// Named shading properties shared by every renderer that holds the same pointer. Colours and floats
// are looked up by property name ("_Color", "_EmissionColor", "_Glossiness"...). A new material
// has "_Color" (its main colour) and "_EmissionColor" (black).
class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmissionColor = "_EmissionColor";
    static constexpr std::string_view kGlossiness = "_Glossiness";

    explicit Material(std::string name = "Default", const Color& color = colors::white);
    static MaterialPtr Create(std::string name, const Color& color = colors::white) {
        return std::make_shared<Material>(std::move(name), color);
    }

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The main colour, "_Color".
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }

    // Setting a property that does not exist adds it. Reading a missing colour gives (0, 0, 0, 0),
    // a missing float 0.
    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    bool HasProperty(std::string_view property) const;
    const std::map<std::string, Color, std::less<>>& colorProperties() const { return _colors; }
    const std::map<std::string, float, std::less<>>& floatProperties() const { return _floats; }

    // Transparent materials are blended and drawn after the opaque ones. Unless set explicitly, a
    // material is transparent while the alpha of its main colour is below 1.
    bool transparent() const;
    void SetTransparent(std::optional<bool> value) {
        _transparent = value;
        ++_version;
    }

    // Draw order: lower first. Unless set, kOpaqueQueue or kTransparentQueue by transparency.
    int renderQueue() const;
    void SetRenderQueue(std::optional<int> queue) {
        _renderQueue = queue;
        ++_version;
    }

    // Bumped on every change, so a backend can skip re-uploading unchanged materials.
    std::uint64_t version() const { return _version; }

    // What drawing reads of a material every frame for every renderer holding it, looked up by name
    // only once after each change: thousands of pieces share a handful of materials.
    struct Shading {
        Color color;     // "_Color"
        Color emission;  // "_EmissionColor"
        std::optional<float> glossiness;  // "_Glossiness", when set
        bool transparent = false;
        int renderQueue = kOpaqueQueue;
    };
    const Shading& shading() const;

    // A separate copy named "<name> (Instance)"; changes to it touch no other renderer.
    MaterialPtr Clone() const;

private:
    std::string _name;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _floats;
    std::optional<bool> _transparent;
    std::optional<int> _renderQueue;
    std::uint64_t _version = 1;
    mutable Shading _shading;
    mutable std::uint64_t _shadingVersion = 0;  // of _version when _shading was worked out; 0: never
};

}  // namespace engine
