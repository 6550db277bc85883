#pragma once
// The engine's own message texts by line number: built-in English defaults
// that a language block can replace as a whole; and the wizard title that
// captions every engine window and box.

#include <QString>
#include <QStringList>
#include <array>

namespace setup {

class MessageTable {
 public:
  static constexpr int kLines = 126;
  MessageTable();
  // The text of a line (1-based); empty for a line without one.
  QString text(int line) const;
  // Line n of the block replaces text n; lines 91 to 111 are dropped. A
  // whole block also empties the texts of lines it lacks (a block cut short
  // by the end of the file).
  void replace(const QStringList& block, bool wholeBlock = false);
  // "Title - Quillon Wizard"; "Quillon Wizard" without a title; the title alone
  // when branding is off.
  QString wizardTitle(const QString& title, bool brandingOff) const;
  // What the wizard's title adds to a product title: " - Quillon Wizard".
  static QString wizardTitleSuffix();
  // A page's caption as the wizard shows it: with branding off its first
  // " - Quillon Wizard" goes; else that suffix is added where it is missing.
  static QString pageTitle(const QString& caption, bool brandingOff);

 private:
  std::array<QString, kLines + 1> texts_;
};

}  // namespace setup
