/*
 * Builds the pages that tell a student what went wrong with a typed reliability or a drawing. A
 * typed answer is first checked for being a number, then compared with values taken from the
 * problem, such as a single reliability or a sum, and the match picks the paragraphs. For the
 * step-by-step answers the comparison is made by DiagnoseReliabilityAnswer, whose code
 * ExplainReliabilityAnswer turns into text, so the two must keep the same numbering.
 * ExplainDrawingError is given its code by the caller and counts the drawing's parts itself for
 * the wording. Nothing is kept between calls: each explanation returns a new page.
 */
#include "tutors/reliable/engine/explanations.h"

#include <cmath>

namespace reliable {

namespace {

using shell::Ink;

// A new line at column 10, 50 units below the end of the last one.
TutorPage& Next(TutorPage& p) { return p.endLine().down(50).column(10); }

// Shows the text as the student typed it, not the number read from it.
void Answer(TutorPage& p, const std::string& typed) { p.underlined(typed, Ink::Blue); }

// The word passed in also chooses the ending: exactly "components" gives "component
// reliabilities", and any other word gives "subsystem reliabilities". The caller sets the column
// of the first line.
void ProductParagraph(TutorPage& p, const char* parts) {
  p.text(std::string("Since all of the individual ") + parts +
         " must operate in order for the system ");
  Next(p).text("to operate, the system reliability is the ").underlined("product");
  p.text(std::string(" of the individual ") +
         (std::string(parts) == "components" ? "component " : "subsystem "));
  Next(p).text("reliabilities.").endLine();
}

// The underlined H is the first letter of the word, so hintsText must start with "ints" to read
// "Hints". Outside practice the hints are left out and only the Solution is offered.
void Unable(TutorPage& p, bool practice, const char* hintsText) {
  p.text("We have been unable to determine the nature of your error.  Please");
  Next(p).text("select ");
  if (practice) {
    p.underlined("H").text(hintsText);
    Next(p);
  }
  p.underlined("S").text("olution ").text("to view a complete solution to the problem.").endLine();
}

}  // namespace

// The tests run in a fixed order, and each one that fits ends the page: improper format, outside 0
// to 1, equal to one component's reliability, and last the text for an error that can't be
// determined.
TutorPage ExplainLevelAAnswer(const ReliabilitySystem& system, const std::string& typed,
                              bool practice) {
  TutorPage p;
  p.gap(2).column(10);
  const int n = system.SubsystemCount;
  if (!IsNumericText(typed)) {
    p.text("Your answer was ").boxed(" " + typed + " ").text(" , which is in improper format.");
    p.endLine();
    return p;
  }
  // Narrowed to Single so that it can compare equal to the stored component reliabilities; a
  // double read from .9 would differ from the Single .9.
  const Single answer = static_cast<Single>(forms::Val(typed));
  double sum = 0;
  bool component = false;
  // Components are numbered from 1, so index 0 is not used here.
  for (int i = 1; i <= n; ++i) {
    sum += system.Components[static_cast<std::size_t>(i)];
    component = component || answer == system.Components[static_cast<std::size_t>(i)];
  }
  if (answer > 1 || answer < 0) {
    p.text("Your answer was ");
    Answer(p, typed);
    // Only answers outside 0 to 1 get here, so a positive one must be above 1.
    p.text(" which is").text(answer > 0 ? " greater than 1." : " less than 0.");
    p.gap(4).column(10).text("System reliability is the ").underlined("probability");
    p.text(" that the product or service will function");
    Next(p).text(
        "on any given usage or trial.  Since system reliability is a probability, it must ");
    Next(p).text("be between 0 and 1, both inclusive. ").gap(3).column(10);
    // The sum is rounded through the format before comparing, as a student would type it. With
    // components of .9 and .8, the answer 1.7 matches and the page adds that the values should be
    // multiplied.
    if (answer == forms::FormatToSingle(sum, "####.###")) {
      p.text("Your answer indicates that you have ").underlined("added");
      p.text(" the individual component ");
      Next(p).text("reliabilities, rather than ").underlined("multiplying").text(" them.");
      p.gap(3).column(10);
      ProductParagraph(p, "components");
    }
    return p;
  }
  if (component) {
    p.text("Your answer was ");
    Answer(p, typed);
    p.text(".").gap(3).column(10);
    p.text("You have given an individual component reliability, rather than the system");
    Next(p).text("reliability.").gap(3).column(10);
    ProductParagraph(p, "components");
    return p;
  }
  p.text("Your answer was ");
  Answer(p, typed);
  p.text(".").gap(3).column(10);
  Unable(p, practice, "ints for steps to be taken in solving the problem or select");
  return p;
}

// Step s is a subsystem from 1 to n, or n + 1 for the whole system. The result is 0 when nothing
// matches; 10, 20 or 30 for the component, switch or backup alone; 40 for a subsystem given as the
// system; 10 * k + 40 for subsystem k given instead of s; 110 for out of range; and 120 or 130 for
// adding up the subsystems or the parts of one subsystem.
int DiagnoseReliabilityAnswer(const ReliabilitySystem& system, int s, Single answer) {
  const int n = system.SubsystemCount;
  int code = 0;
  if (s == n + 1) {
    double sum = 0;
    for (int k = 1; k <= n; ++k) {
      const Single r = system.Subsystems[static_cast<std::size_t>(k)].SubsystemReliability;
      if (answer == r) code = 40;
      sum += r;
    }
    // A match with a single subsystem comes first, so the sum is tried only when none was found.
    if (code == 0 && answer == forms::FormatToSingle(sum, "0.###")) code = 120;
  } else if (s >= 1 && s <= n) {
    const ReliabilitySubsystem& sub = system.Subsystems[static_cast<std::size_t>(s)];
    // The order settles ties: if the component and the switch have the same reliability, the
    // answer counts as the component's. A typed 0 is not matched with a switch or backup, so a 0
    // stored there gives no code.
    if (answer == sub.ComponentReliability)
      code = 10;
    else if (answer != 0 && answer == sub.SwitchReliability)
      code = 20;
    else if (answer != 0 && answer == sub.BackupReliability)
      code = 30;
    else if (answer == sub.ComponentReliability + sub.SwitchReliability + sub.BackupReliability)
      code = 130;
    else
      for (int k = 1; k <= n && code == 0; ++k)
        if (k != s && answer == system.Subsystems[static_cast<std::size_t>(k)].SubsystemReliability)
          code = 10 * k + 40;
  }
  // Comes last so that a more telling code is kept: with subsystems of .9 and .8, the system
  // answer 1.7 stays 120 instead of becoming 110.
  if (code == 0 && (answer > 1 || answer < 0)) code = 110;
  return code;
}

TutorPage ExplainReliabilityAnswer(const ReliabilitySystem& system, int s, const std::string& typed,
                                   bool practice) {
  TutorPage p;
  if (!IsNumericText(typed)) {
    p.gap(2).column(10).text("Your answer was ").blue(typed).text(" which is in improper format.");
    p.endLine();
    return p;
  }
  // The same narrowing to Single as in level A, needed for the exact comparisons in the diagnosis.
  const Single answer = static_cast<Single>(forms::Val(typed));
  const int code = DiagnoseReliabilityAnswer(system, s, answer);
  const bool systemStep = s == system.SubsystemCount + 1;
  p.gap(2).column(10);
  if (code == 0) {
    p.text("Your answer was ");
    Answer(p, typed);
    p.text(".").gap(3).column(10);
    Unable(p, practice, "ints for steps to take in solving the problem or select ");
    return p;
  }
  // Codes up to 80 mean that the answer equals one of the problem's own reliabilities, so the page
  // names that value and ends here.
  if (code <= 80) {
    p.gap(2).column(10).text("Your answer was ");
    Answer(p, typed);
    p.text(".").gap(3).column(10);
    if (code == 40) {
      p.text("You have given an individual subsystem reliability, rather than the ");
      p.endLine().column(10).text("system reliability.");
    } else if (code >= 50) {
      // Undoes the coding of the diagnosis: code 70 gives (70 - 40) / 10 = subsystem 3.
      p.text("You have given the reliability of the subsystem ")
          .underlined(std::to_string((code - 40) / 10))
          .text(" rather than the reliability ");
      p.endLine().column(10).text("of subsystem ").underlined(std::to_string(s)).text(".");
    } else {
      p.text("You have given the probability that the ")
          .underlined(code == 10   ? "component"
                      : code == 20 ? "switch"
                                   : "backup")
          .text(" works rather than the ");
      p.endLine().column(10).text("probability that the entire subsystem works.");
    }
    p.gap(3);
    return p;
  }
  p.text("Your answer was ");
  Answer(p, typed);
  p.text(" which is").text(answer > 0 ? " greater than 1." : " less than 0.").gap(4).column(10);
  // The definition of the probability depends on the step: the whole system here, a component with
  // its switch and backup below.
  if (systemStep) {
    p.text("System reliability is the ").underlined("probability");
    p.text(" that the product or service will function");
    Next(p).text(
        "on any given usage or trial.  Since system reliability is a probability, it must ");
    Next(p).text("be between 0 and 1 inclusive. ");
  } else {
    p.text("Subsystem reliability is the ").underlined("probability");
    p.text(" that the component works or the ");
    Next(p).text("component fails and both the switch and the backup work.  Since ");
    Next(p).text("subsystem reliability is a probability, it must be between 0 and 1, both");
    p.endLine().column(10).text("inclusive.");
  }
  p.gap(3).column(10);
  // Code 110 matches neither branch, so its page ends after the explanation of the range.
  if (code == 130) {
    p.text("Your answer indicates that you have ")
        .underlined("added ")
        .text("the reliabilities of the ");
    p.endLine().column(10).text("component, the backup and the switch.").gap(3).column(10);
    p.text("Since either the component or backup and switch must operate in order ");
    Next(p)
        .text("for the subsystem to operate, the subsystem reliability is the ")
        .underlined("sum");
    p.text(" of the ");
    Next(p).text("component reliability and the product of the switch reliability and the ");
    Next(p).text("backup reliability.").endLine();
  } else if (code == 120) {
    p.text("Your answer indicates that you have ")
        .underlined("added")
        .text(" the individual subsystem ");
    p.endLine()
        .column(10)
        .text("reliabilities, rather than ")
        .underlined("multiplying")
        .text(" them.");
    p.gap(3).column(10);
    ProductParagraph(p, "subsystems");
  }
  return p;
}

// Expects the code of a single fault. Code 0, or one without a case below, gives a page with no
// text.
TutorPage ExplainDrawingError(int code, const Drawing& d, const ReliabilitySystem& system,
                              bool practice) {
  TutorPage p;
  p.atY(400);
  const int components = ComponentCount(d);
  // An object is either a component or a backup, so what is left after the components are the
  // backups.
  const int backups = static_cast<int>(d.size()) - components;
  const int lines = LineCount(d), switches = SwitchCount(d);
  const int n = system.SubsystemCount;
  int asked = 0;
  // Counts the subsystems that have a backup. Each backup needs one switch, so the same number
  // serves as the switches asked for in case 4.
  for (int k = 1; k <= n; ++k) asked += system.Subsystems[static_cast<std::size_t>(k)].HasBackup();
  auto line = [&p](const std::string& t) { p.column(3).text(t).endLine(); };
  // Only the word "Note" is red; the text passed in has to bring its own colon.
  auto note = [&p](const std::string& t) { p.column(3).red("Note").text(t).endLine(); };
  const std::string drawSystem = "  However, you have been asked to draw a system ";
  switch (code) {
    case 1:
      line("You have drawn " + std::to_string(components) +
           (components == 1 ? " component." : " components.") + drawSystem);
      line("consisting of " + std::to_string(n) + " components.");
      break;
    case 2:
      line("You have drawn " + std::to_string(backups) +
           (backups == 1
                ? " backup." + drawSystem
                : std::string(" backups.  However, you have been asked to draw a system")));
      line("consisting of " + std::to_string(asked) + (asked == 1 ? " backup." : " backups."));
      break;
    case 3:
      line("You have drawn " + std::to_string(lines) + (lines == 1 ? " line." : " lines.") +
           drawSystem);
      // Components in a row need one line fewer than their number: for n = 3 the page asks for 2
      // lines. Two components are worded apart because they need a single line.
      line("consisting of " + std::to_string(n) +
           (n == 2
                ? " components, which require " + std::to_string(n - 1) + " line to connect them. "
                : " components, which requires " + std::to_string(n - 1) +
                      " lines to connect them. "));
      p.atY(5000);
      note(":  A line is used to connect two components. ");
      break;
    case 4:
      // No switches at all has its own sentence, so the page doesn't say "0 switches".
      line(switches == 0
               ? std::string("You have not drawn any switches.  However, you have been "
                             "asked to draw a system  ")
               : "You have drawn " + std::to_string(switches) + " switches." + drawSystem);
      line("consisting of " + std::to_string(asked) +
           (asked == 1 ? " backup, which requires 1 switch to connect it to its component. "
                       : " backups, which requires " + std::to_string(asked) +
                             " switches to connect them to their components. "));
      p.atY(5000);
      note(":  A switch is used to connect a backup to its component. ");
      break;
    case 5:
      line("In your system, one or more of the lines is drawn between a component and a backup.");
      p.atY(5000);
      note(":  A line is used to connect two components. ");
      break;
    case 6:
      line("In your system, one or more of the switches is drawn between two components.");
      p.atY(5000);
      note(":  A switch is used to connect a backup to its component. ");
      break;
    case 7:
      line("In your system, one or more of the lines is drawn between two backups.");
      note(":  A line is used to connect two components. ");
      break;
    case 8:
      line("In your system, one or more of the switches is drawn between two backups.");
      note(":  A switch is used to connect a backup to a component. ");
      break;
    case 9:
      line("In your system, for a component the number of lines are more than two which is ");
      line("not possible.");
      break;
    case 10:
      line("In your system, for a component the number of switches are more than one which ");
      line("is not possible, since a component has a single backup.");
      break;
    case 11:
      line("In your system, a backup is connected to more than one components, which is not ");
      line("possible.");
      break;
    case 19:
      // This code leaves two possible causes, a wrong value or a misplaced backup, so the page
      // gives both with "or" between them. The tool tips appear only in practice.
      line("You have entered at least one incorrect reliability.  Please check the ");
      line("reliability that you have assigned to each component, backup, and switch.");
      p.endLine();
      if (practice) {
        // Mark 7 is set just after the "Note:" label and used again by atMark(7), so that the
        // second line starts under the text and not under the label. Both calls need the same
        // number.
        p.column(3).red("Note").text(":  ").markStart(7);
        p.text("You can change the reliability of a component, backup or switch by using");
        p.endLine().atMark(7).text("the edit tool ").toolPicture(5, "[Edit]").text(".").endLine();
        p.endLine();
      }
      p.gap(2).column(35).text("or").gap(3);
      line("You have placed a backup in the wrong place.");
      p.endLine();
      if (practice) {
        p.column(3).red("Note").text(":  ").text("You can use the erase tool ");
        // The picture numbers are those of the Tool enum in drawing_editor.h, 5 for kEdit and 6
        // for kErase, so a change of order there has to be followed here.
        p.toolPicture(6, "[Erase]");
        p.text("to erase some part of the system.").endLine();
      }
      break;
    case 20:
      line("In your system, one of the components is not connected to any other component.");
      break;
    default:
      break;
  }
  return p;
}

}  // namespace reliable
