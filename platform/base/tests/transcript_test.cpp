#include "platform/base/transcript.h"

#include "platform/base/tests/transcript_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdlib>
#include <utility>

namespace {

using namespace platform::transcript;

class TranscriptTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(transcript_.valid()); }

  QList<QByteArray> lines() const { return transcript_.lines(); }

  static QJsonObject parse(const QByteArray& line) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.constData();
    return doc.object();
  }

  platform::testing::TranscriptFile transcript_;
};

// Quotes, backslashes, line ends and the code page's own characters come out
// as valid JSON on one line, and read back as the Unicode text displayed.
TEST_F(TranscriptTest, TextsAreEscapedAndConvertedFromTheCodePage) {
  Judged j;
  j.mode = "certification";
  j.problem = 3;
  j.step = 2;
  j.question = "Compute the \"upper\" limit\nfor the \\ chart";
  j.typed = "caf\xe9 \x80 \x93quoted\x94 tab\there";
  j.verdict = Verdict::Wrong;
  j.message = "line one\r\nline two";
  j.strikes = 1;
  j.correctCount = 4;
  write(j);
  const QList<QByteArray> all = lines();
  ASSERT_EQ(all.size(), 1);
  EXPECT_FALSE(all[0].contains('\r'));
  const QJsonObject o = parse(all[0]);
  EXPECT_EQ(o.value("kind").toString(), "judged");
  EXPECT_EQ(o.value("question").toString(),
            QString::fromUtf8("Compute the \"upper\" limit\nfor the \\ chart"));
  EXPECT_EQ(o.value("typed").toString(),
            QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xe2\x80\x9cquoted\xe2\x80\x9d tab\there"));
  EXPECT_EQ(o.value("message").toString(), QStringLiteral("line one\r\nline two"));
  EXPECT_EQ(o.value("strikes").toInt(), 1);
  EXPECT_EQ(o.value("correct_count").toInt(), 4);
  EXPECT_EQ(o.value("pid").toInteger(), ::getpid());
  EXPECT_FALSE(o.value("time").toString().isEmpty());
  // The file is UTF-8: the euro sign is its three bytes, not a \u escape of a byte.
  EXPECT_TRUE(all[0].contains("\xe2\x82\xac"));
}

// The record carries each verdict as the text the tests and tools read.
TEST(TranscriptVerdict, EachVerdictIsWrittenAsItsText) {
  const std::pair<Verdict, const char*> cases[] = {{Verdict::Correct, "correct"},
                                                   {Verdict::Wrong, "wrong"},
                                                   {Verdict::Refused, "refused"},
                                                   {Verdict::IllFormed, "ill-formed"}};
  for (const auto& [verdict, text] : cases) {
    Judged j;
    j.verdict = verdict;
    EXPECT_EQ(toJson(j).value("verdict").toString(), QString::fromLatin1(text));
  }
}

TEST_F(TranscriptTest, ShownRecordKeepsTablesRowByRow) {
  Shown s;
  s.mode = "practice";
  s.problem = 1;
  s.text = "Line 1\nLine 2";
  s.tables.push_back({"data", {{"Sample", "x1", "x2"}, {"1", "12.50", "12.75"}}});
  s.tables.push_back({"empty", {}});
  write(s);
  const QList<QByteArray> all = lines();
  ASSERT_EQ(all.size(), 1);
  const QJsonObject o = parse(all[0]);
  EXPECT_EQ(o.value("kind").toString(), "shown");
  EXPECT_EQ(o.value("step").toInt(), 0);
  EXPECT_EQ(o.value("text").toString(), "Line 1\nLine 2");
  const QJsonArray rows = o.value("tables").toObject().value("data").toArray();
  ASSERT_EQ(rows.size(), 2);
  EXPECT_EQ(rows[0].toArray()[0].toString(), "Sample");
  EXPECT_EQ(rows[1].toArray()[2].toString(), "12.75");
  EXPECT_TRUE(o.value("tables").toObject().value("empty").toArray().isEmpty());
}

TEST_F(TranscriptTest, NothingIsWrittenWhenOff) {
  ::unsetenv("MARLOWICK_TRANSCRIPT");
  EXPECT_FALSE(enabled());
  write(Certificate{"show_cert_code", 1, 2, 0, "1"});
  EXPECT_FALSE(QFile::exists(transcript_.path()));
}

// Two processes (the index program and a module) append to one file at the
// same time: every line is one whole record, none lost. Records are larger
// than a pipe's atomic size so that a split write would show.
TEST_F(TranscriptTest, TwoWritersKeepOneRecordALine) {
  constexpr int kRecords = 300;
  const std::string filler(6000, 'x');
  pid_t children[2] = {};
  for (int c = 0; c < 2; ++c) {
    children[c] = ::fork();
    ASSERT_GE(children[c], 0);
    if (children[c] == 0) {
      for (int i = 0; i < kRecords; ++i) {
        Shown s;
        s.mode = c == 0 ? "practice" : "certification";
        s.problem = i;
        s.text = filler;
        write(s);
      }
      ::_exit(0);
    }
  }
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const QList<QByteArray> all = lines();
  ASSERT_EQ(all.size(), 2 * kRecords);
  int seen[2] = {};
  for (const QByteArray& line : all) {
    const QJsonObject o = parse(line);
    ASSERT_EQ(o.value("text").toString().size(), qsizetype(filler.size()));
    const int writer = o.value("mode").toString() == "practice" ? 0 : 1;
    EXPECT_EQ(o.value("problem").toInt(), seen[writer]) << "records of one writer stay in order";
    ++seen[writer];
  }
  EXPECT_EQ(seen[0], kRecords);
  EXPECT_EQ(seen[1], kRecords);
}

}  // namespace
