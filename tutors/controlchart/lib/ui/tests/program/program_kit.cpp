/*
 * Runs a whole tutor program in a throwaway folder and reads back what it left there. Constructing
 * a ChartProgram builds the folder, Run starts the program with scripted answers under a time
 * limit, and the reading methods then parse the files in that folder; with no file yet they return
 * nothing. RightAnswersScript needs no program: it plays one problem on the engine itself and
 * writes down each step as script text. The functions at the end do a student's arithmetic without
 * the engine.
 */
#include "tutors/controlchart/lib/ui/tests/program/program_kit.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <stdexcept>

#include "tools/programkit/suite_kit.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/session.h"

namespace controlchart::programkit {
namespace {

// Answers every box with OK or Yes.
class AgreeingHost final : public SessionHost {
 public:
  Reply Show(const Message& m) override {
    return m.buttons == Buttons::YesNo ? Reply::Yes : Reply::Ok;
  }
};

// Lets the replay's session run without certificates: nothing is shown or printed, and a
// registration is reported as successful.
class NoLibrary final : public CertificateLibrary {
 public:
  void ShowCertCode(StudentDetails&, int, int, int) override {}
  bool RegisterCertCode(StudentDetails&, int, int) override { return true; }
  void PrintCertFromModule(StudentDetails&, int, int) override {}
  std::int32_t CertificationSeries() override { return -1; }
};

// A file that cannot be opened gives an empty list, the same as an empty file.
std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

ChartProgram::ChartProgram(std::string program) : name_(std::move(program)) {
  // The random suffix keeps the folders of test programs running at the same time apart.
  std::random_device seed;
  root_ = fs::temp_directory_path() / ("chartprogram-" + name_ + "-" + std::to_string(seed()));
  program_ = root_ / "Marlowick Suite";
  fs::create_directories(program_);
  const char* suite = std::getenv("MARLOWICK_SUITE");
  if (suite == nullptr) throw std::runtime_error("MARLOWICK_SUITE is not set");
  // The program is copied and its neighbours are linked. The ledger library is left out because
  // its replacement is copied in under the same name afterwards, and copy_file throws if the
  // target exists.
  for (const fs::directory_entry& e : fs::directory_iterator(suite)) {
    const std::string file = e.path().filename().string();
    if (file == name_)
      fs::copy_file(e.path(), program_ / file);
    else if (file != "libclassledger.so")
      fs::create_symlink(e.path(), program_ / file);
  }
  fs::copy_file(fs::path(LEDGER_STANDIN_DIR) / "libclassledger.so", program_ / "libclassledger.so");
  runtime_ = launcher::kit::runtimeFolderBeside(root_);
  fs::create_directories(runtime_);
}

ChartProgram::~ChartProgram() {
  // The error_code overloads keep a failed removal from throwing out of the destructor. remove_all
  // deletes the links themselves, so the suite's own files stay.
  std::error_code ignored;
  fs::remove_all(root_, ignored);
  fs::remove_all(runtime_, ignored);
}

int ChartProgram::Run(const std::vector<std::string>& answers, const std::string& script,
                      const std::string& arguments, const std::string& extraEnvironment,
                      std::uint32_t seed) {
  {
    // The inner block closes the file, and so writes it out, before the program starts.
    std::ofstream out(root_ / "answers.txt");
    for (const std::string& a : answers) out << a << '\n';
  }
  fs::remove(root_ / "answers.txt.pos");
  QProcessEnvironment env = launcher::kit::standinEnvironment(
      {root_ / "answers.txt", Transcript(), runtime_, root_ / "calls.txt", seed, script});
  for (const QString& entry : QProcess::splitCommand(QString::fromStdString(extraEnvironment))) {
    const qsizetype eq = entry.indexOf('=');
    if (eq > 0) env.insert(entry.left(eq), entry.mid(eq + 1));
  }
  // In a process group of its own: on the time limit, and once it has
  // ended, nothing it started is left running.
  const launcher::kit::RunResult run = launcher::kit::runProgram(
      program_ / name_, QProcess::splitCommand(QString::fromStdString(arguments)), env, program_,
      240000);
  // Each run replaces this file, so Output gives the last run's text followed by the description
  // of how it ended.
  std::ofstream(root_ / "output.txt") << run.output << launcher::kit::describeEnd(run, 240000);
  return run.finished ? run.exitCode : -1;
}

std::vector<QJsonObject> ChartProgram::Records(const std::string& kind) const {
  std::vector<QJsonObject> out;
  QFile f(QString::fromStdString(Transcript().string()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n')) {
    // The newline after the last record leaves an empty piece at the end of the split.
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    if (o.value("kind").toString().toStdString() == kind) out.push_back(o);
  }
  return out;
}

std::string ChartProgram::Boxes() const {
  std::string all;
  for (const QJsonObject& o : Records("msgbox"))
    all += o.value("title").toString().toStdString() + " | " +
           o.value("text").toString().toStdString() + " | " +
           o.value("answer").toString().toStdString() + "\n";
  return all;
}

std::string ChartProgram::Output() const {
  std::string all;
  for (const std::string& l : readLines(root_ / "output.txt")) all += l + "\n";
  return all;
}

std::vector<std::string> ChartProgram::Calls() const { return readLines(root_ / "calls.txt"); }

std::string RightAnswersScript(const ChartProfile& profile, std::uint32_t seed,
                               bool certification) {
  AgreeingHost host;
  NoLibrary library;
  TwisterRandom random(seed);
  ChartSession engine(profile, host, library, random, StudentDetails{});
  if (certification)
    engine.Commands().StartCertification();
  else
    engine.Commands().StartPractice();
  std::string script;
  // Writes the step down and performs it on the engine as well, so that the next answer is read
  // from the state the program will be in at that point. The program must therefore run with the
  // same seed.
  auto typeAndSubmit = [&](const std::string& text) {
    script += "type " + text + "; submit; ";
    engine.SetAnswerText(text);
    engine.Submit();
  };
  typeAndSubmit(Format(engine.CurrentProblem().centerLine, "0.000"));
  typeAndSubmit(Format(engine.CurrentProblem().limits.upper, "0.000"));
  typeAndSubmit(Format(engine.CurrentProblem().limits.lower, "0.000"));
  for (int i = 0; i < 3; ++i) {
    // Read afresh in each round, because the submit before it can change the question.
    const int option = engine.Extra().correctOption;
    script += "option " + std::to_string(option) + "; submit; ";
    engine.SelectOption(option);
    engine.Submit();
  }
  typeAndSubmit(Format(engine.CurrentProblem().typeOneErrorProbability, "0.000"));
  // Reaching problem 2 is the check that the engine accepted the answers given.
  if (engine.ProblemCounter() != 2)
    throw std::runtime_error("the replay did not reach the second problem");
  return script;
}

double RoundThree(double v, int workingDecimals) {
  const double working = std::pow(10.0, workingDecimals);
  // With v = 1.23446 and four working decimals, 12344.6 becomes 12345, then 1234.5, and the result
  // is 1.235; rounding straight to three would give 1.234. A final half goes up for negative
  // figures too: -1.2345 gives -1.234.
  return std::floor(std::round(v * working) / (working / 1e3) + 0.5) / 1e3;
}

std::string Three(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  return text;
}

double ZForCentralArea(double confidence) {
  double low = 0, high = 6;
  // Bisection on erf(z / sqrt(2)), the area between -z and z, which grows with z. For 0.95 the
  // first middle, 3, has too much area and becomes high; the next, 1.5, has too little and becomes
  // low; the end is near 1.96. A fraction of 1 or more runs up to 6, and 0 or less runs down to 0.
  for (int i = 0; i < 200; ++i) {
    const double mid = (low + high) / 2;
    (std::erf(mid / std::sqrt(2.0)) < confidence ? low : high) = mid;
  }
  return (low + high) / 2;
}

}  // namespace controlchart::programkit
