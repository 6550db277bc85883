#pragma once
// The p-chart tutor's content slot: its lecture (with the demonstration's
// example grid "Tutor4.SS", read when the program starts), its hint,
// solution, explanation and information pages, and its demonstration. The
// definition (pchart_tutor.h) makes the pieces once, through MakeContent,
// which the tutor's content library defines.

#include <memory>

namespace controlchart {
class PageContent;
struct Problem;
}  // namespace controlchart

namespace controlchart::tutorwin {
class TutorPages;
class DemoScript;
}  // namespace controlchart::tutorwin

namespace controlchart::pchart {

class PChartProfile;

class ContentPieces {
 public:
  virtual ~ContentPieces() = default;
  // The lecture; its ExampleFileName() is the grid file checked at start-up.
  virtual const PageContent& Lecture() const = 0;
  virtual const tutorwin::TutorPages& TutorPages() const = 0;
  virtual const tutorwin::DemoScript& Demo() const = 0;
  virtual const Problem& DemoProblem() const = 0;
};

// The pieces for the tutor's profile (kept alive by the definition).
std::unique_ptr<ContentPieces> MakeContent(const PChartProfile& profile);

}  // namespace controlchart::pchart
