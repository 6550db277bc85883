#include "setup/ui/wizard_page.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "setup/core/native_paths.h"

namespace setup::ui {
namespace {

double pageTx() { return forms::Screen().TwipsPerPixelX(); }
double pageTy() { return forms::Screen().TwipsPerPixelY(); }
std::string pageBytes(const QString& text) { return platform::text::toCp1252(text); }
QString pageText(const std::string& bytes) { return platform::text::fromCp1252(bytes); }

constexpr int kWidth = 480;
constexpr int kMargin = 16;
constexpr int kRow = 24;

}  // namespace

WizardPage::WizardPage(const QString& name, const PageFile& page, const Expand& expand,
                       const Confirm& confirmCancel)
    : forms::Form(pageBytes(name)), page_(page), expand_(expand), confirmCancel_(confirmCancel) {
  // The controls exist before the form loads; design() gives them their places and texts.
  int n = 0;
  auto label = [&] {
    auto l = std::make_unique<forms::Label>(*this, "Label" + std::to_string(++n));
    forms::Label* raw = l.get();
    controls_.push_back(std::move(l));
    return raw;
  };
  for (const PageRow& row : page_.rows) {
    switch (row.kind) {
      case PageRow::Kind::Text:
        label();
        break;
      case PageRow::Kind::Edit: {
        label();
        auto box = std::make_unique<forms::TextBox>(*this, pageBytes(row.variable));
        bound_.emplace_back(row.variable, box.get());
        controls_.push_back(std::move(box));
        break;
      }
      case PageRow::Kind::Check: {
        auto box = std::make_unique<forms::CheckBox>(*this, pageBytes(row.variable));
        bound_.emplace_back(row.variable, box.get());
        controls_.push_back(std::move(box));
        break;
      }
      case PageRow::Kind::Progress:
        progressText_ = label();
        progressBar_ = label();
        break;
    }
  }
  for (const QString& b : page_.buttons) {
    controls_.push_back(std::make_unique<forms::CommandButton>(*this, b == u"back"     ? "Back"
                                                                      : b == u"cancel" ? "Cancel"
                                                                                       : "Next"));
    const int code = b == u"back" ? kPageBack : b == u"cancel" ? kPageCancel : kPageNext;
    controls_.back()->onClick = [this, code] { finish(code); };
  }
  Load();
  scriptAnswerable(true);
}

WizardPage::~WizardPage() = default;

void WizardPage::design() {
  BorderStyle(3);  // a fixed dialog frame
  Caption(pageBytes(expand_(page_.caption)));
  int y = kMargin;
  const int inner = kWidth - 2 * kMargin;
  std::size_t next = 0;
  auto place = [&](int height) {
    forms::Control* c = controls_[next++].get();
    c->Move(kMargin * pageTx(), y * pageTy(), inner * pageTx(), height * pageTy());
    y += height;
    return c;
  };
  auto label = [&](const QString& caption, int height) {
    auto* l = static_cast<forms::Label*>(place(height));
    l->WordWrap(true);
    l->Caption(pageBytes(expand_(caption)));
  };
  for (const PageRow& row : page_.rows) {
    const QString value = expand_(u'$' + row.variable + u'$');
    switch (row.kind) {
      case PageRow::Kind::Text:
        label(row.text, 2 * kRow);
        break;
      case PageRow::Kind::Edit:
        label(row.text, kRow);
        static_cast<forms::TextBox*>(place(kRow - 2))->Text(pageBytes(value));
        y += 10;
        break;
      case PageRow::Kind::Check: {
        auto* box = static_cast<forms::CheckBox*>(place(kRow));
        box->Caption(pageBytes(expand_(row.text)));
        box->Value(value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? 1 : 0);
        break;
      }
      case PageRow::Kind::Progress:
        label(QStringLiteral("$PROGRESSTEXT$"), kRow);
        label({}, kRow);
        break;
    }
  }
  y += kMargin;
  int x = kWidth - kMargin - 88 * static_cast<int>(page_.buttons.size());
  for (const QString& b : page_.buttons) {
    auto* button = static_cast<forms::CommandButton*>(controls_[next++].get());
    button->Move((x + 8) * pageTx(), y * pageTy(), 80 * pageTx(), kRow * pageTy());
    x += 88;
    button->Caption(b == u"back"     ? "< &Back"
                    : b == u"cancel" ? "Cancel"
                    : b == u"finish" ? "&Finish"
                                     : "&Next >");
    if (b == u"next" || b == u"finish") button->Default(true);
    if (b == u"cancel") button->Cancel(true);
  }
  // The window with its frame (a fixed allowance for the border and title
  // bar), in the middle of the screen.
  const double width = (kWidth + 8) * pageTx();
  const double height = (y + kRow + kMargin + 31) * pageTy();
  Move((forms::Screen().Width() - width) / 2, (forms::Screen().Height() - height) / 2, width,
       height);
  refresh();
}

void WizardPage::refresh() {
  if (progressText_) progressText_->Caption(pageBytes(expand_(QStringLiteral("$PROGRESSTEXT$"))));
  if (!progressBar_) return;
  // The work's own progress while it runs (the thread progress variables),
  // else the script's percent.
  bool ok = false;
  int percent = std::clamp(expand_(QStringLiteral("$PROGRESS$")).toInt(&ok), 0, 100);
  if (!ok) percent = 0;
  const QString item = expand_(QStringLiteral("$ZORB_thProgressText$"));
  const qint64 position = expand_(QStringLiteral("$ZORB_thProgress$")).toLongLong();
  const qint64 max = expand_(QStringLiteral("$ZORB_thMax$")).toLongLong();
  const qint64 min = expand_(QStringLiteral("$ZORB_thMin$")).toLongLong();
  if (!item.isEmpty() && max > min)
    percent = static_cast<int>(std::clamp<qint64>((position - min) * 100 / (max - min), 0, 100));
  progressBar_->Caption(pageBytes((item.isEmpty() ? QString() : item + QStringLiteral("   ")) +
                                  QStringLiteral("%1 %").arg(percent)));
  if (isShownOnScreen()) Refresh();
}

void WizardPage::finish(int code) {
  if (code == kPageCancel && confirmCancel_ && !confirmCancel_()) {
    // The setup goes on: the page comes up again (and takes the next scripted answer).
    staying_ = true;
    Hide();
    return;
  }
  outcome_.code = code;
  outcome_.values.clear();
  for (const auto& [variable, control] : bound_) {
    QString value;
    if (auto* box = dynamic_cast<forms::TextBox*>(control)) {
      value = pageText(box->Text()).trimmed();
      // A folder typed in the native form is kept in the engine's form.
      if (value.startsWith(u'/')) value = windowsForm(value);
    } else if (auto* check = dynamic_cast<forms::CheckBox*>(control)) {
      value = check->Value() == 1 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    }
    outcome_.values.emplace_back(variable, value);
  }
  Unload();
}

PageOutcome WizardPage::runModal() {
  outcome_ = PageOutcome{};
  do {
    staying_ = false;
    Show(forms::vbModal);
  } while (staying_);
  return outcome_;
}

void WizardPage::showModeless() {
  Show();
  Refresh();
}

}  // namespace setup::ui
