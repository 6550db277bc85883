/*
 * Puts an explanation on the tutor window: text goes to the page surface, pictures to the drawing
 * area and curves to a hook supplied by the caller. PrintExplanation wraps these in a sink for the
 * length of one call and hands it to ExplainError, which decides what is printed. The print
 * position, font and colour belong to the page and carry over from one sink call to the next, so
 * the order of calls shapes the result. The sample network is built from fixed tables and can also
 * be drawn without a sink.
 */
#include "tutors/network/threepoint/content/explain_print.h"

#include <cmath>

#include "platform/forms/app.h"
#include "platform/forms/types.h"
#include "shell/frame/state.h"
#include "shell/pages/page_surface.h"
#include "tutors/network/lib/canvas_surface.h"

namespace threepoint::explain {
namespace {

// The sample network: two chains of four activities between node 1 and node 8.
struct SampleNode {
  int number, x, y;
};
// The start node must stay first and the end node last: DrawSampleNetwork takes the places of the
// marks from entries 0 and 7.
constexpr SampleNode kSampleNodes[] = {{1, 50, 100},  {2, 100, 50}, {3, 100, 150}, {4, 150, 50},
                                       {5, 150, 150}, {6, 200, 50}, {7, 200, 150}, {8, 250, 100}};
struct SampleActivity {
  const char* name;
  int from, to;
};
// The letters alternate between the chains: A, C, E, G run along the top and B, D, F, H along the
// bottom.
constexpr SampleActivity kSampleActivities[] = {{"A", 1, 2}, {"B", 1, 3}, {"C", 2, 4}, {"D", 3, 5},
                                                {"E", 4, 6}, {"F", 5, 7}, {"G", 6, 8}, {"H", 7, 8}};

network::Network SampleNetwork() {
  network::Network net;
  for (const SampleNode& n : kSampleNodes)
    net.appendNode({static_cast<std::int16_t>(n.number), static_cast<std::int16_t>(n.x),
                    static_cast<std::int16_t>(n.y), 0});
  for (const SampleActivity& a : kSampleActivities) {
    network::NetActivity act;
    act.name = a.name;
    act.status = 1;
    act.from = static_cast<std::int16_t>(a.from);
    act.to = static_cast<std::int16_t>(a.to);
    net.appendActivity(act);
  }
  return net;
}

// "start" and "node" over a line from the start node, "end" and "node" over
// one from the end node.
void StartEndMarks(forms::PictureBox& area, double xs, double ys, double xe, double w, double h,
                   bool sample) {
  // Position and colour are set anew for each word, so none depends on where the line or word
  // before it left them.
  auto text = [&](double x, double y, const char* t) {
    area.CurrentX(x);
    area.CurrentY(y);
    area.ForeColor(forms::vbBlack);
    area.PrintPart(t);
  };
  // The sample has fixed coordinates, so fixed offsets do and w and h are not read. With the start
  // node at (50, 100) the line runs from (40, 100) to (0, 70) and "start" is printed at (0, 45).
  if (sample) {
    area.Line(xs - 10, ys, xs - 50, ys - 30, forms::vbBlack);
    text(xs - 50, ys - 55, "start");
    text(xs - 50, ys - 45, "node");
    area.Line(xe + 10, ys, xe + 50, ys - 30, forms::vbBlack);
    text(xe + 40, ys - 55, "end");
    text(xe + 40, ys - 45, "node");
    return;
  }
  // For other networks the offsets follow the size of a letter, so the marks grow with the font.
  // With w = 8 and h = 13 the line starts 8 left of the node's centre and ends 16 left and 26 up.
  area.Line(xs - w, ys, xs - 2 * w, ys - 2 * h, forms::vbBlack);
  text(xs - 2.5 * w, ys - 4 * h, "start");
  text(xs - 2.5 * w, ys - 3.3 * h, "node");
  area.Line(xe + w, ys, xe + 2 * w, ys - 2 * h, forms::vbBlack);
  text(xe + 2.5 * w, ys - 4 * h, "end");
  text(xe + 2.5 * w, ys - 3.3 * h, "node");
}

class WindowSink final : public ExplainSink {
 public:
  WindowSink(shell::PageSurface& page, forms::PictureBox& area, const ExplainScene& scene,
             const CurveHook& curve)
      : page_(page), area_(area), scene_(scene), curve_(curve) {}

  void ClearText() override { page_.Cls(); }
  // Column 0 prints on from the present position. Black is set back afterwards because
  // UnderlinedPart chooses no colour of its own.
  void Part(int column, const std::string& text, forms::Color colour) override {
    if (column > 0) page_.Tab(column);
    page_.Color(forms::toQColor(colour));
    page_.Print(text);
    page_.Color(forms::toQColor(kBlack));
  }
  void PartAtX(double x, const std::string& text, forms::Color colour) override {
    page_.X(x);
    Part(0, text, colour);
  }
  // The column is reached before the font changes, and the character is then printed with column 0
  // so that it stays there.
  void SymbolPart(int column, const std::string& font, int code, forms::Color colour) override {
    const std::string name = page_.CurrentFont().name;
    if (column > 0) page_.Tab(column);
    page_.FontName(font);
    Part(0, std::string(1, static_cast<char>(code)), colour);
    // If the page already stood in the symbol font, setting that name back would leave the
    // following text in symbols, so a plain text font is chosen instead.
    page_.FontName(name == font ? "MS Sans Serif" : name);
  }
  void UnderlinedPart(const std::string& text) override {
    page_.Underline(true);
    page_.Print(text);
    page_.Underline(false);
  }
  void EndLine() override { page_.EndLine(); }
  void Bold(bool on) override { page_.Bold(on); }
  double CurrentX() const override { return page_.X(); }
  double CurrentY() const override { return page_.Y(); }
  // This also returns to the left edge, whereas Down keeps the x position.
  void SetY(double y) override { page_.MoveTo(0, y); }
  void Down(double pixels) override { page_.Y(page_.Y() + pixels); }
  double TextWidth(const std::string& text) const override { return page_.TW(text); }
  float XFactor() const override { return shell::state().XFactor; }
  float YFactor() const override { return shell::state().YFactor; }

  void HideDrawArea() override { area_.Visible(false); }

  void ShowPicture(Picture picture, int left, int top, const std::string& letters) override {
    // The explanation gives the box's place in design pixels.
    const shell::ShellState& s = shell::state();
    // A negative left means that the box keeps its place across, and -1 is passed on to say so; a
    // negative top is replaced at once by the present top. With an XFactor of 1.5, a left of 100
    // becomes 150.
    const double x = left >= 0 ? left * s.XFactor : -1;
    const double y = top >= 0 ? top * s.YFactor : area_.Top();
    // A placeArea hook receives the -1 as it is and has to handle it; without a hook the present
    // left is put in here.
    if (scene_.placeArea) {
      scene_.placeArea(x, y);
    } else {
      area_.Move(x >= 0 ? x : area_.Left(), y);
    }
    area_.Cls();
    area_.Visible(true);
    // The sample needs no network from the scene, so it is drawn before the test for one.
    if (picture == Picture::SampleNetwork) {
      DrawSampleNetwork(area_, scene_.painter);
      return;
    }
    // The box has been cleared and shown by now, so without a network or canvas it stays blank.
    if (scene_.network == nullptr || area_.canvas() == nullptr) return;
    const network::Network& net = *scene_.network;
    network::CanvasSurface surface(*area_.canvas());
    switch (picture) {
      case Picture::StudentNetwork: {
        network::Colouring marked;
        marked.activity = [&net, letters](int i) {
          const std::string& name = net.activities[static_cast<std::size_t>(i)].name;
          // Only one-letter names can match, which keeps "dummy" from being marked for a D and an
          // empty name from being indexed. With letters "BD", an activity "d" gets palette colour
          // 4, dark red.
          const bool listed =
              name.size() == 1 && letters.find(network::ToUpper(name)[0]) != std::string::npos;
          return listed ? 4 : network::kColourActivity;
        };
        network::DrawNetwork(surface, net, network::kColourNode, scene_.painter, marked);
        break;
      }
      case Picture::Selection:
      case Picture::StartEndMarks:
        network::DrawNetwork(surface, net, network::kColourNode, scene_.painter, scene_.selection);
        break;
      case Picture::SelectionStrays:
        network::DrawNetwork(surface, net, network::kColourNode, scene_.painter,
                             scene_.selectionStrays);
        break;
      case Picture::SampleNetwork:
        break;
    }
    // The marks go on after the network so that they lie on top. They use the first and last
    // entries of the node table, and the count is tested because an empty table has no last entry.
    if (picture == Picture::StartEndMarks && net.nodeCount > 0) {
      const auto& first = net.nodes[0];
      const auto& last = net.nodes[static_cast<std::size_t>(net.nodeCount - 1)];
      StartEndMarks(area_, first.x, first.y, last.x, area_.TextWidth("X"), area_.TextHeight("X"),
                    false);
    }
  }

  void Curve(double x, forms::Color left, forms::Color middle, forms::Color right, float z1,
             float z2, const std::string& leftLabel, const std::string& middleLabel,
             const std::string& rightLabel) override {
    // The height is kept because the hook may move the print position while drawing. Printing then
    // goes on at the left edge at the unrounded height, with or without a hook; moving below the
    // curve is left to the caller.
    const double y = page_.Y();
    if (curve_)
      curve_(std::round(x), std::round(y),
             {left, middle, right, z1, z2, leftLabel, middleLabel, rightLabel});
    page_.MoveTo(0, y);
  }

 private:
  shell::PageSurface& page_;
  forms::PictureBox& area_;
  const ExplainScene& scene_;
  const CurveHook& curve_;
};

}  // namespace

void DrawSampleNetwork(forms::PictureBox& area, const network::PainterPolicy& painter) {
  area.Cls();
  if (area.canvas() == nullptr) return;
  const network::Network sample = SampleNetwork();
  network::CanvasSurface surface(*area.canvas());
  network::DrawNetwork(surface, sample, network::kColourNode, painter);
  // The two zeros stand for the letter size, which the sample's marks do not use.
  StartEndMarks(area, kSampleNodes[0].x, kSampleNodes[0].y, kSampleNodes[7].x, 0, 0, true);
}

void PrintExplanation(shell::PageSurface& page, forms::PictureBox& drawArea,
                      const ExplainFacts& facts, const ExplainScene& scene,
                      const CurveHook& curve) {
  // The sink keeps references to all four arguments, which is sound because it ends with this
  // call.
  WindowSink sink(page, drawArea, scene, curve);
  ExplainError(facts, sink);
}

}  // namespace threepoint::explain
