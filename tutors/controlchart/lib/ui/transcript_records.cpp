/*
 * Builds transcript records from what the problem and answer windows display, reading captions and
 * grid cells back from the controls. A window must therefore be loaded and filled before its
 * record is made. The recording functions do nothing while the transcript is off or their window
 * is not loaded, and the question lookup falls back to the engine's text.
 */
#include "tutors/controlchart/lib/ui/transcript_records.h"

#include "platform/base/transcript.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/sample_window.h"
#include "tutors/controlchart/lib/ui/tutor_app.h"

namespace controlchart::ui {
namespace {

// The question of the step as the answer window shows it (step 5 shows it in
// the frame's first label).
std::string shownQuestion(AnswerWindow& w, int step) {
  return Trim(step == 5 ? w.Label1[0].Caption() : w.question.Caption());
}

}  // namespace

// Joins the pieces of each line, puts symbol words in plain letters, then trims the line and
// reduces runs of blanks to one. Extra blanks added around symbol words are therefore harmless.
std::string ShownLines(const ScenarioLayout& layout) {
  std::string out;
  for (const auto& line : layout.lines) {
    std::string text;
    for (const LayoutPiece& piece : line) {
      if (piece.symbol == 'x')
        text += " " + Trim(piece.text);
      else if (piece.symbol == 'a')
        text += " alpha-risk";
      else
        text += piece.text;
      // A symbol word keeps the blank printed behind it.
      if (piece.symbol != 0 && !piece.text.empty() && piece.text.back() == ' ') text += ' ';
    }
    if (!out.empty()) out += '\n';
    // The wider gap printed after a line's first word is one blank here.
    const std::string shown = Trim(text);
    // Drops a blank that follows a blank: "use  an" becomes "use an".
    for (std::size_t i = 0; i < shown.size(); ++i)
      if (shown[i] != ' ' || i == 0 || shown[i - 1] != ' ') out += shown[i];
  }
  return out;
}

void RecordProblemShown(ChartTutor& app) {
  if (!platform::transcript::enabled()) return;
  ChartSession& engine = app.Engine();
  SampleWindow& sample = app.Sample();
  if (!sample.IsLoaded()) return;
  platform::transcript::Shown record = engine.Cycle().Shown(sample.ShownText, 0);
  platform::transcript::Table grid{"data", {}};
  // Both loops include index 0 and the maximum, so 20 rows by 5 columns give 21 by 6 cells.
  for (int row = 0; row <= sample.data.MaxRows(); ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col <= sample.data.MaxCols(); ++col)
      cells.push_back(sample.data.GetText(col, row));
    grid.rows.push_back(std::move(cells));
  }
  record.tables.push_back(std::move(grid));
  platform::transcript::write(record);
}

void RecordSampleShown(ChartTutor& app) {
  if (!platform::transcript::enabled()) return;
  ChartSession& engine = app.Engine();
  AnswerWindow& w = app.limits();
  if (!w.IsLoaded()) return;
  platform::transcript::Shown record = engine.Cycle().Shown(shownQuestion(w, 4), 4);
  // The rows under the question, where the window shows them.
  if (!w.Label2.Visible()) {
    platform::transcript::write(record);
    return;
  }
  std::vector<std::string> observations{Trim(w.Label2.Caption())};
  for (const std::string& o : w.ShownObservations()) observations.push_back(o);
  // Label1[7] holds the sample's statistic, so the table has one row of observations and one for
  // the statistic.
  record.tables.push_back(
      {"sample", {observations, {Trim(w.Label3.Caption()), w.Label1[7].Caption()}}});
  platform::transcript::write(record);
}

std::string QuestionShown(ChartTutor& app, int step) {
  AnswerWindow& w = app.limits();
  return w.IsLoaded() ? shownQuestion(w, step) : app.Engine().Question();
}

std::string OptionShown(ChartTutor& app, int option) {
  AnswerWindow& w = app.limits();
  // Options other than 0 and 1 give an empty text, so the control array is not indexed outside the
  // pair.
  return option == 0 || option == 1 ? w.option3d1[option].Caption() : "";
}

}  // namespace controlchart::ui
