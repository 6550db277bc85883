#pragma once
// The fixed networks of pathanalysis' teaching: the demonstration's sample
// problem (a-f, critical path a-c-e), the lecture's critical-path example
// (ten activities, four paths) and the lecture's times example (a-d and a
// dummy), each scheduled by the network library, and the sums the pages
// print ("10 + 11 + 7 = 28").

#include <string>
#include <string_view>
#include <vector>

#include "tutors/network/lib/model.h"
#include "tutors/network/lib/paths.h"

namespace pathanalysis::content {

// A fixed network with its paths and schedule.
struct Example {
  network::Network net;
  network::PathSet paths;
  std::string criticalActivities;  // upper case, table order
  int projectLength = 0;
};

// The demonstration's sample problem; node places in draw-area pixels at the
// design size, each multiplied by the factors and rounded.
Example DemoExample(float xFactor = 1, float yFactor = 1);
// The six lines of the demonstration's story after its first line, and the first.
std::vector<std::string> DemoProblemLines();

// The lecture's first example: a 15, b 12, c 6, d 5, e 3, f 8, g 8, h 9, i 7, j 14.
Example CriticalPathExample();
// The lecture's times example: a 3, b 4, c 6, d 5 and the dummy.
Example TimesExample();

// The whole durations of a text's letters ("z" the dummy), in order; -1 for
// a letter the table lacks.
std::vector<int> Durations(const network::Network& net, std::string_view letters);
// "15 + 12 + 8 = 35": the durations joined by `plus`, then `equals` and their sum.
std::string SumText(const network::Network& net, std::string_view letters,
                    std::string_view plus = " + ", std::string_view equals = " = ");
// The letters joined by a separator ("a - b - f").
std::string JoinLetters(std::string_view letters, std::string_view separator);

// The activity of that letter (case-blind), nullptr when absent.
const network::NetActivity* Find(const network::Network& net, std::string_view letter);

}  // namespace pathanalysis::content
