/*
 * Lays out and prints the three help pages on the drawing tools. Loading the window, or pressing a
 * page button, sets HelpPage and calls ShowHelpPage, which has PrintHelpPage print as often as the
 * fit requires and then writes the text to the transcript. The same pass that prints a page also
 * measures its widest line and gathers its text, so drawing, fitting and record cannot drift
 * apart.
 */
#include "tutors/reliable/ui/help_window.h"

#include <QFontMetrics>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "platform/gui/fonts.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/page_window.h"
#include "shell/pages/run_writer.h"
#include "shell/pages/type_fit.h"
#include "shell/session/outside_records.h"
#include "tutors/reliable/engine/tool_help.h"
#include "tutors/reliable/ui/work_area.h"

namespace reliable::ui {

HelpWindow::HelpWindow() : forms::Form("Help") {
  onLoad = [this] {
    // The window is scaled and printed off the screen and centred last, when its final width is
    // known.
    Move(30000, 570, 9500, 6600);
    HelpPage = 1;
    std::int16_t flag = 0;
    shell::ScaleForm(*this, flag);
    ShowHelpPage();
    Left((forms::Screen().Width() - Width()) / 2);
  };
  Command1.onClick = [this] {
    // There is no range check here: PrintHelpPage keeps the page within 1 to 3 by disabling the
    // button that would lead past either end.
    ++HelpPage;
    ShowHelpPage();
  };
  Command2.onClick = [this] {
    --HelpPage;
    ShowHelpPage();
  };
  closemnuopt.onClick = [this] { Unload(); };
}

void HelpWindow::design() {
  shell::DesignPageWindow(*this, " Help ", forms::vbWhite);
  // The page prints in the plain face, so that its long lines fit the window.
  FontBold(false);
  AutoRedraw(true);
  KeyPreview(true);
  Move(0, 0, 9405, 5820);
  const forms::Font buttons{"MS Sans Serif", 8.25, true};
  Command2.Caption("&<<");
  Command2.Move(7380, 5445, 825, 330);
  Command2.font(buttons);
  Command1.Caption("&>>");
  Command1.Move(8370, 5445, 825, 330);
  Command1.font(buttons);
  struct Place {
    double top, size;
  };
  // One place per picture, by picture index. The tops begin again near 316 at indices 3 and 5, so
  // pictures of different pages share the same spot and must not be visible together.
  static constexpr Place kPlaces[] = {{316, 510},  {2520, 510}, {4320, 480}, {316, 510},
                                      {3172, 510}, {315, 510},  {2230, 510}, {4400, 510}};
  for (int i = 0; i < 8; ++i) {
    forms::Image& picture = image.add(i);
    picture.Move(300, kPlaces[i].top, kPlaces[i].size, kPlaces[i].size);
    picture.BorderStyle(1);
    picture.Stretch(true);
    picture.picture(forms::Picture(ToolButtonFace(i)));
    picture.Visible(false);
  }
  closemnuopt.Caption("&Close");
}

void HelpWindow::ShowHelpPage() {
  std::string text;
  // The given lines keep their breaks; where the type of this screen sets
  // one past the window's right edge (the stand-in face at 10.24 points on
  // the 120-dpi screen), the page is printed again in a type that fits.
  shell::PrintToFit([this, &text](double scale) {
    // The callback can run more than once for a page, so the text starts empty each time;
    // otherwise the transcript would hold the page twice.
    text.clear();
    const double widest = PrintHelpPage(scale, text);
    // A letter's last column of pixels on the edge still reads.
    const double room = ScaleWidth() + forms::Screen().TwipsPerPixelX();
    // The result is the factor by which the type must shrink: a widest line of 10000 in a room of
    // 9000 gives 0.9, and 1.0 means that the page fits.
    return widest > room ? room / widest : 1.0;
  });
  platform::transcript::write(shell::OutsideShown(
      {.mode = "help"}, text, {shell::WindowTable("Help", "Page " + std::to_string(HelpPage))}));
}

double HelpWindow::PrintHelpPage(double scale, std::string& text) {
  const float fontFactor = shell::state().FontFactor;
  FontSize(static_cast<float>(9.75f * fontFactor * scale));
  Cls();
  const std::vector<ToolHelpBlock> blocks = ToolHelpPage(HelpPage);
  if (HelpPage == 1) Command2.Enabled(false);
  // Page 2 is reached from either end, so it turns on both buttons, whichever of them was off.
  if (HelpPage == 2) {
    Command2.Enabled(true);
    Command1.Enabled(true);
  }
  if (HelpPage == 3) Command1.Enabled(false);
  for (int i = 0; i < 8; ++i) image[i].Visible(false);
  for (const ToolHelpBlock& b : blocks) image[b.picture].Visible(true);
  CurrentX(0);
  CurrentY(25);
  const int labelColumn = fontFactor == 1.6f ? 12 : 10;
  // Set by the first tool and kept for the rest, so that all paragraphs line up behind the longest
  // label.
  double textColumn = -1;
  double widest = 0;
  // Where the letters of a text printed at x end: its ink, as a student
  // sees it (the last letter's advance may reach a pixel or two further).
  const QFontMetrics metrics(platform::gui::makeFont(font()));
  const double twips = forms::Screen().TwipsPerPixelX();
  const auto reach = [&](double x, const std::string& printed) {
    const QRect ink = metrics.tightBoundingRect(platform::gui::decodeForFace(font().name, printed));
    // The ink's right edge is a pixel index counted from 0, hence the 1: an edge at 99 means 100
    // pixels, or 1500 twips at 15 to the pixel. Text without ink ends where it starts.
    return ink.isEmpty() ? x : x + (ink.right() + 1) * twips;
  };
  for (const ToolHelpBlock& b : blocks) {
    Tab(4);
    shell::PrintRun(*this,
                    shell::EndingLine(shell::Run(b.tool, shell::InkColour(shell::Ink::Red))));
    text += b.tool + "\n";
    if (b.tool == "Backup") CurrentY(CurrentY() + 100 * shell::state().YFactor);
    struct Paragraph {
      const char* label;
      const std::vector<std::string>& lines;
    };
    const Paragraph paragraphs[] = {
        {"Purpose:", b.purpose}, {"Mouse:", b.mouse}, {"KeyBoard:", b.keyboard}};
    Tab(labelColumn);
    if (textColumn < 0) textColumn = std::round(CurrentX() + TextWidth("KeyBoard:  "));
    if (b.tool == "Component" && fontFactor == 1.05f) CurrentY(CurrentY() + TextWidth("X") / 2);
    for (std::size_t p = 0; p < 3; ++p) {
      PrintPart(paragraphs[p].label);
      text += paragraphs[p].label;
      for (const std::string& line : paragraphs[p].lines) {
        CurrentX(textColumn);
        widest = std::max(widest, reach(textColumn, line));
        Print(line);
        text += " " + line + "\n";
      }
      if (p < 2) Tab(labelColumn);
    }
  }
  if (HelpPage == 1) {
    Print();
    Tab(4);
    shell::PrintRun(*this, shell::Run("Note", shell::InkColour(shell::Ink::Red)));
    // Measured before printing, while the current position is still the start of the note.
    widest = std::max(widest, reach(CurrentX(), kToolHelpNote));
    Print(kToolHelpNote);
    text += std::string("\nNote") + kToolHelpNote;
  }
  return widest;
}

}  // namespace reliable::ui
