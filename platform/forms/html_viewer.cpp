/*
 * Shows an HTML document in a QTextBrowser and keeps its path, source and title apart from the
 * widget. LoadFile and LoadText replace all three and call show(), which passes the document to
 * the browser if there is one. A clicked link comes to ClickLink, which asks the program's handler
 * first and otherwise loads a local file through LoadFile, with relative links resolved by
 * ExpandLink.
 */
#include "platform/forms/html_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "platform/forms/form.h"

namespace forms {
namespace {

QString titleOf(const QString& html) {
  static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                        QRegularExpression::CaseInsensitiveOption |
                                            QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch m = title.match(html);
  // Runs of blanks and line breaks become single spaces, so a title broken over two lines reads as
  // one.
  return m.hasMatch() ? m.captured(1).simplified() : QString();
}

// A refresh <meta> tag's delay and link: content="N" or "N; url=LINK".
bool refreshOf(const QString& html, int& delay, QString& link) {
  static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"),
                                       QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression equiv(
      QStringLiteral("http-equiv\\s*=\\s*[\"']?\\s*refresh\\b"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression content(
      QStringLiteral("content\\s*=\\s*([\"'])\\s*(\\d+)\\s*(?:[;,]\\s*(?:url\\s*=\\s*)?([^\"']*))?\\1"),
      QRegularExpression::CaseInsensitiveOption);
  // Each tag is searched for both attributes separately, so their order does not matter; the first
  // tag that has both wins.
  for (auto tags = meta.globalMatch(html); tags.hasNext();) {
    const QString tag = tags.next().captured(0);
    if (!equiv.match(tag).hasMatch()) continue;
    // content="5; url=next.htm" gives delay 5 and link next.htm; content="5" gives an empty link.
    const QRegularExpressionMatch m = content.match(tag);
    if (!m.hasMatch()) continue;
    delay = m.captured(2).toInt();
    link = m.captured(3).trimmed();
    return true;
  }
  return false;
}

}  // namespace

HtmlViewer::HtmlViewer(Form& form, std::string name, int index)
    : Control(form, ControlKind::HtmlViewer, std::move(name), index) {
  resetProperties();
}

void HtmlViewer::resetProperties() {
  file_.clear();
  html_.clear();
  title_.clear();
  common().backColor = vbWindowBackground;
  common().foreColor = vbWindowText;
}

void HtmlViewer::copyOwnProperties(const Control& from) {
  const auto& other = static_cast<const HtmlViewer&>(from);
  file_ = other.file_;
  html_ = other.html_;
  title_ = other.title_;
}

QWidget* HtmlViewer::createWidget(QWidget* parent) {
  auto* browser = new QTextBrowser(parent);
  // Links go through ClickLink; the browser follows none by itself.
  browser->setOpenLinks(false);
  browser->setOpenExternalLinks(false);
  return browser;
}

void HtmlViewer::widgetCreated() {
  auto* browser = static_cast<QTextBrowser*>(widget());
  onSignal(browser, &QTextBrowser::anchorClicked, [this](const QUrl& url) {
    ClickLink(url.toString(QUrl::PreferLocalFile | QUrl::FullyDecoded));
  });
  // Brings up a document loaded before the widget existed, when show() had nothing to fill.
  show();
}

void HtmlViewer::show() {
  auto* browser = qobject_cast<QTextBrowser*>(widget());
  if (!browser) return;
  // Pictures and style sheets are found beside the document.
  browser->setSearchPaths(file_.isEmpty() ? QStringList() : QStringList{QFileInfo(file_).path()});
  browser->document()->setBaseUrl(file_.isEmpty() ? QUrl() : QUrl::fromLocalFile(file_));
  // The search path and base must be set by now, as style sheets are looked up while the HTML is
  // parsed.
  browser->setHtml(html_);
}

bool HtmlViewer::LoadFile(const QString& nativePath) {
  touch();
  QFile f(nativePath);
  // A file that cannot be opened leaves the present document in place.
  if (!f.open(QIODevice::ReadOnly)) return false;
  // Made absolute so that links still resolve if the working directory changes later.
  file_ = QFileInfo(nativePath).absoluteFilePath();
  html_ = QString::fromUtf8(f.readAll());
  title_ = titleOf(html_);
  show();
  int delay = 0;
  QString link;
  // The refresh is only reported, with the link as written; acting on it is up to the handler. It
  // comes last, so a handler that loads another document is not overwritten.
  if (refreshOf(html_, delay, link) && onMetaRefresh) onMetaRefresh(delay, link);
  return true;
}

void HtmlViewer::LoadText(const QString& html) {
  touch();
  file_.clear();
  html_ = html;
  title_ = titleOf(html_);
  show();
}

QString HtmlViewer::CurrentFile() const {
  touch();
  return file_;
}

QString HtmlViewer::DocumentTitle() const {
  touch();
  return title_;
}

QString HtmlViewer::PlainText() const {
  touch();
  if (const auto* browser = qobject_cast<const QTextBrowser*>(widget()))
    return browser->toPlainText();
  // Without a browser, a temporary document does the same conversion.
  QTextDocument document;
  document.setHtml(html_);
  return document.toPlainText();
}

QString HtmlViewer::ExpandLink(const QString& link) const {
  touch();
  // "notes.htm#part2" becomes "notes.htm"; a bare "#part2" becomes empty, which ClickLink then
  // ignores.
  QString path = link.section(u'#', 0, 0);
  if (path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
    path = QUrl(path).toLocalFile();
  path = QDir::fromNativeSeparators(path);
  if (path.isEmpty() || QDir::isAbsolutePath(path)) return path;
  const QString base = file_.isEmpty() ? QDir::currentPath() : QFileInfo(file_).path();
  // With /docs/a/index.htm shown, "../b.htm" gives /docs/b.htm.
  return QDir::cleanPath(QDir(base).filePath(path));
}

void HtmlViewer::ClickLink(const QString& link) {
  touch();
  bool handled = false;
  if (onHotSpotClick) onHotSpotClick(link, handled);
  if (handled) return;
  // A link to a document of ours is followed; the viewer fetches nothing from the web.
  const QString scheme = QUrl(link).scheme();
  // A one-letter scheme is a drive letter, as in C:\notes.htm, and is let through as a path.
  if (scheme.size() > 1 && scheme.compare(QLatin1String("file"), Qt::CaseInsensitive) != 0) return;
  const QString file = ExpandLink(link);
  if (QFileInfo(file).isFile()) LoadFile(file);
}

}  // namespace forms
