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

void* Allocate(std::size_t size) {
    const int c = ClassOf(size);
    {
        Pools& pools = ThePools();
        std::lock_guard<std::mutex> lock(pools.mutex);
        if (c >= 0 && pools.free[c]) {
            FreeBlock* block = pools.free[c];
            pools.free[c] = block->next;
            return block;
        }
        ++pools.fromHeap;
    }
    const std::size_t capacity = c >= 0 ? kSmallest << c : size;
    auto* raw = static_cast<unsigned char*>(std::malloc(kHeader + capacity));
    if (!raw) return nullptr;
    *reinterpret_cast<std::uint32_t*>(raw) = c >= 0 ? static_cast<std::uint32_t>(c) : kUnpooled;
    return raw + kHeader;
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
