#pragma once

namespace engine {

// Routes Bullet's heap through blocks kept by size: a block Bullet frees is handed out again for the
// next request of its size class instead of going back to the heap. Bullet makes and drops small
// arrays as pairs come and go (a tool sweeping over a row of teeth meets a new tooth every few frames),
// so play settles to no heap allocation. Idempotent; must run before Bullet allocates anything, which
// BulletWorld's constructor sees to.
void InstallBulletAllocator();
// How many times the pool has gone to the heap so far (rarely, once play has settled).
long BulletHeapAllocations();

}  // namespace engine
