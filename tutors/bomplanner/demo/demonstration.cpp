#include "tutors/bomplanner/demo/demonstration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/forms/app.h"
#include "platform/forms/picture.h"
#include "shell/pages/page_surface.h"
#include "shell/frame/resources.h"
#include "shell/frame/scaling.h"
#include "shell/frame/state.h"
#include "shell/pages/type_fit.h"
#include "tutors/bomplanner/demo/demo_narration.h"

namespace bomplanner::demo {
namespace {

// The overlay's pictures are drawn once, at the design's size, and stretched
// with the screen's factors; the pointer places of the design's screen
// (font factor 1) fit them at every font factor.
constexpr double kPictureFontFactor = 1.0;
// The places are pixels of the design's screen, 15 twips each, in the
// overlay's picture box (346 x 376 of them, 5190 x 5640 twips).
constexpr double kDesignPixel = 15;

// Saved states of the wrap, by slot: the three buttons (Prior, Next, End),
// the two overlay buttons, the two timers, the focus code.
enum Saved { kPriorSlot, kNextSlot, kEndSlot, kOverlay0, kOverlay1, kPointerTimer, kCaptionTimer };

// Every drawing step of a screen that fails is skipped.
template <class Step>
void attempt(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace

Demonstration::Demonstration(DemoHost host)
    : host_(std::move(host)),
      demo_(std::make_unique<DemoWindow>()),
      overlay_(std::make_unique<OverlayWindow>()),
      box_(std::make_unique<ImitationBox>()) {
  DemoWindow& d = *demo_;
  d.onLoad = [this] {
    DemoWindow& w = *demo_;
    w.Move(30000, 100, 4050, 5900);
    std::int16_t flag = 0;
    shell::ScaleForm(w, flag);
    w.Scale(0, 0, 4050, 5900);
  };
  d.onShowPage = [this](int screen) { runScreen(screen); };
  d.onTick = [this](int timer) {
    if (timer == 1) PointerTick();
    if (timer == 3) CaptionTick();
  };
  d.onEnd = [this] { End(); };
}

Demonstration::~Demonstration() {
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{box_.get(), demo_.get(), overlay_.get()})
    if (f->IsLoaded()) f->Unload();
}

bool Demonstration::Running() const { return demo_->IsLoaded(); }

int Demonstration::Screen() const { return demo_->Page(); }

std::int16_t Demonstration::DemoFocusButton() const {
  switch (demo_->FocusButton()) {
    case DemoWindow::kEnd:
      return 1;
    case DemoWindow::kNext:
      return 2;
    default:
      return 3;
  }
}

void Demonstration::Start() {
  const double xf = shell::state().XFactor;
  OverlayWindow& o = *overlay_;
  o.Load();
  o.Left(100 * xf);
  o.Show();
  DemoWindow& d = *demo_;
  d.Load();
  d.Left(5475 * xf);
  d.Show();
  d.StartAtFirstPage();
  d.FocusOn(DemoWindow::kNext);
}

void Demonstration::End() {
  demo_->SetPage(0);
  held_ = false;
  for (forms::Form* f :
       std::initializer_list<forms::Form*>{demo_.get(), overlay_.get(), box_.get()})
    if (f->IsLoaded()) {
      f->Left(30000);
      f->Unload();
    }
  if (host_.ended) host_.ended();
}

void Demonstration::closeBox() {
  demo_->Timer3.Enabled(false);
  if (box_->IsLoaded()) box_->Unload();
}

// The step's picture fills the overlay's picture box: it is drawn at the
// design's size and stretched with the screen's factors, as the pointer
// places are. A picture that does not load leaves the one before.
void Demonstration::showPicture(const std::string& name) {
  const forms::Picture picture = forms::LoadPicture(shell::state().ProgramFolder + name);
  if (picture.isNull()) return;
  forms::PictureBox& box = overlay_->Picture1;
  const double tx = forms::Screen().TwipsPerPixelX(), ty = forms::Screen().TwipsPerPixelY();
  box.Cls();
  box.stretchPixels(picture.image(), 0, 0, static_cast<int>(std::lround(box.Width() / tx)),
                    static_cast<int>(std::lround(box.Height() / ty)));
}

void Demonstration::resetOverlay() {
  OverlayWindow& o = *overlay_;
  for (int i = 0; i < 3; ++i) {
    o.Line1[i].Visible(false);
    o.Label1[i].Visible(false);
    o.Label1[i].Caption("");
  }
  o.Command1[1].Visible(false);
  demo_->Timer1.Enabled(false);
  for (int i = 0; i < 3; ++i) demo_->Image1[i].Visible(false);
}

// A pointer's ends: the places are pixels of the overlay's picture as drawn
// at the design's size, stretched with it by the screen's factors.
void Demonstration::placePointer(int index, const PointerPlace& p) {
  const shell::ShellState& s = shell::state();
  forms::Line& line = overlay_->Line1[index];
  const double tx = kDesignPixel, ty = kDesignPixel;
  line.X1(p.x1 * s.XFactor * tx);
  line.Y1(p.y1 * s.YFactor * ty);
  line.X2(p.x2 * s.XFactor * tx);
  line.Y2(p.y2 * s.YFactor * ty);
  line.Visible(true);
}

void Demonstration::showLink(const Link& link) {
  const shell::ShellState& s = shell::state();
  const PointerPlace p = PlaceFor(link.place, kPictureFontFactor);
  placePointer(link.index, p);
  const double tx = kDesignPixel, ty = kDesignPixel;
  const double top = (p.y2 + 5) * s.YFactor * ty;
  OverlayWindow& o = *overlay_;
  if (link.kind == LinkKind::Label) {
    forms::Label& label = o.Label1[link.index];
    label.Caption(link.caption);
    label.Move((p.x2 - 30) * s.XFactor * tx, top);
    // A caption that would run past the picture's right edge ends at it.
    const double right = o.Picture1.widthTwips() - 60 * s.XFactor;
    if (label.leftTwips() + label.widthTwips() > right)
      label.setGeometryTwips(std::max(0.0, right - label.widthTwips()), label.topTwips(),
                             label.widthTwips(), label.heightTwips());
    label.Visible(true);
  } else {
    forms::CommandButton& button = o.Command1[link.index];
    button.Caption(link.caption);
    button.Move(p.x2 * s.XFactor * tx - button.Width() / 2, top);
    button.Visible(true);
  }
}

void Demonstration::runScreen(int screen) {
  const ScreenState st = StateOfScreen(screen);
  DemoWindow& d = *demo_;
  OverlayWindow& o = *overlay_;
  const DemoButtons buttons = ButtonsOfScreen(screen);
  d.cmddemo[DemoWindow::kPrior].Enabled(buttons.prior);
  d.cmddemo[DemoWindow::kNext].Enabled(buttons.next);
  if (st.captionTimer && !*st.captionTimer) closeBox();
  if (st.resetToolbarPictures && host_.resetAnswerPictures) attempt(host_.resetAnswerPictures);
  if (st.picture) attempt([&] { showPicture(*st.picture); });
  if (st.resetOverlay) attempt([&] { resetOverlay(); });
  if (st.hideButton) o.Command1[0].Visible(false);
  o.Line4.Visible(false);
  if (st.frames && host_.showFrames) host_.showFrames(*st.frames);
  if (st.scoreBoard && host_.showScoreBoard) host_.showScoreBoard();
  if (st.link) attempt([&] { showLink(*st.link); });
  if (st.setsLineColour) o.Line1[0].BorderColor(InkColour(st.lineColour));
  if (st.doubleLine) {
    o.Line4.X1(o.Line1[2].X1());
    o.Line4.Y1(o.Line1[2].Y1());
    o.Line4.X2(o.Line1[2].X2());
    o.Line4.Y2(o.Line1[2].Y2());
    o.Line4.Visible(true);
  }
  if (st.pointerTimer) d.Timer1.Enabled(true);
  if (screen == 7) {
    o.Enabled(false);
    if (!box_->IsLoaded()) box_->Load();
    box_->tryagain.Caption("Try &Again");
    box_->viewAnswer.Caption("Display &Hint");
    box_->Show();
    // The box takes no input: the focus stays on the demonstration's button.
    d.FocusOn(d.FocusButton());
    d.Timer3.Enabled(true);
  }
  narrate(screen);
  if (st.icons)
    for (int i = 0; i < 3; ++i) d.Image1[i].Visible(true);
  if (buttons.priorFocus) d.FocusOn(DemoWindow::kPrior);
}

void Demonstration::narrate(int screen) {
  DemoWindow& d = *demo_;
  NarrationPlace place;
  place.unitsToPixels = d.Narration().Height() / 5900.0;
  // The window's controls stand in its drawing scale (4050 x 5900).
  auto pixelsDown = [&d](double units) { return d.ScaleY(units, forms::vbUser, forms::vbPixels); };
  for (int i = 0; i < 3; ++i) {
    const forms::Image& icon = d.Image1[i];
    place.iconTops[static_cast<std::size_t>(i)] = pixelsDown(icon.Top());
    place.iconHeights[static_cast<std::size_t>(i)] = pixelsDown(icon.Height());
  }
  // The lines keep the breaks of the design; where this screen's type makes
  // a line run past the window's edge or the text reach the buttons, the
  // screen is printed again in a type small enough to fit.
  const double right = d.Narration().Width() - 2;
  const double bottom = pixelsDown(d.cmddemo[DemoWindow::kPrior].Top()) - 2;
  shell::PrintToFit([&](double scale) {
    d.ClearPage();
    PrintNarration(d.Narration(), NarrationOf(screen), shell::state().FontFactor, place, scale);
    double widest = 0, lowest = 0;
    for (const shell::TextExtent& e : d.Narration().TextExtents()) {
      widest = std::max(widest, e.rect.right());
      lowest = std::max(lowest, e.rect.bottom());
    }
    return std::min(widest > right ? right / widest : 1.0, lowest > bottom ? bottom / lowest : 1.0);
  });
}

void Demonstration::PointerTick() {
  if (!Running() || demo_->Page() != 2) return;
  forms::CommandButton& button = overlay_->Command1[0];
  const std::optional<PointerMove> next = NextPointer(button.Caption(), kPictureFontFactor);
  if (!next) return;
  button.Caption(next->caption);
  overlay_->Line1[0].BorderColor(InkColour(next->colour));
  placePointer(0, next->place);
  const shell::ShellState& s = shell::state();
  const double tx = kDesignPixel, ty = kDesignPixel;
  button.Move(next->place.x2 * s.XFactor * tx - button.Width() / 2,
              (next->place.y2 + 5) * s.YFactor * ty);
}

void Demonstration::CaptionTick() {
  if (!box_->IsLoaded()) return;
  const std::optional<BoxCaptions> swap = SwapCaptions(box_->tryagain.Caption());
  if (swap) {
    box_->tryagain.Caption(swap->tryagain);
    box_->viewAnswer.Caption(swap->viewAnswer);
  }
  overlay_->Enabled(false);
}

void Demonstration::Disable() {
  if (!Running() || held_) return;
  held_ = true;
  DemoWindow& d = *demo_;
  OverlayWindow& o = *overlay_;
  saved_[kPriorSlot] = d.cmddemo[DemoWindow::kPrior].Enabled();
  saved_[kNextSlot] = d.cmddemo[DemoWindow::kNext].Enabled();
  saved_[kEndSlot] = d.cmddemo[DemoWindow::kEnd].Enabled();
  saved_[kOverlay0] = o.Command1[0].Enabled();
  saved_[kOverlay1] = o.Command1[1].Enabled();
  saved_[kPointerTimer] = d.Timer1.Enabled();
  saved_[kCaptionTimer] = d.Timer3.Enabled();
  focusCode_ = DemoFocusButton();
  for (int i = 0; i < 3; ++i) d.cmddemo[i].Enabled(false);
  for (int i = 0; i < 2; ++i) o.Command1[i].Enabled(false);
  d.Timer1.Enabled(false);
  d.Timer3.Enabled(false);
  if (d.Page() == 7 && box_->IsLoaded()) {
    box_->tryagain.Enabled(false);
    box_->viewAnswer.Enabled(false);
  }
}

void Demonstration::Enable() {
  if (!Running() || !held_) return;
  held_ = false;
  DemoWindow& d = *demo_;
  OverlayWindow& o = *overlay_;
  d.cmddemo[DemoWindow::kPrior].Enabled(saved_[kPriorSlot]);
  d.cmddemo[DemoWindow::kNext].Enabled(saved_[kNextSlot]);
  d.cmddemo[DemoWindow::kEnd].Enabled(saved_[kEndSlot]);
  d.Timer1.Enabled(saved_[kPointerTimer]);
  d.Timer3.Enabled(saved_[kCaptionTimer]);
  for (int i = 0; i < 2; ++i) o.Command1[i].Enabled(true);
  if (d.Page() == 7 && box_->IsLoaded()) {
    box_->tryagain.Enabled(true);
    box_->viewAnswer.Enabled(true);
  }
  d.FocusOn(focusCode_ == 1   ? DemoWindow::kEnd
            : focusCode_ == 2 ? DemoWindow::kNext
                              : DemoWindow::kPrior);
}

}  // namespace bomplanner::demo
