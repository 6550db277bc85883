#pragma once
// Sounds played where the desktop can: a sound file goes to the desktop's
// sound player, the first of paplay, pw-play and aplay on the PATH, started
// with the file as its argument (never through a shell) and not waited for,
// so that nothing blocks on it and a run without sound goes on the same. A
// system with no player, or a file that is not there, plays nothing and says
// why, for the caller to note.

#include <string>

namespace platform::sound {

struct Played {
  bool started = false;
  int pid = 0;         // the player's process, once started
  std::string player;  // the player's native path, when one was found
  std::string reason;  // why nothing plays; empty when the player started
};

// The players looked for, in this order.
inline constexpr const char* kPlayers[] = {"paplay", "pw-play", "aplay"};

// The native path of the first player on the PATH; "" when there is none.
std::string findPlayer();

// Starts the player on the native sound file and returns at once.
Played playFile(const std::string& nativeFile);

}  // namespace platform::sound
