// showcase: a small program of the layer. One window shows the Canvas
// primitives, the 16-colour palette and the fonts, with a button that raises a
// message box and one that prints the page.
//   showcase            the window, until it is closed
//   showcase --check    shows the window, presses both buttons, and ends
//                       (answers come from MARLOWICK_ANSWERS or take defaults)

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <cstring>

#include "platform/gui/application.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/message_box.h"
#include "platform/gui/printing.h"
#include "platform/gui/screen.h"
#include "tools/showcase/showcase_page.h"

namespace {

using namespace platform::gui;

class ShowcaseWindow : public QWidget {
 public:
  ShowcaseWindow() {
    setWindowTitle(QStringLiteral("Marlowick Layer Showcase"));
    setProperty("marlowickClass", QStringLiteral("ShowcaseForm"));
    auto* layout = new QVBoxLayout(this);
    page_ = new CanvasWidget(this);
    page_->setFixedSize(showcase::kPageWidth, showcase::kPageHeight);
    page_->canvas().resize(showcase::kPageWidth, showcase::kPageHeight);
    showcase::drawShowcasePage(page_->canvas());
    layout->addWidget(page_);

    auto* row = new QHBoxLayout;
    messageButton_ = new QPushButton(QStringLiteral("&Message Box..."), this);
    printButton_ = new QPushButton(QStringLiteral("&Print Page"), this);
    auto* quit = new QPushButton(QStringLiteral("&Quit"), this);
    const ScreenMetrics m = screenMetrics();
    status_ = new QLabel(QStringLiteral("Screen %1 x %2 pixels at %3 twips a pixel")
                             .arg(m.widthPixels)
                             .arg(m.heightPixels)
                             .arg(m.twipsPerPixelX),
                         this);
    row->addWidget(messageButton_);
    row->addWidget(printButton_);
    row->addWidget(quit);
    row->addStretch();
    row->addWidget(status_);
    layout->addLayout(row);

    connect(messageButton_, &QPushButton::clicked, this, [this] { askSomething(); });
    connect(printButton_, &QPushButton::clicked, this, [this] { printPage(); });
    connect(quit, &QPushButton::clicked, this, &QWidget::close);
  }

  void askSomething() {
    const Button b = MessageBox(this, QStringLiteral("Do you like the classic look?"),
                                QStringLiteral("Marlowick Layer Showcase"), Buttons::YesNoCancel,
                                Icon::Question);
    status_->setText(QStringLiteral("You answered ") + buttonName(b) + QLatin1Char('.'));
  }

  bool printPage() {
    Printer printer;
    if (!printer.choose(this)) return false;
    if (!printer.begin(QStringLiteral("Showcase"))) {
      MessageBox(this, QStringLiteral("The page could not be printed."),
                 QStringLiteral("Print Error"));
      return false;
    }
    const QImage image = page_->canvas().image();
    const QRect area = printer.pageRect();
    const QSize size = image.size().scaled(area.size(), Qt::KeepAspectRatio);
    printer.painter()->drawImage(QRect(QPoint(0, 0), size), image);
    const bool ok = printer.end();
    status_->setText(ok ? QStringLiteral("Printed.") : QStringLiteral("Printing failed."));
    return ok;
  }

  QPushButton* messageButton_ = nullptr;
  QPushButton* printButton_ = nullptr;

 private:
  CanvasWidget* page_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("showcase")});
  ShowcaseWindow window;
  window.show();
  if (check) {
    int result = 1;
    QTimer::singleShot(0, &window, [&] {
      window.messageButton_->click();
      result = window.printPage() ? 0 : 2;
      window.close();
    });
    QApplication::exec();
    return result;
  }
  return QApplication::exec();
}
