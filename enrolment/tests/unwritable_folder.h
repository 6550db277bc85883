#pragma once
// A folder that this process cannot write into for the length of a test,
// while the files in it stay writable: for a user, its write permission is
// taken away; root ignores permission bits, so for root the folder is made
// immutable instead (no entry can be added or removed), where the file system
// and the process's rights allow. The folder is given back at the end.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace test_support {

class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string path) : path_(std::move(path)) {
    struct stat info {};
    if (::stat(path_.c_str(), &info) != 0) {
      why_ = "the folder does not exist";
      return;
    }
    mode_ = info.st_mode & 07777;
    if (::geteuid() != 0) {
      made_ = ::chmod(path_.c_str(), mode_ & ~0222) == 0;
      if (!made_) why_ = "the folder's permissions cannot be changed";
      return;
    }
    int flags = 0;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      immutable_ = made_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    if (fd >= 0) ::close(fd);
    if (!made_)
      why_ =
          "root ignores permission bits and this file system or process cannot make the "
          "folder immutable";
  }
  ~UnwritableFolder() { restore(); }
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  bool made() const { return made_; }
  const std::string& why() const { return why_; }

  void restore() {
    if (!made_) return;
    made_ = false;
    if (!immutable_) {
      ::chmod(path_.c_str(), mode_);
      return;
    }
    int flags = 0;
    const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    if (fd >= 0) ::close(fd);
  }

 private:
  std::string path_;
  mode_t mode_ = 0;
  bool made_ = false;
  bool immutable_ = false;
  std::string why_;
};

}  // namespace test_support
