#pragma once
// The script verbs of taskstations (MARLOWICK_SCRIPT; docs/testing.md).

namespace taskstations::ui {

class TsTutor;

void StartTasksScript(TsTutor& app);

}  // namespace taskstations::ui
