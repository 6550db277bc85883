#include "enrolment/src/catalogue.h"

#include <cstdio>

#include "enrolment/src/ledger_constants.h"

namespace ledger {
namespace {

struct BuiltInModule {
  std::uint8_t code;
  const char* name;
  const char* short_name;
  const char* long_name;
};

// The modules of this course, in table order (the row number is the index).
constexpr BuiltInModule kCourseModules[] = {
    {142, "Decision Tree Building", "Dec Tree Build", "Decision Tree Building"},
    {94, "Decision Tree Solving", "Dec Tree Solve", "Decision Tree Solving"},
    {217, "Forecasting Methods", "Forcast Methds", "Forecasting Methods"},
    {55, "Reliability and Redundancy", "Reli and Redun", "Reliability and Redundancy"},
    {22, "Reliability with Normal Failure Times", "Reli with NFT ", "Reliability with NFT"},
    {86, "Reliability with Exponential Failure Times", "Reli with EFT ", "Reliability with EFT"},
    {54, "Linear Programming I", "Linear Prog 1 ", "Linear Programming I"},
    {230, "Linear Programming II", "Linear Prog 2 ", "Linear Programming II"},
    {14, "Line Balancing", "Line Balancing", "Line Balancing"},
    {113, "Zidovive Curves", "Learn Curves  ", "Zidovive Curves"},
    {90, "Dira Zorovu: Rirur izi Zuziz", "Mean Cht: Rng ", "Dira Zorovu: Rirur izi Zuziz"},
    {17, "Mean Charts: Using s", "Mean Cht: s   ", "Mean Charts: Using s"},
    {63, "R-Chart", "R-Chart       ", "R-Chart"},
    {88, "p-Chart", "p-Chart       ", "p-Chart"},
    {0, "c-Chart", "c-Chart       ", "c-Chart"},
    {198, "Inventory Word Problems", "Invent Prob   ", "Inventory Word Problems"},
    {26, "BOMPLANNER", "BOMPLANNER    ", "BOMPLANNER"},
    {205, "VOD U", "VOD U         ", "VOD U"},
    {114, "RAR EZ", "RAR EZ        ", "RAR EZ"},
    {10, "Threepoint", "THREEPOINT    ", "THREEPOINT"},
    {117, "Queuing Problems", "Queuing Prob  ", "Queuing Problems"},
    {1, "Decision Making Under Uncertainty", "Dec Mkg Uncert", "Decision Making Under Uncertainty"},
    {4, "Expected Value of Perfect Information", "Exp Val Info  ",
     "Expected Value of Perfect Information"},
};
static_assert(std::size(kCourseModules) == kModuleKeyTexts.size());

// The rows version 1 of this course keeps.
constexpr std::size_t kVersionOneModules = 21;

bool same_text_ignoring_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

}  // namespace

Catalogue::Catalogue() { reset(); }

void Catalogue::reset() {
  products_ = {{kProductCode, "Marlowick", "ZEPH"}};
  std::vector<ModuleRow> modules;
  std::vector<ModuleDisplayRow> display;
  for (std::size_t i = 0; i < std::size(kCourseModules); ++i) {
    const auto& m = kCourseModules[i];
    modules.push_back({m.code, m.name, "", std::string(kModuleKeyTexts[i])});
    display.push_back({m.code, m.short_name, m.long_name});
  }
  modules_ = {std::move(modules)};
  display_ = {std::move(display)};
  index_ = {{kProductCode, 0}, {kSharedProductCode, 0}};
  versions_ = {{"ZEPH", {"1.0", "2.0"}}};
}

const ProductRow* Catalogue::product(std::uint8_t pcode) const {
  for (const auto& p : products_)
    if (p.code == pcode) return &p;
  return nullptr;
}

const std::vector<ModuleRow>* Catalogue::modules(std::uint8_t pcode) const {
  for (const auto& row : index_)
    if (row.pcode == pcode) return &modules_[static_cast<std::size_t>(row.table)];
  return nullptr;
}

const std::vector<ModuleDisplayRow>* Catalogue::display(std::uint8_t pcode) const {
  for (const auto& row : index_)
    if (row.pcode == pcode) return &display_[static_cast<std::size_t>(row.table)];
  return nullptr;
}

const ModuleRow* Catalogue::module(std::uint8_t pcode, std::uint8_t mcode) const {
  const auto* rows = modules(pcode);
  if (!rows) return nullptr;
  for (const auto& m : *rows)
    if (m.code == mcode) return &m;
  return nullptr;
}

int Catalogue::module_index(std::uint8_t pcode, std::uint8_t mcode) const {
  const auto* rows = display(pcode);
  if (!rows) return -1;
  for (std::size_t i = 0; i < rows->size(); ++i)
    if ((*rows)[i].code == mcode) return static_cast<int>(i);
  return -1;
}

int Catalogue::module_count(std::uint8_t pcode) const {
  const auto* rows = display(pcode);
  return rows ? static_cast<int>(rows->size()) : -1;
}

int Catalogue::version_count(std::string_view abbreviation) const {
  for (const auto& [abbr, list] : versions_)
    if (same_text_ignoring_case(abbr, abbreviation)) return static_cast<int>(list.size());
  return -1;
}

void Catalogue::apply_version(std::string_view abbreviation, int version) {
  if (abbreviation != "ZEPH" || version != 1) return;
  for (const auto& p : products_) {
    if (p.abbreviation != abbreviation) continue;
    for (const auto& row : index_) {
      if (row.pcode != p.code) continue;
      auto& m = modules_[static_cast<std::size_t>(row.table)];
      auto& d = display_[static_cast<std::size_t>(row.table)];
      if (m.size() > kVersionOneModules) m.resize(kVersionOneModules);
      if (d.size() > kVersionOneModules) d.resize(kVersionOneModules);
    }
  }
}

Catalogue& catalogue() {
  static Catalogue instance;
  return instance;
}

unsigned saved_cert_number(std::uint8_t pcode, std::uint8_t mcode) {
  const unsigned p = pcode;
  const unsigned m = mcode;
  return (p & 0x10u) * 256 + (m & 0x0Cu) * 256 + (p & 0x03u) * 256 + (m & 0x30u) * 4 +
         (m & 0x03u) * 16 + (p & 0x0Cu) + (m & 0xC0u) / 64;
}

std::string saved_cert_file_name(std::uint8_t pcode, std::uint8_t mcode) {
  char text[24];
  std::snprintf(text, sizeof text, "%u.sav", saved_cert_number(pcode, mcode));
  return text;
}

}  // namespace ledger
