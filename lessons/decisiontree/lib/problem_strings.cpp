/*
 * Two constant tables pair numbers with texts, and one function turns them into a map for a given
 * lesson. The first table is loaded for every mode; the second is written over it only for mode 2,
 * so a number found in both ends with the second table's wording. Problem texts are stored in
 * fragments, cut where a drawn figure is to be inserted, so the wording depends on the order in
 * which the composing code picks the numbers. Branch names and payoff descriptions sit in runs of
 * numbers, and a position within a run identifies a branch. Changing a number or the order of a
 * run therefore affects the code that composes the problems.
 */
#include "lessons/decisiontree/lib/problem_strings.h"

namespace decisiontree {
namespace {

// One row of either table. It is a plain aggregate so that the long tables can be written as
// braced pairs and stay constant. The row owns nothing: the text points to a string literal, which
// lives as long as the program, and the characters are copied only when LessonStrings puts them
// into a std::string. A null text must not be entered, because building a std::string from a null
// pointer is undefined.
struct Entry {
  // Rows need not be sorted, since the map orders them by this number. The value itself matters,
  // because solve_bank.cpp addresses labels as a base plus a position. In the dye problem the base
  // is 3420, so position 5 is 3425, "high sales", and the matching description is 5830 + 5 = 5835.
  // Inserting a name in the middle of a run and renumbering the rest would put wrong names on the
  // tree's branches. Runs can have gaps, as at 3486 and 5826, so a lookup must cope with a number
  // that has no row.
  int id;
  // Spaces and punctuation at the ends of a fragment are part of the sentence: 4102 ends in "$" so
  // that an amount can follow directly, and 4103 starts with the full stop that closes that
  // sentence. Trimming a fragment would run words and figures together. Neighbouring literals in a
  // row are joined into one text. Take care after a "\xE5": a hex escape takes in every hex digit
  // that follows, so a digit or a letter from A to F directly behind it would become part of the
  // escape. A space or the start of a new literal ends it.
  const char* text;
};

// "\xE5" is the texts' forced line break.
const Entry kCommon[] = {
    // Titles.
    {299, "Decision Tree"},
    {300, "Decision Tree Building"},
    {301, "Decision Tree Solving"},

    // Restaurant: branch names and text.
    {3400, "favorable research"},
    {3401, "build"},
    {3402, "do not hire consultants"},
    {3403, "do not build"},
    {3404, "unfavorable market"},
    {3405, "hire consultant team"},
    {3406, "favorable market"},
    {3407, "unfavorable research"},
    {4101,
     "     A group of medical professionals is considering the construction of a private "
     "restaurant.  Before deciding to build the restaurant, they must decide whether or not to "
     "hire a marketing research team to perform a study of the "},
    {4102, "market.  This study would cost $"},
    {4103,
     ".  The results of the study could be either favorable or unfavorable.  The research team "
     "has subjectively estimated that there is a "},
    {4104,
     " probability that the results of the study will be favorable.  If the research results "
     "indicate a favorable market and they decide to build the restaurant, there is a "},
    {4105,
     " probability that the market will actually be favorable.  If the results of the study are "
     "unfavorable and they decide to build, there is only a "},
    {4106,
     " probability that the market will be favorable.  If the market is favorable, they could "
     "realize a net profit (excluding the cost of research) of $"},
    {4107, ".  However, if the market is unfavorable, they could lose $"},
    {4108,
     ".  If the professionals do not hire the team and they decide to build the restaurant, "
     "there is a "},
    {4109,
     " probability that the market will be favorable.\xE5"
     "     Build the tree that represents this problem."},

    // Prototype.
    {3410, "manual assembly"},
    {3411, "do not develop monitor"},
    {3412, "successful development and purchase"},
    {3413, "robot malfunctions"},
    {3414, "develop prototype"},
    {3415, "robotic assembly"},
    {3416, "robot functions properly"},
    {3417, "unsuccessful development"},
    {4110,
     "     A manufacturer of computer monitors has received a proposition from a large computer "
     "firm.  "},
    {4111,
     "The manufacturer must decide whether to develop a prototype monitor.  If the prototype "
     "outperforms the firm's current monitor, the firm will buy "},
    {4112, " monitors at $"},
    {4113, " each.  The manufacturer's research team believes that there is a "},
    {4114, "% chance that the development will be successful.\xE5"},
    {4115, "     The research team estimates that the prototype design cost will be about $"},
    {4116, ", and the construction cost for the prototype will be about $"},
    {4117, ".  If "},
    {4118, " monitors are developed, the fixed set-up cost will be $"},
    {4119,
     ".  The monitors can be assembled by hand or by robots.  If the monitors are assembled by "
     "hand, the per-unit variable production cost will be $"},
    {4120,
     " per monitor.  If the robotic assembly is used, the variable cost would be reduced to $"},
    {4121, " per monitor, but an additional $"},
    {4122, " would be needed for the robotic equipment.  In addition, there is a "},
    {4123,
     "% chance that the monitor produced by robotic assembly will not function properly.  "
     "However, the team is sure that any problems will be discovered in time to switch to the "
     "manual assembly and "},
    {4124,
     "still meet the firm's demand.  If they switch, they will have to produce all monitors by "
     "hand.\xE5"
     "     Build the tree that represents this problem."},

    // Dye.
    {3420, "competition in market"},
    {3421, "medium sales"},
    {3422, "research dye"},
    {3423, "produce dye"},
    {3424, "cannot develop dye"},
    {3425, "high sales"},
    {3426, "do not produce dye"},
    {3427, "can successfully develop dye"},
    {3428, "no competition in market"},
    {3429, "do not research dye"},
    {3430, "low sales"},
    {4131,
     "     A chemical company is considering whether to research a new dye for the textile "
     "industry.  "},
    {4132, "Before the dye can be produced it has to be developed.  This research will cost $"},
    {4133, ".  The company's chemists have determined that there is a "},
    {4134, "% chance that they can successfully develop the dye.  "},
    {4135,
     "The company must also consider the activities of its competitors.  However, there is a "},
    {4136, " probability that a competitor already has a similar product on the market.  "},
    {4137,
     "If the dye is developed, the company must decide whether or not to produce it.  It has "
     "been estimated that the production of the dye would cost about $"},
    {4138,
     ".  If the dye is produced and a competitor already has a similar product on the market, "
     "there is a "},
    {4139, "% chance that sales will be high, a "},
    {4140, "% chance that sales will be medium, and a "},
    {4141,
     "% chance that sales will be low.  If the dye is produced and there is no competition, "
     "there is a "},
    {4142, " probability that sales will be high, a "},
    {4143, " probability that sales will be medium, and a "},
    {4144,
     " probability that sales will be low.  The profits, excluding research and production "
     "costs, from high, medium, and low sales would be $"},
    {4145, ", $"},
    {4146, ", and $"},
    {4147,
     ", respectively.  If the company does not research the dye, it will pursue an alternative "
     "project which will produce a net profit of $"},
    {4148, ".  Draw the decision tree which represents this problem."},

    // Factory.
    {3434, "low demand"},
    {3435, "build medium factory"},
    {3436, "do nothing"},
    {3437, "build large factory"},
    {3438, "high demand"},
    {3439, "build small factory"},
    {3440, "moderate demand"},
    {3441, "expand"},
    {4151,
     "     A company must decide whether to build a large, medium, or small factory. The "
     "research department has determined that there is a "},
    {4152, "% chance that demand will be low, a "},
    {4153, "% chance that demand will be moderate, and a "},
    {4154,
     "% chance that demand will be high.  If a small factory is built and the demand is low, "
     "the company could realize a net profit of $"},
    {4155, ".  If the demand is moderate, the company could realize a net profit of $"},
    {4156, ".  If the demand is high, the company could realize a net profit of $"},
    {4157, ".  If a medium factory is built and demand is low, the net profit would be $"},
    {4158, ".  If the demand is moderate, the net profit would be $"},
    {4159,
     ".  If the demand is high, the company could decide whether or not to expand the factory.  "
     "If they do not choose to expand, net profit will be $"},
    {4160, ".  If they expand, they believe net profit will be $"},
    {4161, ".  If a large factory is built and demand is low, the company would lose $"},
    {4162, ".  If the demand is moderate, the company would earn $"},
    {4163, ", and if the demand is high, the company would earn $"},
    {4164, ".\xE5     Build a decision tree which represents this problem."},

    // Machine.
    {3454, "buy new regular machine"},
    {3455, "repair current machine"},
    {3456, "buy new high efficiency machine"},
    {3457, " units sold"},
    {4181, "     The machine on which a firm produces its widgets has broken down.  "},
    {4182,
     "The firm must decide whether to repair the old machine, or to buy a new regular "
     "efficiency machine or a new high efficiency machine.  A high efficiency machine costs $"},
    {4183, " and produces widgets at a cost of $"},
    {4184, " per unit.  A regular efficiency machine costs $"},
    {4185, " and produces widgets at a cost of $"},
    {4186, " per unit.  The old machine could be fixed for $"},
    {4187, " and produces widgets at a cost of $"},
    {4188, " per unit.  Widgets sell for $"},
    {4189,
     " each, and the R & D department believes that the demand during the next year will have "
     "the following probability distribution.\xE5 \xE5"
     "               Demand   Probability\xE5"
     "               -----------------------\xE5"},
    {4190, "       "},
    {4191, "\xE5"},
    {4192, "               "},
    {4193,
     " \xE5 \xE5     The widgets are a very faddish product and estimating demand beyond 1 year "
     "is not feasible.  Revenue flows beyond one year should not be considered in your "
     "analysis.\xE5     Build the tree that represents this problem."},

    // Deli (no entry 3486: the list ends before "initial setup cost").
    {3480, "do newspaper campaign"},
    {3481, "effective advertising"},
    {3482, "do television campaign"},
    {3483, "ineffective advertising"},
    {3484, "do direct mail campaign"},
    {3485, "do radio campaign"},
    {3487, "initial setup cost"},
    {4220,
     "     A young entrepreneur is opening a delicatessen.  His initial cost for setting up the "
     "deli is $"},
    {4221, ".  He has only enough money left to advertise in one medium.  "},
    {4222, "A television ad campaign costs $"},
    {4223, ", and there is a "},
    {4224, " probability that it will be effective.  A radio ad campaign costs $"},
    {4225, " probability that it will be effective.  A newspaper ad campaign costs $"},
    {4226, " probability that it will be effective.  A direct mail campaign would cost $"},
    {4227,
     " probability that it will be effective.\xE5     He believes that if the television "
     "campaign was effective, he would realize a profit of $"},
    {4228, ", and if it was ineffective, he would realize a profit of $"},
    {4229, ".  If the radio campaign was effective, he would realize a profit of $"},
    {4230, ", and if it was ineffective, he would realize a profit of $"},
    {4231, ".  If the newspaper campaign was effective, he would realize a profit of $"},
    {4232, ", and if it was ineffective, he would realize a profit of $"},
    {4233, ".  If the direct mail campaign was effective, he would realize a profit of $"},
    {4234, ", and if it was ineffective, he would realize a profit of $"},
    {4235, ".\xE5     Build the tree that represents this problem."},

    // Concert.
    {3492, "do not buy frisbees"},
    {3493, "25% buy frisbees"},
    {3494, "drizzly weather"},
    {3495, "buy 2000 frisbees"},
    {3496, "15% buy frisbees"},
    {3497, "stormy weather"},
    {3498, "buy 1000 frisbees"},
    {3499, "30% buy frisbees"},
    {3500, "20% buy frisbees"},
    {3501, "sunny weather"},
    {3502, "buy 3000 frisbees"},
    {4238, "     All "},
    {4239,
     " tickets to an outdoor Halloween concert have been bought.  The promoters of the concert "
     "are looking for items to sell at the concert.  "},
    {4240,
     "They have decided to sell frisbees that carry the concert's logo.  The frisbees can be "
     "ordered only in batches of 1000 and will cost $"},
    {4241,
     " per batch.  Previous experience has shown that no more than 3000 frisbees will be sold "
     "at the concert.  The frisbees will be sold for $"},
    {4242, " each.  The weather will decide how many people come to the concert.  "},
    {4243,
     "If it is a clear day, the entire sellout crowd will attend.  If it is a drizzly day, "
     "only "},
    {4244,
     "% of the crowd will attend.  If it is a stormy day, the concert will be cancelled.  The "
     "weather service says there is a "},
    {4245, " probability of sunny weather, a "},
    {4246, " probability of drizzly weather, and a "},
    {4247,
     " probability of stormy weather.  Of the people who attend the concert, the promoters "
     "believe that the percentage who buy frisbees "},
    {4248, "will be either 15%, 20%, 25%, or 30%.  The probability of selling these are "},
    {4249, ", "},
    {4250, ", and "},
    {4251,
     ", respectively.  Any frisbees not sold at the concert will be sold to local merchants "
     "for $"},
    {4252, " each.\xE5     Build a decision tree which represents this problem."},

    // Discount.
    {3507, "no lawsuits"},
    {3508, "settle out of court"},
    {3509, "win lawsuit"},
    {3510, "selective discounts"},
    {3511, "low market"},
    {3512, "go to court"},
    {3513, "high market"},
    {3514, "two lawsuits"},
    {3515, "no discounts"},
    {3516, "lose lawsuit"},
    {3517, "blanket discounts"},
    {3518, "medium market"},
    {3519, "one lawsuit"},
    {4256, "     A turkey processing firm is facing new competition.  "},
    {4257, "Its competitors have begun to offer discounts to their customers.  "},
    {4258,
     "The firm must decide whether to offer no discounts, a blanket discount to all customers, "
     "or selective discounts.  If they offer no discounts, there would be no lawsuits from "
     "disgruntled"},
    {4259, " customers.  If the demand is high, they would realize a profit of $"},
    {4260, ".  If the demand is medium, they would realize a profit of $"},
    {4261, ".  If the demand is low, they would realize a profit of $"},
    {4262,
     ".  If they offer blanket discounts, there would be no lawsuits either.  If the demand is "
     "high, they would realize a profit of $"},
    {4263, ".  If the demand is medium, they would realize a profit of $"},
    {4264, ".  If the demand is low, they would realize a profit of $"},
    {4265,
     ".  Selective discounts might bring lawsuits from the customers who do not receive them.  "
     "If they offer selective discounts, regardless of whether the demand is high, medium, or "
     "low, there would be a "},
    {4266, "% chance of one lawsuit, a "},
    {4267, "% chance of two lawsuits, and a "},
    {4268, "% chance of no lawsuits.  If any lawsuits are presented, there is a "},
    {4269, "% chance of settling out of court.  If the lawsuit goes to trial, there is a "},
    {4270, "% chance that the firm will win the lawsuit.  If they settle, they will have to pay $"},
    {4271, " to each company involved.  If they lose, they will have to pay $"},
    {4272,
     " to each company involved.  With selective discounts, if the demand is high, they would "
     "realize a profit of $"},
    {4273, ".  If the demand is medium, they would realize a profit of $"},
    {4274, ".  If the demand is low, they would realize a profit of $"},
    {4275, ".  According to the marketing department, there is a "},
    {4276, "% chance of a high demand, a "},
    {4277, "% chance of a medium demand, and a "},
    {4278,
     "% chance of a low demand.\xE5     Build a decision tree which represents this problem."},

    // Brochure.
    {3551, "100 Brochures"},
    {3552, "Use Black and White"},
    {3553, "Many leads"},
    {3554, "Few leads"},
    {3555, "Use Color"},
    {3556, "Some leads"},
    {3557, "Advertise"},
    {3570, "     A company is planning a brochure to send to its prospective customers.  "},
    {3571, "It must decide whether to release the brochure in color or black and white.  "},
    {3572, "Each set of 100 color brochures costs $"},
    {3573, " and each set of 100 black and white brochures costs $"},
    {3574,
     ".  However, research indicates that color tends to attract more attention.  The "
     "company's "},
    {3575, "marketing staff thinks that if the company uses color, there will be a "},
    {3576, "% chance of attracting many leads, a "},
    {3577, "% chance of attracting some leads, and a "},
    {3578,
     "% chance of attracting few leads.  Using black and white, the staff estimates that there "
     "will be a "},
    {3579, "% chance of attracting many leads, a "},
    {3580, "% chance of attracting some leads, and a "},
    {3581,
     "% chance of attracting few leads.\xE5     Develop the decision tree which the company "
     "might use to help them decide which type of brochure to make."},

    // Expedition.
    {3601, "Continue ascending"},
    {3602, "48 hours"},
    {3603, "Failure with no casualties"},
    {3604, "Clear weather"},
    {3605, "Success"},
    {3606, "Storm"},
    {3607, "400 meters"},
    {3608, "Descend"},
    {3609, "Failure with casualties"},
    {3620,
     "   An expedition to Mount Everest is only 400 meters below the summit.   However, there is "
     "a "},
    {3621, "% chance that a storm will occur within the next 48 hours.  The team can descend "},
    {3622, "to escape the storm and avoid possibly high casualties, or continue climbing the "},
    {3623,
     "last 400 meters to the summit.  If they continue climbing and there is no storm, there "
     "are three possible consequences.  There is a "},
    {3624, "% chance of success, a "},
    {3625, "% chance of failure with no casualties, and a "},
    {3626,
     "% chance of failure with casualties.  If they continue climbing and there is a storm, "
     "there are three possible consequences.  There is "},
    {3627, "% chance of success, a "},
    {3628, "% chance of failure with no casualties, and a "},
    {3629,
     "% chance of failure with casualties.  If they choose, they can now descend to safety.  "
     "Construct "},
    {3630, "the tree that represents this problem."},

    // Exam.
    {3700, "Fail"},
    {3701, "Study English"},
    {3702, "Three exams"},
    {3703, "Study American History"},
    {3704, "Pass"},
    {3705, "Study Statistics"},
    {3720, "     A student has waited until one hour before his three exams to begin studying.  "},
    {3721, "In the hour that is left he can study only one subject.  "},
    {3722, "He has a choice of three subjects to study:\xE5\xE5"},
    {3723, "  Statistics, with a "},
    {3724, "% chance of passing.\xE5  English, with a "},
    {3725, "% chance of passing.\xE5  American History, with a "},
    {3726, "% chance of passing.\xE5\xE5   Construct the decision tree for this problem."},

    // Beach house.
    {3800, "Do not build on the beach"},
    {3801, "Damage of more than their deductible"},
    {3802, "Build with reinforced pilings"},
    {3803, "Insurance deductible"},
    {3804, "Build on the beach"},
    {3805, "Build with standard pilings"},
    {3806, "Damage of less than their deductible"},
    {3820, "     A family is deciding whether or not to build a house on the beach.  "},
    {3821,
     "If they build, they must choose between standard and reinforced pilings.  Using standard "
     "pilings will cost $"},
    {3822, " and will cause their insurance deductible to be $"},
    {3823, ".  Using reinforced pilings will cost $"},
    {3824, " and will cause their insurance deductible to be $"},
    {3825,
     ".  The weather service says that the possibility of a storm causing damage of more than "
     "their deductible is "},
    {3826, "% for a house with reinforced pilings and "},
    {3827,
     "% for a house with standard pilings.\xE5   Build the tree that corresponds to this "
     "problem."},
};

// The solving lesson's own entries.
const Entry kSolving[] = {
    // Restaurant.
    {4109, " probability that the market will be favorable."},
    {5760, "favorable research"},
    {5761, "cost of building"},
    {5762, "do not hire consulting team"},
    {5763, "cost of  not building"},
    {5764, "net profit if there is an unfavorable market"},
    {5765, "cost to hire consulting team"},
    {5766, "net profit if there is a favorable market"},
    {5767, "unfavorable research"},
    // Prototype: the branch names in another order.
    {3410, "develop prototype"},
    {3411, "do not develop"},
    {3412, "successful development and purchase"},
    {3413, "unsuccessful development"},
    {3414, "manual assembly"},
    {3415, "robotic assembly"},
    {3416, "robot functions properly"},
    {3417, "robot malfunctions"},
    {4124,
     "still meet the firm's demand.  If they switch, they will have to produce all monitors by "
     "hand."},
    {5700, "cost to develop the prototype."},
    {5701, "not developing the prototype."},
    {5702, "fixed set-up cost."},
    {5703, "unsuccessful development (no further costs)."},
    {5704, "revenues minus the variable cost to produce manually."},
    {5705, "cost to purchase robotic equipment."},
    {5706, "revenues minus the variable cost to produce w/ robots."},
    {5707, "revenues minus the variable cost to produce manually."},
    // Dye.
    {3427, "successfully develop dye"},
    {4148, ".  Solve the decision tree which is represented by this problem."},
    {5830, "competition in market"},
    {5831, "medium sales"},
    {5832, "research dye"},
    {5833, "produce dye"},
    {5834, "cannot develop dye"},
    {5835, "high sales"},
    {5836, "do not produce dye"},
    {5837, "successfully develop dye"},
    {5838, "no competition in market"},
    {5839, "do not research dye"},
    {5840, "low sales"},
    // Factory.
    {4159, ".  If the demand is high, the company could do nothing and the net profit would be $"},
    {4160, ", or the company could expand and realize a net profit of $"},
    {4164, "."},
    {5850, "low demand"},
    {5851, "build medium factory"},
    {5852, "do nothing"},
    {5853, "build large factory"},
    {5854, "high demand"},
    {5855, "build small factory"},
    {5856, "moderate demand"},
    {5857, "expand"},
    // Machine.
    {4193,
     " \xE5 \xE5     The widgets are a very faddish product and estimating demand beyond 1 year "
     "is not feasible.  Revenue flows beyond one year should not be considered in your "
     "analysis."},
    {5710, "cost of buying a new regular machine."},
    {5711, "cost of repairing the current machine."},
    {5712, "cost of buying a new high efficiency machine."},
    {5713, "revenues minus cost of producing "},
    // Deli.
    {4227,
     " probability that it will be effective.\xE5     He believes that if the television "
     "campaign is effective, he will realize an additional gross profit of $"},
    {4228, ", and if it is ineffective, he will realize an additional gross profit of $"},
    {4229,
     ".  If the radio campaign is effective, he will realize an additional gross profit of $"},
    {4230, ", and if it is ineffective, he will realize an additional gross profit of $"},
    {4231,
     ".  If the newspaper campaign is effective, he will realize an additional gross profit of $"},
    {4232, ", and if it is ineffective, he will realize an additional gross profit of $"},
    {4233,
     ".  If the direct mail campaign is effective, he will realize an additional gross profit "
     "of $"},
    {4234, ", and if it is ineffective, he will realize an additional gross profit of $"},
    {4235,
     ".  What decision should he make?\xE5   [ Note: Gross profit is the difference between "
     "revenue and the actual cost of production of that revenue. It doesn't include "
     "advertising, depreciation, etc.]"},
    {5820, "do newspaper campaign"},
    {5821, "effective advertising"},
    {5822, "do television campaign"},
    {5823, "ineffective advertising"},
    {5824, "do direct mail campaign"},
    {5825, "do radio campaign"},
    {5827, "initial setup cost"},
    // Concert: the pieces in the solving lesson's order.
    {4242, " each.  Also, the percentage of concert-goers that will buy frisbees "},
    {4243,
     "will be either 15%, 20%, 25%, or 30%.  The probability of selling these percentages "
     "are "},
    {4244, ", "},
    {4245, ", and "},
    {4246,
     ", respectively.  Any frisbees not sold at the concert will be sold to local merchants "
     "for $"},
    {4247,
     " each.\xE5     The weather will decide how many people come to the concert.  If it is a "
     "clear day, the entire sellout crowd will"},
    {4248, " attend.  If it is a drizzly day, only "},
    {4249,
     "% of the crowd will attend.  If it is a stormy day, the concert will be cancelled.  The "
     "weather service says there is a "},
    {4250, " probability of sunny weather, a "},
    {4251, " probability of drizzly weather, and a "},
    {4252,
     " probability of stormy weather.\xE5     Solve the decision tree that is represented by "
     "this problem."},
    {5720, "no frisbees are bought."},
    {5721, "25% buy frisbees + frisbees sold to merchants."},
    {5722, "there is drizzly weather."},
    {5723, "cost of buying 2000 frisbees."},
    {5724, "15% buy frisbees + frisbees sold to merchants."},
    {5725, "revenues from frisbees sold to local merchants."},
    {5726, "cost of buying 1000 frisbees."},
    {5727, "30% buy frisbees + frisbees sold to merchants."},
    {5728, "20% buy frisbees + frisbees sold to merchants."},
    {5729, "there is sunny weather."},
    {5730, "cost of buying 3000 frisbees."},
    // Discount.
    {4262,
     ".\xE5     If they offer blanket discounts,   There would be no chance of any lawsuits from "
     "disgruntled customers.  If the demand is high, they would realize a profit of $"},
    {4278,
     "% chance of a low demand.\xE5     Solve the decision tree that represents this problem."},
    {5740, "no lawsuits"},
    {5741, "settle out of court"},
    {5742, "win lawsuit"},
    {5743, "selective discounts"},
    {5744, "low market"},
    {5745, "go to court"},
    {5746, "high market"},
    {5747, "two lawsuits"},
    {5748, "no discounts"},
    {5749, "lose lawsuit"},
    {5750, "blanket discounts"},
    {5751, "medium market"},
    {5752, "one lawsuit"},
};

}  // namespace

// Builds a fresh map on each call and returns it by value, so a caller may alter its copy without
// touching the constant tables or another lesson's strings. The mode is not checked: 2 selects the
// solving wording, and every other value, including 0 or a negative one, gives the building table.
// Code that composes solving problems has to be given the mode 2 map, because numbers from 5700 up
// exist only there and several shared numbers carry other words there.
std::map<int, std::string> LessonStrings(int lessonMode) {
  // An ordered map suits numbers that are sparse, from 299 to the 5800s, where an array indexed by
  // number would be mostly empty. Each text is held as its own std::string, so the map does not
  // depend on the rows once it is filled.
  std::map<int, std::string> table;
  // Assigning through operator[] creates the row or replaces its text, so if a number were entered
  // twice in one table the later row would win without any notice. insert or emplace would behave
  // the other way round and keep the first text, which would make the overlay for the solving
  // lesson have no effect on the numbers both tables share.
  for (const Entry& e : kCommon) table[e.id] = e.text;
  // This pass has to come second, because the last write to a number is the one that stays. In
  // mode 2, 3410 changes from "manual assembly" to "develop prototype", and 4244 changes from the
  // sentence about the stormy day to a bare ", ". Numbers that the second table does not repeat
  // keep the common wording: 3420 is still "competition in market", while 3427 loses its "can". An
  // edit to a common text thus reaches the solving lesson only if kSolving has no row with the
  // same number.
  if (lessonMode == 2)
    for (const Entry& e : kSolving) table[e.id] = e.text;
  // The finished table is handed over as a whole, with no pointer into static data for the caller
  // to manage. Looking up a number with operator[] on the result would add an empty row for a
  // number that is not there, so find is the better choice for reading.
  return table;
}

}  // namespace decisiontree
