#pragma once
// What every failure-time table window does the same way: it writes what it
// shows to the transcript under the session's mode, problem and part, and it
// shows itself modally over the main window, which stays disabled afterwards
// while the Tutor or answer Help window that opened the table is still open.

#include <string>
#include <vector>

#include "tutors/failuretime/lib/ui/table_host.h"

namespace forms {
class Form;
}

namespace failuretime {

using TableRows = std::vector<std::vector<std::string>>;

// A "shown" record of the table window's text, with its rows as the table
// "table" when `rows` is given.
void RecordTableShown(TableHost& host, const std::string& text, const TableRows* rows = nullptr);

// Shows `table` modally over the host's main window; when it closes, the
// main window stays disabled under an open child window, otherwise the
// controls come back.
void ShowTableOver(forms::Form& table, TableHost& host);

}  // namespace failuretime
