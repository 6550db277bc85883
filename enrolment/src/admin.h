#pragma once
// Class administration for the instructor program: erasing an instructor's
// students from the master file, copying a gradebook's students into it,
// removing an instructor, and moving the whole data tree to a new directory.
#include <cstdint>
#include <string>

namespace ledger {

// Deletes from the master file beside `directory` every student of the
// gradebook "<directory>\gradeboo.<code>". The number deleted, -1 for an
// empty or unreadable gradebook, or a master-file error below -1.
int32_t erase_students(const char* directory, const char* code);
// Saves in the master file beside `directory` a master record for every
// student of the gradebook in gradebookDirectory ("gradeboo.<name code>"
// with withExtension, else "gradeboo"). A student already in the master file
// keeps the user ID and password stored there. The number copied, or a
// negative error.
int32_t copy_students(const char* directory, const char* gradebookDirectory, const char* name,
                      int32_t withExtension);
// erase_students, then copy_students.
int32_t ShuffleGradebook(const char* directory, const char* gradebookDirectory, const char* name,
                         int32_t withExtension);
// Removes an instructor from DBPATH.ENC (dbPath) and TCHPATH.ENC beside it,
// erases the instructor's students, deletes the instructor's own files in
// the gradebook directory (only inside the data tree, and the directory only
// when it is then empty) and removes the instructor's SECTION entry.
// 0, -1, or an error of erase_students.
int32_t remove_teacher(const char* name, const char* dbPath);
// Moves every instructor path of "<newDirectory>\DBPATH.ENC" under
// newDirectory and writes the password file; instructors already in the
// password file keep their entries, new ones get the default password. The
// number of instructors moved, 0 (nothing to move; DBPATH.ENC unchanged), or -1.
int32_t Capture_Dovrel(const char* newDirectory, const char* passwordFileName);

// Whether a file name is one of the files an instructor's gradebook
// directory holds (gradebook, field definitions, series, due dates, late fee).
bool is_instructor_file(const std::string& fileName);

}  // namespace ledger
