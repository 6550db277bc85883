#pragma once
// pathanalysis' pages are data in the family's page format (the lecture,
// hints, solutions, Explain Error and the demonstration's screens, built from
// the problem's numbers), printed through the family's printer; this names
// the format's pieces here and numbers the tutor's drawings.

#include "tutors/network/lib/page_lines.h"

namespace pathanalysis::content {

using network::pages::At;
using network::pages::AtSlot;
using network::pages::Blank;
using network::pages::Col;
using network::pages::DrawingAt;
using network::pages::DrawPlace;
using network::pages::Heading;
using network::pages::Indented;
using network::pages::InFace;
using network::pages::Ink;
using network::pages::kBlack;
using network::pages::kBlue;
using network::pages::kCourier;
using network::pages::kCyan;
using network::pages::kDarkBlue;
using network::pages::Keep;
using network::pages::kLightRed;
using network::pages::kMagenta;
using network::pages::kMarginSlot;
using network::pages::kPureRed;
using network::pages::kSans;
using network::pages::kSerif;
using network::pages::L;
using network::pages::Line;
using network::pages::Page;
using network::pages::PageDrawing;
using network::pages::PageLines;
using network::pages::PageText;
using network::pages::PlacedRun;
using network::pages::T;
using network::pages::U;

// The drawings of the pages: the lecture's example networks drawn on the
// page, and the problem's network in the drawing box (the critical path,
// the student's choice, the backwards graph).
namespace Drawing {
inline constexpr PageDrawing None = network::pages::kNoDrawing;
inline constexpr PageDrawing CriticalPathExample{1};
inline constexpr PageDrawing TimesForward{2};
inline constexpr PageDrawing TimesBackward{3};
inline constexpr PageDrawing BoxCriticalPath{4, true};
inline constexpr PageDrawing BoxStudentSelection{5, true};
inline constexpr PageDrawing BoxBackwards{6, true};
}  // namespace Drawing

}  // namespace pathanalysis::content
