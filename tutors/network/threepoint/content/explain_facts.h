#pragma once
// The facts Explain Error reads, gathered from the question flow's record of
// the last failed check, the step state, the problem and the drawing.

#include "tutors/network/lib/model.h"
#include "tutors/network/threepoint/content/explain.h"
#include "tutors/network/threepoint/engine/problem_generator.h"
#include "tutors/network/threepoint/engine/question_flow.h"
#include "tutors/network/threepoint/engine/session_state.h"

namespace threepoint::content {

struct ExplainSources {
  const SessionState* session = nullptr;
  const FlowState* flow = nullptr;
  const ExplainInputs* inputs = nullptr;
  const GeneratedProblem* problem = nullptr;
  // The drawing tables as they stand (step 1: the student's diagram, put
  // back from the check's copy before the explanation is asked for).
  const network::Network* drawing = nullptr;
};

explain::ExplainFacts GatherExplainFacts(const ExplainSources& sources);

}  // namespace threepoint::content
