/*
 * Prepares what the solution pages show for two steps: the level coding and the bill of materials.
 * Moves are first grouped into numbered sentences, which are then cut into coloured runs one at a
 * time. The bill is marked separately, by matching student rows to key rows by item name.
 */
#include "tutors/bomplanner/core/solution_pages.h"

#include <cctype>

#include "platform/forms/language/format.h"

namespace bomplanner {
namespace {

std::string upperTrimmed(const std::string& s) {
  std::string t = forms::Trim(s);
  for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return t;
}

}  // namespace

std::vector<MoveSentence> LevelMoveSentences(const TreeTable& reference,
                                             const std::vector<LevelMove>& moves) {
  const std::size_t m = moves.size();
  auto letter = [&](std::size_t t) {
    const std::string& name = reference[static_cast<std::size_t>(moves[t].node)].name;
    return name.empty() ? '?' : name[0];
  };
  // 11: a move alone; 99: the last of a group of like moves; 198: another of the group.
  std::vector<int> kind(m, 0);
  // Later passes overwrite earlier ones, so the last move of a group ends as 99 and the others as
  // 198. Moves of A, B and A, all from level 2, end as 198, 11 and 99: sentence 1 tells B alone
  // and sentence 2 both A's.
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t k = 0; k < m; ++k) {
      if (k != i && letter(k) == letter(i) && moves[k].fromLevel == moves[i].fromLevel) {
        kind[i] = 99;
        kind[k] = 198;
      } else if (kind[k] == 0) {
        kind[k] = 11;
      }
    }
  std::vector<MoveSentence> sentences;
  int n = 0;
  for (std::size_t t = 0; t < m; ++t) {
    if (kind[t] == 198) continue;
    MoveSentence s;
    s.number = ++n;
    s.all = kind[t] == 99;
    s.letter = letter(t);
    s.fromLevel = moves[t].fromLevel;
    // For a group, the level shown is that of its last move's node.
    s.presentLevel = reference[static_cast<std::size_t>(moves[t].node)].level();
    sentences.push_back(s);
  }
  return sentences;
}

shell::TextRuns SentencePieces(const MoveSentence& s) {
  using shell::EndingLine;
  using shell::Run;
  // Number 2, letter A, from level 1 to level 3 reads "2. The component A of level 1 is level
  // coded with the component A of  level 3."; the blank that opens the last level adds to the one
  // before it.
  const std::string letter(1, s.letter);
  const std::string from = "level " + std::to_string(s.fromLevel);
  const std::string present = " level " + std::to_string(s.presentLevel);
  if (!s.all)
    return {Run(std::to_string(s.number) + ". The component "),
            Run(letter, kLetterRed),
            Run(" of "),
            Run(from, kLevelBlue),
            Run(" is level coded with the component "),
            Run(letter, kLetterRed),
            Run(" of "),
            Run(present, kLevelBlue),
            EndingLine(Run("."))};
  return {Run(std::to_string(s.number) + ". All the component "),
          Run(letter, kLetterRed),
          Run("'s of "),
          Run(from, kLevelBlue),
          Run(" are level coded with the component "),
          EndingLine(Run(letter, kLetterRed)),
          Run(" of "),
          Run(present, kLevelBlue),
          EndingLine(Run("."))};
}

BomMarks MarkBom(const std::vector<BomRow>& key, const std::vector<StudentBomRow>& student) {
  BomMarks marks;
  marks.confirmed.assign(student.size(), {false, false, false});
  marks.checks.assign(key.size(), {false, false, false});
  for (std::size_t i = 0; i < student.size(); ++i) {
    const std::string name = upperTrimmed(student[i].item);
    // Numbers on a row without an item name stay unconfirmed, since there is no key row to hold
    // them against.
    if (name.empty()) continue;
    for (std::size_t b = 0; b < key.size(); ++b) {
      if (upperTrimmed(key[b].Item) != name) continue;
      // Quantity and total are judged separately once the name matches, so a right name with a
      // wrong quantity still earns its own mark. Marks are set but not cleared, so student rows
      // naming the same item add theirs to one key row.
      marks.checks[b][0] = marks.confirmed[i][0] = true;
      if (forms::Val(student[i].quantity) == key[b].Quantity)
        marks.checks[b][1] = marks.confirmed[i][1] = true;
      if (forms::Val(student[i].total) == key[b].TotalQuantity)
        marks.checks[b][2] = marks.confirmed[i][2] = true;
      break;
    }
  }
  return marks;
}

}  // namespace bomplanner
