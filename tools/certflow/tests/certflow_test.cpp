// certflow as a module runs it: its own process, the library loaded by name,
// the boxes answered from an answer file, the certificate printed to PDF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "enrolment/src/catalogue_ops.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/nettime.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "tools/certflow/certflow_args.h"
#include "tools/classroom/class_writer.h"

namespace {

namespace fs = std::filesystem;

// Each parse gets its own Options, since steps are appended and would add up in a shared one.
TEST(CertflowArguments, StepsAndCodes) {
  certflow::Options o;
  std::string message;
  ASSERT_TRUE(certflow::parse_arguments({}, &o, &message));
  EXPECT_EQ(o.steps, (std::vector<certflow::Step>{certflow::Step::Show, certflow::Step::Register}));
  certflow::Options p;
  ASSERT_TRUE(certflow::parse_arguments({"--mcode", "12", "--series", "3", "sign-in", "reprint"},
                                        &p, &message));
  EXPECT_EQ(p.mcode, 12);
  EXPECT_EQ(p.series, 3);
  EXPECT_EQ(p.steps,
            (std::vector<certflow::Step>{certflow::Step::SignIn, certflow::Step::Reprint}));
  certflow::Options q;
  EXPECT_FALSE(certflow::parse_arguments({"--series", "6"}, &q, &message));
  EXPECT_FALSE(certflow::parse_arguments({"fly"}, &q, &message));
  EXPECT_EQ(message, "unknown argument: fly");
}

// Runs the real program on a class folder made for the test, then checks four traces of it: the
// printed lines, the gradebook record, the PDF and the transcript. The student sits in section
// 102, whose 2 is the series expected in the record and the transcript; module 17 is the default
// in Options, as no --mcode is passed.
TEST(Certflow, SignInShowAndRegister) {
  // Names the folder that holds the built program. Without it the test fails and is not skipped.
  const char* suite = std::getenv("MARLOWICK_SUITE");
  ASSERT_NE(suite, nullptr);
  const fs::path program = fs::path(suite) / "certflow";
  ASSERT_TRUE(fs::exists(program)) << program;
  // mkdtemp writes the final name into this array, so it cannot be a string literal.
  char pattern[] = "/tmp/enrol2-certflow-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const fs::path root = pattern;

  classroom::ClassPlan plan;
  plan.out = (root / "class").string();
  plan.professors = {{"Pat Demo", "DEMO", {{"101", 0}, {"102", 2}}}};
  classroom::Student ann;
  ann.name = "Ann Lee";
  ann.code = "S100";
  ann.professor = "Pat Demo";
  ann.section = "102";
  plan.students.push_back(ann);
  std::string error;
  ASSERT_TRUE(classroom::write_class_folder(plan, &error)) << error;

  const fs::path answers = root / "answers.txt";
  // The answers are used in order, so a box added to or dropped from the flow shifts all later
  // ones. The first four lines fill in and confirm the sign-in. The stream is a temporary: it is
  // closed at the end of the statement, and the file is complete before the program starts.
  std::ofstream(answers)
      << "field:First name=Ann\nfield:Last name=Lee\nfield:Student code=S100\nOK\n"
      << "# the code, no saving, printing, the registration\nOK\nNo\nYes\nOK\n";
  // Starts from the test's own environment, so settings such as library search paths reach the
  // program too.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("MARLOWICK_ANSWERS", QString::fromStdString(answers.string()));
  env.insert("MARLOWICK_TRANSCRIPT", QString::fromStdString((root / "transcript.jsonl").string()));
  env.insert("MARLOWICK_PRINT_TO", QString::fromStdString((root / "printed").string()));
  // The process id keeps test runs that overlap from sharing one segment.
  env.insert("MARLOWICK_STUDENT_SEGMENT",
             QString::fromStdString("enrol2-certflow-" + std::to_string(::getpid())));
  // Qt's offscreen platform needs no display.
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess run;
  run.setProcessEnvironment(env);
  run.setWorkingDirectory(QString::fromStdString(plan.out));
  run.start(QString::fromStdString(program.string()), {"sign-in", "show", "register"});
  // Two minutes, because the default of 30 seconds may be short for a whole run with printing.
  ASSERT_TRUE(run.waitForFinished(120000));
  const std::string out = run.readAllStandardOutput().toStdString();
  const std::string err = run.readAllStandardError().toStdString();
  EXPECT_EQ(run.exitCode(), 0) << out << err;
  EXPECT_NE(out.find("sign-in: 2"), std::string::npos) << out << err;
  EXPECT_NE(out.find("register: done"), std::string::npos) << out;

  // The registration date is in the slot of series 2 (index of module 17).
  const fs::path before = fs::current_path();
  // The ledger calls below run in this process, so it enters the class folder that the program had
  // as its working directory.
  fs::current_path(plan.out);
  char gradebook[ledger::kPathOutSize] = {};
  ledger::get_teacher_path("Pat Demo", gradebook);
  std::vector<unsigned char> record(ledger::kGradebookRecordSize, 0);
  // Only the code is filled in: it is the key of the search, and get_rec completes the record in
  // place.
  ledger::set_record_text(record, ledger::kCodeOffset, ledger::kCodeSize, "S100");
  ASSERT_EQ(ledger::get_rec(record.data(), gradebook, nullptr, nullptr, ledger::kKeyByCode,
                            static_cast<std::int32_t>(ledger::kGradebookRecordSize)),
            ledger::kRecFound);
  // The slot is found by the module's index, not by its number 17.
  const auto index = static_cast<std::size_t>(ledger::get_mod_idx(ledger::kProductCode, 17));
  EXPECT_EQ(ledger::load_u32(record.data() + ledger::cert_slot_offset(2, index)),
            static_cast<std::uint32_t>(ledger::get_time()));
  fs::current_path(before);

  // With no folder the count stays 0 and the check below fails plainly, where directory_iterator
  // would throw. One PDF is expected, for the single Yes to printing.
  std::size_t pdfs = 0;
  if (fs::exists(root / "printed"))
    for (const auto& e : fs::directory_iterator(root / "printed"))
      pdfs += e.path().extension() == ".pdf";
  EXPECT_EQ(pdfs, 1u);

  // The library recorded both calls of the program, with their outcome.
  std::vector<std::string> calls;
  QFile transcript(QString::fromStdString((root / "transcript.jsonl").string()));
  ASSERT_TRUE(transcript.open(QIODevice::ReadOnly));
  for (const QByteArray& line : transcript.readAll().split('\n')) {
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    // Skips the message boxes, which share the transcript, and the empty piece after the last
    // newline, which parses to an object without a kind.
    if (o.value("kind").toString() != "certificate") continue;
    EXPECT_EQ(o.value("program").toString(), "certflow");
    EXPECT_EQ(o.value("mcode").toInt(), 17);
    EXPECT_EQ(o.value("series").toInt(), 2);
    calls.push_back(o.value("call").toString().toStdString() + " " +
                    o.value("result").toString().toStdString());
  }
  // The order matters as well: the code is shown before the certification is registered.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"show_cert_code shown", "register_cert_code registered"}));
  // With an error code remove_all reports a failure without throwing, so leftover files cannot
  // fail the test.
  std::error_code ignored;
  fs::remove_all(root, ignored);
}

}  // namespace
