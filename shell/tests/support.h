#pragma once
// Test support of the shell: a fresh shell state per test, an "end of the
// program" that throws, a temporary folder, and the transcript of the message
// boxes shown.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <vector>

namespace shell::testing {

// Thrown where the program would end.
struct ProgramEnded {
  int exitCode;
};

struct Shown {
  std::string kind, title, text, buttons, answer;
};

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A native path inside the test's temporary folder.
  std::string native(const std::string& name) const;
  // The same folder in Windows form, ending in "\".
  std::string windowsFolder() const;
  // The message boxes shown since the test began (or since the last clear).
  std::vector<Shown> shown() const;
  void clearShown() const;
  // Scripted answers of the next boxes.
  void answer(const std::vector<std::string>& lines) const;

  QTemporaryDir dir_;
  std::string transcript_;
};

// Writes a file (creating its folder).
void writeFile(const std::string& nativePath, const std::string& content);
std::string readFile(const std::string& nativePath);
bool fileExists(const std::string& nativePath);

}  // namespace shell::testing
