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

WizardPage::WizardPage(const QString& name, const PageFile& page, const Expand& expand)
    : forms::Form(pageBytes(name)), page_(page), expand_(expand) {
  Load();
  BorderStyle(3);  // a fixed dialog frame
  scriptAnswerable(true);
  build();
}

WizardPage::~WizardPage() = default;

void WizardPage::build() {
  Caption(pageBytes(expand_(page_.caption)));
  int y = kMargin;
  const int inner = kWidth - 2 * kMargin;
  int n = 0;
  auto label = [&](const QString& caption, int height) {
    auto l = std::make_unique<forms::Label>(*this, "Label" + std::to_string(++n));
    l->WordWrap(true);
    l->Move(kMargin * pageTx(), y * pageTy(), inner * pageTx(), height * pageTy());
    l->Caption(pageBytes(expand_(caption)));
    forms::Label* raw = l.get();
    controls_.push_back(std::move(l));
    y += height;
    return raw;
  };
  for (const PageRow& row : page_.rows) {
    const QString value = expand_(u'$' + row.variable + u'$');
    switch (row.kind) {
      case PageRow::Kind::Text:
        label(row.text, 2 * kRow);
        break;
      case PageRow::Kind::Edit: {
        label(row.text, kRow);
        auto box = std::make_unique<forms::TextBox>(*this, pageBytes(row.variable));
        box->Move(kMargin * pageTx(), y * pageTy(), inner * pageTx(), (kRow - 2) * pageTy());
        box->Text(pageBytes(value));
        bound_.emplace_back(row.variable, box.get());
        controls_.push_back(std::move(box));
        y += kRow + 8;
        break;
      }
      case PageRow::Kind::Check: {
        auto box = std::make_unique<forms::CheckBox>(*this, pageBytes(row.variable));
        box->Move(kMargin * pageTx(), y * pageTy(), inner * pageTx(), kRow * pageTy());
        box->Caption(pageBytes(expand_(row.text)));
        box->Value(value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 ? 1 : 0);
        bound_.emplace_back(row.variable, box.get());
        controls_.push_back(std::move(box));
        y += kRow;
        break;
      }
      case PageRow::Kind::Progress:
        progressText_ = label(QStringLiteral("$PROGRESSTEXT$"), kRow);
        progressBar_ = label({}, kRow);
        break;
    }
  }
  y += kMargin;
  int x = kWidth - kMargin;
  std::vector<forms::CommandButton*> buttons;
  for (auto it = page_.buttons.rbegin(); it != page_.buttons.rend(); ++it) {
    const QString& b = *it;
    auto button = std::make_unique<forms::CommandButton>(*this, b == u"back"     ? "Back"
                                                                : b == u"cancel" ? "Cancel"
                                                                                 : "Next");
    x -= 88;
    button->Move(x * pageTx(), y * pageTy(), 80 * pageTx(), kRow * pageTy());
    button->Caption(b == u"back"     ? "< &Back"
                    : b == u"cancel" ? "Cancel"
                    : b == u"finish" ? "&Finish"
                                     : "&Next >");
    const int code = b == u"back" ? kPageBack : b == u"cancel" ? kPageCancel : kPageNext;
    if (code == kPageNext) button->Default(true);
    if (code == kPageCancel) button->Cancel(true);
    button->onClick = [this, code] { finish(code); };
    controls_.push_back(std::move(button));
  }
  Move(Left(), Top(), kWidth * pageTx(), (y + kRow + kMargin) * pageTy());
  refresh();
}

void WizardPage::refresh() {
  if (progressText_) progressText_->Caption(pageBytes(expand_(QStringLiteral("$PROGRESSTEXT$"))));
  if (progressBar_) {
    bool ok = false;
    const int n = std::clamp(expand_(QStringLiteral("$PROGRESS$")).toInt(&ok), 0, 100);
    progressBar_->Caption(pageBytes(QStringLiteral("%1 %").arg(ok ? n : 0)));
  }
}

void WizardPage::finish(int code) {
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
  Show(forms::vbModal);
  return outcome_;
}

void WizardPage::showModeless() {
  Show();
  Refresh();
}

}  // namespace setup::ui
