#include "setup/script/expression.h"

#include <optional>

namespace setup::script {
namespace {

// Values of a parse: 1 true, 0 false, -1 syntax error.
class Parser {
 public:
  explicit Parser(const QString& text) : text_(text) {}

  int expression() {
    int result = term();
    if (result < 0) return -1;
    while (pos_ < text_.size()) {
      skipSpaces();
      if (pos_ >= text_.size() || text_[pos_] == u')') break;
      const QString connective = word();
      const int next = term();
      if (next < 0) return -1;
      if (connective == u"and")
        result = (result == 1 && next == 1) ? 1 : 0;
      else if (connective == u"or")
        result = (result == 1 || next == 1) ? 1 : 0;
      else
        return -1;
    }
    return result;
  }

  bool consumedAll() const { return pos_ >= text_.size(); }

 private:
  void skipSpaces() {
    while (pos_ < text_.size() && text_[pos_] == u' ') ++pos_;
  }

  // The characters up to the next space or double quote.
  QString word() {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && text_[pos_] != u' ' && text_[pos_] != u'"') ++pos_;
    return text_.mid(start, pos_ - start);
  }

  int term() {
    skipSpaces();
    if (pos_ >= text_.size()) return -1;
    if (text_[pos_] == u'(') {
      ++pos_;
      const int value = expression();
      skipSpaces();
      if (pos_ < text_.size() && text_[pos_] == u')') {
        ++pos_;
        return value;
      }
      return -1;
    }
    if (text_[pos_] == u'"') return comparison();
    return -1;
  }

  // A quoted text; one without its closing quote is read to the end but not
  // consumed.
  std::optional<QString> quoted() {
    if (pos_ >= text_.size() || text_[pos_] != u'"') return std::nullopt;
    QString out;
    qsizetype i = pos_ + 1;
    while (i < text_.size()) {
      if (text_[i] == u'"') {
        if (i + 1 < text_.size() && text_[i + 1] == u'"') {
          out += u'"';
          i += 2;
          continue;
        }
        pos_ = i + 1;
        return out;
      }
      out += text_[i++];
    }
    return out;
  }

  static bool isInteger(const QString& t) {
    if (t.isEmpty()) return false;
    qsizetype i = 0;
    if (t.size() > 1 && (t[0] == u'+' || t[0] == u'-')) i = 1;
    for (; i < t.size(); ++i)
      if (t[i] < u'0' || t[i] > u'9') return false;
    return true;
  }

  int comparison() {
    const std::optional<QString> left = quoted();
    if (!left) return -1;
    skipSpaces();
    const QString op = word();
    skipSpaces();
    const std::optional<QString> right = quoted();
    if (!right) return -1;
    skipSpaces();
    int order = 0;
    bool leftOk = false;
    bool rightOk = false;
    const int l = left->toInt(&leftOk);
    const int r = right->toInt(&rightOk);
    if (isInteger(*left) && isInteger(*right) && leftOk && rightOk)
      order = l < r ? -1 : (l > r ? 1 : 0);
    else
      order = left->compare(*right, Qt::CaseSensitive);
    if (op == u"=") return order == 0;
    if (op == u"<>") return order != 0;
    if (op == u"<") return order < 0;
    if (op == u"<=") return order <= 0;
    if (op == u">") return order > 0;
    if (op == u">=") return order >= 0;
    return -1;
  }

  const QString& text_;
  qsizetype pos_ = 0;
};

}  // namespace

QString Evaluate(const QString& expression) {
  const QString wrapped = u'(' + expression + u')';
  Parser parser(wrapped);
  const int value = parser.expression();
  if (!parser.consumedAll() || value < 0) return QStringLiteral("ERROR");
  return value == 1 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

bool IsExpressionValid(const QString& expression) {
  QString quoted = expression;
  quoted.replace(u'$', u'"');
  return Evaluate(quoted) != u"ERROR";
}

}  // namespace setup::script
