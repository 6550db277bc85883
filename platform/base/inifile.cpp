/*
 * Reads and changes INI files with the calling conventions of the Windows private profile
 * functions. Nothing is cached: each read parses the whole file into lines, and each write parses
 * it, edits the lines and replaces the file through a temporary copy. Section and key names
 * compare without regard to case. Lines that are not understood are carried along untouched, so
 * comments survive a rewrite.
 */
#include "platform/base/inifile.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/base/text.h"

namespace platform::ini {

namespace {

// The result is a view into the caller's text, as are those of sectionOf, entryOf and unquote, and
// lives only as long as that text.
std::string_view trim(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

// The lines of a profile file, without their line ends.
struct Profile {
  std::vector<std::string> lines;
  // The line end used for the whole file when it is written; a file that does not exist yet gets
  // CRLF.
  bool crlf = true;
  bool found = false;
};

Profile readProfile(const std::string& file) {
  Profile profile;
  std::ifstream in(file, std::ios::binary);
  if (!in) return profile;
  profile.found = true;
  std::ostringstream all;
  all << in.rdbuf();
  const std::string content = all.str();
  bool sawLf = false;
  bool sawCrLf = false;
  std::size_t start = 0;
  while (start < content.size()) {
    std::size_t end = content.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = content.size();
    std::string line = content.substr(start, end - start);
    if (!last) {
      sawLf = true;
      if (!line.empty() && line.back() == '\r') {
        line.pop_back();
        sawCrLf = true;
      }
    }
    profile.lines.push_back(std::move(line));
    // After a last line without a line end this goes past the content and ends the loop. Content
    // that ends in a line end gives no extra empty line: "a\n" is the one line "a".
    start = end + 1;
  }
  // A single CRLF makes the whole file CRLF on the next write; LF is kept only where line ends
  // exist and none is CRLF.
  profile.crlf = sawCrLf || !sawLf;
  return profile;
}

// The section name of a "[name]" line, or nothing.
std::optional<std::string_view> sectionOf(std::string_view line) {
  // Text after the bracket is ignored and a missing bracket is accepted: "[ Main ] x" and "[Main"
  // both name "Main". "[]" is a section with an empty name, not an ordinary line.
  line = trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  const auto close = line.find(']');
  if (close != std::string_view::npos) line = line.substr(0, close);
  return trim(line);
}

// The key and value of a "key=value" line, or nothing (comments, blank lines, other lines).
std::optional<std::pair<std::string_view, std::string_view>> entryOf(std::string_view line) {
  const std::string_view trimmed = trim(line);
  if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return std::nullopt;
  // Splits at the first equals sign, so "a=b=c" has the key "a" and the value "b=c". A semicolon
  // starts a comment only at the beginning of a line; later it belongs to the value.
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return std::make_pair(trim(trimmed.substr(0, equals)), trim(trimmed.substr(equals + 1)));
}

std::string_view unquote(std::string_view value) {
  // Strips one matching pair only; the length test keeps a lone quote character from counting as
  // both ends.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

std::optional<std::string> lookup(const Profile& profile, std::string_view section,
                                  std::string_view key) {
  bool inside = false;
  for (const std::string& line : profile.lines) {
    if (auto name = sectionOf(line)) {
      // Set anew at each header, so sections that repeat a name are all searched and the first
      // matching key in file order wins.
      inside = text::equalsIgnoreCase(*name, section);
      continue;
    }
    if (!inside) continue;
    if (auto entry = entryOf(line); entry && text::equalsIgnoreCase(entry->first, key))
      return std::string(unquote(entry->second));
  }
  return std::nullopt;
}

std::vector<std::string> sectionNames(const Profile& profile) {
  std::vector<std::string> names;
  for (const std::string& line : profile.lines)
    if (auto name = sectionOf(line)) names.emplace_back(*name);
  return names;
}

std::vector<std::string> keyNames(const Profile& profile, std::string_view section) {
  std::vector<std::string> names;
  bool inside = false;
  for (const std::string& line : profile.lines) {
    if (auto name = sectionOf(line)) {
      inside = text::equalsIgnoreCase(*name, section);
      continue;
    }
    if (inside)
      if (auto entry = entryOf(line)) names.emplace_back(entry->first);
  }
  return names;
}

// Writes NUL-terminated names and a final NUL; a list too long is cut with two NULs.
std::uint32_t copyList(const std::vector<std::string>& names, char* buffer, std::uint32_t size) {
  std::string joined;
  for (const std::string& name : names) {
    joined += name;
    joined.push_back('\0');
  }
  // With "ab" and "c" the joined text is 5 bytes. A buffer of 6 takes it with the final NUL and 5
  // is returned; a buffer of 5 gets "ab", its NUL and two more, and 3 is returned. The size must
  // be at least 1, which getPrivateProfileString checks.
  if (joined.size() + 1 <= size) {
    std::memcpy(buffer, joined.data(), joined.size());
    buffer[joined.size()] = '\0';
    return static_cast<std::uint32_t>(joined.size());
  }
  if (size < 2) {
    buffer[0] = '\0';
    return 0;
  }
  std::memcpy(buffer, joined.data(), size - 2);
  buffer[size - 2] = '\0';
  buffer[size - 1] = '\0';
  return size - 2;
}

// A writer killed between writing its temporary copy and renaming it leaves
// "FILE.tmpPID" behind; the next write to the file, also one that changes
// nothing (the taking back of a change the killed writer never renamed into
// place), removes those of writers that no longer run (a live one is still
// writing and keeps its copy).
void removeDeadWritersCopies(const std::string& file) {
  namespace fs = std::filesystem;
  const fs::path path(file);
  const std::string prefix = path.filename().string() + ".tmp";
  std::error_code error;
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // A folder that cannot be read just ends the loop; the cleanup never makes the write fail.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string digits = name.substr(prefix.size());
    // At most nine digits, so the number fits both stol and pid_t.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const pid_t pid = static_cast<pid_t>(std::stol(digits));
    // Signal 0 only asks whether the process exists. Only ESRCH proves it gone; a refusal for lack
    // of permission means it runs, and its copy stays. Zero is excluded because kill would take it
    // as the caller's own process group.
    if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    // Looks at the entry itself without following links, so a symbolic link or folder with such a
    // name is left in place.
    if (fs::is_regular_file(fs::symlink_status(it->path(), ignored)))
      fs::remove(it->path(), ignored);
  }
}

bool writeProfile(const Profile& profile, const std::string& file) {
  // Placed beside the target so that the rename stays within one file system and replaces the file
  // in one step; a reader sees the old content or the new, never half of it. The process number is
  // what removeDeadWritersCopies later checks.
  const std::string temporary = file + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const char* end = profile.crlf ? "\r\n" : "\n";
    for (const std::string& line : profile.lines) out << line << end;
    // Flushed before the test so that a full disk shows up here, while the old file is still
    // intact.
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  if (std::rename(temporary.c_str(), file.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

std::uint32_t getPrivateProfileString(const char* section, const char* key,
                                      const char* defaultValue, char* buffer, std::uint32_t size,
                                      const std::string& nativeFile) {
  if (buffer == nullptr || size == 0) return 0;
  const Profile profile = readProfile(nativeFile);
  // A null section asks for the section names, whatever the key; a null key asks for the keys of
  // the section.
  if (section == nullptr) return copyList(sectionNames(profile), buffer, size);
  if (key == nullptr) return copyList(keyNames(profile, section), buffer, size);
  if (const auto value = lookup(profile, section, key))
    return static_cast<std::uint32_t>(text::copyBounded(buffer, size, *value));
  // Reached only when the key is missing: "key=" yields an empty string, not the default. A null
  // default counts as empty, and trailing spaces are dropped from it.
  std::string_view fallback = defaultValue ? std::string_view(defaultValue) : std::string_view();
  while (!fallback.empty() && fallback.back() == ' ') fallback.remove_suffix(1);
  return static_cast<std::uint32_t>(text::copyBounded(buffer, size, fallback));
}

int getPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const std::string& nativeFile) {
  if (section == nullptr || key == nullptr) return defaultValue;
  const auto value = lookup(readProfile(nativeFile), section, key);
  // The default stands for a missing key only; a value without leading digits, such as "abc",
  // gives 0.
  if (!value) return defaultValue;
  std::string_view digits = trim(*value);
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  long long number = 0;
  // Stops at the first other character, so "12abc" is 12. Leaving once 32 bits are exceeded also
  // keeps a long row of digits from overflowing the 64-bit number.
  for (char c : digits) {
    if (c < '0' || c > '9') break;
    number = number * 10 + (c - '0');
    if (number > 0xFFFFFFFFLL) break;  // keep within 32 bits, as the caller receives them
  }
  if (negative) number = -number;
  // Keeps the low 32 bits: -5 becomes 4294967291 and, as an int, -5 again, while 4294967297 comes
  // out as 1.
  return static_cast<int>(static_cast<std::uint32_t>(number & 0xFFFFFFFFLL));
}

bool writePrivateProfileString(const char* section, const char* key, const char* value,
                               const std::string& nativeFile) {
  if (section == nullptr) return false;
  removeDeadWritersCopies(nativeFile);
  Profile profile = readProfile(nativeFile);
  auto& lines = profile.lines;
  // Drop the empty piece after a final line end.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();

  // The first section of that name: its header line and the line after its last line.
  std::size_t header = lines.size();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (auto name = sectionOf(lines[i]); name && text::equalsIgnoreCase(*name, section)) {
      header = i;
      break;
    }
  }
  std::size_t end = lines.size();
  if (header < lines.size())
    for (std::size_t i = header + 1; i < lines.size(); ++i)
      if (sectionOf(lines[i])) {
        end = i;
        break;
      }

  if (key == nullptr) {  // remove the section
    // Removing what is not there counts as success and leaves the file unwritten; the same holds
    // for a missing key below.
    if (header == lines.size()) return true;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    return writeProfile(profile, nativeFile);
  }
  if (header == lines.size()) {
    if (value == nullptr) return true;
    // Sets a new section off with a blank line, unless the file is empty or already ends in one.
    if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
    // Appended, not `"[" + ...`: GCC 12 at -O3 reports a false overlap there.
    lines.push_back(std::string("[").append(section).append("]"));
    lines.push_back(std::string(key) + "=" + value);
    return writeProfile(profile, nativeFile);
  }
  for (std::size_t i = header + 1; i < end; ++i) {
    auto entry = entryOf(lines[i]);
    if (!entry || !text::equalsIgnoreCase(entry->first, key)) continue;
    if (value == nullptr) {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      // Keeps the key's spelling from the file but not the spaces around the equals sign: writing
      // "name" over "Name = old" gives "Name=new".
      lines[i] = std::string(entry->first) + "=" + value;
    }
    return writeProfile(profile, nativeFile);
  }
  if (value == nullptr) return true;
  // Steps back over blank lines so that the new key joins the section's last entry. With "[A]",
  // "x=1", a blank line and "[B]", end is 3 and the key goes in at 2, before the blank line. It
  // never moves above the header.
  std::size_t insertAt = end;
  while (insertAt > header + 1 && trim(lines[insertAt - 1]).empty()) --insertAt;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt),
               std::string(key) + "=" + value);
  return writeProfile(profile, nativeFile);
}

}  // namespace platform::ini
