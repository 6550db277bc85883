/*
 * Turns mouse and keyboard gestures into changes of the drawing, asking the host for values and
 * telling it of refusals. A press, or the first Enter, goes through startGesture, which records
 * what lies under the point; the release, or the second Enter, reaches finish, which hands over to
 * the method of the current tool. That method makes its checks first and calls snapshot just
 * before it changes objects, so a refused or cancelled gesture leaves both the drawing and the
 * Undo step as they were. The steps share the drag fields, where 0 in selected, linkFrom or linkTo
 * means no object.
 */
#include "tutors/reliable/engine/drawing_editor.h"

#include <cmath>

#include "tutors/reliable/engine/session.h"

namespace reliable {

namespace {

constexpr const char* kNotNumber =
    "The reliability you entered is not a number.  You should enter a number which is between 0 "
    "and 1 (inclusive).";
constexpr const char* kInvalid =
    "The reliability you entered is invalid.  You should enter a number which is between 0 and 1 "
    "(inclusive).";
constexpr const char* kSameObject = "You can't connect the same components or backups.";

// An answer of nothing but spaces comes out empty, which the callers treat as a cancelled dialog.
// Leading spaces stay.
std::string TrimRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// The cross-hair is not reset, so it stays where the last problem left it.
void DrawingEditor::Reset() {
  objects.clear();
  undoObjects.clear();
  undoAvailable = false;
  tool = kNoTool;
  previousTool = kNoTool;
  clearDrag();
}

void DrawingEditor::clearDrag() {
  dragging = false;
  start = pointer = {};
  linkFrom = linkTo = selected = 0;
  editSwitchSlot = -1;
  tooCloseCount = 0;
}

// Call it after the last check and before the change. It overwrites the one stored drawing, so
// calling it for an edit that is then refused would lose the earlier Undo step.
void DrawingEditor::snapshot() {
  undoObjects = objects;
  undoAvailable = true;
}

ToolStates DrawingEditor::States() const {
  ToolStates t;
  const int n = static_cast<int>(objects.size());
  t.enabled[kComponent] = t.enabled[kBackUp] = true;
  t.enabled[kMove] = t.enabled[kEdit] = t.enabled[kErase] = n >= 1;
  t.enabled[kSwitch] = t.enabled[kLine] = n >= 2;
  t.clear = n >= 1;
  t.enabled[kUndo] = undoAvailable;
  return t;
}

void DrawingEditor::ChooseTool(int t) {
  // Choosing the current tool again keeps a gesture that is under way; another choice drops it.
  // Undo acts at once and leaves tool and previousTool unchanged.
  if (t == tool && t != kUndo) return;
  clearDrag();
  if (t == kUndo) {
    Undo();
    return;
  }
  previousTool = tool;
  tool = t;
}

void DrawingEditor::Undo() {
  if (!undoAvailable) return;
  // The undone drawing lands in undoObjects, but with undoAvailable off it can't be swapped back,
  // and the next snapshot overwrites it.
  std::swap(objects, undoObjects);
  undoAvailable = false;
  clearDrag();
}

void DrawingEditor::Clear() {
  undoObjects = objects;
  undoAvailable = true;
  objects.clear();
  clearDrag();
}

void DrawingEditor::startGesture(double x, double y) {
  start = pointer = {x, y};
  editSwitchSlot = -1;
  const std::vector<int> found = FindObjectsAt(objects, x, y);
  switch (tool) {
    case kMove:
      dragging = !found.empty();
      selected = found.empty() ? 0 : found.front();
      break;
    case kSwitch:
    case kLine:
      // A link gesture goes on even from an empty spot: linkFrom is then 0 and finishLink asks for
      // both Ids.
      linkFrom = found.empty() ? 0 : found.front();
      linkTo = 0;
      dragging = true;
      break;
    case kEdit:
      // An object under the point wins over a switch. The slot stays -1 for an object, which is
      // how finishEdit tells the two apart.
      if (!found.empty()) {
        selected = found.front();
        dragging = true;
      } else {
        const SwitchHit hit = FindSwitchAt(objects, x, y, textWidth, textHeight);
        selected = hit.id;
        editSwitchSlot = hit.slot;
        dragging = hit.id != 0;
      }
      break;
    case kErase:
      dragging = true;
      break;
    default:
      break;
  }
}

void DrawingEditor::Press(int button, double x, double y) {
  if (button == 2) {
    // The right button cancels a link, an edit or an erase (not a move).
    if (dragging && tool != kMove) {
      // With dragging off, the release that follows does nothing for these tools.
      dragging = false;
      linkFrom = linkTo = selected = 0;
    }
    return;
  }
  startGesture(x, y);
}

void DrawingEditor::Drag(double x, double y) {
  pointer = {std::clamp(x, 0.0, kAreaWidth), std::clamp(y, 0.0, kAreaHeight)};
}

// Links and Erase clear dragging here, but Edit must reach finish with it still set, because
// finishEdit tests it. finishMove goes by selected instead.
void DrawingEditor::Release(int button, double x, double y) {
  Drag(x, y);
  if (tool == kSwitch || tool == kLine) {
    if (!dragging) return;
    const std::vector<int> found = FindObjectsAt(objects, pointer.x, pointer.y);
    linkTo = found.empty() ? 0 : found.front();
    dragging = false;
  } else if (tool == kErase) {
    if (!dragging) return;
    dragging = false;
  }
  (void)button;
  finish();
}

void DrawingEditor::Key(int key) {
  if (key == 27) {
    if (dragging && tool != kMove) {
      dragging = false;
      linkFrom = linkTo = selected = 0;
    }
    return;
  }
  // Each arrow moves the cross by 60 units if there is room. From y = 585 the up key works nine
  // times, down to 45; the tenth press fails 45 - 100 > 0 and beeps.
  if (key >= 37 && key <= 40) {
    bool moved = false;
    if (key == 37 && cross.x - 100 > 0) cross.x -= 60, moved = true;
    if (key == 39 && cross.x + 150 < kAreaWidth) cross.x += 60, moved = true;
    if (key == 38 && cross.y - 100 > 0) cross.y -= 60, moved = true;
    if (key == 40 && cross.y + 150 < kAreaHeight) cross.y += 60, moved = true;
    if (!moved) host_.Beep();
    if (dragging) pointer = cross;
    return;
  }
  if (key != 13) return;
  // Placing needs a single Enter, since it has no starting point to record.
  if (tool == kComponent || tool == kBackUp) {
    pointer = cross;
    finish();
    return;
  }
  if (dragging) {
    pointer = cross;
    if (tool == kSwitch || tool == kLine) {
      const std::vector<int> found = FindObjectsAt(objects, pointer.x, pointer.y);
      linkTo = found.empty() ? 0 : found.front();
      dragging = false;
    } else if (tool == kErase) {
      dragging = false;
    }
    finish();
    return;
  }
  // The first Enter only starts the gesture. If it finds nothing to move or edit, dragging stays
  // false and the next Enter starts again.
  startGesture(cross.x, cross.y);
  pointer = {};
}

void DrawingEditor::finish() {
  switch (tool) {
    case kMove:
      finishMove();
      break;
    case kComponent:
    case kBackUp:
      finishPlace();
      break;
    case kSwitch:
    case kLine:
      finishLink();
      break;
    case kEdit:
      finishEdit();
      break;
    case kErase:
      finishErase();
      break;
    default:
      break;
  }
}

void DrawingEditor::finishMove() {
  const Point p = ClampPlace(pointer.x, pointer.y);
  if (selected != 0) {
    // The object itself is left out of the test, or any short move would be refused as too close
    // to its own old place. Moving allows closer neighbours (600) than placing does (800).
    if (AnyObjectNear(objects, p.x, p.y, 600.0001, selected)) {
      host_.Message("You are trying to move the selected object too close to another one.",
                    kInformation);
    } else {
      snapshot();
      DrawnObject& o = objects[static_cast<std::size_t>(selected - 1)];
      o.X = RoundEven(p.x);
      o.Y = RoundEven(p.y);
    }
  }
  dragging = false;
  selected = 0;
}

// Writes value only when it returns true; 0 and 1 are both accepted. notNumberText picks the
// wording for text that isn't numeric, while a number such as 1.2 always gets kInvalid.
bool DrawingEditor::readReliability(const std::string& answer, Single& value, bool notNumberText) {
  if (!IsNumericText(answer)) {
    host_.Message(notNumberText ? kNotNumber : kInvalid, kInformation);
    return false;
  }
  const double v = forms::Val(answer);
  if (v < 0 || v > 1) {
    host_.Message(kInvalid, kInformation);
    return false;
  }
  value = static_cast<Single>(v);
  return true;
}

void DrawingEditor::finishPlace() {
  const Point p = ClampPlace(pointer.x, pointer.y);
  if (static_cast<int>(objects.size()) >= kMaxObjects) {
    host_.Message(
        "You have been attempting to include more than possible number of components or "
        "backups.  Please check your answer.",
        16);
    return;
  }
  if (AnyObjectNear(objects, p.x, p.y, 800.0001)) {
    ++tooCloseCount;
    host_.Beep();
    // The first two refusals only beep; the third also shows the message and starts the count
    // again.
    if (tooCloseCount > 2) {
      host_.Message(
          "You have been attempting to insert the Component or Backup too close to another "
          "object.",
          kInformation);
      tooCloseCount = 0;
    }
    return;
  }
  const bool component = tool == kComponent;
  host_.Provisional(p.x, p.y, component);
  const std::string answer = TrimRight(host_.Input(component ? "1" : "2"));
  if (answer.empty()) return;
  Single value = 0;
  if (!readReliability(answer, value, true)) return;
  // The count was checked above, so AddObject has room for the new object.
  snapshot();
  tooCloseCount = 0;
  AddObject(objects, component, value, p.x, p.y);
}

void DrawingEditor::finishLink() {
  const bool isSwitch = tool == kSwitch;
  auto done = [this] {
    linkFrom = linkTo = 0;
    dragging = false;
  };
  // If either end missed an object, both Ids are asked for and the one already found is replaced.
  // "3, 4" gives linkFrom 3 and linkTo 4; a missing number is read as 0 and refused by the range
  // check below.
  if (linkFrom == 0 || linkTo == 0) {
    const std::string answer = TrimRight(host_.Input(isSwitch ? "3" : "4"));
    if (answer.empty()) return done();
    if (!ParseIds(answer, linkFrom, linkTo)) {
      host_.Message(
          "You have entered in a wrong format.  Please enter the Component or Backup IDs "
          "separated by a comma.",
          kInformation);
      return done();
    }
    const int n = static_cast<int>(objects.size());
    if (linkFrom < 1 || linkFrom > n || linkTo < 1 || linkTo > n) {
      host_.Message("The ID's you have entered are not existing.", kInformation);
      return done();
    }
    if (linkFrom == linkTo) {
      host_.Message("You can't connect a component or BackUp to itself.", kInformation);
      return done();
    }
  }
  if (isSwitch) {
    if (HasSwitch(objects, linkFrom, linkTo)) {
      host_.Message("The switch already exists.", kInformation);
      return done();
    }
    const std::string answer = TrimRight(host_.Input("6"));
    if (answer.empty()) return done();
    Single value = 0;
    if (!readReliability(answer, value, true)) return done();
    // Reached when a gesture starts and ends on the same object, as typed Ids were compared
    // earlier. For a switch this comes after its reliability was asked.
    if (linkFrom == linkTo) {
      host_.Message(kSameObject, kInformation);
      return done();
    }
    snapshot();
    AddSwitch(objects, linkFrom, linkTo, value);
  } else {
    if (HasLine(objects, linkFrom, linkTo)) {
      host_.Message("The link already exists.", kInformation);
      return done();
    }
    if (linkFrom == linkTo) {
      host_.Message(kSameObject, kInformation);
      return done();
    }
    snapshot();
    AddLine(objects, linkFrom, linkTo);
  }
  done();
}

void DrawingEditor::finishEdit() {
  if (!dragging || selected == 0) return;
  const bool isSwitch = editSwitchSlot >= 0;
  // The request carries the object's Id after its kind: "53" edits object 3, and "73" edits a
  // switch held by object 3.
  const std::string answer =
      TrimRight(host_.Input(std::string(isSwitch ? "7" : "5") + std::to_string(selected)));
  dragging = false;
  if (answer.empty()) return;
  Single value = 0;
  if (!readReliability(answer, value, false)) {
    selected = 0;
    return;
  }
  snapshot();
  DrawnObject& o = objects[static_cast<std::size_t>(selected - 1)];
  // A switch is stored at both of its ends, so it is changed through SetSwitchReliability; writing
  // to this slot alone would leave the two ends different.
  if (isSwitch)
    SetSwitchReliability(objects, o.Id, o.SwitchTo[static_cast<std::size_t>(editSwitchSlot)],
                         value);
  else
    o.Reliability = value;
  selected = 0;
}

// An empty selection ends without a question, and any answer but yes leaves the Undo step alone.
void DrawingEditor::finishErase() {
  const EraseSelection sel = SelectInRectangle(objects, start, pointer);
  if (sel.empty()) return;
  if (host_.Message("Are you sure you want to delete the selected "
                    "components/backups/switches/lines?",
                    kYesNo | kQuestion) != kYes)
    return;
  snapshot();
  // The remaining objects are numbered again, so Ids noted before this call may now mean other
  // objects.
  EraseSelected(objects, sel);
}

}  // namespace reliable
