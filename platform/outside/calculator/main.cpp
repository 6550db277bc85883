// calculator: the layer's four-function calculator, a window titled
// "Calculator" that programs find and raise through the window registry.
// "calculator /help FILE" opens the calculator's help window instead
// ("Help Topics: Calculator Help"). A walk steps through either with
// MARLOWICK_OUTSIDE_SCRIPT (outside_script.h).
#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/gui/application.h"
#include "platform/outside/calculator/engine.h"
#include "platform/outside/calculator/helptext.h"
#include "platform/outside/outside_script.h"

namespace {

class CalculatorWindow : public QWidget {
 public:
  CalculatorWindow() {
    setWindowTitle(QStringLiteral("Calculator"));
    setProperty("marlowickClass", QStringLiteral("SciCalc"));
    auto* layout = new QVBoxLayout(this);
    display_ = new QLineEdit(QStringLiteral("0"), this);
    display_->setReadOnly(true);
    display_->setAlignment(Qt::AlignRight);
    display_->setFocusPolicy(Qt::NoFocus);
    display_->setMinimumWidth(220);
    layout->addWidget(display_);
    auto* grid = new QGridLayout;
    layout->addLayout(grid);
    struct Key {
      const char* caption;
      char key;
      int row, col;
    };
    const Key keys[] = {
        {"Back", '\b', 0, 0}, {"CE", 'e', 0, 1}, {"C", 'c', 0, 2}, {"+/-", 'n', 0, 3},
        {"7", '7', 1, 0},     {"8", '8', 1, 1},  {"9", '9', 1, 2}, {"/", '/', 1, 3},
        {"4", '4', 2, 0},     {"5", '5', 2, 1},  {"6", '6', 2, 2}, {"*", '*', 2, 3},
        {"1", '1', 3, 0},     {"2", '2', 3, 1},  {"3", '3', 3, 2}, {"-", '-', 3, 3},
        {"0", '0', 4, 0},     {".", '.', 4, 1},  {"=", '=', 4, 2}, {"+", '+', 4, 3},
    };
    for (const Key& k : keys) {
      auto* button = new QPushButton(QString::fromLatin1(k.caption), this);
      button->setFocusPolicy(Qt::NoFocus);
      const char key = k.key;
      connect(button, &QPushButton::clicked, this, [this, key] { press(key); });
      grid->addWidget(button, k.row, k.col);
    }
    setFixedSize(sizeHint());
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Backspace) return press('\b');
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return press('=');
    if (event->key() == Qt::Key_Escape) return press('c');
    if (event->key() == Qt::Key_Delete) return press('e');
    const QString text = event->text();
    if (text.size() == 1 && text[0].unicode() < 128)
      return press(static_cast<char>(text[0].unicode()));
    QWidget::keyPressEvent(event);
  }

 private:
  void press(char key) {
    if (key == 'n')
      engine_.negate();
    else
      engine_.key(key);
    display_->setText(QString::fromStdString(engine_.display()));
  }

  outside::calc::Engine engine_;
  QLineEdit* display_ = nullptr;
};

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(const QString& file) {
    setWindowTitle(QStringLiteral("Help Topics: Calculator Help"));
    setProperty("marlowickClass", QStringLiteral("HH Parent"));
    auto* layout = new QVBoxLayout(this);
    auto* browser = new QTextBrowser(this);
    browser->setHtml(QString::fromUtf8(outside::calc::helpHtml(file.toStdString()).c_str()));
    layout->addWidget(browser);
    resize(460, 420);
  }
};

}  // namespace

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("calculator"), false});
  const QStringList arguments = QCoreApplication::arguments();
  const qsizetype help = arguments.indexOf(QStringLiteral("/help"));
  std::unique_ptr<QWidget> window;
  if (help >= 0)
    window =
        std::make_unique<HelpWindow>(help + 1 < arguments.size() ? arguments[help + 1] : QString());
  else
    window = std::make_unique<CalculatorWindow>();
  window->show();
  const auto script = outside::startOutsideScript(*window);
  return app->exec();
}
