#pragma once
// pnl_about_module: the About box: the product picture, the product title, the
// program's title (word-wrapped and placed by its number of lines), the
// version, the copyright and rights lines, and "&OK".

#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/picturebox.h"

namespace shell {

// The top of Mod_Name by the label's wrapped height h (twips) and YFactor; the
// tests run in order and a later one wins; 0 when none applies (the design top stays).
double modNameTop(double height, float yFactor);
// The program title with every "&" doubled, so that it shows literally.
std::string literalAmpersands(const std::string& text);
// The product caption of Label1: one leading blank except at FontFactor 1.05.
std::string aboutProductCaption(float fontFactor);

class AboutBox : public forms::Form {
 public:
  AboutBox();

  forms::PictureBox Picture1{*this, "Picture1"};
  forms::Label Label1{*this, "Label1"};
  forms::Label Mod_Name{*this, "Mod_Name"};
  forms::Label Label3{*this, "Label3"};
  forms::Label Label4{*this, "Label4"};
  forms::Label Label5{*this, "Label5"};
  forms::CommandButton cmd_OK{*this, "cmd_OK"};

  // The product picture drawn at the left (a picture-library name).
  std::string productPicture = "zephtutm.bmp";
  // Whether the box takes the main window as its owner when it loads (it then
  // stays in front of it); a program whose box has no owner clears this.
  bool ownedByMainWindow = true;

 protected:
  void design() override;

 private:
  void loaded();
};

AboutBox& pnl_about_module();

}  // namespace shell
