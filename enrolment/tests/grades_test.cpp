// Field definitions, due dates and grade calculation.
#include "enrolment/src/grades.h"

#include <cstring>
#include <vector>

#include "enrolment/src/record_file_layout.h"
#include "enrolment/tests/filecovers_scratch.h"

namespace grades_test {

using namespace ledger;

using Bytes = std::vector<unsigned char>;

Bytes field_record(const char* name, std::vector<std::pair<const char*, double>> sections,
                   uint16_t flags = 0) {
  Bytes r(kFieldRecordSize, 0);
  std::strncpy(reinterpret_cast<char*>(r.data()), name, kFieldNameSize - 1);
  store_i16(r.data() + kFieldFlagsOffset, static_cast<int16_t>(flags));
  for (size_t i = 0; i < sections.size(); ++i) {
    std::strncpy(reinterpret_cast<char*>(r.data() + kFieldSectionsOffset + i * kSectionNameSize),
                 sections[i].first, kSectionNameSize - 1);
    set_field_weight(r.data(), i, sections[i].second);
  }
  return r;
}

void set_table(FieldDefs& set, std::vector<std::pair<const char*, double>> sections) {
  std::memset(set.sections, 0, sizeof set.sections);
  for (size_t i = 0; i < sections.size(); ++i) {
    std::strncpy(reinterpret_cast<char*>(set.sections + i * kSectionEntrySize), sections[i].first,
                 kSectionNameSize - 1);
    std::memcpy(set.sections + i * kSectionEntrySize + kSectionNameSize, &sections[i].second, 8);
  }
}

Bytes gradebook_record(const char* section, std::vector<float> scores) {
  Bytes r(kGradebookRecordSize, 0);
  std::strncpy(reinterpret_cast<char*>(r.data() + kSectionOffset), section, kSectionSize - 1);
  std::memset(r.data() + kGradeFieldsOffset, kEmptyGradeFieldByte,
              kGradeFieldCount * kGradeFieldSize);
  for (size_t i = 0; i < scores.size() && i < kGradeFieldCount; ++i)
    if (scores[i] >= 0) std::memcpy(r.data() + kGradeFieldsOffset + i * 4, &scores[i], 4);
  return r;
}

class GradesTest : public scratch::Folder {
 protected:
  void TearDown() override {
    for (FieldDefs* set : held) free_field_defs(set);
    scratch::Folder::TearDown();
  }
  FieldDefs* load(const char* path) {
    FieldDefs* set = get_field_defs(path);
    if (set != nullptr) held.push_back(set);
    return set;
  }
  std::vector<FieldDefs*> held;
};

TEST_F(GradesTest, MissingFileIsCreatedEmptyAndSavedWithHeader) {
  FieldDefs* set = load("user.def");
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(std::filesystem::exists(root() / "user.def"));
  EXPECT_EQ(set->mode, kModeNoHeader);
  EXPECT_EQ(set->count, 0);
  EXPECT_EQ(table_section(*set, 0), "0");
  EXPECT_EQ(save_field_defs(set, 0), 1);
  EXPECT_EQ(std::filesystem::file_size(root() / "user.def"), kFieldDefsHeaderSize);
  Bytes r = field_record("Homework 1", {{"MGT301", 10.0}});
  EXPECT_EQ(AddField(set, r.data()), 1);
  EXPECT_EQ(save_field_defs(set, 1), 1);
  held.clear();
  EXPECT_EQ(std::filesystem::file_size(root() / "user.def"),
            kFieldDefsHeaderSize + kFieldRecordSize);
  FieldDefs* again = load("USER.DEF");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->count, 1);
  EXPECT_EQ(again->mode, kModeNoHeader);
  EXPECT_EQ(std::memcmp(again->field(0), r.data(), kFieldRecordSize), 0);
}

TEST_F(GradesTest, LoadsWholeRecordsOnly) {
  struct Row {
    size_t extra;
    int16_t count;
  };
  for (Row row : {Row{0, 3}, Row{200, 3}, Row{408, 3}}) {
    Bytes file(kFieldDefsHeaderSize + 3 * kFieldRecordSize + row.extra, 0);
    store_i16(file.data(), kModePercentage);
    scratch::write_file(root() / "user.def", std::string(file.begin(), file.end()));
    FieldDefs* set = load("user.def");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count, row.count) << row.extra;
    EXPECT_EQ(set->mode, kModePercentage);
  }
  scratch::write_file(root() / "short.def", std::string("\x01\x00MGT", 5));
  FieldDefs* shortSet = load("short.def");
  ASSERT_NE(shortSet, nullptr);
  EXPECT_EQ(shortSet->count, 0);
  EXPECT_EQ(shortSet->mode, 1);
  EXPECT_EQ(table_section(*shortSet, 0), "MGT");
  scratch::write_file(root() / "empty.def", "");
  FieldDefs* emptySet = load("empty.def");
  ASSERT_NE(emptySet, nullptr);
  EXPECT_EQ(emptySet->mode, kModeNoHeader);
  EXPECT_EQ(table_section(*emptySet, 0), "");
}

TEST_F(GradesTest, HundredSets) {
  std::vector<FieldDefs*> sets;
  for (int i = 0; i < kFieldDefSlots; ++i) {
    FieldDefs* set = get_field_defs("user.def");
    ASSERT_NE(set, nullptr) << i;
    sets.push_back(set);
  }
  EXPECT_EQ(get_field_defs("user.def"), nullptr);
  free_field_defs(sets[17]);
  FieldDefs* again = get_field_defs("user.def");
  EXPECT_NE(again, nullptr);
  sets[17] = again;
  for (FieldDefs* set : sets) free_field_defs(set);
  free_field_defs(sets[0]);  // a second free is ignored
}

TEST_F(GradesTest, SectionQueries) {
  FieldDefs* set = load("user.def");
  ASSERT_NE(set, nullptr);
  AddField(set, field_record("Quiz", {{"MGT301", 10}, {"mgt302", 5}}).data());
  AddField(set, field_record("Dropped", {{"MGT303", 10}}, kFieldNotCounted).data());
  EXPECT_EQ(search_sec("mgt301", set, 0), 1);
  EXPECT_EQ(search_sec("MGT302", set, 0), 1);
  EXPECT_EQ(search_sec("MGT303", set, 0), 0);
  EXPECT_EQ(field_used(set, "MGT303", 1), 1) << "flags are not looked at";
  EXPECT_EQ(field_used(set, "MGT301", 2), 0);
  EXPECT_EQ(search_sec("MGT301", set, 7), 0);
  EXPECT_EQ(any_field_used(set, "MGT302"), 1);
  EXPECT_EQ(any_field_used(set, "MGT303"), 0);
}

TEST_F(GradesTest, PercentageWithNothingCountedIs100) {
  FieldDefs* set = load("user.def");
  set->mode = kModePercentage;
  set_table(*set, {{"MGT301", 20.0}});
  Bytes record = gradebook_record("MGT301", {});
  float result = -1;
  calculate_grades(set, record.data(), 0, 0, 0, 0, "C\\gradeboo.517", &result);
  EXPECT_FLOAT_EQ(result, 100.0f);
}

TEST_F(GradesTest, LateFeeHalvesLateWork) {
  std::filesystem::create_directory(root() / "prof");
  scratch::write_file(root() / "prof" / "LATE.FEE", "50\r\n");
  FieldDefs* set = load("prof\\user.def");
  set->mode = kModePoints;
  set_table(*set, {{"A1", 1.0}, {"MGT301", 5.0}});
  Bytes record = gradebook_record("mgt301", {});
  float result = -1;
  calculate_grades(set, record.data(), 2, 2, 0, 0, "prof\\gradeboo.517", &result);
  EXPECT_FLOAT_EQ(result, 15.0f);  // 2 x 5 + 2 x 5 x 0.5
  calculate_grades(set, record.data(), 2, 2, 0, 0, "other\\gradeboo.517", &result);
  EXPECT_FLOAT_EQ(result, 20.0f) << "no LATE.FEE: no penalty";
}

TEST_F(GradesTest, OutOfRangeWeightCountsOnlyAsPoints) {
  FieldDefs* set = load("user.def");
  set->mode = kModePercentage;
  AddField(set, field_record("Exam", {{"S1", 50.0}}).data());
  AddField(set, field_record("Bonus", {{"X", 10.0}, {"S1", 150.0}}).data());
  AddField(set, field_record("Empty", {{"S1", 50.0}}).data());
  Bytes record = gradebook_record("S1", {80.0f, 30.0f, -1.0f});
  float result = -1;
  calculate_grades(set, record.data(), 0, 0, 0, 0, "gradeboo.abc", &result);
  EXPECT_FLOAT_EQ(result, 80.0f);
  EXPECT_DOUBLE_EQ(field_weight(set->field(1), 1), 0.0) << "reset in the loaded definitions";
  set->mode = kModePoints;
  calculate_grades(set, record.data(), 0, 0, 0, 0, "gradeboo.abc", &result);
  EXPECT_FLOAT_EQ(result, 110.0f);
}

TEST_F(GradesTest, AtMostTwentyFiveScoreFields) {
  FieldDefs* set = load("user.def");
  set->mode = kModePoints;
  for (int i = 0; i < 30; ++i) AddField(set, field_record("F", {{"S1", 10.0}}).data());
  std::vector<float> scores(25, 1.0f);
  // Exactly the record's bytes: a look past the 25th score would be caught.
  Bytes record = gradebook_record("S1", scores);
  float result = -1;
  calculate_grades(set, record.data(), 0, 0, 0, 0, "gradeboo.abc", &result);
  EXPECT_FLOAT_EQ(result, 25.0f);
}

TEST_F(GradesTest, PercentageLessonWork) {
  FieldDefs* set = load("user.def");
  set->mode = kModePercentage;
  set_table(*set, {{"S1", 40.0}});
  AddField(set, field_record("Exam", {{"S1", 60.0}}).data());
  Bytes record = gradebook_record("S1", {50.0f});
  float result = -1;
  // W = 40 x 4 / (4 + 4) = 20; p = 20 / 4 = 5; L = 4 x 5 = 20 of 20 possible;
  // the exam adds 60 x 50 / 100 = 30 of 60.
  calculate_grades(set, record.data(), 0, 4, 0, 4, "gradeboo.abc", &result);
  EXPECT_FLOAT_EQ(result, 50.0f * 100.0f / 80.0f);
}

TEST_F(GradesTest, DueDates) {
  std::filesystem::create_directory(root() / "prof");
  std::string due(4 * 256 * 12, '\0');
  auto put = [&](size_t index, uint32_t value) {
    store_u32(reinterpret_cast<unsigned char*>(due.data()) + index * 4, value);
  };
  put(0, 19980416);
  put(((1 * 6) + 2) * 256 + 4, 20000101);  // g = 2, s = 2, f = 5
  scratch::write_file(root() / "prof" / "DUEDATES", due);
  EXPECT_EQ(get_duedate("prof\\gradeboo.517", 1, 1, 0), 19980416);
  EXPECT_EQ(get_duedate("prof\\gradeboo.517", 5, 2, 2), 20000101);
  EXPECT_EQ(get_duedate("prof\\gradeboo.517", 1, 9, 0), -1) << "past the end";
  EXPECT_EQ(get_duedate("none\\gradeboo.517", 1, 1, 0), -1);
  EXPECT_EQ(get_duedate("prof\\gradeboo.517", 0, 1, 0), -1);
}

}  // namespace grades_test
