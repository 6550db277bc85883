/*
 * Turns the setup script's text into a ScriptPayload and back. No section carries a name, so
 * position alone gives each line its meaning: readPayload and writePayload must go through the
 * same fields in the same order, and a section added to one belongs at the same place in the
 * other. LineReader keeps one position that only moves forward and notes when a read finds the
 * text used up; LineWriter gathers the bytes and keeps each text on a line of its own.
 */
#include "setup/core/payload.h"

#include <QStringDecoder>

namespace setup {
namespace {

class LineReader {
 public:
  explicit LineReader(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    text_ = decoder(bytes);
    if (text_.startsWith(QChar(0xFEFF))) pos_ = 1;
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  // The next line without its end; empty at the end of the text.
  QString line() {
    // An empty line and the end of the text both return an empty string; ended_ tells them apart.
    if (atEnd()) {
      ended_ = true;
      return {};
    }
    qsizetype end = pos_;
    while (end < text_.size() && text_[end] != u'\r' && text_[end] != u'\n') ++end;
    QString out = text_.mid(pos_, end - pos_);
    pos_ = end;
    // CR LF, a lone CR and a lone LF each end one line, while LF CR counts as two ends.
    if (pos_ < text_.size() && text_[pos_] == u'\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == u'\n') ++pos_;
    return out;
  }
  QStringList list() {
    QStringList out;
    while (!atEnd()) {
      QString l = line();
      if (l == u"$") return out;
      out << l;
    }
    // The closing "$" was not found: the entries read so far are kept, but the payload counts as
    // cut.
    ended_ = true;
    return out;
  }
  std::int64_t number() {
    bool ok = false;
    const std::int64_t v = line().trimmed().toLongLong(&ok);
    return ok ? v : 0;
  }
  // A value beyond 32 bits fails to convert and gives 0, as unreadable text does; neither marks
  // the payload as incomplete.
  std::int32_t number32() {
    bool ok = false;
    const std::int32_t v = line().trimmed().toInt(&ok);
    return ok ? v : 0;
  }
  bool flag() { return line() == u"TRUE"; }
  bool ended() const { return ended_; }

 private:
  QString text_;
  qsizetype pos_ = 0;
  bool ended_ = false;
};

void unescapeDollars(QStringList& records) {
  for (const char* escape : {"$WILD_DOLLAR$", "$DOLLAR$"})
    for (QString& entry : records)
      if (entry.compare(QLatin1String(escape), Qt::CaseInsensitive) == 0)
        entry = QStringLiteral("$");
}

}  // namespace

ScriptPayload readPayload(const QByteArray& bytes) {
  LineReader in(bytes);
  ScriptPayload p;
  p.commands = in.list();
  p.parameterKeys = in.list();
  p.records = in.list();
  unescapeDollars(p.records);
  p.lineFlags = in.list();
  p.productCode = in.line();
  p.productTitle = in.line();
  p.pluginNames = in.list();
  p.publisher = in.line();
  p.contact = in.line();
  p.helpLink = in.line();
  p.updateLink = in.line();
  p.comments = in.line();
  p.productVersion = in.line();
  p.webBlocks = in.list();
  p.lineSources = in.list();
  p.cacheMode = in.number32();
  p.components = in.list();
  p.identityGuid = in.line();
  p.mediaFiles = in.list();
  p.languageDialog = in.flag();
  p.defaultLanguage = in.line();
  p.commandHeaders = in.list();
  p.compilerConstants = in.list();
  p.unusedNumber = in.number();
  p.sourceLocations = in.list();
  p.nativeProgressTotal = in.number();
  p.nativeFiles = in.list();
  // One test at the end is enough: once the text is used up every later read sets ended_, and the
  // last section is a list that needs its "$".
  p.complete = !in.ended();
  return p;
}

namespace {

class LineWriter {
 public:
  void line(const QString& text) {
    QString clean = text;
    // A line end inside a text would shift every section after it, so each CR and each LF becomes
    // a space; a CR LF pair leaves two.
    clean.replace(u'\r', u' ').replace(u'\n', u' ');
    out_ += clean.toUtf8();
    out_ += "\r\n";
  }
  void list(const QStringList& entries) {
    for (const QString& e : entries) line(e == u"$" ? QStringLiteral("$DOLLAR$") : e);
    line(QStringLiteral("$"));
  }
  void number(std::int64_t v) { line(QString::number(v)); }
  QByteArray bytes() const { return out_; }

 private:
  QByteArray out_;
};

}  // namespace

QByteArray writePayload(const ScriptPayload& p) {
  LineWriter out;
  out.list(p.commands);
  out.list(p.parameterKeys);
  out.list(p.records);
  out.list(p.lineFlags);
  out.line(p.productCode);
  out.line(p.productTitle);
  out.list(p.pluginNames);
  out.line(p.publisher);
  out.line(p.contact);
  out.line(p.helpLink);
  out.line(p.updateLink);
  out.line(p.comments);
  out.line(p.productVersion);
  out.list(p.webBlocks);
  out.list(p.lineSources);
  out.number(p.cacheMode);
  out.list(p.components);
  out.line(p.identityGuid);
  out.list(p.mediaFiles);
  out.line(p.languageDialog ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
  out.line(p.defaultLanguage);
  out.list(p.commandHeaders);
  out.list(p.compilerConstants);
  out.number(p.unusedNumber);
  out.list(p.sourceLocations);
  out.number(p.nativeProgressTotal);
  out.list(p.nativeFiles);
  return out.bytes();
}

}  // namespace setup
