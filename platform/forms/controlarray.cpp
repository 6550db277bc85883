/*
 * Keeps the elements of a control array in a map from index to owned control, beside a second map
 * telling which of them were loaded at run time. insert() and remove() change both maps together
 * and then tell the form, while clearAll() empties them. Queries such as Count() load the form
 * first; element() and elements() report what is there now. Handlers are shared: wire() gives a
 * new element callbacks that forward to the array's own with the index in front. Elements taken
 * out go through bury(), which puts off their destruction.
 */
#include "platform/forms/controlarray.h"

#include <QCoreApplication>
#include <QTimer>

#include "platform/forms/menu.h"

namespace forms {

namespace {

// Elements taken out of an array are destroyed once the current event is
// over, since one of them may be running the handler that removed it.
std::vector<std::unique_ptr<Control>>& graveyard() {
  static std::vector<std::unique_ptr<Control>> dead;
  return dead;
}

void bury(std::unique_ptr<Control> c) {
  // Read before the push: the first burial starts the timer, and those that follow before it fires
  // join the same batch.
  const bool first = graveyard().empty();
  graveyard().push_back(std::move(c));
  if (first && QCoreApplication::instance())
    QTimer::singleShot(0, QCoreApplication::instance(), [] { graveyard().clear(); });
}

}  // namespace

ControlArrayBase::ControlArrayBase(Form& form, std::string name)
    : form_(form), name_(std::move(name)) {
  form_.registerArray(this);
}

ControlArrayBase::~ControlArrayBase() { form_.unregisterArray(this); }

int ControlArrayBase::Count() const {
  form_.ensureLoaded();
  return static_cast<int>(elements_.size());
}

// The map is sorted by index, so its first key is the lowest. Gaps are allowed: with elements 0, 2
// and 5, Count() is 3, LBound() 0 and UBound() 5.
int ControlArrayBase::LBound() const {
  form_.ensureLoaded();
  if (elements_.empty()) throw RuntimeError(340, "Control array element does not exist");
  return elements_.begin()->first;
}

int ControlArrayBase::UBound() const {
  form_.ensureLoaded();
  if (elements_.empty()) throw RuntimeError(340, "Control array element does not exist");
  return elements_.rbegin()->first;
}

bool ControlArrayBase::exists(int index) const {
  form_.ensureLoaded();
  return elements_.count(index) != 0;
}

std::vector<int> ControlArrayBase::indexes() const {
  form_.ensureLoaded();
  std::vector<int> out;
  for (const auto& [i, c] : elements_) out.push_back(i);
  return out;
}

Control* ControlArrayBase::element(int index) const {
  auto it = elements_.find(index);
  return it == elements_.end() ? nullptr : it->second.get();
}

std::vector<Control*> ControlArrayBase::elements() const {
  std::vector<Control*> out;
  for (const auto& [i, c] : elements_) out.push_back(c.get());
  return out;
}

// Does not load the form, so callers such as operator[] call ensureLoaded() beforehand.
Control& ControlArrayBase::requireElement(int index) const {
  Control* c = element(index);
  if (!c)
    throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  return *c;
}

bool ControlArrayBase::hasRuntimeElements() const {
  for (const auto& [i, r] : runtime_)
    if (r) return true;
  return false;
}

void ControlArrayBase::clearAll() {
  for (auto& [i, c] : elements_) {
    // Dematerialized while still owned here; bury() then takes the pointer and leaves a null entry
    // until the clear below.
    if (c->alive()) c->dematerialize();
    bury(std::move(c));
  }
  elements_.clear();
  runtime_.clear();
  form_.collectionChanged();
}

Control& ControlArrayBase::insert(int index, std::unique_ptr<Control> element, bool runtime) {
  // Index 32767 is the highest accepted; -1 and 32768 both raise 340.
  if (index < 0 || index > 32767)
    throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  if (exists(index)) throw RuntimeError(360, "Object already loaded");
  // The reference stays good after the move, which hands over the pointer but leaves the control
  // where it is.
  Control& c = *element;
  elements_[index] = std::move(element);
  runtime_[index] = runtime;
  wire(c);
  form_.collectionChanged();
  if (form_.IsLoaded()) {
    form_.materializeControl(&c);
    if (c.kind() == ControlKind::Menu) form_.menuChanged();
  }
  return c;
}

void ControlArrayBase::remove(int index) {
  auto it = elements_.find(index);
  if (it == elements_.end())
    throw RuntimeError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
  // insert() writes a flag for every element, so this lookup finds one and adds nothing to the
  // map.
  if (!runtime_[index]) throw RuntimeError(362, "Can't unload controls created at design time");
  std::unique_ptr<Control> c = std::move(it->second);
  elements_.erase(it);
  runtime_.erase(index);
  // Noted now, because c is empty once bury() has taken it and the menu still has to be told at
  // the end.
  const bool menu = c->kind() == ControlKind::Menu;
  if (QWidget* w = c->widget()) {
    w->hide();
    // Not deleted on the spot, since the widget may be in the middle of delivering the event that
    // led here.
    w->deleteLater();
  }
  if (c->alive()) c->dematerialize();
  bury(std::move(c));
  form_.collectionChanged();
  if (menu) form_.menuChanged();
}

void ControlArrayBase::wire(Control& c) {
  // The index is captured by value, but the array's handler is looked up when the event comes. A
  // handler assigned after the elements were made therefore works, and an unset one is skipped.
  const int i = c.Index();
  c.onClick = [this, i] {
    if (onClick) onClick(i);
  };
  c.onDblClick = [this, i] {
    if (onDblClick) onDblClick(i);
  };
  c.onGotFocus = [this, i] {
    if (onGotFocus) onGotFocus(i);
  };
  c.onLostFocus = [this, i] {
    if (onLostFocus) onLostFocus(i);
  };
  c.onMouseDown = [this, i](int b, int s, float x, float y) {
    if (onMouseDown) onMouseDown(i, b, s, x, y);
  };
  c.onMouseUp = [this, i](int b, int s, float x, float y) {
    if (onMouseUp) onMouseUp(i, b, s, x, y);
  };
  c.onMouseMove = [this, i](int b, int s, float x, float y) {
    if (onMouseMove) onMouseMove(i, b, s, x, y);
  };
  // The key code goes through by reference, so a change made by the shared handler gets back to
  // whoever raised the event.
  c.onKeyDown = [this, i](int& k, int s) {
    if (onKeyDown) onKeyDown(i, k, s);
  };
  c.onKeyUp = [this, i](int& k, int s) {
    if (onKeyUp) onKeyUp(i, k, s);
  };
  c.onKeyPress = [this, i](int& k) {
    if (onKeyPress) onKeyPress(i, k);
  };
  c.setArrayChangeHook([this, i] {
    if (onChange) onChange(i);
  });
  c.setArrayTimerHook([this, i] {
    if (onTimer) onTimer(i);
  });
}

void copyControlProperties(Control& to, const Control& from) {
  // The assignment below overwrites the whole common block, so the target's own tab position is
  // saved here and put back after it.
  const int tabIndex = to.c_.tabIndex;
  to.c_ = from.c_;
  to.c_.visible = false;
  to.c_.tabIndex = tabIndex;
  to.container_ = from.container_;
  to.copyOwnProperties(from);
}

}  // namespace forms
