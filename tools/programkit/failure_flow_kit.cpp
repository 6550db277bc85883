/*
 * Plays whole sessions of a tutor program from a window script and a list of box answers, then
 * judges them by the records left in the transcript. Each run installs a suite of its own and
 * signs in a new student, so no run starts from another's state. Script and answers are built side
 * by side and must stay in step: a step that opens one more box shifts the answers after it. The
 * checks return their complaints as text, one a line and empty when nothing is wrong; the backdrop
 * check also compares screen pictures.
 */
#include "tools/programkit/failure_flow_kit.h"

#include <QJsonArray>
#include <QJsonValue>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

namespace launcher::kit {

namespace {

// A key that is absent or holds something other than a string reads as "", so callers can compare
// fields without testing for them first.
std::string text(const QJsonObject& o, const char* key) {
  return o.value(key).toString().toStdString();
}

}  // namespace

FailurePartsRun readFailureParts(const TutorStart& tutor, const std::string& program,
                                 const RightAnswer& rightAnswer) {
  InstalledSuite suite;
  installTutor(suite, program, false);
  std::vector<std::string> answers = newStudentSignIn();
  std::string script = "practice; wait 200; ";
  // Each round queues four box answers beside four submits of ".", and then submits once more
  // without typing. Fifteen rounds give 60 such entries and 60 answers; change the two counts
  // together.
  for (int part = 0; part < 15; ++part) {
    answers.insert(answers.end(), {"OK", "OK", "OK", "Yes"});
    for (int i = 0; i < 4; ++i) script += "clear; type .; submit; ";
    script += "submit; wait 60; ";
  }
  answers.insert(answers.end(), {"# continue practising?", "No", "# quit", "OK", "OK"});
  script += "wait 200; quit";
  FailurePartsRun out;
  out.run = runFromIndex(suite, tutor, answers, script);
  out.records = readRecords(suite.transcript);
  FailureParts& parts = out.parts;
  std::map<int, std::string> problems;
  for (const QJsonObject& s : out.records.of("shown")) {
    const int problem = s.value("problem").toInt(), step = s.value("step").toInt();
    // This comes before the step test, so a table window's record can neither replace a problem's
    // text nor become a part.
    if (s.value("tables").toObject().contains("window")) continue;
    // Step 0 carries the problem's own text. It has to be kept before the later steps of that
    // problem arrive, because the right answer is worked out from both; a part with no step 0
    // before it would be given an empty problem text.
    if (step == 0) {
      problems[problem] = text(s, "text");
      continue;
    }
    // A part shown again under the same problem and step replaces the earlier entry, so the map
    // holds each part once.
    parts[{problem, step}] = {text(s, "text"), rightAnswer(problems[problem], text(s, "text"))};
  }
  return out;
}

std::vector<std::string> verdictsIn(const Records& records, const std::string& mode) {
  std::vector<std::string> out;
  for (const QJsonObject& j : records.of("judged"))
    out.push_back(text(j, "verdict") + (text(j, "mode") == mode ? "" : " in " + text(j, "mode")));
  return out;
}

// Both texts must match in full; a box that merely contains the words is not counted.
int boxesSaying(const Records& records, const std::string& words, const std::string& title) {
  int n = 0;
  for (const QJsonObject& b : records.of("msgbox"))
    n += text(b, "text") == words && text(b, "title") == title;
  return n;
}

TutorPages tutorPages(const Records& records) {
  TutorPages out;
  for (const std::string& page : tutorTexts(records)) {
    // The caption runs up to the first ": "; a page without one is its own caption, since substr
    // then takes the whole text.
    const std::string caption = page.substr(0, page.find(": "));
    out.captions.push_back(caption);
    // The whole page is added, caption included. Two pages "A: x" and "A: y" give two entries in
    // the captions but one text, "A: xA: y".
    out.texts[caption] += page;
  }
  return out;
}

bool TutorPages::holds(const std::string& caption, const std::string& words) const {
  const auto it = texts.find(caption);
  return it != texts.end() && it->second.find(words) != std::string::npos;
}

std::string registrationFaults(const Records& records, int mcode, int pcode) {
  std::ostringstream faults;
  const CertificateCalls certificate = certificateCalls(records);
  // The order counts as well as the names: registering before showing, or doing either twice, is a
  // fault.
  if (certificate.calls != std::vector<std::string>{"show_cert_code", "register_cert_code"}) {
    faults << "the certificate calls were";
    for (const std::string& c : certificate.calls) faults << " " << c;
    faults << "\n";
  }
  const std::string codes = std::to_string(mcode) + " " + std::to_string(pcode);
  for (const std::string& c : certificate.codes)
    if (c != codes) faults << "a call had the codes " << c << "\n";
  // The size is tested first so that the second record is read only when there is one.
  if (hasClassFolder() && (records.of("certificate").size() < 2 ||
                           text(records.of("certificate")[1], "result") != "registered"))
    faults << "the code was not registered\n";
  return faults.str();
}

DemonstrationRun runDemonstration(const TutorStart& tutor, const std::string& program) {
  InstalledSuite suite;
  installTutor(suite, program, false);
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# quit", "OK"});
  std::string script = "demo; wait 300; ";
  for (int i = 0; i < 5; ++i) script += "click Next Step; wait 150; ";
  // The long wait falls on step 5, reached by the five clicks above. Two of the next three clicks
  // reach steps 6 and 7; the last is made on step 7, and the expected step list has no further
  // page for it.
  script += "wait 2300; click Next Step; wait 150; click Next Step; wait 150; ";
  script += "click Next Step; wait 150; click Prior Step; wait 150; click Prior Step; wait 150; ";
  script += "click End Demo; wait 300; practice; wait 200; end; wait 100; quit";
  DemonstrationRun out;
  out.run = runFromIndex(suite, tutor, answers, script);
  out.records = readRecords(suite.transcript);
  for (const QJsonObject& s : out.records.of("shown"))
    if (text(s, "mode") == "demonstration") {
      out.steps.push_back(s.value("step").toInt());
      out.pages.push_back(s);
    }
  return out;
}

// The index counts pages in the order shown, not steps: after going back, index 8 is step 6 again.
// An index past the end is simply false.
bool DemonstrationRun::says(int i, const std::string& words) const {
  if (i < 0 || static_cast<std::size_t>(i) >= pages.size()) return false;
  const std::regex spaces("\\s+");
  // Wrapping depends on the window, so each run of white space becomes one blank in the page and
  // in the words alike.
  const std::string all =
      std::regex_replace(text(pages[static_cast<std::size_t>(i)], "text"), spaces, " ");
  return all.find(std::regex_replace(words, spaces, " ")) != std::string::npos;
}

std::map<std::string, std::vector<std::string>> DemonstrationRun::staged(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= pages.size()) return {};
  return stagedWindows(pages[static_cast<std::size_t>(i)]);
}

std::string demonstrationFrameFaults(const DemonstrationRun& demo) {
  std::ostringstream faults;
  const auto fault = [&](bool bad, const std::string& what) {
    if (bad) faults << what << "\n";
  };
  std::ostringstream steps;
  for (int s : demo.steps) steps << s << " ";
  fault(demo.steps != std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 6, 5},
        "the steps went " + steps.str());
  using Cells = std::vector<std::string>;
  // staged returns a fresh map, so looking up a missing window yields an empty list, which differs
  // from the expected cells and counts as a fault.
  fault(demo.staged(4)["lit"] != Cells{"cmdHelp"}, "page 5 does not light Help alone");
  fault(demo.staged(5)["lit"] != Cells{"cmdSubmit"}, "page 6 does not light Submit last");
  fault(demo.staged(6).count("wrongbox") != 1, "page 7 has no wrong-answer box");
  fault(demo.staged(6).count("frmstrike") != 0, "page 7 has the Score Board");
  fault(demo.staged(7).count("wrongbox") != 0, "page 8 has the wrong-answer box");
  fault(demo.staged(7)["frmstrike"] != Cells{"out of  5", "2", "1"},
        "page 8 has not the Score Board of 5 questions, 2 strikes left and 1 taken");
  // Indexes 8 and 9 are the two pages shown on the way back, steps 6 and 5.
  fault(demo.staged(8).count("wrongbox") != 1, "back on page 7 the wrong-answer box is missing");
  fault(demo.staged(8).count("frmstrike") != 0, "back on page 7 the Score Board stays");
  fault(demo.staged(9).count("wrongbox") != 0, "back on page 6 the wrong-answer box stays");
  bool practised = false;
  for (const QJsonObject& s : demo.records.of("shown")) practised |= text(s, "mode") == "practice";
  fault(!practised, "no practice session after End Demo");
  return faults.str();
}

std::string backdropFaults(const TutorStart& tutor, const std::string& program) {
  InstalledSuite suite;
  installTutor(suite, program, false);
  std::vector<std::string> answers = newStudentSignIn();
  // The Yes belongs to the certification that is ended by hand, the OK to the later one that
  // fails, in the order the script reaches them.
  answers.insert(answers.end(), {"# end certification?", "Yes", "# too many errors", "OK"});
  const auto shot = [&](const std::string& name) {
    return "shot " + (suite.root / (name + ".png")).string() + "; ";
  };
  const std::string wrong = "type 0.0001; submit; wait 150; tryagain; wait 150; submit; wait 150; ";
  const std::string script = "wait 300; " + shot("idle") + "demo; wait 300; click End Demo; " +
                             "wait 300; " + shot("demonstration") + "practice; wait 300; end; " +
                             "wait 300; " + shot("practice") + "certification; wait 300; end; " +
                             "wait 300; " + shot("certification") + "certification; wait 300; " +
                             wrong + wrong + wrong + "wait 300; " + shot("failed") + "quit";
  const RunResult r = runFromIndex(suite, tutor, answers, script, {"MARLOWICK_SCREEN=1024x768@15"});
  if (!r.finished) return "the run did not finish\n" + r.output;
  // The same drawing gives the same picture file.
  const auto bytes = [&](const std::string& name) {
    std::ifstream in(suite.root / (name + ".png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  std::string faults;
  const std::string idle = bytes("idle");
  // A picture that can't be read gives an empty string. Without this return, missing pictures
  // would all equal each other and pass as unchanged.
  if (idle.empty()) return "no picture of the idle window";
  for (const char* end : {"demonstration", "practice", "certification", "failed"})
    if (bytes(end) != idle) faults += std::string("after the ") + end + " the window differs\n";
  int sorry = 0;
  for (const QJsonObject& o : readRecords(suite.transcript).of("msgbox"))
    sorry += text(o, "text").rfind("Sorry! You have made too many errors", 0) == 0;
  // An unchanged window proves nothing about a failed certification unless it did fail, so the
  // message must have come exactly once.
  if (sorry != 1) faults += "the certification did not fail at its third strike\n";
  return faults;
}

}  // namespace launcher::kit
