#include "tutors/network/threepoint/engine/problem_tables.h"

#include "tutors/network/lib/precedence.h"

namespace threepoint {

std::string PrecedesText(const GeneratedProblem& problem, int activity) {
  const auto& net = problem.network();
  if (activity < 0 || activity >= net.activityCount) return {};
  const auto& a = net.activities[static_cast<std::size_t>(activity)];
  if (network::IsDummyName(a.name)) return network::ToLower(network::DummySuccessorText(net, ", "));
  return network::ProblemPrecedesText(net, activity, ", ");
}

std::string OmpText(const GeneratedProblem& problem, int activity) {
  const auto& net = problem.network();
  if (activity < 0 || activity >= net.activityCount) return {};
  const auto& a = net.activities[static_cast<std::size_t>(activity)];
  return std::to_string(a.optimistic) + "-" + std::to_string(a.mostLikely) + "-" +
         std::to_string(a.pessimistic);
}

TableRows ProblemTable(const GeneratedProblem& problem, int currentStep, bool withEstimates) {
  TableRows rows;
  std::vector<std::string> heading{"Activity", "Precedes"};
  if (withEstimates) heading.emplace_back("O-M-P");
  rows.push_back(heading);
  const auto& net = problem.network();
  const bool drawing = currentStep <= 1;
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    if (drawing && network::IsDummyName(a.name)) continue;
    std::vector<std::string> row{network::ToLower(a.name), PrecedesText(problem, i)};
    if (withEstimates) row.push_back(OmpText(problem, i));
    rows.push_back(row);
  }
  return rows;
}

TableRows ArcsTable(const GeneratedProblem& problem) {
  TableRows arcs{{"Activity", "From", "To"}};
  const auto& net = problem.network();
  for (int i = 0; i < net.activityCount; ++i) {
    const auto& a = net.activities[static_cast<std::size_t>(i)];
    arcs.push_back({network::ToLower(a.name), std::to_string(a.from), std::to_string(a.to)});
  }
  return arcs;
}

}  // namespace threepoint
