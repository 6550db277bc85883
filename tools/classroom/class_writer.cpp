#include "tools/classroom/class_writer.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/cert_series.h"
#include "enrolment/src/datapaths.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/lesson_time.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "enrolment/src/strings.h"

namespace classroom {
namespace {

namespace fs = std::filesystem;
using Record = std::vector<unsigned char>;

constexpr auto kMasterSize = static_cast<std::int32_t>(ledger::kMasterRecordSize);
constexpr auto kGradebookSize = static_cast<std::int32_t>(ledger::kGradebookRecordSize);
const char* const kMasterFile = "HELP\\HELP\\mfile";
const char* const kTimeFile = "HELP\\HELP\\TADDIN";

// Works inside the class folder and goes back where it was.
class InFolder {
 public:
  explicit InFolder(const fs::path& folder) : before_(fs::current_path()) {
    fs::current_path(folder);
  }
  ~InFolder() {
    std::error_code ignored;
    fs::current_path(before_, ignored);
  }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  fs::path before_;
};

class Writer {
 public:
  Writer(const ClassPlan& plan, std::string* error) : plan_(plan), error_(error) {}

  bool run() {
    return switch_files() && path_files() && section_file() && master_file() && gradebooks() &&
           cert_slots() && lesson_times() && damage();
  }

 private:
  bool fail(const std::string& message) {
    *error_ = message;
    return false;
  }

  bool text_file(const std::string& name, const std::string& text) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << text;
    return out.good() || fail("could not write " + name);
  }

  std::string instructor_dir(const Professor& p) const {
    return plan_.data_root + "HELP\\HELP\\" + p.directory;
  }
  // The gradebook as the files inside the folder name it (relative).
  std::string gradebook(const Professor& p) const {
    return ledger::gradebook_path("HELP\\HELP\\" + p.directory, ledger::name_code(p.name));
  }
  const Professor* professor(const std::string& name) const {
    for (const auto& p : plan_.professors)
      if (p.name == name) return &p;
    return nullptr;
  }
  const Student* student(const std::string& code) const {
    for (const auto& s : plan_.students)
      if (s.code == code) return &s;
    return nullptr;
  }

  static std::string last_first(const std::string& name) {
    char text[ledger::kNameTextMax + 1] = {};
    std::strncpy(text, name.c_str(), ledger::kNameTextMax);
    const char* turned = ledger::name_last_first(text);
    return turned ? std::string(turned) : name;
  }

  bool switch_files() {
    if (plan_.enroll && !text_file("ENROLL.SW", "")) return false;
    if (!text_file("ZEPH.SW", "")) return false;
    if (plan_.user_ids && !text_file("userid.sw", "")) return false;
    if (plan_.has_timehub) {
      std::string ini = "[Network]\r\nServerType=" + plan_.timehub.server_type + "\r\n";
      if (!plan_.timehub.address.empty())
        ini += "ServerIPAddress=" + plan_.timehub.address + "\r\n";
      ini += "OptionalPorts=13\r\n";
      if (!plan_.timehub.timeout.empty()) ini += "TimeOutLimit=" + plan_.timehub.timeout + "\r\n";
      ini += "TimeZone=5\r\nTimeZoneDLS=5\r\n";
      if (!text_file("TIMEHUB.INI", ini)) return false;
    }
    return true;
  }

  bool path_files() {
    std::string records;
    for (const auto& p : plan_.professors) {
      auto record = ledger::make_path_record(p.name, instructor_dir(p));
      if (!record) return fail("the path record of " + p.name + " cannot be written");
      records += *record;
      std::error_code ec;
      fs::create_directories(fs::path("HELP") / "HELP" / p.directory, ec);
      if (ec) return fail("could not create the folder of " + p.name);
      if (!text_file("HELP/HELP/" + p.directory + "/SURVEY.SUR", "unchanged\r\n")) return false;
    }
    std::error_code ec;
    fs::create_directories(fs::path("HELP") / "HELP", ec);
    return text_file("DBPATH.ENC", records) && text_file("TCHPATH.ENC", records);
  }

  bool section_file() {
    std::string text;
    for (const auto& p : plan_.professors) {
      text += p.name;
      for (const auto& s : p.sections) text += "|" + s.name;
      text += "\r\n";
    }
    if (plan_.none_entry) text += "None of the above\r\n";
    return text_file("SECTION", text);
  }

  Record master_record(const Student& s) const {
    Record r(ledger::kMasterRecordSize, 0);
    ledger::set_record_text(r, ledger::kNameOffset, ledger::kNameSize, last_first(s.name));
    ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, s.code);
    ledger::set_record_text(r, ledger::kSectionOffset, ledger::kSectionSize, s.section);
    ledger::set_record_text(r, ledger::kMasterProfessorOffset, ledger::kMasterProfessorSize,
                            s.professor);
    ledger::set_record_text(r, ledger::kMasterUserIdOffset, ledger::kMasterUserIdSize, s.user_id);
    ledger::set_record_text(r, ledger::kMasterPasswordOffset, ledger::kMasterPasswordSize,
                            s.password);
    return r;
  }

  Record gradebook_record(const Student& s) const {
    Record r(ledger::kGradebookRecordSize, 0);
    ledger::set_record_text(r, ledger::kNameOffset, ledger::kNameSize, last_first(s.name));
    ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, s.code);
    ledger::set_record_text(r, ledger::kSectionOffset, ledger::kSectionSize, s.section);
    std::fill(r.begin() + ledger::kGradeFieldsOffset, r.end(), ledger::kEmptyGradeFieldByte);
    return r;
  }

  bool save(const std::string& file, const Record& r, std::int32_t size) {
    std::int32_t count = 0, position = 0;
    const std::int32_t result = ledger::save_rec(r.data(), file.c_str(), &count, &position, size);
    return result == ledger::kRecFound ||
           fail("could not save a record in " + file + " (" + std::to_string(result) + ")");
  }

  bool master_file() {
    if (ledger::create_record_file(kMasterFile) != ledger::kRecFound)
      return fail("could not create the master file");
    for (const auto& s : plan_.students) {
      if (!professor(s.professor))
        return fail("the student " + s.code + " names an unknown professor");
      if (s.where != Enrolled::GradebookOnly && !save(kMasterFile, master_record(s), kMasterSize))
        return false;
    }
    return true;
  }

  bool gradebooks() {
    for (const auto& p : plan_.professors) {
      const std::string book = gradebook(p);
      if (ledger::create_record_file(book.c_str()) != ledger::kRecFound)
        return fail("could not create " + book);
      for (const auto& s : plan_.students)
        if (s.professor == p.name && s.where != Enrolled::MasterOnly &&
            !save(book, gradebook_record(s), kGradebookSize))
          return false;
      const std::string series = ledger::series_file_path(book);
      if (!text_file(platform_path(series), "")) return false;  // starts empty
      for (const auto& sec : p.sections)
        ledger::new_cert_series(series.c_str(), sec.name.c_str(),
                                static_cast<std::int16_t>(sec.series));
    }
    return true;
  }

  bool cert_slots() {
    for (const auto& slot : plan_.cert_slots) {
      const Student* s = student(slot.code);
      const int index = ledger::catalogue().module_index(ledger::kProductCode,
                                                         static_cast<std::uint8_t>(slot.mcode));
      if (!s || s->where == Enrolled::MasterOnly)
        return fail("--slot: no gradebook record of " + slot.code);
      if (index < 0) return fail("--slot: no module with the code " + std::to_string(slot.mcode));
      const std::string book = gradebook(*professor(s->professor));
      Record r = gradebook_record(*s);
      std::int32_t count = 0, position = 0;
      if (ledger::get_rec(r.data(), book.c_str(), &count, &position, ledger::kKeyByCode,
                          kGradebookSize) != ledger::kRecFound)
        return fail("--slot: cannot read the gradebook record of " + slot.code);
      ledger::store_u32(r.data() + ledger::cert_slot_offset(static_cast<std::size_t>(slot.series),
                                                            static_cast<std::size_t>(index)),
                        slot.value);
      if (!save(book, r, kGradebookSize)) return false;
    }
    return true;
  }

  bool lesson_times() {
    if (ledger::create_record_file(kTimeFile) != ledger::kRecFound ||
        ledger::create_record_file("DTADDIN") != ledger::kRecFound)
      return fail("could not create the lesson-time files");
    for (const auto& t : plan_.times)
      if (ledger::init_info_with_params(t.code.c_str(), ledger::kProductCode, t.mcode, t.series,
                                        t.practice, t.lecture, t.certification, t.attempts) != 1)
        return fail("--times: could not store the times of " + t.code);
    return true;
  }

  bool damage() {
    for (const auto& kind : plan_.damage)
      if (!damage_one(kind)) return false;
    return true;
  }

  bool damage_one(const std::string& kind) {
    std::error_code ec;
    const fs::path master = "HELP/HELP/mfile";
    const auto first_gradebook = [&]() -> std::string {
      return plan_.professors.empty() ? std::string() : gradebook(plan_.professors.front());
    };
    if (kind == "no-master") return remove(master);
    if (kind == "empty-master") return fs::resize_file(master, 0, ec), !ec || fail("empty-master");
    if (kind == "short-master") {
      const auto size = fs::file_size(master, ec);
      if (ec || size < 4 + ledger::kMasterRecordSize)
        return fail("short-master needs a student in the master file");
      fs::resize_file(master, size - 50, ec);
      return !ec || fail("short-master");
    }
    if (kind == "master-count-high" || kind == "unsorted-master") {
      std::fstream f(master, std::ios::in | std::ios::out | std::ios::binary);
      unsigned char count[4] = {};
      f.read(reinterpret_cast<char*>(count), 4);
      const std::uint32_t n = ledger::load_u32(count);
      if (kind == "master-count-high") {
        ledger::store_u32(count, n + 5);
        f.seekp(0);
        f.write(reinterpret_cast<char*>(count), 4);
        return f.good() || fail(kind);
      }
      if (n < 2) return fail("unsorted-master needs two students in the master file");
      std::vector<char> a(ledger::kMasterRecordSize), b(ledger::kMasterRecordSize);
      f.read(a.data(), static_cast<std::streamsize>(a.size()));
      f.read(b.data(), static_cast<std::streamsize>(b.size()));
      f.seekp(4);
      f.write(b.data(), static_cast<std::streamsize>(b.size()));
      f.write(a.data(), static_cast<std::streamsize>(a.size()));
      return f.good() || fail(kind);
    }
    if (kind == "no-dbpath") return remove("DBPATH.ENC");
    if (kind == "dbpath-no-bar" || kind == "dbpath-no-mark") {
      std::string block(ledger::kPathRecordSize, 'Z');
      if (kind == "dbpath-no-bar") {
        auto text =
            ledger::scramble_text(ledger::kPathKeyPhrase, "No bar in this record", block.size());
        block.assign(block.size(), '\0');
        block.replace(0, text->size(), *text);
      }
      std::ofstream out("DBPATH.ENC", std::ios::binary | std::ios::app);
      out << block;
      return out.good() || fail(kind);
    }
    if (kind == "no-gradebook") {
      if (first_gradebook().empty()) return fail("no-gradebook needs a professor");
      return remove(platform_path(first_gradebook()));
    }
    if (kind == "no-section") return remove("SECTION");
    if (kind == "short-series") {
      if (first_gradebook().empty()) return fail("short-series needs a professor");
      std::ofstream out(platform_path(ledger::series_file_path(first_gradebook())),
                        std::ios::binary | std::ios::app);
      out << "7BYTES!";
      return out.good() || fail(kind);
    }
    if (kind == "no-taddin") return remove("HELP/HELP/TADDIN");
    return fail("unknown damage: " + kind);
  }

  bool remove(const fs::path& file) {
    std::error_code ec;
    return fs::remove(file, ec) || fail("could not remove " + file.string());
  }

  // A relative Windows path inside the folder as a native one.
  static std::string platform_path(std::string windows) {
    std::replace(windows.begin(), windows.end(), '\\', '/');
    return windows;
  }

  const ClassPlan& plan_;
  std::string* error_;
};

}  // namespace

bool write_class_folder(const ClassPlan& plan, std::string* error) {
  std::error_code ec;
  const fs::path out = fs::absolute(plan.out, ec);
  fs::create_directories(out, ec);
  if (ec || !fs::is_directory(out)) {
    *error = "could not create the folder " + plan.out;
    return false;
  }
  if (plan.if_missing && fs::exists(out / "DBPATH.ENC")) return true;
  if (!plan.force && fs::directory_iterator(out) != fs::directory_iterator()) {
    *error = "the folder " + plan.out + " is not empty (use --force to write into it)";
    return false;
  }
  for (std::size_t i = 0; i < plan.professors.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (plan.professors[i].name == plan.professors[j].name ||
          plan.professors[i].directory == plan.professors[j].directory) {
        *error = "two professors share a name or a folder: " + plan.professors[i].name;
        return false;
      }
  InFolder inside(out);
  return Writer(plan, error).run();
}

}  // namespace classroom
