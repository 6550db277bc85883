#include "enrolment/src/cert_series.h"

#include <cstring>

#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/trace.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

constexpr std::int32_t kHighestSeries = static_cast<std::int32_t>(kSeriesCount) - 1;

std::string_view section_of(const unsigned char* record) {
  return platform::text::fromBuffer(reinterpret_cast<const char*>(record), kSeriesSectionSize);
}

}  // namespace

std::string series_file_path(std::string_view gradebook_path) {
  const auto slash = gradebook_path.rfind('\\');
  const std::string_view dir =
      slash == std::string_view::npos ? std::string_view() : gradebook_path.substr(0, slash + 1);
  const std::string_view file =
      slash == std::string_view::npos ? gradebook_path : gradebook_path.substr(slash + 1);
  const auto dot = file.rfind('.');
  std::string path(dir);
  path += "series";
  if (dot != std::string_view::npos) path += file.substr(dot);
  return path;
}

std::int32_t get_cert_series(const char* gradebook_path, const char* section) {
  if (gradebook_path == nullptr || section == nullptr) return 0;
  const std::string path = series_file_path(gradebook_path);
  if (debug_on()) dbug("in the function GetCertSeries |%s| |%s|\n", path.c_str(), section);
  platform::OpenOptions options;
  options.access = platform::ShareAccess::Read;
  platform::OpenStatus status;
  platform::SharedFile file =
      platform::SharedFile::open(platform::paths::nativePath(path), options, &status);
  if (status != platform::OpenStatus::Ok) return 0;
  unsigned char record[kSeriesRecordSize];
  while (file.read(record, sizeof record) == static_cast<std::ptrdiff_t>(sizeof record)) {
    const std::string_view recorded = section_of(record);
    if (recorded.empty()) break;
    if (!platform::text::equalsIgnoreCase(recorded, section)) continue;
    const std::int32_t series = record[kSeriesValueOffset];
    if (series <= kHighestSeries) return series;
    // A series no gradebook block exists for would make every registration
    // of the section fail; the section gets the first series instead.
    if (debug_on())
      dbug("GetCertSeries: section |%s| has series %d, outside 0..%d; series 0 is used\n", section,
           series, kHighestSeries);
    return 0;
  }
  return 0;
}

std::int32_t new_cert_series(const char* series_path, const char* section, std::int16_t series) {
  if (series_path == nullptr || section == nullptr) return 0;
  platform::OpenOptions options;
  options.access = platform::ShareAccess::Write;
  options.create = true;
  platform::OpenStatus status;
  platform::SharedFile file =
      platform::SharedFile::open(platform::paths::nativePath(series_path), options, &status);
  if (status != platform::OpenStatus::Ok) return 0;

  unsigned char fresh[kSeriesRecordSize] = {};
  platform::text::copyBounded(reinterpret_cast<char*>(fresh), kSeriesSectionSize, section);
  store_i16(fresh + kSeriesValueOffset, series);

  std::int64_t offset = 0;
  unsigned char record[kSeriesRecordSize];
  for (;;) {
    const auto got = file.readAt(offset, record, sizeof record);
    if (got < 0) return 0;  // a read error: nothing is written
    if (got < static_cast<std::ptrdiff_t>(sizeof record)) break;
    if (platform::text::equalsIgnoreCase(section_of(record), section_of(fresh))) {
      file.writeAt(offset, fresh, sizeof fresh);
      return 1;
    }
    offset += static_cast<std::int64_t>(sizeof record);
  }
  // New section: after the last whole record.
  file.writeAt(offset, fresh, sizeof fresh);
  return 0;
}

}  // namespace ledger
