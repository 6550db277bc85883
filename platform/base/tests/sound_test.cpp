#include "platform/base/sound.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/process.h"

namespace sound_test {

namespace sound = platform::sound;

void writeFile(const std::string& path, const std::string& text, bool program = false) {
  std::ofstream(path) << text;
  if (program) ::chmod(path.c_str(), 0755);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The PATH of a test, put back at its end.
class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* path = std::getenv("PATH")) saved_ = path;
  }
  void TearDown() override { ::setenv("PATH", saved_.c_str(), 1); }
  static void usePath(const std::string& path) { ::setenv("PATH", path.c_str(), 1); }
  std::string saved_;
};

// A stand-in player that notes its arguments.
std::string fakePlayer(const std::string& folder, const std::string& name) {
  const std::string program = folder + "/" + name;
  writeFile(program, "#!/bin/sh\necho \"" + name + " $@\" > \"" + folder + "/played\"\n", true);
  return program;
}

TEST_F(SoundTest, TheFirstPlayerOnThePathPlaysTheFileWithoutAShell) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  ::mkdir((root + "/a").c_str(), 0755);
  ::mkdir((root + "/b").c_str(), 0755);
  fakePlayer(root + "/a", "aplay");
  const std::string paplay = fakePlayer(root + "/b", "paplay");
  // A file named paplay that is no program does not count.
  writeFile(root + "/a/paplay", "not a program");
  const std::string wav = root + "/chime; echo hacked.wav";
  writeFile(wav, "RIFF");
  usePath(root + "/a::" + root + "/b");
  // paplay comes first wherever it lies on the PATH.
  EXPECT_EQ(sound::findPlayer(), paplay);
  const sound::Played played = sound::playFile(wav);
  ASSERT_TRUE(played.started) << played.reason;
  EXPECT_EQ(played.player, paplay);
  EXPECT_EQ(played.reason, "");
  EXPECT_EQ(platform::process::waitForExit(played.pid), 0);
  // The file's name came through as one argument, not as shell text.
  EXPECT_EQ(readFile(root + "/b/played"), "paplay " + wav + "\n");
}

TEST_F(SoundTest, NothingPlaysWithoutAPlayerOrAFileAndItSaysWhy) {
  QTemporaryDir dir;
  const std::string root = dir.path().toStdString();
  const std::string wav = root + "/chime.wav";
  writeFile(wav, "RIFF");
  usePath(root);
  EXPECT_EQ(sound::findPlayer(), "");
  sound::Played played = sound::playFile(wav);
  EXPECT_FALSE(played.started);
  EXPECT_EQ(played.reason, "no sound player (paplay, pw-play or aplay) is on this system's PATH");
  fakePlayer(root, "pw-play");
  played = sound::playFile(root + "/gone.wav");
  EXPECT_FALSE(played.started);
  EXPECT_EQ(played.reason, "the sound file " + root + "/gone.wav is not there");
  EXPECT_FALSE(sound::playFile(root).started);  // a folder is no sound
}

}  // namespace sound_test
