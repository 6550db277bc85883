/*
 * Supplies the session numbers and the wording of steps and problems, computed from the arguments
 * alone, with no state kept between calls.
 */
#include "tutors/network/netdiagram/engine/texts.h"

#include <array>

#include "shell/frame/launch_token.h"

namespace netdiagram {

SessionNumbers sessionNumbersFor(std::string_view commandLine) {
  // The token counts anywhere in the command line. The values are short mode, strikes allowed and
  // questions, in that order.
  if (commandLine.find(shell::kShortTestToken) != std::string_view::npos) return {true, 0, 1};
  return {false, 3, 5};
}

int answersToCertify(const SessionNumbers& numbers) {
  // Three steps in five questions make 15 answers, less 3 strikes is 12.
  return kStepsPerQuestion * numbers.questionsPerSession - numbers.strikesAllowed;
}

std::string stepQuestion(int step) {
  switch (step) {
    case 1:
      return "Draw an On-Arc precedence diagram depicting the activities and relationships given "
             "in the table.";
    case 2:
      return "Choose the activities on the critical path using the \"Select Tool\" in the tool "
             "box.";
    case 3:
      return "Determine the expected length of the critical path.";
    default:
      // Another step number gives an empty question.
      return {};
  }
}

std::string problemStory(int story) {
  static constexpr std::array<const char*, kStoryCount> kEndings{
      "in the installation of a computer system. ",
      "in the construction of a bridge. ",
      "in the development of a prototype. ",
      "in the development of a highway. ",
      "in the development of a software package. ",
      "in the installation of a telephone system. ",
      "in publishing a book. ",
      "in developing a brochure. ",
      "in printing a manual. ",
      "in preparing a meal. ",
      "in installing an airconditioning system. ",
      "in overhauling a ship. ",
      "in building an engine. ",
  };
  // A story outside 0 to 12 falls back to the first ending, so 13 reads as the computer system.
  // The array's size is kStoryCount, so the two must change together.
  const auto index = static_cast<std::size_t>(story < 0 || story >= kStoryCount ? 0 : story);
  return std::string(
             "The following table gives the activities and the precedence relationships "
             "involved ") +
         kEndings[index];
}

}  // namespace netdiagram
