// The word tables of the normal failure-time problems, indexed from 1. A
// word that stands twice in a table is drawn twice as often.
#include "tutors/failuretime/gausslife/gauss_problem.h"

namespace gausslife {

namespace {

WordTable table(std::initializer_list<const char*> words) {
  return failuretime::MakeWordTable(words);
}

// Runs once, on the first call of Words. The order within a table matters as much as its words,
// because an entry is reached by its index; several tables below keep phrases of opposite meaning
// in separate blocks.
WordTables fillWordTables() {
  WordTables w;
  w.LifeTermWords = table(
      {"life", "service life", "product life", "time to failure", "wear out time", "useful life"});
  // The camera stands at 17 and again at 20, so it holds two of the 33 places. Taking one out
  // would move every later product down by one index.
  w.ProductWords = table({"monitor",
                          "hard drive",
                          "memory chip",
                          "light bulb",
                          "microphone",
                          "telephone",
                          "copier",
                          "fax machine",
                          "battery",
                          "laser printer",
                          "radio",
                          "scanner",
                          "microwave oven",
                          "speaker",
                          "watch",
                          "refrigerator",
                          "camera",
                          "generator",
                          "television",
                          "camera",
                          "cordless telephone",
                          "satellite",
                          "automobile",
                          "truck",
                          "car",
                          "bike",
                          "bus",
                          "locomotive",
                          "goods wagon",
                          "moped",
                          "scooter",
                          "bicycle",
                          "jet engine"});
  w.DistributionVerbWords = table({"can be modeled using", "is known to have", "has"});
  w.MeanLifeWords = table({"a mean life", "an average life", "an expected life"});
  w.SubjectWords =
      table({"a given", "a randomly selected", "any one of these", "a selected", "a particular"});
  w.SurvivalVerbWords = table({"last", "function", "operate", "work", "survive"});
  // Entries 1 to 4 are lower bounds and 5 to 8 upper bounds, so a new phrase has to go into its
  // own half. The program test tells the halves apart by the four lower-bound phrases after "for"
  // and takes other wordings as upper bounds.
  w.DurationRelationWords = table({"at least", "no less than", "more than", "longer than",
                                   "at most", "no more than", "no longer than", "less than"});
  w.FailureVerbWords = table({"wear out", "fail", "breakdown", "crash", "malfunction"});
  // Six places in two halves: 1 to 3 mean earlier than the time, 4 to 6 later. The doubled words
  // keep the halves equal while "before" and "after" fill two places of three in theirs.
  w.TimeRelationWords =
      table({"before", "before", "sooner than", "after", "after", "no sooner than"});
  // This table and the next hold the same phrases as the two halves of DurationRelationWords but
  // in another order, so an index does not carry over: 1 is "more than" here and "at least" there.
  w.LowerBoundWords = table({"more than", "longer than", "at least", "no less than"});
  w.UpperBoundWords = table({"at most", "less than", "no more than", "no longer than"});
  w.AfterWords = table({"after", "after", "no sooner than"});
  // The weight is turned round from TimeRelationWords: "sooner than" has two of the three places
  // here.
  w.BeforeWords = table({"before", "sooner than", "sooner than"});
  w.MeanWords = table({"expected", "average", "mean"});
  w.LifeWords = table({"life", "service life", "product life"});
  w.CoverWords = table({"service contract", "warranty"});
  // Entries 1 to 6 speak of failing within the period and 7 to 9 of outliving it, so failing fills
  // six places of nine.
  w.PeriodEndWords =
      table({"wear out before the end of", "fail before the end of", "breakdown before the end of",
             "wear out during", "fail during", "breakdown during", "survive beyond the end of",
             "function beyond the end of", "operate beyond the end of"});
  w.PeriodNameWords = table({"service period", "warranty period"});
  w.DeciderWords = table({"manufacturer", "production manager", "operations manager"});
  w.FewWords = table({"only", "at most", "no more than", "less than"});
  w.ManyWords = table({"at least", "more than", "no less than"});
  // Two opposite outcomes, failing at 1 and surviving at 2; TimeOutcomeWords keeps the same order.
  w.PeriodOutcomeWords = table({"fail within", "survive beyond"});
  w.LifeKindWords = table({"life", "service life", "product life", "useful life"});
  w.TimeOutcomeWords = table({"fail before", "survive beyond"});
  w.LifeOrPeriodWords =
      table({"service life", "product life", "service period", "warranty period"});
  w.AverageWords = table({"average", "expected"});
  w.FailureNounWords = table({"wear out", "failure"});
  w.MeasureWords = table({"percentage", "rate", "probability"});
  return w;
}

}  // namespace

// The tables are built on first use and live until the program ends, so callers may keep the
// reference.
const WordTables& Words() {
  static const WordTables tables = fillWordTables();
  return tables;
}

}  // namespace gausslife
