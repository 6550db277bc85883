#pragma once
// Scaffolding of the library's flow tests: one offscreen application, a
// class folder written by the class-record writer that becomes the current
// directory, scripted answers for every box and dialog, and the transcript
// of what was shown.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enrolment/src/datapaths.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/shared_record.h"
#include "platform/gui/answers.h"
#include "tools/classroom/class_writer.h"

namespace flows {

namespace fs = std::filesystem;
using Record = std::vector<unsigned char>;

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string segment = "enrol2-flows-" + std::to_string(::getpid());
    ::setenv("MARLOWICK_STUDENT_SEGMENT", segment.c_str(), 1);
    if (QCoreApplication::instance() == nullptr) app_ = new QApplication(argc_, argv_);
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  int argc_ = 1;
  char name_[16] = "ledger_flows";
  char* argv_[2] = {name_, nullptr};
  QApplication* app_ = nullptr;
};

// One box or dialog of the transcript.
struct Shown {
  std::string kind, title, text, answer;
};

class ClassFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/enrol2-flow-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root_ = pattern;
    previous_ = fs::current_path();
    transcript_ = (root_ / "transcript.jsonl").string();
    ::setenv("MARLOWICK_TRANSCRIPT", transcript_.c_str(), 1);
    ::unsetenv("MARLOWICK_ANSWERS");
    platform::gui::resetScript();
    // Scripted from the start: a box the test gives no answer takes its
    // default instead of waiting for a person.
    platform::gui::pushAnswer(QStringLiteral("# answers of the test"));
    ledger::shared_student_data() = ledger::initial_student_data();
    retry_ = ledger::set_record_retry(
        {std::chrono::milliseconds(300), std::chrono::milliseconds(20), nullptr});
    plan_.out = (root_ / "class").string();
    plan_.professors = {{"Pat Demo", "DEMO", {{"101", 0}, {"102", 2}, {"103", 4}}},
                        {"Lee Park", "PARK", {{"2A", 1}}}};
  }
  void TearDown() override {
    platform::gui::resetScript();
    ledger::set_record_retry(retry_);
    fs::current_path(previous_);
    ::unsetenv("MARLOWICK_TRANSCRIPT");
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  // Writes the class folder of plan_ and enters it.
  void write_class() {
    std::string error;
    ASSERT_TRUE(classroom::write_class_folder(plan_, &error)) << error;
    fs::current_path(plan_.out);
  }

  void answers(const std::vector<QString>& lines) { platform::gui::pushAnswers(lines); }

  std::vector<Shown> shown() const {
    std::vector<Shown> out;
    QFile file(QString::fromStdString(transcript_));
    if (!file.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : file.readAll().split('\n')) {
      if (line.trimmed().isEmpty()) continue;
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      out.push_back(
          {o.value("kind").toString().toStdString(), o.value("title").toString().toStdString(),
           o.value("text").toString().toStdString(), o.value("answer").toString().toStdString()});
    }
    return out;
  }
  // Whether a box or dialog showing `text` (in its text or title) was shown.
  bool was_shown(const std::string& text) const {
    for (const Shown& s : shown())
      if (s.text.find(text) != std::string::npos || s.title == text) return true;
    return false;
  }
  std::string transcript_text() const {
    std::string all;
    for (const Shown& s : shown())
      all += s.kind + " [" + s.title + "] " + s.text + " -> " + s.answer + "\n";
    return all;
  }

  // The gradebook path of a professor, in the class folder.
  static std::string gradebook_of(const std::string& professor) {
    char path[ledger::kPathOutSize] = {};
    ledger::get_teacher_path(professor.c_str(), path);
    return path;
  }
  static std::string master_path() {
    char path[ledger::kPathOutSize] = {};
    ledger::get_mfile_path(path);
    return path;
  }
  // A record by code, or empty when the file does not hold it.
  static Record read(const std::string& path, const std::string& code, std::size_t size) {
    Record r(size, 0);
    ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, code);
    if (ledger::get_rec(r.data(), path.c_str(), nullptr, nullptr, ledger::kKeyByCode,
                        static_cast<std::int32_t>(size)) != ledger::kRecFound)
      return {};
    return r;
  }
  static std::string text(const Record& r, std::size_t offset, std::size_t width) {
    return std::string(ledger::record_text(r, offset, width));
  }
  static std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
  classroom::ClassPlan plan_;

 private:
  fs::path previous_;
  std::string transcript_;
  ledger::RecordRetry retry_;
};

}  // namespace flows

inline ::testing::Environment* const kFlowEnvironment =
    ::testing::AddGlobalTestEnvironment(new flows::QtEnvironment);
