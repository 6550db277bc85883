// perfectinfo as a whole: started by the index program from a private
// program folder, a new student signed in, the windows driven by
// MARLOWICK_SCRIPT and the boxes answered from MARLOWICK_ANSWERS. A first
// run reads a problem's payoff table and probabilities from the transcript's
// "shown" record; a run with the same seed then works the problem from what
// it showed.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/programkit/suite_kit.h"
#include "tools/programkit/tutor_flow_kit.h"

namespace perfectinfo_program_test {

namespace {

using namespace launcher::kit;

const TutorStart kTutor{22, "perfectinfo", "MARLOWICK_SEED=171717"};

// A problem as the student reads it, and its three values worked by hand.
struct Worked {
  std::vector<double> probabilities;      // by shown state
  std::vector<std::vector<int>> payoffs;  // [alternative][state]
  double certainty = 0;
  std::vector<double> emv;
  double information = 0;
};

std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", v);
  std::string s = text;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

Worked work(const QJsonObject& shown) {
  Worked w;
  const QJsonArray rows = shown.value("tables").toObject().value("problem").toArray();
  const QJsonArray head = rows[0].toArray();
  for (int c = 1; c < head.size(); ++c) {
    // "High(0.3)"
    QString h = head[c].toString();
    h = h.mid(h.indexOf('(') + 1);
    h.chop(1);
    w.probabilities.push_back(h.toDouble());
  }
  for (int r = 1; r < rows.size(); ++r) {
    const QJsonArray row = rows[r].toArray();
    std::vector<int> p;
    for (int c = 1; c < row.size(); ++c) {
      QString cell = row[c].toString();
      cell.remove('$').remove('*');
      p.push_back(cell.toInt());
    }
    w.payoffs.push_back(p);
  }
  for (std::size_t s = 0; s < w.probabilities.size(); ++s) {
    int best = w.payoffs[0][s];
    for (const auto& p : w.payoffs) best = std::max(best, p[s]);
    w.certainty += best * w.probabilities[s];
  }
  double maxEmv = -1e9;
  for (const auto& p : w.payoffs) {
    double e = 0;
    for (std::size_t s = 0; s < p.size(); ++s) e += p[s] * w.probabilities[s];
    w.emv.push_back(e);
    maxEmv = std::max(maxEmv, e);
  }
  w.information = w.certainty - maxEmv;
  return w;
}

std::string emvStep(const Worked& w) {
  std::string s = "emv";
  for (double e : w.emv) s += " " + number(e);
  return s + "; ";
}

// The three steps answered right, each "Correct Answer!" answered OK.
std::string rightAnswers(const Worked& w, std::vector<std::string>& answers) {
  answers.insert(answers.end(), {"# three right steps", "OK", "OK", "OK"});
  return "answer " + number(w.certainty) + "; submit; wait 100; " + emvStep(w) +
         "submit; wait 100; answer " + number(w.information) + "; submit; wait 200; ";
}

TEST(PerfectInfoProgram, APracticeProblemIsWorkedFromTheShownTable) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  EXPECT_EQ(problem.value("problem").toInt(), 1);
  const QJsonArray rows = problem.value("tables").toObject().value("problem").toArray();
  ASSERT_GE(rows.size(), 3);
  EXPECT_EQ(rows[0].toArray()[0].toString(), "Alternatives");
  EXPECT_TRUE(rows[1].toArray()[1].toString().endsWith("*"));
  const Worked w = work(problem);
  double sum = 0;
  for (double p : w.probabilities) sum += p;
  EXPECT_NEAR(sum, 1.0, 1e-9);

  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  std::vector<std::string> answers = newStudentSignIn();
  const fs::path shots = shotFolder(suite.root);
  // The demonstration first, stepped through its eleven pages and ended;
  // then the Tutor button opens the tutor window on its cover; a lecture page.
  std::string script = "demo; wait 200; ";
  for (int page = 2; page <= 11; ++page) {
    script += "demonext; wait 50; ";
    if (page == 4 || page == 8)
      script +=
          "shot " + (shots / ("perfectinfo-demo" + std::to_string(page) + ".png")).string() + "; ";
  }
  script += "demoend; wait 200; ";
  script += "practice; wait 300; shot " + (shots / "perfectinfo-step1.png").string() +
            "; tutor; wait 100; menu Lecture/Page 2; wait 100; closetutor; wait 100; ";
  // A wrong first value (the wrong-answer box: Try Again), then right; a
  // wrong EMV column whose box asks for a hint; then right; the previous
  // values shown at step 3; a value of digits and a minus sign read as the
  // number before it.
  script += "answer " + number(w.certainty + 5) + "; submit; wait 100; clearanswer; answer " +
            number(w.certainty) + "; submit; wait 100; ";
  answers.insert(answers.end(), {"# wrong value", "Try Again", "# right value", "OK"});
  std::string wrongEmv = "emv";
  for (double e : w.emv) wrongEmv += " " + number(e + 1);
  script +=
      wrongEmv + "; submit; wait 100; hint2; wait 100; shotwindow tutor " +
      (shots / "perfectinfo-hint.png").string() + "; closetutor; wait 100; " + emvStep(w) +
      "submit; wait 100; data; wait 100; tutor; wait 100; hint; wait 100; closetutor; wait 100; ";
  answers.insert(answers.end(), {"# wrong EMV", "Display Hint", "# right EMV", "OK"});
  // The About box gives the Practice menu back: practice starts again at
  // problem 1.
  script += "answer " + number(w.information) +
            "; submit; wait 200; about; wait 100; practice; wait 200; end; wait 200; quit";
  answers.insert(answers.end(), {"# right information value", "OK", "# the About box", "OK",
                                 "# quit the module", "OK", "# quit the index", "OK"});
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(stepVerdicts(records),
            (std::vector<std::string>{"1 wrong", "1 correct", "2 wrong", "2 correct", "3 correct"}))
      << describe(records) << script;
  // The demonstration's pages in order: Prior Step grayed on the first,
  // Next Step on the last; the wrong-answer box of practice on page 8, of
  // certification on page 9; the score board on page 10.
  std::vector<int> pages;
  for (const QJsonObject& o : records.of("shown")) {
    if (o.value("mode").toString() != "demonstration") continue;
    const QJsonObject tables = o.value("tables").toObject();
    const int page = o.value("step").toInt();
    if (pages.empty() || pages.back() != page) pages.push_back(page);
    const QJsonArray buttons = tables.value("demo").toArray();
    if (page == 1) {
      EXPECT_EQ(buttons[0].toArray()[1].toString(), "disabled");
    }
    if (page == 11) {
      EXPECT_EQ(buttons[1].toArray()[1].toString(), "disabled");
    }
    if (page == 8 || page == 9) {
      const QJsonArray box = tables.value("wrongbox").toArray();
      ASSERT_EQ(box.size(), 1) << page;
      EXPECT_EQ(box[0].toArray()[0].toString(), page == 8 ? "Try &Again" : "Display &Answer");
    }
    if (page == 10) {
      EXPECT_FALSE(tables.value("scoreboard").toArray().isEmpty());
    }
  }
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})) << describe(records);
  // The tutor window's views: its cover, lecture page 2, the EMV hints, its
  // cover and the hint of step 3.
  std::vector<std::string> captions;
  for (const QJsonObject& o : records.of("shown")) {
    const QJsonArray window = o.value("tables").toObject().value("window").toArray();
    if (!window.isEmpty() && window[0].toArray()[0].toString() == "tutor")
      captions.push_back(window[0].toArray()[1].toString().toStdString());
  }
  // At step 3 the tutor window opened again from its button offers the
  // single hint.
  EXPECT_EQ(captions, (std::vector<std::string>{"Tutor", "Lecture--Page 2 of 6", "Hint 1 of 2",
                                                "Hint 2 of 2", "Tutor", "Hint"}))
      << describe(records);
  // The previous values: the expected value under certainty and the EMVs.
  bool data = false;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("text").toString() == "Previous Values") {
      data = true;
      const QJsonArray values = o.value("tables").toObject().value("frmdata").toArray();
      ASSERT_EQ(values.size(), 2);
      EXPECT_NEAR(values[0].toArray()[1].toString().toDouble(), w.certainty, 0.005);
    }
  EXPECT_TRUE(data) << describe(records);
  // The second problem was shown, then the first of the practice started again.
  std::vector<int> problems;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("step").toInt() == 0 && o.value("mode").toString() == "practice")
      problems.push_back(o.value("problem").toInt());
  EXPECT_EQ(problems, (std::vector<int>{1, 2, 1})) << describe(records);
}

TEST(PerfectInfoProgram, AShortCertificationIsFailedOnASecondStrikeOrPassedAndRegisteredOnce) {
  // One strike allowed: a wrong value, shown by "Display Answer", is the
  // first; a wrong EMV column the second, and moving on fails the session.
  InstalledSuite failing;
  installTutor(failing, kTutor.program, true);
  std::vector<std::string> failAnswers = newStudentSignIn();
  failAnswers.insert(failAnswers.end(), {"# wrong value", "Display Answer", "# wrong EMV column",
                                         "Display Answer", "# too many errors", "OK",
                                         "# quit the module", "OK", "# quit the index", "OK"});
  const std::string failScript =
      "certification; wait 300; answer -9999; submit; wait 100; submit; wait 100; "
      "emv -9999 -9999 -9999; submit; wait 100; submit; wait 200; quit";
  const RunResult failed = runFromIndex(failing, kTutor, failAnswers, failScript);
  ASSERT_TRUE(failed.finished) << failed.output;
  const Records failRecords = readRecords(failing.transcript);
  EXPECT_EQ(stepVerdicts(failRecords), (std::vector<std::string>{"1 wrong", "2 wrong"}))
      << describe(failRecords);
  const auto judged = failRecords.of("judged");
  ASSERT_EQ(judged.size(), 2u);
  EXPECT_EQ(judged[1].value("strikes").toInt(), 2);
  EXPECT_TRUE(boxShown(failRecords, "text", "Sorry!  You have made too many errors", true))
      << describe(failRecords);
  EXPECT_TRUE(failRecords.of("certificate").empty()) << describe(failRecords);

  // The short test mode token: two problems. Each problem is read from a run
  // that answers the ones before it right.
  std::string script = "certification; wait 300; ";
  std::vector<std::string> boxes;
  std::vector<Worked> worked;
  for (int q = 1; q <= 2; ++q) {
    Records look;
    const QJsonObject shown = problemShown(kTutor, true, boxes, script, q, look);
    ASSERT_FALSE(shown.isEmpty()) << q << describe(look);
    worked.push_back(work(shown));
    if (q == 1) script += rightAnswers(worked.back(), boxes);
  }
  // With no strike the pass comes at the right EMV column of the second
  // problem (one step left, one strike allowed): the student declines to
  // finish, and the code is shown and registered.
  script += "answer " + number(worked[1].certainty) + "; submit; wait 100; " + emvStep(worked[1]) +
            "submit; wait 300; ";
  boxes.insert(boxes.end(), {"# value right", "OK", "# EMV right", "OK",
                             "# enough to certify: finish the problems?", "No"});
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), boxes.begin(), boxes.end());
  answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
  InstalledSuite suite;
  installTutor(suite, kTutor.program, true);
  const RunResult r = runFromIndex(suite, kTutor, answers, script + "wait 300; quit");
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(stepVerdicts(records), (std::vector<std::string>{"1 correct", "2 correct", "3 correct",
                                                             "1 correct", "2 correct"}))
      << describe(records);
  const CertificateCalls calls = certificateCalls(records);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records);
  EXPECT_EQ(calls.codes, (std::vector<std::string>(calls.calls.size(), "4 29")));
  EXPECT_TRUE(boxShown(records, "title", "Congratulations")) << describe(records);
  // The score board shows the short session's numbers.
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("step").toInt() == 0) {
      const QJsonArray board = o.value("tables").toObject().value("scoreboard").toArray();
      ASSERT_EQ(board.size(), 4) << describe(records);
      EXPECT_EQ(board[0].toArray()[3].toString(), "2");
      EXPECT_EQ(board[2].toArray()[1].toString(), "1");
      break;
    }
}

TEST(PerfectInfoProgram, TheScriptsRightAnswersEveryStepOfACertificationThroughItsRegistration) {
  // The window script's right puts in each step's answer as the check has
  // it (the walks pass a certification with it): every step of the short
  // certification is judged correct, and the pass is shown and registered.
  std::string script = "certification; wait 300; ";
  for (int step = 0; step < 6; ++step) script += "right; submit; wait 100; ";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# problem 1 right",
                                 "OK",
                                 "OK",
                                 "OK",
                                 "# problem 2: value and EMV right",
                                 "OK",
                                 "OK",
                                 "# enough to certify: finish the problems?",
                                 "Yes",
                                 "# information value right",
                                 "OK",
                                 "# the code; not saved, not printed; registered",
                                 "OK",
                                 "No",
                                 "No",
                                 "OK",
                                 "# quit the module",
                                 "OK",
                                 "# quit the index",
                                 "OK"});
  InstalledSuite suite;
  installTutor(suite, kTutor.program, true);
  const RunResult r = runFromIndex(suite, kTutor, answers, script + "wait 300; quit");
  ASSERT_TRUE(r.finished) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(stepVerdicts(records),
            (std::vector<std::string>{"1 correct", "2 correct", "3 correct", "1 correct",
                                      "2 correct", "3 correct"}))
      << describe(records);
  EXPECT_EQ(certificateCalls(records).calls,
            (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
      << describe(records);
}

TEST(PerfectInfoProgram, EmptyAnswersAreSentBackAndRepeatedMistakesOfferTheAnswer) {
  const QJsonObject problem = firstProblem(kTutor, false, "practice");
  ASSERT_FALSE(problem.isEmpty());
  const Worked w = work(problem);
  // Step 1: an empty box, then a lone point four times (sent back three
  // times, then the offer, declined), then right. Step 2: an EMV cell left
  // empty, then four wrong columns (three boxes, then the offer, taken) and
  // Next Step. Step 3 right.
  std::string wrongEmv = "emv";
  for (double e : w.emv) wrongEmv += " " + number(e + 1);
  std::string script = "practice; wait 300; submit; wait 100; answer .; ";
  for (int k = 0; k < 4; ++k) script += "submit; wait 100; ";
  script += "clearanswer; answer " + number(w.certainty) + "; submit; wait 100; emv " +
            number(w.emv[0]) + "; submit; wait 100; " + wrongEmv + "; ";
  for (int k = 0; k < 4; ++k) script += "submit; wait 100; ";
  script += "submit; wait 100; answer " + number(w.information) +
            "; submit; wait 200; end; wait 200; quit";
  std::vector<std::string> answers = newStudentSignIn();
  answers.insert(answers.end(), {"# empty box",
                                 "OK",
                                 "# improper formats",
                                 "OK",
                                 "OK",
                                 "OK",
                                 "# the offer",
                                 "No",
                                 "# right value",
                                 "OK",
                                 "# empty EMV cell",
                                 "OK",
                                 "# wrong EMV columns",
                                 "Try Again",
                                 "Try Again",
                                 "Try Again",
                                 "# the offer",
                                 "Yes",
                                 "# right information value",
                                 "OK",
                                 "# quit the module",
                                 "OK",
                                 "# quit the index",
                                 "OK"});
  InstalledSuite suite;
  installTutor(suite, kTutor.program, false);
  const RunResult r = runFromIndex(suite, kTutor, answers, script);
  ASSERT_TRUE(r.finished) << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  const Records records = readRecords(suite.transcript);
  EXPECT_EQ(stepVerdicts(records),
            (std::vector<std::string>{"1 refused", "1 wrong", "1 wrong", "1 wrong", "1 wrong",
                                      "1 correct", "2 refused", "2 wrong", "2 wrong", "2 wrong",
                                      "2 wrong", "3 correct"}))
      << describe(records);
  for (const char* text : {"Please submit your answer in the box labeled \"Answer\" !",
                           "Please fill all relevant cells in the column labeled \"EMV\"!",
                           "The answer you have submitted is not written in the proper format.",
                           "You have entered this answer in an improper format several times.",
                           "At any time selecting  \"Display Hint\" followed by \"Solution\""})
    EXPECT_TRUE(boxShown(records, "text", text, true)) << text << describe(records);
  // The offer taken showed the EMVs and moved on: the second problem came.
  std::vector<int> problems;
  for (const QJsonObject& o : records.of("shown"))
    if (o.value("step").toInt() == 0) problems.push_back(o.value("problem").toInt());
  EXPECT_EQ(problems, (std::vector<int>{1, 2})) << describe(records);
}

TEST(PerfectInfoProgram, APassFoundAtTheLastAnswerOrLeftPendingIsHandedOverOnce) {
  // Both problems of the short certification, each read from a run that
  // answers the ones before it right.
  std::vector<Worked> worked;
  {
    std::string look = "certification; wait 300; ";
    std::vector<std::string> boxes;
    for (int q = 1; q <= 2; ++q) {
      Records records;
      const QJsonObject shown = problemShown(kTutor, true, boxes, look, q, records);
      ASSERT_FALSE(shown.isEmpty()) << q << describe(records);
      worked.push_back(work(shown));
      look += rightAnswers(worked.back(), boxes);
    }
  }
  struct Run {
    std::string script;
    std::vector<std::string> boxes;
    std::vector<std::string> verdicts;
    bool asked;  // the early pass was asked
  };
  std::vector<Run> runs(2);
  // A lone point is a strike and shows the answer; with the one strike
  // allowed used, the pass is found only at the set's last answer and is
  // handed over at once, without a question.
  runs[0].script = "certification; wait 300; answer .; submit; wait 100; submit; wait 100; " +
                   emvStep(worked[0]) + "submit; wait 100; answer " +
                   number(worked[0].information) + "; submit; wait 200; ";
  runs[0].boxes = {"# improper format: the answer shown", "OK", "# right", "OK", "OK"};
  runs[0].script += rightAnswers(worked[1], runs[0].boxes);
  runs[0].verdicts = {"1 wrong", "2 correct", "3 correct", "1 correct", "2 correct", "3 correct"};
  runs[0].asked = false;
  // With no strike the pass comes at the second EMV column; the student
  // finishes the problems, answers the last step wrong (the strike allowed)
  // and takes the certificate from "&Certificate".
  runs[1].script = "certification; wait 300; ";
  runs[1].script += rightAnswers(worked[0], runs[1].boxes);
  runs[1].script += "answer " + number(worked[1].certainty) + "; submit; wait 100; " +
                    emvStep(worked[1]) + "submit; wait 100; answer -9999; submit; wait 100; " +
                    "submit; wait 300; ";
  runs[1].boxes.insert(runs[1].boxes.end(),
                       {"# value right", "OK", "# EMV right", "OK", "# finish the problems?", "Yes",
                        "# wrong information value", "Display Answer"});
  runs[1].verdicts = {"1 correct", "2 correct", "3 correct", "1 correct", "2 correct", "3 wrong"};
  runs[1].asked = true;
  for (const Run& run : runs) {
    std::vector<std::string> answers = newStudentSignIn();
    answers.insert(answers.end(), run.boxes.begin(), run.boxes.end());
    answers.insert(answers.end(), {"# quit the module", "OK", "# quit the index", "OK"});
    InstalledSuite suite;
    installTutor(suite, kTutor.program, true);
    const RunResult r = runFromIndex(suite, kTutor, answers, run.script + "wait 300; quit");
    ASSERT_TRUE(r.finished) << r.output;
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const Records records = readRecords(suite.transcript);
    EXPECT_EQ(stepVerdicts(records), run.verdicts) << describe(records);
    EXPECT_EQ(certificateCalls(records).calls,
              (std::vector<std::string>{"show_cert_code", "register_cert_code"}))
        << describe(records);
    EXPECT_EQ(boxShown(records, "title", "Congratulations"), run.asked) << describe(records);
    EXPECT_FALSE(boxShown(records, "text", "Sorry!  You have made too many errors", true))
        << describe(records);
  }
}

}  // namespace
}  // namespace perfectinfo_program_test
