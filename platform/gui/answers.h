#pragma once
// Scripted answers for message boxes and dialogs, and the transcript of every
// box and dialog shown.
//
// Answers come first from the in-process script (tests push lines), then from
// the file named by MARLOWICK_ANSWERS. The file is read in order and consumed
// across calls and across processes: the read position lives in a side file
// FILE.pos next to it, updated under a lock (FILE.lock), so a child process
// started with the same environment goes on where its parent left off.
//
// Answer file format (one line each; see docs/testing.md):
//   # comment            whole-line comment; blank lines are skipped
//   Yes                  a button: OK Cancel Abort Retry Ignore Yes No (any case)
//   text:Some text       the text typed into an input box or a dialog's text field
//   field:first=Ann      a named field of a dialog
//   Real input           the box waits for the mouse and keys
// One answer is any number of text:/field: lines ended by one button line
// (e.g. "field:user=ann", "field:password=x", "OK"). A text:/field: group
// that reaches the end of the file without a button is an answer with no button.
//
// The transcript (MARLOWICK_TRANSCRIPT=FILE) gets one JSON object a line.

#include <QString>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::gui {

struct Answer {
  QString button;                                   // as written, e.g. "Yes"; empty when none
  std::optional<QString> text;                      // from text:
  std::vector<std::pair<QString, QString>> fields;  // from field:, in order
  QString origin;                                   // "script" or "file"

  // The value of a named field (first match), if given.
  std::optional<QString> field(const QString& name) const;
};

// True when boxes and dialogs must not wait for a person: MARLOWICK_ANSWERS is
// set, or the in-process script is on.
bool answersScripted();

// The next answer, or nullopt when none is left (then a box takes its default).
std::optional<Answer> takeAnswer();

// The answer that leaves a message box, a form shown as a dialog or a modal
// dialog box of the Win32 subset to the mouse and keys (the desktop check's
// real input): "Real input". Other dialogs take it as an answer that presses
// nothing.
inline constexpr const char* kRealInput = "Real input";
bool isRealInput(const Answer& answer);

// In-process script: pushing turns it on; answers are lines in the file format.
void pushAnswer(const QString& line);
void pushAnswers(const std::vector<QString>& lines);
// Empties the script and turns it off.
void resetScript();

// Parses answer lines (the file format) into answers; used by the reader and tests.
std::vector<Answer> parseAnswers(const QString& text);

// One shown box or dialog.
struct TranscriptRecord {
  QString kind;  // "msgbox", "inputbox", "dialog", "print" ...
  QString title;
  QString text;
  QString buttons;  // e.g. "YesNoCancel"
  QString answer;   // the button (or result) given
  QString source;   // "script", "file", "default", "user", "none"
  QString note;     // why, when the answer was not used as given
  std::vector<std::pair<QString, QString>> fields;
};

// True for field names that hold secrets ("password", "pwd", "pin", "secret" ...):
// the transcript shows their values as "***".
bool isSecretField(const QString& name);

// Appends the record to MARLOWICK_TRANSCRIPT (one line, written in one piece
// so that several processes can share the file). No-op when unset.
void appendTranscript(const TranscriptRecord& record);

}  // namespace platform::gui
