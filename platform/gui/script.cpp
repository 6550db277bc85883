#include "platform/gui/script.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/gui/answers.h"
#include "platform/gui/application.h"
#include "platform/gui/desk_check.h"
#include "platform/gui/layout_check.h"
#include "platform/gui/pending_answers.h"
#include "platform/gui/real_input.h"
#include "platform/gui/step_times.h"

namespace platform::gui {
namespace {

constexpr int kStepPause = 60;
constexpr int kAnswerWait = 5;
// The longest a step waits for the windows shown before it to be on the screen.
constexpr qint64 kExposeWait = 2000;

// The pause between two steps: MARLOWICK_SCRIPT_PAUSE milliseconds when set
// (a long walk through many windows runs with a shorter one), else 60.
int stepPause() {
  static const int pause = [] {
    const char* v = std::getenv("MARLOWICK_SCRIPT_PAUSE");
    if (v == nullptr || *v == '\0') return kStepPause;
    char* end = nullptr;
    const long ms = std::strtol(v, &end, 10);
    return end != v && *end == '\0' && ms >= 0 && ms <= 10000 ? static_cast<int>(ms) : kStepPause;
  }();
  return pause;
}

std::string trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(first, last - first + 1));
}

// A caption as a person reads it: no mnemonic "&", no shortcut after a tab,
// no trailing dots, blanks trimmed, in lower case.
QString plainCaption(QString caption) {
  const qsizetype tab = caption.indexOf(QLatin1Char('\t'));
  if (tab >= 0) caption.truncate(tab);
  QString out;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&')) {
      if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) out += caption[++i];
      continue;
    }
    out += caption[i];
  }
  out = out.trimmed();
  while (out.endsWith(QLatin1Char('.'))) out.chop(1);
  return out.trimmed().toLower();
}

void warn(const std::string& text) { std::fprintf(stderr, "script: %s\n", text.c_str()); }

// The top-level windows from the one shown or activated last: the stacking
// order as far as the program itself makes it (with no window manager, and
// offscreen, a window shown later stands over the earlier ones).
class StackingOrder final : public QObject {
 public:
  explicit StackingOrder(QObject* parent) : QObject(parent) {}
  // Follows the windows from the first call made while the application runs
  // (it lives as long as the application); nothing without one.
  static std::vector<QWidget*> topFirst() {
    static QPointer<StackingOrder> order;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) return {};
    if (order.isNull()) {
      order = new StackingOrder(app);
      app->installEventFilter(order);
    }
    std::vector<QPointer<QWidget>>& list = order->windows_;
    std::erase_if(list, [](const QPointer<QWidget>& w) { return w.isNull(); });
    std::vector<QWidget*> out;
    for (auto it = list.rbegin(); it != list.rend(); ++it) out.push_back(it->data());
    return out;
  }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() != QEvent::Show && event->type() != QEvent::WindowActivate) return false;
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr || !w->isWindow()) return false;
    std::erase_if(windows_, [w](const QPointer<QWidget>& p) { return p.data() == w; });
    windows_.emplace_back(w);
    return false;
  }

 private:
  std::vector<QPointer<QWidget>> windows_;
};

// The widgets a person would look at first: the modal window, then the
// active window, then every other visible top-level window, the topmost first.
std::vector<QWidget*> windowsInOrder() {
  std::vector<QWidget*> order;
  auto add = [&](QWidget* w) {
    if (w != nullptr && w->isVisible() && std::find(order.begin(), order.end(), w) == order.end())
      order.push_back(w);
  };
  add(QApplication::activeModalWidget());
  add(QApplication::activeWindow());
  for (QWidget* w : StackingOrder::topFirst()) add(w);
  for (QWidget* w : QApplication::topLevelWidgets()) add(w);
  return order;
}

// The window a window verb acts on: an MDI child's frame, else the top-level window.
QWidget* frameOf(QWidget* w) {
  for (QWidget* p = w; p != nullptr; p = p->parentWidget())
    if (qobject_cast<QMdiSubWindow*>(p) != nullptr) return p;
  return w != nullptr ? w->window() : nullptr;
}

QWidget* keyTarget() {
  if (QWidget* w = QApplication::focusWidget()) return w;
  // No widget has the keyboard focus because no window is active (offscreen,
  // or without a window manager, nothing activates a window by itself): the
  // keys go where the window a person would look at has its focus, the
  // modal one before all others, then the topmost with a focus.
  if (QWidget* modal = QApplication::activeModalWidget())
    return modal->focusWidget() ? modal->focusWidget() : modal;
  const std::vector<QWidget*> windows = windowsInOrder();
  for (QWidget* window : windows)
    if (QWidget* w = window->focusWidget()) return w;
  if (!windows.empty()) return windows.front();
  warn("no window to take the keys");
  return nullptr;
}

void sendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QPointer<QWidget> guard(target);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QCoreApplication::sendEvent(target, &press);
  if (!guard) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QCoreApplication::sendEvent(target, &release);
}

QString keyText(int key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Escape:
      return QString(QChar(27));
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    case Qt::Key_Backspace:
      return QString(QChar(8));
    default:
      break;
  }
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  if (key >= 0x20 && key < 0x7f) {
    const QChar c(key);
    return (modifiers & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
  }
  return {};
}

struct Runner : std::enable_shared_from_this<Runner> {
  const Script* script = nullptr;
  std::vector<ScriptStep> steps;
  std::size_t waitingFor = static_cast<std::size_t>(-1);  // the step whose start waits
  QElapsedTimer waited;

  void run(std::size_t k) {
    if (k >= steps.size()) return;
    auto self = shared_from_this();
    // A box the answers file is about to answer is answered first.
    // So is a box or dialog being looked at before its answer, while the
    // look takes in what the window system has to show.
    if (answerPending() || layoutLookSettling()) {
      QTimer::singleShot(kAnswerWait, [self, k] { self->run(k); });
      return;
    }
    // What the step before showed is on the screen first, as a person sees
    // it before going on; a window the window system never shows holds the
    // script up for a while only.
    if (waitingFor != k) {
      waitingFor = k;
      waited.start();
    }
    if (!shownWindowsExposed() && waited.elapsed() < kExposeWait) {
      QTimer::singleShot(kAnswerWait, [self, k] { self->run(k); });
      return;
    }
    if (k > 0) deskCheckAfter(static_cast<int>(k), steps[k - 1]);
    const ScriptStep step = steps[k];
    int pause = stepPause();
    if (step.verb == "wait") pause = std::max(0, std::atoi(step.word(0).c_str()));
    QTimer::singleShot(pause, [self, k] { self->run(k + 1); });
    timeStep(step, [this, &step] { script->perform(step); });
  }
};

}  // namespace

std::vector<QWidget*> visibleWindowsTopFirst() { return windowsInOrder(); }

std::vector<ScriptStep> parseScript(std::string_view text) {
  std::vector<ScriptStep> steps;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find(';', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string part = trimmed(text.substr(at, end - at));
    at = end + 1;
    if (part.empty()) continue;
    ScriptStep step;
    const auto blank = part.find_first_of(" \t");
    step.verb = part.substr(0, blank);
    if (blank != std::string::npos) step.rest = trimmed(std::string_view(part).substr(blank + 1));
    std::size_t w = 0;
    while (w < step.rest.size()) {
      const auto start = step.rest.find_first_not_of(" \t", w);
      if (start == std::string::npos) break;
      const auto stop = step.rest.find_first_of(" \t", start);
      step.words.push_back(
          step.rest.substr(start, stop == std::string::npos ? std::string::npos : stop - start));
      w = stop == std::string::npos ? step.rest.size() : stop;
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

std::string scriptFromEnvironment(std::initializer_list<const char*> aliases) {
  if (const char* s = std::getenv("MARLOWICK_SCRIPT"); s != nullptr && *s != '\0') return s;
  for (const char* name : aliases)
    if (const char* s = std::getenv(name); s != nullptr && *s != '\0') return s;
  return {};
}

bool saveWindowShot(QWidget* window, const QString& file) {
  return window != nullptr && window->grab().save(file);
}

QWidget* windowNamed(const QString& name) {
  // A shown window is taken before a hidden one of the same name: a program
  // may keep a made, hidden copy of a window (a lesson's panels between
  // problems), and a picture of it would show what the student does not see.
  QWidget* outer[2] = {nullptr, nullptr};  // shown, hidden
  QWidget* inner[2] = {nullptr, nullptr};
  for (QWidget* w : QApplication::allWidgets()) {
    const bool named = w->objectName() == name || (w->isWindow() && w->windowTitle() == name);
    if (!named) continue;
    const int k = w->isVisible() ? 0 : 1;
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w) != nullptr) {
      if (outer[k] == nullptr) outer[k] = w;
    } else if (inner[k] == nullptr) {
      inner[k] = w;
    }
  }
  for (int k = 0; k < 2; ++k) {
    if (outer[k] != nullptr) return outer[k];
    // A named window inside a frame (a child window of the main window) is shot with its frame.
    if (inner[k] != nullptr) {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(inner[k]->parentWidget())) return sub;
      return inner[k];
    }
  }
  return nullptr;
}

bool chooseMenu(const QString& path) {
  const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return false;
  for (QWidget* window : windowsInOrder()) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
      // A window's own menus only: a window it owns is a child of it and has
      // its own place in the order (when shown; a hidden one's menus are not
      // there for a person to choose).
      if (bar->window() != window) continue;
      QList<QAction*> actions = bar->actions();
      for (qsizetype level = 0; level < parts.size(); ++level) {
        const QString want = plainCaption(parts[level]);
        QAction* found = nullptr;
        for (QAction* a : actions)
          if (a->isVisible() && !a->isSeparator() && plainCaption(a->text()) == want) {
            found = a;
            break;
          }
        if (found == nullptr) break;
        if (!found->isEnabled()) {
          warn("menu item \"" + parts[level].toStdString() + "\" is grayed");
          return false;
        }
        const bool last = level == parts.size() - 1;
        if (QMenu* menu = found->menu()) {
          // Opening a menu tells the program, as a person's click does.
          Q_EMIT menu->aboutToShow();
          if (last) return true;
          actions = menu->actions();
          continue;
        }
        if (!last) break;
        found->trigger();
        return true;
      }
    }
  }
  warn("no menu item \"" + path.toStdString() + "\"");
  return false;
}

bool clickButton(const QString& caption) {
  const QString want = plainCaption(caption);
  for (QWidget* window : windowsInOrder())
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->isEnabled() && plainCaption(b->text()) == want) {
        b->click();
        return true;
      }
  warn("no button \"" + caption.toStdString() + "\" to press");
  return false;
}

bool pressKeys(const QString& keys) {
  for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    if (sequence.isEmpty() || sequence[0] == QKeyCombination(Qt::Key_unknown)) {
      warn("unknown key \"" + name.toStdString() + "\"");
      return false;
    }
    const QKeyCombination combination = sequence[0];
    QWidget* target = keyTarget();
    if (target == nullptr) return false;
    const int key = combination.key();
    sendKey(target, key, combination.keyboardModifiers(),
            keyText(key, combination.keyboardModifiers()));
  }
  return true;
}

void typeText(const QString& text) {
  for (const QChar c : text) {
    QWidget* target = keyTarget();
    if (target == nullptr) return;
    const QChar upper = c.toUpper();
    const int key = upper.unicode() < 0x7f ? upper.unicode() : 0;
    sendKey(target, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
  }
}

Script::Script() {
  // From now on the windows' stacking is followed for the keys and buttons.
  StackingOrder::topFirst();
  verbs_["wait"] = [](const ScriptStep&) {};
  verbs_["shot"] = [this](const ScriptStep& s) {
    QWidget* w = mainWindow ? mainWindow() : QApplication::activeWindow();
    if (!saveWindowShot(w, QString::fromStdString(s.word(0)))) warn("cannot save " + s.word(0));
  };
  verbs_["shotwindow"] = [](const ScriptStep& s) {
    // The file is the last word; the name (a title may have blanks) is the rest.
    const std::string file = s.words.empty() ? std::string() : s.words.back();
    const std::string name = trimmed(std::string_view(s.rest).substr(
        0, s.rest.size() >= file.size() ? s.rest.size() - file.size() : 0));
    if (!saveWindowShot(windowNamed(QString::fromStdString(name)), QString::fromStdString(file)))
      warn("cannot save " + file);
  };
  verbs_["menu"] = [](const ScriptStep& s) { chooseMenu(QString::fromStdString(s.rest)); };
  verbs_["click"] = [](const ScriptStep& s) { clickButton(QString::fromStdString(s.rest)); };
  verbs_["key"] = [](const ScriptStep& s) { pressKeys(QString::fromStdString(s.rest)); };
  verbs_["type"] = [](const ScriptStep& s) { typeText(QString::fromStdString(s.rest)); };
  verbs_["layout"] = [](const ScriptStep& s) { writeLayoutReport(s.rest.empty() ? "?" : s.rest); };
  verbs_["reads"] = [](const ScriptStep& s) { setLayoutReads(s.rest); };
  addRealInputVerbs();
}

void Script::addRealInputVerbs() {
  auto target = [](const ScriptStep& s) {
    QWidget* w = realTarget(QString::fromStdString(s.rest));
    if (w == nullptr) {
      std::string shown;
      for (QWidget* window : visibleWindowsTopFirst())
        shown += " \"" + window->windowTitle().toStdString() + "\"";
      warn("nothing shown named \"" + s.rest + "\" (windows:" + shown + ")");
    }
    return w;
  };
  verbs_["xclick"] = [target](const ScriptStep& s) { realClick(target(s), 1); };
  verbs_["xdoubleclick"] = [target](const ScriptStep& s) { realClick(target(s), 2); };
  verbs_["xkey"] = [](const ScriptStep& s) {
    QStringList keys;
    for (const std::string& w : s.words) keys << QString::fromStdString(w);
    realKeys(keys);
  };
  verbs_["xtype"] = [](const ScriptStep& s) { realType(QString::fromStdString(s.rest)); };
  verbs_["xhold"] = [](const ScriptStep& s) {
    realHold(QString::fromStdString(s.word(0)), std::max(1, std::atoi(s.word(1).c_str())));
  };
  // The window verbs without a name act on the program's main window: its
  // close box is the student's way to quit while the Quit item is greyed.
  auto window = [this, target](const ScriptStep& s) {
    if (s.rest.empty() && mainWindow) {
      QWidget* main = mainWindow();
      return main != nullptr && main->isVisible() ? main : nullptr;
    }
    return target(s);
  };
  verbs_["xclose"] = [window](const ScriptStep& s) { realClose(frameOf(window(s))); };
  verbs_["xminimize"] = [window](const ScriptStep& s) { realMinimize(frameOf(window(s))); };
  verbs_["xactivate"] = [window](const ScriptStep& s) { realActivate(window(s)); };
  // The boxes after this step take their answers (or defaults) again: the
  // answers file's next "Real input" lines are used up, with the one answer
  // after them.
  verbs_["endrealinput"] = [](const ScriptStep&) {
    for (int i = 0; i < 100000; ++i) {
      const std::optional<Answer> answer = takeAnswer();
      if (!answer || !isRealInput(*answer)) break;
    }
    // A message box still waiting for real input takes its default button.
    for (int i = 0; i < 10; ++i) {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) break;
      QAbstractButton* button = box->defaultButton();
      if (button == nullptr) button = box->escapeButton();
      if (button == nullptr && !box->buttons().isEmpty()) button = box->buttons().front();
      if (button == nullptr) break;
      button->click();
      QCoreApplication::processEvents();
    }
  };
  verbs_["monkeystep"] = [](const ScriptStep& s) {
    monkeyStep(static_cast<unsigned>(std::strtoul(s.word(0).c_str(), nullptr, 10)),
               std::atoi(s.word(1).c_str()));
  };
}

void Script::add(const std::string& verb, Verb action) { verbs_[verb] = std::move(action); }

bool Script::perform(const ScriptStep& step) const {
  const auto it = verbs_.find(step.verb);
  if (it == verbs_.end()) {
    warn("unknown step \"" + step.verb + "\"");
    return false;
  }
  it->second(step);
  return true;
}

void Script::start(std::vector<ScriptStep> steps) const {
  auto runner = std::make_shared<Runner>();
  runner->script = this;
  runner->steps = expandMonkey(steps);
  QTimer::singleShot(stepPause(), [runner] { runner->run(0); });
}

bool Script::startFromEnvironment(std::initializer_list<const char*> aliases) const {
  const std::string text = scriptFromEnvironment(aliases);
  if (text.empty()) return false;
  start(parseScript(text));
  return true;
}

}  // namespace platform::gui
