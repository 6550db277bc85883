// Whole-program runs of sigmachart offscreen: a private program folder with
// the recording stand-in of the enrolment library, scripted answers for the
// message boxes, a seeded problem whose answers are worked out here by the
// same engine, and the windows driven by the chart script.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/engine/session.h"
#include "tutors/controlchart/sigma/sigma_profile.h"

namespace {

namespace fs = std::filesystem;
using namespace controlchart;

// Answers every box with OK or Yes and keeps nothing.
class AgreeingHost final : public SessionHost {
 public:
  // Only a yes/no box gets Yes. Every other button set gets Ok, so the engine that is replayed in
  // this process never waits for a person.
  Reply Show(const Message& m) override {
    return m.buttons == Buttons::YesNo ? Reply::Yes : Reply::Ok;
  }
};

class NoLibrary final : public CertificateLibrary {
 public:
  void ShowCertCode(StudentDetails&, int, int, int) override {}
  void RegisterCertCode(StudentDetails&, int, int) override {}
  void PrintCertFromModule(StudentDetails&, int, int) override {}
  std::int32_t CertificationSeries() override { return -1; }
};

// The chart-script steps that answer the first practice problem right, as
// the same engine with the same seed makes it.
std::string rightAnswersScript(std::uint32_t seed) {
  // The engine is declared after the objects handed to its constructor. Locals are destroyed in
  // reverse order, so the engine goes first, while profile, host, library and random still exist.
  sigma::SigmaProfile profile;
  AgreeingHost host;
  NoLibrary library;
  // The seed must be the one run() passes in MARLOWICK_CHART_SEED. Otherwise the answers worked
  // out here belong to another problem than the one the program shows.
  TwisterRandom random(seed);
  SessionEngine engine(profile, host, library, random, StudentDetails{});
  engine.StartPractice();
  std::string script;
  // Each answer is written to the script and submitted to the local engine in one go. The engine
  // has therefore already moved on when the next expected answer is read from it.
  auto typeAndSubmit = [&](const std::string& text) {
    script += "type " + text + "; submit; ";
    engine.SetAnswerText(text);
    engine.Submit();
  };
  typeAndSubmit(Format(engine.CurrentProblem().centerLine, "0.000"));
  typeAndSubmit(Format(engine.CurrentProblem().limits.upper, "0.000"));
  typeAndSubmit(Format(engine.CurrentProblem().limits.lower, "0.000"));
  // Step 4 comes with three samples. The right option is read again on each pass, and kept in a
  // local before Submit, because each submission moves the engine on.
  for (int i = 0; i < 3; ++i) {
    const int option = engine.Extra().correctOption;
    script += "option " + std::to_string(option) + "; submit; ";
    engine.SelectOption(option);
    engine.Submit();
  }
  typeAndSubmit(Format(engine.CurrentProblem().typeOneErrorProbability, "0.000"));
  // A counter of 2 shows that all seven answers (three values, three options, one probability)
  // finished the first problem. The check is an EXPECT because the fatal ASSERT macros cannot be
  // used in a function that returns a value.
  EXPECT_EQ(engine.ProblemCounter(), 2) << "the replay reached the second problem";
  return script;
}

// One transcript entry. A field absent from the JSON object ends up as an empty string.
struct Shown {
  std::string kind, title, text, answer;
};

// Reads one JSON object per line. A file that cannot be opened gives an empty list, and a line
// that does not parse still adds an entry with four empty strings, so it counts in the size
// checks.
std::vector<Shown> readTranscript(const fs::path& file) {
  std::vector<Shown> out;
  QFile f(QString::fromStdString(file.string()));
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n')) {
    // Splitting at the line ends leaves an empty piece after the last one, which would otherwise
    // become an entry.
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    out.push_back(
        {o.value("kind").toString().toStdString(), o.value("title").toString().toStdString(),
         o.value("text").toString().toStdString(), o.value("answer").toString().toStdString()});
  }
  return out;
}

// A file that does not exist gives the same empty list as an empty file.
std::vector<std::string> readLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every test gets its own temporary folder, with the program folder inside it and the answers,
// transcript, library calls and output beside it. SetUp builds the folder and run() starts the
// program in it. A fatal failure in SetUp keeps the test body from running.
class Sigmachart : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    root_ = fs::path(dir_.path().toStdString());
    // The folder name contains a space, which is why run() puts its paths in single quotes.
    program_ = root_ / "Marlowick Suite";
    fs::create_directories(program_);
    const char* suite = std::getenv("MARLOWICK_SUITE");
    // This must come before the directory iterator, which would otherwise build a path from a null
    // pointer.
    ASSERT_NE(suite, nullptr);
    // The program copied (its folder is the program folder), everything else
    // of the suite linked beside it, and the stand-in in place of the library.
    for (const fs::directory_entry& e : fs::directory_iterator(suite)) {
      const std::string name = e.path().filename().string();
      if (name == "sigmachart") {
        fs::copy_file(e.path(), program_ / name);
      } else if (name != "libclassledger.so") {
        fs::create_symlink(e.path(), program_ / name);
      }
    }
    fs::copy_file(fs::path(CHART_STANDIN_DIR) / "libclassledger.so",
                  program_ / "libclassledger.so");
    fs::create_directories(root_ / "runtime");
  }

  // Writes the answers one per line, runs the program through the shell and returns its exit code.
  // The transcript, calls and output stay in root_ for the test to read afterwards.
  int run(const std::vector<std::string>& answers, const std::string& script,
          const std::string& arguments, const std::string& extraEnvironment = {}) {
    {
      // The inner block closes the stream, so the answers are on disk before the program starts.
      std::ofstream out(root_ / "answers.txt");
      for (const std::string& a : answers) out << a << '\n';
    }
    // The script stands in single quotes and so must not contain one itself. The arguments and the
    // extra environment are unquoted: an empty string adds no argument at all, and an extra
    // assignment comes after the fixed ones, so it wins for a name given twice.
    const std::string command = "cd '" + program_.string() +
                                "' && env QT_QPA_PLATFORM=offscreen MARLOWICK_SCREEN=640x480@15" +
                                " MARLOWICK_RUNTIME_DIR='" + (root_ / "runtime").string() + "'" +
                                " MARLOWICK_ANSWERS='" + (root_ / "answers.txt").string() + "'" +
                                " MARLOWICK_TRANSCRIPT='" + (root_ / "transcript.jsonl").string() +
                                "'" + " CHART_STANDIN_CALLS='" + (root_ / "calls.txt").string() +
                                "'" + " MARLOWICK_CHART_SEED=" + std::to_string(kSeed) +
                                " MARLOWICK_CHART_SCRIPT='" + script + "' " + extraEnvironment +
                                " timeout 240 ./sigmachart " + arguments + " > '" +
                                (root_ / "output.txt").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    // A run stopped by timeout after 240 seconds comes back as 124, so a hang also fails a check
    // for 0. The -1 stands for a shell that did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Used both for the program's environment and for rightAnswersScript, which keeps the two
  // problems the same.
  static constexpr std::uint32_t kSeed = 20240517;
  QTemporaryDir dir_;
  fs::path root_, program_;
};

TEST_F(Sigmachart, PracticeProblemThroughItsFiveSteps) {
  // A picture of the main window with the next problem, for a look.
  const fs::path renders =
      fs::path(std::getenv("MARLOWICK_SUITE")).parent_path() / "tests" / "renders" / "program";
  // The pictures go beside the suite, not into the temporary folder, so they outlast the test.
  // SetUp has already checked that MARLOWICK_SUITE is set.
  fs::create_directories(renders);
  const std::string shot = (renders / "second-problem.png").string();
  // A picture left by an earlier run would let the existence check at the end pass without a new
  // one.
  fs::remove(shot);
  const std::string script = "wait 300; practice; wait 200; " + rightAnswersScript(kSeed) +
                             "wait 200; shot " + shot + "; end; quit";
  // The splash, seven right answers, "End Practice" and the quit question.
  const int code =
      run({"OK", "OK", "OK", "OK", "OK", "OK", "OK", "OK", "Yes", "OK"}, script, "DADOR");
  const std::vector<std::string> output = readLines(root_ / "output.txt");
  std::string log;
  for (const std::string& l : output) log += l + "\n";
  EXPECT_EQ(code, 0) << log;

  const std::vector<Shown> shown = readTranscript(root_ / "transcript.jsonl");
  int correct = 0;
  std::vector<std::string> boxes;
  for (const Shown& s : shown) {
    if (s.kind != "msgbox") continue;
    boxes.push_back(s.title + " | " + s.text + " | " + s.answer);
    if (s.text.find("Correct Answer!") != std::string::npos) {
      ++correct;
      EXPECT_EQ(s.title, "Mean Charts:  Using s");
    }
  }
  std::string all;
  for (const std::string& b : boxes) all += b + "\n";
  EXPECT_EQ(correct, 7) << all;
  // Fatal, because the next check indexes size() - 2, which would wrap around with fewer than two
  // boxes.
  ASSERT_GE(boxes.size(), 2u) << all;
  EXPECT_EQ(boxes[boxes.size() - 2],
            "End Practice | Are you sure you want to\n exit Practice Mode? | Yes");
  EXPECT_EQ(boxes.back(), "Quit Module | You are about to quit \nMean Charts:  Using s. | OK");
  // Practice makes no certificate call.
  EXPECT_TRUE(readLines(root_ / "calls.txt").empty());
  EXPECT_TRUE(fs::exists(shot)) << log;
}

TEST_F(Sigmachart, RefusesAStartWithoutTheLaunchToken) {
  // The empty argument string leaves out the DADOR token that the other runs pass.
  const int code = run({"OK"}, "", "");
  EXPECT_NE(code, 0);
  const std::vector<Shown> shown = readTranscript(root_ / "transcript.jsonl");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Marlowick");
  EXPECT_EQ(shown[0].text,
            "Please run the Marlowick module from the conceptual model.  The application will be "
            "terminated.");
}

TEST_F(Sigmachart, RefusesAStartWhileNobodyIsSignedIn) {
  const int code = run({"OK"}, "", "DADOR", "CHART_STANDIN_STUDENT=");
  EXPECT_NE(code, 0);
  const std::vector<Shown> shown = readTranscript(root_ / "transcript.jsonl");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].title, "Marlowick");
}

}  // namespace
