#pragma once
// The stored standard normal table's cells (see ztable_data.cpp).

namespace shell {

extern const char* const kStoredZTable[31][10];

}  // namespace shell
