/*
 * Asks the X server which client windows are stacked on the root and where their frames lie, and
 * tests the border pixels of a screenshot for spots that differ from a given colour. stackingList
 * takes one snapshot, bottom to top, and framesAbove and managerCaughtUp work on it without asking
 * the server again. The rectangles framesAbove returns are of the kind bareEdge takes as covered.
 */
#include "platform/gui/backdrop_edge.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/gui/x_properties.h"

namespace platform::gui {
namespace {

// xcb hands out replies allocated with malloc that the caller must free; this pointer does so on
// every way out.
template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

// Whether the top-level window holding `id` (the manager's frame round a
// reparented client) is viewable.
bool frameViewable(xcb_connection_t* c, xcb_window_t root, xcb_window_t id) {
  // Climbs parent by parent to the last window below the root, in at most eight steps. If the
  // client itself hangs directly on the root, the climb ends with `top == id`: it has no frame.
  xcb_window_t top = id;
  for (int depth = 0; depth < 8; ++depth) {
    Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, top), nullptr),
                                       &std::free);
    if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE) break;
    top = tree->parent;
  }
  if (top == id) return false;
  Owned<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, top), nullptr), &std::free);
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A client window's frame and whether it is shown, asked of the X server.
StackedWindow windowOf(xcb_connection_t* c, xcb_window_t root, xcb_window_t id,
                       xcb_atom_t frameExtents) {
  StackedWindow w{.id = id};
  Owned<xcb_get_window_attributes_reply_t> attributes(
      xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
  Owned<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
  Owned<xcb_translate_coordinates_reply_t> origin(
      xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, root, 0, 0), nullptr),
      &std::free);
  // A window can be destroyed after the list was read. Its entry then keeps the id, an empty frame
  // and both flags false, so framesAbove and managerCaughtUp pass over it.
  if (!attributes || !geometry || !origin) return w;
  w.shown = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
  w.frameShown = w.shown || frameViewable(c, root, id);
  w.frame = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
  // What the manager adds: left, right, top and bottom.
  const QByteArray extents = x11::property(c, id, frameExtents, XCB_ATOM_CARDINAL);
  // With extents 2, 2, 20, 2, a client at (100, 100) of 300 x 200 gets a frame at (98, 80) of 304
  // x 222.
  if (extents.size() == 4 * static_cast<int>(sizeof(std::uint32_t))) {
    std::uint32_t e[4];
    std::memcpy(e, extents.constData(), sizeof e);
    w.frame.adjust(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]),
                   static_cast<int>(e[3]));
  }
  return w;
}

}  // namespace

std::vector<StackedWindow> stackingList() {
  xcb_connection_t* c = x11::connection();
  if (c == nullptr) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  if (screen == nullptr) return {};
  const QByteArray ids =
      x11::property(c, screen->root, x11::atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
  const xcb_atom_t frameExtents = x11::atom(c, "_NET_FRAME_EXTENTS");
  std::vector<StackedWindow> list;
  for (qsizetype at = 0; at + 4 <= ids.size(); at += 4) {
    xcb_window_t id;
    std::memcpy(&id, ids.constData() + at, sizeof id);
    list.push_back(windowOf(c, screen->root, id, frameExtents));
  }
  return list;
}

std::vector<QRect> framesAbove(const std::vector<StackedWindow>& stacking, std::uint32_t window) {
  std::vector<QRect> frames;
  bool above = false;
  for (const StackedWindow& w : stacking) {
    // Tested before the id is compared, so the window's own frame is not taken as lying above it.
    if (above && w.shown) frames.push_back(w.frame);
    if (w.id == window) above = true;
  }
  return frames;
}

bool managerCaughtUp(const std::vector<StackedWindow>& stacking) {
  for (const StackedWindow& w : stacking)
    if (!w.shown && w.frameShown) return false;
  return true;
}

BareEdge bareEdge(const QImage& shot, const QColor& ground, const std::vector<QRect>& covered) {
  BareEdge bare;
  auto look = [&](int x, int y) {
    for (const QRect& r : covered)
      if (r.contains(x, y)) return;
    // The count goes up only for a differing pixel, and `first` keeps the earliest one found.
    if (shot.pixelColor(x, y) != ground && bare.points++ == 0) bare.first = QPoint(x, y);
  };
  for (int x = 0; x < shot.width(); x += 4) {
    look(x, 0);
    look(x, shot.height() - 1);
  }
  for (int y = 0; y < shot.height(); y += 4) {
    look(0, y);
    look(shot.width() - 1, y);
  }
  return bare;
}

}  // namespace platform::gui
