#pragma once
// A tutor built on the control-chart template is the template's engine plus a
// profile: the settings and hooks in which the five chart tutors differ. The
// mode machine, the control-state bookkeeping, the normal-curve areas and the
// z table, and the answer checking are the template's; what a chart changes is
// set here.

#include <string>
#include <vector>

#include "tutors/controlchart/engine/chart_axis.h"
#include "tutors/controlchart/engine/language.h"
#include "tutors/controlchart/engine/problem.h"

namespace controlchart {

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
};

// The limit kinds of the problems of one set, drawn when problem 1 is made.
struct SetPlan {
  std::vector<LimitKind> kinds;  // by problem number - 1
  int twoSigmaProblem = 0;       // a chart with 2-sigma problems: which one (1-based)
};

// The pages of the tutor window (the lecture and its example grid): each
// chart tutor supplies its own content (tutors/controlchart/pages/page_content.h)
// and its program attaches it to the profile with SetPages.
class PageContent;

class ChartProfile {
 public:
  virtual ~ChartProfile() = default;

  virtual const ProfileSettings& Settings() const = 0;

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
  // extra.means at that index. False only when no such sample can be made.
  virtual bool DrawExtraSample(RandomSource& random, const Problem& problem,
                               ExtraSamples& extra) const = 0;

  // The probability of a Type I error for the problem's limits.
  virtual Single TypeOneErrorProbability(const Problem& problem) const;

  // The chart's value axis for a problem.
  virtual ValueAxis Axis(const Problem& problem) const = 0;

  // The question of a step (1..5) as the answer window shows it.
  virtual std::string StepQuestion(int step, const Problem& problem) const;
  // Caption of the step frame ("Step 1" .. "Step 5").
  virtual std::string StepCaption(int step) const;
  // The hint items of the tutor window at a step: 2 or 3.
  virtual int HintCount(int step) const;
  // Names of the limits in the "please use" message.
  virtual std::string LimitName(int step) const;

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
