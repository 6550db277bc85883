/*
 * Gives each test a clean shell state and a private temporary folder, and reads back the message
 * boxes shown from a transcript with one JSON object per line. SetUp passes the transcript's path
 * through an environment variable and starts the answer script; a test may then add answers, run
 * the code and call shown(), which parses the whole file afresh at each call. TearDown takes back
 * the variable, script, hook and state, because all of them belong to the process and would reach
 * the next test.
 */
#include "shell/tests/support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/base/paths.h"
#include "platform/base/text.h"
#include "platform/gui/answers.h"
#include "shell/frame/state.h"

namespace shell::testing {

void ShellTest::SetUp() {
  ASSERT_TRUE(dir_.isValid());
  resetState();
  // The exception unwinds out of the code under test, so a test can catch the end of the program
  // and the process lives on.
  setEndProgramHook([](int code) { throw ProgramEnded{code}; });
  transcript_ = native("transcript.jsonl");
  ::setenv("MARLOWICK_TRANSCRIPT", transcript_.c_str(), 1);
  platform::gui::resetScript();
  // Scripted boxes: a box without an answer takes its default, nobody waits.
  platform::gui::pushAnswer(QStringLiteral("# scripted"));
}

void ShellTest::TearDown() {
  ::unsetenv("MARLOWICK_TRANSCRIPT");
  platform::gui::resetScript();
  setEndProgramHook({});
  resetState();
}

std::string ShellTest::native(const std::string& name) const {
  return QDir(dir_.path()).filePath(QString::fromStdString(name)).toStdString();
}

std::string ShellTest::windowsFolder() const {
  return platform::paths::windowsPath(dir_.path().toStdString() + "/");
}

std::vector<Shown> ShellTest::shown() const {
  std::vector<Shown> result;
  QFile file(QString::fromStdString(transcript_));
  // Before the first box, or after clearShown(), there may be no file: that counts as no boxes.
  if (!file.open(QIODevice::ReadOnly)) return result;
  for (const QByteArray& line : file.readAll().split('\n')) {
    // The split leaves an empty piece after the last newline, which would otherwise become an
    // entry of five empty strings.
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    result.push_back({o.value("kind").toString().toStdString(),
                      platform::text::toCp1252(o.value("title").toString()),
                      platform::text::toCp1252(o.value("text").toString()),
                      o.value("buttons").toString().toStdString(),
                      o.value("answer").toString().toStdString()});
  }
  return result;
}

void ShellTest::clearShown() const { QFile::remove(QString::fromStdString(transcript_)); }

void ShellTest::answer(const std::vector<std::string>& lines) const {
  std::vector<QString> script;
  for (const std::string& line : lines) script.push_back(QString::fromStdString(line));
  platform::gui::pushAnswers(script);
}

void writeFile(const std::string& nativePath, const std::string& content) {
  // An ofstream creates no folders, so the path must exist first.
  QDir().mkpath(QFileInfo(QString::fromStdString(nativePath)).absolutePath());
  std::ofstream out(nativePath, std::ios::binary);
  out << content;
}

// A file that cannot be opened gives an empty string, just as an empty file does; fileExists tells
// them apart.
std::string readFile(const std::string& nativePath) {
  std::ifstream in(nativePath, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool fileExists(const std::string& nativePath) {
  return QFileInfo::exists(QString::fromStdString(nativePath));
}

}  // namespace shell::testing
