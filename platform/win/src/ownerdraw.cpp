// Owner-drawn push buttons (BS_OWNERDRAW). The button draws nothing of its
// own: whenever it must be painted it sends WM_DRAWITEM to its parent (a
// dialog procedure or a window procedure), which draws on the device context
// it is given. What was drawn stays as the button's picture, as a window's
// pixels stay on the screen, so a draw request for a focus change that the
// parent leaves alone keeps the picture before it.
//
// A whole draw (ODA_DRAWENTIRE) comes as the button's WM_PAINT, through the
// layer's queue when nothing else waits; a change of the pressed state
// (ODA_SELECT) and of the focus (ODA_FOCUS) is asked for at once, as the
// button takes the change.
#include <QFocusEvent>
#include <QPainter>
#include <QPushButton>

#include "platform/gui/layout_check.h"
#include "platform/win/src/controls.h"
#include "platform/win/src/gdi_objects.h"

namespace win32::detail {
namespace {

UINT itemStateOf(const Window& w) {
  UINT state = 0;
  const auto* button = qobject_cast<const QAbstractButton*>(w.frame.data());
  if (button != nullptr && button->isDown()) state |= ODS_SELECTED;
  if (button != nullptr && button->hasFocus()) state |= ODS_FOCUS;
  if (!w.enabled) state |= ODS_DISABLED;
  return state;
}

// Asks for a whole draw through the queue, as an invalid window does.
void requestWholeDraw(HWND h) {
  Window* w = find(h);
  if (w == nullptr || w->destroying || !w->ownerDrawn) return;
  w->invalid += QRect(QPoint(0, 0), clientSize(*w));
  wake();
}

class OwnerDrawButton final : public QPushButton {
 public:
  OwnerDrawButton(HWND hwnd, QWidget* parent) : QPushButton(parent), hwnd_(hwnd) {
    setAutoDefault(false);
    connect(this, &QAbstractButton::pressed, this, [this] { changed(ODA_SELECT); });
    connect(this, &QAbstractButton::released, this, [this] { changed(ODA_SELECT); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    Window* w = detail::find(hwnd_);
    QPainter p(this);
    const QImage* picture = w != nullptr && w->control && !w->control->ownerPicture.isNull()
                                ? &w->control->ownerPicture
                                : nullptr;
    if (picture == nullptr || picture->size() != size()) {
      p.fillRect(rect(), colorOf(GetSysColor(COLOR_BTNFACE)));
      requestWholeDraw(hwnd_);
    }
    if (picture != nullptr) p.drawImage(0, 0, *picture);
  }
  void focusInEvent(QFocusEvent* event) override {
    QPushButton::focusInEvent(event);
    changed(ODA_FOCUS);
  }
  void focusOutEvent(QFocusEvent* event) override {
    QPushButton::focusOutEvent(event);
    changed(ODA_FOCUS);
  }
  void changeEvent(QEvent* event) override {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange) requestWholeDraw(hwnd_);
  }

 private:
  void changed(UINT action) {
    Window* w = detail::find(hwnd_);
    if (w == nullptr || w->destroying || !isVisible()) return;
    drawOwnerItem(hwnd_, action);
  }
  HWND hwnd_;
};

}  // namespace

const void* ownerSurface(const ControlState& state) { return &state.ownerPicture; }

ControlState::~ControlState() { platform::gui::forgetSurface(ownerSurface(*this)); }

QAbstractButton* makeOwnerDrawButton(Window& w, QWidget* parent) {
  w.ownerDrawn = true;
  return new OwnerDrawButton(w.handle(), parent);
}

void drawOwnerItem(HWND hwnd, UINT action) {
  Window* w = find(hwnd);
  if (w == nullptr || !w->ownerDrawn || !w->control || w->parent == nullptr) return;
  const QSize size = clientSize(*w).expandedTo(QSize(1, 1));
  HDC dc = makeWindowDc(hwnd, true);
  QImage& picture = w->control->ownerPicture;
  if (picture.size() != size) {
    // A new size starts from the button face, with what was drawn kept.
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(colorOf(GetSysColor(COLOR_BTNFACE)));
    if (!picture.isNull()) {
      QPainter p(&grown);
      p.drawImage(0, 0, picture);
    }
    picture = grown;
  }
  dc->scratch = picture;
  platform::gui::noteSurfaceShownBy(ownerSurface(*w->control), w->frame.data());
  if (w->font != nullptr) dc->state.font = w->font;
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(w->id);
  item.itemAction = action;
  item.itemState = itemStateOf(*w);
  item.hwndItem = hwnd;
  item.hDC = dc;
  item.rcItem = RECT{0, 0, size.width(), size.height()};
  send(w->parent, WM_DRAWITEM, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&item));
  if (Window* live = find(hwnd); live != nullptr && live->control) {
    live->control->ownerPicture = dc->scratch;
    if (live->frame) live->frame->update();
  }
  releaseDc(dc);
}

void paintOwnerDrawn(HWND hwnd) {
  Window* w = find(hwnd);
  if (w == nullptr) return;
  validate(*w, nullptr);
  drawOwnerItem(hwnd, ODA_DRAWENTIRE);
}

}  // namespace win32::detail
