#pragma once
// The example networks the lecture draws on the Tutor window itself: the
// ten-activity network of the critical-path pages and the four-activity
// network with a dummy, forwards or backwards, of the times pages, on the
// page surface of the window.

#include <QRectF>
#include <string>
#include <vector>

#include "shell/pages/page_surface.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/pathanalysis/content/page_lines.h"

namespace pathanalysis::content {

// A node: a light magenta circle of radius 10 x XFactor with its label in white.
void DrawExampleNode(shell::PageSurface& w, double x, double y, const std::string& label);
// An arc with its arrowhead at (x2, y2) (`forward`) or at (x1, y1), its letter
// and, for a two-character label ("a3"), the duration under it; the dummy
// ("dummy") dotted and without a label. The labels keep clear of the arc and
// of the drawing's `otherLines`.
void DrawExampleActivity(shell::PageSurface& w, const std::string& label, double x1, double y1,
                         double x2, double y2, bool forward,
                         const std::vector<network::Segment>& otherLines = {});
// Each returns the part of the page its nodes cover.
QRectF DrawTimesExample(shell::PageSurface& w, double x, double y, bool forward);
QRectF DrawCriticalPathExample(shell::PageSurface& w, double x, double y);

// The drawing of a lecture page at its anchor; returns the part of the page
// it covers (its nodes and labels).
QRectF DrawLectureExample(shell::PageSurface& w, PageDrawing kind, double x, double y);

}  // namespace pathanalysis::content
