#include "tutors/bomplanner/ui/tutor_window.h"

#include <algorithm>
#include <initializer_list>

#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/type_fit.h"
#include "tutors/bomplanner/ui/computer_pictures.h"

namespace bomplanner::ui {

// The opening view of the window is the tutor picture, loaded once with the window.
// The window is laid out in design twips and scaled once as it loads, every
// control with it.
TutorWindow::TutorWindow() : forms::Form("frmanswer") {
  onLoad = [this] {
    shell::ScaleForm(*this);
    shell::LoadResourceBitmap(Picture1, "zephtutm.bmp");
  };
}

// The page and hint buttons at their design places, in the window's
// current scale (the design's once the pages have set it), and in the type
// of the screen.
void TutorWindow::PlaceButtons() {
  PrevPage.Move(5445, 5595, 1550, 430);
  NextPage.Move(7155, 5595, 1550, 430);
  prevhint.Move(6480, 5490, 1120, 378);
  nexthint.Move(7740, 5490, 1120, 378);
  const float size = 8.25f * shell::state().FontFactor;
  for (forms::CommandButton* b : {&PrevPage, &NextPage, &prevhint, &nexthint}) b->FontSize(size);
}

// The page's lines keep the breaks of the design; the buttons stand where the
// design has them, below the text at most screens (a hint's buttons too). Where this screen's type
// runs the text down under them, the page is printed again in a type whose
// lines end above the buttons' tops.
TutorWindow::PrintedPage TutorWindow::PrintClearOfPageButtons(
    const shell::PageFactors& factors, const std::function<void(FormPageWriter&)>& print) {
  std::vector<QRect> buttons;
  for (forms::CommandButton* b : {&PrevPage, &NextPage, &prevhint, &nexthint}) {
    if (!b->Visible()) continue;
    const double left = toPixelsX(b->Left()), top = toPixelsY(b->Top());
    buttons.push_back(QRectF(left, top, toPixelsX(b->Left() + b->Width()) - left,
                             toPixelsY(b->Top() + b->Height()) - top)
                          .toAlignedRect());
  }
  PrintedPage page;
  page.typeScale = shell::PrintToFit([&](double scale) {
    Cls();
    FormPageWriter w(*this, factors, scale);
    w.BodyType();
    print(w);
    page.text = w.PrintedText();
    page.inks = w.WordInks();
    double ratio = 1;
    for (const QRect& ink : page.inks)
      for (const QRect& b : buttons)
        if (ink.intersects(b)) ratio = std::min(ratio, b.top() / (ink.bottom() + 1.0));
    return ratio;
  });
  return page;
}

namespace {

// The design places of the computer example's pictures and lines.
struct Place {
  double x, y, w, h;
  bool stretch;
};
constexpr Place kComputerPlaces[6] = {{6400, 1800, 705, 705, true},  {6600, 3225, 480, 480, false},
                                      {5250, 3300, 480, 480, false}, {7650, 3225, 705, 705, true},
                                      {8250, 4425, 480, 480, false}, {7350, 4425, 480, 480, false}};
constexpr double kComputerLines[8][4] = {{0, 2643, 0, 3022}, {0, 2839, 0, 2839}, {0, 2839, 0, 3028},
                                         {0, 2839, 0, 3028}, {0, 4176, 0, 4176}, {0, 3996, 0, 4185},
                                         {0, 4191, 0, 4380}, {0, 4176, 0, 4365}};

}  // namespace

// The computer example at its design places, in the window's current scale
// (the design's once a page has set it), so that it sits beside the page's
// text in the type of every screen.
void TutorWindow::PlaceComputerExample() {
  for (int i = 0; i < 6; ++i) {
    const Place& p = kComputerPlaces[i];
    Image2[i].Move(p.x, p.y, p.w, p.h);
  }
  for (int i = 0; i < 8; ++i) {
    forms::Line& l = Line1[i];
    l.X1(kComputerLines[i][0]);
    l.Y1(kComputerLines[i][1]);
    l.X2(kComputerLines[i][2]);
    l.Y2(kComputerLines[i][3]);
  }
}

void TutorWindow::design() {
  const shell::ShellState& s = shell::state();
  Caption("Tutor");
  BackColor(forms::vbWhite);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  BorderStyle(forms::vbFixedDouble);
  AutoRedraw(true);
  FillStyle(0);
  FillColor(forms::RGB(255, 0, 255));
  // At font factor 1.05 the window's type is not bold.
  font(forms::Font{"MS Sans Serif", 8.25, s.FontFactor != 1.05f});
  Move(250, 250, 9100, 6800);

  // The tutor picture is drawn at its own size into a larger box, which
  // stands on the window's white as the picture does.
  Picture1.Move(0, 0, 2400, 2400);
  Picture1.BorderStyle(0);
  Picture1.BackColor(forms::vbWhite);
  Picture1.AutoSize(true);
  Image1.Move(225, 525, 615, 615);
  Image1.Stretch(true);
  Image1.BorderStyle(1);
  Image1.Visible(false);
  // The computer example of the Product Tree page.
  for (int i = 0; i < 6; ++i) {
    forms::Image& im = Image2.add(i);
    im.Stretch(kComputerPlaces[i].stretch);
    // A stretched picture is drawn finer, so that it stays sharp at its larger size.
    im.picture(ComputerExamplePicture(i, kComputerPlaces[i].stretch ? 64 : 32));
    im.Visible(false);
  }
  for (int i = 0; i < 8; ++i) {
    forms::Line& l = Line1.add(i);
    l.BorderColor(forms::RGB(0, 0, 192));
    l.Visible(false);
  }
  PlaceComputerExample();

  for (forms::Spread* g : {&probgrid, &solgrid, &Spread1, &bill}) {
    g->Visible(false);
    g->SelectBlockOptions(0);
    g->Protect(true);
  }
  probgrid.Move(5250, 700, 3575, 2125);
  solgrid.Move(800, 700, 3300, 2125);
  for (int i = 0; i < 3; ++i) {
    forms::Spread& g = SS.add(i);
    g.Move(700, 3000, 8000, 2000);
    g.Visible(false);
    g.SelectBlockOptions(0);
    g.Protect(true);
  }
  Spread1.Move(100, 2000, 3700, 2600);
  bill.Move(1925, 575, 5250, 4850);

  Picture2.Move(2340, 45, 5460, 2745);
  Picture2.BackColor(forms::vbWhite);
  Picture2.BorderStyle(0);
  Picture2.AutoRedraw(true);
  Picture2.FillStyle(0);
  Picture2.Visible(false);

  Picture3.Move(500, 2000, 5400, 2600);
  Picture3.BackColor(forms::vbWhite);
  Picture3.BorderStyle(1);
  Picture3.Visible(false);
  for (forms::Control* c :
       std::initializer_list<forms::Control*>{&Shape1, &Line2, &Label2, &Label3})
    c->setContainer(&Picture3);
  Shape1.shape(3);
  Shape1.BorderColor(forms::RGB(255, 0, 0));
  Shape1.BorderWidth(2);
  Shape1.Move(3600, 1350, 600, 600);
  Line2.BorderColor(forms::RGB(255, 0, 0));
  Label2.Move(100, 150, 1200, 300);
  Label2.BackStyle(0);
  Label2.Alignment(forms::vbCenter);
  Label2.ForeColor(forms::vbWhite);
  Label3.Move(600, 2150, 4200, 300);
  Label3.BackStyle(0);
  Label3.ForeColor(forms::RGB(255, 0, 0));
  Label3.Caption("Click on the box labeled 3 or type Alt+3");
  Label4.Move(600, 5250, 5000, 500);
  Label4.BackStyle(0);
  Label4.ForeColor(forms::RGB(255, 0, 0));
  Label4.WordWrap(true);
  Label4.Visible(false);

  PlaceButtons();
  PrevPage.Caption("&Prev Page");
  NextPage.Caption("&Next Page");
  prevhint.Caption("&Prev Hint");
  nexthint.Caption("&Next Hint");
  for (forms::CommandButton* b : {&PrevPage, &NextPage, &prevhint, &nexthint}) b->Visible(false);

  // The menus.
  auto item = [](forms::Menu& m, forms::Menu* parent, const char* caption) {
    m.setParentMenu(parent);
    m.Caption(caption);
  };
  item(mnulecture, nullptr, "&Lecture");
  item(mnubegin, &mnulecture, "&Introduction");
  item(mnutree, &mnulecture, "&Product Tree");
  item(mnubom, &mnulecture, "&Bill of Materials");
  item(mnubomplanner, &mnulecture, "&Master Schedule && BOMPLANNER");
  item(mnubomplannerPage.add(1), &mnubomplanner, "Page &1 of 2");
  item(mnubomplannerPage.add(2), &mnubomplanner, "Page &2 of 2");
  item(mnuexample, &mnulecture, "&Example");
  item(solpg.add(1), &mnuexample, "&Problem");
  item(solpg.add(2), &mnuexample, "&Construction -- Solution");
  item(solpg.add(3), &mnuexample, "&Tree -- Solution");
  item(bomsolu, &mnuexample, "&BOM -- Solution");
  item(mnuSol_Bom.add(1), &bomsolu, "Page &1 of 2");
  item(mnuSol_Bom.add(2), &bomsolu, "Page &2 of 2");
  item(bomplannersolu, &mnuexample, "&BOMPLANNER -- Solution ");
  item(mnuSol_Bomplanner.add(1), &bomplannersolu, "Page &1 of 3");
  item(mnuSol_Bomplanner.add(2), &bomplannersolu, "Page &2 of 3");
  item(mnuSol_Bomplanner.add(3), &bomplannersolu, "Page &3 of 3");
  item(mnuhints, nullptr, "&Hints");
  item(hintPage.add(1), &mnuhints, "Hint 1");
  item(hintPage.add(2), &mnuhints, "Hint 2");
  item(hintPage.add(3), &mnuhints, "Hint 3");
  item(mnuanswer, nullptr, "&Solution");
  item(ansclose, nullptr, "&Close");
  scriptAnswerable(true);
}

forms::Menu& TutorWindow::PageItem(int page) {
  switch (page) {
    case 1:
      return mnubegin;
    case 2:
      return mnutree;
    case 3:
      return mnubom;
    case 4:
    case 5:
      return mnubomplannerPage[page - 3];
    case 6:
    case 7:
    case 8:
      return solpg[page - 5];
    case 9:
    case 10:
      return mnuSol_Bom[page - 8];
    default:
      return mnuSol_Bomplanner[page < 11 ? 1 : page > 13 ? 3 : page - 10];
  }
}

forms::Menu* TutorWindow::PopupMenuOf(content::PagePopup choice) {
  switch (choice) {
    case content::PagePopup::Lecture:
      return &mnulecture;
    case content::PagePopup::Example:
      return &mnuexample;
    case content::PagePopup::Hints:
      return &mnuhints;
    case content::PagePopup::MasterSchedule:
      return &mnubomplanner;
    case content::PagePopup::BomSolution:
      return &bomsolu;
    case content::PagePopup::PlanSolution:
      return &bomplannersolu;
    default:
      return nullptr;
  }
}

void TutorWindow::ResetPage(bool practice) {
  Cls();
  Picture2.Cls();
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &Picture1, &Image1, &probgrid, &solgrid, &Spread1, &Picture2, &Picture3, &Label4, &bill})
    c->Visible(false);
  for (int i = 0; i < 6; ++i) Image2[i].Visible(false);
  for (int i = 0; i < 8; ++i) Line1[i].Visible(false);
  for (int i = 0; i < 3; ++i) SS[i].Visible(false);
  for (int page = 1; page <= 13; ++page) PageItem(page).Enabled(true);
  mnuhints.Enabled(true);
  mnuanswer.Enabled(true);
  for (int i = 1; i <= 3; ++i) hintPage[i].Enabled(true);
  const bool pages = practice && !ShowingHint && !ShowingSolution;
  PrevPage.Visible(pages);
  NextPage.Visible(pages);
  PrevPage.Enabled(pages);
  NextPage.Enabled(pages);
  ShowingHint = false;
  ShowingSolution = false;
  ForeColor(forms::vbBlack);
}

}  // namespace bomplanner::ui
