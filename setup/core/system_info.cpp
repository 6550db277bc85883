/*
 * Fills a SystemInfo from the running system on top of the struct's defaults, so a figure that
 * cannot be found keeps its default or gets a fallback.
 */
#include "setup/core/system_info.h"

#include <pwd.h>
#include <unistd.h>

#include <QLocale>
#include <QSysInfo>
#include <algorithm>
#include <thread>

#include "setup/core/language.h"

namespace setup {

SystemInfo SystemInfo::current() {
  SystemInfo s;
  s.administrator = ::geteuid() == 0;
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  // sysconf gives -1 for a value it cannot tell, which the cast would turn into a huge number;
  // both factors are widened first so that the product is formed in 64 bits.
  if (pages > 0 && pageSize > 0)
    s.physicalMemory = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
  // hardware_concurrency may return 0 when the count is unknown.
  s.processors = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  const QString cpu = QSysInfo::currentCpuArchitecture();
  s.architecture = cpu == u"x86_64" ? QStringLiteral("AMD64")
                   : cpu == u"i386" ? QStringLiteral("X86")
                   : cpu == u"ia64" ? QStringLiteral("IA64")
                                    : QStringLiteral("UNKNOWN");
  // The process's own user; the environment's name only where the account
  // table has none (a number without an entry).
  const passwd* user = ::getpwuid(::geteuid());
  s.userName = user != nullptr && user->pw_name != nullptr ? QString::fromLocal8Bit(user->pw_name)
                                                           : QString::fromLocal8Bit(qgetenv("USER"));
  if (const int language = LocaleLanguageID(QLocale::system()); language != 0)
    s.languageId = language;
  // A host named "build-server-room-2.lan" becomes "BUILD-SERVER-RO".
  s.computerName = QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper();
  return s;
}

}  // namespace setup
