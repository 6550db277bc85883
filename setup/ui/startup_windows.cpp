/*
 * Lays out three small windows in pixels and scales each measure to the twips that the forms take.
 * The splash centres a picture, the init window places itself by the splash or in the middle of
 * the screen and draws its own progress bar, and the language window runs modally and returns the
 * entry picked. The first two add a transcript record with their bounds when they show. Since the
 * init window reads the splash's bounds, the picture has to be up before place() is called.
 */
#include "setup/ui/startup_windows.h"

#include <QJsonObject>
#include <algorithm>

#include "platform/base/text.h"
#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/picture.h"

namespace setup::ui {
namespace {

double tx() { return forms::Screen().TwipsPerPixelX(); }
double ty() { return forms::Screen().TwipsPerPixelY(); }
// The screen reports twips: at 15 twips a pixel, 28800 gives 1920 pixels.
int screenWidth() { return static_cast<int>(forms::Screen().Width() / tx()); }
int screenHeight() { return static_cast<int>(forms::Screen().Height() / ty()); }

std::string bytes(const QString& text) { return platform::text::toCp1252(text); }

void record(const char* name, const QString& caption, const QString& text, int left, int top,
            int width, int height) {
  platform::transcript::append(QJsonObject{{"kind", "window"},
                                           {"window", name},
                                           {"title", caption},
                                           {"text", text},
                                           {"left", left},
                                           {"top", top},
                                           {"width", width},
                                           {"height", height}});
}

}  // namespace

SetupSplash::SetupSplash() : forms::Form("SetupSplash") {
  Load();
  BorderStyle(0);
  Caption("SetupSplash");
  Image.Move(0, 0);
  Image.BorderStyle(0);
  // The image takes the size of the picture loaded into it, which showPicture() then reads to size
  // the form.
  Image.AutoSize(true);
}

bool SetupSplash::showPicture(const QString& windowsPath) {
  try {
    Image.picture(forms::LoadPicture(bytes(windowsPath)));
  } catch (...) {
    // shown_ stays false on a first failure, so the init window centres itself on the screen.
    return false;
  }
  const int w = static_cast<int>(Image.Width() / tx());
  const int h = static_cast<int>(Image.Height() / ty());
  // The halving is done in whole pixels before scaling, which keeps the window on the pixel grid:
  // a picture 401 wide on a screen of 1920 starts at 759.
  Move(((screenWidth() - w) / 2) * tx(), ((screenHeight() - h) / 2) * ty(), w * tx(), h * ty());
  Show();
  Refresh();
  shown_ = true;
  record("SetupSplash", {}, {}, left(), top(), width(), height());
  return true;
}

int SetupSplash::left() const { return static_cast<int>(Left() / tx()); }
int SetupSplash::top() const { return static_cast<int>(Top() / ty()); }
int SetupSplash::width() const { return static_cast<int>(Width() / tx()); }
int SetupSplash::height() const { return static_cast<int>(Height() / ty()); }

SetupInit::SetupInit(const MessageTable& messages) : forms::Form("SetupInit"), messages_(messages) {
  Load();
  BorderStyle(1);
  ControlBox(false);
  GlowLabel1.Move(50 * tx(), 10 * ty(), 309 * tx(), 45 * ty());
  GlowLabel1.WordWrap(true);
  AeroPngImage1.Move(16 * tx(), 16 * ty(), 32 * tx(), 32 * ty());
  AeroPngImage1.BorderStyle(0);
  AeroPngImage1.Visible(false);
  ProgressBar.Move(16 * tx(), 56 * ty(), 337 * tx(), 17 * ty());
  ProgressBar.BorderStyle(1);
  // Keeps the drawn bar in a lasting image, so it survives a repaint without another
  // drawProgress().
  ProgressBar.AutoRedraw(true);
  ProgressBar.ScaleMode(3);  // pixels
}

void SetupInit::place(const SetupSplash* splash) {
  if (splash && splash->shown()) {
    left_ = splash->left() + splash->width() / 2 + 50;
    top_ = splash->top() + splash->height() + 25;
    // Keeps the window 45 pixels off the bottom edge and, on the next line, 25 off the right one.
    // With the splash ending at 1000 on a screen 1080 high, the wish is 1025 and the limit is 1035
    // less the window's height.
    top_ = std::min(top_, screenHeight() - 45 - kClientHeight);
    left_ = std::min(left_, screenWidth() - 25 - kClientWidth);
  } else {
    left_ = (screenWidth() - kClientWidth) / 2;
    top_ = (screenHeight() - kClientHeight) / 2;
  }
  Move(left_ * tx(), top_ * ty(), kClientWidth * tx(), kClientHeight * ty());
}

void SetupInit::showWindow() {
  Caption(bytes(messages_.text(23)));
  GlowLabel1.Caption(bytes(messages_.text(24)));
  Show();
  drawProgress();
  Refresh();
  record("SetupInit", messages_.text(23), messages_.text(24), left_, top_, kClientWidth,
         kClientHeight);
}

void SetupInit::loadLogo(const QString& windowsPath) {
  try {
    AeroPngImage1.picture(forms::LoadPicture(bytes(windowsPath)));
    AeroPngImage1.Visible(true);
    // The label moves right to make room for the logo and narrows by the same 6 pixels, so its
    // right edge stays at 359: 50 + 309 and 56 + 303.
    GlowLabel1.Move(56 * tx(), 10 * ty(), 303 * tx(), 45 * ty());
    Refresh();
  } catch (...) {
    // The notice goes on without a logo.
  }
}

void SetupInit::setProgress(int minimum, int maximum, int position) {
  minimum_ = minimum;
  // Raising the maximum to at least the minimum gives std::clamp a valid range, as its behaviour
  // is undefined when the bounds are reversed.
  maximum_ = std::max(maximum, minimum);
  position_ = std::clamp(position, minimum_, maximum_);
  drawProgress();
}

// Once the maximum is reached, further steps leave the position there, because setProgress()
// clamps it.
void SetupInit::step() { setProgress(minimum_, maximum_, position_ + 1); }

void SetupInit::drawProgress() {
  ProgressBar.Cls();
  const int span = maximum_ - minimum_;
  const int width = ProgressBar.innerPixelWidth();
  // Multiplying before dividing keeps the whole-number result from dropping to 0: 300 pixels at
  // position 3 of 10 give 90, drawn as columns 0 to 89. An empty range draws nothing and avoids a
  // division by zero.
  const int filled = span <= 0 ? 0 : width * (position_ - minimum_) / span;
  if (filled > 0)
    ProgressBar.Line(0, 0, filled - 1, ProgressBar.innerPixelHeight() - 1, 0x00D77800,
                     forms::LineShape::BoxFill);
}

SetLanguage::SetLanguage(const MessageTable& messages)
    : forms::Form("SetLanguage"), messages_(messages) {
  BitBtn1.onClick = [this] {
    const int at = LangCombo.ListIndex();
    // The entry is read before Unload() takes the list down. OK with nothing selected leaves
    // chosen_ empty, the same result as Cancel.
    if (at >= 0) chosen_ = platform::text::fromCp1252(LangCombo.List(at));
    Unload();
  };
  BitBtn2.onClick = [this] {
    chosen_.reset();
    Unload();
  };
  Load();
  scriptAnswerable(true);
  BorderStyle(3);
  const int width = 241;
  const int height = 127;
  Move(((screenWidth() - width) / 2) * tx(), ((screenHeight() - height) / 2) * ty(),
       (width + 8) * tx(), (height + 31) * ty());
  Label1.Move(56 * tx(), 16 * ty(), 169 * tx(), 33 * ty());
  Label1.WordWrap(true);
  LangCombo.Style(2);
  LangCombo.Move(56 * tx(), 56 * ty(), 169 * tx(), 21 * ty());
  BitBtn1.Move(72 * tx(), 88 * ty(), 75 * tx(), 25 * ty());
  BitBtn1.Default(true);
  BitBtn2.Move(152 * tx(), 88 * ty(), 75 * tx(), 25 * ty());
  BitBtn2.Cancel(true);
}

std::optional<QString> SetLanguage::choose(const QStringList& languages, int selected) {
  Caption(bytes(messages_.text(89)));
  Label1.Caption(bytes(messages_.text(90)));
  BitBtn1.Caption(bytes(messages_.text(38)));
  BitBtn2.Caption(bytes(messages_.text(39)));
  LangCombo.Clear();
  for (const QString& language : languages) LangCombo.AddItem(bytes(language));
  // Set after the list is filled, since the index refers to the entries just added.
  LangCombo.ListIndex(selected);
  // Emptied before showing, so a window closed without either button returns no language and not
  // the answer of an earlier call.
  chosen_.reset();
  Show(forms::vbModal);
  return chosen_;
}

}  // namespace setup::ui
