#pragma once
// Whole-program runs of a chart tutor offscreen, for every chart tutor's
// program tests: a private program folder holding a copy of the program (so
// that its folder is the program folder), the rest of the suite linked beside
// it and the recording stand-in in place of the enrolment library; scripted
// answers, a transcript, a seed and the chart script; and the replay that
// works out a seeded problem's right answers with the same engine.

#include <QJsonObject>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tutors/controlchart/lib/engine/profile.h"

namespace controlchart::programkit {

namespace fs = std::filesystem;

class ChartProgram {
 public:
  // Installs `program` (the executable's name) in a new private folder.
  explicit ChartProgram(std::string program);
  ChartProgram(const ChartProgram&) = delete;
  ChartProgram& operator=(const ChartProgram&) = delete;
  ~ChartProgram();

  // Runs the program with the answers, the script and the arguments, plus
  // `extraEnvironment` ("NAME=value ..."), seeded with `seed`; returns its
  // exit code (-1 when it did not end normally). Earlier transcripts stay.
  int Run(const std::vector<std::string>& answers, const std::string& script,
          const std::string& arguments, const std::string& extraEnvironment = {},
          std::uint32_t seed = kSeed);

  static constexpr std::uint32_t kSeed = 20240517;

  const fs::path& Folder() const { return program_; }
  fs::path Transcript() const { return root_ / "transcript.jsonl"; }
  // The transcript's records of a kind ("msgbox", "shown", "judged", ...).
  std::vector<QJsonObject> Records(const std::string& kind) const;
  // "title | text | answer" of each message box, one a line.
  std::string Boxes() const;
  // Standard output and error of the last run.
  std::string Output() const;
  // The stand-in's lines, one a certificate call.
  std::vector<std::string> Calls() const;

 private:
  std::string name_;
  fs::path root_, program_;
  fs::path runtime_;  // the window table and shared records, on tmpfs where there is one
};

// The chart-script steps ("type ...; submit; option N; submit; ...") that
// answer problem 1 of a seeded practice (or certification) session right,
// as the same engine with the same seed makes it.
std::string RightAnswersScript(const ChartProfile& profile, std::uint32_t seed,
                               bool certification = false);

// What a student works out by hand from the Problem Description window, for
// the tests that answer from the transcript alone rather than from the engine.
//
// `v` to three decimals, half up, after first rounding it to
// `workingDecimals`, as a student's calculator carries the figure.
double RoundThree(double v, int workingDecimals);
// `v` written with three decimals.
std::string Three(double v);
// z with the central area `confidence` (a fraction) under the normal curve.
double ZForCentralArea(double confidence);

}  // namespace controlchart::programkit
