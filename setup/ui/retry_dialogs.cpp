/*
 * Each of the three functions at the foot fills a RetryDialog row by row, runs it modally and
 * reads the answers back. Rows and buttons are kept in the order they were added, and design()
 * lays them out from those lists. A button or the timeout ends the dialog through close(), which
 * copies the control contents into a map before unloading, so value() works once run() has
 * returned. Code 0 is both the starting value and the cancel code.
 */
#include "setup/ui/retry_dialogs.h"

#include <QHash>
#include <memory>
#include <vector>

#include "platform/base/text.h"
#include "platform/forms/app.h"
#include "platform/forms/buttons.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "setup/core/native_paths.h"

namespace setup::ui {
namespace {

constexpr int kDialogWidth = 440;
constexpr int kDialogMargin = 14;
constexpr int kLine = 22;
constexpr int kExtractTimeoutMs = 60000;

// A dialog of rows placed top to bottom: texts, labelled text boxes, option
// buttons, and a row of buttons at the foot that end it with their codes.
class RetryDialog : public forms::Form {
 public:
  RetryDialog(const char* name, QString caption)
      : forms::Form(name), caption_(std::move(caption)) {}

  void text(const QString& t, int lines = 2) {
    rows_.push_back({add<forms::Label>("Label"), t, lines});
  }
  forms::TextBox* edit(const char* name, const QString& label, const QString& value) {
    // The label becomes a row of its own above the box.
    text(label, 1);
    auto* box = add<forms::TextBox>(name);
    box->Text(bytes(value));
    // The empty caption makes design() leave the box alone, so the text set above is kept.
    rows_.push_back({box, {}, 1});
    return box;
  }
  forms::OptionButton* option(const char* name, const QString& caption, bool value) {
    auto* o = add<forms::OptionButton>(name);
    rows_.push_back({o, caption, 1});
    // The start value is only noted here; run() applies it after the form is loaded.
    values_.push_back({o, value});
    return o;
  }
  void button(const char* name, const QString& caption, int code, bool isDefault, bool isCancel) {
    auto* b = add<forms::CommandButton>(name);
    buttons_.push_back({b, caption, isDefault, isCancel});
    b->onClick = [this, code] { close(code); };
  }
  // A timer that presses the choice's option and closes with the code.
  void timeout(int ms, forms::OptionButton* choice, int code) {
    auto* t = add<forms::Timer>("Timer");
    timer_ = t;
    // Only remembered here. run() sets the interval just before the dialog shows, so the time
    // spent building it does not count.
    timerMs_ = ms;
    t->onTimer = [this, choice, code] {
      // Stopped first, so that no second tick comes while the dialog is closing.
      timer_->Interval(0);
      // Pressed before close() reads the controls. In the extraction dialog the result is
      // therefore 1 after a timeout, even if the user had picked Extract and then walked away.
      choice->Value(true);
      close(code);
    };
  }
  // What a control held when the dialog closed.
  QString value(const char* name) const { return values_at_close_.value(QLatin1String(name)); }

  int run() {
    Load();
    scriptAnswerable(true);
    for (auto& [o, v] : values_) o->Value(v);
    if (timer_) timer_->Interval(timerMs_);
    // The modal show returns once the form is gone. code_ then holds what close() was given, or 0
    // if the window went away without it.
    Show(forms::vbModal);
    return code_;
  }
  void close(int code) {
    code_ = code;
    // The values are read now: a control touched after Unload would load the form anew.
    for (const auto& c : owned_) {
      // Text is trimmed at both ends, so " C:\Src " is kept as "C:\Src". Option buttons are kept
      // as the words TRUE and FALSE, which AskRetryExtraction() compares with.
      if (auto* box = dynamic_cast<forms::TextBox*>(c.get()))
        values_at_close_.insert(QString::fromStdString(c->Name()),
                                platform::text::fromCp1252(box->Text()).trimmed());
      else if (auto* o = dynamic_cast<forms::OptionButton*>(c.get()))
        values_at_close_.insert(QString::fromStdString(c->Name()),
                                o->Value() ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    if (timer_) timer_->Interval(0);
    Unload();
  }

 private:
  struct Row {
    forms::Control* control;
    QString caption;
    int lines;
  };
  struct Button {
    forms::CommandButton* control;
    QString caption;
    bool isDefault;
    bool isCancel;
  };
  static std::string bytes(const QString& t) { return platform::text::toCp1252(t); }
  template <class C>
  C* add(const char* name) {
    std::string n = name;
    // Labels are numbered to give each a name of its own: in the proxy dialog the two texts are
    // Label1 and Label2 and the caption of Server is Label3. Other controls keep the caller's
    // name, which is the key for value().
    if (n == "Label") n += std::to_string(++labels_);
    auto c = std::make_unique<C>(*this, n);
    C* raw = c.get();
    owned_.push_back(std::move(c));
    return raw;
  }
  void design() override {
    BorderStyle(3);
    Caption(bytes(caption_));
    const double tx = forms::Screen().TwipsPerPixelX();
    const double ty = forms::Screen().TwipsPerPixelY();
    int y = kDialogMargin;
    for (const Row& r : rows_) {
      const int height = r.lines * kLine;
      // Positions are counted in pixels and scaled to twips here. A row of two lines takes 2 * 22
      // = 44 pixels: the control is 42 high and the next row starts 48 lower.
      r.control->Move(kDialogMargin * tx, y * ty, (kDialogWidth - 2 * kDialogMargin) * tx,
                      (height - 2) * ty);
      if (auto* label = dynamic_cast<forms::Label*>(r.control)) {
        label->WordWrap(true);
        label->Caption(bytes(r.caption));
      } else if (!r.caption.isEmpty()) {
        r.control->Caption(bytes(r.caption));
      }
      y += height + 4;
    }
    y += kDialogMargin;
    // The buttons end at the right margin, in the order they were added. With two of them x starts
    // at 440 - 14 - 176 = 250, so they cover 258 to 338 and 346 to 426.
    int x = kDialogWidth - kDialogMargin - 88 * static_cast<int>(buttons_.size());
    for (const Button& b : buttons_) {
      b.control->Move((x + 8) * tx, y * ty, 80 * tx, kLine * ty);
      b.control->Caption(bytes(b.caption));
      b.control->Default(b.isDefault);
      b.control->Cancel(b.isCancel);
      x += 88;
    }
    const double width = (kDialogWidth + 8) * tx;
    const double height = (y + kLine + kDialogMargin + 31) * ty;
    Move((forms::Screen().Width() - width) / 2, (forms::Screen().Height() - height) / 2, width,
         height);
  }

  QString caption_;
  std::vector<std::unique_ptr<forms::Control>> owned_;
  std::vector<Row> rows_;
  std::vector<Button> buttons_;
  std::vector<std::pair<forms::OptionButton*, bool>> values_;
  QHash<QString, QString> values_at_close_;
  forms::Timer* timer_ = nullptr;
  int timerMs_ = 0;
  int labels_ = 0;
  int code_ = 0;  // the close box counts as the last button, No or Cancel
};

}  // namespace

bool AskRetryDownload(const MessageTable& t, ProxySettings& proxy) {
  constexpr int kYes = 1;
  RetryDialog dialog("kelProxy", t.text(25));
  dialog.text(t.text(26));
  dialog.text(t.text(27), 1);
  dialog.edit("Server", t.text(28), proxy.server);
  dialog.edit("Port", t.text(29), proxy.port);
  dialog.edit("User", t.text(41), proxy.user);
  dialog.edit("Password", t.text(42), proxy.password)->PasswordChar("*");
  dialog.text(t.text(30), 3);
  dialog.button("Yes", t.text(31), kYes, true, false);
  dialog.button("No", t.text(32), 0, false, true);
  if (dialog.run() != kYes) return false;
  // Written only after Yes, so any other ending leaves the caller's settings as they were.
  proxy = {dialog.value("Server"), dialog.value("Port"), dialog.value("User"),
           dialog.value("Password")};
  return true;
}

int AskRetryExtraction(const MessageTable& t) {
  constexpr int kOK = 1;
  RetryDialog dialog("kelExtract", t.text(33));
  dialog.text(t.text(34));
  forms::OptionButton* download = dialog.option("Download", t.text(35), true);
  dialog.option("Extract", t.text(36), false);
  dialog.text(t.text(37));
  dialog.button("OK", t.text(38), kOK, true, false);
  dialog.button("Cancel", t.text(39), 0, false, true);
  // Nobody there to answer: after a minute a fresh copy is downloaded.
  dialog.timeout(kExtractTimeoutMs, download, kOK);
  if (dialog.run() != kOK) return 0;
  // Reading one option is enough: if Download is not set, the answer is to unpack again.
  return dialog.value("Download") == u"TRUE" ? 1 : 2;
}

QString AskSourceFolder(const QString& text, const QString& caption) {
  constexpr int kOK = 1;
  RetryDialog dialog("kelSources", caption);
  dialog.text(text);
  dialog.edit("Folder", QStringLiteral("&Folder:"), {});
  dialog.button("OK", QStringLiteral("OK"), kOK, true, false);
  dialog.button("Cancel", QStringLiteral("Cancel"), 0, false, true);
  if (dialog.run() != kOK) return {};
  // OK with an empty box gives the same empty result as a cancel.
  const QString folder = dialog.value("Folder");
  // A folder typed in the native form is kept in the engine's form.
  return folder.startsWith(u'/') ? windowsForm(folder) : folder;
}

}  // namespace setup::ui
