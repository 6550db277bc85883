// "Get System Settings" and "Get OS or SP Level".
#include "setup/core/language.h"
#include "setup/core/truth.h"
#include "setup/script/interpreter.h"

namespace setup::script {
namespace {

bool versionAtLeast(const SystemInfo& s, int major, int minor) {
  return s.major > major || (s.major == major && s.minor >= minor);
}

}  // namespace

QString SystemSetting(const SystemInfo& s, int n) {
  const auto b = [](bool v) { return BoolToText(v); };
  constexpr std::uint64_t kMegabyte = 1048576;
  if (n == 0) return b(s.administrator);
  if (n >= 1 && n <= 7) {
    const std::uint64_t megabytes = std::uint64_t{32} << (n - 1);
    return b(s.physicalMemory >= (megabytes - 2) * kMegabyte);
  }
  if (n >= 8 && n <= 12) {
    static constexpr int kSizes[][2] = {
        {800, 600}, {1024, 768}, {1280, 1024}, {1600, 1200}, {1920, 1440}};
    const int w = kSizes[n - 8][0];
    const int h = kSizes[n - 8][1];
    return b((s.screenWidth >= w && s.screenHeight >= h) ||
             (s.screenHeight >= w && s.screenWidth >= h));
  }
  if (n >= 13 && n <= 16) return b(s.bitsPerPixel >= 8 * (n - 12));
  if (n == 17) return b(!s.nt);
  if (n == 18) return b(s.nt);
  if (n >= 19 && n <= 26) {
    static constexpr int kVersions[][2] = {{4, 0}, {4, 10}, {4, 11}, {4, 90},
                                           {4, 0}, {5, 0},  {5, 1},  {5, 2}};
    return b(versionAtLeast(s, kVersions[n - 19][0], kVersions[n - 19][1]));
  }
  if (n >= 27 && n <= 32) return b(s.servicePack >= n - 26);
  switch (n) {
    case 33:
      return QString::number(s.languageId);
    case 34:
      return LCIDToLanguageName(s.languageId);
    case 35:
    case 36:
    case 59:
    case 62:
      return {};
    case 60:
      return s.userName;
    case 61:
      return s.computerName;
    case 63:
      return s.administrator ? QStringLiteral("ADMIN") : QStringLiteral("USER");
    case 64:
      return QString::number(s.dpi);
    case 68:
      return b(s.server);
    case 69:
      return b(versionAtLeast(s, 6, 0));
    case 74:
      return b(true);
    case 75:
      return s.architecture;
    case 76:
      return b(s.server && (versionAtLeast(s, 6, 1) || (s.major == 6 && s.servicePack >= 1)));
    case 77:
      return b(s.administrator);
    case 79:
      return b(versionAtLeast(s, 6, 1));
    case 81:
      return b(s.server && versionAtLeast(s, 6, 1));
    case 82:
      return QString::number(s.screenWidth);
    case 83:
      return QString::number(s.screenHeight);
    case 84:
      return QString::number((s.physicalMemory + kMegabyte / 2) / kMegabyte);
    case 87:
      return b(versionAtLeast(s, 6, 2));
    case 88:
      return b(s.server && versionAtLeast(s, 6, 2));
    case 91:
      return QString::number(s.processors);
    case 92:
      return b(versionAtLeast(s, 6, 3));
    case 93:
      return b(s.server && versionAtLeast(s, 6, 3));
    default:
      // No browser, web server, WOW64, tablet, media centre or virtual machine
      // here (37 to 58, 65 to 67, 70 to 73, 78, 80, 85, 86, 89, 90, 94); numbers
      // outside 0 to 94 answer nothing.
      return n >= 0 && n <= 94 ? b(false) : QString();
  }
}

QString ReleaseName(const SystemInfo& s) {
  if (!s.nt) {
    if (s.major == 4 && s.minor == 0) return QStringLiteral("95");
    if (s.major == 4 && s.minor == 10) return QStringLiteral("98");
    if (s.major == 4 && s.minor == 11) return QStringLiteral("98SE");
    if (s.major == 4 && s.minor == 90) return QStringLiteral("ME");
    return QStringLiteral("UNKNOWN");
  }
  const int v = s.major * 100 + s.minor;
  switch (v) {
    case 400:
      return QStringLiteral("NT4");
    case 500:
      return QStringLiteral("2000");
    case 501:
      return QStringLiteral("XP");
    case 502:
      return QStringLiteral("2003");
    case 600:
      return s.servicePack >= 1 && s.server ? QStringLiteral("2008") : QStringLiteral("VISTA");
    case 601:
      return s.server ? QStringLiteral("2008R2") : QStringLiteral("SEVEN");
    case 602:
      return s.server ? QStringLiteral("SERVER8") : QStringLiteral("METRO");
    case 603:
      return s.server ? QStringLiteral("SERVER8R2") : QStringLiteral("METROR2");
    default:
      return QStringLiteral("UNKNOWN");
  }
}

void Interpreter::cmdGetSystemSettings() {
  vars_.EnsureDefined(f(1), writer());
  vars_.SetVariable(f(1), SystemSetting(state_.system, StrToInt(f(2))), writer());
}

void Interpreter::cmdGetOSOrSPLevel() {
  vars_.EnsureDefined(f(1), writer());
  const SystemInfo& s = state_.system;
  vars_.SetVariable(f(1), TextToBool(f(2)) ? ReleaseName(s) : QString::number(s.servicePack),
                    writer());
}

}  // namespace setup::script
