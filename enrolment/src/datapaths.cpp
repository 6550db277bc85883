#include "enrolment/src/datapaths.h"

#include <cstring>

#include "enrolment/src/filecovers.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

constexpr const char* kDbPathFile = "DBPATH.ENC";

PathFileStatus status_of(platform::OpenStatus status) {
  switch (status) {
    case platform::OpenStatus::Ok:
      return PathFileStatus::Ok;
    case platform::OpenStatus::Missing:
      return PathFileStatus::Missing;
    case platform::OpenStatus::Busy:
      return PathFileStatus::Busy;
    default:
      return PathFileStatus::Failed;
  }
}

char* give(char* out, std::string_view text) {
  platform::text::copyBounded(out, kPathOutSize, text);
  return out;
}

std::vector<PathEntry> read_open_file(platform::SharedFile& file) {
  std::vector<PathEntry> entries;
  unsigned char record[kPathRecordSize];
  int number = 0;
  while (file.read(record, sizeof record) == static_cast<std::ptrdiff_t>(sizeof record)) {
    ++number;
    auto text = unscramble_text(kPathKeyPhrase, record);
    if (!text) continue;
    size_t bar = text->find('|');
    if (bar == std::string::npos) continue;
    entries.push_back({text->substr(0, bar), text->substr(bar + 1), *text, number});
  }
  return entries;
}

}  // namespace

std::vector<PathEntry> read_path_file(const std::string& windowsPath, PathFileStatus* status) {
  platform::OpenStatus opened;
  platform::SharedFile file = platform::SharedFile::open(native_path(windowsPath.c_str()),
                                                         {platform::ShareAccess::Read}, &opened);
  if (status != nullptr) *status = status_of(opened);
  if (!file.isOpen()) return {};
  return read_open_file(file);
}

std::optional<PathEntry> find_instructor(const std::string& windowsPath, std::string_view name,
                                         PathFileStatus* status) {
  for (PathEntry& entry : read_path_file(windowsPath, status))
    if (platform::text::equalsIgnoreCase(entry.name, name)) return entry;
  return std::nullopt;
}

std::optional<std::string> make_path_record(std::string_view name, std::string_view directory) {
  std::string text = std::string(name) + "|" + std::string(directory);
  auto scrambled = scramble_text(kPathKeyPhrase, text, kPathRecordSize);
  if (!scrambled) return std::nullopt;
  scrambled->resize(kPathRecordSize, '\0');
  return scrambled;
}

std::string name_code(std::string_view name) {
  long sum = 0;
  for (char c : name) sum += static_cast<signed char>(c);
  return std::to_string(sum).substr(0, 3);
}

std::string gradebook_path(std::string_view directory, std::string_view nameCode) {
  return std::string(directory) + "\\" + std::string(kGradebookStem) + "." + std::string(nameCode);
}

std::string master_file_for(std::string_view directory) {
  std::string dir(directory);
  size_t slash = dir.rfind('\\');
  return (slash == std::string::npos ? std::string() : dir.substr(0, slash + 1)) + "mfile";
}

std::optional<InstructorPaths> first_instructor_paths(const std::string& pathFile) {
  std::vector<PathEntry> entries = read_path_file(pathFile);
  if (entries.empty()) return std::nullopt;
  const PathEntry& first = entries.front();
  return InstructorPaths{first.name, gradebook_path(first.directory, name_code(first.name)),
                         first.directory + "\\user.def", master_file_for(first.directory)};
}

char* get_teacher_path(const char* name, char* out) {
  if (out == nullptr) return nullptr;
  out[0] = '\0';
  if (name == nullptr) return nullptr;
  PathFileStatus status;
  auto entry = find_instructor(kDbPathFile, name, &status);
  if (!entry) {
    if (debug_on()) {
      if (status != PathFileStatus::Ok)
        dbug("Could not find DBPATH.ENC.\nContact the System Administrator.\n");
      dbug(" the teacher directory path is null\n");
    }
    return nullptr;
  }
  // The gradebook is named after the instructor as the path file lists it.
  return give(out, gradebook_path(entry->directory, name_code(entry->name)));
}

char* get_teacher_dirpath(const char* name, const char* pathFile, char* out) {
  if (out == nullptr) return nullptr;
  out[0] = '\0';
  if (name == nullptr || pathFile == nullptr) return nullptr;
  std::vector<PathEntry> entries = read_path_file(pathFile);
  if (name[0] == '\0') {
    if (entries.empty()) return nullptr;
    return give(out, entries.front().text);
  }
  for (const PathEntry& entry : entries)
    if (platform::text::equalsIgnoreCase(entry.name, name)) return give(out, entry.directory);
  if (debug_on()) dbug(" the teacher directory path is null\n");
  return nullptr;
}

int32_t get_mfile_path(char* out) {
  if (out == nullptr) return 0;
  out[0] = '\0';
  RecordRetry retry = record_retry();
  platform::SharedOpenResult opened =
      platform::openSharedWithRetry(native_path(kDbPathFile), {platform::ShareAccess::Read},
                                    {retry.limit, retry.pause, retry.clock});
  if (!opened.file.isOpen()) {
    if (debug_on()) dbug("could not open DBPATH.ENC file even after 10 secs!\n");
    return 0;
  }
  std::vector<PathEntry> entries = read_open_file(opened.file);
  if (entries.empty()) {
    give(out, "HELP\\HELP\\MFILE");
    return 0;
  }
  give(out, master_file_for(entries.front().directory));
  return 1;
}

}  // namespace ledger
