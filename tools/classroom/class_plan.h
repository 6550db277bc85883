// What a class folder holds: instructors with their sections and series,
// students (enrolled in the master file, the gradebook or both), their
// certificate slots and lesson times, the switch and settings files, and
// the damage to do for negative tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace classroom {

struct Section {
  std::string name;
  int series = 0;  // 0 to 5
};

struct Professor {
  std::string name;       // as listed in DBPATH.ENC and SECTION
  std::string directory;  // folder name under HELP\HELP
  std::vector<Section> sections;
};

enum class Enrolled { Both, MasterOnly, GradebookOnly };

struct Student {
  std::string name;  // first name first
  std::string code;
  std::string professor;
  std::string section;
  Enrolled where = Enrolled::Both;
  std::string user_id;   // empty: none
  std::string password;  // empty: none
};

struct Slot {
  std::string code;
  int series = 0;
  int mcode = 0;
  std::uint32_t value = 0;  // date YYYYMMDD, with bit 28 (may register again) or bit 29 (barred)
};

struct Times {
  std::string code;
  int mcode = 0;
  int series = 0;
  int practice = 0, lecture = 0, certification = 0, attempts = 0;
};

struct TimeHub {
  std::string server_type;
  std::string address;
  std::string timeout;
};

struct ClassPlan {
  std::string out;          // native folder to write
  std::string data_root;    // put before "HELP\HELP\..." in the path files ("" = relative)
  bool force = false;       // write into a folder that is not empty
  bool if_missing = false;  // leave a folder that already holds a class alone
  bool enroll = true;       // "ENROLL.SW"
  bool none_entry = true;   // "None of the above" at the end of SECTION
  bool user_ids = false;    // "userid.sw"
  bool has_timehub = false;
  TimeHub timehub;
  std::vector<Professor> professors;
  std::vector<Student> students;
  std::vector<Slot> cert_slots;
  std::vector<Times> times;
  std::vector<std::string> damage;
};

// The kinds of damage the writer knows, with what each does.
struct DamageKind {
  const char* name;
  const char* effect;
};
const std::vector<DamageKind>& damage_kinds();

// The demonstration class: one professor with three sections, no students.
Professor demo_professor();

}  // namespace classroom
