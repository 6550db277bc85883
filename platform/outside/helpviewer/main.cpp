// helpviewer: the layer's help viewer. "helpviewer FILE" opens one of the
// suite's help files at its contents page in a window titled by the file's
// title; links move between its topics, Contents goes back to the first one.
// A file that cannot be read or understood is named in the window instead.
// Each page shown is a "shown" record (mode "help") of the transcript.
// A walk steps through it with MARLOWICK_OUTSIDE_SCRIPT (outside_script.h).
#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRect>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>

#include "platform/base/transcript.h"
#include "platform/gui/application.h"
#include "platform/gui/placement.h"
#include "platform/outside/helpviewer/helpfile.h"
#include "platform/outside/outside_script.h"

namespace {

namespace help = outside::help;

class HelpViewerWindow : public QWidget {
 public:
  explicit HelpViewerWindow(const QString& path) {
    setProperty("marlowickClass", QStringLiteral("HelpViewer"));
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout;
    contents_ = new QPushButton(QStringLiteral("&Contents"), this);
    back_ = new QPushButton(QStringLiteral("&Back"), this);
    buttons->addWidget(contents_);
    buttons->addWidget(back_);
    buttons->addStretch();
    layout->addLayout(buttons);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(false);
    layout->addWidget(browser_);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
      const QString link = url.toString();
      if (link.startsWith(QStringLiteral("topic:"))) showTopic(link.mid(6).toStdString(), true);
    });
    connect(contents_, &QPushButton::clicked, this, [this] {
      if (file_) showTopic(file_->topics.front().id, true);
    });
    connect(back_, &QPushButton::clicked, this, [this] {
      if (history_.empty()) return;
      const std::string id = history_.back();
      history_.pop_back();
      showTopic(id, false);
    });
    resize(520, 460);
    load(path);
  }

 private:
  void load(const QString& path) {
    QFile in(path);
    if (path.isEmpty() || !in.open(QIODevice::ReadOnly)) {
      fail(QStringLiteral("Cannot open the help file %1.").arg(path));
      return;
    }
    help::ParseResult result = help::parse(in.readAll().toStdString());
    if (!result.file) {
      fail(QStringLiteral("Cannot show the help file %1: %2")
               .arg(path, QString::fromStdString(result.error)));
      return;
    }
    file_ = std::move(result.file);
    setWindowTitle(QString::fromLatin1(file_->title.c_str()));
    showTopic(file_->topics.front().id, false);
  }

  void fail(const QString& message) {
    setWindowTitle(QStringLiteral("Help"));
    browser_->setPlainText(message);
    record("Help", "", {message.toLatin1().toStdString()});
    contents_->setEnabled(false);
    back_->setEnabled(false);
  }

  void showTopic(const std::string& id, bool remember) {
    const help::Topic* topic = file_ ? file_->find(id) : nullptr;
    if (topic == nullptr) return;
    if (remember && !current_.empty() && current_ != topic->id) history_.push_back(current_);
    current_ = topic->id;
    browser_->setHtml(QString::fromUtf8(help::topicHtml(*file_, *topic).c_str()));
    record(file_->title, topic->heading, topic->lines);
    back_->setEnabled(!history_.empty());
  }

  static void record(const std::string& title, const std::string& heading,
                     const std::vector<std::string>& lines) {
    platform::transcript::Shown shown;
    shown.mode = "help";
    for (const std::string& line : lines) shown.text += (shown.text.empty() ? "" : "\n") + line;
    shown.tables.push_back({"window", {{title, heading}}});
    platform::transcript::write(shown);
  }

  std::optional<help::HelpFile> file_;
  std::string current_;
  std::vector<std::string> history_;
  QTextBrowser* browser_ = nullptr;
  QPushButton* contents_ = nullptr;
  QPushButton* back_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  auto app = platform::gui::startApplication(argc, argv, {QStringLiteral("helpviewer"), false});
  const QStringList arguments = QCoreApplication::arguments();
  HelpViewerWindow window(arguments.size() > 1 ? arguments[1] : QString());
  // Its size is asked before a window manager frames it: once the title bar
  // and borders are known, the whole window is kept on the screen (at 640 x
  // 480 the frame would take it past the screen's foot).
  platform::gui::whenFramed([&window](QWidget* framed) {
    if (framed != &window) return;
    const QRect whole = window.frameGeometry();
    const QRect fit = platform::gui::placeInRoom(whole, platform::gui::workArea(&window));
    if (fit == whole) return;
    window.resize(fit.size() - (whole.size() - window.size()));
    window.move(fit.topLeft());
  });
  window.show();
  const auto script = outside::startOutsideScript(window);
  return app->exec();
}
