/*
 * Turns the text of a cases file into Case records and, after a run, compares the run's records
 * with what the case expects. In readCases a "case" line opens a new Case and the lines after it
 * fill the newest one. Neither function stops at the first problem: readCases appends messages to
 * `error`, and checkExpectations returns a message for each expectation that failed, so an empty
 * result means all held. Numbers are read with atoi or atoll, which give 0 for text without a
 * leading number.
 */
#include "tools/deskcheck/cases.h"

#include <QDateTime>
#include <QJsonObject>
#include <fstream>

#include "tools/layoutcheck/walk.h"

namespace deskcheck {

namespace {

using layoutcheck::trimmed;

// The first word of a line and the rest.
std::pair<std::string, std::string> split(const std::string& line) {
  // Expects a trimmed line, since a leading blank would give an empty first word. "second 500
  // 2000" gives "second" and "500 2000", and a second split gives "500" and "2000".
  const auto blank = line.find_first_of(" \t");
  if (blank == std::string::npos) return {line, {}};
  return {line.substr(0, blank), trimmed(line.substr(blank))};
}

}  // namespace

// `error` is only added to, never cleared, so the caller passes an empty string and tests it
// afterwards. A file that can't be opened leaves a message and an empty list.
std::vector<Case> readCases(const std::filesystem::path& file, std::string& error) {
  std::vector<Case> cases;
  std::ifstream in(file);
  if (!in) error += "no cases file " + file.string() + "\n";
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    // Counted before blank lines and remarks are skipped, so the number in a message matches the
    // line in the file.
    ++number;
    const std::string line = trimmed(raw);
    // A '#' starts a remark only at the head of a line; further on it belongs to the item.
    if (line.empty() || line[0] == '#') continue;
    const auto [verb, rest] = split(line);
    if (verb == "case") {
      const auto [name, program] = split(rest);
      cases.push_back(Case{});
      cases.back().name = name;
      cases.back().program = program;
      continue;
    }
    if (cases.empty()) {
      error += file.string() + ":" + std::to_string(number) + ": an item before the first case\n";
      continue;
    }
    // Taken anew for each line, because push_back may move the cases and leave an older reference
    // dangling.
    Case& c = cases.back();
    // The order matters for "signin": the "answer " form is tested first, or its lines would be
    // taken as steps. "signin answer OK" stores "OK", the 7 characters of "answer " being cut off.
    if (verb == "step")
      c.steps.push_back(rest);
    else if (verb == "press")
      c.press.push_back(rest);
    else if (verb == "signin" && rest.rfind("answer ", 0) == 0)
      c.signInAnswers.push_back(rest.substr(7));
    else if (verb == "signin")
      c.signIn.push_back(rest);
    else if (verb == "answer")
      c.answers.push_back(rest);
    else if (verb == "pause")
      c.pause = std::atoi(rest.c_str());
    else if (verb == "limit")
      c.limitMs = std::atoi(rest.c_str());
    else if (verb == "second") {
      // The limit may be left out: "second 500" keeps the default of 15000 ms.
      const auto [after, limit] = split(rest);
      c.secondCopyAfterMs = std::atoi(after.c_str());
      if (!limit.empty()) c.secondCopyLimitMs = std::atoi(limit.c_str());
    } else if (verb == "expect")
      c.expects.push_back(split(rest));
    else
      error += file.string() + ":" + std::to_string(number) + ": unknown item \"" + verb + "\"\n";
  }
  return cases;
}

std::vector<std::string> checkExpectations(const Case& c, const launcher::kit::Records& records,
                                           int modulesRun) {
  std::vector<std::string> failures;
  // Counts the boxes whose text holds the given text, upper and lower case being distinct. Records
  // of other kinds are passed over.
  auto boxesWith = [&](const std::string& text) {
    int n = 0;
    for (const QJsonObject& o : records.all) {
      const QString kind = o.value("kind").toString();
      if ((kind == "msgbox" || kind == "inputbox" || kind == "dialog") &&
          o.value("text").toString().contains(QString::fromStdString(text)))
        ++n;
    }
    return n;
  };
  auto boxWith = [&](const std::string& text) { return boxesWith(text) > 0; };
  for (const auto& [what, argument] : c.expects) {
    if (what == "judged") {
      const int judged = static_cast<int>(records.of("judged").size());
      if (judged != std::atoi(argument.c_str()))
        failures.push_back(std::to_string(judged) + " answers judged, not " + argument + "\n" +
                           launcher::kit::describe(records));
    } else if (what == "box") {
      if (!boxWith(argument)) failures.push_back("no box \"" + argument + "\" was shown");
    } else if (what == "nobox") {
      if (boxWith(argument)) failures.push_back("the box \"" + argument + "\" was shown");
    } else if (what == "boxes") {
      // For "2 Try again" atoi stops at the blank and gives 2, and the text is "Try again". With a
      // number alone the text is empty and every box counts.
      const auto blank = argument.find(' ');
      const std::string text = blank == std::string::npos ? "" : argument.substr(blank + 1);
      const int n = boxesWith(text);
      if (n != std::atoi(argument.c_str()))
        failures.push_back(std::to_string(n) + " boxes \"" + text + "\" were shown, not " +
                           argument.substr(0, blank));
    } else if (what == "soon") {
      // The box came up without further input: within MS of the box before it.
      const auto blank = argument.find(' ');
      const std::string text = blank == std::string::npos ? "" : argument.substr(blank + 1);
      const qint64 most = std::atoll(argument.c_str());
      const auto isBox = [](const QJsonObject& o) {
        const QString kind = o.value("kind").toString();
        return kind == "msgbox" || kind == "inputbox" || kind == "dialog";
      };
      const auto timeOf = [](const QJsonObject& o) {
        return QDateTime::fromString(o.value("time").toString(), Qt::ISODateWithMs);
      };
      // Only the first box that holds the text is judged, against the nearest box before it. With
      // "soon 500 Next", a box at 10.000 s and "Next" at 10.300 s give 300 ms and pass; "Next" at
      // 10.900 s gives 900 ms and fails. With no box before it the gap counts as 0.
      const QJsonObject* before = nullptr;
      bool found = false;
      for (const QJsonObject& o : records.all) {
        if (!isBox(o)) continue;
        if (o.value("text").toString().contains(QString::fromStdString(text))) {
          found = true;
          const qint64 gap = before != nullptr ? timeOf(*before).msecsTo(timeOf(o)) : 0;
          if (gap > most)
            failures.push_back("the box \"" + text + "\" came " + std::to_string(gap) +
                               " ms after the box before it, not within " + std::to_string(most));
          break;
        }
        before = &o;
      }
      if (!found) failures.push_back("no box \"" + text + "\" was shown");
    } else if (what == "modules") {
      if (modulesRun != std::atoi(argument.c_str()))
        failures.push_back("the module ran " + std::to_string(modulesRun) + " times, not " +
                           argument);
    } else {
      // readCases takes any word after "expect", so a misspelt one is caught here and fails the
      // case.
      failures.push_back("unknown expectation \"" + what + "\"");
    }
  }
  return failures;
}

}  // namespace deskcheck
