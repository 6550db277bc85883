#pragma once
// Where the class records lie. The path files ("DBPATH.ENC", "TCHPATH.ENC",
// "NWDBPATH.ENC") are sequences of 150-byte path records, each the text
// "instructor name|directory" scrambled with the path key phrase; records
// without a bar are skipped. Instructor directories have the form
// root\HELP\HELP\...; the master file "mfile" lies in the parent directory of
// an instructor's directory; a gradebook is "<directory>\gradeboo.<name code>".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

inline constexpr int kPathOutSize = 260;

// One readable record of a path file.
struct PathEntry {
  std::string name;       // before the bar
  std::string directory;  // after the bar
  std::string text;       // the whole plain text
  int number = 0;         // 1-based place of the record in the file (all records counted)
};

// Outcome of reading a path file.
enum class PathFileStatus { Ok, Missing, Busy, Failed };

// The readable records of a path file, read with write sharing denied.
// Records whose text has no bar (or no end mark) are left out.
std::vector<PathEntry> read_path_file(const std::string& windowsPath,
                                      PathFileStatus* status = nullptr);
// The first record of a path file whose name equals `name` without regard to case.
std::optional<PathEntry> find_instructor(const std::string& windowsPath, std::string_view name,
                                         PathFileStatus* status = nullptr);
// The 150-byte scrambled record of "name|directory"; nothing when the text
// does not fit or cannot be scrambled so that it reads back.
std::optional<std::string> make_path_record(std::string_view name, std::string_view directory);

// The three-character extension of an instructor's gradebook: the sum of the
// name's character codes (signed 8-bit), printed in decimal, first three characters.
std::string name_code(std::string_view name);
// "<directory>\gradeboo.<name code>".
std::string gradebook_path(std::string_view directory, std::string_view nameCode);
// The master file beside an instructor's directory: its last component replaced by "mfile".
std::string master_file_for(std::string_view instructorDirectory);

// The paths the first record of a path file leads to.
struct InstructorPaths {
  std::string name;
  std::string gradebook;         // "<directory>\gradeboo.<name code>"
  std::string fieldDefinitions;  // "<directory>\user.def"
  std::string masterFile;        // the parent directory + "mfile"
};
std::optional<InstructorPaths> first_instructor_paths(const std::string& pathFile);

// get_teacher_path: the instructor's gradebook path from DBPATH.ENC of the
// current directory into out (260 bytes); out, or null (out empty). The name
// is found without regard to case; the gradebook's name code is that of the
// name as DBPATH.ENC lists it.
char* get_teacher_path(const char* name, char* out);
// get_teacher_dirpath: the directory of the instructor's record in a path
// file; for an empty name the whole text of the first record with a bar.
char* get_teacher_dirpath(const char* name, const char* pathFile, char* out);
// get_mfile_path: the master file's path from the first record of DBPATH.ENC
// (1), "HELP\HELP\MFILE" when it holds no record (0), empty when it cannot be
// opened within 10 seconds (0).
int32_t get_mfile_path(char* out);

}  // namespace ledger
