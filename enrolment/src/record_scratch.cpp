/*
 * Lends working buffers to the record operations of one thread. Construction leases the kept
 * buffer of a use, growing it when it is too small, and destruction ends the lease and frees a
 * buffer above 1 MiB.
 */
#include "enrolment/src/record_scratch.h"

namespace ledger {

// Buffers up to this size stay for the next operation.
constexpr std::size_t kKeptBytes = std::size_t(1) << 20;

struct ScratchBuffer::Kept {
  std::unique_ptr<unsigned char[]> bytes;
  std::size_t size = 0;
  bool leased = false;
};

ScratchBuffer::ScratchBuffer(ScratchUse use, std::size_t bytes) {
  Kept* kept = kept_for(use);
  if (kept->leased) {
    own_ = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    data_ = own_.get();
    return;
  }
  if (kept->size < bytes) {
    // The old buffer goes before the new one is made, and size is 0 in between, so an allocation
    // that throws leaves an empty entry that the next lease can fill.
    kept->bytes.reset();
    kept->size = 0;
    kept->bytes = std::make_unique_for_overwrite<unsigned char[]>(bytes);
    kept->size = bytes;
  }
  kept->leased = true;
  kept_ = kept;
  data_ = kept->bytes.get();
}

ScratchBuffer::~ScratchBuffer() {
  if (kept_ == nullptr) return;
  kept_->leased = false;
  if (kept_->size > kKeptBytes) {
    kept_->bytes.reset();
    kept_->size = 0;
  }
}

ScratchBuffer::Kept* ScratchBuffer::kept_for(ScratchUse use) {
  // One entry per ScratchUse value, indexed by the value itself, so a new use needs a longer
  // array.
  thread_local Kept kept[3];
  return &kept[static_cast<int>(use)];
}

}  // namespace ledger
