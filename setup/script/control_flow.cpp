// Conditions, branches, loops, labels and the Wizard Loop.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

std::runtime_error indexError(int line) {
  return std::runtime_error("List index out of bounds (" + std::to_string(line) + ")");
}

// Equal ignoring the case of the letters A to Z only.
bool equalsAsciiCase(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i) {
    char16_t x = a[i].unicode();
    char16_t y = b[i].unicode();
    if (x >= u'a' && x <= u'z') x = static_cast<char16_t>(x - 32);
    if (y >= u'a' && y <= u'z') y = static_cast<char16_t>(y - 32);
    if (x != y) return false;
  }
  return true;
}

int versionPart(const QString& part, bool last) {
  bool ok = false;
  const int v = part.toInt(&ok);
  if (ok) return v;
  if (last) return 0;
  throw std::invalid_argument("'" + part.toStdString() + "' is not a valid integer value");
}

QString opener(const QString& closer) {
  if (closer == u"Wend") return QStringLiteral("While");
  if (closer == u"Until") return QStringLiteral("Repeat");
  return QStringLiteral("For Each");
}

QString closer(const QString& opener) {
  if (opener == u"While") return QStringLiteral("Wend");
  if (opener == u"Repeat") return QStringLiteral("Until");
  return QStringLiteral("Next");
}

bool isOpener(const QString& c) { return c == u"While" || c == u"Repeat" || c == u"For Each"; }
bool isCloser(const QString& c) { return c == u"Wend" || c == u"Until" || c == u"Next"; }

}  // namespace

bool IsVersionGreater(const QString& a, const QString& b) {
  auto parts = [](const QString& text) {
    const QStringList split = text.split(u'.');
    std::array<int, 4> out{};
    for (qsizetype i = 0; i < split.size() && i < 4; ++i)
      out[static_cast<std::size_t>(i)] = versionPart(split[i], i == split.size() - 1 || i == 3);
    return out;
  };
  return parts(a) > parts(b);
}

bool Interpreter::condition() {
  const QString var = tr(1, 1);
  const QString code = f(2);
  QString compare = tr(3, 2);
  bool result = false;
  const QString name = ResultVariableName(var);
  if (code == u"5") {
    result = vars_.IsVariableDefined(name);
  } else {
    const QString value = vars_.ExpandVariables(vars_.GetVariableValue(name));
    compare = vars_.ExpandVariables(compare);
    if (code == u"6") {
      result = IsVersionGreater(value, compare);
    } else {
      bool valueNumber = false;
      bool compareNumber = false;
      const int v = value.toInt(&valueNumber);
      const int c = compare.toInt(&compareNumber);
      const bool numeric = valueNumber && compareNumber;
      if (code == u"0") {
        result = numeric ? v == c : value == compare;
      } else if (code == u"1") {
        result = numeric ? v == c : !compare.isEmpty() && value.contains(compare);
      } else if (code == u"2") {
        result = numeric ? v > c : value.compare(compare, Qt::CaseSensitive) > 0;
      } else if (code == u"3") {
        result =
            numeric ? v == c : !compare.isEmpty() && value.toUpper().contains(compare.toUpper());
      } else if (code == u"4") {
        result = numeric ? v == c : equalsAsciiCase(value, compare);
      }
    }
  }
  return result != TextToBool(f(4));
}

void Interpreter::pendingControlFlow() {
  if (flow_.skipToBranch) {
    flow_.skipToBranch = false;
    scanToBranch(false);
  } else if (flow_.skipToEnd) {
    flow_.skipToEnd = false;
    scanToBranch(true);
  }
  if (flow_.wizardNavigating) {
    auto forwardToEnd = [&](int from) {
      int i = from;
      while (true) {
        if (i >= lines_.count()) throw indexError(i);
        if (!lines_.passedOver(i) && lines_.command(i) == u"End") break;
        ++i;
      }
      flow_.wizardNavigating = false;
      next_ = i;
    };
    if (flow_.wizardStep == 0) {
      forwardToEnd(current_ + 1);
      return;
    }
    int i = current_ + flow_.wizardStep;
    while (true) {
      if (i < 0 || i >= lines_.count()) throw indexError(i);
      if (!lines_.passedOver(i)) {
        const QString& c = lines_.command(i);
        if (c == u"Display Dialog" || c == u"End" || c == u"Wizard Loop") break;
      }
      i += flow_.wizardStep;
    }
    const QString& c = lines_.command(i);
    if (c == u"Display Dialog") {
      next_ = i;
    } else if (c == u"End") {
      flow_.wizardNavigating = false;
      next_ = i;
    } else {
      forwardToEnd(i + 1);
    }
  }
}

// From the line after the current one: the matching Else, Else If or End
// (endOnly: the matching End) of the current block.
void Interpreter::scanToBranch(bool endOnly) {
  int depth = 0;
  for (int i = current_ + 1;; ++i) {
    if (i >= lines_.count()) throw indexError(i);
    if (lines_.passedOver(i)) continue;
    const QString& c = lines_.command(i);
    if (c == u"If" || c == u"Wizard Loop") {
      ++depth;
    } else if (c == u"End") {
      if (--depth >= 0) continue;
      next_ = i + 1;
      return;
    } else if (!endOnly && depth <= 0 && c == u"Else") {
      next_ = i + 1;
      return;
    } else if (!endOnly && depth <= 0 && c == u"Else If") {
      flow_.elseIfBySkip = true;
      next_ = i;
      return;
    }
  }
}

// The line of target, scanning from `from` in the direction (+1 or -1) and
// passing over nested loops.
int Interpreter::matchLoop(int from, const QString& target, int direction) {
  int scanned = 0;
  for (int i = from + direction;; i += direction) {
    if (i < 0 || i >= lines_.count()) throw indexError(i);
    if (++scanned % 313 == 0 && host.pumpEvents) host.pumpEvents();
    if (lines_.commented(i)) continue;
    const QString& c = lines_.command(i);
    if (c == target) return i;
    if (direction > 0 && isOpener(c))
      i = matchLoop(i, closer(c), 1);
    else if (direction < 0 && isCloser(c))
      i = matchLoop(i, opener(c), -1);
  }
}

void Interpreter::cmdGoToLabel() {
  const auto found = flow_.labelIndex.constFind(f(1).toUpper());
  if (found == flow_.labelIndex.constEnd())
    throw std::invalid_argument("'" + f(1).toStdString() + "' is not a valid integer value");
  next_ = *found + 1;
  flow_.skipToBranch = flow_.skipToEnd = flow_.wizardNavigating = false;
}

// "Else" reached after a branch that ran.
void Interpreter::cmdBranchEnd() { flow_.skipToEnd = true; }

void Interpreter::cmdElseIf() {
  if (!flow_.elseIfBySkip) {
    flow_.skipToEnd = true;
    return;
  }
  flow_.elseIfBySkip = false;
  cmdIf();
}

void Interpreter::cmdIf() {
  if (!condition()) flow_.skipToBranch = true;
}

void Interpreter::cmdWhile() {
  if (condition()) {
    flow_.loopStack << QStringLiteral("While");
    return;
  }
  next_ = matchLoop(current_, QStringLiteral("Wend"), 1) + 1;
}

void Interpreter::cmdWend() {
  if (!flow_.loopStack.isEmpty()) flow_.loopStack.removeLast();
  next_ = matchLoop(current_, QStringLiteral("While"), -1);
}

void Interpreter::cmdRepeat() { flow_.loopStack << QStringLiteral("Repeat"); }

void Interpreter::cmdUntil() {
  if (!flow_.loopStack.isEmpty()) flow_.loopStack.removeLast();
  if (!condition()) next_ = matchLoop(current_, QStringLiteral("Repeat"), -1);
}

void Interpreter::cmdForEach() {
  const QString name = ResultVariableName(f(1));
  auto found = std::find_if(flow_.forEachState.begin(), flow_.forEachState.end(),
                            [&](const FlowState::ForEachEntry& e) {
                              return e.name.compare(name, Qt::CaseInsensitive) == 0;
                            });
  if (found == flow_.forEachState.end()) {
    flow_.loopStack << QStringLiteral("For Each");
    flow_.forEachState.push_back({name, vars_.ExpandVariables(f(3)), vars_.ExpandVariables(f(2))});
    found = flow_.forEachState.end() - 1;
  }
  FlowState::ForEachEntry& entry = *found;
  QString item;
  const QString& sep = entry.separator;
  if (sep.isEmpty()) {
    // An empty separator gives the whole list as one item.
    item = entry.remaining;
    entry.remaining.clear();
  } else {
    while (entry.remaining.startsWith(sep)) entry.remaining.remove(0, sep.size());
    const qsizetype at = entry.remaining.indexOf(sep);
    if (at < 0) {
      item = entry.remaining;
      entry.remaining = sep;
    } else {
      item = entry.remaining.left(at);
      entry.remaining = entry.remaining.mid(at + sep.size());
    }
  }
  if (item.isEmpty()) {
    next_ = matchLoop(current_, QStringLiteral("Next"), 1) + 1;
    if (!flow_.loopStack.isEmpty()) flow_.loopStack.removeLast();
    flow_.forEachState.pop_back();
    vars_.RemoveVariable(name);
    return;
  }
  vars_.SetVariable(name, item, QStringLiteral("For Each Action"));
}

void Interpreter::cmdNext() { next_ = matchLoop(current_, QStringLiteral("For Each"), -1); }

void Interpreter::cmdBreak() {
  if (flow_.loopStack.isEmpty()) throw std::runtime_error("Break outside of a loop");
  const QString innermost = flow_.loopStack.takeLast();
  next_ = matchLoop(current_, closer(innermost), 1) + 1;
  if (innermost == u"For Each" && !flow_.forEachState.empty()) {
    vars_.RemoveVariable(flow_.forEachState.back().name);
    flow_.forEachState.pop_back();
  }
}

void Interpreter::cmdContinue() {
  if (flow_.loopStack.isEmpty()) throw std::runtime_error("Continue outside of a loop");
  const QString innermost = flow_.loopStack.last();
  if (innermost != u"For Each") flow_.loopStack.removeLast();
  next_ = matchLoop(current_, innermost, -1);
}

void Interpreter::cmdWizardLoop() {
  flow_.wizardNavigating = true;
  flow_.wizardStep = 1;
}

}  // namespace setup::script
