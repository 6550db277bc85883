#pragma once
// The string tables of the two decision-tree lessons: the problem texts,
// branch names and payoff descriptions by number. The solving lesson's table
// is the building lesson's with its own entries put over it.

#include <map>
#include <string>

namespace decisiontree {

// 1 the building lesson, 2 the solving lesson.
std::map<int, std::string> LessonStrings(int lessonMode);

}  // namespace decisiontree
