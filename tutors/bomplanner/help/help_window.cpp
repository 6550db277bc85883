#include "tutors/bomplanner/help/help_window.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/pages/page_colors.h"
#include "shell/pages/page_printers.h"
#include "shell/pages/page_surface.h"
#include "shell/frame/resources.h"
#include "shell/pages/run_writer.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/session/outside_records.h"

namespace bomplanner::help {
namespace {

// The window's drawing scale: positions of the pages are in these units.
constexpr double kScaleWidth = 8900, kScaleHeight = 6400;

const forms::Color kBlue = forms::RGB(0, 0, 255);
const forms::Font kSansBold{"MS Sans Serif", 8.25, true};

bool at(double fontFactor, double value) { return std::abs(fontFactor - value) < 1e-4; }

}  // namespace

HelpWindow::HelpWindow() : forms::Form("help") {
  mnuclose.onClick = [this] {
    Left(30000);
    Unload();
  };
  onLoad = [this] {
    const shell::ShellState& s = shell::state();
    // The design size: ScaleForm below fits it to the screen. Taken times the
    // font factor as well it would be scaled twice and reach past the screen's
    // edge on every screen larger than 640 x 480.
    Width(8900);
    Height(6400);
    if (s.FactorSnapped == 0) Move(400, 700);
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    if (s.FactorSnapped == -1 && main_)
      Move(400 * s.XFactor + main_->Left(), 700 * s.YFactor + main_->Top());
    if (at(s.FontFactor, 1.05)) FontBold(false);
  };
  onActivate = [this] {
    if (surface_) return;
    drawPage();
  };
  onUnload = [this](int&) { surface_.reset(); };
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::design() {
  Caption("Help");
  BackColor(forms::vbWindowBackground);
  ForeColor(forms::vbBlack);
  AutoRedraw(true);
  BorderStyle(forms::vbFixedDouble);
  ControlBox(false);
  MaxButton(false);
  MinButton(false);
  ShowInTaskbar(false);
  font(kSansBold);
  Move(400, 700, 8940, 5025);
  // A page window, worked through its Close menu (a test's script does the
  // same); it takes no answer as a box does.
  scriptAnswerable(false);

  Spread1.Move(5385, 1905, 3705, 2865);
  SS.Move(825, 2850, 7275, 2190);
  SS.Visible(false);
  Command2.Move(180, 1755, 1185, 375);
  const double lefts[5] = {0, 2655, 2340, 2025, 1710};
  for (int k = 1; k <= 4; ++k) {
    forms::CommandButton& b = Command1.add(k);
    b.Caption("&" + std::to_string(5 - k));
    b.Move(lefts[k], 4545, 330, 285);
  }
  // The work area's level buttons, with their pictures.
  Command3D1.Move(555, 300, 500, 500);
  Command3D1.AutoSize(1);
  shell::LoadPictureFile(Command3D1, "levelup.bmp");
  Command3D2.Move(555, 1050, 500, 500);
  Command3D2.AutoSize(1);
  shell::LoadPictureFile(Command3D2, "leveldown.bmp");
  const double tops[3] = {2628, 3300, 3972};
  const char* icons[3] = {"bomplanner21.bmp", "bomplanner31.bmp", "bomplanner41.bmp"};
  for (int i = 0; i < 3; ++i) {
    forms::Image& icon = Image2.add(i);
    icon.Move(528, tops[i], 480, 444);
    icon.Stretch(true);
    icon.BorderStyle(1);
    shell::LoadPictureFile(icon, icons[i]);
  }
  ImgBracket.Move(2100, 852, 276, 1920);
  ImgBracket.Stretch(true);
  ImgBracket.Visible(false);
  shell::LoadPictureFile(ImgBracket, "bracket.bmp");
  mnuclose.Caption("&Close");
}

void HelpWindow::ShowFor(const std::string& workAreaCaption, forms::Form& mainWindow,
                         const std::string& mode) {
  caption_ = workAreaCaption;
  mode_ = mode;
  main_ = &mainWindow;
  // The page is drawn once, as the window loads, before it shows.
  Load();
  if (!surface_) drawPage();
  Show(forms::vbModal, &mainWindow);
}

void HelpWindow::Open(const std::string& workAreaCaption, forms::Form& mainWindow,
                      const std::string& mode) {
  caption_ = workAreaCaption;
  mode_ = mode;
  main_ = &mainWindow;
  Load();
  Show(forms::vbModeless, &mainWindow);
  if (!surface_) drawPage();
}

shell::PageSurface& HelpWindow::Surface() {
  if (!surface_)
    surface_ = std::make_unique<shell::PageSurface>(*this, shell::PageFactors::FromShell());
  return *surface_;
}

forms::Control& HelpWindow::figure(Figure f) {
  switch (f) {
    case Figure::LevelUp:
      return Command3D1;
    case Figure::LevelDown:
      return Command3D2;
    case Figure::ActionButton:
      return Command2;
    case Figure::TreeIcon:
      return Image2[0];
    case Figure::TableIcon:
      return Image2[1];
    case Figure::PlanIcon:
      return Image2[2];
    case Figure::ItemTable:
      return Spread1;
    case Figure::ExampleRecord:
      return SS;
    case Figure::Bracket:
      return ImgBracket;
    case Figure::BranchButtons:
      break;
  }
  return Command1[1];
}

void HelpWindow::showFigure(Figure f, bool visible) {
  if (f == Figure::BranchButtons) {
    for (int k = 1; k <= 4; ++k) Command1[k].Visible(visible);
    return;
  }
  figure(f).Visible(visible);
}

void HelpWindow::drawPage() {
  const shell::ShellState& s = shell::state();
  page_ = PageForCaption(caption_, s.FontFactor);
  shell::PageSurface& p = Surface();
  p.Cls();
  p.ClearTextExtents();
  if (page_.step == 0) return;
  for (Figure f : page_.hidden) showFigure(f, false);
  for (Figure f : page_.shown) showFigure(f, true);
  // Units of the page's scale in pixels, and pixels in the window's twips.
  const double across = p.Width() / kScaleWidth, down = p.Height() / kScaleHeight;
  const double twipsX = forms::Screen().TwipsPerPixelX(), twipsY = forms::Screen().TwipsPerPixelY();
  p.Font("MS Sans Serif", 9.75 * s.FontFactor, !at(s.FontFactor, 1.05));
  p.Color(shell::pagecolor::black);
  if (page_.step == 1) {
    drawNodes();
    fillItemTable();
  }
  if (page_.step == 4) {
    fillExampleRecord();
    const double size = at(s.FontFactor, 1.6) ? 2250 : 2190;
    SS.Height(size * down * twipsY);
  }
  for (const Entry& e : page_.entries) {
    switch (e.kind) {
      case Entry::Kind::Blank:
        p.EndLine();
        break;
      case Entry::Kind::Text:
        p.Tab(e.column);
        shell::PrintRuns(p, e.pieces);
        p.EndLine();
        break;
      case Entry::Kind::Place: {
        forms::Control& c = figure(e.figure);
        c.Top((p.Y() + e.offset * down) * twipsY);
        if (!e.caption.empty()) c.Caption(e.caption);
        break;
      }
      case Entry::Kind::Lower:
        p.Y(p.Y() + e.offset * down);
        break;
      case Entry::Kind::MoveTo:
        p.MoveTo(0, e.offset * down);
        break;
      case Entry::Kind::BelowFigure: {
        forms::Control& c = figure(e.figure);
        p.MoveTo(0, (c.Top() + c.Height()) / twipsY);
        break;
      }
    }
  }
  if (page_.step == 4) {
    // The icons stand in a group under the texts with the bracket beside them.
    auto put = [&](forms::Control& c, double left, double top) {
      c.Move(left * across * twipsX, top * down * twipsY);
    };
    put(Image2[0], 540, 4440);
    put(Image2[1], 150, 5160);
    put(Image2[2], 925, 5160);
    // The group stands below the Clear button that the texts placed above it
    // (at the design places the first icon would cover the button's foot),
    // as far down as the window's foot allows.
    if (Command2.Visible()) {
      const double below = Command2.Top() + Command2.Height() + 4 * twipsY;
      const double foot = Image2[1].Top() + Image2[1].Height();
      const double room = std::max(0.0, p.Height() * twipsY - 2 * twipsY - foot);
      const double lower = std::min(std::max(0.0, below - Image2[0].Top()), room);
      for (int i = 0; i < 3; ++i) Image2[i].Top(Image2[i].Top() + lower);
    }
    forms::Image& icon2 = Image2[2];
    ImgBracket.Move(icon2.Left() + icon2.Width(), Image2[0].Top(), ImgBracket.Width(),
                    icon2.Top() + icon2.Height() + 50 * down * twipsY - Image2[0].Top());
  }
  // What the page shows, for the transcript.
  std::vector<platform::transcript::Table> tables{shell::WindowTable("help", caption_)};
  if (page_.step == 1) tables.push_back({"items", ExampleItemTable()});
  platform::transcript::write(shell::OutsideShown({.mode = mode_, .step = page_.step},
                                                  shell::PageLines(p), std::move(tables)));
}

// A node before and after it is clicked: teal, then red, with the arrow and
// "Click" between.
void HelpWindow::drawNodes() {
  shell::PageSurface& p = Surface();
  const double across = p.Width() / kScaleWidth, down = p.Height() / kScaleHeight;
  const double w = 500 * across, h = 300 * down;
  auto box = [&](double x, double y, shell::Ink fill) {
    p.FilledBox(x * across, y * down, x * across + w, y * down + h,
                forms::toQColor(shell::InkColour(fill)));
    p.NoFill();
    p.Box(x * across, y * down, x * across + w, y * down + h, shell::pagecolor::black);
    p.MoveTo((x + 50) * across, (y + 20) * down);
    shell::PrintRun(p, shell::Run("A(3)", forms::vbWhite));
  };
  box(7000, 300, shell::Ink::Teal);
  p.MoveTo(7200 * across, 700 * down);
  const forms::Color arrow = shell::InkColour(shell::Ink::DarkBlue);
  shell::PrintRuns(p, {shell::FaceRun("Symbol", "\xAF", arrow), shell::Run("   Click", arrow)});
  box(7000, 1000, shell::Ink::Red);
  p.MoveTo(0, 0);
}

void HelpWindow::fillItemTable() {
  forms::Spread& g = Spread1;
  // The table's design place ends past the window's right edge: it stands
  // as far left as it needs to end a few pixels inside.
  const double twipsX = forms::Screen().TwipsPerPixelX();
  const double inside = clientWidget()->width() * twipsX - 4 * twipsX;
  if (g.Left() + g.Width() > inside) g.Left(std::max(0.0, inside - g.Width()));
  g.ReDraw(false);
  g.MaxCols(7);
  g.MaxRows(11);
  g.DisplayColHeaders(false);
  g.DisplayRowHeaders(false);
  g.AllowCellOverflow(true);
  g.SelectBlockOptions(0);
  // Widths in characters of the grid's type, which the window's loading has
  // already scaled with the screen (scaling them again would push the table
  // past the grid's edge and hide its last rows behind a scroll bar).
  const double widths[4] = {7.25, 3.75, 5, 8};
  for (int c = 1; c <= 4; ++c) g.ColWidth(c, widths[c - 1]);
  const std::vector<std::vector<std::string>> table = ExampleItemTable();
  for (std::size_t r = 0; r < table.size(); ++r)
    for (std::size_t c = 0; c < table[r].size(); ++c)
      g.SetText(static_cast<int>(c) + 1, static_cast<int>(r) + 1, table[r][c]);
  // "On Hand" wraps in its narrow heading; the component lists in blue.
  g.ColWidth(3, std::max(g.ColWidth(3), g.MaxTextColWidth(3)));
  // Columns 5 to 7 take what the grid's width leaves (the lists run over
  // them), so that the table needs no scroll bar.
  double used = 0;
  for (int c = 1; c <= 4; ++c) used += g.ColWidth(c);
  const double room = g.TwipsToColWidth(g.Width()) - used - 1;
  for (int c = 5; c <= 7; ++c) g.ColWidth(c, std::max(0.0, room / 3));
  // Every row as high as a line of the grid's type needs, so that the eleven
  // rows show whole in the grid's height.
  g.LowRows(true);
  for (int r = 0; r <= 11; ++r) g.RowHeight(r, g.FontSize() * 1.4);
  for (int r = 2; r <= 11; ++r)
    for (int c = 4; c <= 7; ++c) g.SetCellColors(c, r, forms::Spread::kNoCellColor, kBlue);
  g.SetCellBorder(4, 2, 6, 11, forms::Spread::kBorderRight, forms::Spread::kBorderBlank,
                  forms::vbBlack);
  g.Lock(-1, -1, true);
  g.Protect(true);
  g.ReDraw(true);
}

void HelpWindow::fillExampleRecord() {
  const shell::ShellState& s = shell::state();
  forms::Spread& g = SS;
  g.ReDraw(false);
  g.MaxCols(11);
  g.MaxRows(9);
  g.DisplayColHeaders(false);
  g.DisplayRowHeaders(false);
  g.AllowCellOverflow(true);
  g.SelectBlockOptions(0);
  g.ColWidth(1, 1);
  g.ColWidth(2, 8);
  g.ColWidth(3, at(s.FontFactor, 1.6) ? 25 : at(s.FontFactor, 1.28) ? 20 : 17);
  for (int c = 4; c <= 11; ++c) g.ColWidth(c, 4);
  for (const RecordCell& cell : ExampleRecord()) {
    g.SetText(cell.col, cell.row, cell.text);
    if (cell.col >= 4) g.SetCellAlign(cell.col, cell.row, forms::vbRightJustify);
  }
  g.ColWidth(3, std::max(g.ColWidth(3), g.MaxTextColWidth(3)));
  g.Lock(-1, -1, true);
  g.Protect(true);
  g.ReDraw(true);
}

}  // namespace bomplanner::help
