/*
 * Generates random activity networks for the tutor's questions. A shape is a string with one digit
 * per column of nodes, beginning and ending in 1; ChooseShape picks it, BuildNetworkFromShape
 * turns each pair of neighbouring digits into activities and lays out the nodes, and
 * GenerateProblem adds durations before MeasurePaths finds the critical path. GeneratorMemory
 * lives across calls and holds the shapes already used and whether question 2 has had its dummy.
 * StartCertificationShapes must be called before a certification session if it is to get new
 * shapes.
 */
#include "tutors/pathanalysis/engine/generator.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pathanalysis {

namespace {

using network::CpmActivity;
using network::CpmNetwork;
using network::CpmNode;

int choice(forms::RandomSource& random) { return forms::RandomIndex(random, 2); }

// Halves go to the even neighbour in the default rounding mode: 12.5 becomes 12 and 87.5 becomes
// 88.
std::int16_t toInt16(double value) { return static_cast<std::int16_t>(std::nearbyint(value)); }

// The column-by-column construction of one network.
struct Builder {
  CpmNetwork net;
  // The node numbers of the newest column from top to bottom, with 0 in unused places.
  std::array<int, 4> front{};
  int frontSize = 0;
  int nextLetter = 0;
  bool skipDummyOnce = false;

  int nextNodeNumber() const { return net.nodeCount + 1; }

  // Adds a node only when its number is the next one, so numbers run without gaps. A stage must
  // therefore mention its new nodes in rising order.
  void ensureNode(int number) {
    if (net.nodeIndex(number) < 0 && number == net.nodeCount + 1)
      net.addNode({static_cast<std::int16_t>(number), 0, 0, 0});
  }

  void activity(int from, int to) {
    ensureNode(from);
    ensureNode(to);
    const std::string name(1, static_cast<char>('A' + nextLetter));
    if (net.activityIndex(name) >= 0) return;  // a letter is never given twice
    if (net.addActivity({name, 0, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)}))
      ++nextLetter;
  }

  void dummy(int from, int to) {
    net.addActivity({"dummy", 0, static_cast<std::int16_t>(from), static_cast<std::int16_t>(to)});
  }

  // Adds the stage "XY": X nodes of the newest column to Y new nodes.
  void stage(char x, char y, forms::RandomSource& random) {
    const std::array<int, 4> p = front;
    // Node 1 must exist before base is read; otherwise the first stage would count its new nodes
    // from 1 instead of 2.
    ensureNode(1);
    const int base = net.nodeCount;  // new nodes are base+1, base+2, base+3
    const int n1 = base + 1, n2 = base + 2, n3 = base + 3;
    // Shape "1231" runs the stages 12, 23 and 31: A and B lead from node 1 to 2 and 3, C, D and E
    // lead to 4, 5 and 6, and F, G and H all end in 7. Only 23 and 32 draw at random, to decide
    // where the middle activity attaches.
    const std::string code{x, y};
    if (code == "12") {
      activity(1, n1), activity(1, n2);
    } else if (code == "13") {
      activity(1, n1), activity(1, n2), activity(1, n3);
    } else if (code == "22") {
      activity(p[0], n1), activity(p[1], n2);
    } else if (code == "23") {
      activity(p[0], n1), activity(choice(random) == 0 ? p[0] : p[1], n2), activity(p[1], n3);
    } else if (code == "32") {
      activity(p[0], n1), activity(p[1], choice(random) == 0 ? n1 : n2), activity(p[2], n2);
    } else if (code == "33") {
      activity(p[0], n1), activity(p[1], n2), activity(p[2], n3);
    } else if (code == "21") {
      activity(p[0], n1), activity(p[1], n1);
    } else if (code == "31") {
      activity(p[0], n1), activity(p[1], n1), activity(p[2], n1);
    }
    frontSize = y - '0';
    for (int i = 0; i < 4; ++i) front[i] = i < frontSize ? base + 1 + i : 0;
  }
};

}  // namespace

// Only marks the shapes as due; they are drawn by the next certification call of ChooseShape.
void StartCertificationShapes(GeneratorMemory& memory) {
  memory.secondQuestionDummy = false;
  memory.shapesPending = true;
}

// With middle 2 there are four possible shapes, 1221, 1231, 1321 and 1331; with middle 3 there are
// eight.
std::string DrawShape(int middle, forms::RandomSource& random) {
  std::string shape = "1";
  for (int i = 0; i < middle; ++i) shape += static_cast<char>('2' + forms::RandomIndex(random, 2));
  return shape + "1";
}

std::string ChooseShape(GeneratorMemory& memory, const ProblemRequest& request,
                        forms::RandomSource& random) {
  if (request.certification) {
    const int count = std::max(1, request.questionsPerSession);
    // Slot 0 stays unused, so a question's number is its index.
    if (memory.certificationShapes.size() < static_cast<std::size_t>(count) + 1)
      memory.certificationShapes.resize(count + 1);
    if (memory.shapesPending) {
      memory.shapesPending = false;
      for (int q = 1; q <= count; ++q) {
        // Each question excludes at most one of its 4 or 8 shapes besides this
        // session's earlier ones; a bounded number of draws always finds one.
        std::string shape;
        for (int tries = 0; tries < 1000; ++tries) {
          shape = DrawShape(q == 1 ? 2 : 3, random);
          bool taken = false;
          // The range includes q itself, whose slot still holds the previous session's shape, so a
          // question does not get the same shape twice running.
          for (int e = 1; e <= q; ++e)
            taken = taken || memory.certificationShapes[e].find(shape) != std::string::npos;
          if (!taken) break;
        }
        memory.certificationShapes[q] = shape;
      }
    }
    const int q = std::clamp(request.question, 1, count);
    return memory.certificationShapes[q];
  }
  const bool early = request.question == 1 || request.question == 2;
  if (request.level == 1) return DrawShape(early ? 2 : 3, random);
  const int middle = early ? 1 : 2;
  // Nine draws are checked against the history and the tenth is taken unchecked, so the loop ends
  // even when all shapes are used. For questions 1 and 2 only 121 and 131 exist, so that soon
  // happens.
  for (int draw = 1; draw <= 10; ++draw) {
    std::string shape = DrawShape(middle, random);
    if (draw == 10) return shape;
    // The history is one joined string. A 1 stands only at the ends of a shape, so a match cannot
    // straddle two stored shapes.
    if (memory.practiceShapeHistory.find(shape) != std::string::npos) continue;
    if (memory.practiceShapeHistory.size() > 1000) memory.practiceShapeHistory.clear();
    memory.practiceShapeHistory += shape;
    return shape;
  }
  return DrawShape(middle, random);
}

CpmNetwork BuildNetworkFromShape(const std::string& shape, GeneratorMemory& memory,
                                 const ProblemRequest& request, forms::RandomSource& random) {
  Builder b;
  const int length = static_cast<int>(shape.size());
  const bool secondCertificationQuestion = request.certification && request.question == 2;
  for (int k = 1; k <= length - 1; ++k) {
    const char x = shape[k - 1], y = shape[k];
    // The last stage but one gets no dummy, except in certification question 2. The first and last
    // stages never get one, by the test on x and y below, so elsewhere a dummy needs a shape of
    // five digits.
    if (k == length - 2) b.skipDummyOnce = !secondCertificationQuestion;
    b.stage(x, y, random);
    if (b.skipDummyOnce) {
      b.skipDummyOnce = false;
      continue;
    }
    int r = choice(random);
    // Certification question 2 is made to take a dummy at its first suitable stage; the flag then
    // blocks further ones until a new session is started.
    if (secondCertificationQuestion && !memory.secondQuestionDummy) r = 1;
    if (memory.secondQuestionDummy && request.question == 2) continue;
    if (r == 1 && x > '1' && y != '1') {
      // The dummy joins two nodes of the newest column, from the second up to the first, such as 5
      // to 4.
      b.dummy(b.front[1], b.front[0]);
      if (request.question == 2) memory.secondQuestionDummy = true;
    }
  }
  // The layout: columns left to right, nodes top to bottom.
  CpmNetwork& net = b.net;
  const bool many = net.nodeCount > 5;
  const float xf = request.xFactor, yf = request.yFactor;
  const std::int16_t step = toInt16((many ? 70 : 80) * xf);
  const std::int16_t firstX = toInt16((many ? 25 : 70) * xf);
  const std::array<double, 1> one{many ? 120.0 : 110.0};
  const std::array<double, 2> two{many ? 70.0 : 60.0, many ? 170.0 : 160.0};
  const std::array<double, 3> three{many ? 70.0 : 60.0, many ? 120.0 : 110.0, many ? 170.0 : 160.0};
  int index = 0;
  for (std::size_t column = 0; column < shape.size(); ++column) {
    const int size = shape[column] - '0';
    // Nodes were numbered column by column from the top, so one running index matches them to the
    // shape's digits.
    for (int row = 0; row < size && index < net.nodeCount; ++row, ++index) {
      const double y = size == 1 ? one[0] : size == 2 ? two[row] : three[row];
      net.nodes[index].x = static_cast<std::int16_t>(static_cast<int>(column) * step + firstX);
      net.nodes[index].y = toInt16(y * yf);
    }
  }
  return net;
}

GeneratedNetwork GenerateProblem(GeneratorMemory& memory, const ProblemRequest& request,
                                 forms::RandomSource& random) {
  GeneratedNetwork out;
  if (request.level != 0 && request.level != 1 && !request.certification) return out;
  out.shape = ChooseShape(memory, request, random);
  out.net = BuildNetworkFromShape(out.shape, memory, request, random);
  for (int i = 0; i < out.net.activityCount; ++i) {
    CpmActivity& a = out.net.activities[i];
    // Gives 2 to 16. The draw is made for dummies too, although their duration is 0.
    const int drawn = forms::RandomIndex(random, 15) + 2;
    a.duration = static_cast<std::int16_t>(network::isDummyName(a.name) ? 0 : drawn);
  }
  network::MeasurePaths(out.net);
  // A chain of n activities passes n + 1 nodes, and a dummy on the path adds one more: three
  // activities and a dummy make 5.
  out.criticalPathNodeCount = 1 + static_cast<int>(out.net.criticalActivities.size()) +
                              (out.net.criticalThroughDummy ? 1 : 0);
  return out;
}

}  // namespace pathanalysis
