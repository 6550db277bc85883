/*
 * Passes certificate requests on to a library that is loaded at the first call and whose functions
 * are looked up by name each time. Each request binds first, then finds its function, and only
 * then copies the student's texts, so a failed lookup leaves the record untouched. The copies go
 * back into the record when the request returns.
 */
#include "tutors/controlchart/engine/ledger_certificates.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/base/library.h"

namespace controlchart {
namespace {

using ShowCertCodeFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                        std::int32_t);
using RegisterCertCodeFn = void (*)(void*, std::int32_t, std::int32_t, std::int32_t, const char*,
                                    const char*);
using PrintCertFromModuleFn = std::int32_t (*)(void*, const char*, const char*, const char*,
                                               std::int32_t, std::int32_t, std::int32_t);
using CertificationSeriesFn = std::int32_t (*)(void*);

// A byte-string copy of a fixed buffer, NUL-terminated within its size, that
// goes back into the buffer after the call.
template <std::size_t N>
class BufferCopy {
 public:
  // The last byte is always overwritten with NUL, so a full buffer loses its last character: four
  // bytes "ABCD" go over as "ABC", and that is also what comes back.
  explicit BufferCopy(std::array<char, N>& buffer) : buffer_(buffer), copy_(buffer) {
    copy_[N - 1] = '\0';
  }
  // Runs when the calling method's scope ends, after the library has returned, and writes back all
  // N bytes. The student record must therefore outlive the copy.
  ~BufferCopy() { buffer_ = copy_; }
  // A second copy would write back to the same buffer and could undo the first one's changes.
  BufferCopy(const BufferCopy&) = delete;
  BufferCopy& operator=(const BufferCopy&) = delete;
  char* data() { return copy_.data(); }

 private:
  std::array<char, N>& buffer_;
  std::array<char, N> copy_;
};

}  // namespace

LedgerCertificates::LedgerCertificates(void* mainWindow, std::string library)
    : window_(mainWindow), name_(std::move(library)) {}

// Defined here because the header only declares platform::Library, and unique_ptr needs the full
// type to delete it.
LedgerCertificates::~LedgerCertificates() = default;

bool LedgerCertificates::Bind() {
  if (!tried_) {
    // Marks the attempt before loading, so a library that failed to load is not tried again by
    // this object.
    tried_ = true;
    library_ = platform::Library::load(name_);
  }
  return library_ != nullptr;
}

// Asks for all four names, whereas each request needs only its own.
bool LedgerCertificates::Bound() {
  return Bind() && library_->symbol("show_cert_code") && library_->symbol("register_cert_code") &&
         library_->symbol("PrintCertFromModule") && library_->symbol("CertificationSeries");
}

void LedgerCertificates::ShowCertCode(StudentDetails& s, int pcode, int mcode, int firstTime) {
  if (!Bind()) return;
  auto fn = library_->function<ShowCertCodeFn>("show_cert_code");
  if (!fn) return;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  BufferCopy path(s.dataPath);
  fn(window_, name.data(), code.data(), path.data(), pcode, mcode, s.series, 0, 0, firstTime);
}

// Here the numbers come before the texts and no path is sent. The compiler cannot check a function
// found by name, so the order must match the declared pointer type and the library.
void LedgerCertificates::RegisterCertCode(StudentDetails& s, int pcode, int mcode) {
  if (!Bind()) return;
  auto fn = library_->function<RegisterCertCodeFn>("register_cert_code");
  if (!fn) return;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  fn(window_, pcode, mcode, s.series, name.data(), code.data());
}

void LedgerCertificates::PrintCertFromModule(StudentDetails& s, int pcode, int mcode) {
  if (!Bind()) return;
  auto fn = library_->function<PrintCertFromModuleFn>("PrintCertFromModule");
  if (!fn) return;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  BufferCopy path(s.dataPath);
  fn(window_, name.data(), code.data(), path.data(), pcode, mcode, s.series);
}

std::int32_t LedgerCertificates::CertificationSeries() {
  if (!Bind()) return -1;
  auto fn = library_->function<CertificationSeriesFn>("CertificationSeries");
  return fn ? fn(window_) : -1;
}

}  // namespace controlchart
