// A program of the layer that shows one empty form: application start with the
// classic style, palette and font, screen metrics, and the window registry.
// The layer writes the "shown" line (MARLOWICK_FIRST_WINDOW).
#include <QApplication>
#include <QWidget>

#include "platform/gui/application.h"
#include "platform/gui/screen.h"

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("layer_form")});
  const platform::gui::ScreenMetrics screen = platform::gui::screenMetrics();
  QWidget form;
  form.setWindowTitle(QStringLiteral("Form1"));
  form.setProperty("marlowickClass", QStringLiteral("ThunderForm"));
  // 4800 x 3600 twips, as a form of the design.
  form.resize(4800 / screen.twipsPerPixelX, 3600 / screen.twipsPerPixelY);
  form.show();
  return QApplication::exec();
}
