#include "tutors/failuretime/lib/engine/problem_words.h"

#include "platform/forms/language/format.h"

namespace failuretime {

WordTable MakeWordTable(std::initializer_list<const char*> words) {
  WordTable t{""};
  for (const char* w : words) t.emplace_back(w);
  return t;
}

WordTables MakeWordTables(WordTables lists) {
  static constexpr WordTable WordTables::*kTables[] = {&WordTables::LifeTermWords,
                                                       &WordTables::ProductWords,
                                                       &WordTables::DistributionVerbWords,
                                                       &WordTables::MeanLifeWords,
                                                       &WordTables::SubjectWords,
                                                       &WordTables::SurvivalVerbWords,
                                                       &WordTables::DurationRelationWords,
                                                       &WordTables::FailureVerbWords,
                                                       &WordTables::TimeRelationWords,
                                                       &WordTables::LowerBoundWords,
                                                       &WordTables::UpperBoundWords,
                                                       &WordTables::AfterWords,
                                                       &WordTables::BeforeWords,
                                                       &WordTables::MeanWords,
                                                       &WordTables::LifeWords,
                                                       &WordTables::CoverWords,
                                                       &WordTables::PeriodEndWords,
                                                       &WordTables::PeriodNameWords,
                                                       &WordTables::DeciderWords,
                                                       &WordTables::FewWords,
                                                       &WordTables::ManyWords,
                                                       &WordTables::PeriodOutcomeWords,
                                                       &WordTables::LifeKindWords,
                                                       &WordTables::TimeOutcomeWords,
                                                       &WordTables::LifeOrPeriodWords,
                                                       &WordTables::AverageWords,
                                                       &WordTables::FailureNounWords,
                                                       &WordTables::MeasureWords};
  static_assert(sizeof(kTables) / sizeof(kTables[0]) * sizeof(WordTable) == sizeof(WordTables),
                "every table of WordTables is listed");
  for (WordTable WordTables::*table : kTables) {
    WordTable& words = lists.*table;
    words.insert(words.begin(), std::string());
  }
  return lists;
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
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace failuretime
