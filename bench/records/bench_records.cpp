// The record files against SQLite as a user would set it up, on master files
// of 1,000, 10,000 and 100,000 records:
//
// - get_rec by code: SQLite by primary key, opened for every call (as the
//   library opens its file) and kept open with a prepared statement;
// - get_rec by name (the beginning of the name, any letter case): SQLite
//   scanning the table without an index and with an index on the name,
//   each opened per call and kept open;
// - save_rec inserting a new code at a random place, and del_rec removing
//   one: SQLite at the same durability, opened per call and kept open with a
//   prepared statement: synchronous=FULL with its rollback journal while the
//   library syncs its journal and file, and synchronous=OFF while the library
//   does not sync.
//
// Every figure is the median of many calls, in microseconds; inserts and
// deletes take turns with SQLite's, call by call. Every operation runs warm
// (the files in the page cache) and cold (the files' cached pages dropped
// before each call). Each line prints the ratio ours / SQLite; the
// end prints the growth slope of every figure from 1k to 100k records
// (log of the time ratio over log 100: 1 means linear growth).
//
//   bench_records [scratch folder] [--quick] [--move-block MIB]
// (default: a fresh folder under /tmp; --move-block sets the size of the
// blocks in which inserts and deletes move a file's tail, to compare sizes)
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "platform/base/paths.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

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

Bytes master_record(const std::string& code, const std::string& name) {
  Bytes r(ledger::kMasterRecordSize, 0);
  ledger::set_record_text(r, ledger::kNameOffset, ledger::kNameSize, name);
  ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, code);
  ledger::set_record_text(r, ledger::kSectionOffset, ledger::kSectionSize, "101");
  ledger::set_record_text(r, ledger::kMasterProfessorOffset, ledger::kMasterProfessorSize,
                          "Pat Demo");
  return r;
}

// Drops the cached pages of a file (after writing back what is dirty).
void drop_cache(const std::string& native) {
  const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;
  ::fdatasync(fd);
  ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
  ::close(fd);
}

// The median time of `calls` calls in microseconds; `before` runs untimed
// ahead of each call. Failures are counted.
struct Timing {
  double median = 0;
  int failures = 0;
};
Timing median_of(int calls, const std::function<bool(int)>& call,
                 const std::function<void()>& before = {}) {
  std::vector<double> times;
  Timing t;
  for (int i = 0; i < calls; ++i) {
    if (before) before();
    const auto start = Clock::now();
    if (!call(i)) ++t.failures;
    times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  std::nth_element(times.begin(), times.begin() + calls / 2, times.end());
  t.median = times[static_cast<std::size_t>(calls / 2)];
  return t;
}

// The median times of two operations whose calls take turns (each going
// first every other time), so that both meet the same moments of the
// device: a sync's latency here swings with what else the machine writes.
std::pair<Timing, Timing> paired_medians(int calls, const std::function<bool(int)>& first,
                                         const std::function<bool(int)>& second,
                                         const std::function<void()>& before) {
  std::vector<double> a, b;
  std::pair<Timing, Timing> t;
  auto time = [&](const std::function<bool(int)>& call, int i, std::vector<double>& into,
                  Timing& timing) {
    if (before) before();
    const auto start = Clock::now();
    if (!call(i)) ++timing.failures;
    into.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  };
  for (int i = 0; i < calls; ++i) {
    if (i % 2 == 0) {
      time(first, i, a, t.first);
      time(second, i, b, t.second);
    } else {
      time(second, i, b, t.second);
      time(first, i, a, t.first);
    }
  }
  for (auto* times : {&a, &b})
    std::nth_element(times->begin(), times->begin() + calls / 2, times->end());
  t.first.median = a[static_cast<std::size_t>(calls / 2)];
  t.second.median = b[static_cast<std::size_t>(calls / 2)];
  return t;
}

// ---- The record file ----

// Writes a sorted master file of n records at once, as the instructor's
// program leaves it.
bool build_record_file(const std::string& native, int n) {
  Bytes bytes(ledger::kCountSize + std::size_t(n) * ledger::kMasterRecordSize);
  ledger::store_u32(bytes.data(), static_cast<std::uint32_t>(n));
  for (int i = 0; i < n; ++i) {
    const Bytes r = master_record(code_for(i), name_for(i));
    ledger::encr_data(ledger::kRecordKeyPhrase, r.data(),
                      bytes.data() + ledger::kCountSize + std::size_t(i) * r.size(), r.size());
  }
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// ---- SQLite ----

bool exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// A connection at a durability (journal_mode stays the default, DELETE).
sqlite3* open_db(const std::string& path, bool full_sync) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return nullptr;
  }
  exec(db, full_sync ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
  return db;
}

bool build_db(const std::string& path, int n, bool name_index) {
  sqlite3* db = open_db(path, false);
  if (!db) return false;
  bool ok = exec(db,
                 "CREATE TABLE master(code TEXT PRIMARY KEY COLLATE NOCASE, name TEXT COLLATE "
                 "NOCASE, record BLOB)") &&
            (!name_index || exec(db, "CREATE INDEX master_name ON master(name)")) &&
            exec(db, "BEGIN");
  sqlite3_stmt* insert = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "INSERT INTO master VALUES(?,?,?)", -1, &insert, nullptr) ==
                 SQLITE_OK;
  for (int i = 0; ok && i < n; ++i) {
    const std::string code = code_for(i), name = name_for(i);
    const Bytes r = master_record(code, name);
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

// One statement, prepared on a connection: binds a text (and, for an insert,
// a name and a record) and steps once. A query must give a row, an insert or
// a delete must change one.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (db) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool run(const std::string& text, const Bytes* record = nullptr) {
    if (!stmt_) return false;
    sqlite3_reset(stmt_);
    sqlite3_bind_text(stmt_, 1, text.c_str(), -1, SQLITE_TRANSIENT);
    if (record) {
      sqlite3_bind_text(stmt_, 2, "Inserted, Pat", -1, SQLITE_STATIC);
      sqlite3_bind_blob(stmt_, 3, record->data(), static_cast<int>(record->size()),
                        SQLITE_TRANSIENT);
    }
    const int step = sqlite3_step(stmt_);
    if (step == SQLITE_ROW) {
      sqlite3_column_blob(stmt_, 0);
      return true;
    }
    return step == SQLITE_DONE && !sqlite3_stmt_readonly(stmt_) && sqlite3_changes(db_) == 1;
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// A statement on a connection opened for this one call.
bool db_once(const std::string& path, bool full_sync, const char* sql, const std::string& text,
             const Bytes* record = nullptr) {
  sqlite3* db = open_db(path, full_sync);
  bool ok = false;
  {
    Statement stmt(db, sql);
    ok = stmt.run(text, record);
  }
  sqlite3_close(db);
  return ok;
}

constexpr const char* kByCode = "SELECT record FROM master WHERE code = ?";
// The pattern is bound whole ("prefix%"), so that SQLite can use a name index.
constexpr const char* kByName = "SELECT record FROM master WHERE name LIKE ? LIMIT 1";
constexpr const char* kInsert = "INSERT INTO master VALUES(?,?,?)";
constexpr const char* kDelete = "DELETE FROM master WHERE code = ?";

// ---- Report ----

struct Row {
  int n;
  std::string operation, cache, ours_as;
  Timing ours;
  std::string sqlite_as;
  Timing sqlite;
};
std::vector<Row> rows;

void report(Row row) {
  const double ratio = row.sqlite.median > 0 ? row.ours.median / row.sqlite.median : 0;
  std::printf("%7d  %-16s %-5s %-12s %10.1f  %-24s %10.1f  %7.2fx%s\n", row.n,
              row.operation.c_str(), row.cache.c_str(), row.ours_as.c_str(), row.ours.median,
              row.sqlite_as.c_str(), row.sqlite.median, ratio,
              (row.ours.failures || row.sqlite.failures) ? "  (failures!)" : "");
  std::fflush(stdout);
  rows.push_back(std::move(row));
}

void print_slopes(int low, int high) {
  std::printf("\nGrowth slope from %d to %d records (log time ratio / log size ratio)\n", low,
              high);
  std::printf("%-16s %-5s %-12s %7s  %-24s %7s\n", "operation", "cache", "ours", "slope", "SQLite",
              "slope");
  const double span = std::log(double(high) / low);
  for (const Row& a : rows) {
    if (a.n != low) continue;
    for (const Row& b : rows) {
      if (b.n != high || b.operation != a.operation || b.cache != a.cache ||
          b.sqlite_as != a.sqlite_as || b.ours_as != a.ours_as)
        continue;
      std::printf("%-16s %-5s %-12s %7.2f  %-24s %7.2f\n", a.operation.c_str(), a.cache.c_str(),
                  a.ours_as.c_str(), std::log(b.ours.median / a.ours.median) / span,
                  a.sqlite_as.c_str(), std::log(b.sqlite.median / a.sqlite.median) / span);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  bool quick = false;
  fs::path scratch;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--quick") == 0) {
      quick = true;
    } else if (std::strcmp(argv[i], "--move-block") == 0 && i + 1 < argc) {
      const long mib = std::atol(argv[++i]);
      if (mib <= 0) {
        std::fprintf(stderr, "--move-block needs a size in MiB\n");
        return 2;
      }
      ledger::set_record_move_block(std::int64_t(mib) << 20);
      std::printf("Tails move in blocks of %ld MiB.\n", mib);
    } else {
      scratch = argv[i];
    }
  }
  const bool own_scratch = scratch.empty();
  if (own_scratch)
    scratch = fs::temp_directory_path() / ("bench_records." + std::to_string(::getpid()));
  fs::create_directories(scratch);
  std::mt19937 random(1994);
  std::printf(
      "Record file (scrambled 156-byte master records sorted by code) against SQLite, medians in "
      "microseconds.\n\n%7s  %-16s %-5s %-12s %10s  %-24s %10s  %8s\n",
      "records", "operation", "cache", "ours", "us", "SQLite", "us", "ratio");
  int status = 0;
  const std::vector<int> sizes = {1000, 10000, 100000};
  for (int n : sizes) {
    const std::string native = (scratch / ("mfile" + std::to_string(n))).string();
    const std::string file = platform::paths::windowsPath(native);
    const std::string db = (scratch / ("master" + std::to_string(n) + ".db")).string();
    const std::string indexed = (scratch / ("named" + std::to_string(n) + ".db")).string();
    if (!build_record_file(native, n) || !build_db(db, n, false) || !build_db(indexed, n, true)) {
      std::fprintf(stderr, "could not build the files of %d records in %s\n", n,
                   scratch.string().c_str());
      status = 1;
      break;
    }
    const int lookups = quick ? 21 : 201;
    const int scans = quick ? 11 : (n >= 100000 ? 21 : 51);
    const int inserts = quick ? 5 : 21;
    std::uniform_int_distribution<int> pick(0, n - 1);
    std::vector<int> keys(static_cast<std::size_t>(lookups));
    for (int& k : keys) k = pick(random);
    auto key = [&](int i) { return keys[static_cast<std::size_t>(i) % keys.size()]; };

    sqlite3* kept = open_db(db, false);
    sqlite3* kept_indexed = open_db(indexed, false);
    for (const char* cache : {"warm", "cold"}) {
      const bool cold = std::strcmp(cache, "cold") == 0;
      auto drop_ours = [&] {
        if (cold) drop_cache(native);
      };
      auto drop_db = [&] {
        if (cold) drop_cache(db);
      };
      auto drop_indexed = [&] {
        if (cold) drop_cache(indexed);
      };
      auto ours_by_code = [&](int i) {
        Bytes r = master_record(code_for(key(i)), "");
        return ledger::get_rec(r.data(), file.c_str(), nullptr, nullptr, ledger::kKeyByCode,
                               static_cast<std::int32_t>(r.size())) == ledger::kRecFound;
      };
      const Timing code_ours = median_of(lookups, ours_by_code, drop_ours);
      report({n, "get_rec by code", cache, "per call", code_ours, "open per call",
              median_of(
                  lookups, [&](int i) { return db_once(db, false, kByCode, code_for(key(i))); },
                  drop_db)});
      {
        Statement stmt(kept, kByCode);
        report({n, "get_rec by code", cache, "per call", code_ours, "kept open, prepared",
                median_of(
                    lookups, [&](int i) { return stmt.run(code_for(key(i))); }, drop_db)});
      }

      auto ours_by_name = [&](int i) {
        Bytes r = master_record("", name_for(key(i)));
        return ledger::get_rec(r.data(), file.c_str(), nullptr, nullptr, ledger::kKeyByName,
                               static_cast<std::int32_t>(r.size())) == ledger::kRecFound;
      };
      const Timing name_ours = median_of(scans, ours_by_name, drop_ours);
      report({n, "get_rec by name", cache, "per call", name_ours, "no index, open per call",
              median_of(
                  scans, [&](int i) { return db_once(db, false, kByName, name_for(key(i)) + "%"); },
                  drop_db)});
      {
        Statement stmt(kept, kByName);
        report({n, "get_rec by name", cache, "per call", name_ours, "no index, kept open",
                median_of(
                    scans, [&](int i) { return stmt.run(name_for(key(i)) + "%"); }, drop_db)});
      }
      report({n, "get_rec by name", cache, "per call", name_ours, "name index, open per call",
              median_of(
                  scans,
                  [&](int i) { return db_once(indexed, false, kByName, name_for(key(i)) + "%"); },
                  drop_indexed)});
      {
        Statement stmt(kept_indexed, kByName);
        report({n, "get_rec by name", cache, "per call", name_ours, "name index, kept open",
                median_of(
                    scans, [&](int i) { return stmt.run(name_for(key(i)) + "%"); }, drop_indexed)});
      }
    }
    sqlite3_close(kept_indexed);

    // Inserts of fresh codes at random places, then deletes of the codes
    // inserted, at both durabilities, warm and cold.
    int next = 0;
    std::vector<int> fresh(static_cast<std::size_t>(inserts) * 8);
    for (int& k : fresh) k = pick(random);
    auto fresh_code = [&] {
      ++next;
      return code_for(fresh[static_cast<std::size_t>(next) % fresh.size()]) + "1" +
             std::to_string(next);
    };
    std::vector<std::string> ours_added, db_added;
    auto ours_insert = [&](int) {
      ours_added.push_back(fresh_code());
      Bytes r = master_record(ours_added.back(), "Inserted, Pat");
      return ledger::save_rec(r.data(), file.c_str(), nullptr, nullptr,
                              static_cast<std::int32_t>(r.size())) == ledger::kRecFound;
    };
    auto ours_delete = [&](int) {
      const std::string code = ours_added.back();
      ours_added.pop_back();
      return ledger::del_rec(code.c_str(), file.c_str(), nullptr, nullptr, ledger::kKeyByCode,
                             static_cast<std::int32_t>(ledger::kMasterRecordSize)) ==
             ledger::kRecFound;
    };
    auto db_insert = [&](const std::function<bool(const std::string&, const Bytes*)>& run) {
      db_added.push_back(fresh_code());
      const Bytes r = master_record(db_added.back(), "Inserted, Pat");
      return run(db_added.back(), &r);
    };
    auto db_delete = [&](const std::function<bool(const std::string&, const Bytes*)>& run) {
      const std::string code = db_added.back();
      db_added.pop_back();
      return run(code, nullptr);
    };
    for (const bool deleting : {false, true}) {
      for (const bool durable : {true, false}) {
        ledger::set_record_sync(durable);
        exec(kept, durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
        Statement stmt(kept, deleting ? kDelete : kInsert);
        auto once = [&](const std::string& code, const Bytes* r) {
          return db_once(db, durable, deleting ? kDelete : kInsert, code, r);
        };
        auto open = [&](const std::string& code, const Bytes* r) { return stmt.run(code, r); };
        const char* as = durable ? "synced" : "not synced";
        const std::string level = durable ? "FULL, " : "OFF, ";
        const std::string operation = deleting ? "del_rec" : "save_rec insert";
        for (const char* cache : {"warm", "cold"}) {
          const bool cold = std::strcmp(cache, "cold") == 0;
          auto drop = [&] {
            if (!cold) return;
            drop_cache(native);
            drop_cache(db);
          };
          auto ours = [&](int i) { return deleting ? ours_delete(i) : ours_insert(i); };
          auto row = [&](const std::string& as_sqlite, const auto& run) {
            const auto [mine, theirs] = paired_medians(
                inserts, ours, [&](int) { return deleting ? db_delete(run) : db_insert(run); },
                drop);
            report({n, operation, cache, as, mine, level + as_sqlite, theirs});
          };
          row("open per call", once);
          row("kept open", open);
        }
      }
    }
    ledger::set_record_sync(true);
    sqlite3_close(kept);
  }
  if (status == 0) print_slopes(sizes.front(), sizes.back());
  if (own_scratch) fs::remove_all(scratch);
  return status;
}
