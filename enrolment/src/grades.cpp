/*
 * Computes one student's grade from a loaded definition set, a packed gradebook record and the
 * lesson-work counts. calculate_grades checks its arguments, gets the late credit from late_factor
 * and hands both to grade, which values the lesson work first and then adds the scored fields.
 * Both modes run through the same loop but return different totals. Because grade may alter
 * weights in the loaded set, a later save_field_defs writes those changes to disk.
 */
#include "enrolment/src/grades.h"

#include <cstring>
#include <string>

#include "enrolment/src/filecovers.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/strings.h"
#include "enrolment/src/textfile.h"
#include "enrolment/src/trace_notice.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

// Length of the gradebook file name: "gradeboo" + "." + a three-character code.
constexpr std::size_t kGradebookNameLength = 12;

// One byte that differs from the marker is enough to make the field a score.
bool empty_score(const unsigned char* p) {
  for (std::size_t i = 0; i < kGradeFieldSize; ++i)
    if (p[i] != static_cast<unsigned char>(kEmptyGradeFieldByte)) return false;
  return true;
}

float load_float(const unsigned char* p) {
  float value;
  std::memcpy(&value, p, sizeof value);
  return value;
}

}  // namespace

float late_factor(const char* gradebookPath) {
  std::string path = gradebookPath == nullptr ? std::string() : std::string(gradebookPath);
  // "C:\DATA\GRADEBOO.A12" loses its last 12 characters and becomes "C:\DATA\LATE.FEE". A path of
  // 12 characters or fewer leaves the bare name LATE.FEE.
  path = path.size() > kGradebookNameLength ? path.substr(0, path.size() - kGradebookNameLength)
                                            : std::string();
  path += "LATE.FEE";
  if (!platform::paths::exists(native_path(path.c_str()))) return 1.0f;
  TextFile* file = wfopen1(path.c_str(), "r");
  if (file == nullptr) {
    show_notice("Error opening late_flag.", "");
    return 1.0f;
  }
  // Three digits and a terminator fit, so the text "75" gives 0.75 and "100" gives 1.0.
  char line[4] = {};
  int32_t got = wfgets1(line, 3, file);
  wfclose1(file);
  if (got < 0) return 1.0f;
  return static_cast<float>(faratol(line)) / 100.0f;
}

float grade(FieldDefs& set, const unsigned char* record, const LessonWork& work, float lateFactor) {
  std::string section(platform::text::fromBuffer(
      reinterpret_cast<const char*>(record) + kSectionOffset, kSectionSize));
  bool percentage = set.mode == kModePercentage;
  int32_t due = work.onTime + work.late + work.missed;
  int entry = table_section_entry(set, section);
  double weight = 0.0;
  if (entry >= 0) {
    weight = table_weight(set, static_cast<std::size_t>(entry));
    if (percentage) {
      int32_t all = due + work.future;
      // Only the share of the weight that has fallen due counts. With weight 20, 10 units due and
      // 10 in the future, 20 * 10 / 20 = 10. The double operand comes first, so no integer
      // division takes place.
      weight = all >= 1 ? weight * due / all : 0.0;
    }
  }
  double perUnit = 0.0;
  // In percentage mode the units due share the weight; in points mode each unit is worth the full
  // weight.
  if (due >= 1) perUnit = percentage ? weight / due : weight;
  float lesson = static_cast<float>(work.onTime * perUnit) +
                 static_cast<float>(work.late * perUnit) * lateFactor;
  float earned = due >= 1 ? lesson : 0.0f;
  double possible = due >= 1 ? weight : 0.0;
  float points = lesson;
  // A record holds 25 score fields; later field definitions have no score.
  int fields = set.count < static_cast<int>(kGradeFieldCount) ? set.count
                                                              : static_cast<int>(kGradeFieldCount);
  for (int k = 0; k < fields; ++k) {
    unsigned char* field = set.field(k);
    if (field_flags(field) & kFieldNotCounted) continue;
    int position = field_section_position(field, section);
    if (position < 0) continue;
    const unsigned char* score =
        record + kGradeFieldsOffset + static_cast<std::size_t>(k) * kGradeFieldSize;
    if (empty_score(score)) continue;
    float value = load_float(score);
    points += value;
    if (!percentage) continue;
    double w = field_weight(field, static_cast<std::size_t>(position));
    if (w > 0.0) {
      // A zeroed weight adds nothing to earned or possible, so the score drops out of the
      // percentage.
      if (w > 100.1 || w < 1.0) {
        w = 0.0;
        set_field_weight(field, static_cast<std::size_t>(position), 0.0);
      }
      earned += static_cast<float>(w * value / 100.0);
      possible += w;
    }
  }
  if (!percentage) return points;
  // Take 7 earned of 10 possible from lessons and a score of 80 on a field of weight 30: earned is
  // 7 + 24 = 31, possible is 40, and the grade is 77.5.
  return possible > 0.0 ? static_cast<float>(earned * 100.0 / possible) : 100.0f;
}

// The braces fill LessonWork by position, so its member order must stay late, onTime, missed,
// future. On a rejected argument *result keeps its old value.
void calculate_grades(FieldDefs* set, const void* record, int32_t late, int32_t onTime,
                      int32_t missed, int32_t future, const char* gradebookPath, float* result) {
  if (!is_field_defs(set) || record == nullptr || result == nullptr) return;
  float factor = late_factor(gradebookPath);
  *result = grade(*set, static_cast<const unsigned char*>(record), {late, onTime, missed, future},
                  factor);
}

}  // namespace ledger
