// Memory blocks by handle.
#include "platform/win/memory.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace win32;

TEST(Memory, BlocksAreZeroFilledLockedAndFreed) {
  HGLOBAL block = GlobalAlloc(GHND, 28);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(GlobalSize(block), 28u);
  auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 28; ++i) EXPECT_EQ(bytes[i], 0);
  std::memset(bytes, 7, 28);
  // The low byte of the flags is the lock count, so one GlobalLock reads as 1.
  EXPECT_EQ(GlobalFlags(block), 1u);
  // A locked block does not move.
  EXPECT_EQ(GlobalReAlloc(block, 56, GMEM_MOVEABLE), nullptr);
  // FALSE here means the count has dropped to zero, not that the call failed; only now can the
  // block be resized.
  EXPECT_FALSE(GlobalUnlock(block));
  EXPECT_EQ(GlobalReAlloc(block, 56, GMEM_MOVEABLE | GMEM_ZEROINIT), block);
  bytes = static_cast<unsigned char*>(GlobalLock(block));
  // Growing from 28 to 56 keeps bytes 0 to 27; GMEM_ZEROINIT clears those added from 28 on.
  EXPECT_EQ(bytes[27], 7);
  EXPECT_EQ(bytes[28], 0);
  GlobalUnlock(block);
  EXPECT_EQ(GlobalFree(block), nullptr);
  EXPECT_EQ(GlobalLock(block), nullptr);
  // GlobalFree gives null on success and the handle back on failure.
  EXPECT_EQ(GlobalFree(block), block);
  EXPECT_EQ(GlobalSize(block), 0u);
}

TEST(Memory, ImpossibleSizesFail) {
  EXPECT_EQ(GlobalAlloc(GHND, SIZE_T{1} << 40), nullptr);
  HGLOBAL empty = GlobalAlloc(GHND, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(GlobalLock(empty), nullptr);
  GlobalUnlock(empty);
  GlobalFree(empty);
}
