/*
 * Runs the tutor windows inside the test process and inspects the result. SetUp gives each test
 * its own transcript file and a reset answer script, start builds the tutor on a chosen screen,
 * and TearDown undoes both. The message boxes are read back from the transcript, while the fit
 * check and the picture work on the form passed in. Shell state, answer script, screen metrics and
 * the transcript variable belong to the whole process, so what one test leaves set reaches the
 * next.
 */
#include "tutors/controlchart/sigmachart/tests/support.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QTemporaryFile>
#include <QToolButton>
#include <QWidget>
#include <cstdlib>

#include "platform/base/paths.h"
#include "platform/forms/app.h"
#include "platform/forms/form.h"
#include "platform/gui/answers.h"
#include "shell/frame/startup.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/ui/answer_window.h"
#include "tutors/controlchart/lib/ui/main_window.h"

namespace controlchart::ui::testing {

void TutorTest::SetUp() {
  shell::resetState();
  // The process id keeps test programs running side by side apart. The fixture's address can come
  // round again within one process, so a leftover file of the same name is removed before use.
  transcript_ = QDir::temp()
                    .filePath(QStringLiteral("chart-transcript-%1-%2.jsonl")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(reinterpret_cast<quintptr>(this)))
                    .toStdString();
  QFile::remove(QString::fromStdString(transcript_));
  ::setenv("MARLOWICK_TRANSCRIPT", transcript_.c_str(), 1);
  platform::gui::resetScript();
  // Boxes never wait for a person: they take scripted answers or their defaults.
  platform::gui::pushAnswer(QStringLiteral("# scripted"));
}

void TutorTest::TearDown() {
  // The tutor goes first, while the profile, content, random source and library it was built with
  // still exist. Pending events then run before the script and the screen metrics are reset.
  tutor_.reset();
  forms::DoEvents();
  platform::gui::resetScript();
  platform::gui::setScreenMetricsOverride(std::nullopt);
  ::unsetenv("MARLOWICK_TRANSCRIPT");
  QFile::remove(QString::fromStdString(transcript_));
}

void TutorTest::start(int width, int height, int twips, std::uint32_t seed) {
  // The override comes before the tutor is built, so that its windows are laid out for the chosen
  // screen. With the defaults, 640 by 480 pixels at 15 twips becomes 9600 by 7200 twips in the
  // Move below.
  platform::gui::setScreenMetricsOverride(
      platform::gui::ScreenMetrics{width, height, twips, twips});
  shell::SetProgramFolder(platform::paths::windowsPath(platform::paths::suiteFolder()));
  // A fixed seed makes the run repeatable; a test that needs other problems passes another seed.
  random_ = std::make_unique<TwisterRandom>(seed);
  tutor_ = std::make_unique<ChartTutor>(profile_, content_, *random_, &library_);
  StudentDetails student;
  std::snprintf(student.name, sizeof student.name, "%s", "Ann Lee");
  std::snprintf(student.code, sizeof student.code, "%s", "A1234");
  tutor_->StartWithStudent(student);
  // The main window as big as the screen class, whatever the size of the
  // screen the tests run on.
  forms::Form& main = tutor_->parentqty();
  // The window is set to normal first, because a maximised or minimised one does not take its size
  // from Move.
  main.WindowState(forms::vbNormal);
  main.Move(0, 0, width * twips, height * twips);
  forms::DoEvents();
}

std::vector<std::string> TutorTest::shown() const {
  std::vector<std::string> out;
  QFile f(QString::fromStdString(transcript_));
  // A transcript that cannot be opened reads as no boxes at all, so an empty result alone does not
  // prove that recording worked.
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.trimmed().isEmpty()) continue;
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    // The transcript carries records of other kinds as well, which are skipped here.
    if (o.value("kind").toString() != "msgbox") continue;
    out.push_back((o.value("title").toString() + " | " + o.value("text").toString() + " | " +
                   o.value("answer").toString())
                      .toStdString());
  }
  return out;
}

void TutorTest::answers(const std::vector<QString>& lines) { platform::gui::pushAnswers(lines); }

void TutorTest::type(const std::string& text) { tutor_->limits().TypeKeys(text); }

std::string TutorTest::renderFolder(const std::string& name) const {
  const char* suite = std::getenv("MARLOWICK_SUITE");
  // Without the suite variable the pictures go under the system's temporary folder.
  QDir base(suite ? QString::fromLocal8Bit(suite) + "/../tests/renders" : QDir::tempPath());
  const QString path = base.filePath(QString::fromStdString(name));
  QDir().mkpath(path);
  return path.toStdString();
}

namespace {

// Every visible item of the window's menu bar lies inside the bar, none behind
// the bar's extension button.
void out_of_menu_bar(const forms::Form& form, std::vector<std::string>& out) {
  QWidget* window = form.window();
  if (window == nullptr) return;
  for (QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
    if (bar->isHidden()) continue;
    for (QAction* a : bar->actions()) {
      if (!a->isVisible() || a->isSeparator()) continue;
      const QRect g = bar->actionGeometry(a);
      // An item without a valid rectangle has no place in the bar, so it is reported like one that
      // runs over the edge.
      if (!g.isValid() || !bar->rect().contains(g))
        out.push_back(form.Name() + ": menu \"" + a->text().toStdString() +
                      "\" lies outside its menu bar (" + std::to_string(g.left()) + "," +
                      std::to_string(g.top()) + " " + std::to_string(g.width()) + "x" +
                      std::to_string(g.height()) + " in " + std::to_string(bar->width()) + "x" +
                      std::to_string(bar->height()) + ")");
    }
    for (QToolButton* extension : bar->findChildren<QToolButton*>())
      if (extension->isVisible())
        out.push_back(form.Name() + ": the menu bar shows its extension button");
  }
}

}  // namespace

std::vector<std::string> misfits(const forms::Form& form) {
  std::vector<std::string> out;
  QWidget* client = form.clientWidget();
  // A window that is not loaded gives an entry rather than an empty list, which would read as
  // everything fitting.
  if (client == nullptr) return {form.Name() + ": not loaded"};
  const QRect area = client->rect();
  // An MDI child lies inside the main window's client area.
  QWidget* frame = form.frame();
  if (frame != nullptr && frame != form.window() && frame->parentWidget() != nullptr &&
      !frame->parentWidget()->rect().contains(frame->geometry()))
    out.push_back(form.Name() + " lies outside the main window's client area");
  out_of_menu_bar(form, out);
  for (forms::Control* c : form.Controls()) {
    QWidget* w = c->widget();
    // A control placed at 30000 or further right counts as put away, like a hidden one, and is not
    // reported.
    if (w == nullptr || !c->Visible() || c->Left() >= 30000 || w->isHidden()) continue;
    QWidget* parent = w->parentWidget();
    if (parent == nullptr) continue;
    const QString name =
        QString::fromStdString(form.Name() + "." + c->Name() +
                               (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : ""));
    if (!parent->rect().contains(w->geometry()) && parent->isVisible())
      out.push_back((name + " lies outside its container").toStdString());
    // For a control directly on the client area this repeats the container check, so one misfit
    // can give two entries; while the client is hidden only this one reports it.
    if (parent == client && !area.contains(w->geometry()))
      out.push_back((name + " lies outside the window").toStdString());
    QString text;
    int room = w->width();
    // Labels that wrap are left out, since the width of their whole text on one line says nothing
    // about whether it fits.
    if (auto* label = qobject_cast<QLabel*>(w); label && !label->wordWrap()) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
      text = button->text();
      // Buttons keep 8 pixels for their edges: one 100 pixels wide has room for 92 pixels of text,
      // a label of that width for 100.
      room -= 8;
    }
    // The ampersand marks the access key and is not drawn, so "&Next Step" is measured as "Next
    // Step".
    text.remove(QLatin1Char('&'));
    if (!text.isEmpty() && w->fontMetrics().horizontalAdvance(text) > room)
      out.push_back((name + " cuts its text \"" + text + "\"").toStdString());
  }
  return out;
}

bool render(const forms::Form& form, const std::string& file) {
  forms::DoEvents();
  // An unloaded form, a missing frame and a picture that cannot be saved all give false.
  QWidget* w = form.IsLoaded() ? form.frame() : nullptr;
  return w != nullptr && w->grab().save(QString::fromStdString(file));
}

}  // namespace controlchart::ui::testing
