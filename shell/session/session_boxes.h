#pragma once
// The boxes of the session driver (shell/session/session_driver.h) as message boxes.

#include <string>

#include "shell/session/session_driver.h"

namespace shell {

// The box shown modally, titled `title` where it names none of its own;
// true when it was answered Yes.
bool ShowSessionMessage(const SessionMessage& message, const std::string& title);

}  // namespace shell
