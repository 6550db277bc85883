// The hint and solution texts of Linear Programming I: for each problem a
// writer that leads the student through a row by numbered questions; the
// solution adds each answer, the arithmetic that makes it a term of the row,
// and the row itself.
#include <string>

#include "lessons/optimize/optimize1/problem_bank.h"

namespace optimize1 {

using formulation::Dbl;
using formulation::Int;
using formulation::LpProblem;
using formulation::Money;
using formulation::Trim2;

namespace {

// The writers below build each text from these pieces, so a change of spacing here shows in every
// question and answer that uses them.
const std::string B(1, formulation::kBreak);  // the forced line break
const std::string BB = B + " " + B;           // a break, an empty line, a break
const std::string kAnswer = B + "     Answer: ";
const std::string kMoneyAnswer = B + "     Answer: $";
// Returned by the row writers for a constraint kind that their switch does not handle, so the
// student gets a sentence rather than an empty text.
const std::string kNoInformation = "No information available.";
const std::string kColumn = B + "                         ";

std::string trim3Text(double v) { return Dbl(v, 3, true); }
std::string money3Text(double v) { return Dbl(v, 3, false); }
std::string tenth(double v) { return Dbl(v, 1, false); }
std::string tenthTrim(double v) { return Dbl(v, 1, true); }

// Gives the finished row as the solution prints it. A negative row stands for the objective, and
// FormatRow is told so by its last argument, which is true just for that case.
std::string theRow(const LpProblem& p, int row) {
  std::string r;
  formulation::FormatRow(p, row, r, row < 0);
  return r;
}

// Coefficient k of a row, where 0 belongs to p and 1 to q. A negative row reads the objective.
// Neither index is checked against the size of its container, so the caller must pass a row and a
// k that exist.
double coef(const LpProblem& p, int row, int k) {
  const auto& r = row < 0 ? p.objective : p.constraint[static_cast<std::size_t>(row)];
  return r.coef[static_cast<std::size_t>(k)];
}
// Unlike coef, this and the next two helpers have no case for the objective: a negative row would
// be cast to a huge index. The row writers therefore deal with row < 0 and return before they call
// them.
double rhs(const LpProblem& p, int row) { return p.constraint[static_cast<std::size_t>(row)].rhs; }
int kindOf(const LpProblem& p, int row) { return p.constraintKind[static_cast<std::size_t>(row)]; }
const std::string& nameOf(const LpProblem& p, int row) {
  return p.constraintName[static_cast<std::size_t>(row)];
}

// "... the variable  " with its second blank replaced by the letter.
std::string withLetter(std::string text, char letter) {
  // Overwrites the last character instead of appending, so the text must not be empty and must end
  // in a spare blank: "variable  " with 'p' becomes "variable p".
  text.back() = letter;
  return text;
}

// --- problems 0 and 4: a two-ingredient mix ---

struct MixWords {
  // Product names are singular because the sentences append an "s" where they speak of all of
  // them, as in "premium bags sold".
  const char* product;     // "premium bag", "Size A pill"
  const char* productB;    // the second product
  const char* first;       // "peanuts", "aspirin"
  const char* second;      // "almonds", "bicarbonate"
  // The singular follows "per" in the cost formula and the plural follows "number of", so both
  // forms are needed.
  const char* unitOf;      // "lb.", "grain"
  const char* unitsOf;     // "lbs.", "grains"
  // The two totals are used just once, in the closing formula that adds the profits of both
  // products.
  const char* totalFirst;  // "premium bag sales profit", "Size A pills sales profit"
  const char* totalSecond;
};

// Writes the six questions of the objective, three per product: price, cost of the first
// ingredient, cost of the second. The solution works down to the profit per product and ends with
// the total. The figures come from the bank's MixValues and not from the LpProblem, so both have
// to describe the same problem or the text will contradict the row the student is asked for.
std::string mixObjective(const MixValues& v, bool pills, bool solution) {
  const MixWords w = pills ? MixWords{"Size A pill",
                                      "Size B pill",
                                      "aspirin",
                                      "bicarbonate",
                                      "grain",
                                      "grains",
                                      "Size A pills sales profit",
                                      "Size B pills sales profit"}
                           : MixWords{"premium bag",
                                      "regular bag",
                                      "peanuts",
                                      "almonds",
                                      "lb.",
                                      "lbs.",
                                      "premium bag sales profit",
                                      "regular bag sales profit"};
  // The total amount of both ingredients in one product, 10 grains for a pill and 1 lb. for a bag.
  // Only the first ingredient's share is stored, and the second is what remains: a pill with 2
  // grains of aspirin has 10 - 2 = 8 grains of bicarbonate.
  const double whole = pills ? 10.0 : 1.0;
  std::string t;
  for (int k = 0; k < 2; ++k) {
    const std::string product = k == 0 ? w.product : w.productB;
    const double price = k == 0 ? v.s1 : v.s2;
    const double a = k == 0 ? v.a1 : v.a2;
    const double g = k == 0 ? v.g1 : v.g2;
    // With k1 = 2, k2 = 3 and a = 0.25 in a bag, the costs are 2 x 0.25 = 0.5 and 0.75 x 3 = 2.25.
    // The profit g is read from the bank and not computed here, so the printed equation holds only
    // if g equals price - firstCost - secondCost; at a price of 4 it must be 1.25.
    const double firstCost = v.k1 * a, secondCost = (whole - a) * v.k2;
    // Offsets the numbering by three for each product: questions 1 to 3 for the first, 4 to 6 for
    // the second.
    const int n = 3 * k;
    const std::string article = pills && k == 1 ? "A  " : "A ";
    t += (k == 0 ? "" : BB) + std::to_string(n + 1) + ". " + article + product +
         " sells for what price?";
    // Pill prices are in cents and rounded to a whole number, while bag prices are written as
    // dollars. The same split runs through the ingredient costs and the profit line below.
    if (solution)
      t += pills ? kAnswer + Int(std::lround(price)) + " cents" : kMoneyAnswer + Money(price);
    t += BB + std::to_string(n + 2) + ". The amount of " + w.first + " in a " + product +
         " costs how much?";
    // Writes one ingredient's cost followed by the multiplication that yields it. The parameter
    // product_ is the result of that multiplication, whereas the captured product is the name of
    // the bag or pill. The captures are references to locals of this pass of the loop, so the
    // lambda must not outlive it.
    auto formula = [&](const std::string& ingredient, bool colon, double cost, double amount,
                       double product_) {
      std::string s =
          pills ? kAnswer + tenth(product_) + " cents" : kMoneyAnswer + money3Text(product_);
      s += B + "     This is calculated using the formula" + (colon ? ":" : "") + B + " cost of " +
           ingredient + " per " + w.unitOf + "  x  number of " + w.unitsOf + " of " + ingredient +
           " per " + product + B + "     Using the values from the problem, the formula becomes" +
           B + "     " + (pills ? tenthTrim(cost) : Trim2(cost)) + "  x  " + Trim2(amount) +
           "  =  " + (pills ? tenthTrim(product_) : trim3Text(product_));
      return s;
    };
    if (solution) t += formula(w.first, true, v.k1, a, firstCost);
    t += BB + std::to_string(n + 3) + ". The amount of " + w.second + " in a " + product +
         " costs how much?";
    if (solution) {
      // The colon flag is false for the first product here, so question 3 is the one answer whose
      // "formula" has no colon after it.
      t += formula(w.second, k == 1, v.k2, whole - a, secondCost);
      // Both costs are joined with a minus sign because the line below puts the price in front of
      // them, giving price - first cost - second cost = profit.
      const std::string cost = pills ? tenthTrim(firstCost) + " - " + tenthTrim(secondCost)
                                     : trim3Text(firstCost) + " - " + trim3Text(secondCost);
      t += BB + "Therefore, the profit for each " + product + " sold is:" + B + " price of " +
           product + " - cost of " + w.first + " - cost of " + w.second + B + "which becomes" + B +
           "                " + (pills ? Int(std::lround(price)) : Trim2(price)) + " - " + cost +
           "  =  " + Trim2(g);
      t += (k == 0 ? B : BB) + "The profit for all " + product + "s sold is:" + B +
           " profit from a " + product + " sale  x  the number of " + product + "s sold" + B +
           "which becomes" + B + "                " + Trim2(g) + (k == 0 ? " p" : " q");
    }
  }
  // Stands outside the loop because it needs the profits of both products.
  if (solution)
    t += BB + "Therefore, the total profit can be calculated using the formula" + B + "   " +
         w.totalFirst + "  +  " + w.totalSecond + B + "Using the information above, this becomes" +
         B + "               " + Trim2(v.g1) + " p  +  " + Trim2(v.g2) + " q";
  return t;
}

// Splits by row: the objective goes to mixObjective with the bank's values, while constraints are
// written from the LpProblem itself. Kind 1 is an ingredient's supply and kind 2 the largest
// number of a product that can be sold.
std::string mixRow(const ProblemBank& bank, const LpProblem& p, int row, bool pills,
                   bool solution) {
  if (row < 0) return mixObjective(pills ? bank.pills : bank.nuts, pills, solution);
  const std::string name = nameOf(p, row);
  std::string t;
  switch (kindOf(p, row)) {
    case 1: {
      // Nuts are counted in lbs. of peanuts; pills in grains of aspirin.
      const std::string amount = pills ? "grains of " + name : "lbs. of " + name + "s";
      // The order has to match the coefficients, since index k picks the product's name, its
      // coefficient and the letter p or q together.
      const std::string products[] = {pills ? "Size A pill" : "premium bag",
                                      pills ? "Size B pill" : "regular bag"};
      t = "1. How many " + amount + " are available?";
      if (solution) t += kAnswer + Trim2(rhs(p, row)) + " " + amount;
      // Question 1 asked for the supply, so the products take numbers k + 2, that is 2 and 3.
      for (int k = 0; k < 2; ++k) {
        t += BB + std::to_string(k + 2) + ". How many " + amount + " are used to make each " +
             products[k] + (pills ? " produced?" : "?");
        if (solution)
          t += kAnswer + Trim2(coef(p, row, k)) + " " + amount + B +
               "   Therefore, the total amount of " + (pills ? name : name + "s") + " used in " +
               products[k] + "s is" + kColumn + Trim2(coef(p, row, k)) + (k == 0 ? " p" : " q");
      }
      if (solution)
        t += BB + "This is how the constraint should be formulated:" + B + theRow(p, row);
      return t;
    }
    case 2: {
      // The letter depends on the position of the row and not on its coefficients: row 2 is taken
      // as the limit on p and any other row of this kind as the limit on q. Moving the constraints
      // within the problem would put the wrong letter into the question.
      t = withLetter(std::string(pills ? "1. The firm" : "1. The store owner") +
                         " believes that the number of " + name + "s (which" + B +
                         "   corresponds to the variable  ",
                     row == 2 ? 'p' : 'q') +
          ") that " + (pills ? "it" : "he") + " can sell will be" + B + "   at most what quantity?";
      if (solution)
        t += kAnswer + Trim2(rhs(p, row)) + " " + name + "s" + BB +
             "   Therefore, the formulation of the constraint should be:" + B + theRow(p, row);
      return t;
    }
    default:
      return kNoInformation;
  }
}

// --- problems 1 and 5: two models through three departments ---

std::string departmentRow(const ProblemBank& bank, const LpProblem& p, int row, bool tv,
                          bool solution, const formulation::TutorRules& rules) {
  // The flag picks the values together with the wording. Only the two profits of the objective are
  // read from v; hours, limits and minimums come from the LpProblem. The solution prints those
  // profits beside the row formatted from p, so the two sources must agree.
  const DepartmentValues& v = tv ? bank.television : bank.cleaner;
  const std::string first = tv ? "econ model" : "base model";
  const std::string second = tv ? "elite model" : "deluxe model";
  const std::string firstUnit = (tv ? "an " : "a ") + first + " unit";
  const std::string secondUnit = (tv ? "an " : "a ") + second + " unit";
  std::string t;
  if (row < 0) {
    t = "1. What is the amount of profit for the " + first + "?";
    if (solution)
      t += kMoneyAnswer + Money(v.g1) + BB + "The profit for all " + first +
           " units would be:" + B + "  profit for " + first + "  x  units sold" + B +
           "which becomes" + B + "     " + Trim2(v.g1) + " p";
    t += BB + "2. What is the amount of profit for the " + second + "?";
    if (solution)
      t += kMoneyAnswer + Money(v.g2) + BB + "The profit for all " + second +
           " units would be:" + B + "  profit for " + second + " x units sold" + B +
           "which becomes" + B + "     " + Trim2(v.g2) + " q" + BB +
           "Therefore, the formulation of the objective function should be:" + B + theRow(p, row);
    return t;
  }
  const std::string name = nameOf(p, row);
  // NamePhrase is handed the rules copy in which ExplainRow has already set the problem number.
  const std::string phrase = formulation::NamePhrase(p, row, rules);
  switch (kindOf(p, row)) {
    case 1: {
      t = "1. How many monthly work hours are available to " + name + "?";
      if (solution) t += kAnswer + Trim2(rhs(p, row)) + " work hours";
      // One unit for the question and all units for the total, both indexed like the coefficients.
      const std::string units[] = {firstUnit, secondUnit};
      const std::string all[] = {first + " units", second + " units"};
      for (int k = 0; k < 2; ++k) {
        t += BB + std::to_string(k + 2) + ". How many work hours are required by " + name +
             " in the assembly of " + units[k] + "?";
        if (solution) {
          const double c = coef(p, row, k);
          // A coefficient of exactly 1 is dropped from the term but kept in the answer: 3 hours
          // give "3 p", while 1 hour gives an answer of 1 and a term of just the letter.
          t += kAnswer + Trim2(c) + " work hours" + B +
               "Therefore, the total number of work hours required by " + name +
               " in the assembly of all " + all[k] + " is" + kColumn + (c == 1 ? "" : Trim2(c)) +
               (k == 0 ? " p" : " q");
        }
      }
      if (solution)
        t += BB + "This is how the " + phrase + " constraint should be formulated:" + B +
             theRow(p, row);
      return t;
    }
    // Here kind 2 is a minimum, whereas in mixRow it is a maximum, so a kind cannot be read
    // without knowing which writer handles the problem. The letter again follows the position: row
    // 0 is P, any other row Q.
    case 2:
      t = "1. What is the minimum number of " + name +
          " units (which corresponds to the variable " + (row == 0 ? "P" : "Q") +
          ") that the company must produce?";
      if (solution)
        t += kAnswer + Trim2(rhs(p, row)) + " " + name + " units" + B +
             "     Therefore, the formulation of the " + phrase + " constraint should be:" + B +
             theRow(p, row);
      return t;
    default:
      return kNoInformation;
  }
}

// --- problems 2 and 3: two products with minimums and two processes ---

std::string twoProductRow(const ProblemBank& bank, const LpProblem& p, int row, bool pq,
                          bool solution, const formulation::TutorRules& rules) {
  // Works like departmentRow, but the objective is a cost, and v supplies just the two unit costs.
  // They appear next to the row formatted from p and must match its coefficients.
  const TwoProductValues& v = pq ? bank.twoType : bank.glue;
  const std::string products[] = {pq ? "Type P" : "household glue",
                                  pq ? "Type Q" : "container glue"};
  const std::string oneOf = pq ? "one unit of " : "a ton of ";
  std::string t;
  if (row < 0) {
    // Placed in an array so that one loop can write both questions with the same index for cost,
    // name and letter.
    const double costs[] = {v.c1, v.c2};
    for (int k = 0; k < 2; ++k) {
      t += (k == 0 ? "" : BB) + std::to_string(k + 1) + ". How much does it cost to produce " +
           oneOf + products[k] + "?";
      if (solution) {
        t += kMoneyAnswer + Money(costs[k]) + BB +
             (pq ? "The cost for the total number of units of " + products[k] +
                       " produced would be:" + B +
                       "     cost to produce one unit  x  number of units produced"
                 : "The cost for the total amount of " + products[k] + " produced would be:" + B +
                       "     cost to produce one ton  x  number of tons produced") +
             B + "which becomes" + B + "     " + Trim2(costs[k]) + (k == 0 ? " p" : " q");
      }
    }
    if (solution)
      t += BB + "Therefore, the formulation of the objective function should be:" + B +
           theRow(p, row);
    return t;
  }
  const std::string name = nameOf(p, row);
  const std::string phrase = formulation::NamePhrase(p, row, rules);
  // Carries its own blanks on both sides, so the strings joined to it must have none at the seam.
  const std::string amount = pq ? " units of " : " tons of ";
  switch (kindOf(p, row)) {
    // Minimum production is kind 3 in these problems. The question has a single answer, and the
    // row follows from it directly.
    case 3:
      t = "1. What is the minimum number of" + amount + name +
          " that the company must produce in the next month?";
      if (solution)
        t += kAnswer + Trim2(rhs(p, row)) + amount + name + BB +
             "Therefore, the formulation of the " + phrase +
             " constraint should be formulated:" + B + theRow(p, row);
      return t;
    // The process hours: the supply first, then the need of each product, whose term is the
    // coefficient times the units or tons made.
    case 1: {
      t = "1.  How many hours of " + name + " are available?";
      if (solution) t += kAnswer + Trim2(rhs(p, row)) + " hours of " + name;
      for (int k = 0; k < 2; ++k) {
        t += BB + std::to_string(k + 2) + ".  How many hours of " + name + " are needed to make " +
             (pq ? "one unit of " : "one ton of ") + products[k] + "?";
        if (solution)
          t += kAnswer + Trim2(coef(p, row, k)) + " hours of " + name + B +
               "Therefore, the total number of hours of " + name + " needed is:" + B +
               (pq ? "  hours needed to make one unit  x  number of units made"
                   : "  hours needed to make one ton  x  number of tons made") +
               B + "which becomes" + B + "     " + Trim2(coef(p, row, k)) + (k == 0 ? " p" : " q");
      }
      if (solution)
        t += BB + "Therefore, the formulation of the " + phrase +
             " constraint should be formulated:" + B + theRow(p, row);
      return t;
    }
    default:
      return kNoInformation;
  }
}

}  // namespace

// Chooses the writer by problem number; problems that share a structure share a writer and differ
// by its flag. A negative row asks for the objective. Levels below 2 give the questions alone, and
// 2 or more adds the answers and the row. A number outside 0 to 5 gives an empty text.
std::string ExplainRow(const ProblemBank& bank, const LpProblem& problem, int number, int row,
                       int level, const formulation::TutorRules& tutorRules) {
  const bool solution = level >= 2;
  formulation::TutorRules rules = tutorRules;
  // The caller's rules are const, so the number is set in a copy. It must be set before the
  // writers run, because two of them pass the rules on to NamePhrase.
  rules.problemNumber = number;
  switch (number) {
    case 0:
      return mixRow(bank, problem, row, false, solution);
    case 1:
      return departmentRow(bank, problem, row, false, solution, rules);
    case 2:
      return twoProductRow(bank, problem, row, false, solution, rules);
    case 3:
      return twoProductRow(bank, problem, row, true, solution, rules);
    case 4:
      return mixRow(bank, problem, row, true, solution);
    case 5:
      return departmentRow(bank, problem, row, true, solution, rules);
    default:
      return "";
  }
}

}  // namespace optimize1
