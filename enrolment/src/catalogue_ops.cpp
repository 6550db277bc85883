#include "enrolment/src/catalogue_ops.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/trace_notice.h"
#include "platform/base/library.h"
#include "platform/base/paths.h"
#include "platform/base/text.h"

namespace ledger {
namespace {

std::uint8_t low_byte(std::int32_t value) { return static_cast<std::uint8_t>(value & 0xFF); }

void copy_out(char* dst, int room, const std::string& text) {
  if (dst != nullptr) platform::text::copyBounded(dst, static_cast<std::size_t>(room), text);
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         platform::text::equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string switch_file(const ProductRow& p) { return p.abbreviation + ".SW"; }

std::string in_directory(std::string_view directory, std::string_view file) {
  std::string path(directory);
  if (!path.empty() && path.back() != '\\') path.push_back('\\');
  return path + std::string(file);
}

// The version from "VER.CFG" in the directory (its first 9 bytes as a
// decimal number), or from the product's version library.
bool find_version(std::string_view abbreviation, std::string_view directory, int* version) {
  if (directory.empty()) return false;
  if (FILE* cfg = farfopen(in_directory(directory, "VER.CFG").c_str(), "rb")) {
    char text[10] = {};
    const std::size_t got = std::fread(text, 1, 9, cfg);
    std::fclose(cfg);
    text[got] = '\0';
    *version = std::atoi(text);
    return true;
  }
  if (abbreviation.empty()) return false;
  const std::string library = in_directory(directory, std::string(abbreviation) + "VER.DLL");
  auto loaded = platform::Library::load(library);
  if (!loaded) return false;
  auto ver_info = loaded->function<double (*)()>("Ver_Info");
  if (ver_info == nullptr) return false;
  // The whole part of the version; a cast cuts the fraction.
  *version = static_cast<int>(ver_info());
  return true;
}

}  // namespace

std::int32_t get_prod_name(std::int32_t pcode, char* title) {
  const ProductRow* p = catalogue().product(low_byte(pcode));
  if (p == nullptr) return 0;
  copy_out(title, kTitleRoom, p->title);
  return 1;
}

std::int32_t get_module_strings(std::int32_t pcode, std::int32_t mcode, char* name,
                                char* second_name, char* cert_file) {
  const ModuleRow* m = catalogue().module(low_byte(pcode), low_byte(mcode));
  if (m == nullptr) return 0;
  copy_out(name, kModuleNameRoom, m->name);
  copy_out(second_name, kModuleNameRoom, m->second_name);
  copy_out(cert_file, kCertFileNameRoom, saved_cert_file_name(low_byte(pcode), low_byte(mcode)));
  return 1;
}

std::int32_t get_mod_disp_names(std::int32_t pcode, std::int32_t m, char* short_name,
                                char* long_name, std::int32_t by_code) {
  const auto* rows = catalogue().display(low_byte(pcode));
  if (rows == nullptr) return 0;
  const ModuleDisplayRow* row = nullptr;
  if (by_code != 0) {
    for (const auto& r : *rows)
      if (r.code == low_byte(m)) {
        row = &r;
        break;
      }
  } else if (m >= 0 && static_cast<std::size_t>(m) < rows->size()) {
    row = &(*rows)[static_cast<std::size_t>(m)];
  }
  if (row == nullptr) return 0;
  copy_out(short_name, kModuleNameRoom, row->short_name);
  copy_out(long_name, kModuleNameRoom, row->long_name);
  return 1;
}

std::int32_t get_num_modules(std::int32_t pcode) {
  return catalogue().module_count(low_byte(pcode));
}

std::uint8_t get_mod_code(std::int32_t pcode, std::int32_t index) {
  const auto* rows = catalogue().display(low_byte(pcode));
  // An index past the table answers like an unknown product.
  if (rows == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return 255;
  return (*rows)[static_cast<std::size_t>(index)].code;
}

std::int32_t get_mod_idx(std::int32_t pcode, std::int32_t mcode) {
  return catalogue().module_index(low_byte(pcode), low_byte(mcode));
}

std::int32_t GetPcodeFromPname(std::int32_t* pcode, const char* text) {
  const std::string_view wanted = text ? text : "";
  for (const auto& p : catalogue().products()) {
    if (starts_with_ignoring_case(p.abbreviation, wanted)) {
      if (pcode != nullptr) *pcode = p.code;
      return 1;
    }
  }
  return 0;
}

std::int32_t GetProductNew(std::int32_t* pcode, const char* text) {
  const std::string_view wanted = text ? text : "";
  for (const auto& p : catalogue().products()) {
    const std::string file = switch_file(p);
    if (starts_with_ignoring_case(file, wanted) && platform::paths::windowsPathExists(file)) {
      if (pcode != nullptr) *pcode = p.code;
      return 1;
    }
  }
  return 0;
}

std::int32_t GetProduct(std::int32_t* pcode) {
  for (const auto& p : catalogue().products()) {
    if (platform::paths::windowsPathExists(switch_file(p))) {
      if (pcode != nullptr) *pcode = p.code;
      return 1;
    }
  }
  return 0;
}

std::int32_t SetVerModules(const char* abbreviation, const char* directory) {
  const std::string_view abbr = abbreviation ? abbreviation : "";
  int version = 0;
  if (!find_version(abbr, directory ? directory : "", &version)) return 0;
  catalogue().apply_version(abbr, version);
  return 1;
}

std::int32_t GetNumVersions(const char* abbreviation) {
  return catalogue().version_count(abbreviation ? abbreviation : "");
}

std::int32_t PrintWholeModuleList(const char* path, std::int32_t pcode) {
  const Catalogue& c = catalogue();
  const auto* modules = c.modules(low_byte(pcode));
  const auto* display = c.display(low_byte(pcode));
  if (path == nullptr || modules == nullptr || display == nullptr) return 0;
  FILE* out = farfopen(path, "w");
  if (out == nullptr) return 0;
  const ProductRow* product = c.product(low_byte(pcode));
  std::fprintf(out, "%s\n\n\tModule Name\t\t\t\t\t\tModule Code\n",
               product ? product->title.c_str() : "");
  for (std::size_t i = 0; i < modules->size(); ++i) {
    const ModuleRow& m = (*modules)[i];
    if (i >= display->size() || (*display)[i].code != m.code) {
      show_notice(
          "A MISMATCH in classledger.dll. Module codes are not matching!. Please ask "
          "Dovrel team to change the DLL",
          "Error", NoticeIcon::Exclamation);
      std::fprintf(out, "the mismatch: %s  at %d", m.name.c_str(), static_cast<int>(i));
      std::fclose(out);
      return 0;
    }
    std::fprintf(out, "%-70s  %3X\n", m.name.c_str(), static_cast<unsigned>(m.code));
  }
  std::fprintf(out, "\n\tTotal No.of Modules = %d\n", static_cast<int>(modules->size()));
  std::fclose(out);
  if (display->size() > modules->size()) {
    show_notice(
        "Module Count MISMATCH in classledger.dll. Module counts are not matching!. "
        "Please ask Dovrel team to change the DLL",
        "Error", NoticeIcon::Exclamation);
    return 0;
  }
  return 1;
}

}  // namespace ledger
