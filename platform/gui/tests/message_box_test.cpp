/*
 * Drives the message boxes and the answer source behind them, then checks the returned button and
 * the transcript written beside it. Answers come from an in-process script first, then from a file
 * named in the environment. When either source is in use but has nothing that fits, a box takes
 * its default button, and with neither in use a real box opens, which a timer reads and closes.
 * The fixture gives its tests a fresh directory and clears the script and the environment
 * variables, because both outlive a single test. The transcript is read back as one JSON object
 * per line, in the order the boxes were answered.
 */
#include "platform/gui/message_box.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

#include "platform/gui/answers.h"
#include "platform/gui/placement.h"
#include "platform/gui/tests/gui_test_support.h"
#include "platform/gui/window_title.h"

using namespace platform::gui;

namespace message_box_test {

// A file that can't be opened gives an empty list, so callers check the size before they index. A
// line that doesn't parse still counts, as an empty object.
std::vector<QJsonObject> readTranscript(const QString& path) {
  std::vector<QJsonObject> records;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return records;
  // The text ends in a newline, so the split leaves an empty last piece; counting it would give
  // one record too many.
  for (const QByteArray& line : file.readAll().split('\n'))
    if (!line.isEmpty()) records.push_back(QJsonDocument::fromJson(line).object());
  return records;
}

// The ASSERT returns from this helper only, so a test goes on after a failed open. The file closes
// on return, which puts the contents on disk before the next answer is read.
void writeFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(contents);
}

// The transcript and answer paths lie in a temporary directory that is removed with the fixture,
// so no records or read positions carry over between tests.
class AnswersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    transcript_ = dir_.filePath(QStringLiteral("transcript.jsonl"));
    answers_ = dir_.filePath(QStringLiteral("answers.txt"));
    // setenv copies the string, so the temporary buffer behind qPrintable may go at the end of the
    // statement.
    setenv("MARLOWICK_TRANSCRIPT", qPrintable(transcript_), 1);
    // Starts with no answer file, even if the shell that runs the tests has one set. A test that
    // wants one sets the variable itself.
    unsetenv("MARLOWICK_ANSWERS");
    resetScript();
  }
  void TearDown() override {
    // gtest runs TearDown even when an assertion ended the test early, so leftover answers don't
    // reach the next test.
    resetScript();
    unsetenv("MARLOWICK_TRANSCRIPT");
    unsetenv("MARLOWICK_ANSWERS");
  }
  QTemporaryDir dir_;
  QString transcript_;
  QString answers_;
};

// Field and text lines gather until a button line closes the answer. The ten lines here give five
// answers: OK with two fields, yes, OK with a text, Sign In, and a last one with a text alone.
TEST(AnswerFormat, ParsesButtonsTextsFieldsAndComments) {
  const std::vector<Answer> answers =
      parseAnswers(QStringLiteral("# sign-in dialog\n"
                                  "field:first=Ann\n"
                                  "field:last = Lee = Jr\n"
                                  "OK\n"
                                  "\n"
                                  "  yes  \n"
                                  "text:  typed # not a comment\r\n"
                                  "OK\n"
                                  "Sign In\n"
                                  "text:dangling"));
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0].button, "OK");
  ASSERT_EQ(answers[0].fields.size(), 2u);
  // Field names are looked up without regard to case.
  EXPECT_EQ(answers[0].field("FIRST"), QStringLiteral("Ann"));
  // The split is at the first equals sign: the name loses its trailing space, while the value
  // keeps its leading space and the second equals sign.
  EXPECT_EQ(answers[0].field("last"), QStringLiteral(" Lee = Jr"));
  EXPECT_FALSE(answers[0].text);
  EXPECT_EQ(answers[1].button, "yes");
  // A text is kept as typed, with its leading spaces and the hash sign; only the carriage return
  // of the line end goes.
  EXPECT_EQ(answers[2].text, QStringLiteral("  typed # not a comment"));
  EXPECT_EQ(answers[2].button, "OK");
  EXPECT_EQ(answers[3].button, "Sign In");
  // Input that ends before a button line still yields its answer, with an empty button.
  EXPECT_EQ(answers[4].button, "");
  EXPECT_EQ(answers[4].text, QStringLiteral("dangling"));
}

TEST_F(AnswersTest, ScriptAnswersInOrderThenDefaults) {
  // The lower-case retry matches the Retry button, and the transcript then holds the button's own
  // spelling.
  pushAnswers({QStringLiteral("No"), QStringLiteral("retry")});
  EXPECT_TRUE(answersScripted());
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Save the file?"),
                       QStringLiteral("Mean Charts:  Using s"), Buttons::YesNo, Icon::Question),
            Button::No);
  // The last argument is the zero-based default. Index 2 is Ignore here, so getting Retry shows
  // that the script decided and not the default.
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Disk not ready"), QStringLiteral("T"),
                       Buttons::AbortRetryIgnore, Icon::Critical, 2),
            Button::Retry);
  // None left: the default button (the third of the set).
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Again?"), QStringLiteral("T"), Buttons::YesNoCancel,
                       Icon::None, 2),
            Button::Cancel);
  const auto records = readTranscript(transcript_);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["kind"].toString(), "msgbox");
  EXPECT_EQ(records[0]["title"].toString(), "Mean Charts:  Using s");
  EXPECT_EQ(records[0]["text"].toString(), "Save the file?");
  EXPECT_EQ(records[0]["buttons"].toString(), "YesNo");
  EXPECT_EQ(records[0]["answer"].toString(), "No");
  EXPECT_EQ(records[0]["source"].toString(), "script");
  EXPECT_EQ(records[1]["answer"].toString(), "Retry");
  EXPECT_EQ(records[2]["answer"].toString(), "Cancel");
  // An emptied script still counts as scripted: the box takes its default and notes why, instead
  // of opening and waiting for a person.
  EXPECT_EQ(records[2]["source"].toString(), "default");
  EXPECT_EQ(records[2]["note"].toString(), "no answer left");
}

// Index 1 makes No the default, so the result differs from the first button. The note keeps the
// answer that didn't fit, to make a wrong script easy to trace.
TEST_F(AnswersTest, AnAnswerThatIsNoButtonOfTheBoxTakesTheDefault) {
  pushAnswer(QStringLiteral("Retry"));
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Quit?"), QStringLiteral("T"), Buttons::YesNo,
                       Icon::None, 1),
            Button::No);
  const auto records = readTranscript(transcript_);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["source"].toString(), "default");
  EXPECT_TRUE(records[0]["note"].toString().contains("Retry"));
}

TEST_F(AnswersTest, EightBitTextsAndStyleFlags) {
  pushAnswer(QStringLiteral("Yes"));
  // YesNo | question | second button default.
  EXPECT_EQ(
      MessageBoxFlags(nullptr, QStringLiteral("Sure?"), QStringLiteral("T"), 4 | 0x20 | 0x100), 6);
  // The script is empty by now, so the second-button flag decides: of Yes and No that is No,
  // returned as 7. The call before had an answer and returned 6 for Yes.
  EXPECT_EQ(MessageBoxFlags(nullptr, QStringLiteral("Sure?"), QStringLiteral("T"), 4 | 0x100), 7);
  pushAnswer(QStringLiteral("OK"));
  // The bytes are read as Windows-1252, where 0x93 and 0x94 are curly quotes; in Latin-1 they
  // would be control characters. The transcript holds the same text in UTF-8.
  EXPECT_EQ(MessageBox(nullptr, std::string_view("Caf\xE9 \x93quoted\x94"), std::string_view("T")),
            Button::OK);
  const auto records = readTranscript(transcript_);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2]["text"].toString(),
            QString::fromUtf8("Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D"));
}

// A box in a child process started with the same environment takes the next
// answer of the file.
TEST(AnswersChild, AnswersOneBox) {
  // In a normal run this test skips itself. It doesn't use the fixture, whose SetUp would clear
  // the inherited answer file and point the transcript elsewhere.
  if (!gui_test::isChild())
    GTEST_SKIP() << "runs as a child of AnswersTest.FileAnswersAreSharedWithAChildProcess";
  const Button b =
      MessageBox(nullptr, QStringLiteral("Child asks"), QStringLiteral("Child"), Buttons::YesNo);
  // Leaves the process from inside the test, so the exit code tells the parent which button came
  // back: 0 for No, 3 for anything else.
  std::exit(b == Button::No ? 0 : 3);
}

// Parent and child draw from one file in turn: the parent takes Yes, the child No, the parent
// Retry, and the last box finds nothing and takes its default, Cancel.
TEST_F(AnswersTest, FileAnswersAreSharedWithAChildProcess) {
  writeFile(answers_, "# answers for the flow\nYes\n\nNo\nRetry\n");
  // Must be set before the child starts, since a process gets its environment at launch.
  setenv("MARLOWICK_ANSWERS", qPrintable(answers_), 1);
  EXPECT_EQ(
      MessageBox(nullptr, QStringLiteral("Parent asks"), QStringLiteral("Parent"), Buttons::YesNo),
      Button::Yes);

  QProcess child;
  gui_test::startChild(child, QStringLiteral("AnswersChild.AnswersOneBox"));
  ASSERT_TRUE(child.waitForFinished(60000));
  // An exit code means something only after a normal exit, so this is checked first.
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(child.exitCode(), 0) << "the child did not get the answer No";

  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Parent again"), QStringLiteral("Parent"),
                       Buttons::RetryCancel),
            Button::Retry);
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Last"), QStringLiteral("Parent"), Buttons::OKCancel,
                       Icon::None, 1),
            Button::Cancel);

  // Both processes append to the same transcript. The parent waits for the child to finish, so the
  // order of the four records is fixed.
  const auto records = readTranscript(transcript_);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0]["answer"].toString(), "Yes");
  EXPECT_EQ(records[0]["source"].toString(), "file");
  EXPECT_EQ(records[1]["title"].toString(), "Child");
  EXPECT_EQ(records[1]["text"].toString(), "Child asks");
  EXPECT_EQ(records[1]["answer"].toString(), "No");
  EXPECT_EQ(records[1]["source"].toString(), "file");
  // Different process ids show that the second record was written by the child.
  EXPECT_NE(records[1]["pid"].toInteger(), records[0]["pid"].toInteger());
  EXPECT_EQ(records[2]["answer"].toString(), "Retry");
  EXPECT_EQ(records[3]["answer"].toString(), "Cancel");
  EXPECT_EQ(records[3]["source"].toString(), "default");
}

TEST_F(AnswersTest, ARewrittenFileStartsOverAndAGrownOneGoesOn) {
  writeFile(answers_, "Yes\n");
  setenv("MARLOWICK_ANSWERS", qPrintable(answers_), 1);
  // Gives the inode of the read position file beside the answers, or 0 if there is none. Writing
  // in place keeps the inode, while renaming a new file over the old one changes it.
  const auto positionInode = [this] {
    struct stat info {};
    return ::stat(qPrintable(answers_ + QStringLiteral(".pos")), &info) == 0 ? info.st_ino
                                                                             : ino_t(0);
  };
  ASSERT_EQ(takeAnswer()->button, "Yes");
  const ino_t firstPositionInode = positionInode();
  // Without this check, a position file that never existed would give 0 both times and the last
  // comparison would pass.
  ASSERT_NE(firstPositionInode, ino_t(0));
  EXPECT_FALSE(takeAnswer());
  // Grown: goes on after what was read.
  {
    // The inner block closes the file, and so flushes the new line, before the next answer is
    // taken.
    QFile file(answers_);
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("No\n");
  }
  EXPECT_EQ(takeAnswer()->button, "No");
  // Rewritten with other contents: starts at the top.
  writeFile(answers_, "Cancel\nOK\n");
  // Yes and No with their newlines were 7 bytes, and so is the Cancel line. A reader that merely
  // went on from byte 7 would take OK here, so Cancel shows that the rewrite was noticed.
  EXPECT_EQ(takeAnswer()->button, "Cancel");
  EXPECT_EQ(takeAnswer()->button, "OK");
  // The read position was written over in place each time, never replaced
  // (a box answered must not wait for a disk's flush of a renamed file).
  EXPECT_EQ(positionInode(), firstPositionInode);
}

TEST_F(AnswersTest, ScriptComesBeforeTheFile) {
  writeFile(answers_, "field:user=ann\nfield:password=secret\nOK\n");
  setenv("MARLOWICK_ANSWERS", qPrintable(answers_), 1);
  // A pushed answer uses the same line format as the file, so one string can carry a text and its
  // button.
  pushAnswer(QStringLiteral("text:typed\nOK"));
  const auto first = takeAnswer();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->origin, "script");
  EXPECT_EQ(first->text, QStringLiteral("typed"));
  const auto second = takeAnswer();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->origin, "file");
  EXPECT_EQ(second->field(QStringLiteral("user")), QStringLiteral("ann"));
  EXPECT_EQ(second->field(QStringLiteral("password")), QStringLiteral("secret"));
}

TEST_F(AnswersTest, AMissingAnswerFileGivesDefaults) {
  setenv("MARLOWICK_ANSWERS", qPrintable(dir_.filePath(QStringLiteral("none.txt"))), 1);
  // Naming a file is enough to count as scripted, even if the file doesn't exist, so the box takes
  // its default, Yes, and nobody has to click.
  EXPECT_TRUE(answersScripted());
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("x"), QStringLiteral("T"), Buttons::YesNo),
            Button::Yes);
}

// Without answers a real box is shown; here a timer plays the person.
TEST_F(AnswersTest, ARealBoxShowsTheSetInOrderWithItsDefault) {
  QStringList captions;
  QString defaultCaption;
  // MessageBox blocks until the box is answered, so the timer is set beforehand and fires inside
  // the box's own event loop.
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    for (QAbstractButton* b : box->buttons()) captions << b->text();
    defaultCaption = box->defaultButton()->text();
    box->defaultButton()->click();
  });
  EXPECT_EQ(MessageBox(nullptr, QStringLiteral("Line one\r\nLine two"), QStringLiteral("Real"),
                       Buttons::YesNoCancel, Icon::Exclamation, 1),
            Button::No);
  // The ampersand marks the keyboard shortcut letter; Cancel has none.
  EXPECT_EQ(captions, QStringList({"&Yes", "&No", "Cancel"}));
  EXPECT_EQ(defaultCaption, "&No");
  const auto records = readTranscript(transcript_);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["source"].toString(), "user");
  EXPECT_EQ(records[0]["answer"].toString(), "No");
}

// A box whose text is shorter than its title is as wide as its title bar
// needs, so the window manager shows the title whole; a long text still
// sizes the box.
TEST_F(AnswersTest, ABoxIsAsWideAsItsTitleNeeds) {
  struct Case {
    const char* text;
    const char* title;
  };
  // The first two titles are longer than their texts and the third is the reverse, so both the
  // title and the text get to set the width.
  const Case cases[] = {
      {"Correct Answer!", "Linear Programming II"},
      {"OK", "Decision Tree Solving - Certification Mode"},
      {"A message a good deal longer than the short title it stands under.", "Note"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    int width = 0;
    int need = 0;
    int textWidth = 0;
    QTimer::singleShot(50, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      // Measured while the box is up, because it is gone once MessageBox returns.
      width = box->width();
      need = titleBarWidth(box, box->windowTitle());
      textWidth = box->fontMetrics().horizontalAdvance(QString::fromLatin1(c.text));
      box->defaultButton()->click();
    });
    MessageBox(nullptr, QString::fromLatin1(c.text), QString::fromLatin1(c.title), Buttons::OK,
               Icon::Exclamation, 0);
    EXPECT_GE(width, need);
    // The measures start at 0, so a timer that read nothing fails here, as 0 is not greater than
    // 0.
    EXPECT_GT(width, textWidth);
  }
}

// A box centred over an owner at the screen's right or bottom edge lies
// wholly on the work area all the same, shown or only looked at.
TEST_F(AnswersTest, ABoxOverAnOwnerAtTheScreensEdgeStaysOnTheWorkArea) {
  QWidget owner;
  const QRect area = workArea(&owner);
  // The owner's centre lies about 90 pixels from the right edge and 50 from the bottom, so a box
  // wider than about 180 or taller than about 100 would stick out if it were only centred.
  owner.setGeometry(area.right() - 170, area.bottom() - 90, 160, 80);
  owner.show();
  QRect shownAt;
  QTimer::singleShot(50, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // The frame geometry takes in the title bar and borders, which must lie on the work area too.
    shownAt = box->frameGeometry();
    box->defaultButton()->click();
  });
  const QString text = QStringLiteral("Are you sure you want to end this certification now?");
  MessageBox(&owner, text, QStringLiteral("End Certification"), Buttons::YesNo, Icon::Question, 1);
  // If the timer never read the box, the rectangle stays null and contains returns false.
  EXPECT_TRUE(area.contains(shownAt))
      << shownAt.x() << "," << shownAt.y() << " " << shownAt.width() << "x" << shownAt.height();

  const QString report = dir_.filePath(QStringLiteral("layout.txt"));
  // The second call is answered from the file, and its layout findings go to this report.
  setenv("MARLOWICK_LAYOUT", qPrintable(report), 1);
  writeFile(answers_, "Yes\n");
  setenv("MARLOWICK_ANSWERS", qPrintable(answers_), 1);
  MessageBox(&owner, text, QStringLiteral("End Certification"), Buttons::YesNo, Icon::Question, 1);
  // Cleared here because TearDown doesn't reset this variable.
  unsetenv("MARLOWICK_LAYOUT");
  QFile file(report);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray findings = file.readAll();
  // Shows that a check was really reported; an empty report would also lack the word offscreen.
  EXPECT_TRUE(findings.contains("checked")) << findings.constData();
  EXPECT_FALSE(findings.contains("offscreen")) << findings.constData();
}

// A box whose owner window is destroyed while it waits (deleted outright, or
// at the next turn of the box's own wait, as the layer destroys a window)
// goes with it: no crash, its wait ends, and the caller gets what Escape
// gives (the default where there is no Escape), marked so in the transcript.
TEST_F(AnswersTest, ABoxWhoseOwnerIsDestroyedWhileItIsUpClosesWithIt) {
  struct Case {
    const char* name;
    bool deferred;
    Buttons buttons;
    Button expected;
  };
  // The default index is 1 in all three cases. With Yes, No and Cancel that is No, so getting
  // Cancel shows that Escape wins over the default. Yes and No have no Escape, so No comes back; a
  // lone OK is the only possible result.
  const Case cases[] = {
      {"deleted", false, Buttons::YesNoCancel, Button::Cancel},
      {"deleted later", true, Buttons::OK, Button::OK},
      {"no escape", true, Buttons::YesNo, Button::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case with an empty transcript, so one record is expected every time.
    QFile::remove(transcript_);
    // The QPointer turns null when the widget is destroyed, so the test can see it go without
    // touching a dead object.
    QPointer<QWidget> owner = new QWidget;
    owner->resize(300, 200);
    owner->show();
    QPointer<QMessageBox> seen;
    // Context object for both timers: when it goes, a pending timer is dropped. It is declared
    // after the pointers that the lambdas capture by reference, so it is destroyed before them.
    QObject thisCase;
    QTimer::singleShot(50, &thisCase, [&] {
      seen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (c.deferred)
        owner->deleteLater();
      else
        delete owner.data();
    });
    // Should the box outlive its owner, the test answers it rather than hang
    // (the timer goes with this case).
    QTimer::singleShot(2000, &thisCase, [&] {
      if (!seen.isNull()) seen->reject();
    });
    const Button result = MessageBox(owner, QStringLiteral("The program closes under this box."),
                                     QStringLiteral("Owner Closed"), c.buttons, Icon::Question, 1);
    EXPECT_TRUE(owner.isNull());
    // The box itself must be gone as well, not just hidden.
    EXPECT_TRUE(seen.isNull());
    EXPECT_EQ(result, c.expected);
    const auto records = readTranscript(transcript_);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["answer"].toString(), buttonName(c.expected));
    EXPECT_EQ(records[0]["source"].toString(), "default");
    EXPECT_EQ(records[0]["note"].toString(), "the box closed with its owner window");
  }
}

// Password and newPwd are both masked while name stays readable. The mask is three asterisks even
// for the one-letter value, so it doesn't give away the length.
TEST_F(AnswersTest, SecretFieldsAreMaskedInTheTranscript) {
  TranscriptRecord r;
  r.kind = QStringLiteral("dialog");
  r.title = QStringLiteral("Sign In");
  r.answer = QStringLiteral("OK");
  r.source = QStringLiteral("file");
  r.fields = {{QStringLiteral("name"), QStringLiteral("Ann")},
              {QStringLiteral("Password"), QStringLiteral("marigold")},
              {QStringLiteral("newPwd"), QStringLiteral("x")}};
  appendTranscript(r);
  const auto records = readTranscript(transcript_);
  ASSERT_EQ(records.size(), 1u);
  const QJsonObject fields = records[0]["fields"].toObject();
  EXPECT_EQ(fields["name"].toString(), "Ann");
  EXPECT_EQ(fields["Password"].toString(), "***");
  EXPECT_EQ(fields["newPwd"].toString(), "***");
  // Searches the raw bytes, so the value would also be found outside the fields object.
  QFile raw(transcript_);
  ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
  EXPECT_FALSE(raw.readAll().contains("marigold"));
}

TEST(ButtonSets, NamesAndOrder) {
  EXPECT_EQ(buttonsName(Buttons::AbortRetryIgnore), "AbortRetryIgnore");
  EXPECT_EQ(buttonCount(Buttons::YesNoCancel), 3);
  // Positions count from 0, so index 1 of Retry and Cancel is Cancel.
  EXPECT_EQ(buttonAt(Buttons::RetryCancel, 1), Button::Cancel);
  EXPECT_EQ(buttonAt(Buttons::OK, 2), Button::OK);  // out of range: the first
  // The numeric value matters because MessageBoxFlags returns it as a plain int.
  EXPECT_EQ(int(Button::No), 7);
}

}  // namespace message_box_test
