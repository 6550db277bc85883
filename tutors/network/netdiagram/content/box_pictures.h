#pragma once
// The network pictures of the Tutor window's drawing box, drawn on any
// network surface: the problem's own network, the Work Area's diagram with
// the critical path, the student's diagram with the activities that break the
// precedence table in dark red, and the student's diagram with the first
// chosen path selected. The diagrams drawn are copies: the student's own
// selection is never changed by a page.

#include "tutors/network/lib/painter.h"
#include "tutors/network/lib/surface.h"
#include "tutors/network/netdiagram/content/step_pages.h"

namespace netdiagram::content {

void DrawBoxPicture(network::NetSurface& surface, const BoxRequest& request, const PageInputs& in,
                    const network::PainterPolicy& policy);

// The student's diagram with the nodes of `path` (letters, the dummy left
// out) selected besides the student's own selection, and the colours of the
// chosen-paths picture: an activity light red when both its nodes are
// selected (with triangles, only when the selection used its letter).
struct SelectedPicture {
  network::Network net;
  network::Colouring colouring;
};
SelectedPicture SelectedPathsPicture(const network::Network& drawing,
                                     const network::Selection& selection, const std::string& path);

}  // namespace netdiagram::content
