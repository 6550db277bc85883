#pragma once
// What the failure-time tutors' problem generators share: word tables
// indexed from 1 (a word that stands twice is drawn twice as often), the one
// set of tables every tutor fills with its own words, the plural of a
// product word, numbers written as question texts write them, and the bound
// that keeps a draw-again loop from hanging.

#include <initializer_list>
#include <string>
#include <vector>

namespace failuretime {

// A word table indexed from 1 (index 0 is unused).
using WordTable = std::vector<std::string>;

// A table of these words, the first at index 1.
WordTable MakeWordTable(std::initializer_list<const char*> words);

// The word at index i of a table ("" outside it).
const std::string& Word(const WordTable& table, int i);

// The tables of a tutor's problems; each tutor fills them with its words.
struct WordTables {
  WordTable LifeTermWords, ProductWords, DistributionVerbWords, MeanLifeWords, SubjectWords,
      SurvivalVerbWords, DurationRelationWords, FailureVerbWords, TimeRelationWords,
      LowerBoundWords, UpperBoundWords, AfterWords, BeforeWords, MeanWords, LifeWords, CoverWords,
      PeriodEndWords, PeriodNameWords, DeciderWords, FewWords, ManyWords, PeriodOutcomeWords,
      LifeKindWords, TimeOutcomeWords, LifeOrPeriodWords, AverageWords, FailureNounWords,
      MeasureWords;
};

// The tutor's tables from its lists of words, each list given from its
// first word: every table gets its first word at index 1.
WordTables MakeWordTables(WordTables lists);

// The plural of the product word at `productIndex` of the product table:
// batteries (9), watches and buses (15, 27), else the word and "s".
std::string ProductPlural(int productIndex, const std::string& productName);

// A number as question and problem texts write it: the pattern without a
// trailing decimal point ("12", "10.5").
std::string NumberText(double value, const char* pattern);

// No draw-again loop may hang: after this many draws a value that fits is taken.
inline constexpr int kDrawLimit = 1000;

}  // namespace failuretime
