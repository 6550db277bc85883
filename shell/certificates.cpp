#include "shell/certificates.h"

#include <utility>

#include "platform/base/library.h"

namespace shell {
namespace {

using ShowCertCodeFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                        std::int32_t);
using RegisterCertCodeFn = void (*)(void*, std::int32_t, std::int32_t, std::int32_t, const char*,
                                    const char*);
using PrintCertFromModuleFn = std::int32_t (*)(void*, const char*, const char*, const char*,
                                               std::int32_t, std::int32_t, std::int32_t);
using CertificationSeriesFn = std::int32_t (*)(void*);

// A NUL-terminated copy of a fixed buffer that goes back into it after the call.
template <std::size_t N>
class BufferCopy {
 public:
  explicit BufferCopy(std::array<char, N>& buffer) : buffer_(buffer), copy_(buffer) {
    copy_[N - 1] = '\0';
  }
  ~BufferCopy() {
    copy_[N - 1] = '\0';
    buffer_ = copy_;
  }
  BufferCopy(const BufferCopy&) = delete;
  BufferCopy& operator=(const BufferCopy&) = delete;
  char* data() { return copy_.data(); }

 private:
  std::array<char, N>& buffer_;
  std::array<char, N> copy_;
};

}  // namespace

std::string StudentRecord::nameText() const {
  std::string text(name.data(), name.size());
  return text.substr(0, text.find('\0'));
}

CertificateCalls::CertificateCalls(std::string library) : name_(std::move(library)) {}
CertificateCalls::~CertificateCalls() = default;

bool CertificateCalls::bind() {
  if (!tried_) {
    tried_ = true;
    library_ = platform::Library::load(name_);
  }
  return library_ != nullptr;
}

bool CertificateCalls::Bound() {
  return bind() && library_->symbol("show_cert_code") && library_->symbol("register_cert_code") &&
         library_->symbol("PrintCertFromModule") && library_->symbol("CertificationSeries");
}

void CertificateCalls::ShowCertCode(StudentRecord& s, int pcode, int mcode, int firstTime) {
  if (!bind()) return;
  auto fn = library_->function<ShowCertCodeFn>("show_cert_code");
  if (!fn) return;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  BufferCopy path(s.path);
  fn(owner_, name.data(), code.data(), path.data(), pcode, mcode, s.series, 0, 0, firstTime);
}

void CertificateCalls::RegisterCertCode(StudentRecord& s, int pcode, int mcode) {
  if (!bind()) return;
  auto fn = library_->function<RegisterCertCodeFn>("register_cert_code");
  if (!fn) return;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  fn(owner_, pcode, mcode, s.series, name.data(), code.data());
}

void CertificateCalls::PrintCertFromModule(StudentRecord& s, int pcode, int mcode) {
  if (!bind()) return;
  auto fn = library_->function<PrintCertFromModuleFn>("PrintCertFromModule");
  if (!fn) return;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  BufferCopy path(s.path);
  fn(owner_, name.data(), code.data(), path.data(), pcode, mcode, s.series);
}

std::int32_t CertificateCalls::CertificationSeries() {
  if (!bind()) return -1;
  auto fn = library_->function<CertificationSeriesFn>("CertificationSeries");
  return fn ? fn(owner_) : -1;
}

}  // namespace shell
