/*
 * Keeps the events in a doubly linked list threaded through their own pointers: construction
 * pushes at the head, destruction unlinks, and the two queries walk it newest first.
 */
#include "engine/events/StaticEvent.h"

namespace engine {

StaticEventBase::StaticEventBase(std::string_view name) : _name(name), _next(_head) {
    if (_head) _head->_prev = this;
    _head = this;
}

StaticEventBase::~StaticEventBase() {
    // With no predecessor, this event is the head.
    if (_prev) _prev->_next = _next;
    else _head = _next;
    if (_next) _next->_prev = _prev;
}

std::vector<std::string_view> StaticEventBase::EventsWithSubscribers() {
    std::vector<std::string_view> out;
    for (StaticEventBase* e = _head; e; e = e->_next)
        if (e->handlerCount() > 1) out.push_back(e->name());
    return out;
}

std::size_t StaticEventBase::registeredCount() {
    std::size_t n = 0;
    for (StaticEventBase* e = _head; e; e = e->_next) ++n;
    return n;
}

}  // namespace engine
