// The variable store: "$NAME$" substitution, its bound on self-reference, and
// reads and writes from several threads.
#include "setup/core/variable_manager.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace variable_manager_test {

using setup::TVariableManager;

// Each test fills a TVariableManager of its own through Add, so no variable passes from one test
// to the next. The expected results rest on two rules of the store: names match whatever their
// letter case, and a value put in place of a name is itself expanded.
TEST(VariableStore, Substitution) {
  TVariableManager vars(false, true);
  vars.Add("TARGETDIR", "C:\\Suite\\");
  vars.Add("A", "x");
  vars.Add("B", "y");
  vars.Add("C", "[$B$]");
  vars.Add("EMPTY", "");
  // SubstituteVariablesEval quotes what it inserts at each level, so $C$ gives a quoted [$B$] and
  // $B$ then gains its own pair inside it. In $UNDEF$B$ the middle dollar closes no known name, so
  // it still opens $B$.
  const struct {
    const char* text;
    const char* plain;
    const char* quoted;
  } rows[] = {
      {"$targetdir$bin", "C:\\Suite\\bin", "\"C:\\Suite\\\"bin"},
      {"Cost: 100$", "Cost: 100$", "Cost: 100$"},
      {"$UNDEFINED$", "$UNDEFINED$", "$UNDEFINED$"},
      {"$A$", "x", "\"x\""},
      {"$C$", "[y]", "\"[\"y\"]\""},
      {"$UNDEF$B$", "$UNDEFy", "$UNDEF\"y\""},
      {"$$A$", "$x", "$\"x\""},
      {"<$EMPTY$>", "<>", "<\"\">"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(vars.SubstituteVariables(row.text), row.plain) << row.text;
    EXPECT_EQ(vars.SubstituteVariablesEval(row.text), row.quoted) << row.text;
  }
}

TEST(VariableStore, SelfReferenceStopsAtTheBound) {
  TVariableManager vars(false, true);
  vars.Add("LOOP", "a$LOOP$");
  vars.Add("P", "$Q$");
  vars.Add("Q", "$P$");
  const QString grown = vars.SubstituteVariables("$LOOP$");
  EXPECT_TRUE(grown.startsWith("aaaa"));
  EXPECT_LE(grown.size(), TVariableManager::kMaxLength + 16);
  // P and Q swap without growing, so a limit on length alone would not end this call.
  EXPECT_FALSE(vars.SubstituteVariables("$P$").isEmpty());
}

TEST(VariableStore, NamesValuesAndLists) {
  TVariableManager vars(false, true);
  vars.Add("", "nothing");
  EXPECT_EQ(vars.GetItem(""), "");
  vars.Add("Path", "1");
  vars.Add("PATH", "2");
  vars.Add("EMPTY", "");
  EXPECT_EQ(vars.GetItem("path"), "2");
  EXPECT_FALSE(vars.ContainsValue(""));
  EXPECT_TRUE(vars.ContainsValue("2"));
  QStringList flat;
  // Two variables, each as name and value, make 4: the empty name was not stored and PATH replaced
  // Path.
  EXPECT_EQ(vars.GetFlatList(flat), 4);
  QString value = "stale";
  EXPECT_FALSE(vars.Contains("MISSING", value));
  EXPECT_TRUE(value.isEmpty());
  vars.Clear();
  EXPECT_EQ(vars.GetVarNames(flat), 0);
}

TEST(VariableStore, ThreadsReadAndWriteSafely) {
  TVariableManager vars(false, true);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&vars, t] {
      for (int i = 0; i < 2000; ++i) {
        // Thread t writes its own names and reads the next thread's, 3 reading those of 0. With 50
        // names from each of 4 threads, 200 remain.
        vars.Add(QStringLiteral("V%1_%2").arg(t).arg(i % 50), QString::number(i));
        (void)vars.SubstituteVariables(QStringLiteral("$V%1_%2$").arg((t + 1) % 4).arg(i % 50));
      }
    });
  }
  for (auto& th : threads) th.join();
  QStringList names;
  EXPECT_EQ(vars.GetVarNames(names), 200);
}

}  // namespace variable_manager_test
