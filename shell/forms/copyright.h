#pragma once
// copyright: the splash shown modally at start-up. It shows the product title,
// the licence notice, the program's title on a raised panel, the version, the
// copyright notice and the maker's address; any key, or a mouse release
// anywhere, closes it.

#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"

namespace shell {

// The texts the splash and the About box show.
inline constexpr const char* kProductTitle = "Marlowick";
std::string licenceNotice();
// The copyright sign, the year and the maker's rights line.
std::string copyrightNotice(const std::string& year);
std::string rightsLine();
// The About box's copyright line and rights line.
std::string aboutCopyrightLine(const std::string& year);
std::string aboutRightsLine();
std::string makerAddress();
// The Times New Roman font of the shell forms' texts.
forms::Font timesFont(double size, bool bold = false);

class CopyrightSplash : public forms::Form {
 public:
  CopyrightSplash();

  forms::SSPanel Panel3D1{*this, "Panel3D1"};
  forms::Label Label1{*this, "Label1"};
  forms::Line Line2{*this, "Line2"};
  forms::Label text1{*this, "text1"};
  forms::SSPanel Panel3D2{*this, "Panel3D2"};
  forms::Label Label2{*this, "Label2"};
  forms::Label Label4{*this, "Label4"};
  forms::Line Line1{*this, "Line1"};
  forms::Label Label3{*this, "Label3"};
  forms::TextBox Text3{*this, "Text3"};

  // Whether the title panel shows pressed.
  bool panelPressed() const { return pressed_; }

  // Whether the licence notice's top by font factor is multiplied by YFactor
  // (as its height is); a program whose splash keeps the design top leaves it
  // in twips of the design.
  bool textTopScaled = true;
  // The title panel's font size at font factor 1.28; a program may choose a
  // smaller one for its longer title.
  double titleSizeAt128 = 18;

 protected:
  void design() override;

 private:
  void loaded();
  void press();
  void close();
  void placeByFontFactor();
  void wireClose(forms::Control& control);
  bool pressed_ = false;
  bool closing_ = false;
};

CopyrightSplash& copyright();

}  // namespace shell
