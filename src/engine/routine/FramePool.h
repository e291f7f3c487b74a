#pragma once
// Recycles the memory of routine frames and routine states by size, so routines started
// during play (a grab starts several) stop reaching the heap once their sizes have been
// seen. Blocks up to kLargest bytes are kept in free lists by 32-byte class; larger ones
// go to the heap as usual. Main thread only, like the routines. Under AddressSanitizer it
// passes everything to the heap, so a frame used after its end is still caught.
#include <cstddef>

namespace fz {

class FramePool {
 public:
  static constexpr size_t kLargest = 2048;
  static void* Allocate(size_t bytes);
  static void Free(void* p, size_t bytes) noexcept;
};

// The same for the standard containers and allocate_shared.
template <class T>
struct FramePoolAllocator {
  using value_type = T;
  FramePoolAllocator() = default;
  template <class U>
  FramePoolAllocator(const FramePoolAllocator<U>&) {}  // NOLINT
  T* allocate(size_t n) { return static_cast<T*>(FramePool::Allocate(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept { FramePool::Free(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const FramePoolAllocator<U>&) const { return true; }
};

}  // namespace fz
