#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {

// A handler: who receives the call and which member function (or free function) runs. Two entries
// are the same subscription when receiver and function are the same.
template <class... Args>
struct Handler {
    using Invoke = void (*)(const Handler&, Args...);
    static constexpr std::size_t kFnSize = 16;  // big enough for any member function pointer

    void* receiver = nullptr;
    unsigned char fn[kFnSize]{};  // read and written with memcpy only
    Invoke invoke = nullptr;

    bool Same(const Handler& o) const {
        return receiver == o.receiver && invoke == o.invoke && std::memcmp(fn, o.fn, kFnSize) == 0;
    }
};

// The handler list, shared between the event and every raise in progress. Subscribing copies it
// (and allocates); raising only takes a reference, so a raise sees the list as it stood when it began.
template <class... Args>
struct HandlerList {
    std::size_t refs = 1;
    std::size_t count = 0;
    std::size_t capacity = 0;
    Handler<Args...>* items() { return reinterpret_cast<Handler<Args...>*>(this + 1); }

    static HandlerList* Make(std::size_t capacity) {
        void* raw = ::operator new(sizeof(HandlerList) + capacity * sizeof(Handler<Args...>));
        auto* list = new (raw) HandlerList();
        list->capacity = capacity;
        return list;
    }
    static void Release(HandlerList* list) {
        if (list && --list->refs == 0) {
            list->~HandlerList();
            ::operator delete(list);
        }
    }
};

template <class... Args>
void NoOp(const Handler<Args...>&, Args...) {}

}  // namespace detail

// A typed list of handlers. Starts with one no-op handler, so raising never meets an empty list.
// Used directly for events that belong to one object (a fragment's Peeled, a window's Opened);
// StaticEvent adds a name and the tracer for the class-wide ones.
template <class... Args>
class Event {
public:
    using HandlerT = detail::Handler<Args...>;
    using List = detail::HandlerList<Args...>;

    Event() : _list(List::Make(4)) { _list->items()[_list->count++] = NoOpHandler(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { List::Release(_list); }

    template <class T, class M>
    void Subscribe(T* receiver, M T::*member) {
        Add(MakeMember(receiver, member));
    }
    template <class T, class M>
    void Unsubscribe(T* receiver, M T::*member) {
        Remove(MakeMember(receiver, member));
    }
    // Free functions (no receiver): identified by the function alone.
    void Subscribe(void (*fn)(Args...)) { Add(MakeFree(fn)); }
    void Unsubscribe(void (*fn)(Args...)) { Remove(MakeFree(fn)); }

    // Calls every handler of the list as it stood now, in subscription order. Allocates nothing.
    template <class... A>
    void Raise(A&&... args) const {
        List* list = _list;
        ++list->refs;
        HandlerT* h = list->items();
        for (std::size_t i = 0, n = list->count; i < n; ++i) h[i].invoke(h[i], args...);
        List::Release(list);
    }

    // Handlers, the no-op one included.
    std::size_t handlerCount() const { return _list->count; }
    // Back to the single no-op handler.
    void Clear() {
        List* fresh = List::Make(4);
        fresh->items()[fresh->count++] = NoOpHandler();
        List::Release(std::exchange(_list, fresh));
    }

private:
    static HandlerT NoOpHandler() {
        HandlerT h;
        h.invoke = &detail::NoOp<Args...>;
        return h;
    }

    template <class T, class M>
    static HandlerT MakeMember(T* receiver, M T::*member) {
        using Pmf = M T::*;
        static_assert(std::is_member_function_pointer_v<Pmf>);
        static_assert(sizeof(Pmf) <= HandlerT::kFnSize);
        HandlerT h;
        h.receiver = receiver;
        std::memcpy(h.fn, &member, sizeof(Pmf));
        h.invoke = [](const HandlerT& self, Args... args) {
            Pmf pmf;
            std::memcpy(&pmf, self.fn, sizeof(Pmf));
            (static_cast<T*>(self.receiver)->*pmf)(std::forward<Args>(args)...);
        };
        return h;
    }
    static HandlerT MakeFree(void (*fn)(Args...)) {
        HandlerT h;
        std::memcpy(h.fn, &fn, sizeof(fn));
        h.invoke = [](const HandlerT& self, Args... args) {
            void (*f)(Args...);
            std::memcpy(&f, self.fn, sizeof(f));
            f(std::forward<Args>(args)...);
        };
        return h;
    }

    // Copy-on-write: a raise in progress keeps the old list alive.
    List* Writable(std::size_t needed) {
        if (_list->refs == 1 && _list->capacity >= needed) return _list;
        List* copy = List::Make(needed > _list->capacity ? needed * 2 : _list->capacity);
        std::memcpy(static_cast<void*>(copy->items()), _list->items(), _list->count * sizeof(HandlerT));
        copy->count = _list->count;
        List::Release(std::exchange(_list, copy));
        return _list;
    }
    void Add(const HandlerT& h) {
        List* list = Writable(_list->count + 1);
        list->items()[list->count++] = h;
    }
    void Remove(const HandlerT& h) {
        HandlerT* items = _list->items();
        for (std::size_t i = 0; i < _list->count; ++i) {
            if (!items[i].Same(h)) continue;
            List* list = Writable(_list->count);
            items = list->items();
            std::memmove(static_cast<void*>(items + i), items + i + 1, (list->count - i - 1) * sizeof(HandlerT));
            --list->count;
            return;
        }
    }

    List* _list;
};

}  // namespace engine
