// "Evaluate Expression": comparisons, connectives, parentheses and the errors.
#include "setup/script/expression.h"

#include <gtest/gtest.h>

namespace expression_test {

TEST(ScriptExpression, Results) {
  const struct {
    const char* text;
    const char* result;
  } rows[] = {
      {R"("10" > "9")", "TRUE"},    // numbers compare as numbers
      {R"("10a" > "9")", "FALSE"},  // texts by character code
      {R"("-5" < "3")", "TRUE"},
      {R"("-" < "3")", "TRUE"},  // a lone sign is a text
      {R"("+7" = "7")", "TRUE"},
      {R"("-5" < "abc")", "TRUE"},  // a signed number and a text: as texts
      {R"("abc" = "ABC")", "FALSE"},
      {R"("abc" <> "ABC")", "TRUE"},
      {R"("a" <= "a" and "b" >= "c")", "FALSE"},
      {R"("a" = "b" or "a" = "a" and "x" = "y")", "FALSE"},  // left to right
      {R"(("a" = "b" or "a" = "a") and ("x" = "x"))", "TRUE"},
      {R"("say ""hi""" = "say ""hi""")", "TRUE"},
      {R"("a" ="a")", "TRUE"},
      {R"("a"="a")", "TRUE"},
      {R"("a" = "a" AND "b" = "b")", "ERROR"},
      {R"("a" = "a" OR "b" = "b")", "ERROR"},
      {R"("a" = "a"))", "ERROR"},
      {R"(("a" ~ "b" and "c" = "c"))", "ERROR"},
      {R"("a" = "a)", "ERROR"},
      {R"(a = "a")", "ERROR"},
      {"", "ERROR"},
      {R"("a" ~ "b")", "ERROR"},
      {R"(("a" = "a")", "ERROR"},
  };
  for (const auto& row : rows) EXPECT_EQ(setup::script::Evaluate(row.text), row.result) << row.text;
}

TEST(ScriptExpression, SyntaxCheckReadsReferencesAsQuotedTexts) {
  EXPECT_TRUE(setup::script::IsExpressionValid(R"($NAME$ = "x" and $COUNT$ > "2")"));
  EXPECT_FALSE(setup::script::IsExpressionValid(R"($NAME$ = "x" AND $COUNT$ > "2")"));
  EXPECT_FALSE(setup::script::IsExpressionValid("$NAME$ ="));
}

}  // namespace expression_test
