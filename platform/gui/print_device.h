#pragma once
// The printer device behind Printer: Qt's printer and print dialog. It lives
// in a library of its own (platform_print), loaded by name when a program
// first prints, so that a program's start does not load and bind Qt's print
// support.

#include <QRect>
#include <QString>

class QPaintDevice;
class QWidget;

namespace platform::gui {

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;

  // The print (or print-setup) dialog with this title; true when confirmed.
  virtual bool runDialog(QWidget* owner, const QString& title) = 0;
  // Output to a PDF file at the file resolution instead of the printer.
  virtual void printToFile(const QString& file) = 0;
  virtual void setDocumentName(const QString& name) = 0;
  // What a QPainter draws on and fonts are measured for.
  virtual QPaintDevice* paintDevice() = 0;
  virtual bool newPage() = 0;
  virtual void abort() = 0;
  virtual int resolution() const = 0;
  // The printable area in device pixels.
  virtual QRect paintRect() const = 0;
};

// The function the library exports: a new device, printing to files at
// fileResolution dots per inch when toFiles is set.
using MakePrintDevice = PrintDevice* (*)(bool toFiles, int fileResolution);
inline constexpr const char* kMakePrintDevice = "marlowick_make_print_device";
inline constexpr const char* kPrintLibrary = "platform_print";

}  // namespace platform::gui
