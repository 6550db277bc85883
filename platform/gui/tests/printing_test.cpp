/*
 * Runs whole print jobs through Printer and looks at the PDF files they leave. An environment
 * variable sends the output to a folder, which lets choose() succeed without a dialog; the last
 * test clears it and answers the dialog from a script instead. A job goes from begin() through
 * drawing and newPage() to end(), which leaves a file, or to abort(), which leaves none.
 */
#include "platform/gui/printing.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "platform/gui/tests/gui_test_support.h"
#include "platform/gui/answers.h"

using namespace platform::gui;

namespace printing_test {

// Gives each test its own temporary folder, so file numbers start at 0001 and a count of files
// sees that test's jobs alone.
class PrintToFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    out_ = dir_.filePath(QStringLiteral("prints"));
    setenv("MARLOWICK_PRINT_TO", qPrintable(out_), 1);
    setenv("MARLOWICK_TRANSCRIPT", qPrintable(dir_.filePath(QStringLiteral("t.jsonl"))), 1);
  }
  void TearDown() override {
    unsetenv("MARLOWICK_PRINT_TO");
    unsetenv("MARLOWICK_TRANSCRIPT");
    resetScript();
  }
  QStringList pdfs() const {
    // Sorting by name puts the files in printing order, because their names start with a
    // zero-padded number. A folder that does not exist gives an empty list.
    return QDir(out_).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
  }
  QTemporaryDir dir_;
  QString out_;
};

TEST_F(PrintToFolderTest, DocumentsBecomeNumberedPdfs) {
  for (int n = 0; n < 2; ++n) {
    // A new Printer for each document shows that the numbering carries on from one object to the
    // next.
    Printer printer;
    EXPECT_TRUE(printer.choose(nullptr));  // no dialog
    ASSERT_TRUE(printer.begin(QStringLiteral("Certificate: Ann/Lee")));
    EXPECT_EQ(printer.resolution(), 300);
    printer.setFont({"Courier New", 10});
    const int lineHeight = printer.fontHeight() + printer.externalLeading();
    ASSERT_GT(lineHeight, 0);
    const int linesPerPage = printer.pageHeight() / lineHeight;
    EXPECT_GT(linesPerPage, 40);
    // One line more than fits forces exactly one page break, hence the page count of 2 below.
    for (int line = 1; line <= linesPerPage + 1; ++line) {
      if (line > linesPerPage) {
        ASSERT_TRUE(printer.newPage());
      }
      printer.drawText(0, ((line - 1) % linesPerPage + 1) * lineHeight,
                       QStringLiteral("Line %1").arg(line));
    }
    EXPECT_EQ(printer.pageCount(), 2);
    ASSERT_TRUE(printer.end());
    EXPECT_TRUE(printer.outputFile().endsWith(QStringLiteral("-Certificate_ Ann_Lee.pdf")));
  }
  const QStringList files = pdfs();
  ASSERT_EQ(files.size(), 2);
  EXPECT_EQ(files[0], "0001-Certificate_ Ann_Lee.pdf");
  EXPECT_EQ(files[1], "0002-Certificate_ Ann_Lee.pdf");
  QFile pdf(QDir(out_).filePath(files[0]));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(PrintToFolderTest, AbortReleasesTheJobAndLeavesNoFile) {
  {
    Printer printer;
    ASSERT_TRUE(printer.begin(QStringLiteral("Dropped")));
    printer.drawText(0, 0, QStringLiteral("never printed"));
    printer.abort();
    EXPECT_FALSE(printer.isActive());
    EXPECT_EQ(printer.painter(), nullptr);
    // The printer can start another job afterwards.
    ASSERT_TRUE(printer.begin(QStringLiteral("Kept")));
    ASSERT_TRUE(printer.end());
  }
  {
    Printer leftRunning;  // destroyed while active: aborted
    ASSERT_TRUE(leftRunning.begin(QStringLiteral("Forgotten")));
  }
  // The list is read after the block has closed, since the destructor is what aborts the forgotten
  // job.
  const QStringList files = pdfs();
  ASSERT_EQ(files.size(), 1);
  EXPECT_TRUE(files[0].endsWith(QStringLiteral("-Kept.pdf")));
}

TEST_F(PrintToFolderTest, WithoutThePrinterDeviceNothingStarts) {
  // The printer device is a library of its own: a program folder without it
  // starts no document, and measuring and drawing text stay harmless.
  const QByteArray suite = qgetenv("MARLOWICK_SUITE");
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  setenv("MARLOWICK_SUITE", qPrintable(empty.path()), 1);
  {
    Printer printer;
    EXPECT_TRUE(printer.choose(nullptr));  // printing to a folder asks nothing
    EXPECT_FALSE(printer.begin(QStringLiteral("Certificate")));
    EXPECT_FALSE(printer.isActive());
    EXPECT_GT(printer.textWidth(QStringLiteral("Name")), 0);
    printer.drawText(10, 10, QStringLiteral("Name"));
    EXPECT_FALSE(printer.end());
  }
  // Put back for the tests that follow. The checks above are all EXPECTs, which do not return
  // early, so this line is reached even when one fails.
  setenv("MARLOWICK_SUITE", suite.constData(), 1);
  EXPECT_TRUE(pdfs().isEmpty());
}

TEST(PrintDialog, ScriptedCancelAndOk) {
  // With the folder set, choose() would return true without asking, and the scripted Cancel would
  // have no effect.
  unsetenv("MARLOWICK_PRINT_TO");
  pushAnswers({QStringLiteral("Cancel"), QStringLiteral("OK")});
  Printer printer;
  EXPECT_FALSE(printer.choose(nullptr));
  EXPECT_TRUE(printer.choose(nullptr, true));
  resetScript();
}

}  // namespace printing_test
