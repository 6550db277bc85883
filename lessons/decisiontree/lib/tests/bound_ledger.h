#pragma once
// For tests: the lessons' services over the enrolment library as the lesson
// shell binds it, once per process, and a string table given by the test.

#include <functional>
#include <string>

#include "lessons/decisiontree/lib/frame/shell_ledger.h"

namespace decisiontree {

class BoundLedger : public ShellLedger {
 public:
  using StringLookup = std::function<std::string(int)>;
  // `suiteFolder` is where the library is looked for when the environment
  // names no suite folder; only the first binding of the process looks.
  BoundLedger(const std::string& suiteFolder, StringLookup strings);

  // False when the library or one of the calls the trees use is missing.
  bool Bound() const;

  std::string ResString(int id) override;

 private:
  StringLookup strings_;
};

}  // namespace decisiontree
