#pragma once
// Test scaffolding for the library's file-based helpers: a scratch folder
// that becomes the current directory for one test, and a shared student
// record of the test program's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "enrolment/src/shared_record.h"

namespace scratch {

// Gives this test program its own shared record, before anything attaches.
inline void own_student_record(const char* program) {
  std::string name = std::string("enrolB-") + program + "-" + std::to_string(::getpid());
  ::setenv("MARLOWICK_STUDENT_SEGMENT", name.c_str(), 1);
}

inline void write_file(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Folder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/enrolB-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(root_);
    ledger::shared_student_data() = ledger::initial_student_data();
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace scratch
