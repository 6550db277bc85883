#include "shell/pages/demo_frame.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "platform/base/transcript.h"
#include "platform/forms/app.h"
#include "shell/pages/page_window.h"

namespace shell {

DemoFrame::DemoFrame(DemoFrameSettings settings, std::string formName)
    : forms::Form(std::move(formName)), settings_(std::move(settings)) {
  cmddemo.onClick = [this](int index) { clicked(index); };
  cmddemo.onGotFocus = [this](int index) {
    if (!recordFocus || recordFocus()) focusButton_ = static_cast<std::int16_t>(index);
  };
  cmddemo.onLostFocus = [this](int index) {
    if (!recordFocus || recordFocus()) focusButton_ = static_cast<std::int16_t>(index);
  };
  std::array<forms::Timer*, 3> timers{&Timer1, &Timer2, &Timer3};
  for (int i = 0; i < 3; ++i)
    timers[static_cast<std::size_t>(i)]->onTimer = [this, i] {
      if (onTick) onTick(i + 1);
    };
  onUnload = [this](int&) {
    for (forms::Timer* t : {&Timer1, &Timer2, &Timer3}) t->Enabled(false);
    surface_.reset();
  };
}

DemoFrame::~DemoFrame() = default;

void DemoFrame::design() {
  DesignPageWindow(*this, "Demo", forms::vbWindowBackground);
  MDIChild(forms::mdiForm() != nullptr);
  Move(settings_.left, settings_.top, settings_.width, settings_.height);
  AutoRedraw(true);
  const char* captions[] = {"&Prior Step", "&Next Step", "&End Demo"};
  for (int i = 0; i < 3; ++i) {
    forms::CommandButton& b = cmddemo.add(i);
    b.Caption(captions[i]);
    b.Move(8010, 690 + 800 * i, 1200, 465);
  }
  cmddemo[kNext].Default(true);
  std::array<forms::Timer*, 3> timers{&Timer1, &Timer2, &Timer3};
  for (std::size_t i = 0; i < 3; ++i) {
    timers[i]->Interval(settings_.timerIntervals[i]);
    timers[i]->Enabled(settings_.timerRunning[i] && settings_.timerIntervals[i] > 0);
  }
}

PageSurface& DemoFrame::Narration() {
  // The surface takes the window's inner size when it is made, so a window
  // that has changed size since gets a new one (a page prints after its
  // window is placed, so nothing printed is lost).
  if (surface_) {
    const long width = std::lround(toPixelsW(ScaleWidth()));
    const long height = std::lround(toPixelsH(ScaleHeight()));
    if (width != surface_->Width() || height != surface_->Height()) surface_.reset();
  }
  if (!surface_) surface_ = std::make_unique<PageSurface>(*this, PageFactors::FromShell());
  return *surface_;
}

void DemoFrame::ClearPage() {
  PageSurface& p = Narration();
  p.Cls();
  p.ClearTextExtents();
  p.Font("MS Sans Serif", settings_.fontPoints * p.FF(), true);
  p.Color(pagecolor::black);
}

void DemoFrame::SetPage(int page) {
  page_ = static_cast<std::int16_t>(std::clamp(page, 0, settings_.lastPage));
}

void DemoFrame::FocusOn(int button) {
  if (!cmddemo.exists(button)) return;
  forms::CommandButton& b = cmddemo[button];
  if (b.Enabled() && b.Visible()) b.SetFocus();
}

void DemoFrame::StartAtFirstPage() {
  page_ = 0;
  cmddemo[kPrior].Enabled(false);
  cmddemo[kNext].Enabled(settings_.lastPage > 0);
  ShowPage();
}

void DemoFrame::ShowPage() {
  if (onShowPage) onShowPage(page_);
  record();
}

void DemoFrame::PriorStep() {
  if (page_ <= 0) return;
  --page_;
  cmddemo[kNext].Enabled(true);
  if (page_ == 0) {
    cmddemo[kPrior].Enabled(false);
    FocusOn(kNext);
  }
  ShowPage();
  if (afterMove) afterMove(kPrior);
}

void DemoFrame::NextStep() {
  if (page_ >= settings_.lastPage) return;
  ++page_;
  cmddemo[kPrior].Enabled(true);
  if (page_ == settings_.lastPage) {
    cmddemo[kNext].Enabled(false);
    FocusOn(kPrior);
  }
  ShowPage();
  if (afterMove) afterMove(kNext);
}

void DemoFrame::EndDemo() {
  for (forms::Timer* t : {&Timer1, &Timer2, &Timer3}) t->Enabled(false);
  if (onEnd) onEnd();
}

void DemoFrame::clicked(int index) {
  forms::ScreenObject& screen = forms::Screen();
  screen.MousePointer(forms::vbHourglass);
  switch (index) {
    case kPrior:
      PriorStep();
      break;
    case kNext:
      NextStep();
      break;
    case kEnd:
      EndDemo();
      break;
    default:
      break;
  }
  screen.MousePointer(forms::vbDefault);
}

std::string DemoFrame::PrintedText() const {
  return surface_ ? PrintedLines(*surface_) : std::string();
}

void DemoFrame::record() const {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Shown r;
  r.mode = settings_.transcriptMode;
  r.step = page_;
  if (surface_) SetShownText(r, *surface_);
  const std::string pageText = r.text;
  r.tables.push_back({"window", {{"frmDemo", "page " + std::to_string(page_)}}});
  if (onRecord) onRecord(r);
  // A hook that puts a text of its own in place of the page's gives 8-bit text.
  if (r.text != pageText) r.textIsUnicode = false;
  platform::transcript::write(r);
}

namespace {

std::string joinedLines(const PageSurface& page, std::string TextExtent::* field) {
  std::vector<const TextExtent*> texts;
  for (const TextExtent& e : page.TextExtents()) texts.push_back(&e);
  std::stable_sort(texts.begin(), texts.end(), [](const TextExtent* a, const TextExtent* b) {
    return a->rect.top() < b->rect.top();
  });
  std::string out;
  double lineTop = 0, lineHeight = 0;
  std::vector<const TextExtent*> line;
  auto flush = [&] {
    std::stable_sort(line.begin(), line.end(), [](const TextExtent* a, const TextExtent* b) {
      return a->rect.left() < b->rect.left();
    });
    // Texts printed at text columns stay apart as on the screen: a gap
    // wider than about a blank between two of them is a tab in the record.
    std::string text;
    double end = 0;
    for (const TextExtent* e : line) {
      if (!text.empty() && e->rect.left() - end > 0.3 * e->rect.height()) text += '\t';
      text += e->*field;
      end = std::max(end, e->rect.right());
    }
    if (!out.empty()) out += "\n";
    out += text;
    line.clear();
  };
  for (const TextExtent* e : texts) {
    if (!line.empty() && e->rect.top() - lineTop > lineHeight / 2) flush();
    if (line.empty()) {
      lineTop = e->rect.top();
      lineHeight = e->rect.height();
    }
    line.push_back(e);
  }
  if (!line.empty()) flush();
  return out;
}

}  // namespace

std::string PrintedLines(const PageSurface& page) { return joinedLines(page, &TextExtent::text); }

std::string ShownLines(const PageSurface& page) { return joinedLines(page, &TextExtent::shown); }

void SetShownText(platform::transcript::Shown& record, const PageSurface& page) {
  record.text = ShownLines(page);
  record.textIsUnicode = true;
}

}  // namespace shell
