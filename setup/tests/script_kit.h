#pragma once
// Runs a setup script in the test's own process: the script source compiled as
// the payload builder compiles it, the interpreter over a fresh run state, the
// error boxes it would show collected.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <ostream>

#include "setup/core/native_paths.h"
#include "setup/core/setup_state.h"
#include "setup/script/interpreter.h"
#include "setup/script/script_lines.h"
#include "tools/setuppayload/script_source.h"

// QString in test messages as its text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace setup::testkit {

// A file's bytes, "(missing)" when it cannot be read.
inline QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// The text of a setup log file (UTF-16LE), empty when it cannot be read.
inline QString readLog(const QString& native) {
  QFile f(native);
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
}

// Writes the bytes, making the file's folder first.
inline void writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly)) {
    ADD_FAILURE() << "cannot write " << path.toStdString();
    return;
  }
  f.write(bytes);
}

// A test whose suite runs with an application object on the main thread, as
// the setup program does.
class WithApplication : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "setup_test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) app() = new QCoreApplication(argc, argv);
  }
  static void TearDownTestSuite() {
    delete app();
    app() = nullptr;
  }
  static QCoreApplication*& app() {
    static QCoreApplication* made = nullptr;
    return made;
  }
};

struct ScriptRun {
  SetupState state;
  script::ScriptEnd end = script::ScriptEnd::Finished;
  QStringList errors;
  QStringList remembered;
  QString var(const QString& name) const { return state.variables.GetItem(name); }
  bool defined(const QString& name) const { return state.variables.Contains(name); }
};

using AskUser = std::function<int(const QString&, const QString&, quint32)>;

inline std::unique_ptr<ScriptRun> runPayload(
    const ScriptPayload& payload, const QStringList& arguments = {}, const AskUser& askUser = {},
    const QString& dataFolder = {}, const std::function<void(SetupState&)>& prepare = {},
    const std::function<void(script::Interpreter&)>& wire = {}) {
  auto run = std::make_unique<ScriptRun>();
  run->state.dataFolder = dataFolder;
  run->state.payload = payload;
  run->state.commandLine = parseCommandLine(QStringList{"setup"} + arguments);
  run->state.silent = run->state.commandLine.silent;
  run->state.exeFile = "C:\\Setup\\setup.exe";
  run->state.exeFolder = "C:\\Setup\\";
  run->state.setupName = "setup";
  run->state.supportFolder = "C:\\Temp\\kel1\\";
  run->state.tempRoot = windowsForm(QDir::tempPath() + u'/');
  if (prepare) prepare(run->state);
  const script::ScriptLines lines(run->state.payload);
  script::Interpreter interpreter(run->state, lines);
  ScriptRun* r = run.get();
  interpreter.host.showError = [r](const QString& text, const QString&) { r->errors << text; };
  interpreter.host.askUser = askUser;
  if (wire) wire(interpreter);
  run->end = interpreter.run();
  run->remembered = interpreter.variables().remembered();
  return run;
}

inline std::unique_ptr<ScriptRun> runScript(const QString& source,
                                            const QStringList& arguments = {},
                                            const AskUser& askUser = {}) {
  return runPayload(setuppayload::compileSource(source, "test.kss"), arguments, askUser);
}

}  // namespace setup::testkit
