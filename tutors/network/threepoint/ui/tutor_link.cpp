/*
 * Serves the Tutor window from the program's live state: it reports the open step, paints networks
 * and grids, and locks the other windows while the Tutor window is up. The window calls in through
 * the host methods, from Opening to Closed. Some calls also change state shared with the work
 * area: step 1's solution overwrites the student's drawing, and Explain puts it back from the copy
 * held by the question flow.
 */
#include "tutors/network/threepoint/ui/tutor_link.h"

#include "shell/frame/state.h"
#include "tutors/network/lib/canvas_surface.h"
#include "tutors/network/lib/geometry.h"
#include "tutors/network/lib/painter.h"
#include "tutors/network/threepoint/content/explain_facts.h"
#include "tutors/network/threepoint/content/explain_print.h"
#include "tutors/network/threepoint/engine/answer_grid.h"
#include "tutors/network/threepoint/ui/answer_window.h"
#include "tutors/network/threepoint/ui/grid_view.h"
#include "tutors/network/threepoint/ui/main_window.h"
#include "tutors/network/threepoint/ui/threepoint_app.h"
#include "tutors/network/threepoint/ui/work_window.h"

namespace threepoint::ui {
namespace {

// The explanation's picture of stray nodes: every activity plain, a selected
// node that no selected activity starts or ends at in the highlight colour.
network::Colouring StrayColouring(const network::Network& net, const network::Selection& sel) {
  // Both lambdas outlive this call and the node one keeps references, so the network and the
  // selection must live as long as the colouring. With nodes 1, 2 and 5 selected and only activity
  // 1-2 selected, node 5 alone is highlighted.
  network::Colouring c;
  c.activity = [](int) { return network::kColourActivity; };
  c.node = [&net, &sel](int i) {
    const network::NetNode& node = net.nodes[static_cast<std::size_t>(i)];
    if (node.selected != 1) return network::kColourNode;
    for (int a = 0; a < net.activityCount; ++a) {
      const network::NetActivity& act = net.activities[static_cast<std::size_t>(a)];
      // Activities name their ends by node number, not by index in the node table.
      if ((act.from == node.number || act.to == node.number) && sel.IsActivitySelected(net, a))
        return network::kColourNode;
    }
    return network::kColourHighlight;
  };
  return c;
}

}  // namespace

// The window receives its host while this object is still being built; app_ is declared first and
// so is already set.
TutorLink::TutorLink(ThreePointTutor& app) : app_(app), window_(*this) {}

void TutorLink::OpenLecture() { window_.OpenFromTutorButton(); }
void TutorLink::OpenExplanation() { window_.OpenFromWrongBox(); }

int TutorLink::Mode() const { return shell::SessionModeNumber(app_.session.cycle.mode()); }

// Built anew on each call, so the window gets the part and item open at that moment. The problem
// is passed by pointer and stays the program's.
content::StepInputs TutorLink::Step() const {
  const FlowState& f = app_.flow().State();
  return {&app_.problem,
          app_.session.currentStep,
          f.stepPart,
          f.stepItem,
          app_.flow().View().itemLabel,
          app_.layoutClass(),
          app_.session.cycle.question()};
}

forms::Form* TutorLink::MainWindow() { return &app_.frmMDI(); }

void TutorLink::Opening() {
  // Set before the locking, so anything the locking sets off already sees Up() as true.
  up_ = true;
  app_.DisableControls();
  // The work area is locked behind the window. The main window keeps only
  // its menus and tool bar off: disabling the window itself would disable
  // the Tutor window it owns along with it.
  app_.DisableChildForms();
}

void TutorLink::SolutionShown() {
  app_.flow().SolutionViewed();
  if (app_.frmWork().IsLoaded()) app_.frmWork().ShowStep();
  // Comes last so that the menus and tool bar are off on return, whatever redisplaying the step
  // did to them.
  app_.DisableControls();
}

void TutorLink::WorkAreaPaths() { SolutionShown(); }
void TutorLink::WorkAreaCritical() { SolutionShown(); }

void TutorLink::DrawNetwork(forms::PictureBox& box, content::NetworkPicture picture) {
  const GeneratedProblem& p = app_.problem;
  const network::Network& net = p.network();
  network::Colouring colouring;
  int nodeColour = network::kColourNode;
  switch (picture) {
    case content::NetworkPicture::Problem:
      // Step 1's solution puts the problem's network in the drawing tables.
      network::ClearNetwork(app_.drawing);
      // The student's precedence has to be rebuilt after the tables are replaced, or it would
      // still describe the old diagram.
      network::LoadNetwork(net, app_.drawing);
      app_.RebuildStudentPrecedence();
      nodeColour = 13;
      break;
    case content::NetworkPicture::Path:
      // The first path serves as the example; with no paths the colouring keeps its default.
      if (p.paths.count > 0) colouring = network::PathColouring(net, p.paths.withDummy[0]);
      break;
    case content::NetworkPicture::Critical:
      // A negative index means there is no critical path to colour.
      if (p.criticalIndex >= 0)
        colouring = network::PathColouring(
            net, p.paths.withDummy[static_cast<std::size_t>(p.criticalIndex)]);
      break;
  }
  // Checked after the switch, so the drawing tables are replaced even when the box has no canvas.
  if (box.canvas() == nullptr) return;
  network::CanvasSurface surface(*box.canvas());
  // The namespace is needed: the bare name would find this class's own member. The same holds in
  // NetworkFoot.
  network::DrawNetwork(surface, net, nodeColour, app_.Policy().painter, colouring);
  box.Refresh();
}

double TutorLink::NetworkFoot(forms::PictureBox& box, content::NetworkPicture) {
  // Every picture is the problem's network, whose nodes stand where it has them.
  const double radius = app_.Policy().painter.nodeRadius * shell::state().XFactor;
  return network::NetworkFoot(app_.problem.network(), radius, box.TextHeight());
}

void TutorLink::FillActivityGrid(forms::Spread& grid) {
  // The solution goes into a local grid, leaving the one in the flow's view as the student filled
  // it.
  AnswerGrid g = ActivityGrid(app_.problem);
  WriteGridSolution(g, app_.problem, 2, 0);
  ShowAnswerGrid(grid, g);
}

void TutorLink::Explain(content::TutorWindow& w) {
  const ExplainInputs& e = app_.flow().Explanation();
  network::Network& drawing = app_.drawing;
  const int step = app_.session.currentStep;
  if (step == 1) {
    // The step-1 solution may have put the problem's network in the
    // drawing tables: the student's diagram comes back first.
    w.Draw_Area.Cls();
    // This must precede gathering the facts and building the scene, since both point at these same
    // tables.
    drawing = e.savedDrawing;
    app_.RebuildStudentPrecedence();
  }
  // Saved flags are matched to nodes by position, so they are put back only when the counts agree;
  // six flags for seven nodes are left unused.
  if ((step == 3 || step == 5) &&
      e.savedSelection.size() == static_cast<std::size_t>(drawing.nodeCount))
    for (std::size_t n = 0; n < e.savedSelection.size(); ++n)
      drawing.nodes[n].selected = e.savedSelection[n];

  const explain::ExplainFacts facts = content::GatherExplainFacts(
      {&app_.session, &app_.flow().State(), &e, &app_.problem, &drawing});
  explain::ExplainScene scene;
  scene.network = &drawing;
  scene.painter = app_.Policy().painter;
  scene.selection = app_.SelectionColouring();
  scene.selectionStrays = StrayColouring(drawing, app_.selection);
  scene.placeArea = [&w](double left, double top) { w.PlaceDrawArea(left, top); };
  explain::PrintExplanation(w.Page(), w.Draw_Area, facts, scene,
                            [&w](double x, double y, const explain::CurveRequest& c) {
                              w.DrawCurve(x, y, {c.left, c.middle, c.right}, c.z1, c.z2,
                                          {c.leftLabel, c.middleLabel, c.rightLabel});
                            });
  // The work area shows the same drawing, whose nodes or selection flags may just have been put
  // back.
  if (app_.frmWork().IsLoaded()) app_.frmWork().Redraw();
}

void TutorLink::Closed() {
  // Cleared first, so code run by TutorClosed sees the window as down.
  up_ = false;
  app_.TutorClosed();
}

}  // namespace threepoint::ui
