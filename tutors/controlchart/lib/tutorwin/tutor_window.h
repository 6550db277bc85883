#pragma once
// The tutor window `tutor` (caption "Tutor") of the control-chart template:
// one drawing surface under a menu bar on which the lecture pages, the hint
// pages of the current step, the explanation of a wrong answer and the worked
// solution are drawn one at a time, with the page and hint buttons under the
// drawing, the information and z-table buttons, the right-click menus of
// practice, and the Explain Error, Solution and Close commands.
//
// The window belongs to a practice or certification set: the set's start
// loads it hidden and disabled (LoadForSet), the answer window's Tutor button
// opens it on the tutor picture (OpenFromTutorButton) and the wrong-answer
// box's Explain Error on the explanation (OpenOnExplanation); Close unloads it
// and hands the keyboard back to the answer window.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/gridfile.h"
#include "platform/forms/label.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/spread.h"
#include "platform/forms/threed.h"
#include "tutors/controlchart/lib/pages/lecture_dispatch.h"
#include "tutors/controlchart/lib/pages/page_surface_fwd.h"
#include "tutors/controlchart/lib/tutorwin/tutor_content.h"
#include "tutors/controlchart/lib/tutorwin/tutor_host.h"
#include "tutors/controlchart/lib/tutorwin/tutor_rules.h"

namespace controlchart {
class ChartSession;
}  // namespace controlchart

namespace controlchart::tutorwin {

class InformWindow;

// The tutor window's globals of the program.
struct TutorState {
  LectureState lecture;  // LecturePage, PopupMenuGroup, InformPageSelector
  std::int16_t HintPage = 1;
  std::int16_t PrevPageHadFocus = 0;  // -1 when Prev Page last had the focus
};

class TutorWindow : public forms::Form, public TutorPageTarget, public TutorPageHost {
 public:
  TutorWindow(ChartSession& engine, const TutorPages& pages, TutorWindowHost& host);
  ~TutorWindow() override;

  // ---- controls (design names)
  forms::PictureBox Picture1{*this, "Picture1"};
  forms::CommandButton PrevPage{*this, "PrevPage"};
  forms::CommandButton NextPage{*this, "NextPage"};
  forms::CommandButton prevhint{*this, "prevhint"};
  forms::CommandButton nexthint{*this, "nexthint"};
  forms::SSCommand Command3D2{*this, "Command3D2"};
  forms::ControlArray<forms::SSCommand> Ibutn{*this, "Ibutn"};
  forms::SSCommand Command3D1{*this, "Command3D1"};
  forms::Line Line1{*this, "Line1"};
  forms::Line Line2{*this, "Line2"};
  // The limit lines and their labels of the charts on solution and hint pages.
  forms::ControlArray<forms::Line> line8{*this, "line8"};
  forms::ControlArray<forms::Label> CenterLine{*this, "CenterLine"};
  forms::Spread Tutordata{*this, "Tutordata"};
  // The table a hint page shows beside its text (PageGrid()).
  forms::Spread c_Limits{*this, "c_Limits"};

  // ---- menus
  // The Lecture menu; its items are the profile's (LectureMenuItem), made
  // with the window.
  forms::Menu mnulecture{*this, "mnulecture"};
  forms::Menu mnuhints{*this, "mnuhints"};
  forms::ControlArray<forms::Menu> hintpages{*this, "hintpages"};
  forms::Menu mnuerror{*this, "mnuerror"};
  forms::Menu mnuanswer{*this, "mnuanswer"};
  forms::Menu mnuclose{*this, "mnuclose"};

  // A lecture item of the profile's menu by design name and index; nullptr
  // when the menu has no such item.
  forms::Menu* LectureItem(const MenuItemRef& item);

  TutorState& State() { return state_; }
  const TutorState& State() const { return state_; }

  // The tutor's lecture and its example grid (read once at start-up and
  // written into `Tutordata` at every load). Without a lecture the Lecture
  // items draw nothing.
  void SetLecture(const PageContent& content, const forms::GridData& example);

  // ---- entry points of the other windows
  // The practice or certification menu: loaded hidden and disabled, with the
  // Lecture and Hints menus enabled in practice and disabled in certification.
  void LoadForSet();
  // The step set-up relabels the Hints menu ("Hint &1 of 3" ... or two items).
  void SetHintItems(int step);
  // The answer window's Tutor button (after the engine's OpenTutor).
  void OpenFromTutorButton();
  // The wrong-answer box's Explain Error (after the engine's WrongBoxExplainError).
  void OpenOnExplanation();

  // ---- commands (the handlers of the menus and buttons)
  void ChooseLecturePage(int page);
  void ChooseHint(int item);
  void NextHintPage();
  void PrevHintPage();
  void ExplainErrorMenu();
  void SolutionMenu();
  void CloseMenu();
  // Command3D2 (PageControl::ZValueInfoButton) or Ibutn(index) (InfoButton).
  void InformationButton(PageControl button, int index);
  void ZTableButton();
  // A mouse-down on the window's surface.
  void SurfaceMouseDown(int button);
  // What a right click pops up now (the menu is shown only on a real click).
  PopupChoice PopupNow(int button) const;
  forms::Menu* PopupMenuFor(PopupChoice menu);

  // The template helper: clears the page, enables every menu item, hides
  // every control but the four page and hint buttons, and sets the Hints and
  // Lecture menus for the mode and step.
  void ResetTutorPage() override;

  // The information window (loaded on first use).
  InformWindow& Inform();

  // ---- TutorPageTarget
  PageSurface& Page() override;
  void ShowAxes(double x, double yTop, double yBottom, double xRight) override;
  void DrawChartGrid() override;
  double ChartFoot() override;
  void ShowStepAnswer(int step) override;
  void PlotChartPoint(double period, double value, bool ring, const QColor& fill) override;
  void DrawChartSegment(double period1, double value1, double period2, double value2,
                        const QColor& color) override;
  void ShowZTableButton(double& left, double& top, double& width, double& height) override;
  void SetCaption(const std::string& caption) override;
  forms::Spread* PageGrid() override;

  // ---- TutorPageHost (the lecture's dispatcher and pages)
  forms::Surface& DrawingSurface() override { return *this; }
  const forms::GridData& ExampleGrid() const override { return example_; }
  void SetBusyPointer(bool busy) override;
  void ShowPageButtons() override;
  void EnablePrevPage(bool enabled) override;
  void EnableNextPage(bool enabled) override;
  void FocusNextPage() override;
  void DisableMenuItem(const MenuItemRef& item) override;
  void SetTitle(const std::string& title) override { SetCaption(title); }
  void ShowControl(PageControl control, int index, const ControlPlace& place) override;
  double ControlBottom(PageControl control, int index) override;
  QRectF ControlRect(PageControl control, int index) override;
  // A lecture page was drawn: what it shows goes to the transcript.
  void PageDrawn(const PageSurface& page) override;

  ChartSession& Engine() { return engine_; }
  TutorWindowHost& Host() { return host_; }

 protected:
  void design() override;

 private:
  // The example grid in the type and columns a page asks for.
  void lookExampleGrid(const GridLook& look, bool heightSet);
  forms::Control* pageControl(PageControl which, int index);
  void Loaded();
  void Unloaded();
  void DrawHint();
  void ApplyHintButtons();
  int HintCount() const;
  void SetPageFont();
  ChartAxes Axes() { return ChartAxes{Line1, Line2, line8, CenterLine}; }
  // Runs a chart routine with the window in twips.
  template <class F>
  void InTwips(F&& draw);
  void PlaceOnScreen();

  ChartSession& engine_;
  const TutorPages& pages_;
  TutorWindowHost& host_;
  TutorState state_;
  const PageContent* lecture_ = nullptr;
  forms::GridData example_;
  std::unique_ptr<PageSurface> page_;
  std::unique_ptr<InformWindow> inform_;
  // The profile's lecture items: the single items, and one control array a
  // name for the items with an index (their elements are added at design).
  std::vector<std::unique_ptr<forms::Menu>> lectureItems_;
  std::vector<std::unique_ptr<forms::ControlArray<forms::Menu>>> lectureArrays_;
  forms::ControlArray<forms::Menu>* LectureArray(const std::string& name);
};

}  // namespace controlchart::tutorwin
