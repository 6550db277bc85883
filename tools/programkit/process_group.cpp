#include "tools/programkit/process_group.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace launcher::kit {

namespace {

namespace fs = std::filesystem;

// The fields of /proc/PID/stat after the command's name in brackets (which
// may hold blanks): the state first, then the parent, the group ...
std::vector<std::string> statFields(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return {};
  const auto close = line.rfind(')');
  if (close == std::string::npos) return {};
  std::istringstream rest(line.substr(close + 1));
  std::vector<std::string> fields;
  for (std::string f; rest >> f;) fields.push_back(f);
  return fields;
}

std::string describe(int pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/comm");
  std::string name;
  std::getline(in, name);
  return "process " + std::to_string(pid) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace

bool processRuns(int pid) {
  const std::vector<std::string> f = statFields(pid);
  return !f.empty() && f[0] != "Z" && f[0] != "X";
}

std::vector<int> groupMembers(int group) {
  std::vector<int> members;
  if (group <= 0) return members;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/proc", error)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::stoi(name);
    const std::vector<std::string> f = statFields(pid);
    if (f.size() > 2 && f[0] != "Z" && f[0] != "X" && std::stoi(f[2]) == group)
      members.push_back(pid);
  }
  return members;
}

ProcessGroup::ProcessGroup(QProcess& process, const QString& program, const QStringList& arguments)
    : process_(process) {
  process_.setChildProcessModifier([] { ::setpgid(0, 0); });
  process_.start(program, arguments);
  // Known once the child is made; the group is the leader's number.
  group_ = static_cast<int>(process_.processId());
}

ProcessGroup::~ProcessGroup() { end(); }

std::vector<std::string> ProcessGroup::end(int graceMs) {
  if (group_ <= 0) return {};
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
  std::vector<int> left = groupMembers(group_);
  while (!left.empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    left = groupMembers(group_);
  }
  std::vector<std::string> ended;
  for (int pid : left) ended.push_back(describe(pid));
  if (!left.empty()) ::kill(-group_, SIGKILL);
  // The leader is the QProcess's to collect; what it started goes to the
  // system once the leader has gone.
  if (process_.state() != QProcess::NotRunning) process_.waitForFinished(5000);
  return ended;
}

}  // namespace launcher::kit
