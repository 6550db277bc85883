/*
 * Looks up problem wording in tables whose words count from 1, and builds the plurals and number
 * texts that go with it.
 */
#include "tutors/failuretime/engine/problem_words.h"

#include "platform/forms/language/format.h"

namespace failuretime {

WordTable MakeWordTable(std::initializer_list<const char*> words) {
  WordTable t{""};
  for (const char* w : words) t.emplace_back(w);
  return t;
}

const std::string& Word(const WordTable& table, int i) {
  static const std::string none;
  if (i < 1 || static_cast<std::size_t>(i) >= table.size()) return none;
  return table[static_cast<std::size_t>(i)];
}

std::string ProductPlural(int productIndex, const std::string& productName) {
  if (productIndex == 9) return "batteries";
  if (productIndex == 15 || productIndex == 27) return productName + "es";
  return productName + "s";
}

std::string NumberText(double value, const char* pattern) {
  std::string text = forms::Format(value, pattern);
  // A pattern with optional decimals can leave a bare point, as in "5.", which is cut to "5".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace failuretime
