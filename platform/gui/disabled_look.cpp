#include "platform/gui/disabled_look.h"

#include <QAction>
#include <QMenuBar>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>

#include "platform/gui/menu_bar.h"
#include "platform/gui/palette.h"

namespace platform::gui {

namespace {

constexpr char kWindowKind[] = "marlowickWindowKind";

// Whether a widget that is disabled only with the form or container that
// holds it is drawn with the enabled look. The menu bar of a disabled form
// is not: none of its items can be chosen then, and a bar in black would
// say they could.
bool drawnEnabled(const QWidget* widget) {
  return widget != nullptr && !widget->isEnabled() && !looksDisabled(widget) &&
         qobject_cast<const QMenuBar*>(widget) == nullptr;
}

// While it lives, a disabled widget's style option that is to be drawn with
// the enabled look says so: enabled, in the enabled colours. The option is
// the caller's own object, lent for the one drawing call and given back as
// it was; the style's nested calls (a button's label, a check box's box) see
// it enabled and leave it alone.
class EnabledLook {
 public:
  EnabledLook(const QStyleOption* option, const QWidget* widget) {
    if (option == nullptr || (option->state & QStyle::State_Enabled) || !drawnEnabled(widget))
      return;
    option_ = const_cast<QStyleOption*>(option);
    state_ = option_->state;
    group_ = option_->palette.currentColorGroup();
    option_->state |= QStyle::State_Enabled;
    option_->palette.setCurrentColorGroup(widget->isActiveWindow() ? QPalette::Active
                                                                   : QPalette::Inactive);
  }
  ~EnabledLook() {
    if (option_ == nullptr) return;
    option_->state = state_;
    option_->palette.setCurrentColorGroup(group_);
  }
  EnabledLook(const EnabledLook&) = delete;
  EnabledLook& operator=(const EnabledLook&) = delete;

 private:
  QStyleOption* option_ = nullptr;
  QStyle::State state_;
  QPalette::ColorGroup group_ = QPalette::Active;
};

// The widget a painter paints on, when it is one.
const QWidget* paintedWidget(const QPainter* painter) {
  const QPaintDevice* device = painter != nullptr ? painter->device() : nullptr;
  if (device == nullptr || device->devType() != QInternal::Widget) return nullptr;
  return static_cast<const QWidget*>(device);
}

// The Windows style's raised or pressed push button: two shades a side
// around a face of the button colour. The toolkit draws the shades as lines,
// which a raster painter sets pixel by pixel; as one-pixel rectangles they
// are the same pixels for a tenth of the work, which counts when a window
// opens with a column of buttons. Only a plain painter (whole pixels, no
// smoothing, no scaling) takes this way; false leaves the button to the
// toolkit.
bool drawButtonShades(const QStyleOption* option, QPainter* painter) {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (button == nullptr || painter == nullptr) return false;
  const QStyle::State state = option->state;
  if ((state & (QStyle::State_Raised | QStyle::State_On | QStyle::State_Sunken)) == 0) return false;
  // A pressed default button, and a button held on (a dotted face), are drawn otherwise.
  if ((button->features & QStyleOptionButton::DefaultButton) && (state & QStyle::State_Sunken))
    return false;
  if (!(state & QStyle::State_Sunken) && (state & QStyle::State_On)) return false;
  if (painter->transform().type() > QTransform::TxTranslate ||
      painter->testRenderHint(QPainter::Antialiasing) || painter->device() == nullptr ||
      painter->device()->devicePixelRatio() != 1)
    return false;
  const QPalette& pal = option->palette;
  const bool sunken = (state & (QStyle::State_Sunken | QStyle::State_On)) != 0;
  const QColor outerTopLeft = sunken ? pal.shadow().color() : pal.light().color();
  const QColor outerBottomRight = sunken ? pal.light().color() : pal.shadow().color();
  const QColor innerTopLeft = sunken ? pal.dark().color() : pal.button().color();
  const QColor innerBottomRight = sunken ? pal.button().color() : pal.dark().color();
  const int x = option->rect.x(), y = option->rect.y();
  const int w = option->rect.width(), h = option->rect.height();
  if (w < 2 || h < 2) return true;
  painter->fillRect(x, y, 1, h - 1, outerTopLeft);
  painter->fillRect(x, y, w - 1, 1, outerTopLeft);
  painter->fillRect(x, y + h - 1, w, 1, outerBottomRight);
  painter->fillRect(x + w - 1, y, 1, h, outerBottomRight);
  if (w > 4 && h > 4) {
    painter->fillRect(x + 1, y + 1, 1, h - 3, innerTopLeft);
    painter->fillRect(x + 1, y + 1, w - 3, 1, innerTopLeft);
    painter->fillRect(x + 1, y + h - 2, w - 2, 1, innerBottomRight);
    painter->fillRect(x + w - 2, y + 1, 1, h - 2, innerBottomRight);
    painter->fillRect(x + 2, y + 2, w - 4, h - 4, pal.brush(QPalette::Button));
  }
  return true;
}

class ClassicStyle final : public QProxyStyle {
 public:
  explicit ClassicStyle(QStyle* base)
      : QProxyStyle(base),
        windowsBase_(baseStyle()->name().compare(QLatin1String("windows"), Qt::CaseInsensitive) ==
                     0) {}

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const EnabledLook look(option, widget);
    if (element == PE_PanelButtonCommand && windowsBase_ && drawButtonShades(option, painter))
      return;
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    // A scroll-bar colour the program has set fills the troughs plainly, as
    // the classic look does; the scheme's own keeps the toolkit's look.
    if (element == CE_ScrollBarAddPage || element == CE_ScrollBarSubPage) {
      const QColor trough = systemColor(kScrollBarColor);
      if (trough != defaultSystemColor(kScrollBarColor)) {
        painter->fillRect(option->rect, trough);
        return;
      }
    }
    const EnabledLook look(option, widget);
    // The toolkit's own heading asks its own style for the place of the
    // text; the heading is drawn here so that the text takes the place below.
    if (const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        element == CE_Header && header != nullptr) {
      painter->save();
      painter->setClipRect(option->rect, Qt::IntersectClip);
      QProxyStyle::drawControl(CE_HeaderSection, header, painter, widget);
      QStyleOptionHeader label = *header;
      label.rect = subElementRect(SE_HeaderLabel, header, widget);
      if (label.rect.isValid()) proxy()->drawControl(CE_HeaderLabel, &label, painter, widget);
      if (header->sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader arrow = *header;
        arrow.rect = QProxyStyle::subElementRect(SE_HeaderArrow, header, widget);
        drawPrimitive(PE_IndicatorHeaderArrow, &arrow, painter, widget);
      }
      painter->restore();
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const EnabledLook look(option, widget);
    QProxyStyle::drawComplexControl(control, option, painter, widget);
  }
  // A heading's text keeps the toolkit's margins at its sides but only one
  // pixel above and below, as the grids draw their headings: a heading
  // broken into lines fills the height of its row without being cut.
  QRect subElementRect(SubElement element, const QStyleOption* option,
                       const QWidget* widget) const override {
    QRect r = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_HeaderLabel || option == nullptr) return r;
    r.setTop(option->rect.top() + 1);
    r.setBottom(option->rect.bottom() - 1);
    return r;
  }
  // A menu bar with a right-hand group sets the items after its separator at
  // its right end (the separator itself is not drawn).
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_DrawMenuBarSeparator && hasRightJustified(widget)) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
  // A label writes its text straight through here, without a style option.
  void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                    bool enabled, const QString& text,
                    QPalette::ColorRole textRole = QPalette::NoRole) const override {
    const QWidget* widget = paintedWidget(painter);
    if (!enabled && drawnEnabled(widget)) {
      QPalette shown = palette;
      shown.setCurrentColorGroup(widget->isActiveWindow() ? QPalette::Active : QPalette::Inactive);
      QProxyStyle::drawItemText(painter, rect, flags, shown, true, text, textRole);
      return;
    }
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
  }

 private:
  bool windowsBase_;  // the toolkit's Windows style is the base
};

}  // namespace

void markWindow(QWidget* widget, WindowKind kind) {
  if (widget != nullptr) widget->setProperty(kWindowKind, static_cast<int>(kind));
}

bool looksDisabled(const QWidget* widget) {
  if (widget == nullptr || widget->isEnabled()) return false;
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QVariant kind = w->property(kWindowKind);
    // Disabled here of its own: a form greys nothing of itself; a control,
    // or a part of one, is greyed.
    if (w->testAttribute(Qt::WA_ForceDisabled))
      return !kind.isValid() || kind.toInt() != static_cast<int>(WindowKind::Form);
    // A window reached that is not disabled of its own: disabled only with
    // what holds it.
    if (kind.isValid()) return false;
    if (w->isWindow()) break;
  }
  return true;
}

QStyle* makeClassicStyle(QStyle* base) { return new ClassicStyle(base); }

}  // namespace platform::gui
