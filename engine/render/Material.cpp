/*
 * Stores properties by name and hands drawing a cached summary of them. The setters bump a
 * version; shading() compares it with the version its cache was built from and repeats the name
 * lookups only when the two differ. The transparency and queue queries go through the same cache,
 * so they follow colour changes too.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::string name, const Color& color) : _name(std::move(name)) {
    _colors.emplace(kColor, color);
    _colors.emplace(kEmissionColor, colors::black);
}

void Material::SetColor(std::string_view property, const Color& c) {
    auto it = _colors.find(property);
    if (it == _colors.end())
        _colors.emplace(std::string(property), c);
    else
        it->second = c;
    ++_version;
}

Color Material::GetColor(std::string_view property) const {
    auto it = _colors.find(property);
    return it == _colors.end() ? colors::clear : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    auto it = _floats.find(property);
    if (it == _floats.end())
        _floats.emplace(std::string(property), value);
    else
        it->second = value;
    ++_version;
}

float Material::GetFloat(std::string_view property) const {
    auto it = _floats.find(property);
    return it == _floats.end() ? 0.0f : it->second;
}

bool Material::HasProperty(std::string_view property) const {
    return _colors.find(property) != _colors.end() || _floats.find(property) != _floats.end();
}

bool Material::transparent() const { return shading().transparent; }

int Material::renderQueue() const { return shading().renderQueue; }

const Material::Shading& Material::shading() const {
    if (_shadingVersion == _version) return _shading;
    Shading& s = _shading;
    s.color = color();
    s.emission = GetColor(kEmissionColor);
    // Left empty when unset, so a reader can tell a missing value from a stored 0.
    s.glossiness = HasProperty(kGlossiness) ? std::optional<float>(GetFloat(kGlossiness)) : std::nullopt;
    s.transparent = _transparent ? *_transparent : s.color.a < 1.0f;
    // An explicit queue wins over transparency. With neither override set, a main colour of alpha
    // 0.5 gives transparent and queue 3000.
    s.renderQueue = _renderQueue ? *_renderQueue : s.transparent ? kTransparentQueue : kOpaqueQueue;
    _shadingVersion = _version;
    return s;
}

MaterialPtr Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    copy->_version = 1;
    // Zero matches no version, so the first shading() call on the copy rebuilds.
    copy->_shadingVersion = 0;  // its versions count again from 1
    return copy;
}

}  // namespace engine
