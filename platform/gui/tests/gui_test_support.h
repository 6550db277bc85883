#pragma once
// Support for the layer's tests: one offscreen QApplication for the test
// program, and re-running this test program as a child process that runs one
// named test (the child's tests skip unless MARLOWICK_TEST_CHILD is set).

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstdlib>

namespace gui_test {

class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    if (QCoreApplication::instance() == nullptr) {
      qputenv("QT_QPA_PLATFORM",
              qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
      app_ = new QApplication(argc_, argv_);
    }
  }
  void TearDown() override {
    delete app_;
    app_ = nullptr;
  }

 private:
  int argc_ = 1;
  char name_[16] = "gui_test";
  char* argv_[2] = {name_, nullptr};
  QApplication* app_ = nullptr;
};

inline bool isChild() { return !qgetenv("MARLOWICK_TEST_CHILD").isEmpty(); }

// Starts this program again to run one test (Suite.Name) as a child.
inline void startChild(QProcess& process, const QString& test, const QStringList& extraEnv = {}) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("MARLOWICK_TEST_CHILD"), QStringLiteral("1"));
  for (const QString& entry : extraEnv) {
    const qsizetype eq = entry.indexOf(QLatin1Char('='));
    env.insert(entry.left(eq), entry.mid(eq + 1));
  }
  process.setProcessEnvironment(env);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=") + test});
}

}  // namespace gui_test

// Every test program of the layer gets the application.
inline ::testing::Environment* const kGuiTestEnvironment =
    ::testing::AddGlobalTestEnvironment(new gui_test::QtEnvironment);
