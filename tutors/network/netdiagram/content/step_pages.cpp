/*
 * Prints the hints and solutions for the steps of a precedence problem, with wording and sums
 * worked out from the problem's activities and paths. The printing functions that take a problem
 * reset the surface first and stop there if it is null; otherwise the step number picks the text.
 * Hints draw their small networks directly, while solutions pass the larger pictures to the box
 * hook. The path helpers work with indices into the problem's paths, so the listing, the choice of
 * the longest path and the red marking refer to the same entries.
 */
#include "tutors/network/netdiagram/content/step_pages.h"

#include <algorithm>
#include <initializer_list>

#include "shell/pages/page_printers.h"
#include "tutors/network/netdiagram/content/page_kit.h"

namespace netdiagram::content {

using shell::PageSurface;

namespace {

constexpr const char* kCourier = "Courier New";
constexpr const char* kSans = "MS Sans Serif";

void title(PageSurface& page, const char* text) { Heading(page, text, 12, true); }

// A path's letters in Courier New with "-" between them, at x; the font
// goes back to "MS Sans Serif".
void pathLetters(PageSurface& page, double x, const std::string& letters) {
  // The face is set first, as the letters are to be printed in it; size, weight and ink stay as
  // the caller left them, which is how a solution row gets its red.
  page.FontName(kCourier);
  page.X(x);
  page.Print(Joined(letters, "-"));
  page.FontName(kSans);
}

// A hint's small network: its arrows, then its nodes over their ends.
struct SketchArc {
  std::string label;
  double x1, y1, x2, y2;
};
struct SketchNode {
  const char* label;
  double x, y;
};
void drawSketch(PageSurface& page, std::initializer_list<SketchArc> arcs,
                std::initializer_list<SketchNode> nodes) {
  for (const SketchArc& a : arcs) DrawExampleActivity(page, a.label, a.x1, a.y1, a.x2, a.y2);
  for (const SketchNode& n : nodes) DrawExampleNode(page, n.label, n.x, n.y);
  // Drawing a node leaves bold off, but the hints are set in bold, so it is switched on again
  // here.
  Body(page, true);
}

// The cast drops any fraction. The index is not checked here or in letters, so callers have to
// stay below paths.count.
int pathLength(const PrecedenceProblem& p, int k) {
  return static_cast<int>(p.paths.times[static_cast<std::size_t>(k)]);
}

const std::string& letters(const PrecedenceProblem& p, int k) {
  return p.paths.letters[static_cast<std::size_t>(k)];
}

}  // namespace

// With a top of 170 and YFactor 1 the box stays at 170 while the text ends at 166 or above; if the
// text ends at 180 the box moves down to 184.
double BoxTop(const PageSurface& page, double top) {
  return std::max(top * page.YF(), page.Y() + 4 * page.YF());
}

// Takes the first letter of what activity 1 precedes, so "c, d" gives "c". An empty entry gives an
// empty string, which callers have to expect.
std::string HeadLetter(const PrecedenceProblem& problem) {
  const std::string precedes = ProblemPrecedes(problem, 1);
  return precedes.empty() ? std::string() : precedes.substr(0, 1);
}

// Lists the letters that come before the head letter, on the rule that activities are lettered in
// order and those without predecessors come first. For "d" the count is 3 and the loop gives "a,
// ", "b" and " and c ", so the sentence can go on after the closing blank. A count of 1 gives just
// "a ".
std::string StartActivityList(const PrecedenceProblem& problem) {
  const std::string head = HeadLetter(problem);
  if (head.empty()) return {};
  if (head == "c") return "a and b";
  const int count = std::max(0, head[0] - 'a');
  std::string list;
  for (int i = 0; i < count; ++i) {
    const char letter = static_cast<char>('a' + i);
    if (i < count - 2)
      list += std::string(1, letter) + ", ";
    else if (i == count - 2)
      list += std::string(1, letter);
    else
      list += std::string(count > 1 ? " and " : "") + letter + " ";
  }
  return list;
}

// Leaves out a path whose letters match those of the path just before it. Only neighbours are
// compared, so abf, abf, acg gives 0 and 2, while abf, acg, abf keeps all three.
std::vector<int> ListedPaths(const PrecedenceProblem& problem) {
  std::vector<int> out;
  for (int k = 0; k < problem.paths.count; ++k)
    if (k == 0 || !network::SameName(letters(problem, k), letters(problem, k - 1)))
      out.push_back(k);
  return out;
}

// A later path has to be strictly longer to win, so lengths 35, 29, 35 give index 0. Without paths
// the result is -1, which callers test before using it as an index.
int LongestListedPath(const PrecedenceProblem& problem) {
  int best = -1;
  for (int k = 0; k < problem.paths.count; ++k)
    if (best < 0 || pathLength(problem, k) > pathLength(problem, best)) best = k;
  return best;
}

// The second test lets several paths be red when they tie at the project's length.
bool SolutionPathInRed(const PrecedenceProblem& problem, int k) {
  return k == LongestListedPath(problem) || pathLength(problem, k) == problem.projectLength;
}

// Looks up one activity per letter: "abf" with durations 15, 12 and 8 gives "15 + 12 + 8". An
// empty path gives an empty string.
std::string DurationSum(const PrecedenceProblem& problem, const std::string& path) {
  std::string out;
  for (char c : path) {
    if (!out.empty()) out += " + ";
    out += std::to_string(ProblemDuration(problem, std::string(1, c)));
  }
  return out;
}

// ---------------------------------------------------------------- hints

void PrintHintOne(PageSurface& page, const PageInputs& in, const PageHooks&) {
  // The reset comes before the null test, so without a problem the page still starts from a known
  // font and position.
  Body(page, true);
  page.MoveTo(0, 0);
  if (in.problem == nullptr) return;
  const PrecedenceProblem& p = *in.problem;
  const double xf = page.XF(), yf = page.YF();
  if (in.step == 1) {
    Blank(page);
    title(page, "Precedence Diagram");
    Col(page, 5, "All network diagrams begin with node 1 and any activity");
    Col(page, 5, "which has no predecessors originates at node 1.  From ");
    ColPart(page, 5, "the table given in the problem, we find that ");
    Part(page, StartActivityList(p), kLightRed);
    page.EndLine();
    Col(page, 5, "do not have any predecessors.  Thus, we should begin the");
    Col(page, 5, "precedence diagram as shown below.");
    Blank(page, 7);
    // Node 1 takes its y from where the text ended, while the upper nodes use fixed heights from
    // the top of the page.
    const double y = page.Y();
    Blank(page);
    // A head letter of "c" means that "a" and "b" alone start at node 1; otherwise three arrows
    // leave it.
    if (HeadLetter(p) == "c")
      drawSketch(page,
                 {{"a", 55 * xf, y, 115 * xf, 200 * yf}, {"b", 55 * xf, y, 115 * xf, 300 * yf}},
                 {{"1", 50 * xf, y}, {"2", 120 * xf, 200 * yf}, {"3", 120 * xf, 300 * yf}});
    else
      drawSketch(page,
                 {{"a", 50 * xf, y, 120 * xf, 200 * yf},
                  {"b", 55 * xf, y, 115 * xf, y},
                  {"c", 55 * xf, y, 115 * xf, y + 50 * yf}},
                 {{"1", 50 * xf, y},
                  {"2", 120 * xf, 200 * yf},
                  {"3", 120 * xf, y},
                  {"4", 120 * xf, y + 50 * yf}});
  } else if (in.step == 2) {
    Blank(page);
    title(page, "Critical Path");
    Col(page, 5, "To find the critical path, you must calculate the length of all");
    Col(page, 5, "paths in the precedence diagram.  Calculate the length of each path");
    Col(page, 5, "by summing the expected completion times of the activities on the path.");
    Col(page, 5, "The path with the longest time is called the critical path.  ");
    Blank(page);
    Col(page, 5, "One possible path and its associated length is shown below.");
    Blank(page);
    page.Tab(5);
    // Kept so that the path's letters start exactly under the word "Path".
    const double x = page.X();
    page.Print("Path");
    ColPart(page, 23, "Length");
    page.EndLine();
    // A problem without paths shows just the headings, as index 0 would not exist.
    if (p.paths.count > 0) {
      pathLetters(page, x, letters(p, 0));
      ColPart(page, 20, DurationSum(p, letters(p, 0)) + " = " + std::to_string(pathLength(p, 0)));
      page.EndLine();
    }
  }
}

void PrintHintTwo(PageSurface& page, const PageInputs& in, const PageHooks&) {
  Body(page, true);
  page.MoveTo(0, 0);
  if (in.problem == nullptr) return;
  const PrecedenceProblem& p = *in.problem;
  const double xf = page.XF(), yf = page.YF();
  if (in.step == 1) {
    const std::string head = HeadLetter(p);
    Blank(page);
    title(page, "Precedence Diagram");
    Blank(page);
    ColPart(page, 5, "From the table given in the problem, we find that activity ");
    Part(page, "a precedes " + head, kLightRed);
    page.PrintLine(".");
    Blank(page, 6);
    page.Y(page.Y() + 20 * yf);
    const double y = page.Y();
    // The head activity continues from node 2, where "a" ends. Its end node is 4 when two arrows
    // leave node 1 and 5 when three do.
    if (head == "c")
      drawSketch(page,
                 {{"a", 50 * xf, y, 115 * xf, 150 * yf},
                  {head, 125 * xf, 150 * yf, 185 * xf, 150 * yf},
                  {"b", 53 * xf, y, 115 * xf, 250 * yf}},
                 {{"1", 50 * xf, y},
                  {"2", 120 * xf, 150 * yf},
                  {"4", 190 * xf, 150 * yf},
                  {"3", 120 * xf, 250 * yf}});
    else
      drawSketch(page,
                 {{"a", 55 * xf, y, 115 * xf, 140 * yf},
                  {head, 125 * xf, 140 * yf, 185 * xf, 140 * yf},
                  {"b", 55 * xf, y, 115 * xf, y},
                  {"c", 55 * xf, y, 115 * xf, y + 70 * yf}},
                 {{"1", 50 * xf, y},
                  {"2", 120 * xf, 140 * yf},
                  {"5", 190 * xf, 140 * yf},
                  {"3", 120 * xf, y},
                  {"4", 120 * xf, y + 70 * yf}});
  } else if (in.step == 2) {
    Blank(page);
    title(page, "Critical Path");
    Blank(page);
    Col(page, 5, "All possible paths and their associated lengths are shown below:");
    Blank(page);
    page.Tab(5);
    const double x = page.X();
    // Sums of different lengths end at this x and the results begin there, so the equals signs
    // line up in a proportional font.
    const double right = 240 * xf;
    page.Print("Path");
    page.X(right - page.TW("Length"));
    page.PrintLine("Length");
    for (int k : ListedPaths(p)) {
      pathLetters(page, x, letters(p, k));
      const std::string sum = DurationSum(p, letters(p, k));
      page.X(right - page.TW(sum));
      page.Print(sum);
      page.X(right);
      page.PrintLine(" = " + std::to_string(pathLength(p, k)));
    }
  }
}

void PrintStepThreeHint(PageSurface& page) {
  Body(page, true);
  page.MoveTo(0, 0);
  Blank(page, 2);
  title(page, "Length of the Critical Path");
  Col(page, 5, "To find the length of the critical path, sum the expected times of the");
  Col(page, 5, "activities on the critical path.");
}

// ---------------------------------------------------------------- solutions

void PrintSolution(PageSurface& page, const PageInputs& in, const PageHooks& hooks) {
  // Handed over before anything is touched, as PrintLengthSolution does its own reset.
  if (in.step == 3) {
    PrintLengthSolution(page, in, hooks);
    return;
  }
  Body(page, !page.At(1.05f));
  page.MoveTo(0, 0);
  if (in.problem == nullptr) return;
  const PrecedenceProblem& p = *in.problem;
  const double xf = page.XF(), yf = page.YF();
  const double boxLeft = page.Width() / 4.0;
  if (in.step == 1) {
    Blank(page);
    page.Tab(8);
    page.Underline(true);
    page.PrintLine("Precedence Diagram");
    page.Underline(false);
    // The hook may be unset, so it is tested before the call; the text is printed either way.
    if (hooks.box) hooks.box({BoxPicture::GivenNetwork, boxLeft, 50 * yf, {}});
    return;
  }
  if (in.step != 2) return;
  page.Tab(7);
  page.Underline(true);
  page.PrintLine("Critical Path (activities in red)");
  page.Underline(false);
  const int longest = LongestListedPath(p);
  page.Tab(8);
  const double x = page.X();
  page.Print("Path");
  page.X(350 * xf - page.TW("Length"));
  page.PrintLine("Length");
  for (int k : ListedPaths(p)) {
    // Set for each row, because a red row would otherwise colour the ones below it.
    page.Color(shell::PaletteColor(SolutionPathInRed(p, k) ? kLightRed : kBlack));
    pathLetters(page, x, letters(p, k));
    page.FontName("Ms Sans serif");
    const std::string sum = DurationSum(p, letters(p, k));
    page.X(340 * xf - page.TW(sum));
    page.Print(sum);
    page.X(340 * xf);
    page.PrintLine(" = " + std::to_string(pathLength(p, k)));
    page.FontName(kSans);
  }
  // The last row may have been red, and the sentence below starts in black.
  Ink(page, kBlack);
  if (longest >= 0) {
    ColPart(page, 6, "Since ");
    // The line's y is kept because the path is printed slightly lower at 1.6; the rest of the
    // sentence then returns to the original height.
    const double y = page.Y();
    page.FontName(kCourier);
    if (page.At(1.6f)) page.Y(y + 1.5);
    Part(page, Joined(letters(p, longest), "-"), kLightRed);
    page.Y(y);
    page.FontName("ms sans serif");
    page.PrintLine(" has the longest length, it is the critical path.");
    page.FontName(kSans);
  }
  // Comes after the text, since BoxTop reads the current position and a long list of paths has to
  // push the picture down.
  if (hooks.box) hooks.box({BoxPicture::CriticalPath, boxLeft, BoxTop(page, 170), {}});
}

void PrintLengthSolution(PageSurface& page, const PageInputs& in, const PageHooks& hooks) {
  Body(page, !page.At(1.05f));
  page.MoveTo(0, 0);
  if (in.problem == nullptr) return;
  const PrecedenceProblem& p = *in.problem;
  Blank(page);
  page.Tab(2);
  page.Underline(true);
  page.PrintLine("Length of the Critical Path");
  page.Underline(false);
  const int longest = LongestListedPath(p);
  if (longest >= 0) {
    const std::string& path = letters(p, longest);
    ColPart(page, 2, "The critical path is ");
    page.Tab(32);
    page.FontName(kCourier);
    // Measured in Courier New, where characters are equally wide. One cell is a letter with the
    // joint after it, six characters, so letter i of the path starts at x + i * cell.
    const double cell = page.TW("a  -  ");
    const double letter = page.TW("a");
    const std::string total = "  = " + std::to_string(pathLength(p, longest));
    const double width = static_cast<double>(path.size() - 1) * cell + letter + page.TW(total);
    // Column 32, or as far left as a long path needs to end inside the window.
    const double x = std::min(page.X(), page.Width() - 2 - width);
    page.X(x);
    page.PrintLine(Joined(path, "  -  "));
    page.FontName(kSans);
    ColPart(page, 2, "Length of the critical path is ");
    page.FontName(kCourier);
    Ink(page, kLightRed);
    for (std::size_t i = 0; i < path.size(); ++i) {
      const std::string d = std::to_string(ProblemDuration(p, std::string(1, path[i])));
      // Durations are set against the right edge of their letter. With x 200, a cell of 48 and a
      // letter of 8, the second one ends at 256, so "12" starts at 240 and reaches into the blanks
      // before it.
      const double right = x + static_cast<double>(i) * cell + letter;
      page.X(right - page.TW(d));
      page.Print(d);
      if (i + 1 < path.size()) page.Print("  +  ");
    }
    page.PrintLine(total);
    Ink(page, kBlack);
    page.FontName(kSans);
  }
  page.Bold(false);
  // As in PrintSolution, the box is placed last so that BoxTop sees where the text ended.
  if (hooks.box) hooks.box({BoxPicture::CriticalPath, -1, BoxTop(page, 150), {}});
}

}  // namespace netdiagram::content
