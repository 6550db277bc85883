/*
 * Makes a random network problem together with its answer. GenerateProblem picks a shape code,
 * builds and lays out the network with its dummies, draws the activity times, and then measures
 * the paths to find the critical one. GeneratorMemory carries the certification shapes, the dummy
 * flag and the practice history from one problem to the next, so the same memory must be passed
 * each time. ResetCertificationShapes has to run before a certification session for new shapes to
 * be drawn.
 */
#include "tutors/network/pathanalysis/engine/generator.h"

#include <algorithm>

namespace pathanalysis {

namespace {

// The node places of pathanalysis: 70 pixels a column from x 25 for networks
// of more than five nodes, 80 from x 70 for the small ones.
network::NodeLayout layoutFor(int nodeCount) {
  // Exactly five nodes still counts as small: columns start at x 70 and are 80 apart.
  const bool many = nodeCount > 5;
  network::NodeLayout layout;
  layout.columnStep = many ? 70 : 80;
  layout.firstX = many ? 25 : 70;
  layout.roundEachTerm = true;
  const double one = many ? 120 : 110, top = many ? 70 : 60, bottom = many ? 170 : 160;
  layout.y = {{{one, 0, 0, 0}, {top, bottom, 0, 0}, {top, one, bottom, 0}, {0, 0, 0, 0}}};
  return layout;
}

}  // namespace

// The old certification shapes are kept on purpose of the next draw, which compares each question
// with its own previous shape.
void ResetCertificationShapes(GeneratorMemory& memory) {
  memory.secondQuestionDummy = false;
  memory.shapesPending = true;
}

std::string DrawShape(int middle, forms::RandomSource& random) {
  return network::DrawStageCode(middle, random);
}

std::string ChooseShape(GeneratorMemory& memory, const ProblemRequest& request,
                        forms::RandomSource& random) {
  if (request.certification) {
    const int count = std::max(1, request.questionsPerSession);
    // Questions count from 1, so slot 0 stays unused and one extra slot is needed.
    if (memory.certificationShapes.size() < static_cast<std::size_t>(count) + 1)
      memory.certificationShapes.resize(static_cast<std::size_t>(count) + 1);
    // The first call after a reset draws the shapes of the whole session; later calls only read
    // them.
    if (memory.shapesPending) {
      memory.shapesPending = false;
      for (int q = 1; q <= count; ++q) {
        // Each question excludes at most one of its 4 or 8 shapes besides this
        // session's earlier ones; a bounded number of draws always finds one.
        std::string shape;
        for (int tries = 0; tries < 1000; ++tries) {
          shape = DrawShape(q == 1 ? 2 : 3, random);
          bool taken = false;
          // Slot q itself is included: it still holds the shape of the session before, so a
          // question does not get the same shape twice running.
          for (int e = 1; e <= q; ++e)
            taken = taken || memory.certificationShapes[static_cast<std::size_t>(e)].find(shape) !=
                                 std::string::npos;
          if (!taken) break;
        }
        memory.certificationShapes[static_cast<std::size_t>(q)] = shape;
      }
    }
    return memory
        .certificationShapes[static_cast<std::size_t>(std::clamp(request.question, 1, count))];
  }
  const bool early = request.question == 1 || request.question == 2;
  if (request.level == 1) return DrawShape(early ? 2 : 3, random);
  const int middle = early ? 1 : 2;
  // Shapes found in the history are drawn again, but the tenth draw is taken even if it repeats,
  // and is not recorded. This bounds the loop once all shapes have been used.
  for (int draw = 1; draw <= 10; ++draw) {
    std::string shape = DrawShape(middle, random);
    if (draw == 10) return shape;
    if (memory.practiceShapeHistory.find(shape) != std::string::npos) continue;
    if (memory.practiceShapeHistory.size() > 1000) memory.practiceShapeHistory.clear();
    memory.practiceShapeHistory += shape;
    return shape;
  }
  return DrawShape(middle, random);
}

network::ProblemNetwork BuildNetworkFromShape(const std::string& shape, GeneratorMemory& memory,
                                              const ProblemRequest& request,
                                              forms::RandomSource& random) {
  const bool secondCertificationQuestion = request.certification && request.question == 2;
  network::DummyRule rule;
  // The penultimate stage gets no dummy (and draws no coin), except in the
  // second certification question, where the dummy always comes once.
  rule.wanted = [&](const network::StageContext& stage, forms::RandomSource& r) {
    if (stage.secondToLast() && !secondCertificationQuestion) return false;
    // The coin is tossed before the tests below, so a forced or refused dummy uses up a random
    // draw too.
    int coin = network::Coin(r);
    // The dummy is forced until one has been added, after which question 2 gets no more. The flag
    // must therefore be false when the second certification question starts.
    if (secondCertificationQuestion && !memory.secondQuestionDummy) coin = 1;
    if (memory.secondQuestionDummy && request.question == 2) return false;
    return coin == 1;
  };
  // The flag is set when a dummy is really added, not when one is wanted, so an attempt that adds
  // none leaves the next stage to try again.
  rule.added = [&](const network::StageContext&) {
    if (request.question == 2) memory.secondQuestionDummy = true;
  };
  network::GeneratorPolicy policy;
  network::ProblemNetwork problem;
  network::BuildNetworkFromCode(problem, shape, policy, rule, random);
  network::LayOutProblemNodes(problem, layoutFor(problem.network.nodeCount), request.xFactor,
                              request.yFactor);
  return problem;
}

GeneratedNetwork GenerateProblem(GeneratorMemory& memory, const ProblemRequest& request,
                                 forms::RandomSource& random) {
  GeneratedNetwork out;
  // In practice, a level other than 0 or 1 gives an empty problem and draws nothing; certification
  // ignores the level.
  if (request.level != 0 && request.level != 1 && !request.certification) return out;
  out.shape = ChooseShape(memory, request, random);
  network::ProblemNetwork problem = BuildNetworkFromShape(out.shape, memory, request, random);
  out.net = problem.network;
  out.hasDummy = problem.hasDummy;
  for (int i = 0; i < out.net.activityCount; ++i) {
    network::NetActivity& a = out.net.activities[static_cast<std::size_t>(i)];
    // A time is drawn for a dummy as well and then replaced by 0, so each activity uses a draw.
    // Index 0 gives a time of 2.
    const int drawn = forms::RandomIndex(random, 15) + 2;
    a.time = network::IsDummyName(a.name) ? 0.0f : static_cast<float>(drawn);
  }
  // The times must be set by now: the paths are listed, then measured, and the longest is chosen
  // from those lengths.
  network::EnumeratePaths(out.net, out.paths);
  network::MeasurePaths(out.net, out.paths);
  const network::LongestPath longest =
      network::ChooseLongestPath(out.paths, out.net, network::TieRule::LengthenUntilOne);
  if (longest.index >= 0) {
    out.criticalPath = out.paths.letters[static_cast<std::size_t>(longest.index)];
    out.projectLength = static_cast<int>(longest.length);
  }
  // All paths tied for longest are looked at, so a dummy on any of them sets the flag.
  for (int k : longest.longest)
    out.criticalThroughDummy = out.criticalThroughDummy || out.paths.passesDummy(k);
  // A path has one node more than it has activities, and a dummy adds another because its letter
  // is not in the path: three letters give 4 nodes, or 5 with a dummy.
  out.criticalPathNodeCount =
      1 + static_cast<int>(out.criticalPath.size()) + (out.criticalThroughDummy ? 1 : 0);
  return out;
}

}  // namespace pathanalysis
