#pragma once
// Explain Error printed on the tutor window: the text through the window's
// page surface (tab columns of its font, palette colours), the pictures in
// its drawing area with the network painter, the curves through the tutor
// window's curve tool.

#include <functional>
#include <string>

#include "platform/forms/picturebox.h"
#include "tutors/network/lib/model.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/threepoint/content/explain.h"

namespace shell {
class PageSurface;
}

namespace threepoint::explain {

// What the pictures show: the student's drawing (step 1) or the problem's
// network with the student's selection (steps 3 and 5), and their colours.
struct ExplainScene {
  const network::Network* network = nullptr;
  network::PainterPolicy painter;
  network::Colouring selection;        // the selection, no node marked as a stray
  network::Colouring selectionStrays;  // selected nodes no selected activity touches marked
  // Moves the drawing box to (left, top) pixels, a negative one keeping the
  // box's own; the window's rule keeps the box inside its client area. With
  // none the box moves there as given.
  std::function<void(double left, double top)> placeArea;
};

// A shaded curve the explanation asks for, its base line's left end at (x, y) pixels.
struct CurveRequest {
  forms::Color left = kWhite, middle = kWhite, right = kWhite;
  float z1 = -4, z2 = 4;
  std::string leftLabel = "0", middleLabel = "0", rightLabel = "0";
};
using CurveHook = std::function<void(double x, double y, const CurveRequest& curve)>;

// Prints the explanation of `facts` on the tutor window's page (pixels) with
// its drawing area `drawArea`; curves go through `curve`.
void PrintExplanation(shell::PageSurface& page, forms::PictureBox& drawArea,
                      const ExplainFacts& facts, const ExplainScene& scene, const CurveHook& curve);

// The sample network of the "not a path" explanation with its start and end
// marks (drawing-area pixels, unscaled).
void DrawSampleNetwork(forms::PictureBox& area, const network::PainterPolicy& painter);

}  // namespace threepoint::explain
