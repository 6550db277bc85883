/*
 * Runs print jobs on a device taken from a library loaded at run time, and writes their outcome to
 * the transcript. A job goes from begin through drawText and newPage to end or abort; a live
 * painter_ marks it as running. printToFolder is asked at several points: it sets up the device
 * for files, skips the dialog and makes begin claim a numbered PDF. Without a device text can
 * still be measured, but begin refuses.
 */
#include "platform/gui/printing.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/library.h"
#include "platform/gui/answers.h"
#include "platform/gui/print_device.h"

namespace platform::gui {
namespace {

constexpr int kFileResolution = 300;  // dots per inch of the PDF "printer"

// Keeps ASCII letters, digits, space, dot, hyphen and underscore, and turns the rest into
// underscores, so no path separator survives: "Unit 3/4" becomes "Unit 3_4". Leading dots go last,
// and a name of dots alone ends as "document".
QString safeDocumentName(const QString& name) {
  QString out;
  for (QChar c : name) {
    const bool plain = (c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char(' ') ||
                       c == QLatin1Char('.') || c == QLatin1Char('-') || c == QLatin1Char('_');
    out += plain ? c : QLatin1Char('_');
  }
  out = out.trimmed().left(60);
  while (out.startsWith(QLatin1Char('.'))) out.remove(0, 1);
  return out.isEmpty() ? QStringLiteral("document") : out;
}

// Creates the next free "NNNN-name.pdf" in dir (never overwriting a file).
QString claimNumberedFile(const QString& dir, const QString& documentName) {
  QDir().mkpath(dir);
  static const QRegularExpression numbered(QStringLiteral("^(\\d{4,})-"));
  int next = 1;
  // Numbering goes on after the highest number present, so gaps are not filled: with 0001 and 0007
  // in the folder, the next is 0008.
  for (const QString& entry : QDir(dir).entryList(QDir::Files)) {
    const QRegularExpressionMatch m = numbered.match(entry);
    if (m.hasMatch()) next = std::max(next, m.captured(1).toInt() + 1);
  }
  const QString name = safeDocumentName(documentName);
  for (int attempt = 0; attempt < 1000; ++attempt, ++next) {
    const QString path = QDir(dir).filePath(
        QStringLiteral("%1-%2.pdf").arg(next, 4, 10, QLatin1Char('0')).arg(name));
    QFile claim(path);
    // NewOnly fails when the file exists, so a successful open both tests and reserves the name.
    // The empty file stays behind for the printer to write, and begin must remove it if the job
    // cannot start.
    if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return path;
  }
  return {};
}

// A negative page count leaves the "pages" field out, as the dialog records do.
void record(const QString& kind, const QString& title, const QString& text, const QString& answer,
            const QString& source, int pages = -1) {
  TranscriptRecord r;
  r.kind = kind;
  r.title = title;
  r.text = text;
  r.answer = answer;
  r.source = source;
  if (pages >= 0) r.fields.emplace_back(QStringLiteral("pages"), QString::number(pages));
  appendTranscript(r);
}

}  // namespace

QString printToFolder() {
  const char* value = std::getenv("MARLOWICK_PRINT_TO");
  return value != nullptr ? QString::fromLocal8Bit(value) : QString();
}

Printer::Printer() {
  std::string error;
  library_ = Library::load(kPrintLibrary, &error);
  if (library_ != nullptr)
    if (auto make = library_->function<MakePrintDevice>(kMakePrintDevice); make != nullptr)
      device_.reset(make(!printToFolder().isEmpty(), kFileResolution));
  if (device_ == nullptr)
    std::fprintf(stderr, "No printer device (%s): nothing can be printed.\n",
                 error.empty() ? kMakePrintDevice : error.c_str());
  // Comes after the device is made, because the font is sized for resolution().
  setFont(FontSpec{"Courier New", 10});
}

Printer::~Printer() {
  if (isActive()) abort();
}

bool Printer::choose(QWidget* owner, bool setupOnly) {
  const QString title = setupOnly ? QStringLiteral("Print Setup") : QStringLiteral("Print");
  if (!printToFolder().isEmpty()) return true;
  if (answersScripted()) {
    // With no answer to take, the dialog counts as confirmed; only "Cancel", in upper or lower
    // case, refuses it.
    const std::optional<Answer> answer = takeAnswer();
    const bool cancel =
        answer && answer->button.compare(QLatin1String("Cancel"), Qt::CaseInsensitive) == 0;
    record(QStringLiteral("printdialog"), title, {},
           cancel ? QStringLiteral("Cancel") : QStringLiteral("OK"),
           answer ? answer->origin : QStringLiteral("default"));
    return !cancel;
  }
  const bool ok = device_ != nullptr && device_->runDialog(owner, title);
  record(QStringLiteral("printdialog"), title, {},
         ok ? QStringLiteral("OK") : QStringLiteral("Cancel"), QStringLiteral("user"));
  return ok;
}

bool Printer::begin(const QString& documentName) {
  if (isActive() || device_ == nullptr) return false;
  documentName_ = documentName;
  outputFile_.clear();
  const QString folder = printToFolder();
  if (!folder.isEmpty()) {
    outputFile_ = claimNumberedFile(folder, documentName);
    if (outputFile_.isEmpty()) return false;
    // The output file must be set before the painter begins, as that opens the document.
    device_->printToFile(outputFile_);
  }
  device_->setDocumentName(documentName);
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device_->paintDevice())) {
    painter_.reset();
    if (!outputFile_.isEmpty()) QFile::remove(outputFile_);
    return false;
  }
  // Beginning the painter has opened page one already, so newPage counts only the pages after it.
  pages_ = 1;
  // Each document starts in this font; one chosen with setFont before begin does not carry over.
  font_ = makeFont(FontSpec{"Courier New", 10}, resolution());
  return true;
}

bool Printer::isActive() const { return painter_ != nullptr && painter_->isActive(); }

bool Printer::newPage() {
  if (!isActive()) return false;
  if (!device_->newPage()) return false;
  ++pages_;
  return true;
}

bool Printer::end() {
  if (!isActive()) return false;
  const bool ok = painter_->end();
  // Only the painter goes: documentName_, outputFile_ and pages_ keep their values for the record
  // and for callers until the next begin.
  painter_.reset();
  record(QStringLiteral("print"), documentName_, outputFile_,
         ok ? QStringLiteral("printed") : QStringLiteral("failed"),
         outputFile_.isEmpty() ? QStringLiteral("printer") : QStringLiteral("folder"), pages_);
  return ok;
}

void Printer::abort() {
  if (painter_ == nullptr) return;
  // The device hears of the abort before the painter ends, since ending it is how a job is
  // normally completed. The file is removed only after that, when the painter no longer writes to
  // it.
  device_->abort();
  if (painter_->isActive()) painter_->end();
  painter_.reset();
  if (!outputFile_.isEmpty()) QFile::remove(outputFile_);
  record(QStringLiteral("print"), documentName_, outputFile_, QStringLiteral("aborted"),
         outputFile_.isEmpty() ? QStringLiteral("printer") : QStringLiteral("folder"), pages_);
}

// Without a device, text is measured at the file resolution.
int Printer::resolution() const {
  return device_ != nullptr ? device_->resolution() : kFileResolution;
}

QRect Printer::pageRect() const {
  if (device_ == nullptr) return {};
  const QRect r = device_->paintRect();
  // Drops the margin offset, because the painter's origin is already the corner of the printable
  // area. A device area of 2400 x 3300 at (50, 60) gives (0, 0, 2400, 3300).
  return QRect(0, 0, r.width(), r.height());
}

void Printer::setFont(const FontSpec& font) { font_ = makeFont(font, resolution()); }

QFontMetrics Printer::metrics() const {
  return device_ != nullptr ? QFontMetrics(font_, device_->paintDevice()) : QFontMetrics(font_);
}

int Printer::fontHeight() const { return metrics().height(); }

// A font may report negative leading; zero keeps lines from being pulled together.
int Printer::externalLeading() const { return std::max(0, metrics().leading()); }

int Printer::textWidth(const QString& text) const { return metrics().horizontalAdvance(text); }

void Printer::drawText(int x, int y, const QString& text) {
  if (!isActive()) return;
  // Set on each call, since a caller drawing through painter() may have changed the font or pen.
  painter_->setFont(font_);
  painter_->setPen(Qt::black);
  // QPainter takes the baseline, not the top: with y = 100 and an ascent of 30, the text is drawn
  // at 130.
  painter_->drawText(QPoint(x, y + metrics().ascent()), text);
}

// The painter stays owned here and is destroyed by end and abort, so callers must not keep the
// pointer past the job.
QPainter* Printer::painter() { return isActive() ? painter_.get() : nullptr; }

}  // namespace platform::gui
