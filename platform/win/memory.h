// Memory blocks by handle (the old interface's movable global memory): a
// block is reached through GlobalLock and released with GlobalUnlock; a
// handle is an opaque pointer-sized value, never the block's address.
#pragma once

#include "platform/win/types.h"

namespace win32 {

struct HGLOBAL__;
using HGLOBAL = HGLOBAL__*;
using SIZE_T = std::size_t;

inline constexpr UINT GMEM_FIXED = 0x0000;
inline constexpr UINT GMEM_MOVEABLE = 0x0002;
inline constexpr UINT GMEM_ZEROINIT = 0x0040;
inline constexpr UINT GMEM_SHARE = 0x2000;
inline constexpr UINT GMEM_DDESHARE = 0x2000;
inline constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;
inline constexpr UINT GPTR = GMEM_FIXED | GMEM_ZEROINIT;

// Null when the memory cannot be had.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
// A new size (the contents kept, new bytes zero with GMEM_ZEROINIT); fails
// (null) for a locked block, which must not move under its user.
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
// The block's address, counting one lock; null for a bad handle.
void* GlobalLock(HGLOBAL block);
// Non-zero while the block is still locked after this unlock.
BOOL GlobalUnlock(HGLOBAL block);
// Null when freed, the handle itself when it was not a block.
HGLOBAL GlobalFree(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
// The lock count in the low byte.
UINT GlobalFlags(HGLOBAL block);

}  // namespace win32
