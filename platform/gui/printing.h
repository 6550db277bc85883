#pragma once
// Printing through Qt's printer: choose a printer (the print or print-setup
// dialog), start a document, draw text lines and pages, end or abort. The
// printer device is loaded when a Printer is made (print_device.h); when it
// cannot be loaded, no document starts and the dialog is refused.
// With MARLOWICK_PRINT_TO=DIR no dialog is shown and every document becomes a
// numbered PDF file in DIR ("0001-Name.pdf"), recorded in the transcript.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>
#include <memory>

#include "platform/gui/fonts.h"

namespace platform {
class Library;
}

class QPainter;
class QWidget;

namespace platform::gui {

class PrintDevice;

// Folder of MARLOWICK_PRINT_TO, empty when printing goes to a printer.
QString printToFolder();

class Printer {
 public:
  Printer();
  ~Printer();  // aborts a job still running
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // The print dialog (setupOnly: the print-setup dialog). True when the user
  // confirmed; always true (no dialog) when printing to a folder. Scripted
  // answers (answers.h) answer the dialog with OK or Cancel.
  bool choose(QWidget* owner, bool setupOnly = false);

  // Starts the document and its first page. False when it cannot start.
  bool begin(const QString& documentName);
  bool isActive() const;
  bool newPage();
  // Ends the page and the document. False on a failure.
  bool end();
  // Drops the job: nothing more is printed, a partial PDF is removed.
  void abort();

  // Device facts (pixels of the printer).
  int resolution() const;
  QRect pageRect() const;  // printable area, origin at (0, 0)
  int pageHeight() const { return pageRect().height(); }

  // Text.
  void setFont(const FontSpec& font);
  const QFont& font() const { return font_; }
  int fontHeight() const;  // ascent + descent
  int externalLeading() const;
  int textWidth(const QString& text) const;
  // Draws text with its top-left corner at (x, y).
  void drawText(int x, int y, const QString& text);

  // For drawing beyond text while active.
  QPainter* painter();

  QString documentName() const { return documentName_; }
  // The PDF written (printing to a folder), once begun.
  QString outputFile() const { return outputFile_; }
  int pageCount() const { return pages_; }

 private:
  QFontMetrics metrics() const;  // of the font on the device

  std::unique_ptr<platform::Library> library_;  // outlives the device it made
  std::unique_ptr<PrintDevice> device_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  QString documentName_;
  QString outputFile_;
  int pages_ = 0;
};

}  // namespace platform::gui
