#include "platform/gui/layout_check.h"

#include <fnmatch.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTableView>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#include "platform/gui/application.h"
#include "platform/gui/backdrop_edge.h"
#include "platform/gui/box_hints.h"
#include "platform/gui/colour_window.h"
#include "platform/gui/fonts.h"
#include "platform/gui/screen.h"
#include "platform/gui/window_title.h"

namespace platform::gui {
namespace layout_detail {

constexpr char kWindowKind[] = "marlowickWindowKind";  // disabled_look.cpp marks windows
constexpr int kControlKind = 1;                        // WindowKind::Control
constexpr char kWin32Handle[] = "win32hwnd";           // the Win32 subset's windows
constexpr const char* kMustNotCover = kMustNotCoverMark;
constexpr char kFigure[] = "marlowickFigure";
constexpr char kPictureFace[] = "marlowickPictureFace";
constexpr char kControlName[] = "marlowickControlName";
constexpr char kFace[] = "marlowickFace";
constexpr char kMustRead[] = "marlowickMustRead";  // the key column + 1 (0: none)
constexpr char kInsideOwner[] = "marlowickInsideOwner";

// What the walk's script says the states ask the student to read.
struct ReadSpec {
  std::string pattern;
  int key = -1;
};
std::vector<ReadSpec>& readSpecs() {
  static std::vector<ReadSpec> all;
  return all;
}

int recordingState = -1;  // -1 not decided yet

// The name of the last state the script reported (boxes are reported under it).
std::string& lastState() {
  static std::string state = "start";
  return state;
}

// A line, outline or curve as the pieces of its stroke (each a few pixels
// long), or a picture as its area.
struct DrawnMark {
  std::vector<QRect> pieces;
  bool picture = false;
  long order = 0;  // when it was drawn, against the texts' order
  QRect area() const {
    QRect all;
    for (const QRect& p : pieces) all |= p;
    return all;
  }
};

struct SurfaceTexts {
  std::vector<DrawnText> texts;
  std::vector<DrawnMark> marks;
  QPointer<QWidget> shownBy;
};

long nextOrder() {
  static long order = 0;
  return ++order;
}

std::map<const void*, SurfaceTexts>& surfaces() {
  static std::map<const void*, SurfaceTexts> all;
  return all;
}

std::vector<std::function<void(std::vector<LayoutFinding>&)>>& probes() {
  static std::vector<std::function<void(std::vector<LayoutFinding>&)>> all;
  return all;
}

std::string text8(const QString& s) { return s.toUtf8().toStdString(); }

QString withoutMnemonic(const QString& text) {
  QString out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) out += text[++i];
      continue;
    }
    out += text[i];
  }
  return out;
}

QString quoted(const QString& text) {
  QString t = text;
  t.replace(QLatin1Char('\n'), QLatin1String(" / "));
  t.replace(QLatin1Char('\r'), QString());
  t.replace(QLatin1Char('\t'), QLatin1Char(' '));
  if (t.size() > 60) t = t.left(57) + QStringLiteral("...");
  return QLatin1Char('"') + t + QLatin1Char('"');
}

QString rectText(const QRect& r) {
  return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool isControl(const QWidget* w) {
  if (w->isWindow()) return false;
  const QVariant kind = w->property(kWindowKind);
  if (kind.isValid()) return kind.toInt() == kControlKind;
  return w->property(kWin32Handle).isValid() &&
         qobject_cast<const QMdiSubWindow*>(w->parentWidget()) == nullptr;
}

bool isFigure(const QWidget* w) { return w->property(kFigure).toBool(); }
bool isPictureFace(const QWidget* w) { return w->property(kPictureFace).toBool(); }

// What the student sees of a widget: visible, with some size.
// (A window of a pixel or two is a place holder nobody reads.)
bool seen(const QWidget* w) { return w->isVisible() && w->width() > 2 && w->height() > 2; }

// A line of text fits down a control when what it lacks is no more than the
// room under the letters a line keeps (an eighth of its height).
bool tooLow(int need, int room) { return need > room + std::max(2, need / 8); }

// Whether a window shows a scroll bar of its own (one of its controls) that
// runs the given way: what it holds is then scrolled in it, not laid out.
bool showsScrollBar(const QWidget* window, Qt::Orientation way) {
  for (const QObject* o : window->children())
    if (auto* bar = qobject_cast<const QScrollBar*>(o);
        bar != nullptr && bar->isVisible() && bar->orientation() == way)
      return true;
  return false;
}

// Whether a surface is scrolled in its window (a drawing larger than what shows).
bool scrolled(const QWidget* surface) {
  const QWidget* p = surface->parentWidget();
  if (p == nullptr) return false;
  for (const QObject* o : p->children())
    if (auto* bar = qobject_cast<const QScrollBar*>(o); bar != nullptr && bar->isVisible())
      return true;
  return false;
}

// The window (top-level, or MDI child frame) a widget belongs to.
QWidget* outerWindow(QWidget* w) {
  for (QWidget* p = w; p != nullptr; p = p->parentWidget())
    if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p) != nullptr) return p;
  return w;
}

// The drawn texts of every surface shown by the widget itself or by a part of
// it that is not a control of its own, in the widget's coordinates.
std::vector<DrawnText> drawnTextsWithin(const QWidget* widget) {
  std::vector<DrawnText> out;
  for (const auto& [key, s] : surfaces()) {
    QWidget* shown = s.shownBy.data();
    if (shown == nullptr || !shown->isVisible() || s.texts.empty()) continue;
    bool inside = false;
    for (const QWidget* p = shown; p != nullptr; p = p->parentWidget()) {
      if (p == widget) {
        inside = true;
        break;
      }
      if (p->isWindow() || (p != shown && isControl(p))) break;
    }
    if (!inside) continue;
    const QPoint offset = shown->mapTo(widget, QPoint(0, 0));
    for (const DrawnText& t : s.texts) out.push_back(t.translated(offset));
  }
  return out;
}

// The text a control shows and the rectangle it takes inside the control;
// false when it shows none (or a picture).
struct ControlText {
  QString text;
  QRect area;  // where the text stands, in the control's coordinates
  bool cut = false;
  QString why;
};

int mnemonicFlag(const QString& text) {
  return text.contains(QLatin1Char('&')) ? Qt::TextShowMnemonic : 0;
}

bool labelText(const QLabel* l, ControlText& out) {
  if (l->text().isEmpty() || l->textFormat() == Qt::RichText ||
      (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
    return false;
  const QFontMetrics fm(l->font());
  const QRect inner =
      l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
  const int flags = static_cast<int>(l->alignment()) | Qt::TextExpandTabs |
                    (l->wordWrap() ? Qt::TextWordWrap : 0) | (l->hasSelectedText() ? 0 : 0) |
                    mnemonicFlag(l->text());
  const QRect need =
      fm.boundingRect(QRect(0, 0, l->wordWrap() ? inner.width() : 100000, 100000),
                      flags & ~(Qt::AlignVertical_Mask | Qt::AlignHorizontal_Mask), l->text());
  out.text = withoutMnemonic(l->text());
  out.area = QStyle::alignedRect(l->layoutDirection(), l->alignment(), need.size(), inner)
                 .intersected(inner);
  if (need.width() > inner.width() + 1) {
    out.cut = true;
    out.why = QStringLiteral("needs %1 px across, has %2").arg(need.width()).arg(inner.width());
  } else if (tooLow(need.height(), inner.height())) {
    out.cut = true;
    out.why = QStringLiteral("needs %1 px down, has %2").arg(need.height()).arg(inner.height());
  }
  return true;
}

bool buttonText(const QAbstractButton* b, ControlText& out) {
  if (b->text().isEmpty()) return false;
  const QFontMetrics fm(b->font());
  const QRect need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextShowMnemonic, b->text());
  int room = b->width();
  int roomDown = b->height();
  if (qobject_cast<const QCheckBox*>(b) != nullptr ||
      qobject_cast<const QRadioButton*>(b) != nullptr) {
    const bool radio = qobject_cast<const QRadioButton*>(b) != nullptr;
    const QStyle* st = b->style();
    room -= st->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                            nullptr, b) +
            st->pixelMetric(
                radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing,
                nullptr, b);
    out.area =
        QRect(b->width() - room, (b->height() - need.height()) / 2, need.width(), need.height());
  } else {
    // A push button's frame and the room the focus frame takes.
    if (!b->icon().isNull()) return false;
    room -= 4;
    roomDown -= 2;
    out.area = QRect((b->width() - need.width()) / 2, (b->height() - need.height()) / 2,
                     need.width(), need.height());
  }
  out.text = withoutMnemonic(b->text());
  out.area = out.area.intersected(b->rect());
  if (need.width() > room + 1) {
    out.cut = true;
    out.why = QStringLiteral("needs %1 px across, has %2").arg(need.width()).arg(std::max(room, 0));
  } else if (tooLow(need.height(), roomDown)) {
    out.cut = true;
    out.why =
        QStringLiteral("needs %1 px down, has %2").arg(need.height()).arg(std::max(roomDown, 0));
  }
  return true;
}

bool controlText(const QWidget* w, ControlText& out) {
  if (const auto* l = qobject_cast<const QLabel*>(w)) return labelText(l, out);
  if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return buttonText(b, out);
  if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
    if (g->title().isEmpty()) return false;
    const QFontMetrics fm(g->font());
    const int need = fm.horizontalAdvance(withoutMnemonic(g->title()));
    out.text = withoutMnemonic(g->title());
    out.area = QRect(8, 0, need, fm.height()).intersected(g->rect());
    if (need + 12 > g->width() + 1) {
      out.cut = true;
      out.why = QStringLiteral("title needs %1 px across, has %2").arg(need + 12).arg(g->width());
    }
    return true;
  }
  if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return false;
    const QFontMetrics fm(e->font());
    out.text = e->text();
    out.area = e->rect().adjusted(2, 1, -2, -1);
    const int down = fm.height();
    if (tooLow(down, e->height())) {
      out.cut = true;
      out.why = QStringLiteral("needs %1 px down, has %2").arg(down).arg(e->height());
    } else if (e->isReadOnly() && fm.horizontalAdvance(e->text()) + 4 > e->width() + 1) {
      out.cut = true;
      out.why = QStringLiteral("needs %1 px across, has %2")
                    .arg(fm.horizontalAdvance(e->text()) + 4)
                    .arg(e->width());
    }
    return true;
  }
  return false;
}

// Every text a participant shows, in its own coordinates.
std::vector<DrawnText> textsOf(const QWidget* w) {
  std::vector<DrawnText> out = drawnTextsWithin(w);
  ControlText t;
  if (controlText(w, t) && !t.area.isEmpty()) out.push_back({t.area, t.text});
  return out;
}

// Whether a control paints the whole of its face, hiding what lies under it:
// a push button, or a widget that fills its background.
bool opaque(const QWidget* w) {
  return qobject_cast<const QPushButton*>(w) != nullptr || w->autoFillBackground() ||
         w->testAttribute(Qt::WA_OpaquePaintEvent);
}

// Whether a control lies wholly under a sibling stacked above it (later in
// its parent's children) that hides it: nothing of it shows (a stand-in
// that only holds the focus under a button, say).
bool hiddenUnder(const QWidget* w, const std::vector<QWidget*>& siblings) {
  bool above = false;
  for (const QWidget* s : siblings) {
    if (s == w) {
      above = true;
      continue;
    }
    if (above && opaque(s) && s->geometry().contains(w->geometry())) return true;
  }
  return false;
}

// The same rectangle less a pixel of slack at each side: texts that only touch do not overlap.
QRect core(const QRect& r) { return r.adjusted(1, 1, -1, -1); }

// The part of a text asked to lie inside an area (its surface, a paint): the
// same slack, except that the ink of a point or a comma, two pixels or less
// across or down, is kept whole.
QRect inner(const QRect& r) {
  const int dx = r.width() > 2 ? 1 : 0;
  const int dy = r.height() > 2 ? 1 : 0;
  return r.adjusted(dx, dy, -dx, -dy);
}

bool overlapping(const QRect& a, const QRect& b) {
  if (core(a).isEmpty() || core(b).isEmpty()) return false;
  const QRect i = core(a).intersected(core(b));
  return i.width() > 0 && i.height() > 0;
}

// Whether two drawn texts' letters stand over one another where a student
// sees them (texts over one another beyond the surface's edge are not seen).
bool inkOverlaps(const DrawnText& a, const DrawnText& b, const QRect& room) {
  if (!overlapping(a.area.intersected(room), b.area.intersected(room))) return false;
  if (a.words.empty() && b.words.empty()) return true;
  const std::vector<QRect> aw = a.words.empty() ? std::vector<QRect>{a.area} : a.words;
  const std::vector<QRect> bw = b.words.empty() ? std::vector<QRect>{b.area} : b.words;
  for (const QRect& p : aw)
    for (const QRect& q : bw)
      if (overlapping(p.intersected(room), q.intersected(room))) return true;
  return false;
}

// On a real display under a window manager: whether the manager offers to
// minimize the window (what it lists in the window's allowed actions, as
// xprop reads them; no answer, no offer).
bool managerOffersMinimize(const QWidget* window) {
  if (isOffscreen() || QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty())
    return false;
  // A window keeps what it was offered: each is asked once.
  static std::map<WId, bool> asked;
  if (const auto it = asked.find(window->winId()); it != asked.end()) return it->second;
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window->winId()),
                                        QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
  if (!xprop.waitForFinished(3000)) {
    xprop.kill();
    xprop.waitForFinished(1000);
    return false;
  }
  const bool offers = xprop.readAllStandardOutput().contains("_NET_WM_ACTION_MINIMIZE");
  asked[window->winId()] = offers;
  return offers;
}

// A widget the state asks the student to read, and of a grid the column its
// rows are found by.
struct Read {
  QWidget* widget;
  int key;
};

std::vector<Read> readsOf(const std::vector<QWidget*>& windows) {
  std::vector<Read> out;
  for (QWidget* window : windows) {
    std::vector<QWidget*> all{window};
    for (QWidget* w : window->findChildren<QWidget*>())
      if (seen(w) && outerWindow(w) == window) all.push_back(w);
    for (QWidget* w : all) {
      if (const QVariant mark = w->property(kMustRead); mark.isValid()) {
        out.push_back({w, mark.toInt() - 1});
        continue;
      }
      if (readSpecs().empty()) continue;
      const std::string path = widgetPath(w);
      for (const ReadSpec& spec : readSpecs())
        if (::fnmatch(spec.pattern.c_str(), path.c_str(), 0) == 0) {
          out.push_back({w, spec.key});
          break;
        }
    }
  }
  return out;
}

// The part of a widget a student can see, in global coordinates: what its
// parents up to its window leave of it.
QRect visibleGlobal(const QWidget* w) {
  QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    r &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
    if (p->isWindow()) break;
  }
  return r;
}

// A window's frame in global coordinates (an MDI child's, or a top-level's).
QRect frameGlobal(const QWidget* window) {
  if (window->isWindow()) return window->frameGeometry();
  return QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
}

// Whether a top-level window stands over another: a modal one, one kept on
// top, one owned by the other (a dialog over its owner), or the active one.
bool topStandsOver(const QWidget* upper, const QWidget* lower) {
  if (upper == lower) return false;
  if (upper->windowModality() != Qt::NonModal ||
      (upper->windowFlags() & Qt::WindowStaysOnTopHint) != 0)
    return true;
  for (const QWidget* p = upper->parentWidget(); p != nullptr; p = p->parentWidget())
    if (p->window() == lower) return true;
  for (const QWidget* p = lower->parentWidget(); p != nullptr; p = p->parentWidget())
    if (p->window() == upper) return false;  // the lower is owned by the upper
  return QApplication::activeWindow() == upper;
}

// Whether one window (a top-level or an MDI child) stands over another.
bool windowStandsOver(const QWidget* upper, const QWidget* lower) {
  if (upper == lower || upper->isAncestorOf(lower) || lower->isAncestorOf(upper)) return false;
  if (upper->parentWidget() != nullptr && upper->parentWidget() == lower->parentWidget() &&
      !upper->isWindow()) {
    const QObjectList& order = upper->parentWidget()->children();
    return order.indexOf(upper) > order.indexOf(lower);
  }
  const QWidget* upperTop = upper->window();
  const QWidget* lowerTop = lower->window();
  if (upperTop == lowerTop) return false;
  return topStandsOver(upperTop, lowerTop);
}

struct Walk {
  LayoutReport report;
  void add(const char* kind, const QWidget* where, const QString& what) {
    report.findings.push_back({kind, widgetPath(where), text8(what)});
  }

  // Type in points on the screen class's dpi (fonts are sized in pixels).
  static double pointsOf(int pixels) { return pixels * 72.0 / screenMetrics().dpiY(); }
  static int pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  }
  void checkType(const QWidget* where, const QString& text, int pixels) {
    if (pixels <= 0 || pointsOf(pixels) >= kLeastReadablePoints - 0.01) return;
    add("small", where,
        QStringLiteral("%1 in %2 px type (%3 pt; the least is %4 px at 96 dpi)")
            .arg(quoted(text))
            .arg(pixels)
            .arg(pointsOf(pixels), 0, 'f', 1)
            .arg(9));
  }

  void checkSmall(const QWidget* w) {
    ControlText t;
    if (controlText(w, t)) {
      checkType(w, t.text, pixelsOf(w->font()));
      return;
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w); c != nullptr && c->count() > 0)
      checkType(w, c->currentText().isEmpty() ? c->itemText(0) : c->currentText(),
                pixelsOf(c->font()));
    else if (const auto* v = qobject_cast<const QAbstractItemView*>(w);
             v != nullptr && v->model() != nullptr && v->model()->rowCount() > 0)
      checkType(w, v->model()->index(0, 0).data().toString(), pixelsOf(v->font()));
  }

  // A window's menu bar and the menus dropped from it.
  void checkMenus(QWidget* window) {
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
      if (!bar->isVisible() || outerWindow(bar) != window) continue;
      for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->text().isEmpty()) continue;
        checkType(bar, withoutMnemonic(a->text()), pixelsOf(bar->font()));
        if (QMenu* m = a->menu(); m != nullptr)
          for (QAction* item : m->actions())
            if (item->isVisible() && !item->isSeparator() && !item->text().isEmpty()) {
              checkType(bar, withoutMnemonic(item->text()), pixelsOf(m->font()));
              break;  // one item a menu: its type is the menu's
            }
      }
    }
  }

  // An edit field in a face whose bytes map through a table draws only the
  // characters of that table as the face's; any other it shows is not the
  // one the program reads back (a sign typed as a byte but shown as a letter).
  void checkGlyphs(const QWidget* w) {
    const auto* e = qobject_cast<const QLineEdit*>(w);
    if (e == nullptr || e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) return;
    const QVariant face = w->property(kFace);
    if (!face.isValid()) return;
    const std::string name = face.toString().toStdString();
    if (!faceHasGlyphTable(name)) return;
    const QString shown = e->text();
    const QString held = decodeForFace(name, encodeForFace(name, shown));
    if (held == shown) return;
    add("glyphs", w,
        QStringLiteral("shows %1 where its face %2 holds %3")
            .arg(quoted(shown), face.toString(), quoted(held)));
  }

  void checkCut(const QWidget* w) {
    ControlText t;
    if (controlText(w, t) && t.cut) add("cut", w, quoted(t.text) + QLatin1Char(' ') + t.why);
  }

  void checkOutside(const QWidget* w) {
    const QWidget* p = w->parentWidget();
    if (p == nullptr) return;
    const QRect g = w->geometry();
    const QRect room = p->rect();
    // Content larger than its parent is scrolled in it, not laid out; so is
    // content of a parent that scrolls that way with a scroll bar it shows.
    const bool across = g.width() <= room.width() &&
                        (g.left() < room.left() - 1 || g.right() > room.right() + 1) &&
                        !showsScrollBar(p, Qt::Horizontal);
    const bool down = g.height() <= room.height() &&
                      (g.top() < room.top() - 1 || g.bottom() > room.bottom() + 1) &&
                      !showsScrollBar(p, Qt::Vertical);
    if (across || down)
      add("outside", w,
          QStringLiteral("%1 lies partly outside its parent %2").arg(rectText(g), rectText(room)));
  }

  void checkDrawnTexts(const void*, const SurfaceTexts& s) {
    const QWidget* shown = s.shownBy.data();
    if (shown == nullptr || !shown->isVisible()) return;
    // What the student can see of the surface: the widget, inside its parent when that clips it.
    const QRect room = shown->rect();
    const bool scrolls = scrolled(shown);
    for (std::size_t i = 0; i < s.texts.size(); ++i) {
      const DrawnText& a = s.texts[i];
      if (a.area.intersects(room)) checkType(shown, a.text, a.pixels);
      if (!scrolls && !room.contains(inner(a.area)))
        add("cut", shown,
            QStringLiteral("drawn text %1 at %2 runs out of its surface %3")
                .arg(quoted(a.text), rectText(a.area), rectText(room)));
      for (std::size_t j = i + 1; j < s.texts.size(); ++j) {
        const DrawnText& b = s.texts[j];
        if (inkOverlaps(a, b, room))
          add("overlap", shown,
              QStringLiteral("drawn texts %1 at %2 and %3 at %4")
                  .arg(quoted(a.text), rectText(a.area), quoted(b.text), rectText(b.area)));
      }
      checkMarksOver(shown, a, s.marks, room);
    }
    for (const DrawnMark& m : s.marks)
      if (m.picture && !scrolls && !room.contains(inner(m.area())))
        add("picture", shown,
            QStringLiteral("a picture at %1 runs out of its window %2")
                .arg(rectText(m.area()), rectText(room)));
  }

  // A window whose face is a picture: the part of it that no picture drawn
  // on it (or on a surface it shows) covers is bare.
  void checkPictureFace(const QWidget* w) {
    QRegion covered;
    for (const auto& [key, s] : surfaces()) {
      const QWidget* shown = s.shownBy.data();
      if (shown == nullptr || (shown != w && !w->isAncestorOf(shown))) continue;
      const QPoint offset = shown->mapTo(w, QPoint(0, 0));
      for (const DrawnMark& m : s.marks)
        if (m.picture) covered += m.area().translated(offset);
    }
    const QRect room = w->rect();
    const QRegion bare = QRegion(room) - covered;
    if (bare.isEmpty()) return;
    if (covered.intersected(room).isEmpty()) {
      add("picture", w, QStringLiteral("its window %1 shows no picture").arg(rectText(room)));
      return;
    }
    QStringList parts;
    for (const QRect& r : bare) parts << rectText(r);
    add("picture", w,
        QStringLiteral("the picture at %1 leaves %2 of its window %3 bare")
            .arg(rectText(covered.boundingRect()), parts.join(QStringLiteral(", ")),
                 rectText(room)));
  }

  // A stroke across a text's letters, drawn before it or after; a picture
  // over part of a text drawn before it (a picture drawn first is its ground).
  void checkMarksOver(const QWidget* shown, const DrawnText& t, const std::vector<DrawnMark>& marks,
                      const QRect& room) {
    // Letter by letter where the letters are known: a stroke through the room
    // between them, or past a low letter's top, crosses nothing.
    const std::vector<QRect> ink = !t.glyphs.empty() ? t.glyphs
                                   : t.words.empty() ? std::vector<QRect>{t.area}
                                                     : t.words;
    for (const DrawnMark& m : marks) {
      if (m.picture && m.order < t.order) continue;
      const QRect whole = m.area();
      if (!whole.intersects(t.area)) continue;
      bool hit = false;
      for (const QRect& piece : m.pieces)
        for (const QRect& word : ink)
          hit = hit || piece.intersected(room).intersects(inner(word).intersected(room));
      if (!hit) continue;
      add("overlap", shown,
          QStringLiteral("%1 at %2 over drawn text %3 at %4")
              .arg(m.picture ? QStringLiteral("a picture") : QStringLiteral("a line"),
                   rectText(whole), quoted(t.text), rectText(t.area)));
      return;
    }
  }

  // Sibling controls of one parent, and the parent's own drawing under them.
  void checkSiblings(QWidget* parent) {
    std::vector<QWidget*> kids;
    std::vector<QWidget*> surfacesHere;
    for (QObject* o : parent->children()) {
      auto* w = qobject_cast<QWidget*>(o);
      if (w == nullptr || !seen(w) || w->isWindow()) continue;
      if (isControl(w)) {
        if (!isFigure(w)) kids.push_back(w);
      } else if (!drawnTextsWithin(w).empty()) {
        surfacesHere.push_back(w);
      }
    }
    // A control hidden under a sibling shows no text to overlap.
    const std::vector<QWidget*> stacked = kids;
    std::erase_if(kids, [&](const QWidget* w) { return hiddenUnder(w, stacked); });
    std::vector<std::vector<DrawnText>> texts;
    for (QWidget* w : kids) texts.push_back(textsOf(w));
    for (std::size_t i = 0; i < kids.size(); ++i)
      for (std::size_t j = i + 1; j < kids.size(); ++j) {
        const QRect both = kids[i]->geometry().intersected(kids[j]->geometry());
        if (both.width() <= 1 || both.height() <= 1) continue;
        auto hit = [&](std::size_t k) -> const DrawnText* {
          const QPoint at = kids[k]->pos();
          for (const DrawnText& t : texts[k])
            if (overlapping(t.area.translated(at), both)) return &t;
          return nullptr;
        };
        const DrawnText* t = hit(i);
        std::size_t holder = i, other = j;
        if (t == nullptr) {
          t = hit(j);
          holder = j;
          other = i;
        }
        if (t == nullptr) continue;
        add("overlap", kids[holder],
            QStringLiteral("text %1 is overlapped by sibling %2 %3")
                .arg(quoted(t->text), QString::fromStdString(widgetPath(kids[other])),
                     rectText(kids[other]->geometry())));
      }
    // The parent's drawing under its controls: a surface beside them, or the
    // parent's own (a form's controls stand on the surface it prints on).
    std::vector<DrawnText> under;
    for (QWidget* s : surfacesHere)
      for (const DrawnText& t : drawnTextsWithin(s)) under.push_back(t.translated(s->pos()));
    for (const auto& [key, s] : surfaces())
      if (s.shownBy.data() == parent) under.insert(under.end(), s.texts.begin(), s.texts.end());
    for (const DrawnText& t : under)
      for (QWidget* k : kids)
        if (overlapping(t.area, k->geometry())) {
          add("overlap", k,
              QStringLiteral("covers drawn text %1 at %2").arg(quoted(t.text), rectText(t.area)));
          break;
        }
  }

  // A framed top-level window is wide enough for the manager's title bar to
  // show its title whole (a narrower one has it shortened: "Linear P...").
  // On a real display only a window a manager frames is held to it (one
  // just shown may not be framed yet); offscreen stands for a display with
  // a manager.
  void checkTitle(const QWidget* window) {
    const QString title = window->windowTitle();
    if (title.isEmpty() || window->windowFlags().testFlag(Qt::FramelessWindowHint)) return;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return;
    if (!isOffscreen() && !titleDrawnFor(window) && !windowManagerRuns()) return;
    const int need = titleBarWidth(window, title);
    if (need > window->width() + 1)
      add("cut", window,
          QStringLiteral("title %1 needs %2 px across in its title bar, has %3")
              .arg(quoted(title))
              .arg(need)
              .arg(window->width()));
  }

  // A window must lie wholly on the screen's work area (what a window manager
  // leaves of it), whatever its size: one larger than the screen, or partly
  // beyond an edge, hides what stands there (a scroll bar, the last column).
  // An MDI child is also held to its area, which shows no more of it.
  void checkScreen(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    const auto* sub = qobject_cast<const QMdiSubWindow*>(window);
    // A maximized window's frame lies beyond the screen's edges by design:
    // its client area fills the screen.
    const QRect g = sub != nullptr ? QRect(sub->mapToGlobal(QPoint(0, 0)), sub->size())
                    : window->isMaximized() || window->isFullScreen() ? window->geometry()
                                                                      : window->frameGeometry();
    if (g.width() > room.width() || g.height() > room.height())
      add("offscreen", window,
          QStringLiteral("window %1 is larger than the screen %2")
              .arg(rectText(g), rectText(room)));
    else if (!room.adjusted(-1, -1, 1, 1).contains(g))
      add("offscreen", window,
          QStringLiteral("window %1 lies partly outside the screen %2")
              .arg(rectText(g), rectText(room)));
    if (sub == nullptr) return;
    const QWidget* area = sub->parentWidget();
    if (area != nullptr && (g.width() > area->width() + 1 || g.height() > area->height() + 1))
      add("offscreen", window,
          QStringLiteral("window %1 is larger than its area %2")
              .arg(rectText(sub->geometry()), rectText(area->rect())));
  }

  // A window shown as a child of its owner (markInsideOwner) but made a
  // window of its own stands inside its owner's frame, whatever the screen:
  // on a snapped screen the owner stands centred on the backdrop, and a place
  // taken as one on the screen puts the window on the backdrop beside it.
  void checkOwner(const QWidget* window) {
    if (!window->isWindow() || !window->property(kInsideOwner).toBool()) return;
    const QWidget* owner =
        window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
    if (owner == nullptr || !owner->isVisible() || owner->isMinimized()) return;
    const QRect g = window->frameGeometry();
    const QRect room = owner->frameGeometry();
    if (!room.adjusted(-1, -1, 1, 1).contains(g))
      add("outside", window,
          QStringLiteral("window %1 stands outside its owner %2 %3")
              .arg(rectText(g), QString::fromStdString(widgetPath(owner)), rectText(room)));
  }

  // The texts of a window in global coordinates.
  static std::vector<DrawnText> windowTexts(QWidget* window) {
    std::vector<DrawnText> out;
    std::vector<QWidget*> all{window};
    for (QWidget* w : window->findChildren<QWidget*>()) all.push_back(w);
    for (QWidget* w : all) {
      if (!w->isVisible() || (w != window && outerWindow(w) != window)) continue;
      ControlText t;
      if (isControl(w) && controlText(w, t) && !t.area.isEmpty())
        out.push_back({QRect(w->mapToGlobal(t.area.topLeft()), t.area.size()), t.text});
    }
    for (const auto& [key, s] : surfaces()) {
      QWidget* shown = s.shownBy.data();
      if (shown == nullptr || !shown->isVisible() || outerWindow(shown) != window) continue;
      for (const DrawnText& t : s.texts)
        out.push_back({QRect(shown->mapToGlobal(t.area.topLeft()), t.area.size()), t.text});
    }
    return out;
  }

  // Whether `upper` stands over `lower`, two windows of one parent (children
  // of an MDI area): the later of them in the parent's stacking order.
  static bool stackedOver(const QWidget* upper, const QWidget* lower) {
    const QWidget* parent = upper->parentWidget();
    if (parent == nullptr || lower->parentWidget() != parent) return false;
    const QObjectList& order = parent->children();
    return order.indexOf(upper) > order.indexOf(lower);
  }

  // A backdrop (a window without a frame as large as the screen, behind the
  // program's windows) covers the whole screen: no strip of the desktop at
  // its edges. On a real display the screen is also looked at: its edges,
  // where no window of the program stands, show the backdrop's colour.
  void checkBackdrop(const QWidget* top) {
    const QScreen* screen = top->screen();
    if (screen == nullptr || (top->windowFlags() & Qt::FramelessWindowHint) == 0) return;
    const QRect room = screen->geometry();
    const QRect g = top->geometry();
    // A window shown in its colour only is the program's backdrop whatever
    // its size: one the window manager never let fill the screen leaves the
    // windows below it (another program's frame) showing through.
    const bool large = g.width() >= room.width() * 9 / 10 && g.height() >= room.height() * 9 / 10;
    if (!large && !inColourWindow(top)) return;
    if (!g.contains(room)) {
      add("backdrop", top,
          QStringLiteral("the backdrop %1 leaves part of the screen %2 bare")
              .arg(rectText(g), rectText(room)));
      return;
    }
    if (isOffscreen()) return;
    // The window manager works beside the program: a box just closed can
    // leave its frame on the screen for a moment, and one just shown or moved
    // is framed a moment later. The shot counts only when the manager's list
    // is the same just before it and a moment after it, with no frame left
    // of a closed window; otherwise it is taken again, within a limit. Only
    // the manager works meanwhile; the program's own events wait, so the
    // state being checked is the one the walk stopped at.
    constexpr int kSettleLimitMs = 2000;
    QElapsedTimer waited;
    waited.start();
    std::vector<StackedWindow> stacking = stackingList();
    QImage shot;
    for (;;) {
      shot = const_cast<QScreen*>(screen)->grabWindow(0).toImage();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      std::vector<StackedWindow> after = stackingList();
      const bool settled = after == stacking && managerCaughtUp(after);
      stacking = std::move(after);
      if (settled || waited.elapsed() >= kSettleLimitMs) break;
    }
    if (shot.isNull()) return;
    const QColor ground = top->palette().color(top->backgroundRole());
    // Left out: the program's windows, and every window the X server stacks
    // above the backdrop (another program's, such as the help viewer the
    // program opened, frame and all). A window below it that shows through
    // is still found.
    std::vector<QRect> others = framesAbove(stacking, static_cast<std::uint32_t>(top->winId()));
    for (QRect& r : others) r.translate(-room.topLeft());
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != top && seen(w)) others.push_back(w->frameGeometry().translated(-room.topLeft()));
    const BareEdge bare = bareEdge(shot, ground, others);
    if (bare.points > 0)
      add("backdrop", top,
          QStringLiteral("%1 points of the screen's edge (the first at %2,%3) do not show the "
                         "backdrop's colour")
              .arg(bare.points)
              .arg(bare.first.x())
              .arg(bare.first.y()));
  }

  // A box that holds the program's input (a modal one, or one the program
  // keeps up over its work: markMustNotCover) offers no minimize button: a
  // minimized box would leave the program stuck. A box minimized all the
  // same comes back while its owner is shown.
  void checkMinimize(const std::vector<QWidget*>& windows) {
    std::vector<QWidget*> boxes;
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() || top->isMinimized()) boxes.push_back(top);
    for (QWidget* w : windows)
      if (!w->isWindow()) boxes.push_back(w);
    for (QWidget* box : boxes) {
      if (!holdsInputBox(box)) continue;
      if ((box->windowFlags() & Qt::WindowMinimizeButtonHint) != 0)
        add("minimize", box, QStringLiteral("a box that holds the input can be minimized"));
      else if (box->isWindow() && box->isVisible() && managerOffersMinimize(box))
        add("minimize", box,
            QStringLiteral("the window manager offers to minimize a box that holds the input"));
      const QWidget* owner =
          box->parentWidget() != nullptr ? box->parentWidget()->window() : nullptr;
      if (box->isMinimized() && owner != nullptr && owner->isVisible() && !owner->isMinimized())
        add("minimize", box,
            QStringLiteral("the box stays minimized while its owner %1 is shown")
                .arg(QString::fromStdString(widgetPath(owner))));
    }
  }

  // What the state asks the student to read must lie in view: no window over
  // it, and of a grid the key column not scrolled away.
  void checkReads(const std::vector<QWidget*>& windows) {
    for (const Read& r : readsOf(windows)) {
      const QRect visible = visibleGlobal(r.widget);
      const QWidget* home = outerWindow(r.widget);
      for (QWidget* other : windows) {
        if (other == home || !windowStandsOver(other, home)) continue;
        const QRect both = frameGlobal(other).intersected(visible);
        if (both.width() <= 1 || both.height() <= 1) continue;
        add("covers", other,
            QStringLiteral("lies over %1 %2, which the state asks the student to read")
                .arg(QString::fromStdString(widgetPath(r.widget)), rectText(both)));
      }
      if (r.key >= 0) checkKey(r);
    }
  }

  void checkKey(const Read& r) {
    auto* view = qobject_cast<QTableView*>(r.widget);
    if (view == nullptr) view = r.widget->findChild<QTableView*>();
    if (view == nullptr || !view->isVisible() || view->model() == nullptr ||
        r.key >= view->model()->columnCount() || view->isColumnHidden(r.key))
      return;
    const int x = view->columnViewportPosition(r.key);
    const int width = view->columnWidth(r.key);
    const int room = view->viewport()->width();
    // Less than half of it in view: its entries cannot be read.
    const int shown = std::min(x + width, room) - std::max(x, 0);
    if (2 * shown >= width) return;
    add("key", r.widget,
        QStringLiteral("the key column %1 of the grid is out of view (at %2, %3 px wide, in %4 px)")
            .arg(r.key)
            .arg(x)
            .arg(width)
            .arg(room));
  }

  void checkCovering(const std::vector<QWidget*>& windows) {
    for (QWidget* box : windows) {
      if (!box->property(kMustNotCover).toBool()) continue;
      const QRect over(box->mapToGlobal(QPoint(0, 0)), box->size());
      for (QWidget* other : windows) {
        if (other == box || other->property(kMustNotCover).toBool()) continue;
        if (other->isAncestorOf(box) && outerWindow(box) == other) continue;
        // Windows shown over the box (a message box it brought up, a sibling
        // window brought forward) are not under it.
        if (other->isWindow() && other->windowModality() != Qt::NonModal) continue;
        if (stackedOver(other, box)) continue;
        for (const DrawnText& t : windowTexts(other))
          if (overlapping(t.area, over) && !box->isAncestorOf(other)) {
            add("covers", box,
                QStringLiteral("lies over %1 of %2")
                    .arg(quoted(t.text), QString::fromStdString(widgetPath(other))));
            break;
          }
      }
    }
  }
};

// With MARLOWICK_LAYOUT_SHOTS=DIR, each state checked is also pictured:
// every window shown, into DIR/PROGRAM-NN-STATE[-K].png.
void pictureWindows(const std::string& state) {
  const char* folder = std::getenv("MARLOWICK_LAYOUT_SHOTS");
  if (folder == nullptr || *folder == '\0') return;
  static int number = 0;
  ++number;
  QString name;
  for (const QChar c : QString::fromStdString(state))
    name += c.isLetterOrNumber() || c == QLatin1Char('-') ? c : QLatin1Char('_');
  int k = 0;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!seen(top)) continue;
    // Several programs of one run (the index program and its module) share the folder.
    const QString file = QStringLiteral("%1/%2-%3-%4%5.png")
                             .arg(QString::fromLocal8Bit(folder))
                             .arg(QCoreApplication::applicationName())
                             .arg(number, 2, 10, QLatin1Char('0'))
                             .arg(name)
                             .arg(k == 0 ? QString() : QStringLiteral("-%1").arg(k));
    top->grab().save(file);
    ++k;
  }
  // On a real display, also the whole screen as a person sees it: the windows
  // over one another as the window system stacks them.
  if (!isOffscreen())
    if (QScreen* screen = QGuiApplication::primaryScreen())
      screen->grabWindow(0).save(QStringLiteral("%1/%2-%3-%4-screen.png")
                                     .arg(QString::fromLocal8Bit(folder))
                                     .arg(QCoreApplication::applicationName())
                                     .arg(number, 2, 10, QLatin1Char('0'))
                                     .arg(name));
}

}  // namespace layout_detail

bool layoutRecording() {
  if (layout_detail::recordingState < 0) {
    const char* file = std::getenv("MARLOWICK_LAYOUT");
    layout_detail::recordingState = file != nullptr && *file != '\0' ? 1 : 0;
  }
  return layout_detail::recordingState == 1;
}

void setLayoutRecording(bool on) {
  layout_detail::recordingState = on ? 1 : 0;
  if (!on) layout_detail::surfaces().clear();
}

void noteDrawnText(const void* surface, const QRect& area, const QString& text, bool toggles) {
  if (!layoutRecording() || area.isEmpty() || text.trimmed().isEmpty()) return;
  std::vector<DrawnText>& texts = layout_detail::surfaces()[surface].texts;
  // The same text drawn again at its place is one text (or, inverted, none).
  for (auto it = texts.begin(); it != texts.end(); ++it)
    if (it->area == area && it->text == text) {
      if (toggles) texts.erase(it);
      return;
    }
  DrawnText t{area, text};
  t.order = layout_detail::nextOrder();
  texts.push_back(std::move(t));
}

DrawnText DrawnText::translated(const QPoint& by) const {
  DrawnText t{area.translated(by), text, words, pixels, order, glyphs};
  for (QRect& w : t.words) w.translate(by);
  for (QRect& g : t.glyphs) g.translate(by);
  return t;
}

TextInk inkOfText(const QFont& font, const QString& text, const QPoint& lineTopLeft) {
  // Each run of letters between blanks by itself: the blanks draw nothing
  // (though a face's blank may have a box as wide as its advance).
  const QFontMetrics fm(font);
  const QPoint baseline = lineTopLeft + QPoint(0, fm.ascent());
  TextInk ink;
  ink.pixels = QFontInfo(font).pixelSize();
  qsizetype at = 0;
  while (at < text.size()) {
    while (at < text.size() && text[at].isSpace()) ++at;
    qsizetype end = at;
    while (end < text.size() && !text[end].isSpace()) ++end;
    if (end == at) break;
    const QRect word = fm.tightBoundingRect(text.mid(at, end - at));
    if (!word.isEmpty()) {
      const int lead = at > 0 ? fm.horizontalAdvance(text.left(at)) : 0;
      ink.words.push_back(word.translated(baseline + QPoint(lead, 0)));
      ink.area |= ink.words.back();
      // Letter by letter (the faces are drawn without kerning).
      int x = lead;
      for (qsizetype i = at; i < end; ++i) {
        const QString letter(text[i]);
        if (const QRect g = fm.tightBoundingRect(letter); !g.isEmpty())
          ink.glyphs.push_back(g.translated(baseline + QPoint(x, 0)));
        x += fm.horizontalAdvance(letter);
      }
    }
    at = end;
  }
  if (ink.words.size() < 2) ink.words.clear();
  return ink;
}

void noteDrawnText(const void* surface, const TextInk& ink, const QString& text, bool toggles) {
  if (!layoutRecording() || ink.area.isEmpty()) return;
  noteDrawnText(surface, ink.area, text, toggles);
  std::vector<DrawnText>& texts = layout_detail::surfaces()[surface].texts;
  if (!texts.empty() && texts.back().area == ink.area && texts.back().text == text) {
    texts.back().words = ink.words;
    texts.back().pixels = ink.pixels;
    texts.back().glyphs = ink.glyphs;
  }
}

void noteDrawnText(const void* surface, const DrawnText& text) {
  noteDrawnText(surface, TextInk{text.area, text.words, text.pixels, text.glyphs}, text.text);
  // A text carried to another place keeps its place in the drawing order.
  std::vector<DrawnText>& texts = layout_detail::surfaces()[surface].texts;
  if (text.order != 0 && !texts.empty() && texts.back().area == text.area &&
      texts.back().text == text.text)
    texts.back().order = text.order;
}

void eraseDrawnTexts(const void* surface, const QRegion& area) {
  if (!layoutRecording() || area.isEmpty()) return;
  const auto it = layout_detail::surfaces().find(surface);
  if (it == layout_detail::surfaces().end()) return;
  // What of a text is on the surface's window is what a paint can cover; a
  // paint of the whole window covers what was drawn beyond its edges too.
  const QWidget* shown = it->second.shownBy.data();
  const QRect seen = shown != nullptr ? shown->rect() : QRect();
  const bool wholeWindow = seen.isValid() && (QRegion(seen) - area).isEmpty();
  const bool oneBox = area.rectCount() == 1;
  const QRect box = area.boundingRect();
  auto covered = [&](QRect part) {
    if (seen.isValid()) part = part.intersected(seen);
    if (part.isEmpty()) return wholeWindow;
    return oneBox ? box.contains(part) : (QRegion(part) - area).isEmpty();
  };
  auto& texts = it->second.texts;
  std::erase_if(texts, [&](const DrawnText& t) { return covered(layout_detail::inner(t.area)); });
  // Of a mark, each piece the paint covers goes.
  auto& marks = it->second.marks;
  for (layout_detail::DrawnMark& m : marks) std::erase_if(m.pieces, covered);
  std::erase_if(marks, [](const layout_detail::DrawnMark& m) { return m.pieces.empty(); });
}

std::vector<DrawnText> drawnTextsInside(const void* surface, const QRect& area) {
  std::vector<DrawnText> out;
  if (!layoutRecording()) return out;
  const auto it = layout_detail::surfaces().find(surface);
  if (it == layout_detail::surfaces().end()) return out;
  for (const DrawnText& t : it->second.texts)
    if (area.contains(layout_detail::inner(t.area))) out.push_back(t);
  return out;
}

void clearDrawnTexts(const void* surface) {
  if (!layoutRecording()) return;
  const auto it = layout_detail::surfaces().find(surface);
  if (it == layout_detail::surfaces().end()) return;
  it->second.texts.clear();
  it->second.marks.clear();
}

namespace {

// A stroke from one point to another as pieces of two pixels, each its
// bounding box widened to the pen's width. A fill takes away the pieces it
// wholly covers, so what stays of a stroke whose start a fill hides (a tree's
// branch drawn from under its node's circle) reaches no further into the fill
// than a piece: a longer piece's box, across a slanted stroke, would stand
// over the letter on the circle where the screen shows only the circle.
std::vector<QRect> strokePieces(const QPoint& from, const QPoint& to, int width) {
  constexpr int kPiece = 2;
  const QPoint d = to - from;
  const int length = std::max(std::abs(d.x()), std::abs(d.y()));
  const int n = std::max(1, (length + kPiece - 1) / kPiece);
  const int grow = std::max(0, (width - 1) / 2);
  std::vector<QRect> out;
  out.reserve(std::size_t(n));
  for (int i = 0; i < n; ++i) {
    const QPoint a = from + d * i / n;
    const QPoint b = from + d * (i + 1) / n;
    // The box of both ends whichever way the stroke runs (a rectangle made
    // from two corners and then normalized is a pixel short, or empty, when
    // the second lies above the first).
    const QRect box(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                    QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    out.push_back(box.adjusted(-grow, -grow, grow, grow));
  }
  return out;
}

void noteMark(const void* surface, layout_detail::DrawnMark mark, bool toggles,
              const QRegion* clip = nullptr) {
  // (A stroke that inverts is matched whole against the one it undoes.)
  if (clip != nullptr && !toggles)
    std::erase_if(mark.pieces, [clip](const QRect& piece) { return !clip->intersects(piece); });
  if (mark.pieces.empty()) return;
  auto& marks = layout_detail::surfaces()[surface].marks;
  if (toggles)
    for (auto it = marks.begin(); it != marks.end(); ++it)
      if (it->pieces == mark.pieces && it->picture == mark.picture) {
        marks.erase(it);
        return;
      }
  mark.order = layout_detail::nextOrder();
  marks.push_back(std::move(mark));
}

}  // namespace

void noteDrawnLine(const void* surface, const QPoint& from, const QPoint& to, int width,
                   bool toggles, const QRegion* clip) {
  if (!layoutRecording()) return;
  noteMark(surface, {strokePieces(from, to, width)}, toggles, clip);
}

void noteDrawnEllipse(const void* surface, const QRect& bounds, int width, const QRegion* clip) {
  if (!layoutRecording() || bounds.isEmpty()) return;
  constexpr int kSides = 32;
  const QPointF c = QRectF(bounds).center();
  const double rx = bounds.width() / 2.0, ry = bounds.height() / 2.0;
  auto at = [&](int i) {
    const double a = 2 * 3.14159265358979 * i / kSides;
    return QPoint(int(std::lround(c.x() + rx * std::cos(a))),
                  int(std::lround(c.y() + ry * std::sin(a))));
  };
  layout_detail::DrawnMark m;
  for (int i = 0; i < kSides; ++i)
    for (const QRect& p : strokePieces(at(i), at(i + 1), width)) m.pieces.push_back(p);
  noteMark(surface, std::move(m), false, clip);
}

void noteDrawnPicture(const void* surface, const QRect& area) {
  if (!layoutRecording() || area.isEmpty()) return;
  layout_detail::DrawnMark m{{area.normalized()}, true};
  noteMark(surface, std::move(m), false);
}

void carryDrawnMarks(const void* surface, const QRect& area, const QPoint& by) {
  if (!layoutRecording()) return;
  const auto it = layout_detail::surfaces().find(surface);
  if (it == layout_detail::surfaces().end()) return;
  std::vector<layout_detail::DrawnMark> carried;
  for (const layout_detail::DrawnMark& m : it->second.marks) {
    layout_detail::DrawnMark moved{{}, m.picture, m.order};
    for (const QRect& p : m.pieces)
      if (area.contains(p)) moved.pieces.push_back(p.translated(by));
    if (!moved.pieces.empty()) carried.push_back(std::move(moved));
  }
  auto& marks = it->second.marks;
  marks.insert(marks.end(), carried.begin(), carried.end());
}

void forgetSurface(const void* surface) {
  if (layout_detail::recordingState == 1) layout_detail::surfaces().erase(surface);
}

void noteSurfaceShownBy(const void* surface, QWidget* widget) {
  if (!layoutRecording() || widget == nullptr) return;
  layout_detail::surfaces()[surface].shownBy = widget;
}

std::vector<DrawnText> drawnTextsOn(const QWidget* widget) {
  std::vector<DrawnText> out;
  for (const auto& [key, s] : layout_detail::surfaces())
    if (s.shownBy.data() == widget) out.insert(out.end(), s.texts.begin(), s.texts.end());
  return out;
}

void noteFace(QWidget* control, std::string_view face) {
  if (control != nullptr)
    control->setProperty(layout_detail::kFace,
                         QString::fromUtf8(face.data(), qsizetype(face.size())));
}

void setLayoutReads(const std::string& what) {
  std::vector<layout_detail::ReadSpec>& specs = layout_detail::readSpecs();
  specs.clear();
  std::istringstream items(what);
  // A path may hold blanks (a window's title): a key is the item's last two words.
  for (std::string item; std::getline(items, item, ',');) {
    QString text = QString::fromStdString(item).trimmed();
    layout_detail::ReadSpec spec;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool number = false;
    if (words.size() >= 3 && words[words.size() - 2] == QLatin1String("key")) {
      spec.key = words.back().toInt(&number);
      if (number)
        text = text.left(text.lastIndexOf(QLatin1String("key"))).trimmed();
      else
        spec.key = -1;
    }
    spec.pattern = text.toStdString();
    if (!spec.pattern.empty()) specs.push_back(spec);
  }
}

void markMustRead(QWidget* widget, bool on, int keyColumn) {
  if (widget == nullptr) return;
  widget->setProperty(layout_detail::kMustRead, on ? QVariant(keyColumn + 1) : QVariant());
}

void markFigure(QWidget* control) {
  if (control != nullptr) control->setProperty(layout_detail::kFigure, true);
}

void markPictureFace(QWidget* window, bool on) {
  if (window != nullptr) window->setProperty(layout_detail::kPictureFace, on);
}

void markMustNotCover(QWidget* frame, bool on) {
  if (frame != nullptr) frame->setProperty(layout_detail::kMustNotCover, on);
}

void markInsideOwner(QWidget* window, bool on) {
  if (window != nullptr) window->setProperty(layout_detail::kInsideOwner, on);
}

void addLayoutProbe(std::function<void(std::vector<LayoutFinding>&)> probe) {
  layout_detail::probes().push_back(std::move(probe));
}

std::string widgetPath(const QWidget* widget) {
  if (widget == nullptr) return "?";
  auto nameOf = [](const QWidget* w) -> QString {
    if (const QVariant n = w->property(layout_detail::kControlName); n.isValid())
      return n.toString();
    if (!w->objectName().isEmpty()) return w->objectName();
    if (!w->windowTitle().isEmpty()) return QLatin1Char('"') + w->windowTitle() + QLatin1Char('"');
    return QString::fromLatin1(w->metaObject()->className());
  };
  QString path = nameOf(widget);
  for (const QWidget* p = widget->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (layout_detail::isControl(p)) path = nameOf(p) + QLatin1Char('/') + path;
    if (p->isWindow() || qobject_cast<const QMdiSubWindow*>(p) != nullptr) {
      const QWidget* named = p;
      // An MDI child is named by the form inside its frame.
      if (auto* sub = qobject_cast<const QMdiSubWindow*>(p); sub != nullptr && sub->widget())
        named = sub->widget();
      path = nameOf(named) + QLatin1Char('/') + path;
      break;
    }
  }
  return layout_detail::text8(path);
}

LayoutReport checkLayout() {
  layout_detail::Walk walk;
  std::vector<QWidget*> windows;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!layout_detail::seen(top)) {
      // A backdrop left a pixel or two wide is still the program's backdrop.
      if (top->isVisible()) walk.checkBackdrop(top);
      continue;
    }
    windows.push_back(top);
    walk.checkScreen(top);
    walk.checkOwner(top);
    walk.checkTitle(top);
    walk.checkBackdrop(top);
    for (QMdiSubWindow* sub : top->findChildren<QMdiSubWindow*>())
      if (layout_detail::seen(sub)) {
        windows.push_back(sub);
        walk.checkScreen(sub);
      }
  }
  walk.report.windows = static_cast<int>(windows.size());
  for (QWidget* window : windows) {
    std::vector<QWidget*> parents{window};
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!layout_detail::seen(w) || layout_detail::outerWindow(w) != window || w == window)
        continue;
      // A widget all of whose ancestors up to the window are shown.
      bool shown = true;
      for (QWidget* p = w->parentWidget(); p != nullptr && p != window; p = p->parentWidget())
        if (!p->isVisible()) shown = false;
      if (!shown) continue;
      parents.push_back(w);
      if (qobject_cast<QMdiSubWindow*>(w) != nullptr) walk.checkOutside(w);
      if (layout_detail::isPictureFace(w)) walk.checkPictureFace(w);
      if (!layout_detail::isControl(w)) continue;
      walk.checkCut(w);
      walk.checkSmall(w);
      walk.checkGlyphs(w);
      // A figure drawn at its container's edge is not laid out.
      if (!layout_detail::isFigure(w)) walk.checkOutside(w);
    }
    for (QWidget* p : parents) walk.checkSiblings(p);
    walk.checkMenus(window);
  }
  for (const auto& [key, s] : layout_detail::surfaces()) walk.checkDrawnTexts(key, s);
  walk.checkCovering(windows);
  walk.checkReads(windows);
  walk.checkMinimize(windows);
  for (const auto& probe : layout_detail::probes()) probe(walk.report.findings);
  return walk.report;
}

bool layoutReportWanted() {
  const char* file = std::getenv("MARLOWICK_LAYOUT");
  return file != nullptr && *file != '\0';
}

namespace {
bool g_settling = false;
}  // namespace

bool layoutLookSettling() { return g_settling; }

void settleBeforeDialogLook() {
  if (!layoutReportWanted() || g_settling) return;
  g_settling = true;
  struct Done {
    ~Done() { g_settling = false; }
  } done;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  if (isOffscreen()) return;
  constexpr int kExposeLimitMs = 2000;
  QElapsedTimer waited;
  waited.start();
  while (!shownWindowsExposed() && waited.elapsed() < kExposeLimitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  // The paints that answer the exposures.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void layoutBeforeAnswer(const std::string& box) {
  if (!layoutReportWanted()) return;
  const std::string state = layout_detail::lastState();
  writeLayoutReport(state + " / " + box);
  layout_detail::lastState() = state;
}

void writeLayoutReport(const std::string& state) {
  const char* file = std::getenv("MARLOWICK_LAYOUT");
  if (file == nullptr || *file == '\0') return;
  layout_detail::lastState() = state;
  const LayoutReport report = checkLayout();
  std::FILE* out = std::fopen(file, "a");
  if (out == nullptr) return;
  // Several programs of one run (the index program and a module it starts) share the file.
  const std::string program = QCoreApplication::applicationName().toStdString();
  std::fprintf(out, "checked\t%s\t%s\t%d\n", program.c_str(), state.c_str(), report.windows);
  layout_detail::pictureWindows(state);
  for (const LayoutFinding& f : report.findings)
    std::fprintf(out, "%s\t%s\t%s\t%s\t%s\n", program.c_str(), state.c_str(), f.kind.c_str(),
                 f.window.c_str(), f.what.c_str());
  std::fclose(out);
}

}  // namespace platform::gui
