#pragma once
// Facts about other processes of this machine, read from /proc.

#include <cstdint>
#include <string_view>

namespace platform::process_info {

// The start time of a live process (clock ticks since boot), or 0 when the process does not
// exist or has ended (a zombie counts as ended). With the pid it names one process for good,
// since a pid can be reused.
std::uint64_t startTime(int pid);

// The id of the first live process (lowest id first) whose program file name equals the
// name, ASCII letters compared without regard to case; 0 when there is none. The name is the
// file name of the program the process runs (the target of /proc/ID/exe, or the first word
// of its command line when that cannot be read, as for other users' processes).
int findProcessByName(std::string_view fileName);

}  // namespace platform::process_info
