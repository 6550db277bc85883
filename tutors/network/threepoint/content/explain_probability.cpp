// Explain Error for the probabilities: the standard deviation, Z value and
// probability of a path (step 6), with the shaded curves of what the student
// gave and what was asked, and the probability of completion (step 7).
#include <cmath>
#include <string>

#include "platform/forms/language/format.h"
#include "tutors/network/threepoint/content/explain.h"

namespace threepoint::explain {
namespace {

using forms::Format;
using forms::Val;

constexpr forms::Color kMagenta = kLightMagenta;

// Judges the value as it would be shown, rounded to four decimals: 1.00004 becomes 1.0000 and
// passes, while 1.00006 becomes 1.0001 and is refused. True means that a range message has been
// printed, and both callers then return at once so that no second explanation follows it.
bool OutOfRange(float v, ExplainSink& sink) {
  const double shown = Val(Format(v, "#0.0000"));
  if (shown > 1) {
    sink.Blank();
    sink.Line(8, "Probability can never be greater than one.  ");
    sink.Line(8, "Probability always lies between 0 and 1 (inclusive).");
    return true;
  }
  if (shown < 0) {
    sink.Blank();
    sink.Line(8, "Probability can never be negative.  ");
    sink.Line(8, "Probability always lies between 0 and 1 (inclusive).");
    return true;
  }
  return false;
}

// Three lines "...the probability for" / "the graphical representation of" /
// "P(Z < " + z + ")" at a column, then six blank lines.
void CurveCaption(ExplainSink& sink, int column, const std::string& first,
                  const std::string& second, const std::string& z) {
  sink.Line(column, first);
  sink.Line(column, second);
  sink.Line(column, "P(Z < " + z + ")");
  // Each caller asks for its curve right after the caption and passes only an x, so these lines
  // have to bring the print position down first.
  sink.Blank(6);
}

// The right-hand curve: the area asked for, below the path's Z.
void AskedCurve(ExplainSink& sink, double y0, float z, const std::string& zs,
                const std::string& first, const std::string& second) {
  // Going back to y0 puts this caption beside the one already printed at column 5; without it the
  // right-hand caption would start below the left-hand one.
  sink.SetY(y0);
  CurveCaption(sink, 40, first, second, zs);
  // Colours, bounds and labels each run from left to right. The area from -4 up to z is shaded and
  // labelled with a question mark, because its size is what the student has to find.
  sink.Curve(300 * sink.XFactor(), kMagenta, kMagenta, kWhite, -4, z, "0", "?", "0");
}

}  // namespace

// Parts 1 and 2 print a fixed reminder with the path's figures. Part 3 narrows the mistake down in
// order: a value outside 0 to 1, then the probability of the mirrored Z, then any other
// probability, which is turned back into a Z. Each case returns, so the order decides which text
// wins. Any other part prints no text.
void ExplainPathProbabilityError(const ExplainFacts& f, ExplainSink& sink) {
  // Parts 1 and 2 clear the text and print their own two blank lines, so this pair remains only
  // for part 3.
  sink.Blank(2);
  const PathFacts& path = f.path;
  if (f.part == 1) {
    sink.ClearText();
    sink.Blank(2);
    std::string letters;
    // Testing i + 1 against the size puts a separator after each letter but the last and stays
    // correct for an empty path, where size() - 1 would wrap around.
    for (std::size_t i = 0; i < path.letters.size(); ++i)
      letters += path.letters[i] + std::string(i + 1 < path.letters.size() ? " - " : "");
    sink.Part(5, "The variance of the path, ", kBlack);
    // Column 0 continues the line where the last part ended; a part with a column starts at that
    // column.
    sink.Part(0, letters, kLightRed);
    sink.Part(0, " is " + forms::ShortestText(path.variance) + ".", kBlack);
    sink.EndLine();
    sink.Blank();
    sink.Line(5, "Did you use this value to calculate the standard deviation?  ");
    sink.Line(5, "Take the square root of the variance to obtain the standard deviation.");
    sink.Blank();
    return;
  }
  if (f.part == 2) {
    sink.ClearText();
    sink.Blank(2);
    sink.Part(5, "Z value", kBlack);
    sink.Part(16, "= (Specified Time - Expected Time) / Standard deviation", kBlack);
    sink.EndLine();
    sink.Blank();
    // The mask demands no digit before the decimal point, so a difference that rounds to zero is
    // replaced by a plain "0" below.
    std::string numerator = Format(static_cast<float>(f.specifiedTime) - path.time, "##.000");
    if (Val(numerator) == 0) numerator = "0";
    sink.Line(5, "The numerator of the Z value is " + numerator + ".  Did you get this value?");
    return;
  }
  if (f.part != 3) return;

  const float v = static_cast<float>(Val(f.answerText));
  if (OutOfRange(v, sink)) return;
  const float z = path.z;
  const std::string zs = Format(z, "0.00");
  const std::string absZs = Format(std::fabs(z), "0.00");
  // The complement of the right answer, which by the symmetry of the normal curve is the area
  // below -z. For z = -1.25 the path's probability is 0.1056 and q is "0.8944", the table value
  // for +1.25.
  const std::string q = Format(1 - path.probability, "0.0000");
  const char* need = "You need to find the probability for ";
  const char* needGraph = "the graphical representation of";

  // Both sides are compared as four-decimal text, so an answer counts as the complement when it
  // agrees to the digits shown, with no tolerance to choose.
  if (z < 0 && Format(v, "0.0000") == q) {
    // The area below the positive Z was given.
    sink.Line(5, "You have given the probability for P(Z < " + absZs +
                     ") however, the problem requires that you ");
    sink.Line(5, "determine P(Z < " + zs +
                     ").  Since the normal table contains only positive values for Z, ");
    sink.Line(5, "converting the negative Z value to a positive Z value will require that you ");
    sink.Line(5, "subtract the probability from one.");
    sink.Blank(2);
    // Kept before the left-hand caption prints, so that AskedCurve can start its own caption at
    // the same height.
    const double y0 = sink.CurrentY();
    if (v != 0) {
      CurveCaption(sink, 5, "You have given the probability for",
                   "the graphical representation of ", absZs);
      sink.Curve(30 * sink.XFactor(), kMagenta, kMagenta, kWhite, -4,
                 static_cast<float>(Val(absZs)), "0", Format(v, "#0.0000"), "0");
    }
    AskedCurve(sink, y0, z, zs, need, needGraph);
    return;
  }
  // The mirror case: for z = 1.25 the right answer is 0.8944, and a student who gave 0.1056 found
  // the area below -1.25.
  if (z >= 0 && Format(std::fabs(v), "0.0000") == q) {
    // The area below the negative Z was given.
    sink.Line(5, "You have given the probability for P(Z < -" + absZs +
                     ") however, the problem requires that ");
    sink.Line(5, "you determine P(Z < " + zs + ").");
    sink.Blank();
    const double y0 = sink.CurrentY();
    CurveCaption(sink, 5, "You have given the probability for", "the graphical representation of ",
                 "-" + zs);
    sink.Curve(30 * sink.XFactor(), kMagenta, kMagenta, kWhite, -4, -z, "0", Format(v, "#0.0000"),
               "0");
    AskedCurve(sink, y0, z, zs, need, needGraph);
    return;
  }

  // Any other probability: the Z it stands for against the path's own.
  float zGiven = 0;
  // The lookup is only asked for probabilities above one half. Smaller ones use symmetry: 0.1056
  // is looked up as 0.8944, giving 1.25, and the sign is turned to -1.25. Exactly 0.5, or a
  // missing lookup function, leaves zGiven at 0.
  if (v > 0.5f && f.zForProbability != nullptr) zGiven = f.zForProbability(v);
  if (v < 0.5f && f.zForProbability != nullptr) zGiven = -f.zForProbability(1 - v);
  sink.Blank();
  sink.Part(5,
            "The probability you entered, " + Format(v, "0.0000") + " would indicate a Z-value of ",
            kBlack);
  // Probabilities of exactly 1 and 0 have no finite Z, so a symbol and the limit 4 or -4 are
  // printed in place of the looked-up value.
  if (v == 1) {
    sink.SymbolPart(0, "symbol", 179, kBlack);
    sink.Part(0, " 4", kBlack);
  } else if (v == 0) {
    sink.SymbolPart(0, "symbol", 163, kBlack);
    sink.Part(0, " -4", kBlack);
  } else {
    sink.Part(0, Format(zGiven, "0.00"), kBlack);
  }
  sink.Part(0, ".", kBlack);
  sink.EndLine();
  sink.Blank();
  sink.Line(5, "However, the Z-value for the path \"" + f.itemLabel + "\" is " + zs + ".");
  sink.Blank();
  const double y0 = sink.CurrentY();
  // A given probability of 0 or 1 has no Z to draw a bound at, so those two skip the pair of
  // curves and go on to the single asked-for curve at the end.
  if (v != 0 && v != 1) {
    CurveCaption(sink, 5, "You have given the probability for", "the graphical representation of ",
                 Format(zGiven, "0.00"));
    // The bound is zGiven rounded to two decimals, so the drawn area ends at the same Z that the
    // caption names.
    sink.Curve(30 * sink.XFactor(), kMagenta, kMagenta, kWhite, -4,
               static_cast<float>(Val(Format(zGiven, ".00"))), "0", Format(v, ".0000"), "0");
    AskedCurve(sink, y0, z, zs, "You need to find the probability for",
               "the graphical representation of ");
    sink.Blank(3);
    sink.Part(5, "Note", kLightRed);
    sink.Part(0, ":  ", kBlack);
    // Taken just after the "Note:" label, so that all three lines of the note start at the same x
    // and hang to its right.
    const double x = sink.CurrentX();
    for (const char* line :
         {"When the Z-value for the path is negative, then you must subtract the",
          "probability of the absolute Z-value from 1.0000 to determine the ",
          "probability for the path."}) {
      sink.PartAtX(x, line, kBlack);
      sink.EndLine();
    }
    return;
  }
  sink.Line(5, "You need to find the probability for the graphical representation");
  sink.Line(5, "of P(Z < " + zs + ")");
  sink.Blank(7);
  // A Z of zero or more shades from -4 to z under the middle label. A negative one, such as -1.25,
  // splits the curve at z and 0 instead and shades only the part left of z, so the question mark
  // moves to the left label.
  if (z >= 0)
    sink.Curve(30 * sink.XFactor(), kMagenta, kMagenta, kWhite, -4, z, "0", "?", "0");
  else
    sink.Curve(30 * sink.XFactor(), kMagenta, kWhite, kWhite, z, 0, "?", "0", "0");
}

// Only the range of the answer is checked. Any value within 0 to 1 gets the same two possible
// causes, without a comparison with the right result.
void ExplainCompletionError(const ExplainFacts& f, ExplainSink& sink) {
  const float v = static_cast<float>(Val(f.answerText));
  if (OutOfRange(v, sink)) return;
  sink.Blank();
  sink.Line(5, "You might have made an error in identifying the probabilities of the paths.");
  sink.Blank();
  sink.Line(35, "or");
  sink.Blank();
  sink.Line(5, "You might have made an error in the calculation of the probability of completion.");
}

}  // namespace threepoint::explain
