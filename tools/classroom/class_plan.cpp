#include "tools/classroom/class_plan.h"

namespace classroom {

const std::vector<DamageKind>& damage_kinds() {
  static const std::vector<DamageKind> kinds = {
      {"no-master", "remove the master file"},
      {"empty-master", "cut the master file to zero bytes"},
      {"short-master", "cut the master file inside its last record"},
      {"master-count-high", "a master-file count larger than its records"},
      {"unsorted-master", "swap the first two master records (needs two students)"},
      {"no-dbpath", "remove DBPATH.ENC"},
      {"dbpath-no-bar", "add a DBPATH.ENC record without \"|\""},
      {"dbpath-no-mark", "add a DBPATH.ENC record without an end mark"},
      {"no-gradebook", "remove the first instructor's gradebook"},
      {"no-section", "remove SECTION"},
      {"short-series", "add a partial record to the first instructor's series file"},
      {"no-taddin", "remove TADDIN"},
  };
  return kinds;
}

Professor demo_professor() { return {"Pat Demo", "DEMO", {{"101", 0}, {"102", 0}, {"103", 0}}}; }

}  // namespace classroom
