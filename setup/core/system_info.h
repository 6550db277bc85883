#pragma once
// What the engine knows of the machine it runs on. The layer stands in for
// Windows 8.1 of the NT family (version 6.3, no service pack, a workstation
// edition), the newest release this engine names; the rest is read from the
// running system: memory, processors, processor architecture, the user and
// computer names, the locale's language, and the screen that the main block measures.

#include <QString>
#include <cstdint>

namespace setup {

struct SystemInfo {
  bool nt = true;
  int major = 6;
  int minor = 3;
  int servicePack = 0;
  bool server = false;
  bool administrator = false;
  std::uint64_t physicalMemory = 0;  // bytes
  int screenWidth = 640;
  int screenHeight = 480;
  int bitsPerPixel = 32;
  int dpi = 96;
  int processors = 1;
  QString architecture;  // "X86", "AMD64", "IA64" or "UNKNOWN"
  QString userName;
  QString computerName;  // at most 15 characters, upper case
  // The system language's identifier, from the locale (1033, English, when
  // the locale's language is none the engine names).
  int languageId = 1033;

  // The running system's figures (the screen stays as given).
  static SystemInfo current();
};

}  // namespace setup
