#pragma once
// A tutor built on the control-chart template is the template's engine plus a
// profile: the settings and hooks in which the five chart tutors differ. The
// mode machine, the control-state bookkeeping, the normal-curve areas and the
// z table, and the answer checking are the template's; what a chart changes is
// set here.

#include <string>
#include <string_view>
#include <vector>

#include "tutors/controlchart/lib/engine/answer_check.h"
#include "tutors/controlchart/lib/engine/answer_input.h"
#include "tutors/controlchart/lib/engine/chart_axis.h"
#include "tutors/controlchart/lib/engine/language.h"
#include "tutors/controlchart/lib/engine/lecture_menu.h"
#include "tutors/controlchart/lib/engine/problem.h"

namespace controlchart {

// The toolbar tool that works on a block of cells of the problem's grid: what
// it adds up or averages, and how the main window, the result window and the
// help window name and picture it.
enum class ToolKind {
  Sum,      // the sum of the cells
  Average,  // the average of the cells, rounded to three decimals
};
struct ToolSettings {
  ToolKind kind = ToolKind::Average;
  // Average: the pattern the average is written with before it is read back,
  // whether that text is first taken as a single (and written shortest), and
  // the decimals kept of it before RoundToPlaces (-1: all).
  std::string averagePattern = "0.000000";
  bool throughSingle = false;
  int keptDecimals = -1;
  std::string menuCaption;  // of the Options menu item
  std::string shortcut;
  std::string picture;                  // of the toolbar button while usable
  std::string pictureOff;               // after a session
  std::string resultLead;               // the result window's text before the value
  std::string copyNote;                 // after "Note" in the result window
  std::string noSelection;              // the message without a selected block
  std::string resultPattern = "0.000";  // of the value shown and copied ("" : shortest text)
  // Whether the note's numbered lines stand under its text after "Note:  "
  // (the wrapped second line under "Note:  1.  ") rather than at its left.
  bool noteIndented = false;
};

// The value of the tool for the texts of the selected cells (text that is not
// a number counts 0); 0 for no cells.
Single ToolValue(const ToolSettings& tool, const std::vector<std::string>& cells,
                 int workingDecimals);
// The value as the result window shows it and the clipboard takes it.
std::string ToolValueText(const ToolSettings& tool, Single value);
// The lines of the result window's note after "Note" and its text: each with
// the text whose width it stands in by from the note's left ("" : at the left).
struct NoteLine {
  std::string indentBy;
  std::string text;
};
std::vector<NoteLine> ToolNoteLines(const ToolSettings& tool);

// How the answer window shows a next sample at step 4: its observations (at
// most six fit) and its statistic, each with a caption and a pattern.
struct NextSampleDisplay {
  std::string observationsCaption;
  std::string observationPattern;
  int observationLabels = 6;
  std::string statisticCaption;
  std::string statisticPattern;
  // Whether the rows of observations and statistic are shown under the
  // question; a chart whose question states the sample leaves the student to
  // work the statistic out.
  bool rowsShown = true;
  // The caption of the out-of-control option button.
  std::string outOfControlCaption = "Out of Control";
  // Whether the observations stand in the cells of a one-row grid rather
  // than in a row of labels.
  bool observationsInGrid = false;
};

// The short test mode: with the short-test token on the command line a tutor
// that honours it allows fewer strikes and, in certification, fewer problems
// (and so needs fewer correct answers to certify).
struct ShortTestSettings {
  bool honoured = false;
  int strikesAllowed = 1;
  int certificationProblems = 1;
  int certThreshold = 6;
};

// How the data chart window lists the decided next samples and the Type I
// error beside the chart.
struct DataChartTexts {
  std::string sampleLead = "Sample Mean at ";  // the line above the decided samples
  std::string periodLead = "Time period #";    // before each sample's period number
  bool blankAfterEachSample = false;           // an empty line after each decided sample
  std::string typeOnePattern = "0.###";        // of the Type I error
};

// The messages of the answer box's key filter and of a step-4 submit
// without a chosen option.
struct KeyMessages {
  std::string letters = kLettersText;
  std::string secondPoint = kSecondPointText;
  std::string selectOption = "Please select an option and then select \"Submit Answer\"!";
  bool selectOptionInformation = false;  // the information icon rather than the exclamation
};

// The z-table window: which walkthrough its Help shows, and how the table
// view is shown and closed.
enum class TableWalkthrough {
  Template,     // the mean charts' two pages
  DefectCharts  // the pages of the charts of defectives and defects
};
// The toolbar's table button (Command3D1) and its Options menu item.
struct TableButtonSettings {
  std::string menuCaption = "&z--Table";
  std::string shortcut = "Ctrl+Z";
  std::string picture = "ztable.bmp";
};

struct ZTableSettings {
  TableWalkthrough walkthrough = TableWalkthrough::Template;
  // The article of the second page's first line ("... used to find a z - value").
  std::string definitionArticle = "a";
  // Whether each showing marks the cell of z 0.00 as selected.
  bool firstCellSelectedOnShow = false;
  // Whether Close puts the parked window 350 twips below the main window's
  // top while the screen factors are snapped (else 350 twips from the top).
  bool closeBelowMainWindow = false;
};

// How the Problem Description window lays out the problem's grid.
enum class SampleGridLayout {
  Observations,  // n observation columns, then the sample mean and the sample statistic
  Counts         // the problem grid's own columns (the sample and its count), each a third
                 // of the window's width plus 150 twips, centred
};

// The shell's forms as the tutor shows them.
struct ShellFormSettings {
  bool aboutBoxOwned = true;        // the About box stays in front of the main window
  bool splashTextTopScaled = true;  // the splash's licence notice top by YFactor
};

struct ProfileSettings;
// Sets settings.shortTestActive: the tutor honours the short test mode and
// the command line holds the short-test token.
void ApplyShortTestMode(ProfileSettings& settings, std::string_view commandLine);

struct ProfileSettings {
  std::string title;  // of every message box and the idle main window
  int productCode = 29;
  int moduleCode = 0;
  int questionsPerSession = 5;  // problems in a set
  int answersPerProblem = 7;    // steps 1..3, step 4 three times, step 5
  int strikesAllowed = 3;
  int certThreshold = 32;     // correct answers that certify
  int workingDecimals = 6;    // of RoundToPlaces
  Single zCutoff = 0.4986f;   // area at which the table lookups stop
  AreaRule areaRule;          // of NormalAreaBetween
  int maxDrawRounds = 2000;   // bound of every problem-drawing loop
  int maxSampleDraws = 2000;  // bound of every extra-sample loop
  // Whether the displayed limits use the mean of the two table z values
  // bracketing z (a chart whose tolerance band is centred on its limits)
  // rather than the problem's own z.
  bool limitsAtBracketMean = false;
  // Whether a shown statistic equal to a limit counts as inside when a draw
  // is accepted (a chart whose limits are not reached by its own samples
  // only when they lie beyond them).
  bool statisticOnLimitInside = false;
  ToolSettings tool;
  NextSampleDisplay nextSample;
  DataChartTexts dataChart;
  KeyMessages keyMessages;
  ZTableSettings zTable;
  TableButtonSettings tableButton;
  SampleGridLayout sampleGrid = SampleGridLayout::Observations;
  // Whether the Problem Description grid opens scrolled so that its
  // statistic columns after the observations (the sample means and standard
  // deviations, the sample ranges), which the steps ask about, are in view.
  bool sampleGridOpensAtStatistics = true;
  ShellFormSettings shellForms;
  // Whether the centre line gets its label ("Center Line") on a chart when
  // its answer is shown; the limits always get theirs.
  bool centreLineLabelled = true;
  AnswerCheckSettings answerCheck;
  ShortTestSettings shortTest;
  // The scenario's word for the chart ("x-chart"): the Problem Description
  // window prints its first letter as a barred italic symbol; "" for none.
  std::string chartSymbolWord;
  // Whether this run is in the short test mode (read from the command line
  // before the tutor is built: ChartProfile::ReadCommandLine).
  bool shortTestActive = false;

  // What a run allows: the strikes, the problems of a set in a mode and the
  // correct answers that certify, with the short test mode applied.
  int StrikesAllowed() const;
  int QuestionsPerSession(bool certification) const;
  int CertThreshold() const;
};

// The limit kinds of the problems of one set, drawn when problem 1 is made.
struct SetPlan {
  std::vector<LimitKind> kinds;  // by problem number - 1
  int twoSigmaProblem = 0;       // a chart with 2-sigma problems: which one (1-based)
  // The Center Line of each problem of the set as drawn, by problem number - 1
  // (the engine records it), so that a chart can keep them apart.
  std::vector<Single> centerLines;
  // A chart whose sample sizes are drawn once a set: n by problem number - 1
  // (empty when each problem draws its own).
  std::vector<int> sampleSizes;
};

// The kinds of a set of five: five positions drawn one after another, each
// redrawn (at most `maxDrawRounds` times, then the next free one) while it
// equals an earlier one; they get the kinds sigma, alpha risk, percentage,
// sigma and percentage. twoSigmaProblem is the first sigma position.
SetPlan DrawFiveKindPlan(RandomSource& random, int maxDrawRounds);

// How a scenario states limits given as an alpha risk or as sigma limits:
// the phrase of the problem text and the percentage of the statistics inside
// the limits.
struct LimitsWording {
  std::string phrase;
  Single confidencePercent = 0;
};
// An alpha risk of 1 to 9 per cent, then a coin for its wording: "with an
// alpha risk of 5%" or, with the alpha symbol's token, "with an ^arisk of 5%".
LimitsWording DrawAlphaRiskWording(RandomSource& random);
// "with 2-sigma control limits" (95.44 %) or "with 3-sigma control limits" (99.74 %).
LimitsWording SigmaLimitsWording(bool twoSigma);

// A problem of fixed whole counts, one a sample (the observations a defect
// chart's profile completes): problem 1, n units a sample, the limits stated
// by kind and percentage.
Problem CountsProblem(const std::vector<int>& counts, int sampleSize, LimitKind kind,
                      Single confidencePercent);
// The sixteen counts of the defect charts' demonstration (192 in all).
const std::vector<int>& DefectDemoCounts();

// The z of a problem and the two table values bracketing it: 2 or 3 (all
// three) for sigma limits (2 for 95.44 %), else the table's z for the
// problem's percentage (ChooseTableZ, with single distances when asked);
// a percentage beyond the table's cut-off leaves them as they are.
void SetProblemZ(Problem& problem, Single zCutoff, int workingDecimals, bool singleDistances);

// The pages of the tutor window (the lecture and its example grid): each
// chart tutor supplies its own content (tutors/controlchart/lib/pages/page_content.h)
// and its program attaches it to the profile with SetPages.
class PageContent;

class ChartProfile {
 public:
  virtual ~ChartProfile() = default;

  virtual const ProfileSettings& Settings() const = 0;

  // Takes what the program's command line sets (the short test mode of a
  // tutor that honours it: ApplyShortTestMode); called before the tutor is
  // built. A profile without such settings ignores it.
  virtual void ReadCommandLine(std::string_view commandLine) { (void)commandLine; }

  // Draws the limit kinds of a new set.
  virtual SetPlan DrawSetPlan(RandomSource& random) const = 0;

  // One draw of a whole problem (scenario, data, centre line, z, limits) for
  // problem `problemNumber` of the set. Returns true when the draw is
  // acceptable: every shown statistic strictly inside the displayed limits and
  // the extra samples of step 4 possible. The engine calls it again, up to
  // Settings().maxDrawRounds times, while it returns false.
  virtual bool DrawProblem(RandomSource& random, const SetPlan& plan, int problemNumber,
                           Problem& problem) const = 0;

  // The control limits for a centre line (the problem's own, or the
  // student's accepted one); the template's rule is
  // RoundToPlaces(centre +/- z * LimitSpread, 3) with the table neighbours.
  virtual ControlLimits ComputeLimits(const Problem& problem, Single centre) const;
  // The spread w of the limits centre +/- z * w.
  virtual Single LimitSpread(const Problem& problem, Single centre) const = 0;

  // Draws extra sample `extra.index` (1..3) of step 4 for extra.correctOption,
  // different from the earlier extra samples; fills extra.observations and
  // extra.statistics at that index. False only when no such sample can be made.
  virtual bool DrawExtraSample(RandomSource& random, const Problem& problem,
                               ExtraSamples& extra) const = 0;

  // The probability of a Type I error for the problem's limits.
  virtual Single TypeOneErrorProbability(const Problem& problem) const;

  // The chart's value axis for a problem.
  virtual ValueAxis Axis(const Problem& problem) const = 0;

  // The question of a step (1..5) as the answer window shows it.
  virtual std::string StepQuestion(int step, const Problem& problem) const;
  // The question with the extra samples drawn so far, for a chart whose
  // step-4 question names the next sample; the other charts ask the above.
  virtual std::string StepQuestion(int step, const Problem& problem,
                                   const ExtraSamples& extra) const {
    (void)extra;
    return StepQuestion(step, problem);
  }
  // Caption of the step frame ("Step 1" .. "Step 5").
  virtual std::string StepCaption(int step) const;
  // The hint items of the tutor window at a step: 2 or 3.
  virtual int HintCount(int step) const;
  // Names of the limits in the "please use" message.
  virtual std::string LimitName(int step) const;

  // The check of a step's answer: the typed text and the number read from
  // it (steps 1, 2, 3, 5) or the option chosen (step 4, against the case of
  // the current extra sample). The template's checks with the settings'
  // texts and tolerance, step by step; a chart with other rules overrides it.
  virtual CheckResult CheckStep(int step, std::string_view text, Single answer, int selectedOption,
                                const Problem& problem, const ExtraSamples& extra) const;

  // What a right answer of a step changes in the problem. The template's
  // rule: the Center Line becomes the student's value and the limits are
  // worked from it; the other steps change nothing.
  virtual void AcceptAnswer(int step, std::string_view text, Single answer, Problem& problem) const;

  // The boxes of a two-place rounding of steps 1..3.
  enum class RoundingNotice {
    RoundAgain,   // practice, the first three times
    OfferAnswer,  // practice, later: offers to display the answer
    OneChance,    // certification, the first time
  };
  virtual std::string RoundingMessage(RoundingNotice notice, int step) const;

  // The tutor window's Lecture menu, popup menus and information buttons;
  // none for a tutor without a lecture.
  virtual const LectureMenu& LectureMenuTree() const;

  // Page content of the tutor window; none until the program attaches it.
  virtual const PageContent* Pages() const { return pages_; }
  void SetPages(const PageContent* pages) { pages_ = pages; }

 private:
  const PageContent* pages_ = nullptr;
};

// Draws problem `problemNumber` until the profile accepts a draw and every
// shown statistic lies strictly inside the displayed limits, at most
// Settings().maxDrawRounds times; false when no draw was accepted.
bool DrawAcceptedProblem(const ChartProfile& profile, RandomSource& random, const SetPlan& plan,
                         int problemNumber, Problem& problem);

}  // namespace controlchart
