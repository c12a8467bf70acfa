#pragma once

#include <cstddef>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine::di {

class Installer;

// Hands configuration assets to the components of a scene: the scene calls each component's Inject
// with it right before Awake, and the component takes what it needs:
//
//     void Inject(const di::Container& c) override { c.Fill(_config); }   // const GoldConfig* _config
//
// The container holds pointers only. The assets (kept by the AssetStore, or by a test) must outlive
// every scene that uses the container; binding a temporary does not compile.
//
// One binding per type: binding a type again replaces the earlier binding, so a test or a debug
// build can override one asset after the regular installers ran. A single asset T and a list of T
// are different bindings.
class Container {
public:
    // Read-only binding: components get a const pointer, and a writable request for T finds nothing.
    template <class T>
    void Bind(const T& asset) {
        Set(typeid(T), &asset, nullptr);
    }
    template <class T>
    void Bind(const T&&) = delete;

    // For the few shared records that a component rewrites at run time (the stage list); the write is
    // seen by every holder of the record until the process ends.
    template <class T>
    void BindWritable(T& asset) {
        static_assert(!std::is_const_v<T>, "a writable binding needs a non-const asset");
        Set(typeid(T), &asset, &asset);
    }

    template <class T>
    void BindList(const std::vector<T>& list) {
        Bind(list);
    }
    template <class T>
    void BindList(const std::vector<T>&&) = delete;

    // Null when T is not bound.
    template <class T>
    const T* Resolve() const {
        const Binding* b = Find(typeid(T));
        return b ? static_cast<const T*>(b->asset) : nullptr;
    }
    template <class T>
    const std::vector<T>* ResolveList() const {
        return Resolve<std::vector<T>>();
    }
    // Null when T is not bound, or bound read-only.
    template <class T>
    T* ResolveWritable() const {
        const Binding* b = Find(typeid(T));
        return b ? static_cast<T*>(b->writable) : nullptr;
    }
    template <class T>
    bool IsBound() const {
        return Find(typeid(T)) != nullptr;
    }

    // Sets a component's configuration field to the bound asset (null when none); true when one was
    // bound. A `const T*` field takes any binding, a `T*` field only a writable one.
    template <class T>
    bool Fill(const T*& field) const {
        field = Resolve<T>();
        return field != nullptr;
    }
    template <class T>
    bool Fill(T*& field) const {
        field = ResolveWritable<T>();
        return field != nullptr;
    }

    // Runs the installer's InstallBindings against this container.
    void Install(Installer& installer);

    std::size_t size() const { return _bindings.size(); }
    void Clear() { _bindings.clear(); }

private:
    struct Binding {
        const void* asset;
        void* writable;  // same address as asset, or null for a read-only binding
    };

    void Set(std::type_index type, const void* asset, void* writable) { _bindings[type] = Binding{asset, writable}; }
    const Binding* Find(std::type_index type) const {
        auto it = _bindings.find(type);
        return it == _bindings.end() ? nullptr : &it->second;
    }

    std::unordered_map<std::type_index, Binding> _bindings;
};

}  // namespace engine::di
