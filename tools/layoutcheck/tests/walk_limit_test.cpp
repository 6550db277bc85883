// A walk whose program outlives it leaves nothing behind: on its time limit,
// and when the program ends but leaves what it started running, the walk
// ends every process of the run (the module the index program started
// among them) and says so as a fault. The index program is a stand-in that
// starts a child, in a program folder of the test's own.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/programkit/process_group.h"

namespace {

namespace fs = std::filesystem;

void writeProgram(const fs::path& file, const std::string& text) {
  std::ofstream(file) << text;
  fs::permissions(file, fs::perms::owner_all);
}

TEST(WalkLimit, AWalkEndsEveryProcessItsProgramStartedAndSaysHowItEnded) {
  struct Case {
    const char* name;
    const char* afterStarting;  // what the stand-in does once its child runs
    const char* said;
  };
  const Case cases[] = {
      {"time limit", "wait", "the run passed its time limit of 1 s: ended process "},
      {"left running", "exit 0", "the program ended but left process "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root = dir.path().toStdString();
    const fs::path suite = root / "suite";
    const fs::path child = root / "child.pid";
    fs::create_directories(suite);
    // The index program's stand-in starts its module and waits for it (or
    // ends at once, leaving it running).
    writeProgram(suite / "launcher", std::string("#!/bin/sh\nsleep 600 &\necho $! > \"") +
                                         child.string() + "\"\n" + c.afterStarting + "\n");
    writeProgram(suite / "standin", "#!/bin/sh\n");
    std::ofstream(root / "standin.walk") << "module 1\nstep quit\n";

    QProcess walk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MARLOWICK_SUITE", QString::fromStdString(suite.string()));
    walk.setProcessEnvironment(env);
    walk.setProcessChannelMode(QProcess::MergedChannels);
    const QString root_ = QString::fromStdString(root.string());
    walk.start(LAYOUTWALK_PROGRAM,
               {"standin", "--walks", root_, "--walk", root_ + "/standin.walk", "--out",
                root_ + "/out", "--screens", "800x600@15", "--limit", "1"});
    ASSERT_TRUE(walk.waitForFinished(60000));
    const std::string out = walk.readAll().toStdString();
    EXPECT_EQ(walk.exitCode(), 1) << out;
    EXPECT_NE(out.find("FAULT standin | 800x600@15 | the run did not end normally: " +
                       std::string(c.said)),
              std::string::npos)
        << out;

    std::ifstream in(child);
    int pid = 0;
    ASSERT_TRUE(in >> pid) << "the stand-in never started its child\n" << out;
    EXPECT_NE(out.find("process " + std::to_string(pid) + " (sleep)"), std::string::npos) << out;
    EXPECT_FALSE(launcher::kit::processRuns(pid)) << "the stand-in's child still runs";
    if (launcher::kit::processRuns(pid)) ::kill(pid, SIGKILL);
  }
}

}  // namespace
