#include "shell/forms/copyright.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

// Format(text, "#.00"): a number with two decimals and no leading zero; empty stays empty.
std::string hashDotZeroZero(const std::string& text) {
  if (text.empty()) return {};
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return text;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string out = buffer;
  if (out.rfind("0.", 0) == 0) out.erase(0, 1);
  if (out.rfind("-0.", 0) == 0) out.erase(1, 1);
  return out;
}

}  // namespace

CopyrightSplash::CopyrightSplash() : forms::Form("copyright") {
  onLoad = [this] { loaded(); };
  onKeyDown = [this](int& key, int) {
    if (key == forms::vbKeyReturn || key == forms::vbKeySpace) press();
    key = 0;
    close();
  };
  onKeyPress = [](int& key) { key = 0; };
  onMouseUp = [this](int, int, float, float) { close(); };
  Panel3D2.onMouseDown = [this](int, int, float, float) { press(); };
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Panel3D1, &Label1, &Line2, &text1, &Panel3D2, &Label2, &Label4, &Line1, &Label3})
    wireClose(*c);
}

void CopyrightSplash::wireClose(forms::Control& control) {
  control.onMouseUp = [this](int, int, float, float) { close(); };
  control.onClick = [this] { close(); };
}

void CopyrightSplash::design() {
  Caption("");
  BorderStyle(forms::vbBSNone);
  ControlBox(false);
  ShowInTaskbar(false);
  KeyPreview(true);
  MousePointer(forms::vbArrow);
  BackColor(forms::vbWhite);
  Move(0, 0, 5865, 4380);
  pressed_ = false;
  closing_ = false;

  Panel3D1.Move(0, 0, 5865, 4380);
  Panel3D1.BackColor(forms::vbWhite);
  Panel3D1.BevelOuter(forms::ssBevelRaised);
  Panel3D1.BevelWidth(2);
  Panel3D1.Caption("");

  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Label1, &Line2, &text1, &Panel3D2, &Label2, &Label4, &Line1, &Label3, &Text3})
    c->setContainer(&Panel3D1);

  Label1.Move(240, 90, 5385, 390);
  Label1.Alignment(forms::vbCenter);
  Label1.ForeColor(forms::vbBlue);
  Label1.BackColor(forms::vbWhite);
  Label1.BackStyle(0);
  Label1.font(timesFont(15.75, true));

  Line2.X1(300);
  Line2.X2(5565);
  Line2.Y1(480);
  Line2.Y2(480);
  Line2.BorderColor(forms::vbRed);
  Line2.BorderWidth(3);

  text1.Move(300, 500, 5265, 1600);
  text1.WordWrap(true);
  text1.Alignment(forms::vbCenter);
  text1.BackColor(forms::vbWhite);
  text1.BackStyle(0);
  text1.ForeColor(forms::vbBlack);
  text1.font(timesFont(9.75));

  Panel3D2.Move(600, 2100, 4665, 615);
  Panel3D2.BevelOuter(forms::ssBevelRaised);
  Panel3D2.BevelInner(forms::ssBevelNone);
  Panel3D2.BevelWidth(2);
  Panel3D2.BackColor(forms::RGB(192, 192, 192));
  Panel3D2.ForeColor(forms::RGB(0, 0, 128));
  Panel3D2.font(timesFont(16, true));

  Label2.Move(2505, 2835, 3060, 330);
  Label2.Alignment(forms::vbRightJustify);
  Label2.BackColor(forms::vbWhite);
  Label2.BackStyle(0);
  Label2.font(timesFont(12));

  Label4.Move(300, 3225, 5265, 450);
  Label4.WordWrap(true);
  Label4.Alignment(forms::vbCenter);
  Label4.ForeColor(forms::vbRed);
  Label4.BackColor(forms::vbWhite);
  Label4.BackStyle(0);
  Label4.font(timesFont(9));

  Line1.X1(300);
  Line1.X2(5565);
  Line1.Y1(3735);
  Line1.Y2(3735);
  Line1.BorderColor(forms::vbBlack);

  Label3.Move(300, 3795, 5265, 300);
  Label3.Alignment(forms::vbCenter);
  Label3.BackColor(forms::vbWhite);
  Label3.BackStyle(0);
  Label3.font(timesFont(9));

  Text3.Visible(false);
}

void CopyrightSplash::loaded() {
  ShellState& s = state();
  if (s.FactorSnapped == 0) Top(1700);
  Width(6000);
  Height(4270);
  Label1.Caption(kProductTitle);
  text1.Caption(licenceNotice());
  std::int16_t flag = 1;
  ScaleForm(*this, flag);
  forms::Form* main = s.mainWindow;
  if (s.FactorSnapped != 0 && main != nullptr) {
    Left(1850 * s.XFactor + main->Left());
    Top(1700 * s.YFactor + main->Top());
  } else {
    Left(1850 * s.XFactor);
  }
  Label2.Caption("Version " + hashDotZeroZero(s.VersionText));
  Panel3D2.Caption(s.ProgramTitle);
  Label4.Caption(copyrightNotice(s.CopyrightYear));
  Label3.Caption(makerAddress());
  placeByFontFactor();
  Refresh();
  ScaleMode(forms::vbTwips);
}

void CopyrightSplash::placeByFontFactor() {
  const ShellState& s = state();
  const float f = s.FontFactor;
  const float y = s.YFactor;
  Panel3D1.Move(0, 0, ScaleWidth(), ScaleHeight());
  Panel3D2.Top(2100 * y);
  // The licence notice's top and height by font factor.
  auto text = [this, y](double top, double height) {
    text1.Move(text1.Left(), textTopScaled ? top * y : top, text1.Width(), height * y);
  };
  auto rule = [this](double x1, double x2, double ry) {
    Line2.X1(x1);
    Line2.X2(x2);
    Line2.Y1(ry);
    Line2.Y2(ry);
  };
  if (f == kFont1) {
    Panel3D2.FontSize(16);
    text(500, 1600);
  } else if (f == kFont105) {
    Panel3D2.FontSize(15);
    Label1.FontSize(16);
    text(520, 1580);
    rule(320, 5550, 490);
    Label2.Top(3220);
    Panel3D2.Move(Panel3D2.Left(), Panel3D2.Top() + 30, Panel3D2.Width(), Panel3D2.Height() - 60);
  } else if (f == kFont125) {
    Panel3D2.FontSize(15);
    Label1.FontSize(20);
    text(630, 1580);
    rule(450, 6950, 620);
    Label2.Top(3990);
  } else if (f == kFont128) {
    Panel3D2.FontSize(titleSizeAt128);
    Label1.FontSize(20);
    text(775, 1500);
    rule(520, 7000, 600);
  } else if (f == kFont16) {
    Panel3D2.FontSize(23);
    text(875, 1500);
    Line2.Y1(775);
    Line2.Y2(775);
    Label3.FontSize(14);
    Label4.FontSize(13);
    Label4.Left(2250);
    Label4.Width(6700);
  } else {
    Panel3D2.FontSize(16 * f);
    text(500, 1500);
  }
  // The version line sits between the title panel and the copyright notice;
  // where a placement above would run it into the notice, it moves up.
  const double panelBottom = Panel3D2.Top() + Panel3D2.Height();
  if (Label2.Top() + Label2.Height() > Label4.Top())
    Label2.Top(std::max(panelBottom, Label4.Top() - Label2.Height()));
}

void CopyrightSplash::press() {
  if (pressed_) return;
  pressed_ = true;
  Panel3D2.BevelOuter(forms::ssBevelNone);
  Panel3D2.BevelInner(forms::ssBevelInset);
}

void CopyrightSplash::close() {
  if (closing_ || !IsLoaded()) return;
  closing_ = true;
  Unload();
}

CopyrightSplash& copyright() {
  static auto* form = new CopyrightSplash;
  return *form;
}

}  // namespace shell
