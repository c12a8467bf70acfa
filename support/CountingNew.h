#pragma once

// Counts every call of the global operator new, for the tests and benchmarks that check a hot path
// allocates nothing. It replaces the program's operator new and delete: include it in exactly one
// source file of a program.

#include <atomic>
#include <cstdlib>
#include <new>

#pragma GCC diagnostic push
// GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace counting_new {
inline std::atomic<long> calls{0};
// Calls of operator new so far.
inline long Count() { return calls.load(std::memory_order_relaxed); }
}  // namespace counting_new

void* operator new(std::size_t n) {
    counting_new::calls.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// The nothrow forms too (std::stable_sort's buffer comes from one): left to the library, they would
// hand out memory that the replaced delete below frees with free.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    counting_new::calls.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& tag) noexcept { return operator new(n, tag); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

#pragma GCC diagnostic pop
