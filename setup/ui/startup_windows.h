#pragma once
// The windows the user may see before the first wizard page: the splash (a
// borderless picture, "setup.bmp" beside the program), the init window (a
// waiting notice with a progress bar while the pages load) and the language
// window (the language of the setup, when the script offers a choice). Sizes and places
// are in pixels; each window writes a "window" record to the transcript when
// it is shown, with its caption, text and place.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/lists.h"
#include "platform/forms/picturebox.h"
#include "setup/core/message_table.h"

namespace setup::ui {

class SetupSplash : public forms::Form {
 public:
  SetupSplash();
  forms::PictureBox Image{*this, "Image"};
  // Loads the picture (a Windows path), sizes the window to it, centres it on
  // the screen and shows it. False when the picture cannot be loaded.
  bool showPicture(const QString& windowsPath);
  bool shown() const { return shown_; }
  // Place and size in pixels.
  int left() const;
  int top() const;
  int width() const;
  int height() const;

 private:
  bool shown_ = false;
};

class SetupInit : public forms::Form {
 public:
  static constexpr int kClientWidth = 369;
  static constexpr int kClientHeight = 89;

  explicit SetupInit(const MessageTable& messages);
  forms::Label GlowLabel1{*this, "GlowLabel1"};
  forms::PictureBox AeroPngImage1{*this, "AeroPngImage1"};
  forms::PictureBox ProgressBar{*this, "ProgressBar"};

  // Centred on the screen, or below and right of a visible splash, kept 45
  // pixels above the screen's bottom and 25 from its right edge.
  void place(const SetupSplash* splash);
  void showWindow();
  // The logo picture (a Windows path); a missing file leaves it empty.
  void loadLogo(const QString& windowsPath);
  void setProgress(int minimum, int maximum, int position);
  void step();
  int position() const { return position_; }

 private:
  void drawProgress();
  const MessageTable& messages_;
  int left_ = 0;
  int top_ = 0;
  int minimum_ = 0;
  int maximum_ = 100;
  int position_ = 0;
};

// Answered from the answer script as a dialog: "field:LangCombo=French",
// then "OK" or "Cancel".
class SetLanguage : public forms::Form {
 public:
  explicit SetLanguage(const MessageTable& messages);
  forms::Label Label1{*this, "Label1"};
  forms::ComboBox LangCombo{*this, "LangCombo"};
  forms::CommandButton BitBtn1{*this, "BitBtn1"};
  forms::CommandButton BitBtn2{*this, "BitBtn2"};

  // Shows the languages with one selected and waits: the language chosen,
  // nullopt for Cancel (or the window closed).
  std::optional<QString> choose(const QStringList& languages, int selected);

 private:
  const MessageTable& messages_;
  std::optional<QString> chosen_;
};

}  // namespace setup::ui
