#pragma once
// The boolean expressions of "Evaluate Expression": comparisons of quoted texts
// ("=", "<>", "<", "<=", ">", ">=") joined by "and" and "or" from left to right,
// with parentheses. Two whole numbers compare as numbers, other texts by
// character code.

#include <QString>

namespace setup::script {

// "TRUE", "FALSE" or "ERROR". An expression that cannot be parsed although
// nothing is left over (an empty one, an unknown operator or connective at the
// end of a group, a missing closing parenthesis at the end) also gives "ERROR".
QString Evaluate(const QString& expression);

// The syntax check of a script's expression before its variables exist: every
// "$" reads as a double quote, so "$NAME$" is a quoted text.
bool IsExpressionValid(const QString& expression);

}  // namespace setup::script
