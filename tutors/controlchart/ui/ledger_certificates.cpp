/*
 * Forwards the session engine's certificate calls to functions looked up by name in a library that
 * is loaded on the first call. Each method asks symbol() for its function, wraps the student's
 * text buffers in BufferCopy objects, and passes them on with the current window handle. When the
 * library or the function is missing, the calls do nothing and the series query answers -1.
 */
#include "tutors/controlchart/ui/ledger_certificates.h"

#include <array>
#include <cstring>

#include "platform/base/library.h"
#include "shell/errorlog.h"
#include "shell/state.h"

namespace controlchart::ui {
namespace {

using ShowCertCodeFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t);
using RegisterCertCodeFn = void (*)(void*, std::int32_t, std::int32_t, std::int32_t, const char*, const char*);
using PrintCertFromModuleFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t,
                                               std::int32_t, std::int32_t);
using CertificationSeriesFn = std::int32_t (*)(void*);

// A copy of a fixed buffer handed to the library, copied back afterwards; the
// copy always ends in a NUL inside its size.
template <std::size_t N>
class BufferCopy {
 public:
  explicit BufferCopy(std::array<char, N>& owner) : owner_(owner) {
    std::memcpy(copy_.data(), owner.data(), N);
    // The extra byte ends the text even when the owner's buffer is full: with N = 4, "ABCD" is
    // passed on as "ABCD" plus a NUL.
    copy_[N] = '\0';
  }
  // Copying back happens when the calling method ends, after the library has returned. The N bytes
  // copied leave out the added terminator.
  ~BufferCopy() { std::memcpy(owner_.data(), copy_.data(), N); }
  BufferCopy(const BufferCopy&) = delete;
  BufferCopy& operator=(const BufferCopy&) = delete;
  char* get() { return copy_.data(); }

 private:
  std::array<char, N>& owner_;
  std::array<char, N + 1> copy_{};
};

}  // namespace

LedgerCertificates::LedgerCertificates(std::function<void*()> window) : window_(std::move(window)) {}
// Defined here, where platform::Library is complete; the header only declares it, and unique_ptr
// needs the full type to delete it.
LedgerCertificates::~LedgerCertificates() = default;

void* LedgerCertificates::symbol(const char* name) {
  if (!tried_) {
    // Set before loading, so a failed load is attempted and reported once and later calls just get
    // null.
    tried_ = true;
    std::string error;
    library_ = platform::Library::load(shell::state().variant.enrolmentLibrary, &error);
    if (!library_) shell::ReportMissingResource(shell::state().variant.enrolmentLibrary);
  }
  return library_ ? library_->symbol(name) : nullptr;
}

void LedgerCertificates::ShowCertCode(StudentDetails& student, int pcode, int mcode, int firstTime) {
  auto call = reinterpret_cast<ShowCertCodeFn>(symbol("show_cert_code"));
  if (!call) return;
  BufferCopy name(student.name);
  // The copies are made only after the function has been found, so without it the student's
  // buffers stay untouched.
  BufferCopy code(student.code);
  BufferCopy path(student.dataPath);
  // The handle is fetched anew for each call and is null when no window function was given. The
  // series goes by value, so the library cannot change it.
  call(window_ ? window_() : nullptr, name.get(), code.get(), path.get(), pcode, mcode, student.series, 0, 0,
       firstTime);
}

void LedgerCertificates::RegisterCertCode(StudentDetails& student, int pcode, int mcode) {
  auto call = reinterpret_cast<RegisterCertCodeFn>(symbol("register_cert_code"));
  if (!call) return;
  BufferCopy name(student.name);
  BufferCopy code(student.code);
  // Here the numbers come before the texts, unlike in the other two student calls, and no data
  // path is passed.
  call(window_ ? window_() : nullptr, pcode, mcode, student.series, name.get(), code.get());
}

void LedgerCertificates::PrintCertFromModule(StudentDetails& student, int pcode, int mcode) {
  auto call = reinterpret_cast<PrintCertFromModuleFn>(symbol("PrintCertFromModule"));
  if (!call) return;
  BufferCopy name(student.name);
  BufferCopy code(student.code);
  BufferCopy path(student.dataPath);
  call(window_ ? window_() : nullptr, name.get(), code.get(), path.get(), pcode, mcode, student.series);
}

std::int32_t LedgerCertificates::CertificationSeries() {
  auto call = reinterpret_cast<CertificationSeriesFn>(symbol("CertificationSeries"));
  return call ? call(window_ ? window_() : nullptr) : -1;
}

}  // namespace controlchart::ui
