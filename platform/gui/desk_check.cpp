#include "platform/gui/desk_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <tuple>

#include "platform/base/transcript.h"
#include "platform/gui/box_hints.h"
#include "platform/gui/canvas_widget.h"
#include "platform/gui/real_input.h"
#include "platform/gui/script.h"

namespace platform::gui {

namespace {

constexpr const char* kHoldsInput = "marlowickHoldsInput";
// Findings of one kind written at one step at most (the rest say the same).
constexpr int kFindingsPerStep = 4;
// How long a minimized box may take to come back before it counts.
constexpr qint64 kSettleMs = 1500;

std::function<bool(const QWidget*)>& blockedProbe() {
  static std::function<bool(const QWidget*)> probe;
  return probe;
}

QString deskFile() { return QString::fromLocal8Bit(qgetenv("MARLOWICK_DESKCHECK")); }

QString oneLine(QString s) {
  s.replace(QLatin1Char('\t'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  return s.simplified();
}

void writeFinding(int number, const ScriptStep& step, const char* kind, const QString& what) {
  QFile file(deskFile());
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  const QString stepText =
      QString::fromStdString(step.verb + (step.rest.empty() ? "" : " " + step.rest));
  file.write((program + QLatin1Char('\t') + QString::number(number) + QLatin1Char('\t') +
              oneLine(stepText) + QLatin1Char('\t') + QLatin1String(kind) + QLatin1Char('\t') +
              oneLine(what) + QLatin1Char('\n'))
                 .toUtf8());
}

QString describe(const QWidget* w) {
  QString name = w->objectName();
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) name += " \"" + b->text() + "\"";
  const QWidget* top = w->window();
  QString window = top->windowTitle().isEmpty() ? top->objectName() : top->windowTitle();
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
    if (const auto* sub = qobject_cast<const QMdiSubWindow*>(p)) {
      window += " / " + (sub->windowTitle().isEmpty() ? sub->objectName() : sub->windowTitle());
      break;
    }
  return window + ": " + name;
}

bool within(const QWidget* outer, const QWidget* w) {
  for (const QWidget* p = w; p != nullptr; p = p->parentWidget())
    if (p == outer) return true;
  return false;
}

// Blocked by a window-system modal window (Qt's own modality).
bool modalBlocked(const QWidget* w) {
  const QWidget* modal = QApplication::activeModalWidget();
  return modal != nullptr && !within(modal, w->window());
}

bool isInputControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) != nullptr ||
         qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QTextEdit*>(w) != nullptr ||
         qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
         qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
         qobject_cast<const QAbstractItemView*>(w) != nullptr;
}

bool isPopup(const QWidget* window) {
  const Qt::WindowType type = window->windowType();
  return type == Qt::Popup || type == Qt::ToolTip;
}

// The program's top-level windows in an order that is the same from run to
// run: QApplication lists them from a hash of their addresses, which change
// with every start, and the monkey's choice among them must replay from its
// seed. Windows alike in all of these are alike to the student too.
std::vector<QWidget*> topWindows() {
  const QWidgetList listed = QApplication::topLevelWidgets();
  std::vector<QWidget*> out(listed.begin(), listed.end());
  auto key = [](const QWidget* w) {
    const QRect g = w->geometry();
    return std::make_tuple(static_cast<int>(w->windowType()),
                           QString::fromLatin1(w->metaObject()->className()), w->objectName(),
                           w->windowTitle(), g.x(), g.y(), g.width(), g.height());
  };
  std::stable_sort(out.begin(), out.end(),
                   [&](const QWidget* a, const QWidget* b) { return key(a) < key(b); });
  return out;
}

// The program's shown top-level windows that a student sees (not menus).
std::vector<QWidget*> shownWindows() {
  std::vector<QWidget*> out;
  for (QWidget* w : topWindows())
    if (w->isVisible() && !isPopup(w) && !w->testAttribute(Qt::WA_DontShowOnScreen))
      out.push_back(w);
  return out;
}

// Whether `w` lies under the box: outside it and outside the windows it owns.
bool underBox(const QWidget* box, const QWidget* w) {
  if (within(box, w)) return false;
  if (isPopup(w->window())) return false;
  // A window owned by the box (shown over it) is the box's own.
  for (const QWidget* p = w->window()->parentWidget(); p != nullptr; p = p->parentWidget())
    if (p == box) return false;
  return true;
}

int judgedAtStart = 0;
bool singlePress = false;

void checkJudged(int number, const ScriptStep& step) {
  const int now = transcript::judgedCount();
  const bool single = step.verb == "xclick" || step.verb == "xdoubleclick" ||
                      (step.verb == "xkey" && step.words.size() == 1) ||
                      (step.verb == "monkeystep" && singlePress);
  if (single && now - judgedAtStart > 1)
    writeFinding(number, step, "judged",
                 QString::number(now - judgedAtStart) + " answers judged from one press");
  judgedAtStart = now;
  singlePress = false;
}

// The window manager offers no minimize on a window made without a control
// box (a manager may keep a close box on every framed window; the layer's
// window refuses that close itself), nor on a box that holds the input: the
// layer brings such a box back at once when it is minimized, so the
// minimized finding alone would not see a minimize offered on it.
void checkOffered(int number, const ScriptStep& step) {
  int found = 0;
  for (QWidget* w : shownWindows()) {
    if (found >= kFindingsPerStep) break;
    const OfferedActions offered = offeredActions(w);
    if (!offered.known) continue;
    const WindowActions style = styleActions(w);
    // A window without a title bar shows the student no button to press.
    const Qt::WindowFlags f = w->windowFlags();
    const bool titled = !(f & Qt::FramelessWindowHint) &&
                        (!(f & Qt::CustomizeWindowHint) || (f & Qt::WindowTitleHint));
    if (!titled || !offered.actions.minimize || style.minimize) continue;
    if (style.close && !holdsInputBox(w)) continue;
    writeFinding(number, step, "offered", "minimize on " + describe(w));
    ++found;
  }
}

}  // namespace

bool deskCheckOn() { return !deskFile().isEmpty(); }

void setInputBlockedProbe(std::function<bool(const QWidget*)> probe) {
  blockedProbe() = std::move(probe);
}

bool takesInput(const QWidget* w) {
  if (w == nullptr || !w->isVisible() || !w->isEnabled()) return false;
  if (w->window()->isMinimized()) return false;
  if (modalBlocked(w)) return false;
  return !(blockedProbe() && blockedProbe()(w));
}

std::vector<QWidget*> inputHoldingBoxes() {
  std::vector<QWidget*> boxes;
  for (QWidget* top : shownWindows()) {
    if (top->windowModality() != Qt::NonModal || top->property(kHoldsInput).toBool())
      boxes.push_back(top);
    for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
      if (sub->isVisible() && sub->property(kHoldsInput).toBool()) boxes.push_back(sub);
  }
  // Minimized boxes are still shown (and must not be).
  for (QWidget* top : topWindows())
    if (top->isMinimized() && top->property(kHoldsInput).toBool() &&
        std::find(boxes.begin(), boxes.end(), top) == boxes.end())
      boxes.push_back(top);
  return boxes;
}

void deskCheckAfter(int number, const ScriptStep& step) {
  if (!deskCheckOn()) return;
  checkJudged(number, step);
  checkOffered(number, step);
  // Settling below runs the event loop: a box may go meanwhile.
  std::vector<QPointer<QWidget>> held;
  for (QWidget* w : inputHoldingBoxes()) held.emplace_back(w);
  for (const QPointer<QWidget>& guard : held) {
    QWidget* box = guard.data();
    if (box == nullptr) continue;
    // Minimized with the window it stands over (the student minimized the
    // program) is allowed: it comes back with it. Alone, it is not.
    const QWidget* over = box->isWindow()
                              ? (box->parentWidget() ? box->parentWidget()->window() : nullptr)
                              : box->window();
    if (over != nullptr && over->isMinimized()) continue;
    // The window manager's minimize and the restore that answers it take a
    // round trip each: a loaded machine gets a moment before it counts.
    QElapsedTimer settle;
    settle.start();
    while (guard && guard->isMinimized() && settle.elapsed() < kSettleMs)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!guard) continue;
    if (box->isMinimized()) {
      writeFinding(number, step, "minimized", describe(box));
      continue;
    }
    if (box->isWindow() && box->windowHandle() != nullptr && !box->windowHandle()->isExposed())
      writeFinding(number, step, "unseen", describe(box));
    int found = 0;
    for (QWidget* top : shownWindows())
      for (QWidget* w : top->findChildren<QWidget*>()) {
        if (found >= kFindingsPerStep || !isInputControl(w) || !underBox(box, w)) continue;
        // A box's own child boxes (two boxes up) are the later box's question.
        bool inOtherBox = false;
        for (const QPointer<QWidget>& other : held)
          if (other && other != box && within(other, w)) inOtherBox = true;
        if (inOtherBox || !takesInput(w)) continue;
        writeFinding(number, step, "live", describe(w) + " under " + describe(box));
        ++found;
      }
  }
}

std::vector<ScriptStep> expandMonkey(const std::vector<ScriptStep>& steps) {
  std::vector<ScriptStep> out;
  for (const ScriptStep& s : steps) {
    if (s.verb != "monkey") {
      out.push_back(s);
      continue;
    }
    const unsigned long seed = std::strtoul(s.word(0).c_str(), nullptr, 10);
    const int count = std::max(0, std::atoi(s.word(1).c_str()));
    std::fprintf(stderr, "monkey seed %lu steps %d\n", seed, count);
    for (int i = 0; i < count; ++i) {
      ScriptStep step;
      step.verb = "monkeystep";
      step.words = {std::to_string(seed), std::to_string(i)};
      step.rest = step.words[0] + " " + step.words[1];
      out.push_back(step);
    }
  }
  return out;
}

namespace {

// Menu items the monkey leaves alone: they end the program or leave the
// suite's windows (printing, help, the calculator), which a walk of the
// tutor's own work does not need.
bool avoidedItem(const QString& caption) {
  const QString c = caption.toLower();
  for (const char* word : {"quit", "exit", "print", "help", "about", "calculator", "download",
                           "certificate", "progress"})
    if (c.contains(QLatin1String(word))) return true;
  return false;
}

template <typename T>
T pick(std::mt19937& rng, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng)];
}

}  // namespace

void monkeyStep(unsigned seed, int index) {
  std::mt19937 rng(seed * 1000003u + static_cast<unsigned>(index));
  std::vector<QWidget*> windows = shownWindows();
  std::vector<QWidget*> controls, edits, menus;
  std::vector<std::pair<QWidget*, QRect>> items;  // menu bar and popup items
  for (QWidget* top : topWindows()) {
    if (!top->isVisible() || top->isMinimized()) continue;
    if (auto* popup = qobject_cast<QMenu*>(top)) {
      for (QAction* a : popup->actions())
        if (a->isVisible() && !a->isSeparator() && !avoidedItem(a->text()))
          items.emplace_back(popup, popup->actionGeometry(a));
      continue;
    }
    if (isPopup(top)) continue;
    for (QWidget* w : top->findChildren<QWidget*>()) {
      if (!w->isVisible() || w->width() < 4 || w->height() < 4) continue;
      if (auto* bar = qobject_cast<QMenuBar*>(w)) {
        for (QAction* a : bar->actions())
          if (a->isVisible() && !a->isSeparator() && !avoidedItem(a->text()))
            items.emplace_back(bar, bar->actionGeometry(a));
        continue;
      }
      if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QTextEdit*>(w) != nullptr)
        edits.push_back(w);
      else if (isInputControl(w) || qobject_cast<CanvasWidget*>(w) != nullptr)
        controls.push_back(w);
    }
  }
  // A box that holds the input is what a student answers first, most times.
  std::vector<QWidget*> boxButtons, submits;
  const std::vector<QWidget*> boxes = inputHoldingBoxes();
  for (QWidget* w : controls) {
    if (!boxes.empty() && within(boxes.back(), w) && qobject_cast<QAbstractButton*>(w) != nullptr)
      boxButtons.push_back(w);
    if (const auto* b = qobject_cast<const QAbstractButton*>(w);
        b != nullptr && b->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Submit")))
      submits.push_back(w);
  }
  std::uniform_int_distribution<int> percent(0, 99);
  // Keys go to the window that is active: with none of the program's active
  // (all minimized, or another program's window in front) the student first
  // brings the program back, as its task-bar entry does.
  if (QApplication::activeWindow() == nullptr) {
    for (QWidget* top : topWindows())
      if (top->isVisible() && !isPopup(top) && !top->testAttribute(Qt::WA_DontShowOnScreen) &&
          top->parentWidget() == nullptr) {
        realActivate(top);
        return;
      }
  }
  if (!boxButtons.empty() && percent(rng) < 60) {
    singlePress = true;
    realClick(pick(rng, boxButtons), 1);
    return;
  }
  const int roll = percent(rng);
  if (roll < 30 && !controls.empty()) {
    QWidget* w = pick(rng, controls);
    singlePress = true;
    if (qobject_cast<CanvasWidget*>(w) != nullptr)
      realClickAt(w, std::uniform_int_distribution<int>(1, w->width() - 2)(rng),
                  std::uniform_int_distribution<int>(1, w->height() - 2)(rng), 1);
    else
      realClick(w, 1);
  } else if (roll < 40 && !controls.empty()) {
    singlePress = true;
    realClick(pick(rng, controls), 2);
  } else if (roll < 60 && !edits.empty()) {
    // A number as a student types it, sent with Return or the Submit button.
    QWidget* edit = pick(rng, edits);
    realClick(edit, 1);
    std::uniform_int_distribution<int> digits(0, 9);
    QString number = QString::number(digits(rng));
    if (digits(rng) < 6)
      number += QLatin1Char('.') + QString::number(digits(rng) * 10 + digits(rng));
    realKeys({QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
    realType(number);
    if (digits(rng) < 4)
      realKeys({QStringLiteral("Return")});
    else if (!submits.empty())
      realClick(pick(rng, submits), digits(rng) < 3 ? 2 : 1);
  } else if (roll < 70 && !submits.empty()) {
    singlePress = true;
    realClick(pick(rng, submits), percent(rng) < 40 ? 2 : 1);
  } else if (roll < 78) {
    singlePress = true;
    realKeys({pick(rng, std::vector<QString>{QStringLiteral("Return"), QStringLiteral("Escape"),
                                             QStringLiteral("Tab"), QStringLiteral("space")})});
  } else if (roll < 82) {
    realHold(QStringLiteral("Return"), 6);
  } else if (roll < 90 && !items.empty()) {
    const auto [where, rect] = pick(rng, items);
    singlePress = true;
    realClickAt(where, rect.center().x(), rect.center().y(), 1);
  } else if (roll < 93 && !windows.empty()) {
    realMinimize(pick(rng, windows));
  } else if (roll < 96) {
    // The window manager's close of a window that another one owns (not of
    // the main window, whose close ends the walk).
    std::vector<QWidget*> owned;
    for (QWidget* w : windows)
      if (w->parentWidget() != nullptr) owned.push_back(w);
    if (!owned.empty()) realClose(pick(rng, owned));
  } else if (!windows.empty()) {
    realActivate(pick(rng, windows));
  }
}

}  // namespace platform::gui
