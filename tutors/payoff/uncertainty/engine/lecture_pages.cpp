// The lecture's 25 pages. The running text follows the chapters: the three
// decision environments, then each criterion's definition, the refinery
// example with its payoff table, and its questions worked step by step.
#include "tutors/payoff/uncertainty/engine/lecture_pages.h"

namespace uncertainty {

// The file's own helpers (the engine's sources compile together).
namespace lecture_text {
namespace {

using Piece = shell::TextRun;

// These builders take their string by value and move it into the run, so literals and joined
// strings both work. Only Bl and Rd pass an ink colour.
Piece T(std::string s) { return shell::Run(std::move(s)); }
Piece Bl(std::string s) { return shell::Run(std::move(s), InkColour(Ink::Blue)); }
Piece Rd(std::string s) { return shell::Run(std::move(s), InkColour(Ink::Red)); }
Piece H(std::string s) { return Banner(std::move(s)); }
// The comma is a run of its own, so a sentence is cut around it and the piece after it brings its
// own leading blank, as in " risk and".
Piece C() { return LiftedComma(); }

// The gap is the space before the line, 250 unless the caller gives another; question() may
// overwrite it.
PageLine L(shell::TextRuns pieces, double gap = 250) { return {std::move(pieces), gap}; }

const std::vector<std::string> kNames = {"Small Refinery", "Large Refinery", "Very Large Refinery"};
// Rows follow kNames, and columns run High, Moderate, Low. The cells are finished strings from
// which nothing is calculated, so a changed payoff must also be carried into kRegrets, the reveal
// lists, the result columns and the answers in the text.
const std::vector<std::vector<std::string>> kPayoffs = {
    {"$65*", "$45", "$-4"}, {"$78", "$61", "$-8"}, {"$85", "$65", "$-20"}};
// Each cell is the column's best payoff less the cell's own. The bests are 85, 65 and -4, so the
// very large refinery's low-demand regret is -4 - (-20) = 16.
const std::vector<std::vector<std::string>> kRegrets = {
    {"$20*", "$20", "$0"}, {"$7", "$4", "$4"}, {"$0", "$0", "$16"}};

// A definition page: the numbered heading 800 from the top, its lines 250 apart.
TutorPage definition(int number, const std::string& name, std::vector<PageLine> lines,
                     double top = 800) {
  TutorPage p;
  p.top = top;
  p.column = 5;
  // Only the name gets the banner look; the number stays plain text. Page 5 writes "1. Maximax"
  // itself because it shares the page with the Uncertainty heading, so calls here begin with 2.
  p.lines.push_back(L({T(std::to_string(number) + ". "), H(name)}));
  for (PageLine& l : lines) p.lines.push_back(std::move(l));
  return p;
}

// The example's statement (pages 6, 11, 16 and 21) over its payoff table.
LecturePage example(const std::string& criterion) {
  LecturePage lp;
  TutorPage& p = lp.page;
  p.top = 300;
  p.column = 4;
  p.lines = {L({H("Example:")}),
             L({T("For the past three years the demand for fuel has been rising.  A private")}),
             L({T("organization is considering building a small refinery"), C(),
                T(" a large refinery or a")}),
             L({T("very large refinery.  The profits of each alternative under three levels of")}),
             L({T("market demand are given in the following table.  Evaluate the alternatives")}),
             L({T("using the " + criterion + ".")})};
  // The table is the same on all four example pages; the criterion changes only the last line of
  // the text above it.
  lp.table.kind = RuledTable::Kind::Payoff;
  lp.table.title = "Profits under different levels of market demand";
  lp.table.values = kPayoffs;
  return lp;
}

// A question page: "Question n" at 300, the question, "Solution:" and its lines.
TutorPage question(int number, std::vector<std::string> asked, std::vector<PageLine> solution,
                   double solutionGap = 250) {
  TutorPage p;
  p.top = 300;
  p.column = 4;
  // asked must hold at least one string, since the first shares the line with the question number;
  // further strings become lines of their own.
  p.lines.push_back(
      L({Bl("Question " + std::to_string(number)), T((number == 1 ? ":   " : ":  ") + asked[0])}));
  for (std::size_t i = 1; i < asked.size(); ++i) p.lines.push_back(L({T(asked[i])}));
  p.lines.push_back(L({T("Solution:")}, 300));
  for (std::size_t i = 0; i < solution.size(); ++i) {
    // The first solution line keeps the gap it came with, and later ones take solutionGap whatever
    // L() gave them. Two default lines with a solutionGap of 300 end up at 250 and 300; a single
    // line is not affected.
    if (i > 0) solution[i].gapBefore = solutionGap;
    p.lines.push_back(std::move(solution[i]));
  }
  return p;
}

// The example grid of a question-1 page: the payoffs (or the regrets) with
// "?" in the result column that the reveal button fills.
ExampleGrid exampleGrid(const std::string& heading,
                        const std::vector<std::vector<std::string>>& cells,
                        std::vector<std::string> reveal) {
  ExampleGrid g;
  g.shown = true;
  std::vector<GridCell> head = {{"Alternatives"}, {"High"}, {"Moderate"}, {"Low"}};
  // An empty heading means a grid without a result column: four cells in each row instead of five,
  // and no "?" to reveal. Page 22 uses this for the bare regrets.
  if (!heading.empty()) head.push_back({heading, Ink::Red});
  g.rows.push_back(head);
  for (std::size_t a = 0; a < kNames.size(); ++a) {
    std::vector<GridCell> row = {{kNames[a]}};
    // cells needs a row for each entry of kNames, in the same order.
    for (const std::string& c : cells[a]) row.push_back({c});
    if (!heading.empty()) row.push_back({"?"});
    g.rows.push_back(row);
  }
  // The caption suits payoffs; the regret pages replace it after the call.
  g.caption = "Profits under different levels of market demand";
  // One text per alternative from top to bottom, matching the "?" cells, or an empty list when
  // there are none.
  g.reveal = std::move(reveal);
  return g;
}

// The criterion table of pages 8, 9, 13, 14, 18, 19, 24 and 25.
RuledTable criterionTable(const std::string& heading, const std::vector<std::string>& results,
                          int chosen, const std::string& redValue, bool regrets, int blanks) {
  RuledTable t;
  t.kind = RuledTable::Kind::Criterion;
  // blanks pads only the regret title, shifting "Regrets" to the right; the payoff title ignores
  // it, and those pages pass 0.
  t.title = regrets ? std::string(static_cast<std::size_t>(blanks), ' ') + "Regrets"
                    : "Profits under different levels of market demand";
  t.resultHeading = heading;
  const auto& cells = regrets ? kRegrets : kPayoffs;
  for (std::size_t a = 0; a < 3; ++a) {
    std::vector<std::string> row = cells[a];
    // The result becomes the fourth cell: on page 8 the last row reads $85, $65, $-20, $85.
    // results must therefore hold three entries.
    row.push_back(results[a]);
    t.values.push_back(row);
  }
  // chosen counts alternatives from 1, and the pages that ask for the criterion's value instead of
  // the alternative pass 0. redValue is spelled exactly like one of the results.
  t.chosen = chosen;
  t.redValue = redValue;
  return t;
}

// n runs through all chapters without a break: 1 to 4 introduction, 5 to 9 uncertainty and
// maximax, 10 to 14 maximin, 15 to 19 maximum average, 20 to 25 minimax regret. LectureChapters()
// holds the matching page counts, so a page added here must be counted there too.
LecturePage page(int n) {
  LecturePage lp;
  TutorPage& p = lp.page;
  // A default for pages that fill p line by line. Assigning the result of definition() or
  // question() to p replaces the whole page, this column included.
  p.column = 4;
  switch (n) {
    case 1:
      p.top = 800;
      p.column = 5;
      p.lines = {
          L({H("Decision Making")}),
          L({T("The decision environment has three possible states:  certainty"), C(),
             T(" risk and")}),
          L({T("uncertainty.  They differ in how much is known about the outcome of an")}),
          L({T("alternative.")}),
          L({H("Certainty")}, 600),
          L({T("In this environment the outcome of every alternative is known.  In")}),
          L({T("everyday life there is only one experience that is certain:  every one of")}),
          L({T("us will die some day.")})};
      break;
    case 2:
      p.top = 500;
      p.column = 5;
      p.lines = {
          L({H("Near Certainty")}),
          L({T("Some decision states are almost certain.  Money deposited in a bank for")}),
          L({T("90 days is an example:  the bank's deposits are insured by the FDIC"), C()}),
          L({T("the FDIC would be funded by the government"), C(), T(" and if the government")}),
          L({T("fails"), C(), T(" money is worthless anyway.  Any investment that is fully")}),
          L({T("guaranteed by the U.S. government can be counted as certain.")})};
      break;
    case 3:
      p.top = 400;
      // The amounts are simple interest for a quarter of a year: 10,000 at 12% earns 300 and at 6%
      // earns 150. Blanks inside the strings line up the columns, so a reworded alternative needs
      // its blanks adjusted.
      p.lines = {
          L({T("Consider different investment alternatives.")}),
          L({Bl("Alternatives"), T("                                                  "),
             Bl("Outcome in 90 days")},
            400),
          L({T("Alternative 1:  a 90-day treasury bill for $10,000 at 12%          $10,300")}, 300),
          L({T("Alternative 2:  $10,000 in a savings account at 6% interest      $10,150")}),
          L({T("Alternative 3:  $10,000 in a checking account, no interest        $10,000")}),
          L({T("These are as close to certainty as the \"real world\" allows:  they are")}, 400),
          L({T("backed by the government directly (treasury bills) or through the FDIC.")}),
          L({T("In this environment one chooses the largest outcome.  The world of")}),
          L({T("\"near certainty\" is very small.")})};
      break;
    case 4:
      p.top = 400;
      // This table is made of text lines, not a RuledTable, so its columns too depend on the
      // blanks in each string.
      p.lines = {
          L({H("Risk")}),
          L({T("In this environment the decision maker knows the probability of each")}),
          L({T("outcome.  A manager with excess demand chooses between expanding the")}),
          L({T("plant and subcontracting while demand may be high, medium or low:")}),
          L({Bl("Alternatives"), T("          "), Bl("High (.3)"), T("        "), Bl("Medium (.5)"),
             T("        "), Bl("Low (.2)")},
            400),
          L({T("Expand Plant              $13.4*              $8.9               $(2.1) loss")},
            400),
          L({T("Subcontract                $9.8                  $6.3               $4.8")}, 400),
          L({T("(* Value in dollar millions)")}, 400),
          L({T("A problem under risk is harder than one under certainty; it is treated")}, 400),
          L({T("in another module.")})};
      break;
    case 5:
      p.top = 300;
      p.column = 5;
      p.lines = {
          L({H("Uncertainty")}),
          L({T("In this environment the probabilities of the states of nature are")}, 400),
          L({T("unknown.  Four methods of deciding under uncertainty are taught:  the")}, 300),
          L({T("maximax, the maximin, the maximum average and the minimax regret")}, 300),
          L({T("criterion.")}, 300),
          L({T("1. "), H("Maximax")}, 500),
          L({T("The alternative with the largest maximum payoff is chosen:  find the")}, 300),
          L({T("maximum payoff of each alternative and choose the largest of them.  It")}, 300),
          L({T("looks only at the best payoffs; it is the \"optimistic\" method.")}, 300)};
      break;
    case 6:
      // The example pages return their own LecturePage, so nothing set on lp above reaches them.
      return example("Maximax criterion");
    case 7:
      p = question(1, {"Determine the maximum possible profits of each alternative."},
                   {L({T("Find the maximum value in each row.")})}, 300);
      // The largest payoff of each row, which here is the High column.
      lp.grid = exampleGrid("Maximum", kPayoffs, {"$65", "$78", "$85"});
      break;
    case 8:
    case 9:
      p = n == 8
              ? question(2,
                         {"Which alternative should be built if the maximax criterion is", "used?"},
                         {L({T("The very large refinery"), C(),
                             T(" which has the largest possible profit.")})})
              : question(3, {"What is the maximax value?"},
                         {L({T("The largest profit in the maximum column.")})});
      // Both pages show the same table. Page 8 asks for the alternative and marks row 3; page 9
      // asks for the value and marks no row.
      lp.table = criterionTable("Maximum", {"$65", "$78", "$85"}, n == 8 ? 3 : 0, "$85", false, 0);
      break;
    case 10:
      p = definition(
          2, "Maximin",
          {L({T("A worst-case analysis:  the alternative whose minimum payoff is the")}),
           L({T("largest is chosen.  Find the minimum payoff of each alternative and")}, 300),
           L({T("choose the largest of them.  It only reduces the possible loss; it is")}, 300),
           L({T("the \"pessimistic\" method.")}, 300)});
      break;
    case 11:
      return example("Maximin criterion");
    case 12:
      p = question(1, {"Determine the minimum possible profits of each alternative."},
                   {L({T("Find the minimum value in each row.")})}, 300);
      // The smallest payoff of each row, here the Low column. The largest of them is -4, which
      // makes the small refinery the maximin choice.
      lp.grid = exampleGrid("Minimum", kPayoffs, {"$-4", "$-8", "$-20"});
      break;
    case 13:
    case 14:
      p = n == 13
              ? question(2,
                         {"Which alternative should be built if the maximin criterion is", "used?"},
                         {L({T("The small refinery"), C(),
                             T(" which has the largest minimum profit.")})})
              : question(3, {"What is the maximin value?"},
                         {L({T("The largest profit in the minimum column.")})});
      lp.table =
          criterionTable("Minimum", {"$-4", "$-8", "$-20"}, n == 13 ? 1 : 0, "$-4", false, 0);
      break;
    case 15:
      p = definition(
          3, "Maximum Average",
          {L({T("Average the payoffs of each alternative over all the states of nature")}),
           L({T("and choose the alternative with the largest average.  It treats all")}),
           L({T("states as equally likely; it is the \"equally likely method\".")})});
      break;
    case 16:
      return example("Maximum Average criterion");
    case 17:
      p = question(1, {"Determine the average profits of each alternative."},
                   {L({T("Calculate the average of the profits in each row.")})}, 300);
      // The row sums are 106, 131 and 130; divided by 3 they give 35.33, 43.67 and 43.33.
      lp.grid = exampleGrid("Average", kPayoffs, {"$35.33", "$43.67", "$43.33"});
      break;
    case 18:
    case 19:
      p = n == 18 ? question(2,
                             {"Which alternative should be built if the maximum average",
                              "criterion is used?"},
                             {L({T("The large refinery"), C(),
                                 T(" which has the largest average profit.")})})
                  : question(3, {"What is the maximum average value?"},
                             {L({T("The largest value in the average column.")})});
      // The averages appear here with one decimal, and redValue follows that spelling: "$43.7",
      // not the "$43.67" of page 17. The large refinery leads by only a third, which one decimal
      // still shows.
      lp.table = criterionTable("Average", {"$35.3", "$43.7", "$43.3"}, n == 18 ? 2 : 0, "$43.7",
                                false, 0);
      break;
    case 20:
      p = definition(
          4, "Minimax Regret",
          {L({T("Regret is the difference between a payoff and the highest payoff of")}),
           L({T("its state of nature.  A regret table is prepared for all alternatives")}),
           L({T("and states.  The maximum regret of each alternative is found and the")}),
           L({T("alternative with the smallest maximum regret is chosen.")})},
          650);
      break;
    case 21:
      return example("Minimax regret criterion");
    case 22:
      p = question(1, {"Determine the regrets and enter the values in the regret table."},
                   {L({T("Subtract each profit from the largest profit of its column.")})});
      // Written out instead of using kRegrets because the first cell shows its subtraction as a
      // worked example; the other values must stay equal to that table.
      lp.grid = exampleGrid(
          "", {{"$(85 - 65)=$20", "$20*", "$0"}, {"$7", "$4", "$4"}, {"$0", "$0", "$16"}}, {});
      // Has to follow exampleGrid(), which sets the payoff caption.
      lp.grid.caption = "Regrets";
      // Its wide first regret column makes the grid nearly as wide as the
      // tutor window: it starts near the window's left edge.
      lp.grid.left = 400;
      lp.grid.top = 2400;
      lp.grid.valueWidth = 12;
      break;
    case 23:
      p = question(2, {"Determine the maximum regrets for each alternative."},
                   {L({T("Find the maximum value in each row.")})}, 300);
      // The row maxima of kRegrets: 20 from 20, 20, 0; 7 from 7, 4, 4; 16 from 0, 0, 16. The
      // smallest, 7, selects the large refinery on page 24.
      lp.grid = exampleGrid("Maximum", kRegrets, {"$20", "$7", "$16"});
      lp.grid.caption = "Regrets";
      break;
    case 24:
    case 25:
      p = n == 24 ? question(3,
                             {"Which alternative should be built if the minimax regret",
                              "criterion is used?"},
                             {L({T("Building a "), Rd("large refinery "),
                                 T("has the minimax regret value.")})})
                  : question(4, {"What is the minimum regret value?"},
                             {L({T("The smallest regret in the Maximum column is the minimax")}),
                              L({T("regret value.")})});
      lp.table = criterionTable("Maximum", {"$20", "$7", "$16"}, n == 24 ? 2 : 0, "$7", true,
                                n == 24 ? 27 : 33);
      break;
    default:
      // A number outside 1 to 25 gives an empty page, and LectureCaption gives it an empty
      // caption.
      return {};
  }
  return lp;
}

}  // namespace
}  // namespace lecture_text

const std::vector<LectureChapter>& LectureChapters() {
  // Built once at the first call and kept until the program ends, so the returned reference stays
  // valid. The order and the page counts place each chapter in the lecture's numbering and add up
  // to 25.
  static const std::vector<LectureChapter> chapters = {
      {"mnuintro", "&Introduction", "Introduction", 4},
      {"mnucer", "&Uncertainty", "Uncertainty", 5},
      {"mnumaxmin", "&Maximin", "Maximin", 5},
      {"mnumaxav", "Maximum &Average", "Maximum Average", 5},
      {"mnureg", "Minimax &Regret", "Minimax Regret", 6}};
  return chapters;
}

std::string LectureCaption(int number) {
  // first is the number of the current chapter's opening page. For 12 it moves from 1 to 5 to 10;
  // 12 is below 15, so item is 3 and the caption "Maximin--Page 3". Page 10 has item 1 and becomes
  // "Maximin--Definition".
  int first = 1;
  for (const LectureChapter& c : LectureChapters()) {
    if (number < first + c.pages) {
      const int item = number - first + 1;
      // Can only hold in the first chapter, for numbers below 1; later chapters are reached only
      // once the number has passed the earlier ones.
      if (number < first) return {};
      // The introduction opens without a definition, so its first page is numbered like the rest.
      // The std::string makes this a comparison of characters.
      if (c.title == std::string("Introduction"))
        return std::string(c.title) + "--Page " + std::to_string(item);
      return std::string(c.title) + (item == 1 ? "--Definition" : "--Page " + std::to_string(item));
    }
    first += c.pages;
  }
  return {};
}

LecturePage Lecture(int number) {
  LecturePage lp = lecture_text::page(number);
  // Set last, because page() may replace the whole TutorPage and a caption written earlier would
  // be lost.
  lp.page.caption = LectureCaption(number);
  return lp;
}

}  // namespace uncertainty
