/*
 * Puts one icon on the system tray and hides or restores whichever window a callback names at that
 * moment. MakeDesktopTray hands out the class only where a tray can be shown, so a caller must
 * accept null. Hiding the page sets a flag, and a later click reads it to choose between a full
 * restore and merely raising the window.
 */
#include "setup/ui/desktop_tray.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QWidget>

#include "platform/gui/application.h"

namespace setup::ui {
namespace {

// The program's icon, else a plain one drawn here.
QIcon trayIcon() {
  QIcon icon = QApplication::windowIcon();
  if (!icon.isNull()) return icon;
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0x2a, 0x6f, 0xb5));
  painter.setPen(Qt::NoPen);
  // The box spans 2 to 30 on both axes, leaving a clear edge of 2 pixels. The bar and the stem are
  // both centred on x = 16: 9 + 14 / 2 and 14 + 4 / 2.
  painter.drawRoundedRect(QRectF(2, 2, 28, 28), 6, 6);
  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(9, 8, 14, 3));
  painter.drawRect(QRectF(14, 8, 4, 16));
  return QIcon(pixmap);
}

class DesktopTray final : public TrayHost {
 public:
  explicit DesktopTray(std::function<QWidget*()> page) : page_(std::move(page)) {
    icon_.setIcon(trayIcon());
    QObject::connect(
        &icon_, &QSystemTrayIcon::activated, [this](QSystemTrayIcon::ActivationReason reason) {
          // Other activations, such as a middle click, do nothing. A DoubleClick that follows a
          // Trigger finds inTray_ already false and only raises the window.
          if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick) click();
        });
  }
  ~DesktopTray() override { icon_.hide(); }

  void showIcon(const QString& hint) override {
    icon_.setToolTip(hint);
    icon_.show();
  }
  void hideIcon() override { icon_.hide(); }
  bool iconShown() const override { return icon_.isVisible(); }
  void showBalloon(const QString& title, const QString& text, Balloon icon, int ms) override {
    icon_.showMessage(title, text,
                      icon == Balloon::Warning ? QSystemTrayIcon::Warning
                      : icon == Balloon::Error ? QSystemTrayIcon::Critical
                                               : QSystemTrayIcon::Information,
                      ms);
  }
  void hidePage() override {
    // The window is asked for at each call and not kept, because the page on screen changes during
    // a run.
    if (QWidget* w = page_ ? page_() : nullptr) w->hide();
    inTray_ = true;
  }
  void restorePage() override {
    inTray_ = false;
    if (QWidget* w = page_ ? page_() : nullptr) {
      w->showNormal();
      w->raise();
      w->activateWindow();
    }
  }
  bool pageInTray() const override { return inTray_; }

 private:
  // A click brings the page back from the tray, or to the front.
  void click() {
    if (inTray_) {
      restorePage();
    } else if (QWidget* w = page_ ? page_() : nullptr) {
      w->raise();
      w->activateWindow();
    }
  }

  std::function<QWidget*()> page_;
  QSystemTrayIcon icon_;
  bool inTray_ = false;
};

}  // namespace

std::unique_ptr<TrayHost> MakeDesktopTray(std::function<QWidget*()> page) {
  if (platform::gui::isOffscreen() || !QSystemTrayIcon::isSystemTrayAvailable()) return nullptr;
  return std::make_unique<DesktopTray>(std::move(page));
}

}  // namespace setup::ui
