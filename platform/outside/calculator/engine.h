#pragma once
// The four-function calculator's arithmetic, apart from its window: a display,
// a pending operand and operator, entry of digits and a decimal point, the
// four operations, equals (repeated equals repeats the last operation),
// change of sign, backspace, clear entry and clear.

#include <optional>
#include <string>

namespace outside::calc {

class Engine {
 public:
  // The display text ("0" at the start).
  const std::string& display() const { return display_; }
  bool inError() const { return error_; }

  void digit(int d);        // 0..9
  void point();             // "."
  void operation(char op);  // '+', '-', '*', '/'
  void equals();
  void negate();
  void backspace();
  void clearEntry();
  void clear();

  // Feeds one key ('0'..'9', '.', '+', '-', '*', '/', '=', Enter as '\r',
  // 'c'/'C' clear, 'e'/'E' clear entry, backspace as '\b'); false for other keys.
  bool key(char c);

 private:
  double value() const;
  void show(double v);
  bool apply(char op, double rhs);

  std::string display_ = "0";
  std::optional<double> accumulator_;
  char pending_ = 0;
  char lastOp_ = 0;
  double lastOperand_ = 0;
  bool entering_ = false;  // the display is being typed
  bool error_ = false;
};

// The display text of a value: up to 12 significant digits, no trailing zeros.
std::string formatValue(double v);

}  // namespace outside::calc
