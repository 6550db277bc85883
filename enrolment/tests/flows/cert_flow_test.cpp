// Registration, saving and printing of certificates over a class folder.
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstring>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/catalogue_ops.h"
#include "enrolment/src/cert_display.h"
#include "enrolment/src/cert_page.h"
#include "enrolment/src/cert_print.h"
#include "enrolment/src/cert_register.h"
#include "enrolment/src/cert_save.h"
#include "enrolment/src/cert_select.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/nettime.h"
#include "enrolment/src/print_helpers.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/tests/filecovers_scratch.h"
#include "enrolment/tests/flows/signin_fixture.h"
#include "enrolment/tests/unwritable_folder.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/gui/printing.h"

namespace cert_flow_test {

using namespace ledger;
using flows::Record;
namespace fs = std::filesystem;

constexpr std::int32_t kModule = 17;

// The printed PDFs are read back with pdftotext (poppler-utils).
#define REQUIRE_PDFTOTEXT()                                  \
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) \
  GTEST_SKIP() << "pdftotext is not installed"

// Puts two students of one professor into the plan and sends print jobs to a folder under the
// scratch root. A test first adds its slots, times or switches to plan_ and then calls
// write_class, so the plan has to be complete by then and before any call that reads the class
// records.
class Certificates : public flows::ClassFolder {
 protected:
  void SetUp() override {
    flows::ClassFolder::SetUp();
    for (const auto& [name, code] :
         {std::pair{"Ann Lee", "S100"}, std::pair{"Bob Stone", "S200"}}) {
      classroom::Student s;
      s.name = name;
      s.code = code;
      s.professor = "Pat Demo";
      s.section = "102";
      plan_.students.push_back(s);
    }
    // With MARLOWICK_PRINT_TO set, print jobs become PDF files in this folder and no print dialog
    // is shown. The folder may not exist before a job has run, so its readers check for that.
    print_dir_ = root_ / "printed";
    ::setenv("MARLOWICK_PRINT_TO", print_dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("MARLOWICK_PRINT_TO");
    flows::ClassFolder::TearDown();
  }
  // Reads the slot of student S100 for kModule straight from the gradebook, with the series
  // counted from 0, so that tests see what was stored and not what a dialog said. A missing record
  // gives 0xFFFFFFFF, which differs from an empty slot (0) and from a plain yyyymmdd date.
  std::uint32_t slot(std::int32_t series) {
    const Record g = read(gradebook_of("Pat Demo"), "S100", kGradebookRecordSize);
    if (g.empty()) return 0xFFFFFFFF;
    return load_u32(g.data() +
                    cert_slot_offset(static_cast<std::size_t>(series),
                                     static_cast<std::size_t>(get_mod_idx(kProductCode, kModule))));
  }
  // A registration that succeeds rewrites this file, so tests fill it with "untouched" beforehand
  // to tell the two outcomes apart. The path is relative to the current directory.
  fs::path marker() const { return fs::path("HELP/HELP/DEMO/SURVEY.SUR"); }
  // The text of the one PDF printed so far.
  std::string printed_text() {
    std::vector<fs::path> files;
    if (fs::exists(print_dir_))
      for (const auto& e : fs::directory_iterator(print_dir_)) files.push_back(e.path());
    // Any count but one gives a bracketed remark in place of the text. A search for a printed line
    // then fails, and the remark tells why.
    if (files.size() != 1) return "(" + std::to_string(files.size()) + " documents)";
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(files[0].string()), "-"});
    if (!p.waitForFinished(20000)) return "(pdftotext did not finish)";
    return p.readAllStandardOutput().toStdString();
  }

  // Runs of blanks as one blank: the PDF's text is read back by position.
  static std::string squeezed(const std::string& text) {
    // A blank is dropped only when the last character kept is a blank too, so "a   b" becomes "a
    // b". Line ends are kept, so words on two lines do not join into one.
    std::string out;
    for (char c : text)
      if (c != ' ' || out.empty() || out.back() != ' ') out += c;
    return out;
  }
  bool printed_has(const std::string& printed, const std::string& line) {
    return squeezed(printed).find(squeezed(line)) != std::string::npos;
  }

  // The results of the certificate records in the transcript, in order.
  static std::vector<std::string> certificate_results() {
    std::vector<std::string> out;
    QFile file(QString::fromLocal8Bit(std::getenv("MARLOWICK_TRANSCRIPT")));
    if (!file.open(QIODevice::ReadOnly)) return out;
    // The transcript holds one JSON object per line. The empty piece after a final line end parses
    // to an empty object without a kind, so the test that drops other records drops it too.
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QJsonObject o = QJsonDocument::fromJson(line).object();
      if (o.value("kind").toString() != "certificate") continue;
      EXPECT_EQ(o.value("pcode").toInt(), kProductCode);
      EXPECT_EQ(o.value("mcode").toInt(), kModule);
      // Gives strings such as "register_cert_code registered". Product and module were checked
      // just above, so callers compare only the call and its result.
      out.push_back(o.value("call").toString().toStdString() + " " +
                    o.value("result").toString().toStdString());
    }
    return out;
  }

  fs::path print_dir_;
};

struct SlotCase {
  // A slot is one 32-bit word: 0 when empty, otherwise a date as yyyymmdd, a flag, or flags or-ed
  // onto a date. 20240101 stands for 1 January 2024.
  std::uint32_t before;
  const char* box;  // what the result dialog says
  bool written;
  const char* result;  // the transcript's certificate record
};

class Registration : public Certificates, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(Registration, SlotTable) {
  // The word goes into series 1 and not 0, so that a write to the wrong series would show in the
  // check of slot 0 below.
  plan_.cert_slots.push_back({"S100", 1, kModule, GetParam().before});
  write_class();
  scratch::write_file(marker(), "untouched\r\n");
  answers({"OK"});
  register_cert_code(nullptr, kProductCode, kModule, 1, "Ann Lee", "S100");
  EXPECT_TRUE(was_shown(GetParam().box)) << transcript_text();
  EXPECT_TRUE(was_shown("Ann Lee"));
  if (GetParam().written) {
    // Today's date replaces the whole word, flags included. A slot that allowed registering again
    // is therefore used up, and the next try finds a bare date.
    EXPECT_EQ(slot(1), static_cast<std::uint32_t>(get_time()));
    EXPECT_EQ(slurp(marker()).substr(0, 15), "in use modified");
  } else {
    EXPECT_EQ(slot(1), GetParam().before);
    EXPECT_EQ(slurp(marker()), "untouched\r\n");
  }
  EXPECT_EQ(slot(0), 0u);  // other series untouched
  EXPECT_EQ(certificate_results(),
            std::vector<std::string>{std::string("register_cert_code ") + GetParam().result});
}

// Barred is stronger than may-reregister: the fourth case carries both flags and is refused. A
// bare date means registered before. Of these cases only the empty slot and the may-reregister
// flag without the barred one lead to a write.
INSTANTIATE_TEST_SUITE_P(
    Slots, Registration,
    ::testing::Values(SlotCase{0, "Your certificate is now registered for ", true, "registered"},
                      SlotCase{kCertSlotMayReregister | 20240101,
                               "Your certificate is now registered for ", true, "registered"},
                      SlotCase{kCertSlotBarred, "WARNING! You have been BARRED from registering ",
                               false, "barred"},
                      SlotCase{kCertSlotBarred | kCertSlotMayReregister | 20240101,
                               "WARNING! You have been BARRED from registering ", false, "barred"},
                      SlotCase{20240315, "You previously have been registered for ", false,
                               "registered before"}));

TEST_F(Certificates, RegisteringTwice) {
  write_class();
  answers({"OK", "OK"});
  register_cert_code(nullptr, kProductCode, kModule, 0, "Ann Lee", "S100");
  const std::uint32_t first = slot(0);
  EXPECT_EQ(first, static_cast<std::uint32_t>(get_time()));
  // The first call left today's date without a flag, so this one takes the path for an earlier
  // registration and the stored word stays as it is.
  register_cert_code(nullptr, kProductCode, kModule, 0, "Ann Lee", "S100");
  EXPECT_TRUE(was_shown("You previously have been registered for "));
  EXPECT_EQ(slot(0), first);
}

// A gradebook held by another for longer than the wait: the box says that
// the records are busy and to try again, and the caller is told that the
// registration did not happen.
TEST_F(Certificates, GradebookThatCannotBeWrittenShowsItsMessage) {
  write_class();
  scratch::write_file(marker(), "untouched\r\n");
  platform::OpenStatus status;
  // This open handle is what keeps the gradebook busy. It has to stay open through the first call
  // and be closed before the retry, which would otherwise be refused in the same way.
  auto reader = platform::SharedFile::open(platform::paths::nativePath(gradebook_of("Pat Demo")),
                                           {platform::ShareAccess::Read}, &status);
  ASSERT_EQ(status, platform::OpenStatus::Ok);
  answers({"OK"});
  register_cert_code(nullptr, kProductCode, kModule, 0, "Ann Lee", "S100");
  reader.close();
  EXPECT_TRUE(was_shown("Cannot access gradebook record!")) << transcript_text();
  EXPECT_TRUE(was_shown("The class records are busy just now. Please try again in a moment."));
  EXPECT_FALSE(was_shown("Your certificate is now registered for "));
  EXPECT_EQ(certificate_results(), std::vector<std::string>{"register_cert_code records busy"});
  // The value belongs to the latest call: 0 after this refusal, 1 after the retry below.
  EXPECT_EQ(cert_code_registered(), 0);
  EXPECT_EQ(slurp(marker()), "untouched\r\n");
  EXPECT_EQ(slot(0), 0u);
  // Once the gradebook is free, the registration is made.
  answers({"OK"});
  register_cert_code(nullptr, kProductCode, kModule, 0, "Ann Lee", "S100");
  EXPECT_EQ(cert_code_registered(), 1);
  EXPECT_EQ(slot(0), static_cast<std::uint32_t>(get_time()));
}

// The instructor's folder cannot be written while the gradebook in it can:
// the change's journal cannot be made, so nothing is changed, and the box
// says what is wrong in words the student can pass on.
TEST_F(Certificates, ClassFolderThatCannotBeWrittenIsSaidPlainly) {
  write_class();
  const std::string book = platform::paths::nativePath(gradebook_of("Pat Demo"));
  const std::string before = slurp(book);
  // If the folder cannot be made unwritable the test would prove nothing, so it is skipped with
  // the reason. The folder is restored straight after the call, before the checks read the
  // gradebook and before the fixture clears up.
  test_support::UnwritableFolder folder(fs::path(book).parent_path().string());
  if (!folder.made()) GTEST_SKIP() << folder.why();
  answers({"OK"});
  register_cert_code(nullptr, kProductCode, kModule, 0, "Ann Lee", "S100");
  folder.restore();
  // The folder by its full name, though the class names it relative to the
  // current folder.
  const std::string windows_folder =
      platform::paths::windowsPath(fs::path(book).parent_path().string() + "/");
  EXPECT_TRUE(
      was_shown("The class folder " + windows_folder + " cannot be written; ask your instructor."))
      << transcript_text();
  EXPECT_FALSE(was_shown("Cannot access gradebook record!"));
  EXPECT_EQ(certificate_results(),
            std::vector<std::string>{"register_cert_code class folder not writable"});
  EXPECT_EQ(slurp(book), before);
  EXPECT_EQ(slot(0), 0u);
}

TEST_F(Certificates, StudentWithoutMasterRecord) {
  write_class();
  answers({"OK"});
  register_cert_code(nullptr, kProductCode, kModule, 0, "Nobody", "S999");
  EXPECT_TRUE(was_shown("Cannot access master record!")) << transcript_text();
}

TEST_F(Certificates, WithoutEnrollSwitchNothingIsRegistered) {
  // This has to be set before write_class, which puts the plan on disk. With the switch off the
  // call ends without a dialog, so no answer is queued.
  plan_.enroll = false;
  write_class();
  register_cert_code(nullptr, kProductCode, kModule, 0, "Ann Lee", "S100");
  // Nothing is shown; only the call itself is recorded.
  EXPECT_EQ(shown().size(), 1u) << transcript_text();
  EXPECT_EQ(certificate_results(), std::vector<std::string>{"register_cert_code not enrolled"});
}

TEST_F(Certificates, SavedFileRoundTripAndAnotherStudentsCodeRefused) {
  REQUIRE_PDFTOTEXT();
  write_class();
  const std::int32_t number = cert_num("Ann Lee", kProductCode, kModule, 0);
  std::string code = make_cert_code(number, CodeTimes{15, 10, 30, 2});
  // The buffer holds the code followed by zeros up to 40 characters. Later uses go through
  // c_str(), which stops at the first zero; comparing the whole string would bring the padding in
  // and fail.
  code.resize(40, '\0');
  const std::string file = saved_cert_file_name(kProductCode, kModule);
  const std::string data_path = platform::paths::currentDirectoryWindows() + "\\";
  // The answers are used in order: the file name and Save for the file dialog, then OK for the
  // message that the code was saved. data_path has to end in a backslash, because the file name is
  // put straight after it.
  answers({"field:file=" + QString::fromStdString(data_path + file), "Save", "OK"});
  EXPECT_EQ(SaveCertificate(nullptr, kProductCode, kModule, 0, data_path.c_str(), "Ann Lee", 0, 0,
                            code.data()),
            1)
      << transcript_text();
  EXPECT_TRUE(was_shown("Your code has been saved."));
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(read_saved_cert_bytes(slurp(file)), std::string(code.c_str()));

  // Bob cannot print Ann's code.
  char bob[] = "Bob Stone";
  CertFileHandle block = nullptr;
  PrintHandle print = nullptr;
  answers({"field:file=" + QString::fromStdString(data_path + file), "Open", "OK"});
  // The saved code carries the number worked out from Ann Lee's name, and Bob Stone's name gives
  // another one. The file therefore opens, but its code is refused; the OK closes that message and
  // nothing reaches the print folder.
  EXPECT_EQ(PrintOldCertificate(nullptr, &block, &print, kProductCode, kModule, 0,
                                data_path.c_str(), bob, "S200"),
            0);
  EXPECT_TRUE(was_shown("Your certification code is invalid.")) << transcript_text();
  EXPECT_FALSE(fs::exists(print_dir_) && !fs::is_empty(print_dir_));

  // Ann can.
  char ann[] = "Ann Lee";
  answers({"field:file=" + QString::fromStdString(data_path + file), "Open"});
  EXPECT_EQ(PrintOldCertificate(nullptr, &block, &print, kProductCode, kModule, 0,
                                data_path.c_str(), ann, "S100"),
            1)
      << transcript_text();
  free_cert_file_block(&block);
  free_print_block(&print);
  const std::string printed = printed_text();
  EXPECT_TRUE(printed_has(printed, "Certificate Code Number:  " + std::string(code.c_str())))
      << printed;
}

TEST_F(Certificates, TooLongAPathGivesCouldNotOpen) {
  write_class();
  const std::string data_path = "C:\\" + std::string(300, 'd') + "\\";
  char code[] = "12345";
  answers({"OK"});
  // The folder name alone has 300 characters, so the call gives up before it asks for a file. The
  // one answer queued is the OK for the error message.
  EXPECT_EQ(
      SaveCertificate(nullptr, kProductCode, kModule, 0, data_path.c_str(), "Ann Lee", 0, 0, code),
      0);
  EXPECT_TRUE(was_shown("Could not open ")) << transcript_text();
  EXPECT_TRUE(was_shown("Error in SaveCertificate!"));
}

TEST_F(Certificates, PrintedLinesOnThePdf) {
  REQUIRE_PDFTOTEXT();
  plan_.cert_slots.push_back({"S100", 0, kModule, 20250314});
  write_class();
  // The name has to be a writable array, because PrintCertificate cuts the trailing blanks in
  // place: "Ann Lee   " comes back as "Ann Lee".
  char name[] = "Ann Lee   ";
  char code[] = "1O2345AB";
  PrintHandle print = nullptr;
  EXPECT_EQ(PrintCertificate(nullptr, &print, kProductCode, kModule, 0, name, "S100", 0, 0, code),
            1)
      << transcript_text();
  EXPECT_EQ(print, nullptr);  // the block went with the finished job
  EXPECT_STREQ(name, "Ann Lee");
  const std::string printed = printed_text();
  char title[kTitleRoom] = {}, module[kModuleNameRoom] = {}, second[kModuleNameRoom] = {},
       file[kCertFileNameRoom] = {};
  get_prod_name(kProductCode, title);
  get_module_strings(kProductCode, kModule, module, second, file);
  // Two of the expected lines show a conversion: series 0 is printed as Series 1, and the slot's
  // 20250314 as 03/14/2025. Title and module name come from the catalogue, so a new wording there
  // does not break the test.
  for (const std::string& line :
       {std::string(title), std::string("Certificate Code Number:  1O2345AB"),
        std::string("This certificate certifies that"), std::string("Ann Lee"),
        std::string("Code Number: S100"), std::string("has completed mastery of"),
        std::string(module), std::string("Certification Series: 1"),
        std::string("Date: 03/14/2025"), std::string(70, '*')})
    EXPECT_TRUE(printed_has(printed, line)) << line << "\n" << printed;
}

// The framed certificate fills most of the sheet and sits in its middle:
// the words' boxes as the PDF gives them.
TEST_F(Certificates, PrintedPageIsCentredAndFillsTheSheet) {
  REQUIRE_PDFTOTEXT();
  write_class();
  char name[] = "Ann Lee";
  char code[] = "12345";
  PrintHandle print = nullptr;
  ASSERT_EQ(PrintCertificate(nullptr, &print, kProductCode, kModule, 0, name, "S100", 0, 0, code),
            1);
  std::vector<fs::path> files;
  for (const auto& e : fs::directory_iterator(print_dir_)) files.push_back(e.path());
  ASSERT_EQ(files.size(), 1u);
  QProcess p;
  p.start("pdftotext", {"-bbox", QString::fromStdString(files[0].string()), "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString boxes = QString::fromUtf8(p.readAllStandardOutput());
  const QRegularExpression pageSize(
      QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
  const auto size = pageSize.match(boxes);
  ASSERT_TRUE(size.hasMatch()) << boxes.toStdString();
  const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"));
  // Each edge starts at the opposite side of the page, so the words found pull all four inward to
  // the smallest box that holds them. With no words at all, left stays at the page width and right
  // at 0, which the ASSERT_LT below catches.
  double left = width, top = height, right = 0, bottom = 0;
  for (auto it = word.globalMatch(boxes); it.hasNext();) {
    const auto m = it.next();
    left = std::min(left, m.captured(1).toDouble());
    top = std::min(top, m.captured(2).toDouble());
    right = std::max(right, m.captured(3).toDouble());
    bottom = std::max(bottom, m.captured(4).toDouble());
  }
  ASSERT_LT(left, right);
  // The middle of the box is compared with the middle of the page, with 3 percent of the width
  // allowed across and 5 percent of the height down. On a page 600 wide the middle may lie from
  // 282 to 318.
  EXPECT_NEAR((left + right) / 2, width / 2, width * 0.03) << left << " " << right;
  EXPECT_NEAR((top + bottom) / 2, height / 2, height * 0.05) << top << " " << bottom;
  EXPECT_GT(right - left, width * 0.7) << "the page is filled across";
}

TEST_F(Certificates, BarredSlotPrintsTodaysDate) {
  REQUIRE_PDFTOTEXT();
  // The slot holds the same date as in the test of the printed lines, but with the barred flag on
  // it. That date is then passed over, and the certificate carries today's.
  plan_.cert_slots.push_back({"S100", 0, kModule, kCertSlotBarred | 20250314});
  write_class();
  char name[] = "Ann Lee";
  char code[] = "12345";
  PrintHandle print = nullptr;
  EXPECT_EQ(PrintCertificate(nullptr, &print, kProductCode, kModule, 0, name, "S100", 0, 0, code),
            1);
  EXPECT_TRUE(printed_has(printed_text(), "Date: " + certificate_date(get_time())));
}

TEST_F(Certificates, UnreadableRecordEndsBeforeAnyJob) {
  write_class();
  char name[] = "Nobody";
  char code[] = "12345";
  PrintHandle print = nullptr;
  answers({"OK"});
  EXPECT_EQ(PrintCertificate(nullptr, &print, kProductCode, kModule, 0, name, "S999", 0, 0, code),
            0);
  EXPECT_TRUE(was_shown("Cannot access master record!"));
  EXPECT_FALSE(fs::exists(print_dir_) && !fs::is_empty(print_dir_));
  free_print_block(&print);
}

TEST_F(Certificates, SeriesChoice) {
  plan_.enroll = false;
  write_class();
  // Refusing the question gives -1, which cannot be taken for a series because those count from 0.
  answers({"No"});
  EXPECT_EQ(CertificationSeries(nullptr), -1);
  EXPECT_TRUE(was_shown(
      "The Certification series should always be set at Series 1 unless you have been asked by "
      "your instructor to select a different series.\nDo you still want to change the "
      "Certification Series?"))
      << transcript_text();
  EXPECT_FALSE(was_shown("Certification Code Selection"));
  answers({"Yes", "OK"});
  EXPECT_EQ(CertificationSeries(nullptr), 0);  // Series 1 is checked when the dialog opens
  // Control 107 gives 4 and control 108 gives 5, so the result is the control's number less 103.
  // It counts from 0, while the series named in the dialogs count from 1.
  answers({"Yes", "field:107=1", "OK"});
  EXPECT_EQ(CertificationSeries(nullptr), 4) << transcript_text();
  answers({"Yes", "Cancel", "field:108=1", "OK"});  // no Cancel: only OK ends it
  EXPECT_EQ(CertificationSeries(nullptr), 5) << transcript_text();
}

TEST_F(Certificates, ShowCodeSaveAndPrint) {
  REQUIRE_PDFTOTEXT();
  plan_.times.push_back({"S100", kModule, 0, 40, 25, 55, 3});
  write_class();
  const std::string data_path = platform::paths::currentDirectoryWindows() + "\\";
  const std::string file = saved_cert_file_name(kProductCode, kModule);
  // The queue has to follow the order of the dialogs: the code itself, the question whether to
  // save, the file dialog, the saved message, the question whether to print. A missing entry would
  // hand each later dialog the wrong answer.
  answers({"OK",  // the code
           "Yes", "field:file=" + QString::fromStdString(data_path + file), "Save", "OK",  // saved
           "Yes"});  // printed
  // The last argument is 1 here and gives the result "shown". The reprint test passes 0 and gets
  // the reprint title and "shown again".
  show_cert_code(nullptr, "Ann Lee", "S100", data_path.c_str(), kProductCode, kModule, 0, 0, 0, 1);
  const auto saved = read_saved_cert_bytes(slurp(file));
  ASSERT_TRUE(saved.has_value()) << transcript_text();
  // The code is made inside show_cert_code, so the test learns it from the saved file and then
  // holds the number, the dialog and the PDF against it.
  const auto info = read_cert_code(*saved);
  ASSERT_TRUE(info.has_value()) << *saved;
  EXPECT_EQ(info->number, cert_num("Ann Lee", kProductCode, kModule, 0));
  EXPECT_TRUE(was_shown(*saved)) << transcript_text();  // the code shown is the code saved
  EXPECT_TRUE(printed_has(printed_text(), "Certificate Code Number:  " + *saved));
  EXPECT_EQ(certificate_results(), std::vector<std::string>{"show_cert_code shown"});
}

// The module's reprint: the question cancelled prints nothing and says so.
TEST_F(Certificates, ModuleReprintCancelled) {
  write_class();
  answers({"Cancel"});
  EXPECT_EQ(PrintCertFromModule(nullptr, "Ann Lee", "S100", "", kProductCode, kModule, 0), 0);
  EXPECT_EQ(certificate_results(), std::vector<std::string>{"PrintCertFromModule cancelled"});
}

TEST_F(Certificates, ReprintTitle) {
  plan_.times.push_back({"S100", kModule, 0, 5, 5, 5, 1});
  write_class();
  // OK closes the code, then No declines saving and No declines printing, so the empty data path
  // is not put to use.
  answers({"OK", "No", "No"});
  show_cert_code(nullptr, "Ann Lee", "S100", "", kProductCode, kModule, 0, 0, 0, 0);
  EXPECT_TRUE(was_shown("Reprint Certificate")) << transcript_text();
  EXPECT_EQ(certificate_results(), std::vector<std::string>{"show_cert_code shown again"});
  EXPECT_FALSE(was_shown("Congratulations!"));
}

TEST_F(Certificates, LineAfterAFullPageStartsTheNextPage) {
  PrintHandle block = nullptr;
  PrintJob* job = StartPrint(nullptr, &block, "Pages");
  ASSERT_NE(job, nullptr);
  const PrintLines lines = print_lines(block);
  ASSERT_GT(lines.lines_per_page, 1);
  const platform::gui::Printer* printer = print_job_printer(job);
  ASSERT_NE(printer, nullptr);
  // The last line of a full page ends inside the printable area.
  EXPECT_LE((lines.lines_per_page + 1) * lines.line_height, printer->pageHeight());
  // current_line counts from 1 and names the place of the next line. After a full page it is back
  // at 1 and not one past the end: with 60 lines to a page, call 60 leaves it at 1 and call 61 at
  // 2.
  for (int i = 0; i < lines.lines_per_page; ++i)
    ASSERT_EQ(PrintLine(nullptr, job, block, "line", 4), 1);
  EXPECT_EQ(print_lines(block).current_line, 1);  // the next line goes to the top of page 2
  ASSERT_EQ(PrintLine(nullptr, job, block, "next", 4), 1);
  EXPECT_EQ(print_lines(block).current_line, 2);
  EXPECT_EQ(EndPrint(nullptr, job, block), 1);
}

TEST_F(Certificates, CancelledPrintDialogShowsNothing) {
  ::unsetenv("MARLOWICK_PRINT_TO");
  // Without MARLOWICK_PRINT_TO, StartPrint asks through the print dialog. Cancel there is a choice
  // and not a failure, so the job is null but no message box may follow.
  answers({"Cancel"});
  PrintHandle block = nullptr;
  EXPECT_EQ(StartPrint(nullptr, &block, "Nothing"), nullptr);
  for (const auto& s : shown()) EXPECT_NE(s.kind, "msgbox") << s.text;
  free_print_block(&block);
  EXPECT_EQ(block, nullptr);
}

// The question before a reprint names its buttons as they read, without the
// access-key marks, and Cancel there prints nothing.
TEST_F(Certificates, ModulePrintQuestionNamesItsButtonsPlainly) {
  answers({"Cancel"});
  EXPECT_EQ(PrintCertFromModule(nullptr, "Ann Lee", "S100", "", kProductCode, kModule, 0), 0);
  EXPECT_TRUE(was_shown("If you have not certified in this module yet, select \"Cancel\"."))
      << transcript_text();
  EXPECT_TRUE(was_shown("If you have certified and saved your certificate, select \"Ok\"."))
      << transcript_text();
  EXPECT_FALSE(was_shown("\"&Cancel\"")) << transcript_text();
  EXPECT_FALSE(was_shown("\"&Ok\"")) << transcript_text();
}

}  // namespace cert_flow_test
