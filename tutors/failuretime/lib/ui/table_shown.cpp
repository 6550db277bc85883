/*
 * Writes a table window's content to the transcript and shows the window modally, then settles the
 * main window's state.
 */
#include "tutors/failuretime/lib/ui/table_shown.h"

#include "platform/base/transcript.h"
#include "platform/forms/form.h"

namespace failuretime {

void RecordTableShown(TableHost& host, const std::string& text, const TableRows* rows) {
  if (!platform::transcript::enabled()) return;
  shell::ShownPiece piece{text, {}};
  if (rows != nullptr) piece.tables.push_back({"table", *rows});
  host.WriteShown(piece);
}

void ShowTableOver(forms::Form& table, TableHost& host) {
  forms::Form& main = host.Owner();
  table.Show(forms::vbModal, &main);
  // Show returns when the table closes; -1 and 1 both mean an open child window.
  if (host.ChildWindowOpen() != 0)
    main.Enabled(false);
  else
    host.EnableControls();
}

}  // namespace failuretime
