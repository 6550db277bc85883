#pragma once
// A library of the setup's own that lies beside its engine libraries
// (setupcore.lib) and is opened the first time a run calls into it, not at
// start. What such a library brings with it (the archive library's
// libarchive, the window module's Qt Gui and Widgets, the web module's Qt
// Network) is then neither mapped before the first window nor in the list
// that every later symbol lookup walks first. Once opened it stays loaded
// for the whole run.

#include <QString>
#include <mutex>

namespace setup {

class BesideLibrary {
 public:
  // The file name, which must outlive the object.
  explicit BesideLibrary(const char* file) : file_(file) {}
  BesideLibrary(const BesideLibrary&) = delete;
  BesideLibrary& operator=(const BesideLibrary&) = delete;

  // The named export, the library opened on the first call (from any
  // thread); null when the library cannot be opened or lacks the name, with
  // the reason in error.
  void* symbol(const char* name, QString* error = nullptr);

  // The named function into to; false as symbol gives null.
  template <class Function>
  bool bind(Function*& to, const char* name, QString* error) {
    to = reinterpret_cast<Function*>(symbol(name, error));
    return to != nullptr;
  }

 private:
  const char* file_;
  std::once_flag once_;
  void* handle_ = nullptr;
  QString failure_;
};

}  // namespace setup
