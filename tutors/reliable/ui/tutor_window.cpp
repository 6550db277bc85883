/*
 * Fills one modal window with printed pages: a lecture, a hint, the explanation of an error or a
 * worked solution. The menu handlers clear the last page with resetPage, then hand the new one to
 * ShowPage, which prints it and writes its text to the transcript. Printing goes through the
 * page's steps, measures whether text runs into figures and may repeat in a smaller type. The
 * public context and hints must be set before opening, since open() derives the menus from them.
 * The window's caption is state too: the Next and Prev buttons work out the neighbouring page from
 * it.
 */
#include "tutors/reliable/ui/tutor_window.h"

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/base/transcript.h"
#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/page_window.h"
#include "shell/pages/run_writer.h"
#include "shell/pages/type_fit.h"
#include "shell/session/outside_records.h"
#include "tutors/reliable/engine/lectures.h"
#include "tutors/reliable/engine/tutor_menu.h"
#include "tutors/reliable/ui/work_area.h"

namespace reliable::ui {

namespace {

// Lecture items are numbered from 0 and hint items from 1, and the loops over mnuPg and mnuHint
// below keep to that.
constexpr int kLectureItems = 5, kHintItems = 4;

// The one step that has the fourth hint and may enable all five lecture items.
bool DrawingStep(const TutorContext& c) { return c.level == 3 && c.step == 1; }

// The room a printed page leaves its figures: 1 when no line of its flowing
// text lies under a box or line of a figure (or a page button, or below the
// window's edge), else how far the type must shrink for such a line that
// reaches into a figure's upper half to end above it (a smaller type brings
// the lines nearer the page's top; the figures stay). A line lower down
// cannot be mended so; it counts as fitting, and so does a line that only
// touches a figure's edge (the pixel round each, as the layout check sees them).
double FigureRoom(const std::vector<QRect>& texts, const std::vector<QRect>& figures) {
  // The smallest ratio wins, so one shrink serves the worst line. For example, a line from pixel
  // 90 to 109 that meets a figure from 99 to 198 has its middle at 99, above the figure's at 148,
  // and gives 99 / 110 = 0.9.
  double room = 1;
  for (const QRect& t : texts)
    for (const QRect& f : figures)
      if (t.adjusted(1, 1, -1, -1).intersects(f.adjusted(1, 1, -1, -1)) &&
          t.center().y() < f.center().y())
        room = std::min(room, static_cast<double>(f.top()) / (t.bottom() + 1));
  return room;
}

}  // namespace

// Connects the handlers. Loading places the window far to the right in unscaled units and scales
// it; place() later brings it to where it is seen.
TutorWindow::TutorWindow() : forms::Form("tutor") {
  onLoad = [this] {
    Move(30000, 300, 9550, 6870);
    std::int16_t flag = 1;
    shell::ScaleForm(*this, flag);
    if (shell::state().FontFactor == 1.05f) FontBold(false);
    Grid1.Enabled(false);
    // Set after the scaling, so that page coordinates run to 9500 x 6000 whatever size the window
    // has on the screen.
    Scale(0, 0, 9500, 6000);
    shell::LoadResourceBitmap(Picture1, "zephtutm.bmp");
  };
  onActivate = [this] { place(); };
  mnuPg.onClick = [this](int item) { ShowLecture(item); };
  mnuHint.onClick = [this](int k) { ShowHint(k); };
  Command1.onClick = [this] { TurnPage(true); };
  Command2.onClick = [this] { TurnPage(false); };
  // resetPage enables this item again while it is visible, so it is disabled after the page is
  // shown, not before. The page turners are hidden because an explanation has no neighbours.
  ExplainerrorMnuOpt.onClick = [this] {
    resetPage();
    Command1.Visible(false);
    Command2.Visible(false);
    if (explain_) ShowPage("Explain Error", explain_());
    ExplainerrorMnuOpt.Enabled(false);
    answerMnuOpt.Enabled(static_cast<bool>(solve_));
  };
  // Records in solutionShown_ that the solution was seen, which open() returns to its caller. The
  // item is disabled last, because resetPage enables it whenever solve_ is set.
  answerMnuOpt.onClick = [this] {
    if (!solve_) return;
    resetPage();
    Command1.Visible(false);
    Command2.Visible(false);
    ShowPage("Solution", solve_());
    solutionShown_ = true;
    answerMnuOpt.Enabled(false);
  };
  // Leaves the window as its cover: page cleared, turners hidden, picture back. Hiding comes last,
  // when that is done.
  closeMnuOpt.onClick = [this] {
    Cls();
    resetPage();
    // A certifying session keeps the lecture and hint menus as setMenusForSituation left them,
    // disabled.
    if (!context.certifying) {
      nexthintMnuOpt.Enabled(true);
      mnuHints.Enabled(static_cast<bool>(hints));
    }
    Command1.Visible(false);
    Command2.Visible(false);
    Picture1.Visible(true);
    const double tops[] = {855, 1250, 1643, 2167};
    int i = 0;
    for (forms::Label* l : {&lblback, &lblswitch, &lblcomponents, &lblsub})
      l->Move(1350, tops[i++]);
    Hide();
  };
}

// Multiplies the design position and size by the screen factors; with an XFactor of 1.5 the left
// edge is 45 and the width 14325. The main window's offset is added only when the screen is
// snapped and there is a main window.
void TutorWindow::place() {
  const shell::ShellState& s = shell::state();
  // On a snapped screen the main window is not maximised: the tutor stands on it.
  const forms::Form* main = s.FactorSnapped != 0 ? s.mainWindow : nullptr;
  Move(30 * s.XFactor + (main ? main->Left() : 0), 300 * s.YFactor + (main ? main->Top() : 0),
       9550 * s.XFactor, 6870 * s.YFactor);
}

// Creates the controls in their first state. What belongs to particular pages (grid, tool
// pictures, legend, page buttons) starts hidden and is shown when a page needs it.
void TutorWindow::design() {
  shell::DesignPageWindow(*this, "Tutor", forms::vbWhite);
  AutoRedraw(true);
  Picture1.Move(360, -120, 8565, 5505);
  Picture1.BorderStyle(0);
  Picture1.BackColor(forms::vbWhite);
  Command2.Caption("&Prev Page");
  Command2.Move(6435, 5715, 1300, 350);
  Command2.Visible(false);
  Command1.Caption("&Next Page");
  Command1.Move(7920, 5715, 1300, 350);
  Command1.Visible(false);
  for (forms::Image* tool : {&imageedit, &imageerase}) {
    tool->Move(0, 0, 510, 510);
    tool->Stretch(true);
    tool->Visible(false);
  }
  // Faces 5 and 6 go with the ToolPicture step in printAt, which takes imageedit for mark 5 and
  // imageerase for any other mark.
  imageedit.picture(forms::Picture(ToolButtonFace(5)));
  imageerase.picture(forms::Picture(ToolButtonFace(6)));
  Grid1.Move(2760, 1440, 3495, 2175);
  Grid1.Visible(false);
  Grid1.DisplayRowHeaders(false);
  Grid1.DisplayColHeaders(false);
  struct Legend {
    forms::Label& label;
    const char* caption;
    double top;
    shell::Ink ink;
  };
  // The labels are transparent and take the same inks as the drawings they explain; printAt shows
  // them for pages whose legend flag is set.
  for (const Legend& l : {Legend{lblback, "Backups", 600, shell::Ink::Blue},
                          Legend{lblswitch, "Switches", 960, shell::Ink::Purple},
                          Legend{lblcomponents, "Components", 1320, shell::Ink::Teal},
                          Legend{lblsub, "Subsystem", 1800, shell::Ink::Red}}) {
    l.label.Caption(l.caption);
    l.label.Move(1320, l.top);
    l.label.AutoSize(true);
    l.label.BackStyle(0);
    l.label.ForeColor(shell::InkColour(l.ink));
    l.label.Visible(false);
  }
  // This item heads the lecture pages: the mnuPg items hang under it. Their captions here are
  // first values, which setMenusForSituation replaces for the level and step.
  nexthintMnuOpt.Caption("&Lecture");
  for (int i = 0; i < kLectureItems; ++i) {
    forms::Menu& m = mnuPg.add(i);
    m.setParentMenu(&nexthintMnuOpt);
    m.Caption("Page &" + std::to_string(i + 1));
  }
  mnuHints.Caption("&Hints");
  for (int k = 1; k <= kHintItems; ++k) {
    forms::Menu& m = mnuHint.add(k);
    m.setParentMenu(&mnuHints);
    m.Caption("Page &" + std::to_string(k));
  }
  // Stays hidden unless open() has an explanation to offer.
  ExplainerrorMnuOpt.Caption("E&xplain Error");
  ExplainerrorMnuOpt.Visible(false);
  ExplainerrorMnuOpt.Enabled(false);
  answerMnuOpt.Caption("&Solution ");
  closeMnuOpt.Caption("&Close");
}

// Fills and sizes the grid for the page's table. A width or height of 0 in the page means the
// default of 4300 x 1500, scaled to the screen.
void TutorWindow::placeGrid(const TutorPage& page, double left, double top) {
  const shell::ShellState& s = shell::state();
  const double width = page.grid.width != 0 ? page.grid.width : 4300 * s.XFactor;
  const double height = page.grid.height != 0 ? page.grid.height : 1500 * s.YFactor;
  Grid1.Move(left, top, width, height);
  Grid1.ClearAll();
  const int rows = static_cast<int>(page.grid.rows.size());
  Grid1.MaxCols(4);
  Grid1.MaxRows(rows);
  Grid1.LowRows(true);
  // The grid counts rows and columns from 1, the page's data from 0. Cells beyond the fourth
  // column are dropped. Headings and the later columns are centred, while the first column keeps
  // its own alignment below the heading.
  for (int r = 0; r < rows; ++r)
    for (std::size_t c = 0; c < page.grid.rows[static_cast<std::size_t>(r)].size() && c < 4; ++c) {
      const int col = static_cast<int>(c) + 1;
      Grid1.SetText(col, r + 1, page.grid.rows[static_cast<std::size_t>(r)][c]);
      if (r == 0 || c > 0) Grid1.SetCellAlign(col, r + 1, forms::vbCenter);
    }
  for (int c = 1; c <= 4; ++c) Grid1.ColWidth(c, Grid1.TwipsToColWidth(1000 * s.XFactor));
  // Heights are worked out in twips and divided by 20 for the grid, which takes points: 450 twips
  // are 22.5 points.
  const double header = std::round(450 * s.YFactor);
  Grid1.RowHeight(1, header / 20.0);
  // With no row below the heading there is nothing to share out, and the division would be by
  // zero. For example, an inner height of 1470 and five rows give (1470 - 450) / 4 = 255, less 15
  // = 240 twips, or 12 points a row.
  if (rows > 1) {
    // Rows drawn a pixel short of the room, so that no scroll bar is needed.
    const double rest = std::floor((Grid1.InnerHeight() - header) / (rows - 1)) - 15;
    for (int r = 2; r <= rows; ++r) Grid1.RowHeight(r, rest / 20.0);
  }
  Grid1.Visible(true);
}

void TutorWindow::print(const TutorPage& page) {
  // Where the type of the screen class sets the text lower than the page's
  // figures and buttons leave it room (the taller lines of the large fonts),
  // the page is printed again in a smaller type; a type size rounds to whole
  // pixels, so a small lack may take some prints.
  shell::PrintToFit([this, &page](double scale) { return printAt(page, scale); }, 6);
}

// Draws the page and in the same pass collects the pixel boxes of its flowing text and figures,
// from which the result comes. Each call clears the window, starts at (0, 0) and keeps its marks
// to itself, so a further pass replaces the one before. A new kind of step that prints flowing
// text or draws a figure must note it here, or the fit ignores it.
double TutorWindow::printAt(const TutorPage& page, double scale) {
  // The left and right ends of the spans a page marks, by mark number. MarkStart and MarkEnd must
  // come before the steps that read them: a number not yet met gives 0, the left edge.
  std::map<int, std::pair<double, double>> marks;
  std::vector<QRect> texts, figures;
  for (forms::Label* l : {&lblback, &lblswitch, &lblcomponents, &lblsub}) l->Visible(page.legend);
  Cls();
  ForeColor(forms::vbBlack);
  FontSize(static_cast<float>(9.75f * shell::state().FontFactor * scale));
  CurrentX(0);
  CurrentY(0);
  // Taken after FontSize, so the ink is measured in the type that this pass prints with.
  const QFont type = platform::gui::makeFont(font());
  // The ink of a flowing text printed from (x, y), in the window's pixels.
  const auto noteText = [&](double x, double y, const std::string& text) {
    const QPoint at(static_cast<int>(std::lround(toPixelsX(x))),
                    static_cast<int>(std::lround(toPixelsY(y))));
    const platform::gui::TextInk ink =
        platform::gui::inkOfText(type, platform::gui::decodeForFace(font().name, text), at);
    // Word by word: a figure may stand in a gap of the line.
    const std::vector<QRect> boxes = ink.boxes();
    texts.insert(texts.end(), boxes.begin(), boxes.end());
  };
  // The ends of a line or box may come in either order, so the corners are sorted before the
  // rectangle is made.
  const auto noteFigure = [&](const PageStep& s) {
    figures.push_back(
        QRect(QPoint(static_cast<int>(std::lround(toPixelsX(std::min(s.x1, s.x2)))),
                     static_cast<int>(std::lround(toPixelsY(std::min(s.y1, s.y2))))),
              QPoint(static_cast<int>(std::lround(toPixelsX(std::max(s.x1, s.x2)))),
                     static_cast<int>(std::lround(toPixelsY(std::max(s.y1, s.y2)))))));
  };
  for (const PageStep& s : page.steps()) {
    switch (s.kind) {
      case PageStep::Kind::Text:
        // Noted before the print, because printing moves the current position on. The other steps
        // that note text keep the same order.
        noteText(CurrentX(), CurrentY(), s.run.text);
        shell::PrintRun(*this, s.run);
        break;
      case PageStep::Kind::Column:
        Tab(static_cast<int>(s.amount));
        break;
      case PageStep::Kind::EndLine:
        Print();
        break;
      case PageStep::Kind::Down:
        CurrentY(CurrentY() + s.amount);
        break;
      // Lets a page set text between two lines: with a line height of 240 the position rises by
      // 120.
      case PageStep::Kind::HalfLineUp:
        CurrentY(CurrentY() - TextHeight("X") / 2);
        break;
      case PageStep::Kind::AtY:
        CurrentX(0);
        CurrentY(s.amount);
        break;
      case PageStep::Kind::AtX:
        CurrentX(s.amount);
        break;
      case PageStep::Kind::Box:
        Line(s.x1, s.y1, s.x2, s.y2, s.color, forms::LineShape::BoxFill);
        Line(s.x1, s.y1, s.x2, s.y2, s.outline, forms::LineShape::Box);
        noteFigure(s);
        break;
      case PageStep::Kind::Segment:
        Line(s.x1, s.y1, s.x2, s.y2, s.color);
        noteFigure(s);
        break;
      // Text that belongs to a figure is not noted as flowing text; otherwise a box's own label
      // would count as running into the box. The position stays after the label, so flowing text
      // needs a step that sets it anew.
      case PageStep::Kind::Label:
        CurrentX(s.x1);
        CurrentY(s.y1);
        shell::PrintRun(*this, s.run);
        break;
      // x1 is the middle of the text: at 3000 a text 400 wide starts at 2800. Unlike Label, this
      // step puts the position back, so the flowing text goes on where it was.
      case PageStep::Kind::Centred: {
        const double x = CurrentX(), y = CurrentY();
        CurrentX(s.x1 - TextWidth(s.run.text) / 2);
        CurrentY(s.y1);
        shell::PrintRun(*this, s.run);
        CurrentX(x);
        CurrentY(y);
        break;
      }
      case PageStep::Kind::MarkStart:
        marks[s.mark].first = CurrentX();
        break;
      // Sets an indent counted in letter widths, so that it follows the type size: 10 letters of
      // width 90 put the text at 900.
      case PageStep::Kind::Margin:
        CurrentX(s.amount * TextWidth(s.letter.empty() ? "x" : s.letter));
        break;
      case PageStep::Kind::Points:
        break;  // the demonstration's own step
      case PageStep::Kind::CentreLine:
        CurrentX((ScaleWidth() - TextWidth(s.run.text)) / 2);
        noteText(CurrentX(), CurrentY(), s.run.text);
        shell::PrintRun(*this, s.run);
        Print();
        break;
      // Sets the picture's middle 150 scaled units below the current position, about the middle of
      // the line, and resumes the text 50 units to its right. At position 1000 with a height of
      // 510 and a factor of 1, the top is 1000 - 255 + 150 = 895.
      case PageStep::Kind::ToolPicture: {
        const shell::ShellState& st = shell::state();
        forms::Image& tool = s.mark == 5 ? imageedit : imageerase;
        tool.Top(CurrentY() - tool.Height() / 2 + 150 * st.YFactor);
        tool.Left(CurrentX());
        tool.Visible(true);
        CurrentX(tool.Left() + tool.Width() + 50 * st.XFactor);
        break;
      }
      case PageStep::Kind::AtMark:
        CurrentX(marks[s.mark].first);
        break;
      case PageStep::Kind::MarkEnd:
        marks[s.mark].second = CurrentX();
        break;
      // Centres the runs within the width of a marked span, counted from the current position, so
      // the page must first go back to the span's start. For a span from 1000 to 2200 and runs 400
      // wide, the text starts at 1000 + (1200 - 400) / 2 = 1400. With toSpanEnd the text goes on
      // from the span's right end, however short the runs were.
      case PageStep::Kind::Under: {
        const auto span = marks[s.mark];
        const double width = span.second - span.first;
        CurrentX(CurrentX() + (width - TextWidth(shell::RunsText(s.runs))) / 2);
        noteText(CurrentX(), CurrentY(), shell::RunsText(s.runs));
        shell::PrintRuns(*this, s.runs);
        if (s.toSpanEnd) CurrentX(span.second);
        break;
      }
      // Leaves a line's height above and below the grid. The height is read back from the grid
      // after placing, because placeGrid may have used the default size.
      case PageStep::Kind::Grid: {
        const double top = CurrentY() + TextHeight("A");
        placeGrid(page, marks[s.mark].first + 10 * TextWidth("A"), top);
        CurrentX(0);
        CurrentY(Grid1.Top() + Grid1.Height() + TextHeight("A"));
        break;
      }
      case PageStep::Kind::Boxed: {
        // The text in a frame coloured by its letters; the line tool's frame
        // holds its red stroke. The next word follows the frame.
        const double x = CurrentX(), y = CurrentY();
        const double x0 = std::round(x), y0 = std::round(y);
        const std::string& text = s.run.text;
        // The line tool's frame is measured as if it held a C, which makes it as large as a
        // lettered one. Its stroke stays inside: in a frame 300 x 220 it runs from (60, 60) to
        // (260, 180).
        const bool lineTool = text == " \\ ";
        const std::string measured = lineTool ? " C " : text;
        const double w = std::round(TextWidth(measured) + 1), h = std::round(TextHeight(measured));
        noteText(x, y, measured);
        // The first letter found decides, in the order C, B, S. The line tool's text has none of
        // them and gets a black frame.
        const shell::Ink frame = text.find('C') != std::string::npos   ? shell::Ink::Teal
                                 : text.find('B') != std::string::npos ? shell::Ink::Blue
                                 : text.find('S') != std::string::npos ? shell::Ink::Purple
                                                                       : shell::Ink::Black;
        Line(x + 1, y, x + 1 + w + 1, y + h, shell::InkColour(frame), forms::LineShape::Box);
        CurrentX(x + 2);
        CurrentY(y + 0.05);
        if (text.find('\\') != std::string::npos) {
          DrawWidth(2);
          Line(x0 + 60, y0 + 60, x0 + 60 + (w - 100), y0 + 60 + (h - 100),
               shell::InkColour(shell::Ink::Red));
          DrawWidth(1);
        } else {
          shell::PrintRun(*this, s.run);
        }
        // Drawing the frame and its contents moved the position; it returns to the same line, at
        // the frame's right end.
        CurrentX(x0 + w);
        CurrentY(y0);
        break;
      }
    }
  }
  // The page buttons and the window's lower edge keep the text above them as a figure does.
  for (const forms::CommandButton* b : {&Command1, &Command2})
    if (b->Visible() && b->widget() != nullptr) figures.push_back(b->widget()->geometry());
  // A strip as tall as the window, just below its edge, stands for the room that is not there. Its
  // middle is so low that a line crossing the edge counts as mendable: with a height of 400, a
  // line ending at pixel 430 gives 400 / 431, about 0.93.
  if (const QWidget* client = clientWidget())
    figures.push_back(QRect(0, client->height(), client->width(), client->height()));
  return FigureRoom(texts, figures);
}

// Clears the page and enables the menu items again. Callers run it first and then disable the item
// of the page they show; the other way round, that item would be enabled again.
void TutorWindow::resetPage() {
  Cls();
  Grid1.Visible(false);
  imageedit.Visible(false);
  imageerase.Visible(false);
  ForeColor(forms::vbBlack);
  Picture1.Visible(false);
  for (forms::Label* l : {&lblback, &lblswitch, &lblcomponents, &lblsub}) l->Visible(false);
  answerMnuOpt.Enabled(static_cast<bool>(solve_));
  if (ExplainerrorMnuOpt.Visible()) ExplainerrorMnuOpt.Enabled(true);
  // When certifying, the lecture and hint items are left as they are, so that showing a solution
  // cannot enable them.
  if (context.certifying) return;
  const bool drawing = DrawingStep(context);
  nexthintMnuOpt.Enabled(true);
  mnuHints.Enabled(static_cast<bool>(hints));
  // Level 1 gets the first two items, level 2 three, level 3 four, and the drawing step all five.
  // Which of them can be seen is settled by setMenusForSituation.
  for (int i = 0; i < kLectureItems; ++i) {
    const bool on =
        i < 2 || drawing || (i == 2 && context.level >= 2) || (i == 3 && context.level == 3);
    mnuPg[i].Enabled(on);
  }
  for (int k = 1; k <= kHintItems; ++k) mnuHint[k].Enabled(k <= 3 || drawing);
}

// Fits the menus to the level and step: shows as many lecture items as LectureCount gives, with
// their captions, and the fourth hint for the drawing step. A level outside 1 to 3 leaves the
// lecture items unchanged.
void TutorWindow::setMenusForSituation() {
  const bool drawing = DrawingStep(context);
  mnuHint[4].Visible(drawing);
  if (context.level >= 1 && context.level <= 3) {
    const int count = LectureCount(context.level, context.step);
    for (int i = 0; i < kLectureItems; ++i) {
      mnuPg[i].Visible(i < count);
      if (i < count) mnuPg[i].Caption(LectureItemCaption(count, i));
    }
  }
  const bool lectures = !context.certifying;
  nexthintMnuOpt.Enabled(lectures);
  mnuHints.Enabled(lectures && static_cast<bool>(hints));
}

// An unknown level or item returns before anything is cleared, so the page on view stays.
void TutorWindow::ShowLecture(int item) {
  if (context.level < 1 || context.level > 3) return;
  const int count = LectureCount(context.level, context.step);
  if (item < 0 || item >= count) return;
  resetPage();
  Command2.Caption("&Prev Page");
  Command1.Caption("&Next Page");
  // The buttons are made visible before ShowPage, because printAt counts visible buttons among the
  // figures the text must keep clear of.
  Command2.Visible(true);
  Command1.Visible(true);
  const LectureView v = ChooseLecture(context.level, context.step, item);
  ShowPage(v.caption, LecturePage(v.page, shell::state().FontFactor));
  mnuPg[item].Enabled(false);
  Command2.Enabled(v.prev);
  Command1.Enabled(v.next);
}

// Works as ShowLecture does, with pages counted from 1 and their contents made by the hints
// function. Without that function nothing happens.
void TutorWindow::ShowHint(int k) {
  if (!hints) return;
  const int count = HintCount(context.level, context.step);
  if (k < 1 || k > count) return;
  resetPage();
  Command2.Caption("&Prev Hint");
  Command1.Caption("&Next Hint");
  Command2.Visible(true);
  Command1.Visible(true);
  const PageView v = ChooseHint(context.level, context.step, k);
  Command2.Enabled(v.prev);
  Command1.Enabled(v.next);
  mnuHint[k].Enabled(false);
  // Hint 3 disables hint 2 along with itself. In the drawing step every hint up to the one shown
  // is disabled, so hint 4 leaves none and the whole menu goes off.
  if (k == 3) mnuHint[2].Enabled(false);
  if (DrawingStep(context)) {
    for (int i = 1; i <= k; ++i) mnuHint[i].Enabled(false);
    if (k == 4) mnuHints.Enabled(false);
  }
  ShowPage(v.caption, hints(k));
}

// Finds the page on view by its caption, so the captions from ChooseLecture and ChooseHint must
// stay ones that reliable::TurnPage recognises. A caption it cannot place changes nothing.
void TutorWindow::TurnPage(bool next) {
  const reliable::PageTurn t = reliable::TurnPage(Caption(), next);
  if (!t.valid) return;
  if (t.hint)
    ShowHint(t.target);
  else
    ShowLecture(t.target);
}

// However many passes the fitting takes, the transcript gets the page once, as plain text with the
// window's caption.
void TutorWindow::ShowPage(const std::string& caption, const TutorPage& page) {
  Caption(caption);
  Picture1.Visible(false);
  print(page);
  platform::transcript::write(
      shell::OutsideShown({.mode = mode, .problem = context.problem, .step = context.step},
                          page.plainText(), {shell::WindowTable("tutor", caption)}));
}

bool TutorWindow::OpenOnExplanation(forms::Form* owner, const std::function<TutorPage()>& explain,
                                    const std::function<TutorPage()>& solve) {
  explain_ = explain;
  return open(owner, solve);
}

// The window object outlives one opening, so an explanation from an earlier one is dropped here;
// open() would otherwise start on it.
bool TutorWindow::OpenOnCover(forms::Form* owner, const std::function<TutorPage()>& solve) {
  explain_ = nullptr;
  return open(owner, solve);
}

// Takes in the callbacks before resetting, because resetPage enables Solution according to solve_.
// The explanation item is set after the reset, which goes by the visibility left from the last
// opening.
bool TutorWindow::open(forms::Form* owner, const std::function<TutorPage()>& solve) {
  solve_ = solve;
  solutionShown_ = false;
  Load();
  // The items of the level and step (the last opening may have been for another).
  resetPage();
  setMenusForSituation();
  ExplainerrorMnuOpt.Visible(static_cast<bool>(explain_));
  ExplainerrorMnuOpt.Enabled(static_cast<bool>(explain_));
  if (explain_) {
    Picture1.Visible(false);
    // Runs the menu's own handler, so the explanation is already printed when the window appears.
    ExplainerrorMnuOpt.click();
  } else {
    Caption("Tutor");
    Picture1.Visible(true);
  }
  // Loading parks the window off the screen; a parked window is not shown
  // and so never activated, so it is put in its place before it is shown.
  place();
  // The modal Show returns when the window has closed, so the flag read next covers the whole
  // visit.
  Show(forms::vbModal, owner);
  return solutionShown_;
}

}  // namespace reliable::ui
