#include "platform/forms/form.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>

#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/forms/buttons.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/detail/bridge.h"
#include "platform/forms/detail/held_box.h"
#include "platform/forms/detail/input_block.h"
#include "platform/forms/detail/text.h"
#include "platform/forms/detail/windows.h"
#include "platform/forms/folder_lists.h"
#include "platform/forms/lists.h"
#include "platform/forms/menu.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/textbox.h"
#include "platform/forms/threed.h"
#include "platform/forms/treeview.h"
#include "platform/gui/answers.h"
#include "platform/gui/application.h"
#include "platform/gui/disabled_look.h"
#include "platform/gui/fonts.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/pending_answers.h"
#include "platform/gui/placement.h"
#include "platform/gui/screen.h"
#include "platform/gui/step_times.h"

namespace forms {

Qt::CursorShape cursorShapeFor(int pointer);

namespace {

bool offscreenPlatform() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The forms' windows take their place and size again once a window manager
// has framed them.
void watchFraming() {
  static bool watching = false;
  if (watching) return;
  watching = true;
  platform::gui::whenFramed([](QWidget* window) {
    for (Form* f : loadedForms())
      if (f->frame() == window) {
        f->windowFramed();
        return;
      }
  });
}

// The nesting level each running modal loop runs at.
std::map<const void*, int>& loopLevels() {
  static std::map<const void*, int> levels;
  return levels;
}

std::vector<Form*>& loadedList() {
  static std::vector<Form*> forms;
  return forms;
}

std::vector<Form*>& modalStack() {
  static std::vector<Form*> stack;
  return stack;
}

std::deque<std::function<void(Form&)>>& modalHooks() {
  static std::deque<std::function<void(Form&)>> hooks;
  return hooks;
}

std::deque<std::function<void(Menu&)>>& popupHooks() {
  static std::deque<std::function<void(Menu&)>> hooks;
  return hooks;
}

Menu*& lastPopup() {
  static Menu* menu = nullptr;
  return menu;
}

void eraseFrom(std::vector<Form*>& v, Form* f) {
  v.erase(std::remove(v.begin(), v.end(), f), v.end());
}

detail::FormWindow* formWindow(QWidget* w) { return static_cast<detail::FormWindow*>(w); }

bool isDefaultButton(Control* c) {
  if (c->kind() == ControlKind::CommandButton) return static_cast<CommandButton*>(c)->Default();
  if (c->kind() == ControlKind::SSCommand) return static_cast<SSCommand*>(c)->Default();
  return false;
}

bool isCancelButton(Control* c) {
  if (c->kind() == ControlKind::CommandButton) return static_cast<CommandButton*>(c)->Cancel();
  if (c->kind() == ControlKind::SSCommand) return static_cast<SSCommand*>(c)->Cancel();
  return false;
}

}  // namespace

std::vector<Form*> loadedForms() { return loadedList(); }

namespace {

// The layout check's look at the forms: one shown at its design size on a
// screen whose factors are not 1 was not scaled.
void designSizeProbe(std::vector<platform::gui::LayoutFinding>& findings) {
  const platform::gui::ScreenMetrics m = platform::gui::screenMetrics();
  if (m.widthTwips() == 9600 && m.heightTwips() == 7200) return;
  for (Form* f : loadedForms()) {
    QWidget* frame = f->frame();
    if (frame == nullptr || !frame->isVisible() || f->isParked() || f->WindowState() != vbNormal)
      continue;
    if (std::fabs(f->Width() - f->designWidth()) < 1 &&
        std::fabs(f->Height() - f->designHeight()) < 1)
      findings.push_back({"design", f->Name(),
                          "stands at its design size " + std::to_string(std::lround(f->Width())) +
                              " x " + std::to_string(std::lround(f->Height())) + " twips"});
  }
}

// An image shown without its picture (the picture it names never loaded): a
// blank place where the student is to see one.
void missingPictureProbe(std::vector<platform::gui::LayoutFinding>& findings) {
  for (Form* f : loadedForms()) {
    QWidget* frame = f->frame();
    if (frame == nullptr || !frame->isVisible() || f->isParked()) continue;
    for (Control* c : f->Controls()) {
      if (c->kind() != ControlKind::Image) continue;
      QWidget* w = c->widget();
      if (w == nullptr || !w->isVisible() || w->width() <= 2 || w->height() <= 2) continue;
      if (static_cast<Image*>(c)->picture().isNull())
        findings.push_back({"picture", platform::gui::widgetPath(w), "an image shows no picture"});
    }
  }
}

}  // namespace

void watchDesignSizes() {
  static bool watching = false;
  if (watching || !platform::gui::layoutRecording()) return;
  watching = true;
  platform::gui::addLayoutProbe(designSizeProbe);
  platform::gui::addLayoutProbe(missingPictureProbe);
}

void Form::mustNotCover(bool v) {
  mustNotCover_ = v;
  if (window_ != nullptr) platform::gui::markMustNotCover(frame(), v);
}

void Form::holdsInput(bool v) {
  holdsInput_ = v;
  if (window_ != nullptr) detail::markHoldsInput(frame(), v);
}
Form* topModalForm() { return modalStack().empty() ? nullptr : modalStack().back(); }

void unloadAllForms() {
  auto forms = loadedList();
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    (*it)->unloadWithMode(vbAppWindows, true);
}

void discardAllForms() {
  auto forms = loadedList();
  for (Form* f : forms) {
    f->onQueryUnload = nullptr;
    f->onUnload = nullptr;
  }
  for (auto it = forms.rbegin(); it != forms.rend(); ++it)
    (*it)->unloadWithMode(vbAppWindows, true);
}

void whenModalShown(std::function<void(Form&)> hook) { modalHooks().push_back(std::move(hook)); }
void whenPopupShown(std::function<void(Menu&)> hook) { popupHooks().push_back(std::move(hook)); }
Menu* lastPopupMenu() { return lastPopup(); }
void clearLastPopupMenu() { lastPopup() = nullptr; }

Form::Form(std::string name) : name_(std::move(name)) {}

Form::~Form() {
  cancelModalLoops();
  eraseFrom(loadedList(), this);
  eraseFrom(modalStack(), this);
  for (Form* f : loadedList())
    if (f->owner_ == this) f->setOwner(nullptr);
  if (window_) {
    formWindow(window_)->form = nullptr;
    // A form that outlives the application (a program-wide form object) has
    // nothing left to delete its window with.
    if (QCoreApplication::instance()) delete frame();
  }
  if (lastPopup() && &lastPopup()->parentForm() == this) lastPopup() = nullptr;
}

// Controls collection.

void Form::registerControl(Control* c) {
  slots_.push_back(Slot{c, nullptr});
  orderDirty_ = true;
}

void Form::unregisterControl(Control* c) {
  slots_.erase(
      std::remove_if(slots_.begin(), slots_.end(), [c](const Slot& s) { return s.single == c; }),
      slots_.end());
  orderDirty_ = true;
}

void Form::registerArray(ControlArrayBase* a) {
  slots_.push_back(Slot{nullptr, a});
  orderDirty_ = true;
}

void Form::unregisterArray(ControlArrayBase* a) {
  slots_.erase(
      std::remove_if(slots_.begin(), slots_.end(), [a](const Slot& s) { return s.array == a; }),
      slots_.end());
  orderDirty_ = true;
}

const std::vector<Control*>& Form::Controls() const {
  ensureLoaded();
  if (orderDirty_) {
    ordered_.clear();
    for (const Slot& s : slots_) {
      if (s.single) ordered_.push_back(s.single);
      if (s.array)
        for (Control* e : s.array->elements()) ordered_.push_back(e);
    }
    orderDirty_ = false;
  }
  return ordered_;
}

Control* Form::control(const std::string& name, int index) const {
  for (Control* c : Controls())
    if (platform::text::equalsIgnoreCase(c->Name(), name) && c->Index() == index) return c;
  return nullptr;
}

Control* Form::ActiveControl() const {
  Control* c = detail::controlOfWidget(QApplication::focusWidget());
  return c && &c->parentForm() == this ? c : nullptr;
}

Control* Form::defaultButton() const {
  for (Control* c : Controls())
    if (isDefaultButton(c)) return c;
  return nullptr;
}

Control* Form::cancelButton() const {
  for (Control* c : Controls())
    if (isCancelButton(c)) return c;
  return nullptr;
}

// MDI form.

namespace {
MDIForm*& theMdiForm() {
  static MDIForm* form = nullptr;
  return form;
}
}  // namespace

MDIForm::MDIForm(std::string name) : Form(std::move(name)) {
  setMdiParent();
  theMdiForm() = this;
}

MDIForm::~MDIForm() {
  for (Form* f : loadedForms())
    if (f->MDIChild() && f != this) f->unloadWithMode(vbFormMDIForm, true);
  if (theMdiForm() == this) theMdiForm() = nullptr;
}

double MDIForm::WorkAreaWidth() const {
  return mdiArea() ? mdiArea()->contentsRect().width() * twipsPerPixelX() : 0.0;
}

double MDIForm::WorkAreaHeight() const {
  return mdiArea() ? mdiArea()->contentsRect().height() * twipsPerPixelY() : 0.0;
}

MDIForm* mdiForm() { return theMdiForm(); }

// Lifecycle.

void Form::ensureLoaded() const {
  if (state_ == State::Unloaded) const_cast<Form*>(this)->Load();
}

void Form::resetProperties() {
  left_ = 0;
  top_ = 0;
  width_ = 4800;
  height_ = 3600;
  caption_ = name_;
  visible_ = false;
  enabled_ = true;
  backColor_ = vbButtonFace;
  foreColor_ = vbButtonText;
  font_ = Font{};
  menuFontSize_ = 0;
  borderStyle_ = vbSizable;
  windowState_ = vbNormal;
  controlBox_ = true;
  maxButton_ = true;
  minButton_ = true;
  showInTaskbar_ = true;
  keyPreview_ = false;
  mousePointer_ = vbDefault;
  tag_.clear();
  picture_ = Picture();
  lastClientW_ = lastClientH_ = -1;
  keepControlLook_ = false;
}

void Form::Load() {
  if (state_ != State::Unloaded) return;
  state_ = State::Loading;
  try {
    resetProperties();
    surfaceReset();
    for (const Slot& s : slots_) {
      if (s.single) s.single->reset();
      if (s.array) s.array->clearAll();
    }
    orderDirty_ = true;
    design();
    designWidth_ = width_;
    designHeight_ = height_;
    watchDesignSizes();
    // MDI children are shown as they load; a child loaded parked stays hidden.
    if (mdiChild_ && mdiForm() && mdiForm() != static_cast<Form*>(this)) visible_ = true;
    createWindow();
  } catch (...) {
    destroyWindow();
    throw;
  }
  loadedList().push_back(this);
  state_ = State::Loaded;
  if (onLoad) onLoad();
}

void Form::materializeControl(Control* c) {
  if (c->alive_ || !window_) return;
  if (Container* k = c->container_) {
    if (Control* kc = k->asControl(); kc && !kc->alive_) materializeControl(kc);
  }
  QWidget* parent =
      c->container_ && c->container_->clientWidget() ? c->container_->clientWidget() : client_;
  c->materialize(parent);
  if (c->kind() == ControlKind::Line || c->kind() == ControlKind::Shape) {
    if (QWidget* w = c->widget()) {
      w->lower();
      // Figures stand under the container's windowed controls but over its
      // drawing: a picture box draws on a surface inside it, which stays the
      // lowest of its children.
      for (QObject* child : parent->children())
        if (auto* surface = dynamic_cast<detail::SurfaceWidget*>(child)) surface->lower();
    }
  }
}

void Form::createWindow() {
  auto* w = new detail::FormWindow(this);
  // The form's name finds its window from a test script ("shotwindow").
  w->setObjectName(QString::fromStdString(name_));
  // Disabled as a whole, the form greys none of its controls.
  platform::gui::markWindow(w, platform::gui::WindowKind::Form);
  window_ = w;
  client_ = w->client();
  if (mdiParent_) {
    auto* area = new QMdiArea(client_);
    area->setBackground(toQColor(backColor_));
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_ = area;
  }
  if (mdiChild_) {
    if (MDIForm* parent = mdiForm(); parent && parent != static_cast<Form*>(this)) {
      parent->ensureLoaded();
      if (auto* area = qobject_cast<QMdiArea*>(parent->mdiArea())) {
        w->setWindowFlags(Qt::Widget);
        QMdiSubWindow* sub = area->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->hide();
        mdiFrame_ = sub;
      }
    }
  }
  auto* bridge = new detail::FormBridge(this, w);
  formBridge_ = bridge;
  w->installEventFilter(bridge);
  client_->installEventFilter(bridge);
  // An MDI child whose control with the focus was disabled or hidden (an
  // answer box once its answer is judged) leaves no window with the focus,
  // and its frame takes the keys: they are the form's, for its key preview
  // and its default button, as a window keeps the focus its control gave up.
  if (mdiFrame_ != nullptr) mdiFrame_->installEventFilter(bridge);
  w->client()->onExposed = [this] {
    if (state_ == State::Loaded) surfaceExposed();
  };
  w->client()->onResized = [this] {
    surfaceResized();
    layoutChanged();
  };
  applyFrame();
  applyCaption();
  window_->setFont(platform::gui::makeFont(font_));
  applyBackColor();
  if (mousePointer_ != vbDefault) window_->setCursor(QCursor(cursorShapeFor(mousePointer_)));
  applyGeometry();
  platform::gui::markMustNotCover(frame(), mustNotCover_);
  detail::markHoldsInput(frame(), holdsInput_);
  watchFraming();
  surfaceAttach(w->client());
  for (Control* c : Controls()) materializeControl(c);
  rebuildMenuBar();
  layoutClient();
  applyEnabled();
  applyTabOrder();
  if (mdiFrame_) applyVisibility();
}

void Form::applyTabOrder() {
  if (!window_) return;
  std::vector<Control*> order;
  for (Control* c : Controls())
    if (c->alive_ && c->widget() && c->widget()->focusPolicy() != Qt::NoFocus) order.push_back(c);
  std::stable_sort(order.begin(), order.end(), [](const Control* a, const Control* b) {
    return a->c_.tabIndex < b->c_.tabIndex;
  });
  for (std::size_t i = 1; i < order.size(); ++i)
    QWidget::setTabOrder(order[i - 1]->widget(), order[i]->widget());
}

void Form::destroyWindow() {
  const State before = state_;
  state_ = State::Unloading;
  cancelModalLoops();
  // Forms owned by this one go with it, as owned windows do.
  for (Form* f : loadedForms())
    if (f->owner_ == this) {
      f->setOwner(nullptr);
      f->unloadWithMode(vbFormOwner, true);
    }
  for (const Slot& s : slots_) {
    if (s.single && s.single->alive_) s.single->dematerialize();
    if (s.array)
      for (Control* e : s.array->elements())
        if (e->alive_) e->dematerialize();
  }
  // Elements of control arrays are let go at the next load: one of them may
  // be running the handler that unloads the form.
  surfaceDetach();
  if (window_) {
    formWindow(window_)->form = nullptr;
    formWindow(window_)->client()->onExposed = nullptr;
    formWindow(window_)->client()->onResized = nullptr;
    if (formBridge_) static_cast<detail::FormBridge*>(formBridge_)->form = nullptr;
    formBridge_ = nullptr;
    frame()->hide();
    window_->deleteLater();
  }
  // An MDI child's subwindow goes with it: the next load makes a new one (or,
  // loaded as a window of its own, none), and no empty frame stays in the area.
  if (mdiFrame_) mdiFrame_->deleteLater();
  mdiFrame_ = nullptr;
  window_ = nullptr;
  client_ = nullptr;
  mdiArea_ = nullptr;
  eraseFrom(loadedList(), this);
  eraseFrom(modalStack(), this);
  if (lastPopup() && &lastPopup()->parentForm() == this) lastPopup() = nullptr;
  (void)before;
  state_ = State::Unloaded;
}

bool Form::Unload() { return unloadWithMode(vbFormCode); }

bool Form::unloadWithMode(int unloadMode, bool force) {
  if (state_ != State::Loaded) return true;
  int cancel = 0;
  if (onQueryUnload) onQueryUnload(cancel, unloadMode);
  if (state_ != State::Loaded) return true;
  if (cancel != 0 && !force) return false;
  if (mdiParent_) {
    for (Form* f : loadedForms())
      if (f->mdiFrame_ && !f->unloadWithMode(vbFormMDIForm, force) && !force) return false;
    if (state_ != State::Loaded) return true;
  }
  cancel = 0;
  if (onUnload) onUnload(cancel);
  if (state_ != State::Loaded) return true;
  if (cancel != 0 && !force) return false;
  destroyWindow();
  return true;
}

void Form::windowClosing(bool& accept) {
  if (state_ != State::Loaded) {
    accept = true;
    return;
  }
  accept = unloadWithMode(vbFormControlMenu);
}

void Form::Show(int style, Form* owner) {
  ensureLoaded();
  if (state_ != State::Loaded) return;
  if (owner && owner != this) setOwner(owner);
  if (style != vbModal) {
    visible_ = true;
    applyVisibility();
    return;
  }
  if (modalDepth_ > 0) return;
  if (frame()->isVisible()) frame()->hide();
  frame()->setWindowModality(Qt::ApplicationModal);
  detail::watchHeldBoxes();
  visible_ = true;
  ++modalDepth_;
  modalStack().push_back(this);
  applyVisibility();
  // The window system makes only a top-level window modal: a modal MDI child
  // holds the rest of the program's input itself.
  QPointer<QWidget> scope = mdiFrame_;
  if (scope) detail::beginModalScope(scope);
  if (!modalHooks().empty()) {
    auto hook = std::move(modalHooks().front());
    modalHooks().pop_front();
    QTimer::singleShot(0, window_, [this, hook] {
      if (state_ == State::Loaded) hook(*this);
    });
  } else if (scriptAnswerable_ && platform::gui::answersScripted()) {
    // Under the response benchmark the form stays up until the step that
    // brought it has painted it.
    auto answer = [this, hold = platform::gui::holdForAnswer()]() mutable {
      // The hold ends before the answer's button is pressed: a window that the
      // button opens in turn is the script's to drive.
      hold.reset();
      if (state_ == State::Loaded) answerFromScript();
    };
    platform::gui::answerAfterResponse(window_, platform::text::fromCp1252(caption_),
                                       std::move(answer));
  }
  QEventLoop loop;
  modalLoops_.push_back(&loop);
  loopLevels()[&loop] = QThread::currentThread()->loopLevel() + 1;
  if (state_ == State::Loaded && visible_) loop.exec();
  loopLevels().erase(&loop);
  if (scope) detail::endModalScope(scope);
  platform::gui::loopEnded(&loop);
  modalLoops_.erase(std::remove(modalLoops_.begin(), modalLoops_.end(), &loop), modalLoops_.end());
  eraseFrom(modalStack(), this);
  --modalDepth_;
  if (window_ && !frame()->isVisible()) frame()->setWindowModality(Qt::NonModal);
}

void Form::cancelModalLoops() {
  for (void* l : modalLoops_) {
    if (auto it = loopLevels().find(l); it != loopLevels().end())
      platform::gui::loopEnding(l, it->second);
    static_cast<QEventLoop*>(l)->quit();
  }
}

void Form::Hide() {
  ensureLoaded();
  visible_ = false;
  applyVisibility();
  cancelModalLoops();
}

bool Form::takesInput() const {
  if (state_ != State::Loaded || !enabled_ || modalBlocked_ > 0) return false;
  return !detail::inputBlocked(frame()) && frame()->isEnabled();
}

void Form::setModalBlocked(bool blocked) {
  modalBlocked_ += blocked ? 1 : -1;
  applyEnabled();
}

namespace {

std::string plainCaption(const Control& c) { return detail::withoutAccessKeys(c.Caption()); }

// Puts a scripted field value into the control it names.
bool fillField(Control& c, const std::string& value) {
  switch (c.kind()) {
    case ControlKind::TextBox:
      static_cast<TextBox&>(c).Text(value);
      return true;
    case ControlKind::ComboBox:
      static_cast<ComboBox&>(c).Text(value);
      return true;
    case ControlKind::ListBox: {
      // The item of that text is chosen.
      auto& list = static_cast<ListBox&>(c);
      for (int i = 0; i < list.ListCount(); ++i)
        if (platform::text::equalsIgnoreCase(list.List(i), value)) {
          list.ListIndex(i);
          return true;
        }
      return false;
    }
    case ControlKind::CheckBox:
    case ControlKind::SSCheck:
      static_cast<CheckBox&>(c).Value(std::atoi(value.c_str()));
      return true;
    case ControlKind::OptionButton:
    case ControlKind::SSOption:
      static_cast<OptionButton&>(c).Value(value != "0" && !value.empty());
      return true;
    case ControlKind::DirListBox:
      // The folder of that path is chosen, as a click on it does.
      return static_cast<DirListBox&>(c).Path(platform::text::fromCp1252(value));
    case ControlKind::FileListBox: {
      // A file by its name in the folder listed, or by its path.
      auto& list = static_cast<FileListBox&>(c);
      const QString path = platform::text::fromCp1252(value);
      const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
      if (slash >= 0 && !list.Path(slash == 0 ? QStringLiteral("/") : path.left(slash)))
        return false;
      return list.FileName(path.mid(slash + 1));
    }
    case ControlKind::DriveListBox:
      // A drive by its letter ("C", "C:\"), or "\" for the root.
      return static_cast<DriveListBox&>(c).Drive(platform::text::fromCp1252(value));
    case ControlKind::FolderComboBox:
      return static_cast<FolderComboBox&>(c).Path(platform::text::fromCp1252(value));
    default:
      return false;
  }
}

}  // namespace

void Form::answerFromScript() {
  namespace gui = platform::gui;
  gui::layoutBeforeAnswer(name_);
  gui::TranscriptRecord record;
  record.kind = "form";
  record.title = platform::text::fromCp1252(caption_);
  record.text = QString::fromStdString(name_);
  auto answer = gui::takeAnswer();
  Control* pressed = nullptr;
  // "Real input": the form stays up for the mouse and keys of the desktop check.
  if (answer && gui::isRealInput(*answer)) {
    record.source = answer->origin;
    record.answer = answer->button;
    record.note = "left to real input";
    gui::appendTranscript(record);
    return;
  }
  if (answer) {
    record.source = answer->origin;
    for (const auto& [name, value] : answer->fields) {
      record.fields.push_back({name, value});
      Control* target = nullptr;
      for (Control* c : Controls())
        if (platform::text::equalsIgnoreCase(c->Name(), platform::text::toCp1252(name))) target = c;
      if (!target) {
        // A tree view's node by its path takes the mark, as a click would give it.
        bool node = false;
        for (Control* c : Controls())
          if (c->kind() == ControlKind::TreeView) {
            auto& tree = static_cast<TreeView&>(*c);
            if (const int n = tree.FindPath(platform::text::toCp1252(name)); n >= 0) {
              tree.UserCheck(n, std::atoi(platform::text::toCp1252(value).c_str()));
              node = true;
              break;
            }
          }
        if (node) continue;
      }
      if (!target || !fillField(*target, platform::text::toCp1252(value)))
        record.note += "no field " + name + "; ";
    }
    const std::string button = platform::text::toCp1252(answer->button);
    if (!button.empty()) {
      for (Control* c : Controls()) {
        const bool clickable = c->kind() == ControlKind::CommandButton ||
                               c->kind() == ControlKind::SSCommand ||
                               c->kind() == ControlKind::SSPanel || c->kind() == ControlKind::Label;
        if (clickable && (platform::text::equalsIgnoreCase(c->Name(), button) ||
                          platform::text::equalsIgnoreCase(plainCaption(*c), button))) {
          pressed = c;
          break;
        }
      }
      if (!pressed && platform::text::equalsIgnoreCase(button, "OK")) pressed = defaultButton();
      if (!pressed && platform::text::equalsIgnoreCase(button, "Cancel")) pressed = cancelButton();
    }
    record.answer = answer->button;
  } else {
    record.source = "none";
    record.note = "no answer left";
  }
  if (!pressed) record.note += "closed";
  gui::appendTranscript(record);
  if (pressed) {
    pressed->click();
    return;
  }
  unloadWithMode(vbFormControlMenu);
}

// Window frame, place and visibility.

bool Form::isParked() const { return left_ >= kParkedTwips || top_ >= kParkedTwips; }

bool Form::isShownOnScreen() const { return window_ && frame()->isVisible(); }

void Form::showWindowNow() {
  applyingGeometry_ = true;
  // A disabled window shows without taking the activation: it could not be
  // used, and the window the user works in keeps its keys.
  frame()->setAttribute(Qt::WA_ShowWithoutActivating, !enabled_);
  switch (windowState_) {
    case vbMaximized:
      // Fill the screen first: with no window manager (a bare X server, a kiosk
      // session) nobody else would carry out the request to maximize.
      if (QScreen* screen = frame()->screen()) frame()->setGeometry(screen->availableGeometry());
      // As on Windows, a maximized window's borders lie beyond the screen's
      // edges and its inside is as wide as the screen, as on a bare X server.
      // The offscreen platform keeps the borders of a maximized window inside
      // the screen (and places it nowhere else): there the window fills the
      // screen as a full-screen one, and the form still reads as maximized.
      if (offscreenPlatform())
        frame()->showFullScreen();
      else
        frame()->showMaximized();
      break;
    case vbMinimized:
      frame()->showMinimized();
      break;
    default:
      frame()->showNormal();
      break;
  }
  applyingGeometry_ = false;
  // The frame's size is known once the window is up: place it again so that
  // the whole window, frame included, has the size asked for.
  if (windowState_ == vbNormal) applyGeometry();
  fireResizeIfChanged();
}

void Form::applyVisibility() {
  if (!window_) return;
  const bool want = visible_ && !isParked();
  if (want) {
    if (!frame()->isVisible()) {
      applyGeometry();
      showWindowNow();
    }
  } else if (frame()->isVisible()) {
    frame()->hide();
  }
}

void Form::applyFrame() {
  if (!window_) return;
  Qt::WindowFlags f = Qt::Window;
  if (borderStyle_ == vbBSNone) {
    f |= Qt::FramelessWindowHint;
  } else {
    f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox_) {
      f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      const bool plain = borderStyle_ == vbFixedSingle || borderStyle_ == vbSizable;
      if (minButton_ && plain) f |= Qt::WindowMinimizeButtonHint;
      if (maxButton_ && plain) f |= Qt::WindowMaximizeButtonHint;
    }
  }
  if (mdiFrame_) f = (f & ~Qt::Window) | Qt::SubWindow;
  QWidget* window = frame();
  if (window->windowFlags() == f) return;
  // A shown window of its own takes its new buttons and border where it
  // stands. Setting a widget's flags hides it and shows it again, and under a
  // loaded window manager that unmaps and maps the window at once: the
  // manager may take the unmap last and withdraw the window for good, while
  // the program takes it for shown (and a script waits on it in vain).
  QWindow* handle = window->windowHandle();
  const Qt::WindowFlags type = Qt::WindowType_Mask;
  if (window->isWindow() && window->isVisible() && handle != nullptr &&
      (window->windowFlags() & type) == (f & type)) {
    window->overrideWindowFlags(f);
    handle->setFlags(f);
    return;
  }
  const bool shown = window->isVisible();
  window->setWindowFlags(f);
  if (shown) showWindowNow();
}

void Form::applyGeometry() {
  if (!window_) return;
  applyingGeometry_ = true;
  const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
  int px = static_cast<int>(std::lround(left_ / tx));
  int py = static_cast<int>(std::lround(top_ / ty));
  int pw = std::max(1, static_cast<int>(std::lround(width_ / tx)));
  int ph = std::max(1, static_cast<int>(std::lround(height_ / ty)));
  // The whole window lies in its room (a parked one is only hidden). A
  // window of its own reads back what it shows; an MDI child keeps the place
  // and size its program gave it and shows them as far as its area, which
  // changes as the main window is laid out, holds them.
  if (windowState_ == vbNormal && !isParked()) {
    const QRect fit = platform::gui::placeInRoom(QRect(px, py, pw, ph), room());
    if (mdiFrame_ == nullptr) {
      if (fit.x() != px) left_ = fit.x() * tx;
      if (fit.y() != py) top_ = fit.y() * ty;
      if (fit.width() != pw) width_ = fit.width() * tx;
      if (fit.height() != ph) height_ = fit.height() * ty;
    }
    px = fit.x();
    py = fit.y();
    pw = fit.width();
    ph = fit.height();
  }
  const QSize extra = frame()->frameGeometry().size() - frame()->geometry().size();
  appliedExtra_ = extra;
  placed_ = QRect(px, py, pw, ph);
  const int cw = std::max(1, pw - extra.width());
  const int ch = std::max(1, ph - extra.height());
  if (windowState_ == vbNormal) {
    const bool fixed = borderStyle_ != vbSizable && borderStyle_ != vbSizableToolWindow;
    if (fixed) {
      frame()->setMinimumSize(cw, ch);
      frame()->setMaximumSize(cw, ch);
    } else {
      frame()->setMinimumSize(0, 0);
      frame()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // A parked window keeps its last place on the screen; it is only hidden.
    if (!isParked()) frame()->move(px, py);
    frame()->resize(cw, ch);
    // A hidden MDI frame does not lay out the form inside it: the form takes
    // the frame's inner size now, so that what it prints before it is first
    // shown (centred lines, right edges) is placed for the size it will show at.
    if (mdiFrame_ != nullptr && !mdiFrame_->isVisible()) {
      const QSize inner = mdiFrame_->contentsRect().size();
      if (inner.width() > 0 && inner.height() > 0) window_->resize(inner);
    }
  } else {
    frame()->setMinimumSize(0, 0);
    frame()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Not shown yet, a maximized window already has the screen's size, as on
    // Windows: what its Load handler draws into the boxes aligned to its
    // edges spans the size the window shows at.
    if (windowState_ == vbMaximized && frame()->isWindow() && !frame()->isVisible())
      if (QScreen* screen = frame()->screen()) frame()->setGeometry(screen->availableGeometry());
  }
  applyingGeometry_ = false;
  layoutClient();
}

QRect Form::room() const {
  if (mdiFrame_ == nullptr) return frame()->isWindow() ? platform::gui::workArea(frame()) : QRect();
  // An MDI child's room is its area's inside as the main window lays it out
  // (its view follows later), once the main window is shown (before, the
  // area has no size of its own yet).
  const auto* sub = qobject_cast<const QMdiSubWindow*>(mdiFrame_);
  const QMdiArea* area = sub != nullptr ? sub->mdiArea() : nullptr;
  if (area == nullptr || !area->window()->isVisible()) return {};
  return {QPoint(0, 0), area->contentsRect().size()};
}

void Form::keepInRoom() {
  if (!window_ || mdiFrame_ == nullptr || windowState_ != vbNormal || isParked() ||
      !frame()->isVisible())
    return;
  const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
  const QRect asked(static_cast<int>(std::lround(left_ / tx)),
                    static_cast<int>(std::lround(top_ / ty)),
                    std::max(1, static_cast<int>(std::lround(width_ / tx))),
                    std::max(1, static_cast<int>(std::lround(height_ / ty))));
  if (platform::gui::placeInRoom(asked, room()) != frame()->geometry()) applyGeometry();
}

void Form::layoutClient() {
  if (!window_) return;
  formWindow(window_)->layoutParts();
  surfaceResized();
  layoutChanged();
}

void Form::layoutChanged() {
  if (!window_) return;
  int top = 0, bottom = client_->height(), left = 0, right = client_->width();
  for (Control* c : Controls())
    if (c->kind() == ControlKind::PictureBox && c->alive_ &&
        static_cast<PictureBox*>(c)->Align() != 0) {
      c->applyGeometry();
      QWidget* w = c->widget();
      if (!w || !c->common().visible) continue;
      switch (static_cast<PictureBox*>(c)->Align()) {
        case 1:
          top = std::max(top, w->geometry().bottom() + 1);
          break;
        case 2:
          bottom = std::min(bottom, w->y());
          break;
        case 3:
          left = std::max(left, w->geometry().right() + 1);
          break;
        case 4:
          right = std::min(right, w->x());
          break;
        default:
          break;
      }
    }
  // The MDI client area takes what the aligned boxes leave.
  if (mdiArea_) {
    mdiArea_->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    mdiArea_->lower();
    // The children shown in it stay wholly inside as it changes.
    for (Form* f : loadedForms())
      if (const auto* sub = qobject_cast<const QMdiSubWindow*>(f->mdiFrame_);
          sub != nullptr && sub->mdiArea() == mdiArea_)
        f->keepInRoom();
  }
}

void Form::fireResizeIfChanged() {
  if (!window_ || state_ != State::Loaded || !frame()->isVisible()) return;
  const int w = client_->width(), h = client_->height();
  if (w == lastClientW_ && h == lastClientH_) return;
  lastClientW_ = w;
  lastClientH_ = h;
  if (onResize) onResize();
}

void Form::windowMovedOrResized() {
  if (!window_ || state_ != State::Loaded) return;
  if (!applyingGeometry_ && frame()->isVisible() && !isParked()) {
    // A window manager that frames the window (its title bar and borders)
    // after it was placed.
    const QSize extra = frame()->frameGeometry().size() - frame()->geometry().size();
    if (windowState_ == vbNormal && frame()->isWindow() && extra != appliedExtra_) {
      if (windowFramed()) return;
    }
    const double tx = twipsPerPixelX(), ty = twipsPerPixelY();
    const QRect fg = frame()->frameGeometry();
    // An MDI child where the layer showed it, as far as its area held it,
    // keeps the place and size its program gave it.
    const bool asPlaced = mdiFrame_ != nullptr && fg == placed_;
    if (asPlaced) {
      fireResizeIfChanged();
      return;
    }
    if (std::lround(left_ / tx) != fg.x()) left_ = fg.x() * tx;
    if (std::lround(top_ / ty) != fg.y()) top_ = fg.y() * ty;
    if (std::lround(width_ / tx) != fg.width()) width_ = fg.width() * tx;
    if (std::lround(height_ / ty) != fg.height()) height_ = fg.height() * ty;
    const Qt::WindowStates st = frame()->windowState();
    const bool filling = (st & Qt::WindowFullScreen) && offscreenPlatform();
    windowState_ = (st & Qt::WindowMinimized)              ? vbMinimized
                   : (st & Qt::WindowMaximized) || filling ? vbMaximized
                                                           : vbNormal;
  }
  fireResizeIfChanged();
}

bool Form::windowFramed() {
  if (!window_ || state_ != State::Loaded || mdiFrame_ != nullptr || windowState_ != vbNormal ||
      isParked() || !frame()->isVisible())
    return false;
  const QSize extra = frame()->frameGeometry().size() - frame()->geometry().size();
  if (extra == appliedExtra_) return false;
  appliedExtra_ = extra;
  // Where the whole window, frame and all, still lies on the work area, its
  // inside keeps its size; one that no longer does is placed again, whole.
  const QRect whole = frame()->frameGeometry();
  if (platform::gui::placeInRoom(whole, room()) == whole) return false;
  applyGeometry();
  fireResizeIfChanged();
  return true;
}

void Form::windowActivated(bool active) {
  if (state_ != State::Loaded) return;
  if (active) {
    if (onActivate) onActivate();
  } else {
    if (onDeactivate) onDeactivate();
  }
}

void Form::windowPainted(QWidget*) {}

void Form::surfacePaintEvent() {
  if (onPaint) onPaint();
}

QWidget* Form::surfaceWidget() const { return client_; }

int Form::surfacePixelWidth() const {
  if (client_) return client_->width();
  return std::max(1, static_cast<int>(std::lround(width_ / twipsPerPixelX())));
}

int Form::surfacePixelHeight() const {
  if (client_) return client_->height();
  return std::max(1, static_cast<int>(std::lround(height_ / twipsPerPixelY())));
}

QWidget* Form::window() const { return window_; }
QWidget* Form::clientWidget() const { return client_; }

// Scale of the controls placed on the form.
double Form::unitsToTwipsX(double v) const { return toPixelsX(v) * twipsPerPixelX(); }
double Form::unitsToTwipsY(double v) const { return toPixelsY(v) * twipsPerPixelY(); }
double Form::unitsToTwipsW(double v) const { return toPixelsW(v) * twipsPerPixelX(); }
double Form::unitsToTwipsH(double v) const { return toPixelsH(v) * twipsPerPixelY(); }
double Form::twipsToUnitsX(double v) const { return fromPixelsX(v / twipsPerPixelX()); }
double Form::twipsToUnitsY(double v) const { return fromPixelsY(v / twipsPerPixelY()); }
double Form::twipsToUnitsW(double v) const { return fromPixelsW(v / twipsPerPixelX()); }
double Form::twipsToUnitsH(double v) const { return fromPixelsH(v / twipsPerPixelY()); }

// Properties.

double Form::Left() const {
  ensureLoaded();
  return left_;
}
double Form::Top() const {
  ensureLoaded();
  return top_;
}
double Form::Width() const {
  ensureLoaded();
  return width_;
}
double Form::Height() const {
  ensureLoaded();
  return height_;
}
void Form::Left(double v) {
  ensureLoaded();
  left_ = v;
  applyGeometry();
  applyVisibility();
}
void Form::Top(double v) {
  ensureLoaded();
  top_ = v;
  applyGeometry();
  applyVisibility();
}
void Form::Width(double v) {
  ensureLoaded();
  width_ = std::max(0.0, v);
  applyGeometry();
}
void Form::Height(double v) {
  ensureLoaded();
  height_ = std::max(0.0, v);
  applyGeometry();
}
void Form::Move(double left) { Left(left); }
void Form::Move(double left, double top) {
  ensureLoaded();
  left_ = left;
  top_ = top;
  applyGeometry();
  applyVisibility();
}
void Form::Move(double left, double top, double width) {
  ensureLoaded();
  left_ = left;
  top_ = top;
  width_ = std::max(0.0, width);
  applyGeometry();
  applyVisibility();
}
void Form::Move(double left, double top, double width, double height) {
  ensureLoaded();
  left_ = left;
  top_ = top;
  width_ = std::max(0.0, width);
  height_ = std::max(0.0, height);
  applyGeometry();
  applyVisibility();
}

void Form::applyCaption() {
  if (!window_) return;
  window_->setWindowTitle(platform::text::fromCp1252(caption_));
  if (mdiFrame_) mdiFrame_->setWindowTitle(platform::text::fromCp1252(caption_));
}

std::string Form::Caption() const {
  ensureLoaded();
  return caption_;
}
void Form::Caption(const std::string& v) {
  ensureLoaded();
  caption_ = v;
  applyCaption();
}

bool Form::Visible() const {
  ensureLoaded();
  return visible_;
}
void Form::Visible(bool v) {
  if (v)
    Show();
  else
    Hide();
}

bool Form::Enabled() const {
  ensureLoaded();
  return enabled_;
}
void Form::Enabled(bool v) {
  ensureLoaded();
  enabled_ = v;
  applyEnabled();
}

void Form::KeepsControlLookWhenDisabled(bool v) {
  keepControlLook_ = v;
  applyEnabled();
}

void Form::applyEnabled() {
  if (!window_) return;
  const bool on = enabled_ && modalBlocked_ <= 0;
  if (keepControlLook_) {
    detail::watchFocus();
    window_->setEnabled(true);
    detail::blockInput(window_, !on);
  } else {
    detail::blockInput(window_, false);
    window_->setEnabled(on);
  }
  // An MDI child's frame (its title bar's buttons) takes no input with it.
  if (mdiFrame_) detail::blockInput(mdiFrame_, !on);
  // Qt disables a widget's child windows with it, but a disabled window's
  // owned windows stay usable, as on Windows: a tutor disables its main
  // window while the Tutor window it owns is up.
  if (!on)
    for (Form* f : loadedForms())
      if (f->owner_ == this && f != this) f->applyEnabled();
}

void Form::applyBackColor() {
  if (!client_) return;
  if (auto* area = qobject_cast<QMdiArea*>(mdiArea_)) area->setBackground(toQColor(backColor_));
  QPalette pal = client_->palette();
  pal.setColor(QPalette::Window, toQColor(backColor_));
  client_->setPalette(pal);
  client_->setAutoFillBackground(true);
  QPalette wpal = window_->palette();
  wpal.setColor(QPalette::Window, toQColor(backColor_));
  window_->setPalette(wpal);
}

Color Form::BackColor() const {
  ensureLoaded();
  return backColor_;
}
void Form::BackColor(Color c) {
  ensureLoaded();
  backColor_ = c;
  applyBackColor();
  surfaceSyncBackColor();
}
Color Form::ForeColor() const {
  ensureLoaded();
  return foreColor_;
}
void Form::ForeColor(Color c) {
  ensureLoaded();
  foreColor_ = c;
  surfaceSyncForeColor();
}

const Font& Form::font() const {
  ensureLoaded();
  return font_;
}
void Form::font(const Font& f) {
  ensureLoaded();
  font_ = f;
  if (window_) window_->setFont(platform::gui::makeFont(font_));
  applyMenuFont();
  surfaceSyncFont();
}
void Form::MenuFontSize(float v) {
  menuFontSize_ = v > 0 ? v : 0;
  applyMenuFont();
  if (window_ && formWindow(window_)->menuBar() != nullptr) layoutClient();
}
void Form::applyMenuFont() {
  if (!window_) return;
  QMenuBar* bar = formWindow(window_)->menuBar();
  if (bar == nullptr) return;
  QFont type;
  if (menuFontSize_ > 0) {
    Font f = font_;
    f.size = menuFontSize_;
    type = platform::gui::makeFont(f);
  }
  bar->setFont(type);
  // The drop-down menus are windows of their own, which take no font from
  // the bar: they are given the bar's type as it reads (the form's own where
  // the bar is given none), so their items read as its titles.
  const QFont shown = bar->font();
  for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setFont(shown);
}
std::string Form::FontName() const { return font().name; }
void Form::FontName(const std::string& v) {
  Font f = font();
  f.name = v;
  font(f);
}
float Form::FontSize() const { return static_cast<float>(font().size); }
void Form::FontSize(float v) {
  Font f = font();
  f.size = v;
  font(f);
}
bool Form::FontBold() const { return font().bold; }
void Form::FontBold(bool v) {
  Font f = font();
  f.bold = v;
  font(f);
}
bool Form::FontItalic() const { return font().italic; }
void Form::FontItalic(bool v) {
  Font f = font();
  f.italic = v;
  font(f);
}
bool Form::FontUnderline() const { return font().underline; }
void Form::FontUnderline(bool v) {
  Font f = font();
  f.underline = v;
  font(f);
}

int Form::BorderStyle() const {
  ensureLoaded();
  return borderStyle_;
}
void Form::BorderStyle(int v) {
  ensureLoaded();
  borderStyle_ = std::clamp(v, 0, 5);
  applyFrame();
  applyGeometry();
}
int Form::WindowState() const {
  ensureLoaded();
  return windowState_;
}
void Form::WindowState(int v) {
  ensureLoaded();
  windowState_ = std::clamp(v, 0, 2);
  if (!window_) return;
  applyGeometry();
  if (frame()->isVisible()) showWindowNow();
  if (windowState_ == vbNormal) applyGeometry();
}
bool Form::ControlBox() const {
  ensureLoaded();
  return controlBox_;
}
void Form::ControlBox(bool v) {
  ensureLoaded();
  controlBox_ = v;
  applyFrame();
}
bool Form::MaxButton() const {
  ensureLoaded();
  return maxButton_;
}
void Form::MaxButton(bool v) {
  ensureLoaded();
  maxButton_ = v;
  applyFrame();
}
bool Form::MinButton() const {
  ensureLoaded();
  return minButton_;
}
void Form::MinButton(bool v) {
  ensureLoaded();
  minButton_ = v;
  applyFrame();
}
bool Form::ShowInTaskbar() const {
  ensureLoaded();
  return showInTaskbar_;
}
void Form::ShowInTaskbar(bool v) {
  ensureLoaded();
  showInTaskbar_ = v;
}
bool Form::KeyPreview() const {
  ensureLoaded();
  return keyPreview_;
}
void Form::KeyPreview(bool v) {
  ensureLoaded();
  keyPreview_ = v;
}
int Form::MousePointer() const {
  ensureLoaded();
  return mousePointer_;
}
void Form::MousePointer(int v) {
  ensureLoaded();
  mousePointer_ = v;
  if (!window_) return;
  if (v == vbDefault)
    window_->unsetCursor();
  else
    window_->setCursor(QCursor(cursorShapeFor(v)));
}
std::string Form::Tag() const {
  ensureLoaded();
  return tag_;
}
void Form::Tag(const std::string& v) {
  ensureLoaded();
  tag_ = v;
}
Picture Form::picture() const {
  ensureLoaded();
  return picture_;
}
void Form::picture(const Picture& p) {
  ensureLoaded();
  picture_ = p;
  surfacePicture(p);
}

void Form::setOwner(Form* owner) {
  if (owner == this || mdiFrame_) return;
  owner_ = owner;
  if (!window_) return;
  QWidget* parent = owner && owner->window_ ? owner->window_ : nullptr;
  if (window_->parentWidget() == parent) return;
  const bool shown = frame()->isVisible();
  const Qt::WindowFlags flags = frame()->windowFlags();
  window_->setParent(parent, flags);
  // A disabled owner passed its state on with the parent: take our own again.
  applyEnabled();
  applyGeometry();
  if (shown) showWindowNow();
}

bool Form::SetFocus() {
  ensureLoaded();
  if (!window_ || !frame()->isVisible()) return false;
  // An MDI child becomes its area's active child: it stands over its
  // siblings, and stays so when the main window is activated again (after a
  // box over it closes), where the area brings its active child forward.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(mdiFrame_))
    if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
  frame()->activateWindow();
  frame()->raise();
  return true;
}

void Form::ZOrder(int position) {
  ensureLoaded();
  if (!window_) return;
  if (position == 0)
    frame()->raise();
  else
    frame()->lower();
}

void Form::Refresh() {
  if (window_) window_->update();
}

// Events raised by the bridge.

bool Form::raiseFormKeyDown(int& keyCode, int shift) {
  if (onKeyDown) onKeyDown(keyCode, shift);
  return keyCode != 0;
}

bool Form::raiseFormKeyUp(int& keyCode, int shift) {
  if (onKeyUp) onKeyUp(keyCode, shift);
  return keyCode != 0;
}

bool Form::raiseFormKeyPress(int& keyAscii) {
  if (onKeyPress) onKeyPress(keyAscii);
  return keyAscii != 0;
}

void Form::raiseFormMouse(int which, int button, int shift, int px, int py) {
  const float x = static_cast<float>(fromPixelsX(px));
  const float y = static_cast<float>(fromPixelsY(py));
  switch (which) {
    case 0:
      if (onMouseDown) onMouseDown(button, shift, x, y);
      break;
    case 1:
      if (onMouseUp) onMouseUp(button, shift, x, y);
      if (state_ == State::Loaded && button == vbLeftButton && onClick) onClick();
      break;
    case 2:
      if (onMouseMove) onMouseMove(button, shift, x, y);
      break;
    case 3:
      if (button == vbLeftButton && onDblClick) onDblClick();
      break;
    default:
      break;
  }
}

// Menus.

void Form::menuChanged() {
  if (state_ == State::Loaded || state_ == State::Loading) rebuildMenuBar();
}

void Form::rebuildMenuBar() {
  if (!window_) return;
  auto* fw = formWindow(window_);
  std::vector<Menu*> top;
  for (Control* c : Controls())
    if (c->kind() == ControlKind::Menu && c->alive_) {
      auto* m = static_cast<Menu*>(c);
      m->releaseActions();
      if (!m->parentMenu()) top.push_back(m);
    }
  if (QMenuBar* old = fw->menuBar()) {
    old->hide();
    old->deleteLater();
    fw->setMenuBar(nullptr);
  }
  if (top.empty()) {
    layoutClient();
    return;
  }
  auto* bar = new QMenuBar(window_);
  bar->setNativeMenuBar(false);
  // The bar is grey from end to end, whatever the form's own back colour.
  QPalette grey = bar->palette();
  grey.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
  bar->setPalette(grey);
  bar->setAutoFillBackground(true);
  for (Menu* m : top) m->buildIntoBar(bar);
  bool anyVisible = false;
  for (Menu* m : top) anyVisible = anyVisible || m->Visible();
  bar->setVisible(anyVisible);
  fw->setMenuBar(bar);
  applyMenuFont();
  layoutClient();
}

void Form::PopupMenu(Menu& menu, int /*flags*/, double x, double y) {
  ensureLoaded();
  lastPopup() = &menu;
  if (!popupHooks().empty()) {
    auto hook = std::move(popupHooks().front());
    popupHooks().pop_front();
    hook(menu);
    return;
  }
  // Nobody could choose from a menu that nobody sees.
  if (platform::gui::isOffscreen() || platform::gui::answersScripted()) return;
  QMenu* sub = menu.submenu();
  if (!sub || !window_) return;
  QPoint at = QCursor::pos();
  if (x >= 0 && y >= 0)
    at = client_->mapToGlobal(QPoint(static_cast<int>(std::lround(toPixelsX(x))),
                                     static_cast<int>(std::lround(toPixelsY(y)))));
  sub->exec(at);
}

}  // namespace forms
