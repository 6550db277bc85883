// Many writers changing one class's records at once, as a class does when a
// section signs in and registers together: how long each change waits for
// its turn on the file, and whether any is refused after the 10-second wait.
//
// Three kinds of load, each on a gradebook of 200 records (and a master file
// of 200 for the lab's; --records sets another number), every writer a process of its own, started
// together, with the library's real retry rule and syncs:
//
// - insertions (writers x insertions each; by default 8 x 200 and 16 x 100):
//   records of fresh codes at their places in the order;
// - registrations (--registrations N): N students at once look themselves up
//   in the master file and record a certification in their gradebook record
//   (one read, then one read-change-write of the gradebook), as
//   register_cert_code does;
// - enrolments (--enrolments N): N new students at once are inserted into
//   the gradebook and then into the master file (taken back from the
//   gradebook when the master file refuses), as a new student's sign-in does.
//
// For every change the bench notes when it asked for the file, when it had
// it (its first write) and when it was done, and prints:
//
// - refusals (-999 after the 10-second wait) and other failures;
// - the syncs per change (with --sync-delay each takes that many milliseconds
//   longer, as on a network share or a USB stick: the load of a slow share
//   on any disk; a folder's sync counts even where the local disk leaves it
//   out);
// - the distribution of the waits for the file (median, 90th, 99th
//   percentile, longest) and of the whole calls;
// - how many changes that asked later got the file first ("overtaken by": 0
//   throughout when the file is granted in the order of asking);
// - that the files hold every record once, in order.
//
//   bench_records_load [scratch folder] [--load WxN]... [--registrations N]...
//                      [--enrolments N]... [--records N] [--sync-delay MS] [--no-sync]
//                      [--move-block MIB] [--busy-disk]
// (default: a fresh folder under /tmp, which lies on the machine's disk;
// --move-block sets the size of the blocks in which a tail moves;
// --busy-disk keeps a process writing and syncing 8 MiB at a time beside
// the files meanwhile, as on a disk that other programs use hard; the lab's
// figures: --registrations 24 --enrolments 24 --sync-delay 100, and
// --load 16x100 --busy-disk)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/scrambler.h"
#include "platform/base/paths.h"

namespace {

namespace fs = std::filesystem;
using Steady = std::chrono::steady_clock;
using Bytes = std::vector<unsigned char>;

constexpr std::size_t kSize = ledger::kGradebookRecordSize;
int g_start_records = 200;  // --records

enum class Kind { Insertions, Registrations, Enrolments };

struct Load {
  int writers = 0;
  int insertions = 0;  // changes of each writer
  Kind kind = Kind::Insertions;
};

// One insertion as a writer saw it, in nanoseconds of the steady clock
// (the same clock in every process of the machine).
struct Insertion {
  std::int64_t asked = 0;
  std::int64_t granted = 0;  // the first write step; 0 when none was made
  std::int64_t done = 0;
  std::int32_t result = 0;
  std::int32_t syncs = 0;  // of the journal and of the file
};

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(Steady::now().time_since_epoch())
      .count();
}

// The first write step of the insertion under way marks when the file was had;
// the steps that put a file on the device are counted.
// With a sync delay, each step that syncs takes that much longer, the
// folder's syncs too (which a local disk may leave out, a share may not).
std::int64_t g_granted = 0;
std::int32_t g_syncs = 0;
std::chrono::milliseconds g_sync_delay{0};
void note_step(int step, ledger::RecordStep kind) {
  if (step == 0) g_granted = now_ns();
  if (kind == ledger::RecordStep::JournalSync || kind == ledger::RecordStep::FileSync ||
      kind == ledger::RecordStep::FolderSync) {
    ++g_syncs;
    if (g_sync_delay.count() > 0) std::this_thread::sleep_for(g_sync_delay);
  }
}

Bytes gradebook_record(const std::string& code) {
  Bytes r(kSize, 0);
  ledger::set_record_text(r, ledger::kNameOffset, ledger::kNameSize, "Student, Pat");
  ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, code);
  ledger::set_record_text(r, ledger::kSectionOffset, ledger::kSectionSize, "101");
  std::memset(r.data() + ledger::kGradeFieldsOffset, ledger::kEmptyGradeFieldByte,
              ledger::kGradeFieldCount * ledger::kGradeFieldSize);
  return r;
}

Bytes master_record(const std::string& code) {
  Bytes r(ledger::kMasterRecordSize, 0);
  ledger::set_record_text(r, ledger::kNameOffset, ledger::kNameSize, "Student, Pat");
  ledger::set_record_text(r, ledger::kCodeOffset, ledger::kCodeSize, code);
  ledger::set_record_text(r, ledger::kSectionOffset, ledger::kSectionSize, "101");
  ledger::set_record_text(r, ledger::kMasterProfessorOffset, ledger::kMasterProfessorSize,
                          "Professor");
  return r;
}

// A record file of the start records "M00000", "M00010", ...
bool build_records(const std::string& native, std::size_t size) {
  Bytes bytes(ledger::kCountSize + std::size_t(g_start_records) * size);
  ledger::store_u32(bytes.data(), g_start_records);
  for (int i = 0; i < g_start_records; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "M%05d", i * 10);
    const Bytes r = size == kSize ? gradebook_record(code) : master_record(code);
    ledger::encr_data(ledger::kRecordKeyPhrase, r.data(),
                      bytes.data() + ledger::kCountSize + std::size_t(i) * size, size);
  }
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

constexpr auto kGradebookSize = static_cast<std::int32_t>(kSize);
constexpr auto kMasterSize = static_cast<std::int32_t>(ledger::kMasterRecordSize);

// A student's registration of a certification: the look-up in the master
// file, then the slot of the student's gradebook record set in one exclusive
// open. The gradebook's result.
std::int32_t register_one(const std::string& code, const std::string& book,
                          const std::string& master) {
  Bytes m = master_record(code);
  const std::int32_t found =
      ledger::get_rec(m.data(), master.c_str(), nullptr, nullptr, ledger::kKeyByCode, kMasterSize);
  if (found != ledger::kRecFound) return found;
  Bytes r = gradebook_record(code);
  return ledger::update_rec(r.data(), book.c_str(), kGradebookSize, [](unsigned char* bytes) {
    ledger::store_u32(bytes + ledger::cert_slot_offset(0, 17), 20261228);
    return true;
  });
}

// A new student's enrolment: the gradebook, then the master file; the
// gradebook's record goes again when the master file refuses. The first
// failure.
std::int32_t enrol_one(const std::string& code, const std::string& book,
                       const std::string& master) {
  const Bytes g = gradebook_record(code);
  const std::int32_t in_book =
      ledger::insert_rec(g.data(), book.c_str(), nullptr, nullptr, kGradebookSize);
  if (in_book != ledger::kRecFound) return in_book;
  const Bytes m = master_record(code);
  const std::int32_t in_master =
      ledger::insert_rec(m.data(), master.c_str(), nullptr, nullptr, kMasterSize);
  if (in_master != ledger::kRecFound)
    ledger::del_rec(code.c_str(), book.c_str(), nullptr, nullptr, ledger::kKeyByCode,
                    kGradebookSize);
  return in_master;
}

// A writer: its changes, written to `out` as they were seen. Codes of new
// records interleave with the other writers' and with the records already
// there; a registration is of one of the students already there.
[[noreturn]] void writer(int w, const Load& load, const std::string& book,
                         const std::string& master, int go, const std::string& out) {
  ledger::set_record_write_probe(note_step);
  std::vector<Insertion> seen;
  char ready = 0;
  if (::read(go, &ready, 1) != 1) ::_exit(2);
  for (int i = 0; i < load.insertions; ++i) {
    char code[32];
    std::snprintf(code, sizeof code, "M%05d%02d", (i * 37 + w * 11) % (g_start_records * 10), w);
    Insertion one;
    g_granted = 0;
    g_syncs = 0;
    one.asked = now_ns();
    switch (load.kind) {
      case Kind::Insertions: {
        const Bytes r = gradebook_record(code + std::to_string(i));
        one.result = ledger::insert_rec(r.data(), book.c_str(), nullptr, nullptr, kGradebookSize);
        break;
      }
      case Kind::Registrations: {
        char known[16];
        std::snprintf(known, sizeof known, "M%05d", ((w * 7 + i) % g_start_records) * 10);
        one.result = register_one(known, book, master);
        break;
      }
      case Kind::Enrolments:
        one.result = enrol_one(code + std::to_string(i), book, master);
        break;
    }
    one.done = now_ns();
    one.granted = g_granted;
    one.syncs = g_syncs;
    seen.push_back(one);
  }
  std::ofstream file_out(out, std::ios::binary | std::ios::trunc);
  file_out.write(reinterpret_cast<const char*>(seen.data()),
                 static_cast<std::streamsize>(seen.size() * sizeof(Insertion)));
  file_out.close();  // _exit flushes nothing
  ::_exit(file_out ? 0 : 3);
}

// Keeps the disk busy as other programs do: writes 8 MiB and syncs it, over
// and over, until killed.
pid_t start_busy_disk(const fs::path& folder) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  const std::string path = (folder / "busy").string();
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  std::vector<char> block(std::size_t(8) << 20, 'b');
  for (std::uint64_t round = 0; fd >= 0; ++round) {
    block[0] = static_cast<char>(round);
    if (::pwrite(fd, block.data(), block.size(), 0) < 0 || ::fdatasync(fd) != 0) break;
  }
  ::_exit(0);
}

double ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

std::int64_t percentile(std::vector<std::int64_t> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// The codes of the gradebook in file order; false when its length is not
// 4 + count x size.
bool record_codes(const std::string& native, std::size_t size, std::vector<std::string>* codes) {
  std::ifstream in(native, std::ios::binary | std::ios::ate);
  Bytes bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (bytes.size() < ledger::kCountSize) return false;
  const std::uint32_t count = ledger::load_u32(bytes.data());
  if (bytes.size() != ledger::kCountSize + std::size_t(count) * size) return false;
  Bytes plain(size);
  for (std::uint32_t i = 0; i < count; ++i) {
    ledger::decr_data(ledger::kRecordKeyPhrase,
                      bytes.data() + ledger::kCountSize + std::size_t(i) * size, plain.data(),
                      size);
    codes->emplace_back(ledger::record_text(plain, ledger::kCodeOffset, ledger::kCodeSize));
  }
  return true;
}

int run(const Load& load, const fs::path& scratch, bool busy) {
  static int runs = 0;
  const fs::path folder = scratch / ("load-" + std::to_string(++runs));
  fs::create_directories(folder);
  const std::string native = (folder / "gradeboo.517").string();
  const std::string master_native = (folder / "mfile").string();
  const std::string file = platform::paths::windowsPath(native);
  const std::string master = platform::paths::windowsPath(master_native);
  if (!build_records(native, kSize) || !build_records(master_native, ledger::kMasterRecordSize)) {
    std::fprintf(stderr, "could not write %s\n", native.c_str());
    return 1;
  }
  const pid_t busy_disk = busy ? start_busy_disk(folder) : -1;
  int go[2];
  if (::pipe(go) != 0) return 1;
  std::vector<pid_t> children;
  for (int w = 0; w < load.writers; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(go[1]);
      writer(w, load, file, master, go[0], (folder / ("writer" + std::to_string(w))).string());
    }
    children.push_back(child);
  }
  ::close(go[0]);
  const std::int64_t start = now_ns();
  const std::string ready(static_cast<std::size_t>(load.writers), 'g');
  if (::write(go[1], ready.data(), ready.size()) != static_cast<ssize_t>(ready.size())) return 1;
  ::close(go[1]);
  int status_all = 0;
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) status_all = 1;
  }
  const std::int64_t elapsed = now_ns() - start;
  if (busy_disk > 0) {
    ::kill(busy_disk, SIGKILL);
    ::waitpid(busy_disk, nullptr, 0);
  }

  std::vector<Insertion> all;
  for (int w = 0; w < load.writers; ++w) {
    std::ifstream in(folder / ("writer" + std::to_string(w)), std::ios::binary);
    Insertion one;
    while (in.read(reinterpret_cast<char*>(&one), sizeof one)) all.push_back(one);
  }
  int refused = 0, failed = 0;
  std::vector<std::int64_t> waits, calls;
  std::int64_t syncs = 0;
  for (const Insertion& one : all) {
    syncs += one.syncs;
    if (one.result == ledger::kRecBusy)
      ++refused;
    else if (one.result != ledger::kRecFound)
      ++failed;
    if (one.granted != 0) waits.push_back(one.granted - one.asked);
    calls.push_back(one.done - one.asked);
  }
  // How many that asked later had the file first.
  std::vector<Insertion> granted;
  for (const Insertion& one : all)
    if (one.granted != 0) granted.push_back(one);
  std::sort(granted.begin(), granted.end(),
            [](const Insertion& a, const Insertion& b) { return a.asked < b.asked; });
  std::vector<std::int64_t> overtaken;
  for (std::size_t i = 0; i < granted.size(); ++i) {
    std::int64_t later_first = 0;
    for (std::size_t j = i + 1; j < granted.size(); ++j)
      if (granted[j].granted < granted[i].granted) ++later_first;
    overtaken.push_back(later_first);
  }
  // Every record once, in order; the new ones are those that were done.
  const std::size_t added =
      load.kind == Kind::Registrations
          ? 0
          : static_cast<std::size_t>(load.writers * load.insertions - refused - failed);
  auto check = [&](const std::string& path, std::size_t size, std::size_t added_here,
                   std::size_t* held) {
    std::vector<std::string> codes;
    const bool whole = record_codes(path, size, &codes);
    *held = codes.size();
    return whole && codes.size() == static_cast<std::size_t>(g_start_records) + added_here &&
           std::adjacent_find(codes.begin(), codes.end(),
                              [](const auto& a, const auto& b) { return a >= b; }) == codes.end();
  };
  std::size_t in_book = 0, in_master = 0;
  const bool book_sound = check(native, kSize, added, &in_book);
  const bool master_sound = check(master_native, ledger::kMasterRecordSize,
                                  load.kind == Kind::Enrolments ? added : 0, &in_master);
  const bool ordered = book_sound && master_sound;

  const char* what = load.kind == Kind::Insertions      ? "insertions into a gradebook"
                     : load.kind == Kind::Registrations ? "registrations in a gradebook"
                                                        : "enrolments into a gradebook";
  std::printf("\n%d writers x %d %s of %d records (%zu bytes each)%s\n", load.writers,
              load.insertions, what, g_start_records, kSize, busy ? ", the disk kept busy" : "");
  std::printf("  done in %.1f s: %.1f changes a second\n", ms(elapsed) / 1000,
              static_cast<double>(all.size()) / (ms(elapsed) / 1000));
  std::printf("  refused (-999 after the 10-second wait): %d   other failures: %d\n", refused,
              failed);
  std::printf("  device syncs (journal, file and folder) per change: %.2f\n",
              all.empty() ? 0.0 : static_cast<double>(syncs) / static_cast<double>(all.size()));
  std::printf("  %-28s %9s %9s %9s %9s\n", "milliseconds", "median", "90th", "99th", "longest");
  std::printf("  %-28s %9.1f %9.1f %9.1f %9.1f\n", "wait for the file", ms(percentile(waits, .5)),
              ms(percentile(waits, .9)), ms(percentile(waits, .99)), ms(percentile(waits, 1)));
  std::printf("  %-28s %9.1f %9.1f %9.1f %9.1f\n", "whole change", ms(percentile(calls, .5)),
              ms(percentile(calls, .9)), ms(percentile(calls, .99)), ms(percentile(calls, 1)));
  std::printf("  %-28s %9lld %9lld %9lld %9lld\n", "overtaken by (changes)",
              static_cast<long long>(percentile(overtaken, .5)),
              static_cast<long long>(percentile(overtaken, .9)),
              static_cast<long long>(percentile(overtaken, .99)),
              static_cast<long long>(percentile(overtaken, 1)));
  std::printf("  gradebook: %zu records, master file: %zu records%s\n", in_book, in_master,
              ordered ? ", every one once, in order" : ", RECORDS LOST, DOUBLED OR OUT OF ORDER");
  std::fflush(stdout);
  return status_all != 0 || refused != 0 || failed != 0 || !ordered;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Load> loads;
  fs::path scratch;
  bool busy = false;
  for (int i = 1; i < argc; ++i) {
    Load load;
    if (std::strcmp(argv[i], "--busy-disk") == 0) {
      busy = true;
    } else if (std::strcmp(argv[i], "--no-sync") == 0) {
      ledger::set_record_sync(false);
      std::printf("Changes are not synced to the device.\n");
    } else if ((std::strcmp(argv[i], "--registrations") == 0 ||
                std::strcmp(argv[i], "--enrolments") == 0) &&
               i + 1 < argc && std::atoi(argv[i + 1]) > 0) {
      load.kind = argv[i][2] == 'r' ? Kind::Registrations : Kind::Enrolments;
      load.writers = std::atoi(argv[++i]);
      load.insertions = 1;
      loads.push_back(load);
    } else if (std::strcmp(argv[i], "--records") == 0 && i + 1 < argc &&
               std::atoi(argv[i + 1]) > 0) {
      g_start_records = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--sync-delay") == 0 && i + 1 < argc &&
               std::atoi(argv[i + 1]) > 0) {
      g_sync_delay = std::chrono::milliseconds(std::atoi(argv[++i]));
      std::printf("Every sync of a file or a folder takes %s ms longer.\n", argv[i]);
    } else if (std::strcmp(argv[i], "--move-block") == 0 && i + 1 < argc &&
               std::atol(argv[i + 1]) > 0) {
      ledger::set_record_move_block(std::int64_t(std::atol(argv[++i])) << 20);
      std::printf("Tails move in blocks of %s MiB.\n", argv[i]);
    } else if (std::strcmp(argv[i], "--load") == 0 && i + 1 < argc &&
               std::sscanf(argv[i + 1], "%dx%d", &load.writers, &load.insertions) == 2 &&
               load.writers > 0 && load.insertions > 0) {
      loads.push_back(load);
      ++i;
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr,
                   "usage: %s [scratch folder] [--load WxN]... [--registrations N]... "
                   "[--enrolments N]... [--records N] [--sync-delay MS] [--no-sync] "
                   "[--move-block MIB] "
                   "[--busy-disk]\n",
                   argv[0]);
      return 2;
    } else {
      scratch = argv[i];
    }
  }
  if (loads.empty()) loads = {{8, 200}, {16, 100}};
  const bool own_scratch = scratch.empty();
  if (own_scratch)
    scratch = fs::temp_directory_path() / ("bench_records_load." + std::to_string(::getpid()));
  fs::create_directories(scratch);
  int status = 0;
  for (const Load& load : loads) status |= run(load, scratch, busy);
  if (own_scratch) fs::remove_all(scratch);
  return status;
}
