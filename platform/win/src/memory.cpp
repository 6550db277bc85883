// Memory blocks by handle.
#include "platform/win/memory.h"

#include <cstring>
#include <new>
#include <unordered_set>
#include <vector>

namespace win32 {

// Hands out zero-filled memory blocks by handle, the handle being the address of a small record
// that owns the bytes. Calls that take a handle look it up in a set of live records before they
// read through it, so null or an already freed handle is turned away.
struct HGLOBAL__ {
  std::vector<unsigned char> bytes;
  int locks = 0;
};

namespace {

std::unordered_set<const HGLOBAL__*>& blocks() {
  static auto* set = new std::unordered_set<const HGLOBAL__*>;  // kept for the whole run
  return *set;
}

bool live(HGLOBAL block) { return block != nullptr && blocks().count(block) != 0; }

// Blocks larger than this are refused as out of memory.
constexpr SIZE_T kLargest = SIZE_T{1} << 30;

}  // namespace

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) {
  if (bytes > kLargest) return nullptr;
  auto* block = new (std::nothrow) HGLOBAL__;
  if (block == nullptr) return nullptr;
  try {
    // Blocks are always zero-filled: what a block held before is never seen.
    block->bytes.assign(bytes, 0);
  } catch (const std::bad_alloc&) {
    delete block;
    return nullptr;
  }
  blocks().insert(block);
  return block;
}

HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT) {
  // A locked block is refused because resizing may move the bytes away from under a pointer
  // GlobalLock gave out.
  if (!live(block) || block->locks > 0 || bytes > kLargest) return nullptr;
  try {
    block->bytes.resize(bytes, 0);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  return block;
}

void* GlobalLock(HGLOBAL block) {
  if (!live(block)) return nullptr;
  ++block->locks;
  // An empty block may have no data pointer, and null would read as failure, so the record's
  // address is returned instead.
  return block->bytes.empty() ? static_cast<void*>(block) : block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL block) {
  if (!live(block) || block->locks == 0) return FALSE;
  --block->locks;
  // FALSE also reports the last unlock: after two locks the results are TRUE, then FALSE.
  return block->locks > 0 ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL block) {
  if (!live(block)) return block;
  blocks().erase(block);
  delete block;
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL block) { return live(block) ? block->bytes.size() : 0; }

UINT GlobalFlags(HGLOBAL block) {
  return live(block) ? static_cast<UINT>(block->locks & 0xFF) : 0x8000;
}

}  // namespace win32
