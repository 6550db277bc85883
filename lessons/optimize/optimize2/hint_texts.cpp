// The hint and solution texts of Linear Programming II: for each problem a
// writer that leads the student through a row by numbered questions; the
// solution adds each answer, the arithmetic that makes it a term of the row,
// and the row itself.
#include <string>

#include "lessons/optimize/optimize2/problem_bank.h"

namespace optimize2 {

using formulation::Dbl;
using formulation::Int;
using formulation::LpProblem;
using formulation::Money;
using formulation::Trim2;

namespace {

const std::string B(1, formulation::kBreak);  // the forced line break
// Built from B and therefore placed below it: strings at namespace scope are initialised from top
// to bottom within one source file, so a kAnswer above B would read B before it was constructed.
const std::string kAnswer = B + "     Answer: ";
const std::string kMoneyAnswer = B + "     Answer: $";
const std::string kNoInformation = "No information available.";

// For the small numbers, which need more than two decimals to show: a potassium content can be
// 0.003, and printing one page can take 1/1500 of an hour.
std::string trim5Text(double v) { return Dbl(v, 5, true); }
// Takes a zero-based variable slot and puts a blank in front, so a term is made by appending the
// result straight to the text of its coefficient.
std::string letter(int slot) { return std::string(" ") + formulation::VariableLetter(slot); }

// A negative row stands for the objective in this file. FormatRow gets that row number unchanged,
// together with a last argument that is true for the objective alone.
std::string theRow(const LpProblem& p, int row) {
  std::string r;
  formulation::FormatRow(p, row, r, row < 0);
  return r;
}

// Words the row under default TutorRules made for this call. The rules object that Optimize2Lesson
// fills is not passed in, so changing it leaves these phrases as they are.
std::string phrase(const LpProblem& p, int row) {
  formulation::TutorRules rules;
  return formulation::NamePhrase(p, row, rules);
}

// Reads the number from the problem itself, so the terms explained agree with the row that theRow
// prints. Nothing is checked: k has to be a valid coefficient slot, and a row of zero or more has
// to be an existing constraint.
double coef(const LpProblem& p, int row, int k) {
  const auto& r = row < 0 ? p.objective : p.constraint[static_cast<std::size_t>(row)];
  return r.coef[static_cast<std::size_t>(k)];
}

// Splits at the last blank and drops that blank: "wheat maximum" returns "maximum" and leaves
// "wheat" in rest. A name without a blank comes back whole, with rest set to empty.
std::string lastWord(const std::string& name, std::string* rest) {
  const auto blank = name.rfind(' ');
  if (blank == std::string::npos) {
    *rest = "";
    return name;
  }
  *rest = name.substr(0, blank);
  return name.substr(blank + 1);
}

// Takes its costs and hourly rates from the bank but its coefficients and row from p, so both must
// stem from the same composition of problem 3. If the bank had drawn again since, the answer and
// the term below it would disagree.
std::string printing(const ProblemBank& bank, const LpProblem& p, int row, bool solution) {
  const PrintingValues& v = bank.printing;
  static constexpr const char* kTypes[] = {"one-sided, one-color", "double-sided, one-color",
                                           "one-sided, four-color"};
  std::string t;
  if (row < 0) {
    // The same three numbers form the objective row. They are shown as money in the answer and as
    // a plain coefficient in the term that follows.
    const double costs[] = {v.c1, v.c2, v.c3};
    for (int k = 0; k < 3; ++k) {
      t += (k == 0 ? "" : B + " " + B) + std::to_string(k + 1) +
           ". How much does it cost to print a " + kTypes[k] + " page?";
      if (solution)
        t += kMoneyAnswer + Money(costs[k]) + B + " " + B + "The cost for all " + kTypes[k] +
             " pages printed would be:" + B + "     printing cost of one page  x  pages printed" +
             B + "which becomes" + B + "     " + Trim2(coef(p, -1, k)) + letter(k);
    }
    if (solution)
      t += B + " " + B + "Therefore, the formulation of the objective function should be:" + B +
           theRow(p, row);
    return t;
  }
  const int kind = p.constraintKind[static_cast<std::size_t>(row)];
  if (kind == 1) {
    // The bank holds pages per hour, while the row needs hours per page. With a rate of 1500 the
    // answer reads 1/1500 = and then the row's own coefficient, about 0.00067.
    const int rates[] = {v.h1, v.h2, v.h3};
    for (int k = 0; k < 3; ++k) {
      t += (k == 0 ? "" : B + " " + B) + std::to_string(k + 1) +
           ". How long does it take to print a " + kTypes[k] + " page?";
      if (solution)
        t += kAnswer + "1/" + Trim2(rates[k]) + " = " + trim5Text(coef(p, row, k)) + " hours" + B +
             "   Time to print all pages :" + B +
             "     Time to print one page x Number of pages printed" + B + "which becomes" + B +
             "     " + trim5Text(coef(p, row, k)) + letter(k);
    }
    if (solution)
      t += B + "Therefore, the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + theRow(p, row);
    return t;
  }
  if (kind == 3) {
    std::string rest;
    // The row name carries the question: "one-sided, four-color page minimum" splits into
    // "minimum" and "one-sided, four-color page", giving "What is the minimum number of one-sided,
    // four-color pages to print?". Names of kind 3 rows in this problem must therefore end in that
    // one word.
    const std::string w = lastWord(p.constraintName[static_cast<std::size_t>(row)], &rest);
    t = "1. What is the " + w + " number of " + rest + "s to print?";
    if (solution)
      t += kAnswer + trim5Text(p.constraint[static_cast<std::size_t>(row)].rhs) + " pages" + B +
           " " + B + "This is how the " + phrase(p, row) + " constraint should be formulated:" + B +
           theRow(p, row);
    return t;
  }
  return kNoInformation;
}

std::string furniture(const LpProblem& p, int row, bool solution) {
  std::string products[4];
  // The product names are borrowed from the minimum rows, which follow the five department rows
  // and so have indices 5 to 8. Adding a row before them in MakeFurnitureModel would put the wrong
  // words into the questions.
  for (int k = 0; k < 4; ++k) products[k] = p.constraintName[static_cast<std::size_t>(5 + k)];
  std::string t;
  if (row < 0) {
    for (int k = 0; k < 4; ++k) {
      t += (k == 0 ? "" : B + " " + B) + std::to_string(k + 1) + ".  A " + products[k] +
           " sells for what price?";
      if (solution)
        t += kMoneyAnswer + Trim2(coef(p, -1, k)) + B + " " + B + "The revenue for all " +
             products[k] + "s would be:" + B + "  revenue of one " + products[k] + " x units sold" +
             B + "which becomes" + B + "     " + Trim2(coef(p, -1, k)) + letter(k);
    }
    if (solution)
      t += B + " " + B + "Therefore, the formulation of the objective function should be:" + B +
           theRow(p, row);
    return t;
  }
  // Kind numbers have a meaning only within one problem. Here 1 is a department's hours and 2 a
  // product's minimum, whereas the figurine rows use 3 for a minimum.
  const int kind = p.constraintKind[static_cast<std::size_t>(row)];
  const std::string& name = p.constraintName[static_cast<std::size_t>(row)];
  if (kind == 1) {
    t = "1.  How many hours of " + name + " time are available?";
    if (solution) t += kAnswer + Trim2(p.constraint[static_cast<std::size_t>(row)].rhs) + " hours";
    // Question 1 asks for the hours available, so product k gets number k + 2. All four products
    // are asked about on each department row, even the kitchen products on the upholstering row,
    // where MakeFurnitureModel gives them no hours.
    for (int k = 0; k < 4; ++k) {
      // Completes the "a" at the end of the phrase before it: "an upholstered sofa", "a set of
      // kitchen chairs", "a kitchen table". The plural s for slot 2 is added after the product
      // name.
      const std::string article = k < 2 ? "n " : (k == 2 ? " set of " : " ");
      t += B + " " + B + std::to_string(k + 2) + ".  How many hours of " + name +
           " time does it take to build a" + article + products[k] + (k == 2 ? "s" : "") + "?";
      if (solution)
        t += kAnswer + Trim2(coef(p, row, k)) + " hours" + B + " " + B + "The hours of " + name +
             " time needed for all " + (k == 2 ? " sets of " : "") + products[k] + "s is:" + B +
             "     number of hours needed per unit   x   units built" + B + "which becomes" + B +
             "     " + Trim2(coef(p, row, k)) + letter(k);
    }
    if (solution)
      t += B + " " + B + "Therefore the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + theRow(p, row);
    return t;
  }
  if (kind == 2) {
    t = "1.  What is the minimum number of " + name + "s that must be built?";
    if (solution)
      t += kAnswer + Trim2(p.constraint[static_cast<std::size_t>(row)].rhs) + " " + name + "s" + B +
           " " + B + "Therefore the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + theRow(p, row);
    return t;
  }
  return kNoInformation;
}

std::string figurine(const LpProblem& p, int row, bool solution) {
  std::string products[3];
  // In this problem the minimum rows come first, so names 0 to 2 are the dog, the pig and the
  // elephant, in the same order as the variables.
  for (int k = 0; k < 3; ++k) products[k] = p.constraintName[static_cast<std::size_t>(k)];
  std::string t;
  if (row < 0) {
    for (int k = 0; k < 3; ++k) {
      t += (k == 0 ? "" : B + " " + B) + std::to_string(k + 1) + ".  A " + products[k] +
           " sells for what price?";
      if (solution)
        t += kMoneyAnswer + Trim2(coef(p, -1, k)) + B + "The revenue for all " + products[k] +
             "s is:" + B + "     revenue for one " + products[k] + "  x  units sold" + B +
             "which becomes" + B + "     " + Trim2(coef(p, -1, k)) + letter(k);
    }
    if (solution)
      t += B + " " + B + "Therefore, the formulation of the objective function should be:" + B +
           theRow(p, row);
    return t;
  }
  const int kind = p.constraintKind[static_cast<std::size_t>(row)];
  const std::string& name = p.constraintName[static_cast<std::size_t>(row)];
  if (kind == 1) {
    t = "1.  How many hours of " + name + " are available?";
    if (solution) t += kAnswer + Trim2(p.constraint[static_cast<std::size_t>(row)].rhs) + " hours";
    for (int k = 0; k < 3; ++k) {
      t += B + " " + B + std::to_string(k + 2) + ".  How many hours of " + name +
           " does it take to make a " + products[k] + "?";
      if (solution)
        t += kAnswer + Trim2(coef(p, row, k)) + " hours" + B + "  " + B + "The hours of " + name +
             " needed for all " + products[k] + "s is:" + B +
             "     number of hours needed per unit   x   units made" + B + "which becomes" + B +
             "     " + Trim2(coef(p, row, k)) + letter(k);
    }
    if (solution)
      t += B + " " + B + "Therefore the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + theRow(p, row);
    return t;
  }
  // The name is the bare product here, so it needs no splitting by lastWord. The word "minimum" is
  // fixed in the question because MakeFigurineModel gives kind 3 to at-least rows alone.
  if (kind == 3) {
    t = "1.  What is the minimum number of " + name + "s that must be made?";
    if (solution)
      t += kAnswer + Trim2(p.constraint[static_cast<std::size_t>(row)].rhs) + " " + name + "s" + B +
           " " + B + "Therefore the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + theRow(p, row);
    return t;
  }
  return kNoInformation;
}

std::string feedMix(const ProblemBank& bank, const LpProblem& p, int row, bool solution) {
  const FeedMixValues& v = bank.feedMix;
  // Two spellings are kept because the price questions speak of "a bushel of soybeans" and the
  // nutrient questions of "one pound of soybean". Both lists follow the variable order.
  static constexpr const char* kIngredient[] = {"soybean", "corn", "wheat"};
  static constexpr const char* kPlural[] = {"soybeans", "corn", "wheat"};
  std::string t;
  if (row < 0) {
    // Counts across the ingredients: each takes three questions, so soybean has 1 to 3, corn 4 to
    // 6 and wheat 7 to 9.
    int n = 1;
    for (std::size_t k = 0; k < 3; ++k) {
      const int slot = static_cast<int>(k);
      t += (k == 0 ? "" : B + " " + B) + std::to_string(n++) + ".  How much does a bushel of " +
           kPlural[k] + " cost?";
      if (solution) t += kMoneyAnswer + Money(v.B[k]);
      t += B + " " + B + std::to_string(n++) + ".  How many pounds are in a bushel of " +
           kPlural[k] + "?";
      if (solution) t += kAnswer + Trim2(v.W[k]) + " lbs.";
      t += B + " " + B + std::to_string(n++) + ".  How much does a pound of " + kPlural[k] +
           " cost?";
      // The quotient shown is the price already rounded to cents by MakeFeedMixModel. A bushel at
      // 22.20 weighing 25 lbs. gives 0.888, shown as 0.89, and 0.89 is also the coefficient in the
      // objective.
      if (solution)
        t += kMoneyAnswer + Money(v.c[k]) + B + "This is calculated using the formula:" + B +
             "     cost of a bushel / lbs. per bushel" + B +
             "Using the values from the problem, the formula becomes:" + B + "     " +
             Trim2(v.B[k]) + " / " + Trim2(v.W[k]) + " = " + Trim2(v.c[k]) + B + " " + B +
             "The total cost for all " + kPlural[k] + " bought is:" + B +
             "     cost per pound of " + kPlural[k] + "  x  pounds bought" + B +
             "which becomes:" + B + "     " + Trim2(v.c[k]) + letter(slot);
    }
    if (solution)
      t += B + " " + B + "Therefore the total cost can be found using the formula:" + B +
           "     cost of soybeans + cost of corn + cost of wheat" + B + "which becomes:" + B +
           theRow(p, row);
    return t;
  }
  const int kind = p.constraintKind[static_cast<std::size_t>(row)];
  const std::string& name = p.constraintName[static_cast<std::size_t>(row)];
  const double rhs = p.constraint[static_cast<std::size_t>(row)].rhs;
  if (kind == 4) {
    t = "1.  How many pounds of " + name + " does a steer need daily?";
    if (solution) t += kAnswer + trim5Text(rhs) + " lbs.";
    for (int k = 0; k < 3; ++k) {
      t += B + " " + B + std::to_string(k + 2) + ".  What is the " + name +
           " content of one pound of " + kIngredient[k] + "?";
      if (solution)
        t += kAnswer + trim5Text(coef(p, row, k)) + B + "The total " + name +
             " contribution from " + kIngredient[k] + " is:" + B +
             "     contribution from one pound of " + kIngredient[k] + "  x  number of lbs. of " +
             kIngredient[k] + B + "which becomes" + B + "     " + trim5Text(coef(p, row, k)) +
             letter(k);
    }
    if (solution)
      t += B + "Therefore the formulation of the " + phrase(p, row) + " constraint should be:" + B +
           theRow(p, row);
    return t;
  }
  // Kind 1 is the single "minimum feed" row in this problem. Its question has no number because it
  // stands alone, and v.F is the same value the model used as the right side.
  if (kind == 1) {
    t = "What is the daily " + name + " requirement of a steer?";
    if (solution)
      t += kAnswer + Trim2(v.F) + " lbs. of feed per day" + B +
           "The sum of the weights of the feed ingredients must be at least " + Trim2(v.F) +
           " lbs." + B + " " + B + "Therefore the formulation of the " + phrase(p, row) +
           " constraint is:" + B + theRow(p, row);
    return t;
  }
  return kNoInformation;
}

// Writes a sum of bare letters without coefficients, which is correct only for rows whose nonzero
// coefficients are all 1. The sandy loam row 0, 0, 1, 1, 1 yields the letters of slots 2, 3 and 4.
std::string joinLetters(const LpProblem& p, int row) {
  std::string s;
  for (int k = 0; k < p.variableCount; ++k) {
    // The exact comparison works because the rows passed here are built from literal zeros and
    // ones, not from computed values.
    if (coef(p, row, k) == 0) continue;
    if (!s.empty()) s += "  +  ";
    s += formulation::VariableLetter(k);
  }
  return s;
}

std::string cropRow(const ProblemBank& bank, const LpProblem& p, int row, bool solution) {
  const CropValues& v = bank.crop;
  std::string t;
  if (row < 0) {
    struct Question {
      bool profit;
      const char* crop;
      const char* soil;
      int slot;  // the variable of the crop in the soil; the yield index
    };
    // The order matters. A crop's price is asked before its first yield, and entries 4 and 5
    // return to wheat and corn, whose prices were questions 1 and 3; the text below names those
    // question numbers. Slots follow the variable order set in MakeCropModel.
    static constexpr Question kQuestions[] = {{true, "wheat", "", 0},
                                              {false, "wheat", "red clay", 0},
                                              {true, "corn", "", 1},
                                              {false, "corn", "red clay", 1},
                                              {false, "wheat", "sandy loam", 2},
                                              {false, "corn", "sandy loam", 3},
                                              {true, "cotton", "", 4},
                                              {false, "cotton", "sandy loam", 4}};
    for (int i = 0; i < 8; ++i) {
      const Question& q = kQuestions[i];
      const std::string crop = q.crop;
      const double profit = crop == "wheat" ? v.PW : crop == "corn" ? v.PC : v.PT;
      t += (i == 0 ? "" : B + " " + B) + std::to_string(i + 1) + ".  ";
      if (q.profit) {
        t += "How much profit can be made from selling a bushel of " + crop + "?";
        if (solution) t += kMoneyAnswer + Money(profit);
        // A price alone makes no term of the objective, so the slot of a price entry is never
        // used.
        continue;
      }
      t += "How many bushels of " + crop + " are produced in an acre of " + q.soil + "?";
      if (!solution) continue;
      const double yield = v.Y[static_cast<std::size_t>(q.slot)];
      // Profit per acre comes from the objective: a yield of 20 bushels at $2.50 shows as $2.50 x
      // 20 = $50.00, and 50 then stands before the letter.
      const double e = coef(p, -1, q.slot);
      t += kAnswer + Trim2(yield) + " bushels per acre" + B;
      if (i == 4) t += "As shown in question 1, the profit from wheat is $" + Money(profit) + ".  ";
      if (i == 5) t += "As shown in question 3, the profit from corn is $" + Money(profit) + ".  ";
      t += "Therefore the profit from an acre of " + crop + " grown in " + q.soil +
           " would be:" + B + "     contribution per bushel of " + crop + "  x  bushels per acre" +
           B + "which becomes" + B + "     $" + Money(profit) + "  x  " + Trim2(yield) + "  =  $" +
           Money(e) + B + " " + B + "The total profit from " + crop + " grown in " + q.soil +
           " would be:" + B + "     profit from an acre of " + crop + " from " + q.soil +
           "  x  acres planted" + B + "which becomes" + B + "     " + Trim2(e) + letter(q.slot);
    }
    // The first three characters of the formatted objective are left out here. substr throws if
    // the text is shorter than that, so a change to FormatRow's lead-in affects this line.
    if (solution)
      t += B + " " + B + "Therefore the formulation of the objective function should be:" + B +
           theRow(p, row).substr(3);
    return t;
  }
  const int kind = p.constraintKind[static_cast<std::size_t>(row)];
  const std::string& name = p.constraintName[static_cast<std::size_t>(row)];
  const double rhs = p.constraint[static_cast<std::size_t>(row)].rhs;
  // Row 0 is red clay and row 1 sandy loam. The worded sum is chosen by row number while the
  // letters come from the coefficients, so a crop added to a field means changing both.
  if (kind == 1) {
    t = "1.  What is the maximum number of acres of " + name + " available for planting?";
    if (solution) t += kAnswer + Trim2(rhs) + " acres";
    t += B + " " + B + "2.  How many acres of " + name + " will be used for planting?";
    if (solution)
      t += B + "     Answer:  the sum of the acres of all crops planted in " + name + "." + B +
           "which can be found using the formula:" + B + "     " +
           (row == 0 ? std::string("acres of wheat in red clay  +  acres of corn in red clay")
                     : "acres of wheat in sandy loam  +  acres of corn in sandy loam  +" + B +
                           "     acres of cotton in sandy loam") +
           B + "which becomes:" + B + "     " + joinLetters(p, row) + B + " " + B +
           "Therefore the formulation of the " + phrase(p, row) + " constraint should be:" + B +
           "     " + theRow(p, row);
    return t;
  }
  if (kind == 3) {
    std::string cropName;
    // "corn minimum" gives the word "minimum" and the crop "corn"; the word then decides between
    // "can be grown" and "must be grown".
    const std::string w = lastWord(name, &cropName);
    t = "1.  What is the " + w + " number of acres of " + cropName +
        (w == "maximum" ? " that can be grown?" : " that must be grown?");
    if (solution) t += kAnswer + Trim2(rhs) + " acres";
    if (row != 5) {
      t += B + " " + B + "2.  How many acres of " + cropName + " will be grown?";
      if (solution)
        t += B + "     Answer:  the sum of the acres of all " + cropName + " planted" + B +
             "which can be found using the formula:" + B + "     acres of " + cropName +
             " in red clay  +  acres of " + cropName + " in sandy loam" + B + "which becomes" + B +
             "     " + joinLetters(p, row);
    }
    if (solution)
      t += B + " " + B + "Therefore, the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + "     " + theRow(p, row);
    return t;
  }
  if (kind == 5) {
    t = "1.  How many hours of " + name + " are available?";
    if (solution) t += kAnswer + Trim2(rhs) + " hrs.";
    // Row 8 is the sandy loam cultivation row and row 7 the red clay one, as MakeCropModel adds
    // them. Moving either row breaks this test without any error.
    const bool sandy = row == 8;
    static constexpr const char* kCrops[] = {"wheat", "corn", "cotton"};
    for (int c = 0; c < (sandy ? 3 : 2); ++c) {
      // Sandy loam has wheat, corn and cotton in slots 2 to 4, red clay only wheat and corn in
      // slots 0 and 1. So c = 2 on sandy loam reads slot 4, cotton.
      const int slot = sandy ? 2 + c : c;
      t += B + " " + B + std::to_string(c + 2) + ".  How many hours of " + name +
           " will be used to plant one acre of " + kCrops[c] + "?";
      if (solution)
        t += kAnswer + Trim2(coef(p, row, slot)) + " hrs." + B +
             "The number of hours to plant all the acres can be found using the formula:" + B +
             "     hours of cultivation needed per acre of " + kCrops[c] + "  x  acres used" + B +
             "which becomes:" + B + "     " + Trim2(coef(p, row, slot)) + letter(slot);
    }
    if (solution)
      t += B + " " + B + "Therefore, the formulation of the " + phrase(p, row) +
           " constraint should be:" + B + "     " + theRow(p, row);
    return t;
  }
  return kNoInformation;
}

}  // namespace

// The problem and the number have to belong together, since each writer relies on the row order
// and kinds of its own model. Furniture and figurine need no bank because their texts use nothing
// beyond the problem.
std::string ExplainRow(const ProblemBank& bank, const LpProblem& problem, int number, int row,
                       int level) {
  // Levels below 2 give the questions alone; from 2 upwards the same questions come with answers,
  // arithmetic and the finished row.
  const bool solution = level >= 2;
  switch (number) {
    case 3:
      return printing(bank, problem, row, solution);
    case 4:
      return furniture(problem, row, solution);
    case 5:
      return figurine(problem, row, solution);
    case 6:
      return feedMix(bank, problem, row, solution);
    case 7:
      return cropRow(bank, problem, row, solution);
    default:
      return "";
  }
}

}  // namespace optimize2
