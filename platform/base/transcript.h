#pragma once
// The transcript of a run (MARLOWICK_TRANSCRIPT=FILE): one compact JSON object
// a line, appended with O_APPEND in one write per record, so that the index
// program and the modules it starts can share one file without their lines
// mixing. Every record gets "time", "pid" and "program" here.
//
// Besides the boxes and dialogs (written by platform/gui), a tutor records
// what it shows and how it judges each answer, and a module's certificate
// calls are recorded by the enrolment library. The texts of those records are
// the suite's own 8-bit Windows-1252 strings; they are converted to Unicode
// here, so the file is always UTF-8.

#include <QJsonObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/transcript_verdict.h"

namespace platform::transcript {

// True when MARLOWICK_TRANSCRIPT names a file.
bool enabled();

// Appends one record (time, pid and program added) as one line. No-op when
// the transcript is off; a file that cannot be written is reported once on
// standard error.
void append(QJsonObject record);

// The line append() writes for a record, without the time, pid and program
// (for tests of the format).
QByteArray formatLine(const QJsonObject& record);

// A grid as the student reads it: its rows of cells, header rows included,
// each cell as displayed (Windows-1252).
struct Table {
  std::string name;
  std::vector<std::vector<std::string>> rows;
};

// "practice", "certification" or "demonstration".
struct Shown {
  std::string mode;
  int problem = 0;   // number in the set
  int step = 0;      // 0 for the problem itself
  std::string text;  // as displayed, lines joined by "\n" (Windows-1252)
  std::vector<Table> tables;
  // The text is UTF-8 already: a page's text read through the glyph tables
  // of the faces it was printed in (a Symbol arrow as the arrow it draws).
  bool textIsUnicode = false;
};

struct Judged {
  std::string mode;
  int problem = 0;
  int step = 0;
  std::string question;  // as displayed
  std::string typed;     // what was submitted, as text
  Verdict verdict = Verdict::Wrong;
  std::string message;  // the text of the box or line that told the student
  int strikes = 0;      // after this answer
  int correctCount = 0;
};

// A module's call of a certificate routine of the enrolment library.
struct Certificate {
  std::string call;  // "show_cert_code", "register_cert_code", "PrintCertFromModule"
  int pcode = 0;
  int mcode = 0;
  int series = 0;
  std::string result;
};

void write(const Shown& record);
void write(const Judged& record);
void write(const Certificate& record);
// How many answers this process has judged so far (the desktop check counts
// the judgements a single press brings).
int judgedCount();

// The objects write() appends (for tests and for records built elsewhere).
QJsonObject toJson(const Shown& record);
QJsonObject toJson(const Judged& record);
QJsonObject toJson(const Certificate& record);

}  // namespace platform::transcript
