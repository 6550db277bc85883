// Times get_rec by code, get_rec by name and save_rec on master files of
// 1,000, 10,000 and 100,000 records, and the same look-ups and inserts in an
// SQLite table, each call opening and closing its file as the library does.
//
//   bench_records [scratch folder]   (default: a fresh folder under /tmp)
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "platform/base/paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string code_for(int i) {
  char text[16];
  std::snprintf(text, sizeof text, "S%08d", i * 2);  // even: odd codes are free for inserts
  return text;
}
std::string name_for(int i) {
  char text[40];
  std::snprintf(text, sizeof text, "Student%07d, Pat", i);
  return text;
}

std::vector<unsigned char> master_record(const std::string& code, const std::string& name) {
  std::vector<unsigned char> r(ledger::kMasterRecordSize, 0);
  ledger::set_record_text(r, ledger::kNameOffset, ledger::kNameSize, name);
  ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, code);
  ledger::set_record_text(r, ledger::kSectionOffset, ledger::kSectionSize, "101");
  ledger::set_record_text(r, ledger::kMasterProfessorOffset, ledger::kMasterProfessorSize,
                          "Pat Demo");
  return r;
}

struct Timing {
  double micros_per_call = 0;
  int calls = 0;
  int failures = 0;
};

template <class Call>
Timing time_calls(int calls, Call call) {
  Timing t;
  t.calls = calls;
  const auto start = Clock::now();
  for (int i = 0; i < calls; ++i)
    if (!call(i)) ++t.failures;
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  t.micros_per_call = spent.count() / calls;
  return t;
}

// ---- The record file ----

bool build_record_file(const std::string& path, int n) {
  if (ledger::create_record_file(path.c_str()) != ledger::kRecFound) return false;
  std::int32_t count = 0, position = 0;
  for (int i = 0; i < n; ++i) {  // ascending codes: every insert lands at the end
    auto r = master_record(code_for(i), name_for(i));
    if (ledger::save_rec(r.data(), path.c_str(), &count, &position,
                         static_cast<std::int32_t>(r.size())) != ledger::kRecFound)
      return false;
  }
  return true;
}

// ---- SQLite ----

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

sqlite3* open_db(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  // Like the record file, no sync to the device on every write.
  exec(db, "PRAGMA synchronous=OFF");
  return db;
}

bool build_db(const std::string& path, int n) {
  sqlite3* db = open_db(path);
  if (!db) return false;
  bool ok =
      exec(db,
           "CREATE TABLE master(code TEXT PRIMARY KEY COLLATE NOCASE, name TEXT, record BLOB)") &&
      exec(db, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO master VALUES(?,?,?)", -1, &insert, nullptr) ==
                 SQLITE_OK;
  for (int i = 0; ok && i < n; ++i) {
    const std::string code = code_for(i), name = name_for(i);
    auto r = master_record(code, name);
    sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_blob(insert, 3, r.data(), static_cast<int>(r.size()), SQLITE_TRANSIENT);
    ok = sqlite3_step(insert) == SQLITE_DONE;
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  ok = ok && exec(db, "COMMIT");
  sqlite3_close(db);
  return ok;
}

// One statement on a freshly opened database; true when it gave a row (or, for
// an insert, finished).
bool db_call(const std::string& path, const char* sql, const std::string& text,
             const std::vector<unsigned char>* record = nullptr) {
  sqlite3* db = open_db(path);
  if (!db) return false;
  sqlite3_stmt* stmt = nullptr;
  bool ok = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
  if (ok) {
    sqlite3_bind_text(stmt, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    if (record) {
      sqlite3_bind_text(stmt, 2, "Inserted, Pat", -1, SQLITE_STATIC);
      sqlite3_bind_blob(stmt, 3, record->data(), static_cast<int>(record->size()),
                        SQLITE_TRANSIENT);
    }
    const int step = sqlite3_step(stmt);
    ok = record ? step == SQLITE_DONE : step == SQLITE_ROW;
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return ok;
}

void print_row(int n, const char* operation, const Timing& file, const Timing& db) {
  std::printf("%9d  %-16s %6d  %12.1f  %12.1f%s\n", n, operation, file.calls, file.micros_per_call,
              db.micros_per_call, (file.failures || db.failures) ? "  (failures!)" : "");
}

}  // namespace

int main(int argc, char** argv) {
  fs::path scratch =
      argc > 1 ? fs::path(argv[1])
               : fs::temp_directory_path() / ("bench_records." + std::to_string(::getpid()));
  fs::create_directories(scratch);
  std::mt19937 random(1994);
  std::printf(
      "Record file (one scrambled 156-byte record per student, sorted by code) "
      "against SQLite (table with a primary key),\neach call opening and closing its file. "
      "Microseconds per call.\n\n");
  std::printf("%9s  %-16s %6s  %12s  %12s\n", "records", "operation", "calls", "record file",
              "SQLite");
  int status = 0;
  for (int n : {1000, 10000, 100000}) {
    const std::string file =
        platform::paths::windowsPath((scratch / ("mfile" + std::to_string(n))).string());
    const std::string db = (scratch / ("master" + std::to_string(n) + ".db")).string();
    if (!build_record_file(file, n) || !build_db(db, n)) {
      std::fprintf(stderr, "could not build the files of %d records in %s\n", n,
                   scratch.string().c_str());
      status = 1;
      break;
    }
    std::uniform_int_distribution<int> pick(0, n - 1);
    const int lookups = 200;
    const int name_lookups = n >= 100000 ? 10 : 40;
    const int inserts = n >= 100000 ? 10 : 40;

    std::vector<int> keys(lookups);
    for (int& k : keys) k = pick(random);
    const Timing by_code_file = time_calls(lookups, [&](int i) {
      auto r = master_record(code_for(keys[i]), "");
      std::int32_t count = 0, position = 0;
      return ledger::get_rec(r.data(), file.c_str(), &count, &position, ledger::kKeyByCode,
                             static_cast<std::int32_t>(r.size())) == ledger::kRecFound;
    });
    const Timing by_code_db = time_calls(lookups, [&](int i) {
      return db_call(db, "SELECT record FROM master WHERE code = ?", code_for(keys[i]));
    });
    print_row(n, "get_rec by code", by_code_file, by_code_db);

    const Timing by_name_file = time_calls(name_lookups, [&](int i) {
      auto r = master_record("", name_for(keys[static_cast<std::size_t>(i)]));
      std::int32_t count = 0, position = 0;
      return ledger::get_rec(r.data(), file.c_str(), &count, &position, ledger::kKeyByName,
                             static_cast<std::int32_t>(r.size())) == ledger::kRecFound;
    });
    const Timing by_name_db = time_calls(name_lookups, [&](int i) {
      return db_call(db,
                     "SELECT record FROM master WHERE name LIKE ? || '%' ORDER BY rowid LIMIT 1",
                     name_for(keys[static_cast<std::size_t>(i)]));
    });
    print_row(n, "get_rec by name", by_name_file, by_name_db);

    std::vector<int> fresh(inserts);
    for (int& k : fresh) k = pick(random);
    const Timing save_file = time_calls(inserts, [&](int i) {
      auto r = master_record(code_for(fresh[static_cast<std::size_t>(i)]) + "1", "Inserted, Pat");
      std::int32_t count = 0, position = 0;
      return ledger::save_rec(r.data(), file.c_str(), &count, &position,
                              static_cast<std::int32_t>(r.size())) == ledger::kRecFound;
    });
    const Timing save_db = time_calls(inserts, [&](int i) {
      const std::string code = code_for(fresh[static_cast<std::size_t>(i)]) + "1";
      auto r = master_record(code, "Inserted, Pat");
      return db_call(db, "INSERT OR REPLACE INTO master VALUES(?,?,?)", code, &r);
    });
    print_row(n, "save_rec insert", save_file, save_db);
  }
  if (argc <= 1) fs::remove_all(scratch);
  return status;
}
