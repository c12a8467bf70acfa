#include "engine/physics/bullet/BulletAllocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {

// Classes of 32 bytes to 1 MiB, doubling; anything larger goes to the heap and back directly.
constexpr int kClasses = 16;
constexpr std::size_t kSmallest = 32;
constexpr std::uint32_t kUnpooled = 0xFFu;
// Before each block: its class, padded so that the block keeps the heap's 16-byte alignment.
constexpr std::size_t kHeader = 16;
// A class with no block left takes this much from the heap at once, cut into blocks. Bodies made in
// play keep their blocks, so the arrays that come and go would otherwise find the list empty now and
// then; a slab makes that a rare event rather than a steady trickle.
constexpr std::size_t kSlab = 64 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::mutex mutex;
    FreeBlock* free[kClasses] = {};
    long fromHeap = 0;
};

Pools& ThePools() {
    static Pools* pools = new Pools;  // never destroyed: Bullet may free blocks during static teardown
    return *pools;
}

int ClassOf(std::size_t size) {
    std::size_t capacity = kSmallest;
    for (int c = 0; c < kClasses; ++c, capacity <<= 1)
        if (size <= capacity) return c;
    return -1;
}

unsigned char* Stamp(unsigned char* raw, std::uint32_t c) {
    *reinterpret_cast<std::uint32_t*>(raw) = c;
    return raw + kHeader;
}

// The caller holds the lock; the class's list is empty.
void* Refill(Pools& pools, int c) {
    const std::size_t stride = kHeader + (kSmallest << c);
    const std::size_t count = stride < kSlab ? kSlab / stride : 1;
    auto* slab = static_cast<unsigned char*>(std::malloc(stride * count));
    if (!slab) return nullptr;
    ++pools.fromHeap;
    // The slab is never handed back: its blocks go round the list for as long as the program runs.
    for (std::size_t i = 1; i < count; ++i) {
        auto* block = reinterpret_cast<FreeBlock*>(Stamp(slab + i * stride, static_cast<std::uint32_t>(c)));
        block->next = pools.free[c];
        pools.free[c] = block;
    }
    return Stamp(slab, static_cast<std::uint32_t>(c));
}

void* Allocate(std::size_t size) {
    const int c = ClassOf(size);
    Pools& pools = ThePools();
    if (c < 0) {
        auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + size));
        if (!raw) return nullptr;
        std::lock_guard<std::mutex> lock(pools.mutex);
        ++pools.fromHeap;
        return Stamp(raw, kUnpooled);
    }
    std::lock_guard<std::mutex> lock(pools.mutex);
    if (FreeBlock* block = pools.free[c]) {
        pools.free[c] = block->next;
        return block;
    }
    return Refill(pools, c);
}

void Release(void* memory) {
    if (!memory) return;
    auto* raw = static_cast<unsigned char*>(memory) - kHeader;
    const std::uint32_t c = *reinterpret_cast<const std::uint32_t*>(raw);
    if (c == kUnpooled) {
        std::free(raw);
        return;
    }
    Pools& pools = ThePools();
    std::lock_guard<std::mutex> lock(pools.mutex);
    auto* block = static_cast<FreeBlock*>(memory);
    block->next = pools.free[c];
    pools.free[c] = block;
}

}  // namespace

long BulletHeapAllocations() {
    Pools& pools = ThePools();
    std::lock_guard<std::mutex> lock(pools.mutex);
    return pools.fromHeap;
}

void InstallBulletAllocator() {
    static const bool installed = [] {
        btAlignedAllocSetCustom(Allocate, Release);
        return true;
    }();
    (void)installed;
}

}  // namespace engine
