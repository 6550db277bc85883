/*
 * Plays a file by checking it, looking for a player on the PATH and starting that player, in this
 * order, so a missing file costs no search. Each early return leaves started false and gives a
 * reason.
 */
#include "platform/base/sound.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/base/process.h"

namespace platform::sound {
namespace {

bool isProgram(const std::string& path) {
  // stat follows links, so a linked player counts; folders can carry the execute bit too, hence
  // the test for a regular file.
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string findPlayer() {
  const char* path = std::getenv("PATH");
  if (path == nullptr) return {};
  const std::string folders = path;
  // Players form the outer loop, so paplay in the last folder wins over aplay in the first.
  for (const char* player : kPlayers) {
    std::size_t from = 0;
    // For "/usr/bin:/bin", 13 characters long, from goes 0, 9, 14 and the loop ends.
    while (from <= folders.size()) {
      std::size_t to = folders.find(':', from);
      if (to == std::string::npos) to = folders.size();
      // An empty entry is the current folder, which is not looked in.
      if (to > from) {
        std::string candidate = folders.substr(from, to - from);
        if (candidate.back() != '/') candidate += '/';
        candidate += player;
        if (isProgram(candidate)) return candidate;
      }
      from = to + 1;
    }
  }
  return {};
}

Played playFile(const std::string& nativeFile) {
  Played played;
  struct stat info {};
  if (nativeFile.empty() || ::stat(nativeFile.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
    played.reason = "the sound file " + nativeFile + " is not there";
    return played;
  }
  played.player = findPlayer();
  if (played.player.empty()) {
    played.reason = "no sound player (paplay, pw-play or aplay) is on this system's PATH";
    return played;
  }
  const process::StartResult started = process::start(played.player, {nativeFile});
  if (!started.ok()) {
    played.reason = "the sound player " + played.player + " could not be started (" +
                    std::strerror(started.error) + ")";
    return played;
  }
  played.started = true;
  played.pid = started.pid;
  return played;
}

}  // namespace platform::sound
