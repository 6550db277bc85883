#pragma once
// The enrolment library's certificate calls as a tutor makes them, bound by
// name at first use: show_cert_code, register_cert_code, PrintCertFromModule
// and CertificationSeries. The student's texts go over as NUL-terminated
// copies of the caller's fixed buffers and come back into them after the
// call; the owner window is an opaque, pointer-sized handle.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Library;
}

namespace shell {

// The student record in the library's full field sizes.
struct StudentRecord {
  std::array<char, 91> name{};
  std::array<char, 51> code{};
  std::array<char, 261> path{};
  std::int32_t series = 0;

  std::string nameText() const;
};

class CertificateCalls {
 public:
  explicit CertificateCalls(std::string library = "classledger.dll");
  ~CertificateCalls();
  CertificateCalls(const CertificateCalls&) = delete;
  CertificateCalls& operator=(const CertificateCalls&) = delete;

  void SetOwner(void* window) { owner_ = window; }
  // False when the library or one of the calls is missing; the calls then do nothing.
  bool Bound();

  void ShowCertCode(StudentRecord& student, int pcode, int mcode, int firstTime);
  void RegisterCertCode(StudentRecord& student, int pcode, int mcode);
  void PrintCertFromModule(StudentRecord& student, int pcode, int mcode);
  // The series chosen, or -1 (nothing changed, also when the call is missing).
  std::int32_t CertificationSeries();

 private:
  bool bind();
  void* owner_ = nullptr;
  std::string name_;
  std::unique_ptr<platform::Library> library_;
  bool tried_ = false;
};

}  // namespace shell
