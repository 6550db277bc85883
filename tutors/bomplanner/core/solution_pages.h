#pragma once
// What the solution pages tell and mark, without the windows: the sentences
// that tell the low-level coding's moves (like moves told together), and the
// marks of a student's bill of materials against the key (which rows, and
// which numbers of them, are confirmed right).

#include <array>
#include <string>
#include <vector>

#include "platform/forms/types.h"
#include "shell/pages/text_run.h"
#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/tree.h"

namespace bomplanner {

struct MoveSentence {
  int number = 0;    // 1, 2, ... as printed
  bool all = false;  // "All the component X's of level L ..." (like moves together)
  char letter = 0;
  int fromLevel = 0;     // the level the move started from
  int presentLevel = 0;  // the node's level in the coded tree
};

// One sentence for each move with no like move (same letter, same starting
// level), one for each group of like moves, numbered where the group's last
// move stands.
std::vector<MoveSentence> LevelMoveSentences(const TreeTable& reference,
                                             const std::vector<LevelMove>& moves);

// The printed text of a sentence's parts, in runs: the letters red, the
// levels blue, the rest black; the line ends after the last run (and, in a
// sentence of like moves, after the second letter).
inline constexpr forms::Color kLetterRed = forms::RGB(255, 0, 0);
inline constexpr forms::Color kLevelBlue = forms::RGB(0, 0, 255);
shell::TextRuns SentencePieces(const MoveSentence& s);

// The bill's marks: for each student row (0-based) and each of its three
// cells, whether it was confirmed right; and for each key row which of its
// three check-mark columns (beside item, quantity, total) get a check mark.
struct BomMarks {
  std::vector<std::array<bool, 3>> confirmed;  // per student row
  std::vector<std::array<bool, 3>> checks;     // per key row
};
BomMarks MarkBom(const std::vector<BomRow>& key, const std::vector<StudentBomRow>& student);

}  // namespace bomplanner
