/*
 * Reads the line-based text files of a layout walk: the walk and its tables into a Walk, a run's
 * tab-separated report into a Report, and the lists of patterns that findings are matched against.
 * Steps from the walk file and from its tables pass through one function in file order, which also
 * gathers the states the walk has to reach. A missing or malformed walk throws and a bad pattern
 * line adds to an error text, while a missing report or pattern file reads as empty.
 */
#include "tools/layoutcheck/walk.h"

#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

namespace layoutcheck {

namespace {

// Keeps empty fields, since callers check the number of fields. getline drops the one after a
// trailing separator, so it is added by hand: "a|b|" gives "a", "b" and "". Empty text gives no
// fields.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(s);
  while (std::getline(in, part, sep)) out.push_back(part);
  if (!s.empty() && s.back() == sep) out.emplace_back();
  return out;
}

// Calls `row` with the line number and the fields (separated by `|`) of each
// line of `in` that is neither blank nor a comment.
void forEachRow(std::istream& in,
                const std::function<void(int, const std::vector<std::string>&)>& row) {
  // Skipped lines count too, so the number is the line's place in the file.
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string line = trimmed(raw);
    if (line.empty() || line[0] == '#') continue;
    row(number, split(line, '|'));
  }
}

bool namesProgram(const std::string& patterns, const std::string& program) {
  for (const std::string& p : split(patterns, ','))
    if (::fnmatch(trimmed(p).c_str(), program.c_str(), 0) == 0) return true;
  return false;
}

void addStep(Walk& walk, const std::string& step) {
  walk.steps.push_back(step);
  // The step stays in the script as well; the name is kept so that a state the run never reports
  // can be told.
  if (step.rfind("layout ", 0) == 0) walk.states.push_back(trimmed(step.substr(7)));
}

// A step or an answer of a table row's STEPS.
void addItem(Walk& walk, const std::string& item) {
  if (item.rfind("answer ", 0) == 0)
    walk.answers.push_back(trimmed(item.substr(7)));
  else if (item.rfind("step ", 0) == 0)  // a program's own verb that is spelt `answer`
    addStep(walk, trimmed(item.substr(5)));
  else if (!item.empty())
    addStep(walk, item);
}

// For a matching program, the row "* | main | open; answer OK" adds the step "open", the answer
// "OK" and then the step "layout main": the state is checked after the steps that lead to it. The
// number of columns is tested before the program, so a malformed row meant for another program
// also throws.
void readTable(Walk& walk, const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no walk table " + file.string());
  forEachRow(in, [&](int number, const std::vector<std::string>& f) {
    if (f.size() != 3)
      throw std::runtime_error(file.string() + ":" + std::to_string(number) +
                               ": a row is PROGRAMS | STATE | STEPS");
    if (!namesProgram(f[0], walk.program)) return;
    for (const std::string& item : split(f[2], ';')) addItem(walk, trimmed(item));
    if (const std::string state = trimmed(f[1]); !state.empty()) addStep(walk, "layout " + state);
  });
}

}  // namespace

std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return s.substr(first, last - first + 1);
}

Walk readWalk(const fs::path& file, const std::string& program) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("no walk " + file.string());
  Walk walk;
  // A "program" line changes only walk.program; the name stays as the caller gave it.
  walk.name = walk.program = program;
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::string line = trimmed(raw);
    if (line.empty() || line[0] == '#') continue;
    const auto blank = line.find_first_of(" \t");
    const std::string verb = line.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : trimmed(line.substr(blank));
    if (verb == "module") {
      walk.module = std::atoi(rest.c_str());
    } else if (verb == "program") {
      walk.program = rest;
    } else if (verb == "as") {
      walk.installedAs = rest;
    } else if (verb == "args") {
      // Arguments are split at blanks with no quoting, so none can hold a space.
      std::istringstream words(rest);
      for (std::string w; words >> w;) walk.args.push_back(w);
    } else if (verb == "runs") {
      // Zero, a negative number or text that is no number gives one run.
      walk.runs = std::max(1, std::atoi(rest.c_str()));
    } else if (verb == "seed") {
      walk.seed = rest;
    } else if (verb == "pause") {
      walk.pause = rest;
    } else if (verb == "short") {
      walk.shortTest = true;
      walk.shortLesson = rest == "lesson";
    } else if (verb == "table") {
      // The path is taken from the walk file's own folder. Rows are chosen by walk.program as it
      // stands here, so a "program" line has to come before the table it should affect.
      readTable(walk, file.parent_path() / rest);
    } else if (verb == "step") {
      addStep(walk, rest);
    } else if (verb == "answer") {
      walk.answers.push_back(rest);
    } else {
      throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": unknown item \"" +
                               verb + "\"");
    }
  }
  return walk;
}

std::string scriptOf(const Walk& walk) {
  std::string script;
  for (const std::string& step : walk.steps) {
    if (!script.empty()) script += "; ";
    script += step;
  }
  return script;
}

std::string Finding::line() const {
  return program + " | " + screen + " | " + state + " | " + kind + " | " + window + " | " + what;
}

Report readReport(const fs::path& file, const std::string& program, const std::string& screen) {
  Report report;
  // A file that cannot be opened leaves the report empty, so a run that wrote nothing shows up as
  // states not reached.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> f = split(line, '\t');
    // Only the walked program's lines (the index program that starts a module writes too).
    if (f.size() == 4 && f[0] == "checked") {
      if (f[1] == program) report.checked.emplace_back(f[2], std::atoi(f[3].c_str()));
      continue;
    }
    if (f.size() < 5 || f[0] != program) continue;
    Finding finding{program, screen, f[1], f[2], f[3], f[4]};
    // A tab inside the description splits it into further fields, which are joined again with
    // spaces.
    for (std::size_t i = 5; i < f.size(); ++i) finding.what += " " + f[i];
    report.findings.push_back(std::move(finding));
  }
  return report;
}

std::vector<Pattern> readPatterns(const fs::path& file, std::string& error) {
  std::vector<Pattern> out;
  std::ifstream in(file);
  forEachRow(in, [&](int number, const std::vector<std::string>& f) {
    // The reason is required and cannot contain '|', which would make an eighth field. A bad line
    // is noted and reading goes on, so one run tells of every bad line in the file.
    if (f.size() != 7 || trimmed(f[6]).empty()) {
      error += file.string() + ":" + std::to_string(number) +
               ": a pattern has six fields and a reason, separated by |\n";
      return;
    }
    Pattern p;
    p.line = number;
    for (int i = 0; i < 6; ++i) p.fields[i] = trimmed(f[static_cast<std::size_t>(i)]);
    p.reason = trimmed(f[6]);
    out.push_back(std::move(p));
  });
  return out;
}

// All six fields have to match as shell patterns. "*" takes any value, slashes included, while an
// empty field takes only an empty value. "?" and "[" are special too, so a literal one in a
// finding's text needs a backslash in the pattern.
bool matches(const Pattern& p, const Finding& f) {
  const std::string* values[6] = {&f.program, &f.screen, &f.state, &f.kind, &f.window, &f.what};
  for (int i = 0; i < 6; ++i)
    if (::fnmatch(p.fields[i].c_str(), values[i]->c_str(), 0) != 0) return false;
  return true;
}

}  // namespace layoutcheck
