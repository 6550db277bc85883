/*
 * Signs a student in against the master file and the instructors' gradebooks. GetNameNum asks who
 * the student is, looks the code up in both places, and then enrols a new student, adds the record
 * that one side lacks, or goes on with a returning one. At the end it puts the student and the
 * section's series into the shared record. enroll does the enrolment alone, without dialogs. Both
 * write the gradebook before the master file and take back a new gradebook record when the master
 * insert fails.
 */
#include "enrolment/src/signin.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "enrolment/src/cert_series.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/enrol_dialogs.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/identity.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/shared_record.h"
#include "enrolment/src/signin_sections.h"
#include "enrolment/src/strings.h"
#include "enrolment/src/trace.h"
#include "enrolment/src/userid.h"
#include "platform/base/text.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

using Record = std::vector<unsigned char>;

constexpr const char* kAccessError = "Access Error!";
constexpr const char* kSignInRefused = "Sign-in refused";
constexpr const char* kOtherNameRefused =
    "This student code is enrolled under another name.  Please sign in with your name as you "
    "enrolled it, or ask your instructor.";

std::string text_of(const Record& r, std::size_t offset, std::size_t width) {
  return std::string(record_text(r, offset, width));
}

Record new_gradebook_record(std::string_view name, std::string_view code,
                            std::string_view section) {
  Record r(kGradebookRecordSize, 0);
  set_record_text(r, kNameOffset, kNameSize, name);
  set_record_text(r, kCodeOffset, kCodeSize, code);
  set_record_text(r, kSectionOffset, kSectionSize, section);
  // The rest of the record is zero, but an unused grade field is marked by its own byte value, so
  // it has to be filled separately.
  std::memset(r.data() + kGradeFieldsOffset, kEmptyGradeFieldByte,
              kGradeFieldCount * kGradeFieldSize);
  return r;
}

// Shows the access error of a record operation on the master file or a
// gradebook ("master file" / "gradebook file").
void show_access_error(win32::HWND owner, std::int32_t result, const char* what) {
  std::string text;
  const char* caption = kAccessError;
  win32::UINT icon = 0;
  // The folder is looked up for each result but matters only with kRecIoError, where it names a
  // more exact cause than the general text of the last branch.
  if (const std::string folder = record_folder_not_writable();
      result == kRecIoError && !folder.empty()) {
    text = folder_not_writable_text(folder);
    icon = win32::MB_ICONEXCLAMATION;
  } else if (result == kRecMissing) {
    text = std::string("Error finding ") + what + "!";
  } else if (result == kRecBusy) {
    text = records_busy_text(std::string("Error opening ") + what + "!");
  } else if (result == kRecNoMemory) {
    text = "Memory allocation error.";
    caption = "Out of memory!";
    icon = win32::MB_ICONEXCLAMATION;
  } else {
    text = std::string("Error accessing ") + what + "!";
  }
  ledger_message(owner, text.c_str(), caption, win32::MB_OK | icon);
}

// Both fields must be filled: a record with an ID and no password counts as having neither, and
// settle_user_id then offers to set them.
bool has_user_password(const Record& master) {
  return !text_of(master, kMasterUserIdOffset, kMasterUserIdSize).empty() &&
         !text_of(master, kMasterPasswordOffset, kMasterPasswordSize).empty();
}

// A record operation's result that is neither done nor "already there".
bool failed(std::int32_t result) { return result != kRecFound && result != kRecExists; }

struct Finding {
  bool found = false;
  std::string name;  // as the gradebook holds them; the name "Last, First"
  std::string code;
  std::string professor;
  std::string section;
  std::string gradebook;  // the gradebook that holds the student
};

// An empty string stands for a professor without a gradebook path. add_to_gradebook treats it as a
// missing file, and GetNameNum takes series 0 for it.
std::string teacher_gradebook(const std::string& professor) {
  char path[kPathOutSize] = {};
  return get_teacher_path(professor.c_str(), path) != nullptr ? std::string(path) : std::string();
}

// Inserts the student's new GradebookRecord (never over an existing one);
// a failure shows its access error.
std::int32_t add_to_gradebook(win32::HWND owner, const std::string& gradebook,
                              const std::string& name, const std::string& code,
                              const std::string& section) {
  // kRecExists comes back without a message and counts as success. It stays distinct from
  // kRecFound so that a caller can tell whether the record is its own and may be deleted again.
  Record record = new_gradebook_record(name, code, section);
  const std::int32_t result = gradebook.empty()
                                  ? kRecMissing
                                  : insert_rec(record.data(), gradebook.c_str(), nullptr, nullptr,
                                               static_cast<std::int32_t>(kGradebookRecordSize));
  if (failed(result)) show_access_error(owner, result, "gradebook file");
  return result;
}

// The user ID and password of a signed-in student (step 7 of the sign-in):
// false when the sign-in must be refused.
bool settle_user_id(win32::HWND owner, const char* master_path, Record& master,
                    std::int32_t pcode) {
  // A student who declines the offer is still signed in. Only a failure to store the accepted ID
  // and password refuses the sign-in.
  if (!has_user_password(master)) {
    if (offer_user_id(owner, master.data(), pcode) == 1 &&
        !store_user_fields(master_path, master.data())) {
      show_access_error(owner, kRecIoError, "master file");
      return false;
    }
    return true;
  }
  // 0 refuses the sign-in and 2 asks for a change; any other answer goes on. A change that is not
  // completed also goes on, with nothing stored.
  const std::int32_t choice = ask_continue_or_change(owner, master.data(), pcode);
  if (choice == 0) return false;
  if (choice == 2 && change_user_id(owner, master.data(), master_path, pcode) == 1 &&
      !store_user_fields(master_path, master.data())) {
    show_access_error(owner, kRecIoError, "master file");
    return false;
  }
  return true;
}

}  // namespace

std::int32_t enroll(const char* name, const char* code, const char* professor, const char* section,
                    const char* master_path, const char* gradebook_path, char* professor_out,
                    char* section_out) {
  const std::string turned = name_as_enrolled(name ? name : "");
  Record master(kMasterRecordSize, 0);
  set_record_text(master, kNameOffset, kNameSize, turned);
  set_record_text(master, kCodeOffset, kCodeSize, code ? code : "");
  // get_rec works on a copy, so that master keeps the caller's name and code for the insert
  // further down.
  Record found = master;
  const std::int32_t look = get_rec(found.data(), master_path, nullptr, nullptr, kKeyByCode,
                                    static_cast<std::int32_t>(kMasterRecordSize));
  if (look == kRecFound) {
    // strcpy has no bound, so each output buffer must have room for the whole text of its field
    // and a NUL.
    if (professor_out)
      std::strcpy(professor_out,
                  text_of(found, kMasterProfessorOffset, kMasterProfessorSize).c_str());
    if (section_out) std::strcpy(section_out, text_of(found, kSectionOffset, kSectionSize).c_str());
    return kAlreadyEnrolled;
  }
  // Only a definite "not found" may lead to an enrolment. With a busy or unreadable file the
  // student might be enrolled already.
  if (look != kRecNotFound) return kEnrollWriteFailed;
  set_record_text(master, kSectionOffset, kSectionSize, section ? section : "");
  set_record_text(master, kMasterProfessorOffset, kMasterProfessorSize, professor ? professor : "");
  // Tested before the first insert, so this choice leaves both files as they were. Letter case
  // does not matter.
  if (platform::text::toUpperCp1252(professor ? professor : "") == "NONE OF THE ABOVE")
    return kEnrollNoneOfTheAbove;
  Record gradebook = new_gradebook_record(turned, code ? code : "", section ? section : "");
  // A gradebook record that already exists passes as success and is left alone. gb keeps the
  // difference for the clean-up after a failed master insert, which deletes only on kRecFound.
  const std::int32_t gb = insert_rec(gradebook.data(), gradebook_path, nullptr, nullptr,
                                     static_cast<std::int32_t>(kGradebookRecordSize));
  if (failed(gb)) return kEnrollWriteFailed;
  if (failed(insert_rec(master.data(), master_path, nullptr, nullptr,
                        static_cast<std::int32_t>(kMasterRecordSize)))) {
    if (gb == kRecFound)  // only the record written here is taken back
      del_rec(code, gradebook_path, nullptr, nullptr, kKeyByCode,
              static_cast<std::int32_t>(kGradebookRecordSize));
    return kEnrollWriteFailed;
  }
  return kEnrolled;
}

// Returns the series of the student's section, 0 when there is none to give, or -1 when the
// sign-in is cancelled or refused.
std::int32_t GetNameNum(win32::HWND owner, char* name, char* code, char* data_path,
                        std::int32_t pcode) {
  if (!debug_on()) InitDebug(nullptr);
  // Every module reads the student from the shared record: a sign-in into a
  // record private to this process would let none of them start.
  if (const std::string problem = student_data_problem(); !problem.empty()) {
    const std::string text = "The shared student record cannot be used: " + problem +
                             ".  Programs started from here would not know who is signed in.  "
                             "Contact the System Administrator.";
    ledger_message(owner, text.c_str(), kAccessError, win32::MB_OK | win32::MB_ICONEXCLAMATION);
    return -1;
  }
  const bool user_ids = user_ids_on();
  Identity identity;
  if (!ask_identity(owner, user_ids, &identity)) return -1;
  // Runs twice for a returning student: first with the identity as it was asked, then again once
  // the records have supplied the enrolled name and code, so the caller's buffers end up with the
  // latter.
  auto give_identity = [&] {
    if (name) platform::text::copyBounded(name, kCallerNameSize, identity.name);
    if (code) platform::text::copyBounded(code, kCallerCodeSize, identity.code);
    if (data_path) platform::text::copyBounded(data_path, kCallerPathSize, identity.data_path);
  };
  give_identity();
  if (debug_on()) dbug("(GetNameNum) signing in\n");

  // A nonzero result for ENROLL.SW signs the student in with the identity as given and series 0.
  // No record file is read or written on this path.
  if (faraccess("ENROLL.SW", 0) != 0) {
    set_student_name(identity.name.c_str(), identity.code.c_str(), identity.data_path.c_str(), 0);
    return 0;
  }

  // Step 4: the master file.
  char master_path[kPathOutSize] = {};
  get_mfile_path(master_path);
  if (master_path[0] == '\0') {  // the path file that names the master file cannot be read
    ledger_message(owner, "Error opening DBPATH.ENC!", kAccessError, win32::MB_OK);
    return -1;
  }
  Record master(kMasterRecordSize, 0);
  // The code in the record is the search key. When get_rec finds a match, the same buffer holds
  // the student's whole record.
  set_record_text(master, kCodeOffset, kCodeSize, identity.code);
  const std::int32_t in_master = get_rec(master.data(), master_path, nullptr, nullptr, kKeyByCode,
                                         static_cast<std::int32_t>(kMasterRecordSize));
  if (in_master != kRecFound && in_master != kRecNotFound) {
    if (in_master == kRecMissing || in_master == kRecBusy) {
      show_access_error(owner, in_master, "master file");
    } else {
      ledger_message(owner, "Error accessing master file!", kAccessError, win32::MB_OK);
    }
    return -1;
  }
  const bool master_holds = in_master == kRecFound;

  // Step 5: the gradebooks listed in DBPATH.ENC. Only "not found" (or a
  // gradebook file that does not exist) means that a gradebook lacks the
  // student; a busy or unreadable one refuses the sign-in.
  PathFileStatus path_status;
  const std::vector<PathEntry> instructors = read_path_file("DBPATH.ENC", &path_status);
  if (path_status != PathFileStatus::Ok) {
    ledger_message(owner, "Error opening DBPATH.ENC!", kAccessError, win32::MB_OK);
    return -1;
  }
  Finding in_gradebook;
  // The search ends at the first gradebook that holds the code, so the order of the entries in
  // DBPATH.ENC decides when several do.
  for (const PathEntry& entry : instructors) {
    const std::string path = gradebook_path(entry.directory, name_code(entry.name));
    Record record(kGradebookRecordSize, 0);
    set_record_text(record, kCodeOffset, kCodeSize, identity.code);
    const std::int32_t result = get_rec(record.data(), path.c_str(), nullptr, nullptr, kKeyByCode,
                                        static_cast<std::int32_t>(kGradebookRecordSize));
    if (result == kRecFound) {
      in_gradebook = {true,
                      text_of(record, kNameOffset, kNameSize),
                      text_of(record, kCodeOffset, kCodeSize),
                      entry.name,
                      text_of(record, kSectionOffset, kSectionSize),
                      path};
      break;
    }
    if (result != kRecNotFound && result != kRecMissing) {
      show_access_error(owner, result, "gradebook file");
      return -1;
    }
  }

  // A returning student is the student the records name: the name typed
  // must be the enrolled one (letter case aside), and a student with a user
  // ID and password gives the password. The certification code is made from
  // the signed-in name, so it is always the name as the records hold it.
  if (master_holds || in_gradebook.found) {
    // When both files hold the student, the master file's name counts.
    const std::string enrolled =
        master_holds ? text_of(master, kNameOffset, kNameSize) : in_gradebook.name;
    if (!identity.by_user_id && !is_enrolled_name(identity.name, enrolled)) {
      ledger_message(owner, kOtherNameRefused, kSignInRefused,
                     win32::MB_OK | win32::MB_ICONEXCLAMATION);
      return -1;
    }
    // Only the master record has ID and password fields, so a student known just from a gradebook
    // is not asked here. A sign-in by user ID skips this question and the name comparison above.
    if (master_holds && !identity.by_user_id && has_user_password(master) &&
        ask_user_password(owner, master.data()) != 1)
      return -1;
    // Replaced only after the comparison, which needs the name as it was typed.
    identity.name = name_as_signed_in(enrolled);
    identity.code = master_holds ? text_of(master, kCodeOffset, kCodeSize) : in_gradebook.code;
    give_identity();
  }

  // The form of the name that the records store. It is made after the identity has taken over the
  // enrolled name, so a repaired record gets the same student as the one it is copied from.
  const std::string turned = name_as_enrolled(identity.name);
  std::string professor, section, gradebook;
  bool none_of_the_above = false;
  bool first_enrolment = false;

  if (!master_holds && !in_gradebook.found) {
    // A new student: professor and section, then the two records.
    first_enrolment = true;
    // Checked before the dialogs open, so a problem with the sections file ends the sign-in before
    // the student has chosen anything.
    if (const SectionsFileProblem problem = sections_file_problem(); !problem.text.empty()) {
      ledger_message(owner, problem.text.c_str(), problem.caption.c_str(),
                     win32::MB_OK | win32::MB_ICONEXCLAMATION);
      return -1;
    }
    Record working(kMasterRecordSize, 0);
    // params holds pointers into identity and working. Neither the strings nor the vector may be
    // reassigned or resized while the dialogs still use them.
    EnrolParams params{identity.name.c_str(), identity.code.c_str(), working.data(), pcode};
    // Only a confirmed choice leaves the loop; otherwise the enrolment dialog comes up again with
    // the same working record. Cancelling that dialog ends the sign-in with nothing written.
    for (;;) {
      if (run_enroll_dialog(owner, params) != 1) return -1;
      if (run_check_choice_dialog(owner, params) == 1) break;
    }
    professor = text_of(working, kMasterProfessorOffset, kMasterProfessorSize);
    section = text_of(working, kSectionOffset, kSectionSize);
    if (is_none_of_the_above(professor)) {
      // This choice writes no record in either file. The student is still signed in, with series
      // 0, and counts as new again at the next sign-in unless a record has been added by then.
      none_of_the_above = true;
    } else {
      gradebook = teacher_gradebook(professor);
      // A failure here returns before the master file is touched, so the master file does not name
      // a professor whose gradebook lacks the student.
      const std::int32_t gb = add_to_gradebook(owner, gradebook, turned, identity.code, section);
      if (failed(gb)) return -1;
      // Unless the offer ends with 1, whatever the dialog left in the two fields is cleared and
      // not stored. The single memset relies on the password field following the user ID directly.
      if (user_ids && offer_user_id(owner, working.data(), pcode) != 1)
        std::memset(working.data() + kMasterUserIdOffset, 0,
                    kMasterUserIdSize + kMasterPasswordSize);
      set_record_text(working, kNameOffset, kNameSize, turned);
      set_record_text(working, kCodeOffset, kCodeSize, identity.code);
      // Inserted after the user ID offer, so that the ID and password go into the file with the
      // new record and need no second write.
      const std::int32_t mf = insert_rec(working.data(), master_path, nullptr, nullptr,
                                         static_cast<std::int32_t>(kMasterRecordSize));
      if (failed(mf)) {
        show_access_error(owner, mf, "master file");
        if (gb == kRecFound)  // only the record written here is taken back
          del_rec(identity.code.c_str(), gradebook.c_str(), nullptr, nullptr, kKeyByCode,
                  static_cast<std::int32_t>(kGradebookRecordSize));
        return -1;
      }
      // Shown only once both records are in place.
      run_enrolled_dialog(owner, params);
    }
  } else if (!master_holds) {
    // Only a gradebook holds the student: the master file is repaired.
    Record repaired(kMasterRecordSize, 0);
    // The new master record takes professor and section from the gradebook and has no user ID or
    // password. With user IDs on, step 7 therefore offers to set them.
    set_record_text(repaired, kNameOffset, kNameSize, turned);
    set_record_text(repaired, kCodeOffset, kCodeSize, identity.code);
    set_record_text(repaired, kSectionOffset, kSectionSize, in_gradebook.section);
    set_record_text(repaired, kMasterProfessorOffset, kMasterProfessorSize, in_gradebook.professor);
    const std::int32_t mf = insert_rec(repaired.data(), master_path, nullptr, nullptr,
                                       static_cast<std::int32_t>(kMasterRecordSize));
    if (failed(mf)) show_access_error(owner, mf, "master file");  // the sign-in goes on
    // These values stand when the insert failed and the read in step 7 finds no master record.
    professor = in_gradebook.professor;
    section = in_gradebook.section;
  } else if (!in_gradebook.found) {
    // Only the master file holds the student: the gradebook is repaired.
    professor = text_of(master, kMasterProfessorOffset, kMasterProfessorSize);
    section = text_of(master, kSectionOffset, kSectionSize);
    gradebook = teacher_gradebook(professor);
    // A professor without a gradebook path ends the sign-in here, because add_to_gradebook reports
    // the empty path as a missing file.
    if (failed(add_to_gradebook(owner, gradebook, turned, identity.code, section))) return -1;
  }

  if (!first_enrolment) {
    // Step 7: the record as the master file holds it now.
    Record current(kMasterRecordSize, 0);
    set_record_text(current, kCodeOffset, kCodeSize, identity.code);
    // Read again because a repair may just have added the record, and because another program may
    // have changed it while the dialogs were open. Professor and section from this read replace
    // the earlier ones.
    if (get_rec(current.data(), master_path, nullptr, nullptr, kKeyByCode,
                static_cast<std::int32_t>(kMasterRecordSize)) == kRecFound) {
      professor = text_of(current, kMasterProfessorOffset, kMasterProfessorSize);
      section = text_of(current, kSectionOffset, kSectionSize);
      if (user_ids && !settle_user_id(owner, master_path, current, pcode)) return -1;
    }
    // Worked out once more from the final professor, which may differ from the one whose gradebook
    // was found or repaired above.
    gradebook = teacher_gradebook(professor);
  }

  // Step 8: the series of the student's section.
  const std::int32_t series = none_of_the_above || gradebook.empty()
                                  ? 0
                                  : get_cert_series(gradebook.c_str(), section.c_str());
  // Comes last on purpose of order: each refusal above returns before it, so a sign-in that fails
  // leaves the student already in the shared record in place.
  set_student_name(identity.name.c_str(), identity.code.c_str(), identity.data_path.c_str(),
                   series);
  return series;
}

}  // namespace ledger
