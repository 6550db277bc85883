#pragma once
// The desktop's system tray as the setup uses it: an icon with the setup's
// title as its hint, a balloon at the icon, and the wizard page hidden into
// the tray and brought back. A desktop without a tray has no host; the
// commands that would use it write to the setup log what they did not show.

#include <QString>

namespace setup {

class TrayHost {
 public:
  enum class Balloon { Information, Warning, Error };

  virtual ~TrayHost() = default;
  // The icon on the tray (or off it).
  virtual void showIcon(const QString& hint) = 0;
  virtual void hideIcon() = 0;
  virtual bool iconShown() const = 0;
  // A balloon at the icon for that many milliseconds.
  virtual void showBalloon(const QString& title, const QString& text, Balloon icon, int ms) = 0;
  // The page on screen into the tray and back; a click on the icon brings it back too.
  virtual void hidePage() = 0;
  virtual void restorePage() = 0;
  virtual bool pageInTray() const = 0;
};

}  // namespace setup
