#pragma once
// How a failure-time tutor builds the question of a part: one builder a
// question type, chosen by the type's number.

#include <array>
#include <cstddef>

#include "platform/forms/language/random.h"

namespace failuretime {

template <class Problem>
using QuestionBuilder = void (*)(Problem&, forms::RandomSource&);

// Builds question `type` (1 .. N) on the problem with its builder; a number
// outside 1 .. N takes the last type's builder.
template <class Problem, std::size_t N>
void BuildQuestionOfType(const std::array<QuestionBuilder<Problem>, N>& builders, int type,
                         Problem& p, forms::RandomSource& random) {
  const bool known = type >= 1 && static_cast<std::size_t>(type) <= N;
  builders[known ? static_cast<std::size_t>(type) - 1 : N - 1](p, random);
}

}  // namespace failuretime
