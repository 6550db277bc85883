// The built-in catalogue of products and their modules.
//
// Each process has its own copy of the tables; SetVerModules may cut the
// module list of an older edition in this process only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

struct ProductRow {
  std::uint8_t code;
  std::string title;
  std::string abbreviation;
};

struct ModuleRow {
  std::uint8_t code;
  std::string name;
  std::string second_name;
  std::string key_text;
};

struct ModuleDisplayRow {
  std::uint8_t code;
  std::string short_name;  // 14 characters, padded with blanks
  std::string long_name;
};

class Catalogue {
 public:
  Catalogue();  // the built-in tables

  // Back to the built-in tables (what a freshly loaded library holds).
  void reset();

  const ProductRow* product(std::uint8_t pcode) const;
  // The product rows in table order.
  const std::vector<ProductRow>& products() const { return products_; }
  // The module and display tables of a product (through the index rows);
  // null for a product without an index row.
  const std::vector<ModuleRow>* modules(std::uint8_t pcode) const;
  const std::vector<ModuleDisplayRow>* display(std::uint8_t pcode) const;

  const ModuleRow* module(std::uint8_t pcode, std::uint8_t mcode) const;
  // Index of a module code in the product's display table, or -1.
  int module_index(std::uint8_t pcode, std::uint8_t mcode) const;
  // Number of display rows, or -1 for an unknown product.
  int module_count(std::uint8_t pcode) const;

  // Number of versions of the product named by its abbreviation, or -1.
  int version_count(std::string_view abbreviation) const;
  // Applies the module list of a version to the tables of the product with
  // that abbreviation (version 1 of "ZEPH" ends both tables after row 20).
  void apply_version(std::string_view abbreviation, int version);

 private:
  struct IndexRow {
    std::uint8_t pcode;
    int table;  // index into modules_ and display_
  };
  std::vector<ProductRow> products_;
  std::vector<IndexRow> index_;
  std::vector<std::vector<ModuleRow>> modules_;
  std::vector<std::vector<ModuleDisplayRow>> display_;
  std::vector<std::pair<std::string, std::vector<std::string>>> versions_;
};

// The catalogue of this process.
Catalogue& catalogue();

// The saved-certificate file number of a product and module code.
unsigned saved_cert_number(std::uint8_t pcode, std::uint8_t mcode);
// "<number>.sav".
std::string saved_cert_file_name(std::uint8_t pcode, std::uint8_t mcode);

}  // namespace ledger
