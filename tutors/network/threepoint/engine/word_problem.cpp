/*
 * Puts together the text of a question from a fixed table of stories. DrawOpening picks an index,
 * and ComposeWordProblem joins that story's opening and closing with the sentences common to all
 * questions, the time T and its unit. The demonstration has its own function because its wording
 * differs slightly and its time is fixed. The index is the only link between the parts, so the
 * caller must pass on the one it drew.
 */
#include "tutors/network/threepoint/engine/word_problem.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace threepoint {

namespace {

// The two halves belong together: the closing refers back to the project in its opening ("this
// computer", "this campaign").
struct Story {
  std::string opening;
  std::string closing;
};

const std::array<Story, kOpeningCount>& Stories() {
  // Built on the first call and kept until the program ends, so the references that Opening and
  // Closing return stay valid. With fewer entries than kOpeningCount the array would still
  // compile, the rest being empty strings.
  static const std::array<Story, kOpeningCount> stories{{
      {"Greenfrond Irrigation makes lawn-watering equipment that needs minimum amount of water. "
       "It is about to launch the prototype of a new sprinkler model.",
       "in the development of this new model."},
      {"Quillmark Computing is launching a new desktop computer built around the Tessar processor, "
       "a processor it has just brought to market.",
       "in the production of this computer."},
      {"Bobbinhall Sewing Machines will introduce electronic foot pedals on its machines for the "
       "coming season.",
       "in the manufacture of these sewing machines."},
      {"Vistaray Home Electronics plans a large campaign to market its new satellite television "
       "set "
       "across the country.",
       "in this campaign."},
      {"Brightwire Contractors, a wiring and security firm, must make the new Larkspur shopping "
       "complex ready as early as possible.",
       "in making the complex ready for inauguration."},
      {"Corvane Motors is launching a family car whose steering wheel is controlled by an on-board "
       "computer.",
       "in the manufacture of this car."},
      {"Hearthside Foods is marketing a new vitamin-rich burger for the season.",
       "in the marketing campaign."},
      {"Stonegate Builders has been given the contract for a roadway that is the first of its kind "
       "in the region.",
       "in the construction of the roadway."},
      {"Signalwise Software is developing a prototype system that watches busy city streets and "
       "reports irregularities in the traffic.",
       "in the development of this prototype."},
      {"Cadenza Records wants to spread its new digital CD technology and is planning a campaign "
       "to do so.",
       "in the distribution campaign."},
      {"Ashgrove Consulting is launching a new anti-virus package for office computers.",
       "in the release of this package."},
      {"Limelight Entertainment is planning a large advertising campaign for the new album of a "
       "popular singer.",
       "in the advertising campaign."},
      {"Solera Laboratories has invented a new sun-tan lotion and plans to hand out free samples "
       "on the beaches.",
       "in this campaign."},
      {"Orbitek Technologies plans to develop a prototype that makes satellite reception easier.",
       "in the development of this prototype."},
      {"Reelhouse Pictures is holding an open contest for the banner of its new movie.",
       "in the arrangements for this contest."},
      {"The Silver Anchor Casino needs a fast and accurate computerized machine for counting "
       "money.  ",
       "in the development of this machine."},
  }};
  return stories;
}

}  // namespace

const std::string& Opening(int i) {
  // An index outside the table is moved to its nearest end: -1 gives story 0 and 20 gives story
  // 15. The 15 here, in Closing and in DrawOpening has to follow kOpeningCount if stories are
  // added.
  return Stories()[static_cast<std::size_t>(std::clamp(i, 0, 15))].opening;
}
const std::string& Closing(int i) {
  return Stories()[static_cast<std::size_t>(std::clamp(i, 0, 15))].closing;
}

int DrawOpening(forms::RandomSource& random) {
  // Rnd 0.03 gives 0.45 and so story 0; 0.04 gives 0.6 and so story 1.
  return std::clamp(static_cast<int>(std::nearbyint(random.Rnd() * 15.0)), 0, 15);
}

std::string ComposeWordProblem(int opening, int specifiedTime, const std::string& timeUnit) {
  std::string text = Opening(opening);
  text +=
      " The following are the activities, precedence relationships and times of completion "
      "involved ";
  text += Closing(opening);
  text += "  Find the probability of completion of this project within ";
  text += std::to_string(specifiedTime) + " " + timeUnit + ".";
  return text;
}

std::string DemoWordProblem() {
  // A copy, since the text is changed below and the table's own string serves the ordinary
  // questions too.
  std::string opening = Opening(0);
  const std::string plain = "minimum amount of water";
  // Turns "needs minimum amount" into "needs a minimum amount". If story 0 is reworded and the
  // phrase is gone, the opening is used as it stands, with no error.
  if (const auto at = opening.find(plain); at != std::string::npos) opening.insert(at, "a ");
  return opening +
         " The following are the activities, precedence relationships, and times of completion "
         "involved " +
         Closing(0) + "  Find the probability of completion of this project within 46 weeks.";
}

}  // namespace threepoint
