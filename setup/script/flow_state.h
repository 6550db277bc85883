#pragma once
// Where the interpreter stands in the script's blocks: the skips of an If
// or a loop under way, the wizard loop's step, the labels and the loops
// entered (control_flow.cpp).

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace setup::script {

struct FlowState {
  bool skipToBranch = false;
  bool skipToEnd = false;
  bool elseIfBySkip = false;  // a skip landed on an Else If: evaluate it
  bool wizardNavigating = false;
  int wizardStep = 1;
  QHash<QString, int> labelIndex;
  QStringList loopStack;
  struct ForEachEntry {
    QString name;
    QString remaining;
    QString separator;
  };
  std::vector<ForEachEntry> forEachState;
};

}  // namespace setup::script
