#pragma once
// The check mark the tutors' pages print as byte 252 of the face "Wingdings",
// which is not installed here.

namespace shell {

// Registers that face once: byte 252 drawn as a heavy check mark, the
// printable ASCII bytes as themselves. Calling it again does nothing.
void RegisterCheckMarkFace();

}  // namespace shell
