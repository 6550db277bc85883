#include "setup/core/system_info.h"

#include <unistd.h>

#include <QSysInfo>
#include <algorithm>
#include <thread>

namespace setup {

SystemInfo SystemInfo::current() {
  SystemInfo s;
  s.administrator = ::geteuid() == 0;
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages > 0 && pageSize > 0)
    s.physicalMemory = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  s.processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const QString cpu = QSysInfo::currentCpuArchitecture();
  s.architecture = cpu == u"x86_64" ? QStringLiteral("AMD64")
                   : cpu == u"i386" ? QStringLiteral("X86")
                   : cpu == u"ia64" ? QStringLiteral("IA64")
                                    : QStringLiteral("UNKNOWN");
  s.userName = QString::fromLocal8Bit(qgetenv("USER"));
  s.computerName = QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper();
  return s;
}

}  // namespace setup
