#pragma once
// Facts about other processes of this machine, read from /proc.

#include <cstdint>

namespace platform::process_info {

// The start time of a live process (clock ticks since boot), or 0 when the process does not
// exist or has ended (a zombie counts as ended). With the pid it names one process for good,
// since a pid can be reused.
std::uint64_t startTime(int pid);

}  // namespace platform::process_info
