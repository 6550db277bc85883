#pragma once
// A stand-in of the tutor window for the lecture page tests of every chart tutor: a form of the
// tutor window's design size with a menu bar, the example grid, the information buttons and the
// page buttons, scaled for a screen class, that records what the dispatcher and the pages ask of
// it.

#include <QImage>
#include <QRectF>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_surface.h"

namespace controlchart::testing {

// The standard screen of a font factor: width, height, twips a pixel.
struct ScreenClass {
  float fontFactor;
  int width, height, twips;
};
const std::vector<ScreenClass>& StandardScreens();

class TutorForm : public forms::Form {
 public:
  TutorForm();
  forms::Menu mnulecture{*this, "mnulecture"};
  forms::Menu mnuclose{*this, "mnuclose"};
  forms::CommandButton PrevPage{*this, "PrevPage"};
  forms::CommandButton NextPage{*this, "NextPage"};
  forms::SSCommand Command3D2{*this, "Command3D2"};
  forms::ControlArray<forms::SSCommand> Ibutn{*this, "Ibutn"};
  forms::Spread Tutordata{*this, "Tutordata"};

 protected:
  void design() override;
};

class TutorHost : public TutorPageHost {
 public:
  // Sets the screen of the class, resets the shell's state and loads the form scaled.
  explicit TutorHost(const ScreenClass& screen, const forms::GridData& example);
  ~TutorHost() override;

  forms::Surface& DrawingSurface() override { return form; }
  const forms::GridData& ExampleGrid() const override { return example_; }
  void SetBusyPointer(bool busy) override { busy_ = busy; }
  void ResetTutorPage() override;
  void ShowPageButtons() override;
  void EnablePrevPage(bool enabled) override { form.PrevPage.Enabled(enabled); }
  void EnableNextPage(bool enabled) override { form.NextPage.Enabled(enabled); }
  void FocusNextPage() override { nextPageFocused = true; }
  void DisableMenuItem(const MenuItemRef& item) override { disabled.push_back(item); }
  void SetTitle(const std::string& title) override { form.Caption(title); }
  void ShowControl(PageControl control, int index, const ControlPlace& place) override;
  double ControlBottom(PageControl control, int index) override;
  QRectF ControlRect(PageControl control, int index) override {
    return ShownControlRect(control, index);
  }
  void PageDrawn(const PageSurface& page) override {
    texts = page.TextExtents();
    outside = page.TextOutside();
    across = page.TextAcrossDividers();
    surfaceSize = QSize(page.Width(), page.Height());
  }

  // A control a page showed, as it stands in the surface's pixels.
  QRectF ShownControlRect(PageControl control, int index) const;
  // The page buttons' rectangles in the surface's pixels.
  std::vector<QRectF> PageButtonRects() const;
  // The window as a student sees it (drawing and controls).
  QImage Grab();

  TutorForm form;
  std::vector<MenuItemRef> disabled;
  bool nextPageFocused = false;
  std::vector<std::pair<PageControl, int>> shown;
  bool busy_ = false;
  std::vector<TextExtent> texts;
  std::vector<TextExtent> outside;
  std::vector<TextExtent> across;
  QSize surfaceSize;

 private:
  const forms::GridData& example_;
};

// One row of a lecture's page table as its tests expect it.
struct PageCase {
  int page;
  const char* title;
  MenuItemRef item;
  int group;
};

// Shows each page of the cases on the host and checks what the frame and the
// table give it: the title, the page and popup group of the state, its menu
// item disabled, both page buttons shown and enabled but Prev on page 1 and
// Next on the last page, the focus on Next Page on page 1, the default pointer.
void ExpectPageTable(TutorHost& host, const PageContent& lecture,
                     const std::vector<PageCase>& cases);

// What ExpectEveryPageFits checks besides the surface, the page buttons, the
// example grid and the column dividers.
struct PageChecks {
  bool textOverTexts = false;     // no text stands over another
  bool underInfoButtons = false;  // no text lies under an information button the page shows
};

// Draws every page of the lecture at every standard font factor and checks
// that no text falls outside the window's surface, under a page button or
// across the divider of a two-column page, and what `checks` asks. With
// CCLECTURE_PNG_DIR set, each page is written there as "<prefix>pageNN-fFFF.png".
void ExpectEveryPageFits(const PageContent& lecture, const forms::GridData& example,
                         const std::string& pngPrefix, PageChecks checks = {});

}  // namespace controlchart::testing
