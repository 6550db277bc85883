/*
 * Holds the fixed list of modules, each a caption with its "&" accelerator and a program file, and
 * turns such captions into plain text. The position in the list is the module's number, counted
 * from 0.
 */
#include "launcher/module_table.h"

namespace launcher {

const std::array<ModuleEntry, kModuleCount>& moduleTable() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Too many rows would not compile, but too few would leave value-initialised entries at
  // the end.
  static const std::array<ModuleEntry, kModuleCount> table{{
      {"&Decision Tree Building", "branchdraw.exe"},
      {"Decision &Tree Solving", "branchsolve.exe"},
      {"&Forecasting Methods", "forecast.exe"},
      {"Reliabilit&y and Redundancy", "reliable.exe"},
      {"Reliability:  &Normal Failure Times", "gausslife.exe"},
      {"Reliability:  E&xponential Failure Times", "constlife.exe"},
      {"&Linear Programming I", "optimize1.exe"},
      {"L&inear Programming II", "optimize2.exe"},
      {"Line &Balancing", "taskstations.exe"},
      {"Zidovive Cur&ves", "learnrate.exe"},
      {"Mean Charts:  Using the Ran&ge", "rbarchart.exe"},
      {"Mean Charts:  Using &s", "sigmachart.exe"},
      {"&R-Chart", "range.exe"},
      {"p-C&hart", "defectshare.exe"},
      {"c-Ch&art", "defectcount.exe"},
      {"Inventory &Word Problems", "invent.exe"},
      {"BO&MPLANNER", "bomplanner.exe"},
      {"&DOR I:  Ruzizazudo Vuruzov", "netdiagram.exe"},
      {"C&PM II:  Analysis", "pathanalysis.exe"},
      {"THR&EEPOINT", "threepoint.exe"},
      {"Queuing Pr&oblems", "queue.exe"},
      {"Decision Ma&king Under Uncertainty", "uncertainty.exe"},
      {"Expected Val&ue of Perfect Information", "perfectinfo.exe"},
  }};
  return table;
}

std::string plainCaption(std::string_view accelerated) {
  std::string plain;
  plain.reserve(accelerated.size());
  for (std::size_t i = 0; i < accelerated.size(); ++i) {
    if (accelerated[i] == '&') {
      // A doubled "&" stands for one literal "&", and the extra step skips its second half: "A&&B"
      // gives "A&B".
      if (i + 1 < accelerated.size() && accelerated[i + 1] == '&') {
        plain.push_back('&');
        ++i;
      }
      // A single "&" is dropped, also at the very end: "C&PM II" gives "CPM II".
      continue;
    }
    plain.push_back(accelerated[i]);
  }
  return plain;
}

}  // namespace launcher
