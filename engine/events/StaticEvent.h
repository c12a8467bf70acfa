#pragma once

#include "engine/events/Event.h"
#include "engine/events/Tracer.h"

#include <string_view>
#include <vector>

namespace engine {

// Every StaticEvent links itself into one list at static initialisation, so tests can check that a
// torn-down scene left no subscription behind.
class StaticEventBase {
public:
    explicit StaticEventBase(std::string_view name);
    StaticEventBase(const StaticEventBase&) = delete;
    StaticEventBase& operator=(const StaticEventBase&) = delete;
    virtual ~StaticEventBase();

    std::string_view name() const { return _name; }
    virtual std::size_t handlerCount() const = 0;
    virtual void Clear() = 0;

    // Names of the events that hold more than their no-op handler.
    static std::vector<std::string_view> EventsWithSubscribers();
    static std::size_t registeredCount();

private:
    std::string_view _name;
    StaticEventBase* _next = nullptr;
    StaticEventBase* _prev = nullptr;
    static inline StaticEventBase* _head = nullptr;  // constant-initialised before any static event
};

// A class-wide event "Owner.Event". Declare it in the owning class:
//
//     static inline StaticEvent<int, const StageConfig&> RequestStageSpawn{"StagesController.RequestStageSpawn"};
//
// Subscribe when created, unsubscribe the same (receiver, member) pair when destroyed.
template <class... Args>
class StaticEvent final : public StaticEventBase {
public:
    explicit StaticEvent(std::string_view name) : StaticEventBase(name) {}

    template <class T, class M>
    void Subscribe(T* receiver, M T::*member) { _event.Subscribe(receiver, member); }
    template <class T, class M>
    void Unsubscribe(T* receiver, M T::*member) { _event.Unsubscribe(receiver, member); }
    void Subscribe(void (*fn)(Args...)) { _event.Subscribe(fn); }
    void Unsubscribe(void (*fn)(Args...)) { _event.Unsubscribe(fn); }

    template <class... A>
    void Raise(A&&... args) const {
        if (Tracer::on()) [[unlikely]]
            Tracer::Write(name(), args...);
        _event.Raise(std::forward<A>(args)...);
    }

    std::size_t handlerCount() const override { return _event.handlerCount(); }
    void Clear() override { _event.Clear(); }

private:
    Event<Args...> _event;
};

}  // namespace engine
