#pragma once
// The help window `help`: the page of the step the work area is on (see
// help_pages.h), printed on the window with the illustrations of the work
// area's controls shown, hidden and placed beside the texts; the example
// item table of step 1 in `Spread1` and the example record "Table-1" of
// step 4 in `SS`. Its menu "&Close" closes it.

#include <memory>
#include <string>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/threed.h"
#include "shell/pages/page_surface_fwd.h"
#include "tutors/bomplanner/help/help_pages.h"

namespace bomplanner::help {

class HelpWindow : public forms::Form {
 public:
  HelpWindow();
  ~HelpWindow() override;

  forms::Spread Spread1{*this, "Spread1"};
  forms::Spread SS{*this, "SS"};
  forms::CommandButton Command2{*this, "Command2"};
  forms::ControlArray<forms::CommandButton> Command1{*this, "Command1"};
  forms::SSCommand Command3D1{*this, "Command3D1"};
  forms::SSCommand Command3D2{*this, "Command3D2"};
  forms::ControlArray<forms::Image> Image2{*this, "Image2"};
  forms::Image ImgBracket{*this, "ImgBracket"};
  forms::Menu mnuclose{*this, "mnuclose"};

  // Shows the page of the step that this caption names, modal, over the
  // main window (placed by it on a snapped screen).
  // `mode` names the session for the transcript.
  void ShowFor(const std::string& workAreaCaption, forms::Form& mainWindow,
               const std::string& mode);
  // The same without waiting (tests look at the page while it shows).
  void Open(const std::string& workAreaCaption, forms::Form& mainWindow,
            const std::string& mode = "practice");

  // The page drawn last, and the surface it was printed on (tests read
  // where its texts went).
  const Page& Shown() const { return page_; }
  shell::PageSurface& Surface();

 protected:
  void design() override;

 private:
  void drawPage();
  void drawNodes();
  void fillItemTable();
  void fillExampleRecord();
  forms::Control& figure(Figure f);
  void showFigure(Figure f, bool visible);

  std::string caption_, mode_;
  forms::Form* main_ = nullptr;
  Page page_;
  std::unique_ptr<shell::PageSurface> surface_;
};

}  // namespace bomplanner::help
