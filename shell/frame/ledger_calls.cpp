/*
 * Forwards certificate requests to entry points of a dynamically loaded library. The public calls,
 * apart from setting the window, go through Bind first, then look their function up by name again,
 * and give up before calling anything if either step fails. The student's fixed buffers are lent
 * out through scoped copies, so whatever the library writes reaches the caller's record when the
 * method returns. One object keeps one library handle and one load attempt for its whole life.
 */
#include "shell/frame/ledger_calls.h"

#include <cstring>
#include <utility>

#include "platform/base/library.h"

namespace shell {

namespace {

using ShowCertCodeFn = std::int32_t (*)(void*, const char*, const char*, const char*, std::int32_t,
                                        std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                        std::int32_t);
using RegisterCertCodeFn = void (*)(void*, std::int32_t, std::int32_t, std::int32_t, const char*,
                                    const char*);
using CertCodeRegisteredFn = std::int32_t (*)();
using PrintCertFromModuleFn = std::int32_t (*)(void*, const char*, const char*, const char*,
                                               std::int32_t, std::int32_t, std::int32_t);
using CertificationSeriesFn = std::int32_t (*)(void*);

// A NUL-terminated copy of a fixed buffer that goes back into it after the call.
template <std::size_t N>
class BufferCopy {
 public:
  // N comes from the array type, so a pointer cannot be passed by mistake. The last byte is
  // overwritten with NUL because a buffer filled to the end carries no terminator; a text of N
  // characters therefore reaches the library as N - 1.
  explicit BufferCopy(char (&buffer)[N]) : buffer_(buffer) {
    std::memcpy(copy_, buffer, N);
    copy_[N - 1] = '\0';
  }
  // All N bytes go back, including the NUL forced into the last one, so that position of the
  // student's buffer is NUL after a call unless the library changed it.
  ~BufferCopy() { std::memcpy(buffer_, copy_, N); }
  // A second copy would write its own bytes back over the same buffer, so copying is ruled out.
  BufferCopy(const BufferCopy&) = delete;
  BufferCopy& operator=(const BufferCopy&) = delete;
  char* data() { return copy_; }

 private:
  char (&buffer_)[N];
  char copy_[N];
};

}  // namespace

LedgerCalls::LedgerCalls(std::string library) : name_(std::move(library)) {}
LedgerCalls::~LedgerCalls() = default;

bool LedgerCalls::Bind() {
  // The flag is set before loading, so a failed load is remembered too: later calls return false
  // at once and do not search for the library again.
  if (!tried_) {
    tried_ = true;
    library_ = platform::Library::load(name_);
  }
  return library_ != nullptr;
}

bool LedgerCalls::ShowCertCode(StudentDetails& s, int pcode, int mcode, int firstTime) {
  if (!Bind()) return false;
  auto fn = library_->function<ShowCertCodeFn>("show_cert_code");
  if (!fn) return false;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  BufferCopy path(s.dataPath);
  // The function's own result is dropped; true tells the caller only that the call was made.
  fn(window_, name.data(), code.data(), path.data(), pcode, mcode, s.series, 0, 0, firstTime);
  return true;
}

bool LedgerCalls::RegisterCertCode(StudentDetails& s, int pcode, int mcode) {
  if (!Bind()) return false;
  auto fn = library_->function<RegisterCertCodeFn>("register_cert_code");
  if (!fn) return false;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  fn(window_, pcode, mcode, s.series, name.data(), code.data());
  // Whether the registration stands (a library without the call: it does).
  auto registered = library_->function<CertCodeRegisteredFn>("cert_code_registered");
  // The answer is fetched before name and code are destroyed, so the buffers are written back only
  // after both library calls.
  return !registered || registered() != 0;
}

bool LedgerCalls::PrintCertFromModule(StudentDetails& s, int pcode, int mcode) {
  if (!Bind()) return false;
  auto fn = library_->function<PrintCertFromModuleFn>("PrintCertFromModule");
  if (!fn) return false;
  BufferCopy name(s.name);
  BufferCopy code(s.code);
  BufferCopy path(s.dataPath);
  fn(window_, name.data(), code.data(), path.data(), pcode, mcode, s.series);
  return true;
}

std::int32_t LedgerCalls::CertificationSeries() {
  if (!Bind()) return -1;
  auto fn = library_->function<CertificationSeriesFn>("CertificationSeries");
  return fn ? fn(window_) : -1;
}

}  // namespace shell
