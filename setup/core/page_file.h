#pragma once
// A wizard page file: the page's caption and its rows, one a text line, read
// from the support folder ("welcome.dfm" for the page "welcome"). UTF-8, a
// byte-order mark skipped, "#" lines and blank lines passed over:
//     caption TEXT              the window caption
//     text TEXT                 a paragraph
//     edit VARIABLE TEXT        a labelled text box that shows and edits VARIABLE
//     check VARIABLE TEXT       a check box: VARIABLE "TRUE" or "FALSE"
//     progress                  the progress text ($PROGRESSTEXT$) and bar ($PROGRESS$)
//     buttons NAME...           any of back, next, finish, cancel, in that order
// Texts may name variables as "$NAME$"; the page shows them expanded.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace setup {

struct PageRow {
  enum class Kind { Text, Edit, Check, Progress };
  Kind kind = Kind::Text;
  QString variable;  // edit and check rows
  QString text;
};

struct PageFile {
  QString caption;
  std::vector<PageRow> rows;
  QStringList buttons;  // lower case
  QStringList faults;   // rows that could not be read, with their line numbers
};

PageFile ParsePageFile(const QString& text);
// The page file at a native path; nullopt when it cannot be read.
std::optional<PageFile> ReadPageFile(const QString& nativePath);

}  // namespace setup
