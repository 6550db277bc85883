#include "tutors/failuretime/lib/ui/table_shown.h"

#include "platform/base/transcript.h"
#include "platform/forms/form.h"

namespace failuretime {

void RecordTableShown(const TableHost& host, const std::string& text, const TableRows* rows) {
  if (!platform::transcript::enabled()) return;
  platform::transcript::Shown record;
  record.mode = host.ModeName();
  record.problem = host.ProblemNumber();
  record.step = host.PartNumber();
  record.text = text;
  if (rows != nullptr) record.tables.push_back({"table", *rows});
  platform::transcript::write(record);
}

void ShowTableOver(forms::Form& table, TableHost& host) {
  forms::Form& main = host.Owner();
  table.Show(forms::vbModal, &main);
  if (host.ChildWindowOpen() != 0)
    main.Enabled(false);
  else
    host.EnableControls();
}

}  // namespace failuretime
