/*
 * Rounds small requests up to whole size classes and reuses freed blocks through lists threaded
 * through the blocks themselves, which carry no header, so Free must get the same byte count as
 * Allocate.
 */
#include "engine/routine/FramePool.h"

#include <new>

namespace fz {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kClass = 32;
struct FreeBlock {
  FreeBlock* next;
};
// The free blocks of each size class: memory the process keeps, like the heap's own lists.
FreeBlock* g_free[FramePool::kLargest / kClass + 1] = {};

size_t ClassOf(size_t bytes) { return (bytes + kClass - 1) / kClass; }
}  // namespace

void* FramePool::Allocate(size_t bytes) {
  if (!kPooled || bytes == 0 || bytes > kLargest) return ::operator new(bytes);
  size_t c = ClassOf(bytes);
  if (FreeBlock* b = g_free[c]) {
    g_free[c] = b->next;
    return b;
  }
  // Takes the full class size, not just the bytes asked for: a 40-byte request gets 64, so the
  // block can later serve one of 64.
  return ::operator new(c * kClass);
}

void FramePool::Free(void* p, size_t bytes) noexcept {
  if (!p) return;
  if (!kPooled || bytes == 0 || bytes > kLargest) {
    ::operator delete(p);
    return;
  }
  auto* b = static_cast<FreeBlock*>(p);
  size_t c = ClassOf(bytes);
  b->next = g_free[c];
  g_free[c] = b;
}

}  // namespace fz
