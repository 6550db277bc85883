#pragma once
// The calls of the index program into the suite's libraries, bound by name at
// their first call: the sign-in through the enrolment library, and the
// copyright year through the version library.

#include <cstdint>
#include <optional>
#include <string>

#include "launcher/launcher_state.h"

namespace launcher {

// GetNameNum(owner, StudentName, StudentCode, StudentDataPath, 29) of the
// enrolment library. The library stays loaded for the rest of the run, so the
// signed-in student stays in the shared record while modules read it.
// Returns the call's result (-1 refused or cancelled), or nullopt when the
// library or its export cannot be found (the reason in `error`).
std::optional<std::int32_t> CallGetNameNum(LauncherState& state, void* ownerWindow,
                                           std::string* error);

// The copyright year text of the version library: the 15-blank buffer filled by
// GetCopyRightYear and cut before its first NUL. nullopt when the library is
// missing or the text holds no NUL (the reason in `error`).
std::optional<std::string> CallGetCopyRightYear(std::string* error);

}  // namespace launcher
