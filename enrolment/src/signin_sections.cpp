/*
 * Turns the text of SECTION into professor records and picks the section out of a list entry. The
 * reader gathers the file's lines into one string and hands it to the parser, which does no file
 * access itself. An unopened file and one without records both give the reader's caller an empty
 * list, so a separate check opens the file again to tell the reason.
 */
#include "enrolment/src/signin_sections.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "enrolment/src/filecovers.h"
#include "enrolment/src/textfile.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

// Splits at every "|"; a trailing "|" gives no empty last piece.
void add_sections(std::string_view text, std::vector<std::string>& into) {
  while (!text.empty()) {
    const auto bar = text.find('|');
    const std::string_view piece = text.substr(0, bar);
    if (!piece.empty()) into.emplace_back(piece);
    if (bar == std::string_view::npos) break;
    text.remove_prefix(bar + 1);
  }
}

std::string_view without_line_end(std::string_view line) {
  const auto end = line.find_first_of("\r\n");
  return end == std::string_view::npos ? line : line.substr(0, end);
}

}  // namespace

// One flag is carried from line to line: "Smith|1A|" followed by "2B" gives a single record with
// 1A and 2B, while without the closing bar "2B" would start a professor of its own.
std::vector<ProfessorSections> parse_sections(std::string_view text) {
  std::vector<ProfessorSections> out;
  bool continuing = false;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    std::string_view line = without_line_end(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view() : text.substr(nl + 1);
    // The cut comes before the test for a closing "|", so in an overlong line the 198th character
    // decides whether the record continues.
    if (line.size() > static_cast<std::size_t>(kSectionLineMax))
      line = line.substr(0, static_cast<std::size_t>(kSectionLineMax));
    if (continuing && !out.empty()) {
      add_sections(line, out.back().sections);
    } else {
      // A blank line between records is skipped; after a closing "|" it takes the branch above
      // instead, adds nothing and ends the record.
      if (line.empty()) continue;
      ProfessorSections record;
      const auto bar = line.find('|');
      record.professor = std::string(line.substr(0, bar));
      if (bar != std::string_view::npos) add_sections(line.substr(bar + 1), record.sections);
      out.push_back(std::move(record));
    }
    continuing = !line.empty() && line.back() == '|';
  }
  return out;
}

std::vector<ProfessorSections> read_sections_file() {
  TextFile* file = wfopen1("SECTION", "r");
  if (file == nullptr) return {};
  std::string text;
  char line[kSectionLineMax + 1];
  std::int32_t n;
  while ((n = wfgets1(line, kSectionLineMax, file)) >= 0) {
    text.append(line, static_cast<std::size_t>(n));
    text += '\n';
  }
  wfclose1(file);
  return parse_sections(text);
}

SectionsFileProblem sections_file_problem() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(native_path("SECTION"), error);
  if (status.type() == fs::file_type::not_found)
    return {"File SECTION was not found. Contact the System Administrator.", "File not found"};
  bool readable = !error && status.type() == fs::file_type::regular;
  if (readable) {
    // A regular file may still refuse to open, for instance when access is denied, so a trial open
    // decides.
    TextFile* file = wfopen1("SECTION", "r");
    readable = file != nullptr;
    if (file != nullptr) wfclose1(file);
  }
  if (!readable)
    return {"Could not read SECTION file. Contact the System Administrator.", "Cannot Read!"};
  return {};
}

bool is_none_of_the_above(std::string_view professor) {
  return platform::text::equalsIgnoreCase(professor, "None of the above");
}

std::string section_of_entry(std::string_view entry) {
  const auto blank = entry.find(' ');
  if (blank == std::string_view::npos) return "0";
  std::string_view rest = entry.substr(blank + 1);
  // Without a second blank the count is npos and the whole rest is taken: "Section 2A" gives "2A".
  const auto next = rest.find(' ');
  return std::string(rest.substr(0, next));
}

}  // namespace ledger
