#include <gtest/gtest.h>

#include <string>

#include "platform/outside/calculator/engine.h"

namespace {

std::string run(const std::string& keys) {
  outside::calc::Engine engine;
  for (char c : keys) engine.key(c);
  return engine.display();
}

struct Case {
  const char* keys;
  const char* display;
};

TEST(CalculatorEngine, KeySequences) {
  const Case cases[] = {
      {"", "0"},           {"12", "12"},
      {"2+3=", "5"},       {"2+3==", "8"},  // equals again repeats + 3
      {"2+=", "4"},                         // the display is the second operand
      {"7-10=", "-3"},     {"6*7=", "42"},
      {"1/4=", "0.25"},    {"2+3*4=", "20"},  // left to right, as a pocket calculator
      {"2++3=", "5"},                         // a second operator replaces the first
      {"1.5.2", "1.52"},                      // one decimal point
      {"0.1+0.2=", "0.3"}, {"9/0=", "Cannot divide by zero"},
      {"9/0=c", "0"},      {"9/0=5", "5"},
      {"123\b", "12"},     {"5+3e4=", "9"},  // clear entry keeps the pending addition
      {"5+3c", "0"},       {"2+3=7+1=", "8"},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c.keys), c.display) << c.keys;
}

TEST(CalculatorEngine, NegateAndBackspace) {
  outside::calc::Engine engine;
  engine.key('5');
  engine.negate();
  EXPECT_EQ(engine.display(), "-5");
  engine.key('+');
  engine.key('8');
  engine.key('=');
  EXPECT_EQ(engine.display(), "3");
  engine.backspace();  // a result is not being typed
  EXPECT_EQ(engine.display(), "3");
  EXPECT_FALSE(engine.key('x'));
}

TEST(CalculatorEngine, Overflow) {
  outside::calc::Engine engine;
  for (char c : std::string("99999999*")) engine.key(c);
  for (int i = 0; i < 60; ++i) engine.key('=');
  EXPECT_TRUE(engine.inError());
  EXPECT_EQ(engine.display(), "Overflow");
}

}  // namespace
