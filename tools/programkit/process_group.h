#pragma once
// A program of a test run started in a process group of its own, so that the
// run can end everything it started in turn: the module the index program
// starts, the help viewer or calculator a tutor opens. The runners (the whole
// program tests' runs, the layout walk, the desktop check) end the group on
// a time limit, on a failure and at the end of the run, so that no program
// of one run is left behind (a module left running keeps its windows in its
// run's table and its student record, and waits for input no one will give).

#include <QProcess>
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

namespace launcher::kit {

// Whether a process still runs: neither gone nor ended and waiting to be reaped.
bool processRuns(int pid);
// The processes of a process group that still run.
std::vector<int> groupMembers(int group);

class ProcessGroup {
 public:
  // Starts `process` (its environment, folder and channels set as the caller
  // wants) as the leader of a new process group.
  ProcessGroup(QProcess& process, const QString& program, const QStringList& arguments);
  // Ends whatever of the group still runs.
  ~ProcessGroup();
  ProcessGroup(const ProcessGroup&) = delete;
  ProcessGroup& operator=(const ProcessGroup&) = delete;

  // The group's number (the leader's process id), 0 when it did not start.
  int id() const { return group_; }
  // Ends every process of the group that still runs `graceMs` from now (a
  // program that is ending by itself gets that long), and names those it
  // ended ("process 123 (module)"). The leader is collected by its QProcess.
  std::vector<std::string> end(int graceMs = 0);

 private:
  QProcess& process_;
  int group_ = 0;
};

}  // namespace launcher::kit
