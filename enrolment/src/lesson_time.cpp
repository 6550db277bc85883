#include "enrolment/src/lesson_time.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

constexpr auto kSize = static_cast<std::int32_t>(kTimeInfoRecordSize);

using Record = std::vector<unsigned char>;

struct Entry {
  std::uint8_t module = 0;
  std::int32_t practice = 0, lecture = 0, certification = 0, attempts = 0, series = 0;
};

unsigned char* entry_at(Record& r, std::size_t index) {
  return r.data() + kTimeEntriesOffset + index * kTimeEntrySize;
}

Entry read_entry(Record& r, std::size_t index) {
  const unsigned char* p = entry_at(r, index);
  return {p[kTimeEntryModuleCode],          load_i16(p + kTimeEntryPractice),
          load_i16(p + kTimeEntryLecture),  load_i16(p + kTimeEntryCertification),
          load_i16(p + kTimeEntryAttempts), load_i16(p + kTimeEntrySeries)};
}

std::int16_t saturate(std::int64_t value) {
  return static_cast<std::int16_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void write_entry(Record& r, std::size_t index, const Entry& e) {
  unsigned char* p = entry_at(r, index);
  std::memset(p, 0, kTimeEntrySize);  // the 32-bit word and the spare bytes are 0
  p[kTimeEntryModuleCode] = e.module;
  store_i16(p + kTimeEntryPractice, saturate(e.practice));
  store_i16(p + kTimeEntryLecture, saturate(e.lecture));
  store_i16(p + kTimeEntryCertification, saturate(e.certification));
  store_i16(p + kTimeEntryAttempts, saturate(e.attempts));
  store_i16(p + kTimeEntrySeries, saturate(e.series));
}

bool entry_used(Record& r, std::size_t index) {
  const unsigned char* p = entry_at(r, index);
  return std::any_of(p, p + kTimeEntrySize, [](unsigned char c) { return c != 0; });
}

// A record holds the times of one series. It is cleared when an entry in use
// belongs to another series than the one being stored.
bool holds_other_series(Record& r, std::int32_t series) {
  for (std::size_t i = 0; i < kTimeEntryCount; ++i)
    if (entry_used(r, i) && read_entry(r, i).series != series) return true;
  return false;
}

void clear_record(Record& r, std::string_view code) {
  std::fill(r.begin(), r.end(), 0);
  set_record_text(r, kCodeOffset, kCodeSize, code);
}

// Stored values are held to 0..limit.
std::int32_t held(std::int64_t value, std::int32_t limit) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, limit));
}

struct Target {
  std::string path;
  std::size_t index = 0;
  std::uint8_t module = 0;
};

// The time file and the module index, or nothing (with the trace line).
std::optional<Target> find_target(const char* code, std::int32_t pcode, std::int32_t mcode) {
  if (code == nullptr || *code == '\0') {
    if (debug_on()) dbug("the length of the student code is zero!\n");
    return std::nullopt;
  }
  auto path = time_file_path();
  if (!path) {
    if (debug_on()) dbug("error in evaluating the path to timeinfo file!\n");
    return std::nullopt;
  }
  const int index = catalogue().module_index(static_cast<std::uint8_t>(pcode & 0xFF),
                                             static_cast<std::uint8_t>(mcode & 0xFF));
  if (index < 0) {
    if (debug_on()) dbug("error in getting the module index!\n");
    return std::nullopt;
  }
  if (index >= static_cast<int>(kTimeEntryCount)) {
    if (debug_on()) dbug("time information is only for the products with less than 100 lessons!\n");
    return std::nullopt;
  }
  return Target{*path, static_cast<std::size_t>(index), static_cast<std::uint8_t>(mcode & 0xFF)};
}

// Reads the student's record: kRecFound, kRecNotFound or an error.
std::int32_t read_student(const std::string& path, std::string_view code, Record& r) {
  r.assign(kTimeInfoRecordSize, 0);
  set_record_text(r, kCodeOffset, kCodeSize, code);
  std::int32_t count = 0, position = 0;
  return get_rec(r.data(), path.c_str(), &count, &position, kKeyByCode, kSize);
}

bool save(const std::string& path, const Record& r) {
  std::int32_t count = 0, position = 0;
  return save_rec(r.data(), path.c_str(), &count, &position, kSize) == kRecFound;
}

std::int32_t store_times(const char* code, std::int32_t pcode, std::int32_t mcode,
                         std::int32_t series, std::int32_t practice, std::int32_t lecture,
                         std::int32_t certification, std::int32_t attempts, bool add) {
  const auto target = find_target(code, pcode, mcode);
  if (!target) return 0;
  Record r;
  const std::int32_t found = read_student(target->path, code, r);
  if (found != kRecFound && found != kRecNotFound) return 0;
  Entry entry;
  if (found == kRecFound && holds_other_series(r, series)) clear_record(r, code);
  if (found == kRecNotFound) clear_record(r, code);
  if (found == kRecFound && add) entry = read_entry(r, target->index);
  if (!add) set_record_text(r, kNameOffset, kNameSize, "");
  entry.module = target->module;
  entry.series = series;
  entry.practice = held(std::int64_t(entry.practice) + practice, kPracticeStepLimit * kTimeStep);
  entry.lecture = held(std::int64_t(entry.lecture) + lecture, kLectureStepLimit * kTimeStep);
  entry.certification =
      held(std::int64_t(entry.certification) + certification, kCertificationStepLimit * kTimeStep);
  entry.attempts = held(std::int64_t(entry.attempts) + attempts, kAttemptsLimit);
  write_entry(r, target->index, entry);
  return save(target->path, r) ? 1 : 0;
}

std::string dtaddin_in(std::string_view directory) {
  std::string path = directory.empty() ? std::string(".\\") : std::string(directory);
  if (path.back() != '\\') path.push_back('\\');
  return path + "DTADDIN";
}

}  // namespace

std::optional<std::string> time_file_path() {
  if (debug_on())
    dbug("timings.sw not checked. it is assumed that, timings info is always used.\n");
  if (!platform::paths::windowsPathExists("enroll.sw")) return std::string("DTADDIN");
  char master[260] = {};
  get_mfile_path(master);
  const std::string upper = platform::text::toUpperCp1252(platform::text::fromBuffer(master));
  const auto at = upper.find("MFILE");
  if (upper.empty() || at == std::string::npos) return std::nullopt;
  return upper.substr(0, at) + "TADDIN";
}

std::int32_t get_info_from_tfile(const char* code, std::int32_t pcode, std::int32_t mcode,
                                 std::int32_t* series, std::int32_t* practice,
                                 std::int32_t* lecture, std::int32_t* certification,
                                 std::int32_t* attempts) {
  if (debug_on()) dbug("in \"GetInfoFromTFile\" function\n");
  const auto target = find_target(code, pcode, mcode);
  if (!target) return 0;
  Record r;
  const std::int32_t found = read_student(target->path, code, r);
  if (found != kRecFound && found != kRecNotFound) return 0;
  const Entry e = found == kRecFound ? read_entry(r, target->index) : Entry{};
  auto put = [](std::int32_t* out, std::int32_t value) {
    if (out != nullptr) *out = value;
  };
  put(series, e.series);
  put(practice, e.practice);
  put(lecture, e.lecture);
  put(certification, e.certification);
  put(attempts, e.attempts);
  return 1;
}

std::int32_t set_info_with_params(const char* code, std::int32_t pcode, std::int32_t mcode,
                                  std::int32_t series, std::int32_t practice, std::int32_t lecture,
                                  std::int32_t certification, std::int32_t attempts) {
  return store_times(code, pcode, mcode, series, practice, lecture, certification, attempts, true);
}

std::int32_t init_info_with_params(const char* code, std::int32_t pcode, std::int32_t mcode,
                                   std::int32_t series, std::int32_t practice, std::int32_t lecture,
                                   std::int32_t certification, std::int32_t attempts) {
  return store_times(code, pcode, mcode, series, practice, lecture, certification, attempts, false);
}

std::int32_t set_info_with_cert_code(const char* code, const char* cert_code, std::int32_t pcode,
                                     std::int32_t mcode, std::int32_t series) {
  // A time the code does not carry adds nothing.
  std::int32_t number = 0, practice = 0, lecture = 0, certification = 0, attempts = 0;
  if (get_info_from_cert_code(cert_code, &number, &practice, &lecture, &certification, &attempts) !=
      1)
    return 0;
  return set_info_with_params(code, pcode, mcode, series, practice, lecture, certification,
                              attempts);
}

std::int32_t download_tinfo(const char* code, const char* directory) {
  if (code == nullptr) return 0;
  const auto source = time_file_path();
  if (!source) return 0;
  Record r;
  const std::int32_t found = read_student(*source, code, r);
  if (found != kRecFound && found != kRecNotFound) return 0;
  const std::string target = dtaddin_in(directory ? directory : "");
  if (create_record_file(target.c_str(), false) != kRecFound) return 0;
  if (found == kRecNotFound) return 1;
  return save(target, r) ? 1 : 0;
}

std::int32_t upload_tinfo(const char* source_directory, const char* target_directory) {
  if (source_directory == nullptr || target_directory == nullptr || *source_directory == '\0' ||
      *target_directory == '\0')
    return 0;
  const std::string source = dtaddin_in(source_directory);
  const std::string target = dtaddin_in(target_directory);
  if (!platform::paths::windowsPathExists(source) || !platform::paths::windowsPathExists(target))
    return 0;
  Record from(kTimeInfoRecordSize, 0);
  std::int32_t count = 0, position = 0;
  const std::int32_t first = goto_rec(from.data(), source.c_str(), &count, &position, 0, kSize);
  if (first != kRecFound && first != kRecNotFound) return 0;
  Record into;
  const std::int32_t found = read_student(target, record_text(from, kCodeOffset, kCodeSize), into);
  if (found == kRecNotFound) return save(target, from) ? 1 : 0;
  if (found != kRecFound) return 0;
  if (read_entry(from, 0).series != read_entry(into, 0).series)
    std::fill(into.begin() + kTimeEntriesOffset, into.end(), 0);
  for (std::size_t i = 0; i < kTimeEntryCount; ++i) {
    const Entry s = read_entry(from, i);
    Entry t = read_entry(into, i);
    t.module = s.module;
    t.series = s.series;
    t.practice += s.practice;  // no limits here; the sums saturate at 16 bits
    t.lecture += s.lecture;
    t.certification += s.certification;
    t.attempts += s.attempts;
    write_entry(into, i, t);
  }
  return save(target, into) ? 1 : 0;
}

}  // namespace ledger
