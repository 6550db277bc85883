#include "tools/classroom/class_args.h"

#include <cstdlib>
#include <sstream>

#include "enrolment/src/record_file_layout.h"

namespace classroom {
namespace {

std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  if (!text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

bool to_int(const std::string& text, int* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000000L || v > 1000000000L) return false;
  *value = static_cast<int>(v);
  return true;
}

bool parse_professor(const std::string& text, Professor* p, std::string* error) {
  const auto parts = split(text, '|');
  if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || parts[1].empty()) {
    *error = "--professor wants NAME|FOLDER|SECTION[=SERIES],...: " + text;
    return false;
  }
  p->name = parts[0];
  p->directory = parts[1];
  if (parts.size() == 3 && !parts[2].empty()) {
    for (const auto& item : split(parts[2], ',')) {
      Section s;
      const auto eq = item.find('=');
      s.name = item.substr(0, eq);
      if (eq != std::string::npos &&
          (!to_int(item.substr(eq + 1), &s.series) || s.series < 0 || s.series > 5)) {
        *error = "a section's series is 0 to 5: " + item;
        return false;
      }
      if (s.name.empty() || s.name.size() > 12) {
        *error = "a section name has 1 to 12 characters: " + item;
        return false;
      }
      p->sections.push_back(s);
    }
  }
  return true;
}

bool parse_student(const std::string& text, Student* s, std::string* error) {
  const auto parts = split(text, '|');
  if (parts.size() < 4 || parts.size() > 7 || parts[0].empty() || parts[1].empty()) {
    *error =
        "--student wants NAME|CODE|PROFESSOR|SECTION[|both|master|gradebook[|USERID|PASSWORD]]: " +
        text;
    return false;
  }
  s->name = parts[0];
  s->code = parts[1];
  s->professor = parts[2];
  s->section = parts[3];
  if (parts.size() > 4) {
    if (parts[4] == "master")
      s->where = Enrolled::MasterOnly;
    else if (parts[4] == "gradebook")
      s->where = Enrolled::GradebookOnly;
    else if (parts[4] == "both" || parts[4].empty())
      s->where = Enrolled::Both;
    else {
      *error = "a student is enrolled in both, master or gradebook: " + parts[4];
      return false;
    }
  }
  if (parts.size() > 5) s->user_id = parts[5];
  if (parts.size() > 6) s->password = parts[6];
  if (s->name.size() > 38 || s->code.size() > 34 || s->user_id.size() > 6 ||
      s->password.size() > 8) {
    *error = "too long (name 38, code 34, user ID 6, password 8 characters): " + text;
    return false;
  }
  return true;
}

bool parse_slot_value(const std::string& text, std::uint32_t* value) {
  std::uint32_t v = 0;
  for (const auto& item : split(text, '+')) {
    if (item == "again")
      v |= ledger::kCertSlotMayReregister;
    else if (item == "barred")
      v |= ledger::kCertSlotBarred;
    else if (item.rfind("0x", 0) == 0)
      v |= static_cast<std::uint32_t>(std::strtoul(item.c_str(), nullptr, 16));
    else {
      int date = 0;
      if (!to_int(item, &date) || date < 0 ||
          static_cast<std::uint32_t>(date) > ledger::kCertSlotDateMask)
        return false;
      v |= static_cast<std::uint32_t>(date);
    }
  }
  *value = v;
  return true;
}

bool parse_slot(const std::string& text, Slot* slot, std::string* error) {
  const auto parts = split(text, '|');
  if (parts.size() != 4 || !to_int(parts[1], &slot->series) || !to_int(parts[2], &slot->mcode) ||
      !parse_slot_value(parts[3], &slot->value) || slot->series < 0 || slot->series > 5) {
    *error = "--slot wants CODE|SERIES|MCODE|YYYYMMDD[+again][+barred]: " + text;
    return false;
  }
  slot->code = parts[0];
  return true;
}

bool parse_times(const std::string& text, Times* t, std::string* error) {
  const auto parts = split(text, '|');
  if (parts.size() != 7 || !to_int(parts[1], &t->mcode) || !to_int(parts[2], &t->series) ||
      !to_int(parts[3], &t->practice) || !to_int(parts[4], &t->lecture) ||
      !to_int(parts[5], &t->certification) || !to_int(parts[6], &t->attempts)) {
    *error = "--times wants CODE|MCODE|SERIES|PRACTICE|LECTURE|CERTIFICATION|ATTEMPTS: " + text;
    return false;
  }
  t->code = parts[0];
  return true;
}

}  // namespace

ParseResult parse_arguments(const std::vector<std::string>& args, ClassPlan* plan,
                            std::string* error) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) {
        *error = a + " wants a value";
        return false;
      }
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") return ParseResult::Help;
    if (a == "--out") {
      if (!value(&plan->out)) return ParseResult::Error;
    } else if (a == "--demo") {
      plan->professors.push_back(demo_professor());
    } else if (a == "--professor") {
      Professor p;
      if (!value(&v) || !parse_professor(v, &p, error)) return ParseResult::Error;
      plan->professors.push_back(p);
    } else if (a == "--student") {
      Student s;
      if (!value(&v) || !parse_student(v, &s, error)) return ParseResult::Error;
      plan->students.push_back(s);
    } else if (a == "--slot") {
      Slot s;
      if (!value(&v) || !parse_slot(v, &s, error)) return ParseResult::Error;
      plan->cert_slots.push_back(s);
    } else if (a == "--times") {
      Times t;
      if (!value(&v) || !parse_times(v, &t, error)) return ParseResult::Error;
      plan->times.push_back(t);
    } else if (a == "--timehub") {
      if (!value(&v)) return ParseResult::Error;
      const auto parts = split(v, '|');
      if (parts.empty() || parts.size() > 3) {
        *error = "--timehub wants TYPE[|ADDRESS[|TIMEOUT]]: " + v;
        return ParseResult::Error;
      }
      plan->has_timehub = true;
      plan->timehub.server_type = parts[0];
      if (parts.size() > 1) plan->timehub.address = parts[1];
      if (parts.size() > 2) plan->timehub.timeout = parts[2];
    } else if (a == "--data-root") {
      if (!value(&plan->data_root)) return ParseResult::Error;
      if (!plan->data_root.empty() && plan->data_root.back() != '\\')
        plan->data_root.push_back('\\');
    } else if (a == "--damage") {
      if (!value(&v)) return ParseResult::Error;
      bool known = false;
      for (const auto& k : damage_kinds()) known = known || v == k.name;
      if (!known) {
        *error = "unknown damage: " + v + " (see --help)";
        return ParseResult::Error;
      }
      plan->damage.push_back(v);
    } else if (a == "--no-enroll") {
      plan->enroll = false;
    } else if (a == "--no-none") {
      plan->none_entry = false;
    } else if (a == "--userid") {
      plan->user_ids = true;
    } else if (a == "--force") {
      plan->force = true;
    } else if (a == "--if-missing") {
      plan->if_missing = true;
    } else {
      *error = "unknown argument: " + a + " (see --help)";
      return ParseResult::Error;
    }
  }
  if (plan->out.empty()) {
    *error = "--out FOLDER is required (see --help)";
    return ParseResult::Error;
  }
  return ParseResult::Run;
}

std::string usage() {
  std::string text =
      "classroom: writes a class folder of the enrolment library (the instructor's class "
      "records).\n"
      "\n"
      "Usage: classroom --out FOLDER [options]\n"
      "\n"
      "  --out FOLDER            the class folder (programs run with it as current directory)\n"
      "  --force                 write into a folder that already holds files (they are "
      "overwritten)\n"
      "  --if-missing            do nothing when the folder already holds a class (DBPATH.ENC)\n"
      "  --demo                  add the demonstration professor \"Pat Demo\" (folder DEMO,\n"
      "                          sections 101, 102, 103, series 0)\n"
      "  --professor \"NAME|FOLDER|SEC[=SERIES],...\"\n"
      "                          an instructor, the folder name under HELP\\HELP, the sections\n"
      "                          (at most 12 characters) with their series 0 to 5\n"
      "  --student \"NAME|CODE|PROFESSOR|SECTION[|WHERE[|USERID|PASSWORD]]\"\n"
      "                          a returning student (NAME first name first; WHERE is both,\n"
      "                          master or gradebook: which records hold the student)\n"
      "  --slot \"CODE|SERIES|MCODE|VALUE\"\n"
      "                          a certificate slot of a student's gradebook record; VALUE is\n"
      "                          YYYYMMDD, optionally +again (may register again) and/or +barred\n"
      "  --times \"CODE|MCODE|SERIES|PRACTICE|LECTURE|CERTIFICATION|ATTEMPTS\"\n"
      "                          lesson times (minutes) in TADDIN, or DTADDIN with --no-enroll\n"
      "  --no-enroll             no ENROLL.SW: sign-in keeps no class records\n"
      "  --no-none               no \"None of the above\" entry at the end of SECTION\n"
      "  --userid                write userid.sw (user IDs and passwords are offered)\n"
      "  --timehub \"TYPE[|ADDRESS[|TIMEOUT]]\"\n"
      "                          write TIMEHUB.INI, section [Network]\n"
      "  --data-root WINPATH     put WINPATH before HELP\\HELP\\... in the path files\n"
      "                          (default: paths relative to the class folder)\n"
      "  --damage KIND           damage the folder for negative tests (repeatable):\n";
  for (const auto& k : damage_kinds()) {
    std::string line = "      " + std::string(k.name);
    line.resize(26, ' ');
    text += line + k.effect + "\n";
  }
  text +=
      "\n"
      "Written: ENROLL.SW, ZEPH.SW, DBPATH.ENC, TCHPATH.ENC, SECTION, DTADDIN and, under\n"
      "HELP\\HELP, the master file mfile, TADDIN and per instructor gradeboo.<name code>,\n"
      "series.<name code> and SURVEY.SUR; userid.sw and TIMEHUB.INI when asked for.\n";
  return text;
}

}  // namespace classroom
