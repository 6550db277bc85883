// Many writers inserting into one gradebook at once, as a class does when a
// section signs in and registers together: how long each insertion waits for
// its turn on the file, and whether any is refused after the 10-second wait.
//
// For each load (writers x insertions each; by default 8 x 200 and 16 x 100)
// a gradebook of 200 records is made, the writers start together as processes
// of their own and insert records of fresh codes at their places in the
// order, with the library's real retry rule and syncs. For every insertion the
// bench notes when it asked for the file, when it had it (its first write)
// and when it was done, and prints:
//
// - refusals (-999 after the 10-second wait) and other failures;
// - the distribution of the waits for the file (median, 90th, 99th
//   percentile, longest) and of the whole calls;
// - how many insertions that asked later got the file first ("overtaken
//   by": 0 throughout when the file is granted in the order of asking);
// - that the gradebook holds every record once, in order.
//
//   bench_records_load [scratch folder] [--load WxN]... [--no-sync] [--move-block MIB]
//                      [--busy-disk]
// (default: a fresh folder under /tmp, which lies on the machine's disk;
// --move-block sets the size of the blocks in which a tail moves;
// --busy-disk keeps a process writing and syncing 8 MiB at a time beside
// the gradebook meanwhile, as on a disk that other programs use hard)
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
constexpr int kStartRecords = 200;

struct Load {
  int writers = 0;
  int insertions = 0;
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
std::int64_t g_granted = 0;
std::int32_t g_syncs = 0;
void note_step(int step, ledger::RecordStep kind) {
  if (step == 0) g_granted = now_ns();
  if (kind == ledger::RecordStep::JournalSync || kind == ledger::RecordStep::FileSync) ++g_syncs;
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

bool build_gradebook(const std::string& native) {
  Bytes bytes(ledger::kCountSize + std::size_t(kStartRecords) * kSize);
  ledger::store_u32(bytes.data(), kStartRecords);
  for (int i = 0; i < kStartRecords; ++i) {
    char code[16];
    std::snprintf(code, sizeof code, "M%05d", i * 10);
    const Bytes r = gradebook_record(code);
    ledger::encr_data(ledger::kRecordKeyPhrase, r.data(),
                      bytes.data() + ledger::kCountSize + std::size_t(i) * kSize, kSize);
  }
  std::ofstream out(native, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// A writer: its insertions, written to `out` as they were seen. Codes
// interleave with the other writers' and with the records already there.
[[noreturn]] void writer(int w, const Load& load, const std::string& file, int go,
                         const std::string& out) {
  ledger::set_record_write_probe(note_step);
  std::vector<Insertion> seen;
  char ready = 0;
  if (::read(go, &ready, 1) != 1) ::_exit(2);
  for (int i = 0; i < load.insertions; ++i) {
    char code[32];
    std::snprintf(code, sizeof code, "M%05d%02d", (i * 37 + w * 11) % (kStartRecords * 10), w);
    const Bytes r = gradebook_record(code + std::to_string(i));
    Insertion one;
    g_granted = 0;
    g_syncs = 0;
    one.asked = now_ns();
    one.result = ledger::insert_rec(r.data(), file.c_str(), nullptr, nullptr,
                                    static_cast<std::int32_t>(kSize));
    one.done = now_ns();
    one.granted = g_granted;
    one.syncs = g_syncs;
    seen.push_back(one);
  }
  std::ofstream file_out(out, std::ios::binary | std::ios::trunc);
  file_out.write(reinterpret_cast<const char*>(seen.data()),
                 static_cast<std::streamsize>(seen.size() * sizeof(Insertion)));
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
bool gradebook_codes(const std::string& native, std::vector<std::string>* codes) {
  std::ifstream in(native, std::ios::binary | std::ios::ate);
  Bytes bytes(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (bytes.size() < ledger::kCountSize) return false;
  const std::uint32_t count = ledger::load_u32(bytes.data());
  if (bytes.size() != ledger::kCountSize + std::size_t(count) * kSize) return false;
  Bytes plain(kSize);
  for (std::uint32_t i = 0; i < count; ++i) {
    ledger::decr_data(ledger::kRecordKeyPhrase,
                      bytes.data() + ledger::kCountSize + std::size_t(i) * kSize, plain.data(),
                      kSize);
    codes->emplace_back(ledger::record_text(plain, ledger::kCodeOffset, ledger::kCodeSize));
  }
  return true;
}

int run(const Load& load, const fs::path& scratch, bool busy) {
  const fs::path folder =
      scratch / ("load-" + std::to_string(load.writers) + "x" + std::to_string(load.insertions));
  fs::create_directories(folder);
  const std::string native = (folder / "gradeboo.517").string();
  const std::string file = platform::paths::windowsPath(native);
  if (!build_gradebook(native)) {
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
      writer(w, load, file, go[0], (folder / ("writer" + std::to_string(w))).string());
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
  std::vector<std::string> codes;
  const bool whole = gradebook_codes(native, &codes);
  const bool ordered =
      whole && std::adjacent_find(codes.begin(), codes.end(), [](const auto& a, const auto& b) {
                 return a >= b;
               }) == codes.end();
  const std::size_t expected = static_cast<std::size_t>(kStartRecords) +
                               static_cast<std::size_t>(load.writers * load.insertions) -
                               static_cast<std::size_t>(refused + failed);

  std::printf("\n%d writers x %d insertions into a gradebook of %d records (%zu bytes each)%s\n",
              load.writers, load.insertions, kStartRecords, kSize,
              busy ? ", the disk kept busy" : "");
  std::printf("  done in %.1f s: %.0f insertions a second\n", ms(elapsed) / 1000,
              static_cast<double>(all.size()) / (ms(elapsed) / 1000));
  std::printf("  refused (-999 after the 10-second wait): %d   other failures: %d\n", refused,
              failed);
  std::printf("  device syncs (journal and file) per insertion: %.2f\n",
              all.empty() ? 0.0 : static_cast<double>(syncs) / static_cast<double>(all.size()));
  std::printf("  %-28s %9s %9s %9s %9s\n", "milliseconds", "median", "90th", "99th", "longest");
  std::printf("  %-28s %9.1f %9.1f %9.1f %9.1f\n", "wait for the file", ms(percentile(waits, .5)),
              ms(percentile(waits, .9)), ms(percentile(waits, .99)), ms(percentile(waits, 1)));
  std::printf("  %-28s %9.1f %9.1f %9.1f %9.1f\n", "whole insertion", ms(percentile(calls, .5)),
              ms(percentile(calls, .9)), ms(percentile(calls, .99)), ms(percentile(calls, 1)));
  std::printf("  %-28s %9lld %9lld %9lld %9lld\n", "overtaken by (insertions)",
              static_cast<long long>(percentile(overtaken, .5)),
              static_cast<long long>(percentile(overtaken, .9)),
              static_cast<long long>(percentile(overtaken, .99)),
              static_cast<long long>(percentile(overtaken, 1)));
  std::printf("  gradebook: %zu records%s%s\n", codes.size(),
              whole && codes.size() == expected ? ", every one once" : ", RECORDS LOST OR DOUBLED",
              ordered ? ", in order" : ", OUT OF ORDER");
  std::fflush(stdout);
  return status_all != 0 || refused != 0 || failed != 0 || !ordered || codes.size() != expected;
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
                   "usage: %s [scratch folder] [--load WxN]... [--no-sync] [--move-block MIB] "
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
