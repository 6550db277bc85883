#include "tutors/network/threepoint/content/explain_facts.h"

#include "platform/forms/language/format.h"
#include "tutors/network/lib/precedence.h"
#include "tutors/network/threepoint/content/step_pages.h"
#include "tutors/network/threepoint/engine/normal_table.h"
#include "tutors/network/threepoint/engine/problem_tables.h"

namespace threepoint::content {
namespace {

// The z of a probability as the z table gives it (filled once).
float ZOfProbability(float p) {
  static const CumulativeTable table = [] {
    CumulativeTable t;
    t.Fill();
    return t;
  }();
  return ZForProbability(p, table);
}

}  // namespace

explain::ExplainFacts GatherExplainFacts(const ExplainSources& in) {
  const SessionState& s = *in.session;
  const FlowState& f = *in.flow;
  const ExplainInputs& e = *in.inputs;
  const GeneratedProblem& p = *in.problem;
  const network::Network& drawing = *in.drawing;
  const network::Network& net = p.network();

  explain::ExplainFacts out;
  out.step = s.currentStep;
  out.part = f.stepPart;
  out.item = f.stepItem;
  out.errorCode = e.errorCode;
  out.errorCount = e.errorCount;
  out.errorDetail = e.errorDetail;
  // Step 2's check reads the answer rounded to three decimals.
  out.submittedValue =
      s.currentStep == 2 ? forms::FormatToSingle(e.studentValue, "#0.000") : e.studentValue;
  out.matchedPath = e.matchedPath;
  out.selectedActivities = e.selectedActivities;
  out.enteredPaths = f.enteredPaths;
  // A wrong critical path of code 23 is one whole path: the selection itself.
  out.firstCompletePath = e.selectedActivities;
  out.answerText = e.answerText;
  out.itemLabel = e.itemLabel;
  out.certification = s.cycle.certification();
  out.nodeCount = drawing.nodeCount;
  out.specifiedTime = p.specifiedTime;
  out.zForProbability = &ZOfProbability;

  // The problem's lettered activities in the order of the problem window's
  // table (A, B, C, ...), each with the student's successors of that letter.
  // The problem's successors are written as the student's table writes them
  // (names as stored, joined by ","), so that the two compare as sets.
  const network::StudentPrecedence student = network::BuildStudentPrecedence(drawing);
  const TableRows table = ProblemTable(p, 1, false);
  for (std::size_t r = 1; r < table.size(); ++r) {
    const std::string letter = network::ToUpper(table[r][0]);
    const int i = net.activityIndexExact(letter);
    if (i < 0) continue;
    const std::string precedes = network::ProblemPrecedesText(net, i);
    out.precedence.push_back({letter, precedes == "End" ? precedes : network::ToUpper(precedes),
                              network::StudentSuccessors(student, letter)});
    const network::NetActivity& a = net.activities[static_cast<std::size_t>(i)];
    out.activities.push_back({letter, a.optimistic, a.mostLikely, a.pessimistic, a.time,
                              p.variances[static_cast<std::size_t>(i)]});
  }
  for (int i = 0; i < drawing.activityCount; ++i)
    out.drawnNames.push_back(drawing.activities[static_cast<std::size_t>(i)].name);

  if (p.paths.count > 0) {
    const auto k = static_cast<std::size_t>(PathOfItem(p, f.stepItem));
    out.pathLetters = p.paths.letters[k];
    out.path = {p.paths.letters[k], p.paths.times[k], p.paths.variances[k],
                p.deviations[k],    p.z[k],           p.probability[k]};
  }
  return out;
}

}  // namespace threepoint::content
