#include "enrolment/src/admin.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>
#include <vector>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/password.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/trace.h"
#include "enrolment/src/trace_notice.h"
#include "platform/base/paths.h"
#include "platform/base/sharedfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

constexpr const char* kFileNotFound = "File not found";
constexpr const char* kCannotRead = "Cannot Read!";
constexpr const char* kCannotCreate = "Cannot Create!";

std::string join(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  return directory + (directory.back() == '\\' ? "" : "\\") + std::string(name);
}

std::string directory_of(const std::string& path) {
  size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

platform::SharedOpenResult open_retrying(const std::string& windowsPath,
                                         platform::OpenOptions options) {
  RecordRetry retry = record_retry();
  return platform::openSharedWithRetry(native_path(windowsPath.c_str()), options,
                                       {retry.limit, retry.pause, retry.clock});
}

// Walks a record file from its first record to its last, calling visit with
// each unscrambled record. Returns kRecFound, kRecFailed (no records) or the
// file's error.
template <class Visit>
int32_t each_record(const std::string& path, int32_t size, Visit visit) {
  Bytes record(static_cast<size_t>(size));
  int32_t count = 0;
  int32_t position = 0;
  int32_t result = goto_rec(record.data(), path.c_str(), &count, &position, 0, size);
  if (result < 0) return result;
  for (;;) {
    int32_t stop = visit(record);
    if (stop != kRecFound) return stop;
    int32_t previous = position;
    result = goto_rec(record.data(), path.c_str(), &count, &position, 1, size);
    if (result < 0) return result;
    if (position == previous) return kRecFound;
  }
}

std::string field_text(const Bytes& record, size_t offset, size_t width) {
  return std::string(record_text(record, offset, width));
}

// True when `inner` lies strictly inside `outer` (both native, resolved).
bool strictly_inside(const fs::path& inner, const fs::path& outer) {
  std::error_code error;
  fs::path a = fs::weakly_canonical(inner, error);
  if (error) return false;
  fs::path b = fs::weakly_canonical(outer, error);
  if (error) return false;
  auto ai = a.begin();
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // a trailing separator
    if (ai == a.end() || *ai != *bi) return false;
  }
  for (; ai != a.end(); ++ai)
    if (!ai->empty()) return true;
  return false;
}

// Deletes the instructor's own files in the gradebook directory, then the
// directory when nothing else is left in it. Only a directory inside the
// data tree is touched.
void delete_instructor_files(const std::string& gradebookDirectory, const std::string& dataTree) {
  fs::path directory = native_path(gradebookDirectory.c_str());
  fs::path tree = dataTree.empty() ? fs::current_path() : fs::path(native_path(dataTree.c_str()));
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(directory, error)) ||
      !strictly_inside(directory, tree)) {
    if (debug_on())
      dbug("remove_teacher: |%s| is not inside the data tree, nothing deleted\n",
           gradebookDirectory.c_str());
    return;
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    if (!is_instructor_file(entry.path().filename().string())) continue;
    fs::remove(entry.path(), error);
  }
  if (fs::is_empty(directory, error) && !error) fs::remove(directory, error);
}

// Reads a whole file into memory under an exclusive open; false when it
// cannot be opened.
struct HeldFile {
  platform::SharedFile file;
  Bytes bytes;
};

bool hold_exclusive(const std::string& windowsPath, HeldFile* held) {
  platform::SharedOpenResult opened = open_retrying(windowsPath, {platform::ShareAccess::Write});
  if (!opened.file.isOpen()) return false;
  held->file = std::move(opened.file);
  std::int64_t size = held->file.size();
  held->bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
  return held->bytes.empty() || held->file.readAt(0, held->bytes.data(), held->bytes.size()) ==
                                    static_cast<std::ptrdiff_t>(held->bytes.size());
}

// The 1-based number of the instructor's record in a held path file
// (all records counted), or 0.
int record_number_of(const Bytes& bytes, std::string_view name) {
  size_t records = bytes.size() / kPathRecordSize;
  for (size_t i = 0; i < records; ++i) {
    auto text = unscramble_text(
        kPathKeyPhrase,
        std::span<const unsigned char>(bytes.data() + i * kPathRecordSize, kPathRecordSize));
    if (!text) continue;
    size_t bar = text->find('|');
    if (bar == std::string::npos) continue;
    if (platform::text::equalsIgnoreCase(std::string_view(*text).substr(0, bar), name))
      return static_cast<int>(i + 1);
  }
  return 0;
}

// Removes record `number` of a held path file: later records move one place
// forward as stored and the file loses its last 150 bytes.
bool remove_record(HeldFile& held, int number) {
  size_t at = static_cast<size_t>(number - 1) * kPathRecordSize;
  Bytes& b = held.bytes;
  std::move(b.begin() + static_cast<std::ptrdiff_t>(at + kPathRecordSize), b.end(),
            b.begin() + static_cast<std::ptrdiff_t>(at));
  size_t length = b.size() - kPathRecordSize;
  size_t tail = length - at;
  bool ok = tail == 0 || held.file.writeAt(static_cast<std::int64_t>(at), b.data() + at, tail) ==
                             static_cast<std::ptrdiff_t>(tail);
  return held.file.resize(static_cast<std::int64_t>(length)) && ok;
}

std::string directory_part(const std::string& text) {
  size_t bar = text.find('|');
  return bar == std::string::npos ? std::string() : text.substr(bar + 1);
}

// Removes the n-th entry (1-based) of the SECTION file in `directory`.
void remove_section_entry(const std::string& directory, int n) {
  std::string section = join(directory, "SECTION");
  std::string temporary = join(directory, "SECTION.TMP");
  std::string native = native_path(section.c_str());
  if (!platform::paths::exists(native)) {
    show_notice("File SECTION was not found. Contact the System Administrator.", kFileNotFound);
    return;
  }
  FILE* in = std::fopen(native.c_str(), "rb");
  if (in == nullptr) {
    show_notice("File SECTION was not found. Contact the System Administrator.", kFileNotFound);
    return;
  }
  std::string text;
  char block[4096];
  for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
  std::fclose(in);
  // In the shared class folder: a link planted under the temporary name is
  // not followed (it would be emptied and written).
  const int fd =
      platform::openRegularFile(native_path(temporary.c_str()), O_WRONLY | O_CREAT | O_TRUNC);
  FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
  if (fd >= 0 && out == nullptr) ::close(fd);
  if (out == nullptr) {
    show_notice("File SECTION.TMP could not be created. Contact the System Administrator.",
                kFileNotFound);
    return;
  }
  int entry = 1;
  size_t start = 0;
  bool ok = true;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    end = end == std::string::npos ? text.size() : end + 1;
    std::string_view line(text.data() + start, end - start);
    std::string_view bare = line;
    while (!bare.empty() && (bare.back() == '\n' || bare.back() == '\r')) bare.remove_suffix(1);
    if (entry != n) ok = ok && std::fwrite(line.data(), 1, line.size(), out) == line.size();
    if (bare.empty() || bare.back() != '|') ++entry;  // the entry ends with this line
    start = end;
  }
  ok = std::fclose(out) == 0 && ok;
  if (!ok) {
    std::remove(native_path(temporary.c_str()).c_str());
    show_notice("File SECTION.TMP could not be created. Contact the System Administrator.",
                kFileNotFound);
    return;
  }
  std::rename(native_path(temporary.c_str()).c_str(), native.c_str());
}

}  // namespace

bool is_instructor_file(const std::string& fileName) {
  std::string upper = platform::text::toUpperCp1252(fileName);
  std::string stem = platform::text::toUpperCp1252(kGradebookStem);
  return upper == stem || upper.rfind(stem + ".", 0) == 0 || upper == "USER.DEF" ||
         upper.rfind("SERIES.", 0) == 0 || upper == "DUEDATES" || upper == "LATE.FEE";
}

int32_t erase_students(const char* directory, const char* code) {
  if (directory == nullptr || code == nullptr) return -1;
  std::string master = master_file_for(directory);
  std::string gradebook = gradebook_path(directory, code);
  int32_t deleted = 0;
  int32_t masterError = kRecFound;
  int32_t result = each_record(gradebook, kGradebookRecordSize, [&](const Bytes& record) {
    std::string key = field_text(record, kCodeOffset, kCodeSize);
    int32_t count = 0, position = 0;
    int32_t removed =
        del_rec(key.c_str(), master.c_str(), &count, &position, kKeyByCode, kMasterRecordSize);
    if (removed < kRecFailed) {
      masterError = removed;
      return removed;
    }
    if (removed == kRecFound) ++deleted;
    return kRecFound;
  });
  if (masterError != kRecFound) return masterError;
  if (result == kRecFailed) return -1;
  if (result < kRecFailed) {
    if (deleted == 0) {
      show_notice("Unable to erase students.", "Erase Students");
      return -1;
    }
    if (debug_on()) dbug("erase_students: gradebook read failed after %d students\n", deleted);
  }
  return deleted;
}

int32_t copy_students(const char* directory, const char* gradebookDirectory, const char* name,
                      int32_t withExtension) {
  if (directory == nullptr || gradebookDirectory == nullptr || name == nullptr) return -1;
  std::string master = master_file_for(directory);
  std::string gradebook = withExtension != 0 ? gradebook_path(gradebookDirectory, name_code(name))
                                             : join(gradebookDirectory, kGradebookStem);
  int32_t copied = 0;
  int32_t saveError = kRecFound;
  int32_t result = each_record(gradebook, kGradebookRecordSize, [&](const Bytes& record) {
    Bytes entry(kMasterRecordSize, 0);
    set_record_text(entry, kNameOffset, kNameSize, field_text(record, kNameOffset, kNameSize));
    set_record_text(entry, kCodeOffset, kCodeSize, field_text(record, kCodeOffset, kCodeSize));
    int32_t count = 0, position = 0;
    // A student already enrolled keeps the user ID and password stored there.
    Bytes existing = entry;
    if (get_rec(existing.data(), master.c_str(), &count, &position, kKeyByCode,
                kMasterRecordSize) == kRecFound) {
      std::copy(existing.begin() + kMasterUserIdOffset, existing.end(),
                entry.begin() + kMasterUserIdOffset);
    }
    set_record_text(entry, kSectionOffset, kSectionSize,
                    field_text(record, kSectionOffset, kSectionSize));
    set_record_text(entry, kMasterProfessorOffset, kMasterProfessorSize, name);
    int32_t saved = save_rec(entry.data(), master.c_str(), &count, &position, kMasterRecordSize);
    if (saved != kRecFound) {
      saveError = saved;
      return saved;
    }
    ++copied;
    return kRecFound;
  });
  if (saveError != kRecFound) return saveError;
  if (result == kRecFailed) return 0;  // a gradebook without students
  if (result < kRecFailed) {
    show_notice("Could not restore the gradebook!", "Restore");
    return -1;
  }
  return copied;
}

int32_t ShuffleGradebook(const char* directory, const char* gradebookDirectory, const char* name,
                         int32_t withExtension) {
  if (name == nullptr) return -1;
  int32_t erased = erase_students(directory, name_code(name).c_str());
  if (erased < kRecFailed) {
    show_notice("Could not restore the gradebook!", "Restore", NoticeIcon::Exclamation);
    return erased;
  }
  int32_t copied = copy_students(directory, gradebookDirectory, name, withExtension);
  if (copied < kRecFailed)
    show_notice("Could not restore the gradebook!", "Restore", NoticeIcon::Exclamation);
  return copied;
}

int32_t remove_teacher(const char* name, const char* dbPath) {
  if (name == nullptr || dbPath == nullptr) return -1;
  std::string directory = directory_of(dbPath);
  bool product = false;
  for (const ProductRow& row : catalogue().products())
    if (!row.abbreviation.empty() &&
        platform::paths::windowsPathExists(join(directory, row.abbreviation + ".SW")))
      product = true;
  if (!product) {
    show_notice("Could not find product.SW file. Contact the System Administrator.", kFileNotFound);
    return -1;
  }
  int sectionEntry = 0;
  const std::string files[2] = {dbPath, join(directory, "TCHPATH.ENC")};
  for (int pass = 0; pass < 2; ++pass) {
    HeldFile held;
    if (!hold_exclusive(files[pass], &held)) {
      show_notice("Could not find DBPATH.ENC file. Contact the System Administrator.",
                  kFileNotFound);
      return -1;
    }
    int number = record_number_of(held.bytes, name);
    if (number == 0) return 0;
    std::string gradebookDirectory;
    if (pass == 0) {
      auto text = unscramble_text(
          kPathKeyPhrase, std::span<const unsigned char>(
                              held.bytes.data() + static_cast<size_t>(number - 1) * kPathRecordSize,
                              kPathRecordSize));
      std::string plain = text.value_or("");
      gradebookDirectory = directory_part(plain);
      // The gradebook is named after the instructor as the path file lists it.
      std::string listedName = plain.substr(0, plain.find('|'));
      int32_t erased = erase_students(gradebookDirectory.c_str(), name_code(listedName).c_str());
      if (erased < kRecFailed) {
        show_notice("Could not remove the instructor!", "Remove Instructor",
                    NoticeIcon::Exclamation);
        return erased;
      }
    } else {
      sectionEntry = number;
    }
    if (!remove_record(held, number) && debug_on())
      dbug("remove_teacher: could not rewrite |%s|\n", files[pass].c_str());
    held.file.close();
    if (pass == 0 && !gradebookDirectory.empty())
      delete_instructor_files(gradebookDirectory, directory);
  }
  remove_section_entry(directory, sectionEntry);
  return 0;
}

int32_t Capture_Dovrel(const char* newDirectory, const char* passwordFileName) {
  if (newDirectory == nullptr || passwordFileName == nullptr) return -1;
  std::string root = newDirectory;
  while (root.size() > 1 && root.back() == '\\') root.pop_back();
  std::string dbPath = join(root, "DBPATH.ENC");
  std::string newPath = join(root, "NWDBPATH.ENC");
  PathFileStatus status;
  std::vector<PathEntry> entries = read_path_file(dbPath, &status);
  if (status != PathFileStatus::Ok) {
    show_notice("Could not read DBPATH.ENC file. Contact the System Administrator.", kCannotRead);
    return -1;
  }
  platform::SharedOpenResult created =
      open_retrying(newPath, {platform::ShareAccess::Write, true, true});
  if (!created.file.isOpen()) {
    show_notice("Could not create new DBPATH.ENC file. Contact the System Administrator.",
                kCannotCreate);
    return -1;
  }
  auto give_up = [&] {
    created.file.close();
    std::remove(native_path(newPath.c_str()).c_str());
    return -1;
  };
  std::vector<PathEntry> instructors = read_path_file(join(root, "TCHPATH.ENC"), &status);
  if (status != PathFileStatus::Ok) {
    show_notice("Could not read TCHPATH.ENC file. Contact the System Administrator.", kCannotRead);
    return give_up();
  }
  std::string passwordPath;
  std::vector<std::pair<std::string, std::string>> written;  // name, 150-byte record
  for (size_t i = 0; i < entries.size(); ++i) {
    const PathEntry& entry = entries[i];
    const PathEntry* instructor = nullptr;
    for (const PathEntry& t : instructors)
      if (platform::text::equalsIgnoreCase(t.name, entry.name)) instructor = &t;
    if (instructor == nullptr) return give_up();
    if (i == 0) passwordPath = join(instructor->directory, passwordFileName);
    std::string upper = platform::text::toUpperCp1252(entry.directory);
    size_t at = upper.find("\\HELP\\HELP");
    if (at == std::string::npos) continue;
    auto record = make_path_record(entry.name, root + "\\" + upper.substr(at + 1));
    if (!record) {
      if (debug_on())
        dbug("Capture_Dovrel: the new path of |%s| does not fit\n", entry.name.c_str());
      return give_up();
    }
    if (created.file.write(record->data(), record->size()) !=
        static_cast<std::ptrdiff_t>(record->size()))
      return give_up();
    written.emplace_back(entry.name, *record);
  }
  created.file.close();
  if (written.empty()) {
    std::remove(native_path(newPath.c_str()).c_str());
    return 0;
  }
  platform::SharedOpenResult passwords =
      open_retrying(passwordPath, {platform::ShareAccess::Write});
  if (!passwords.file.isOpen()) {
    show_notice("Could not create new PRD file. Contact the System Administrator.", kCannotCreate);
  } else {
    // Existing entries are kept: an instructor already in the file keeps the
    // password set there.
    std::map<std::string, std::string> kept;
    Bytes old(kPasswordRecordSize);
    for (std::int64_t at = 0; passwords.file.readAt(at, old.data(), old.size()) ==
                              static_cast<std::ptrdiff_t>(old.size());
         at += static_cast<std::int64_t>(kPasswordRecordSize)) {
      auto text = unscramble_text(kPathKeyPhrase,
                                  std::span<const unsigned char>(old.data(), kPathRecordSize));
      if (!text || text->find('|') == std::string::npos) continue;
      std::string key = platform::text::toUpperCp1252(text->substr(0, text->find('|')));
      kept.emplace(key, std::string(old.begin() + kPasswordEntryOffset, old.end()));
    }
    std::string out;
    for (const auto& [instructorName, record] : written) {
      out += record;
      auto found = kept.find(platform::text::toUpperCp1252(instructorName));
      if (found != kept.end()) {
        out += found->second;
      } else {
        char entry[kPasswordEntrySize] = {};
        create_pw(default_instructor_password().c_str(), entry);
        out.append(entry, kPasswordEntrySize);
      }
    }
    bool ok = passwords.file.resize(0) && passwords.file.writeAt(0, out.data(), out.size()) ==
                                              static_cast<std::ptrdiff_t>(out.size());
    if (!ok)
      show_notice("Could not create new PRD file. Contact the System Administrator.",
                  kCannotCreate);
  }
  // Renaming over DBPATH.ENC replaces it in one step, so a failure leaves the old file.
  if (std::rename(native_path(newPath.c_str()).c_str(), native_path(dbPath.c_str()).c_str()) != 0) {
    show_notice(
        "There is a serious error occured while performing this operation. The reason for this "
        "error can be "
        "you do not have proper access rights. Please contact your system administrator.",
        "Error", NoticeIcon::Exclamation);
  }
  return static_cast<int32_t>(written.size());
}

}  // namespace ledger
