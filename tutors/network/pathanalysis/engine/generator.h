#pragma once
// The random networks of pathanalysis: a shape text ("1", one digit 2 or 3
// per middle column, "1") chosen by session mode, level and question, built
// column by column into an activity-on-arc network with at most one dummy,
// laid out for the Work Area's drawing, given durations of 2 to 16 and
// measured (paths, the longest path made unique, the critical path).

#include <string>
#include <vector>

#include "platform/forms/language/random.h"
#include "tutors/network/lib/generator.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"

namespace pathanalysis {

// What lives from one problem to the next (the program's lifetime).
struct GeneratorMemory {
  std::string practiceShapeHistory;              // every Level A shape given so far
  std::vector<std::string> certificationShapes;  // per question 1..N (index 0 unused)
  bool secondQuestionDummy = false;
  bool shapesPending = false;
};

// A certification session starts: its shapes are drawn at its first problem.
void ResetCertificationShapes(GeneratorMemory& memory);

struct ProblemRequest {
  bool certification = false;
  int level = 0;  // 0 Level A, 1 Level B (certification draws at Level B)
  int question = 1;
  int questionsPerSession = 2;
  float xFactor = 1, yFactor = 1;
};

struct GeneratedNetwork {
  network::Network net;
  network::PathSet paths;
  std::string shape;
  bool hasDummy = false;
  std::string criticalPath;  // the longest path's letters in path order
  int projectLength = 0;
  bool criticalThroughDummy = false;
  int criticalPathNodeCount = 0;
};

// "1", `middle` digits each 2 or 3, "1".
std::string DrawShape(int middle, forms::RandomSource& random);
// The shape of the next problem (updates the history and the certification shapes).
std::string ChooseShape(GeneratorMemory& memory, const ProblemRequest& request,
                        forms::RandomSource& random);
// The network of a shape: the stages' activities, the dummy rule (the
// library builds the stages; where the dummy may go is this tutor's rule),
// the layout.
network::ProblemNetwork BuildNetworkFromShape(const std::string& shape, GeneratorMemory& memory,
                                              const ProblemRequest& request,
                                              forms::RandomSource& random);
// A whole problem: shape, network, durations, the paths measured (one longest).
GeneratedNetwork GenerateProblem(GeneratorMemory& memory, const ProblemRequest& request,
                                 forms::RandomSource& random);

}  // namespace pathanalysis
