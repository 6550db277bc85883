// The help viewer and the calculator run the script meant for them
// (MARLOWICK_OUTSIDE_SCRIPT), never the MARLOWICK_SCRIPT of the program that
// started them, which they inherit.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Case {
  const char* program;
  const char* window;
  QStringList (*args)(const QTemporaryDir&);
};

QStringList viewerArgs(const QTemporaryDir& dir) {
  const QString file = dir.filePath(QStringLiteral("lesson.hlp"));
  QFile help(file);
  if (help.open(QIODevice::WriteOnly))
    help.write("title: Lesson Help\n== contents: Contents\nText.\n");
  return {file};
}
QStringList noArgs(const QTemporaryDir&) { return {}; }
QStringList calculatorHelpArgs(const QTemporaryDir&) {
  return {QStringLiteral("/help"), QStringLiteral("calc.hlp")};
}

const Case kCases[] = {{"helpviewer", "viewer", viewerArgs},
                       {"calculator", "keys", noArgs},
                       {"calculator", "help window", calculatorHelpArgs}};

// Runs the program with "layout page; quit" as its own script, or as the
// one it inherits; true when it quitted by the script, with the state checked.
bool runsScript(const Case& c, bool own) {
  const char* variable = own ? "MARLOWICK_OUTSIDE_SCRIPT" : "MARLOWICK_SCRIPT";
  QTemporaryDir dir;
  const QString layout = dir.filePath(QStringLiteral("layout.tsv"));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("MARLOWICK_SCRIPT"));
  env.remove(QStringLiteral("MARLOWICK_OUTSIDE_SCRIPT"));
  env.insert(QString::fromLatin1(variable), QStringLiteral("layout page; quit"));
  env.insert(QStringLiteral("MARLOWICK_LAYOUT"), layout);
  env.insert(QStringLiteral("MARLOWICK_TRANSCRIPT"), dir.filePath(QStringLiteral("t.jsonl")));
  QProcess child;
  child.setProcessEnvironment(env);
  child.start(qEnvironmentVariable("MARLOWICK_SUITE") + "/" + c.program, c.args(dir));
  if (!child.waitForStarted()) {
    ADD_FAILURE() << c.program << " did not start";
    return false;
  }
  // The script's two steps take a fraction of a second; one the program
  // ignores leaves it waiting for its student, and it is closed here.
  const bool quitted = child.waitForFinished(own ? 30000 : 1500);
  if (!quitted) {
    child.kill();
    child.waitForFinished();
  }
  QFile report(layout);
  const bool checked = report.open(QIODevice::ReadOnly) &&
                       report.readAll().contains(QByteArray("\t") + c.program + "\tpage\t");
  EXPECT_EQ(quitted, checked) << c.program;
  return quitted && child.exitCode() == 0 && checked;
}

TEST(OutsideScript, TheOutsideProgramsRunTheirOwnScriptAndNotTheirStartersOne) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.program << ", " << c.window);
    EXPECT_TRUE(runsScript(c, true));
    EXPECT_FALSE(runsScript(c, false));
  }
}

}  // namespace
