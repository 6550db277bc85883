/*
 * Works out positions from the button number alone; icons take their row from moduleButtonPlace,
 * so a moved button row carries its icons along.
 */
#include "launcher/layout.h"

namespace launcher {

namespace {

constexpr double kLeftColumnButton = 765;
constexpr double kRightColumnButton = 5610;
constexpr double kLeftColumnIcon = 225;
constexpr double kRightColumnIcon = 5040;
constexpr double kRowPitch = 470;
constexpr double kFirstTop = 120;

}  // namespace

TwipsRect moduleButtonPlace(int i) {
  if (i <= 11)
    return {kLeftColumnButton, i * kRowPitch + kFirstTop, kModuleButtonWidth, kModuleButtonHeight};
  // Button 12 gets 12 * 470 - 5520 = 120, level with button 0; a changed row pitch or first top
  // needs a new 5520.
  return {kRightColumnButton, i * kRowPitch - 5520, kModuleButtonWidth, kModuleButtonHeight};
}

TwipsRect moduleIconPlace(int i) {
  const TwipsRect button = moduleButtonPlace(i);
  const double left = i <= 11 ? kLeftColumnIcon : kRightColumnIcon;
  // Half the 80 of extra height goes above the button: icon 0 has top 120 - 40 = 80.
  return {left, button.top - (kIconSize - kModuleButtonHeight) / 2, kIconSize, kIconSize};
}

TwipsRect snappedFormPlace(double screenWidth, double screenHeight, double xFactor,
                           double yFactor) {
  const double width = 9720 * xFactor;
  const double height = 7320 * yFactor;
  return {(screenWidth - width) / 2, (screenHeight - height) / 2, width, height};
}

}  // namespace launcher
