#include "platform/gui/application.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/box_hints.h"
#include "platform/gui/disabled_look.h"
#include "platform/gui/first_window.h"
#include "platform/gui/font_configuration.h"
#include "platform/gui/fonts.h"
#include "platform/gui/palette.h"
#include "platform/gui/screen.h"
#include "platform/gui/window_registry.h"

namespace platform::gui {
namespace {

bool envSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

// The classic Windows look: grey faces, white fields, navy selection.
QPalette classicPalette() {
  QPalette p;
  const QColor face = systemColor(15), shadow = systemColor(16), light = systemColor(20);
  const QColor dark = systemColor(21), text = systemColor(8), window = systemColor(5);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(group, QPalette::Window, face);
    p.setColor(group, QPalette::Button, face);
    p.setColor(group, QPalette::Base, window);
    p.setColor(group, QPalette::AlternateBase, face);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Light, light);
    p.setColor(group, QPalette::Midlight, systemColor(22));
    p.setColor(group, QPalette::Mid, shadow);
    p.setColor(group, QPalette::Dark, shadow);
    p.setColor(group, QPalette::Shadow, dark);
    p.setColor(group, QPalette::Highlight, systemColor(13));
    p.setColor(group, QPalette::HighlightedText, systemColor(14));
    p.setColor(group, QPalette::ToolTipBase, systemColor(24));
    p.setColor(group, QPalette::ToolTipText, systemColor(23));
    p.setColor(group, QPalette::BrightText, light);
  }
  const QColor grayText = systemColor(kGrayTextColor);
  p.setColor(QPalette::Disabled, QPalette::WindowText, grayText);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, grayText);
  p.setColor(QPalette::Disabled, QPalette::Text, grayText);
  p.setColor(QPalette::Disabled, QPalette::Base, face);
  return p;
}

// The icon of a window that has none of its own, as Windows shows it: a
// small white window with a navy caption bar (without it, a child window's
// caption would show the toolkit's own logo).
QIcon defaultWindowIcon() {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.fillRect(QRect(1, 2, 14, 12), systemColor(5));
  p.fillRect(QRect(1, 2, 14, 3), systemColor(2));
  p.setPen(systemColor(6));
  p.drawRect(QRect(1, 2, 13, 11));
  return QIcon(pixmap);
}

// Offscreen, the platform's one screen is the size that MARLOWICK_SCREEN
// names, as a real screen of that class would be (at 96 dots an inch, as the
// suite's fonts are sized from the twips, not from the screen), in place of
// the platform's own 800 x 800. The platform reads its screens once, from a
// file named in its options, while the application is made; the file and
// the option last only that long, so a program that this one starts gets the
// plain platform name and does the same for itself.
class OffscreenScreen {
 public:
  OffscreenScreen() {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    const char* spec = std::getenv("MARLOWICK_SCREEN");
    const auto metrics = spec != nullptr ? parseScreenSpec(spec) : std::nullopt;
    if (!metrics) return;
    file_.setFileTemplate(QDir::tempPath() + QStringLiteral("/marlowick-screen-XXXXXX.json"));
    if (!file_.open()) return;
    const QByteArray config =
        QByteArrayLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, ") +
        "\"y\": 0, \"width\": " + QByteArray::number(metrics->widthPixels) +
        ", \"height\": " + QByteArray::number(metrics->heightPixels) +
        ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}\n";
    if (file_.write(config) != config.size() || !file_.flush()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file_.fileName()));
    named_ = true;
  }
  ~OffscreenScreen() {
    if (named_) qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  OffscreenScreen(const OffscreenScreen&) = delete;
  OffscreenScreen& operator=(const OffscreenScreen&) = delete;

 private:
  QTemporaryFile file_;
  bool named_ = false;
};

}  // namespace

bool displayAvailable() {
  return envSet("QT_QPA_PLATFORM") || envSet("DISPLAY") || envSet("WAYLAND_DISPLAY");
}

std::unique_ptr<QApplication> startApplication(int& argc, char** argv, const AppOptions& options) {
  if (options.offscreen) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  } else if (!displayAvailable()) {
    std::fputs("No display found: running offscreen (set DISPLAY to see the windows).\n", stderr);
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // Before Qt looks up its first font.
  useSuiteFontConfiguration();
  std::unique_ptr<QApplication> app;
  {
    const OffscreenScreen screen;
    app = std::make_unique<QApplication>(argc, argv);
  }
  if (!options.applicationName.isEmpty()) QApplication::setApplicationName(options.applicationName);
  if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows")))
    QApplication::setStyle(makeClassicStyle(style));
  QApplication::setPalette(classicPalette());
  QApplication::setWindowIcon(defaultWindowIcon());
  QApplication::setFont(makeFont(FontSpec{}));
  QApplication::setQuitOnLastWindowClosed(true);
  enableAutoRegistration();
  watchBoxHints();
  reportFirstWindowWhenAsked();
  return app;
}

bool isOffscreen() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

bool shownWindowsExposed() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible() || w->isMinimized()) continue;
    if (const QScreen* screen = w->screen();
        screen != nullptr && !screen->geometry().intersects(w->frameGeometry()))
      continue;
    const QWindow* handle = w->windowHandle();
    if (handle != nullptr && !handle->isExposed()) return false;
  }
  return true;
}

void doEvents() {
  if (QCoreApplication::instance() == nullptr) return;
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform::gui
