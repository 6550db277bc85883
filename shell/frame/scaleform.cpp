// ScaleForm: moves, sizes and re-fonts a loading form and its controls by the
// screen factors.
#include <exception>

#include "platform/forms/drawn.h"
#include "platform/forms/form.h"
#include "platform/forms/lists.h"
#include "platform/forms/picturebox.h"
#include "platform/forms/threed.h"
#include "platform/gui/message_box.h"
#include "shell/frame/formsglue.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"

namespace shell {

namespace {

using forms::Control;
using forms::ControlKind;

// Each property change of the scaling ignores failures: a control that lacks
// a property keeps going to the next step.
template <class Step>
void attempt(Step step) {
  // Steps done before the exception stay done and the rest of the same lambda is skipped, so
  // changes that must not depend on each other belong in separate attempts.
  try {
    step();
  } catch (const std::exception&) {
  }
}

void scaleAll(Control& c, float x, float y) {
  attempt([&] { c.Move(c.Left() * x, c.Top() * y, c.Width() * x, c.Height() * y); });
}

// Left, width and height scaled, Top kept (aligned picture boxes, controls above their container's
// top).
void scaleKeepingTop(Control& c, float x, float y) {
  attempt([&] { c.Move(c.Left() * x, c.Top(), c.Width() * x, c.Height() * y); });
}

void scaleFont(Control& c, float factor) {
  attempt([&] { c.FontSize(c.FontSize() * factor); });
}

// Scales both sides by the one horizontal factor: 33 x 20 pixels at 1.25 become 41 x 25. An empty
// picture, or one that would round to nothing, is returned unchanged, so the caller can always
// assign the result.
forms::Picture scaledPicture(const forms::Picture& picture, float x) {
  if (picture.isNull()) return picture;
  const int w = roundHalfEven(picture.widthPixels() * static_cast<double>(x));
  const int h = roundHalfEven(picture.heightPixels() * static_cast<double>(x));
  if (w <= 0 || h <= 0) return picture;
  return forms::Picture(
      picture.image().scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Multiplies the control's present values, so a second pass over the same control would scale it
// twice. Kinds without a case of their own get both position and font scaled; a new kind that
// needs less must be given its own case.
void scaleControl(Control& c, const ShellState& s) {
  const float x = s.XFactor;
  const float y = s.YFactor;
  switch (c.kind()) {
    // These have no place on the form to scale.
    case ControlKind::Timer:
    case ControlKind::Menu:
      return;
    case ControlKind::Line: {
      auto& line = static_cast<forms::Line&>(c);
      // The end points are scaled instead of a rectangle, as a line is placed by X1, Y1, X2 and
      // Y2.
      attempt([&] {
        line.X1(line.X1() * x);
        line.X2(line.X2() * x);
        line.Y1(line.Y1() * y);
        line.Y2(line.Y2() * y);
      });
      return;
    }
    case ControlKind::ComboBox: {
      auto& combo = static_cast<forms::ComboBox&>(c);
      if (combo.Style() == 1) return;
      // The height is left out of the move, and the font is not scaled here either.
      attempt([&] { c.Move(c.Left() * x, c.Top() * y, c.Width() * x); });
      return;
    }
    case ControlKind::PictureBox: {
      auto& box = static_cast<forms::PictureBox&>(c);
      // Align 1 and 2 dock the box to the top or bottom of its container, which decides its
      // vertical place, so only the other measures are scaled.
      if (box.Align() == 1 || box.Align() == 2 || box.Top() < 0)
        scaleKeepingTop(c, x, y);
      else
        scaleAll(c, x, y);
      // The picture is redrawn after the move, so it goes onto the surface at its new size.
      attempt([&] {
        const forms::Picture picture = box.picture();
        if (!picture.isNull()) RedrawPictureScaled(box, picture, x, y);
      });
      scaleFont(c, s.FontFactor);
      return;
    }
    case ControlKind::SSRibbon: {
      auto& ribbon = static_cast<forms::SSRibbon&>(c);
      scaleAll(c, x, y);
      // The three faces share one attempt: if one fails, those after it keep their old size, while
      // the font step below still runs.
      attempt([&] {
        ribbon.PictureUp(scaledPicture(ribbon.PictureUp(), x));
        ribbon.PictureDn(scaledPicture(ribbon.PictureDn(), x));
        ribbon.PictureDisabled(scaledPicture(ribbon.PictureDisabled(), x));
      });
      scaleFont(c, s.FontFactor);
      return;
    }
    case ControlKind::SSCommand:
      scaleAll(c, x, y);
      scaleFont(c, s.FontFactor);
      // Set after the move and the font change, so it acts on the button's final size.
      attempt([&] { static_cast<forms::SSCommand&>(c).AutoSize(1); });
      return;
    case ControlKind::SSPanel:
    case ControlKind::Shape:
      scaleAll(c, x, y);
      return;
    case ControlKind::Image:
      if (c.Top() < 0)
        scaleKeepingTop(c, x, y);
      else
        scaleAll(c, x, y);
      return;
    default:
      scaleAll(c, x, y);
      scaleFont(c, s.FontFactor);
      return;
  }
}

}  // namespace

// Draws at x times both sides but invalidates a height of h times y. For a 100 x 50 picture with x
// 1.25 and y 1.5, that is 125 x 62 drawn and 125 x 75 invalidated. AutoRedraw is on only while
// drawing and then gets its former value back.
void RedrawPictureScaled(forms::PictureBox& box, const forms::Picture& picture, float x, float y) {
  if (picture.isNull()) return;
  const bool persistent = box.AutoRedraw();
  box.AutoRedraw(true);
  const int w = picture.widthPixels();
  const int h = picture.heightPixels();
  // Both sides use the horizontal factor, so the bitmap keeps its proportions.
  box.stretchPixels(flattenedOver(picture.image(), forms::toQColor(box.BackColor())), 0, 0,
                    roundHalfEven(w * static_cast<double>(x)),
                    roundHalfEven(h * static_cast<double>(x)));
  box.invalidatePixels(0, 0, roundHalfEven(w * static_cast<double>(x)),
                       roundHalfEven(h * static_cast<double>(y)));
  box.AutoRedraw(persistent);
}

// Holds the design font unscaled for the whole run. Each ScaleForm derives the shown size from it
// afresh, so the factor does not pile up from form to form: 8 points at 1.25 give 10 however many
// forms are loaded.
platform::gui::FontSpec& messageBoxDesignFont() {
  static platform::gui::FontSpec font;
  return font;
}

void SetMessageBoxDesignFont(const platform::gui::FontSpec& font) {
  messageBoxDesignFont() = font;
  platform::gui::FontSpec shown = font;
  shown.size = font.size * state().FontFactor;
  platform::gui::setMessageBoxFont(shown);
}

// Call it once per load, since it multiplies the form's current measures. The flag is cleared even
// when the screen needs no scaling.
void ScaleForm(forms::Form& form, std::int16_t& flag) {
  flag = 0;
  attachToForms();
  ShellState& s = state();
  // Must come before the message box font is set, because that reads the FontFactor stored here.
  const bool scaled = ComputeScaleFactors(s, platform::gui::screenMetrics());
  // The message boxes read as the program's other texts do on this screen.
  SetMessageBoxDesignFont(messageBoxDesignFont());
  if (!scaled) return;
  const float x = s.XFactor;
  const float y = s.YFactor;
  attempt([&] { form.Move(form.Left() * x, form.Top() * y, form.Width() * x, form.Height() * y); });
  if (&form != s.mainWindow)
    attempt([&] { form.FontSize(form.FontSize() * s.FontFactor); });
  else
    // The main window keeps its design font, but its menu bar scales with
    // every other control.
    attempt([&] { form.MenuFontSize(form.FontSize() * s.FontFactor); });
  // The collection as it stands now, in order.
  const std::vector<Control*> controls = form.Controls();
  // The list is a copy, so controls added or removed while scaling do not disturb the loop.
  for (Control* c : controls) scaleControl(*c, s);
}

void ScaleForm(forms::Form& form) {
  std::int16_t flag = 1;
  ScaleForm(form, flag);
}

}  // namespace shell
