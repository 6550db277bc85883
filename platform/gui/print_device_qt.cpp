// platform_print: the printer device over Qt's QPrinter and QPrintDialog.
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/gui/print_device.h"

namespace platform::gui {
namespace {

class QtPrintDevice final : public PrintDevice {
 public:
  // File output takes the caller's resolution in place of the high one; the file's name comes
  // later, through printToFile.
  QtPrintDevice(bool toFiles, int fileResolution) : printer_(QPrinter::HighResolution) {
    if (toFiles) {
      printer_.setOutputFormat(QPrinter::PdfFormat);
      printer_.setResolution(fileResolution);
    }
  }

  // The dialog works on printer_ itself, so what the user accepts holds for the job that follows.
  bool runDialog(QWidget* owner, const QString& title) override {
    QPrintDialog dialog(&printer_, owner);
    dialog.setWindowTitle(title);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
  }
  // Has to come before a painter begins on the printer, since that starts the job. The resolution
  // stays as the constructor set it.
  void printToFile(const QString& file) override {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(file);
  }
  void setDocumentName(const QString& name) override { printer_.setDocName(name); }
  QPaintDevice* paintDevice() override { return &printer_; }
  bool newPage() override { return printer_.newPage(); }
  void abort() override { printer_.abort(); }
  int resolution() const override { return printer_.resolution(); }
  QRect paintRect() const override {
    return printer_.pageLayout().paintRectPixels(printer_.resolution());
  }

 private:
  QPrinter printer_;
};

}  // namespace
}  // namespace platform::gui

// C linkage keeps the plain name that kMakePrintDevice looks up, so the two must change together.
// The caller owns the device and must delete it before the library is unloaded.
extern "C" __attribute__((visibility("default"))) platform::gui::PrintDevice*
marlowick_make_print_device(bool toFiles, int fileResolution) {
  return new platform::gui::QtPrintDevice(toFiles, fileResolution);
}
