// Buffers of the record operations, kept from one operation to the next in
// each thread, so that a scan or a move does not map, fault in and zero fresh
// pages on every call. A large buffer is let go after its use.
#pragma once

#include <cstddef>
#include <memory>

namespace ledger {

enum class ScratchUse { Scan, Move, Check };

// One use of a buffer of at least `bytes` bytes (not cleared). A second
// lease of the same use while the first is held gets a buffer of its own.
// Throws std::bad_alloc.
class ScratchBuffer {
 public:
  ScratchBuffer(ScratchUse use, std::size_t bytes);
  ~ScratchBuffer();
  ScratchBuffer(const ScratchBuffer&) = delete;
  ScratchBuffer& operator=(const ScratchBuffer&) = delete;

  unsigned char* data() const { return data_; }

 private:
  struct Kept;
  static Kept* kept_for(ScratchUse use);
  Kept* kept_ = nullptr;  // null for a buffer of its own
  std::unique_ptr<unsigned char[]> own_;
  unsigned char* data_ = nullptr;
};

}  // namespace ledger
