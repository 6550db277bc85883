#pragma once
// Binding a suite library at run time, by function name or by ordinal. A library is
// named as the suite names it ("CLASSLEDGER.DLL", "zephver3.dll", "calwin32") and
// found as lib<name>.so, without regard to letter case, in the program folder and
// then in the suite folder (or in the folder given with the name). Binding by ordinal
// goes through the library's ordinal table (platform/base/ordinaltable.h).

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

class Library {
 public:
  // Loads a library; nullptr when it cannot be found or loaded, with the reason in `error`.
  static std::unique_ptr<Library> load(std::string_view suiteName, std::string* error = nullptr);
  ~Library();  // frees the library
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  // The address of an exported function, or nullptr.
  void* symbol(const char* name) const;
  // The address of the function with this ordinal, or nullptr (no table, no such ordinal).
  void* symbol(int ordinal) const;
  // The name the ordinal table gives an ordinal, or nullptr.
  const char* nameOfOrdinal(int ordinal) const;

  template <class Function>
  Function function(const char* name) const {
    return reinterpret_cast<Function>(symbol(name));
  }
  template <class Function>
  Function function(int ordinal) const {
    return reinterpret_cast<Function>(symbol(ordinal));
  }

  const std::string& path() const { return path_; }

 private:
  Library(void* handle, std::string path) : handle_(handle), path_(std::move(path)) {}
  void* handle_;
  std::string path_;
};

// The file name a suite library name stands for: "CLASSLEDGER.DLL" -> "libclassledger.so".
std::string libraryFileName(std::string_view suiteName);

// The native path of a suite library, or "" when no folder holds it.
std::string findLibrary(std::string_view suiteName);

}  // namespace platform
