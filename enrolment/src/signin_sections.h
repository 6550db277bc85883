// The SECTION file: one record per professor, in file order, each the
// professor's name, then "|" and the sections separated by "|". A line that
// ends with "|" continues its record on the next line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ledger {

struct ProfessorSections {
  std::string professor;
  std::vector<std::string> sections;
};

inline constexpr int kSectionLineMax = 198;

// Parses the text of a SECTION file.
std::vector<ProfessorSections> parse_sections(std::string_view text);
// Reads "SECTION" in the current directory; empty when it is missing.
std::vector<ProfessorSections> read_sections_file();

// Why "SECTION" in the current directory cannot give the professor list: a
// message and its caption, or an empty text when the file can be read.
struct SectionsFileProblem {
  std::string text;
  std::string caption;
};
SectionsFileProblem sections_file_problem();

// "None of the above", compared without regard to case.
bool is_none_of_the_above(std::string_view professor);
// The section of a list entry "Section 2A Monday": the text between its
// first blank and the next (or its end); "0" without a blank.
std::string section_of_entry(std::string_view entry);

}  // namespace ledger
