#include "platform/outside/calculator/engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace outside::calc {

namespace {
constexpr std::size_t kMaxDigits = 16;
constexpr const char* kDivideByZero = "Cannot divide by zero";
// The display of a fresh entry, kept as a string: GCC 12 at -O3 reports a
// false overlap (-Wrestrict) where a one-letter literal is assigned or inserted.
const std::string kZero = "0";
}  // namespace

std::string formatValue(double v) {
  if (v == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.12g", v);
  return buffer;
}

double Engine::value() const { return std::strtod(display_.c_str(), nullptr); }

void Engine::show(double v) {
  if (!std::isfinite(v)) {
    display_ = "Overflow";
    error_ = true;
    return;
  }
  display_ = formatValue(v);
}

void Engine::digit(int d) {
  if (error_) clear();
  if (d < 0 || d > 9) return;
  if (!entering_) {
    display_ = kZero;
    entering_ = true;
  }
  if (display_.size() >= kMaxDigits) return;
  if (display_ == "0")
    display_ = std::to_string(d);
  else if (display_ == "-0")
    display_ = std::string("-").append(std::to_string(d));
  else
    display_ += static_cast<char>('0' + d);
}

void Engine::point() {
  if (error_) clear();
  if (!entering_) {
    display_ = kZero;
    entering_ = true;
  }
  if (display_.find('.') == std::string::npos) display_ += '.';
}

bool Engine::apply(char op, double rhs) {
  double lhs = accumulator_.value_or(0);
  switch (op) {
    case '+':
      lhs += rhs;
      break;
    case '-':
      lhs -= rhs;
      break;
    case '*':
      lhs *= rhs;
      break;
    case '/':
      if (rhs == 0) {
        display_ = kDivideByZero;
        error_ = true;
        accumulator_.reset();
        pending_ = 0;
        return false;
      }
      lhs /= rhs;
      break;
    default:
      lhs = rhs;
      break;
  }
  accumulator_ = lhs;
  show(lhs);
  return !error_;
}

void Engine::operation(char op) {
  if (error_) return;
  if (pending_ != 0 && entering_) {
    if (!apply(pending_, value())) return;
  } else if (pending_ == 0 || !accumulator_) {
    accumulator_ = value();
  }
  pending_ = op;
  lastOp_ = 0;
  entering_ = false;
}

void Engine::equals() {
  if (error_) return;
  if (pending_ != 0) {
    lastOperand_ = entering_ || lastOp_ == 0 ? value() : lastOperand_;
    lastOp_ = pending_;
    pending_ = 0;
    apply(lastOp_, lastOperand_);
  } else if (lastOp_ != 0) {
    accumulator_ = value();
    apply(lastOp_, lastOperand_);
  }
  entering_ = false;
}

void Engine::negate() {
  if (error_) return;
  if (display_ == "0") return;
  if (display_[0] == '-')
    display_.erase(0, 1);
  else
    display_.insert(display_.begin(), '-');
  if (!entering_ && pending_ == 0) accumulator_ = value();
}

void Engine::backspace() {
  if (error_) {
    clear();
    return;
  }
  if (!entering_) return;
  display_.pop_back();
  if (display_.empty() || display_ == "-") display_ = kZero;
}

void Engine::clearEntry() {
  if (error_) {
    clear();
    return;
  }
  display_ = kZero;
  entering_ = true;
}

void Engine::clear() { *this = Engine{}; }

bool Engine::key(char c) {
  if (c >= '0' && c <= '9') {
    digit(c - '0');
  } else if (c == '.' || c == ',') {
    point();
  } else if (c == '+' || c == '-' || c == '*' || c == '/') {
    operation(c);
  } else if (c == '=' || c == '\r' || c == '\n') {
    equals();
  } else if (c == 'c' || c == 'C' || c == 27) {
    clear();
  } else if (c == 'e' || c == 'E') {
    clearEntry();
  } else if (c == '\b') {
    backspace();
  } else {
    return false;
  }
  return true;
}

}  // namespace outside::calc
