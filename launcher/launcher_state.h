#pragma once
// The index program's own state: what the old program kept in module-level
// globals, as fields of one object. The screen factors, the log switch and the
// error record live in the tutor shell's state, which this program shares.

#include <array>
#include <cstdint>
#include <string>

#include "launcher/module_table.h"
#include "shell/frame/launch_token.h"

namespace launcher {

// The launch token every module looks for on its command line.
using shell::kLaunchToken;
// The product title: the caption of the form and the title of the start-failure messages.
inline constexpr const char* kProductTitle = "Marlowick";
// Course number of the sign-in.
inline constexpr std::int32_t kProductCode = 29;

// Room the sign-in call writes into.
inline constexpr std::size_t kStudentNameSize = 50;
inline constexpr std::size_t kStudentCodeSize = 50;
inline constexpr std::size_t kStudentDataPathSize = 255;
// The blank-filled buffer GetCopyRightYear writes into.
inline constexpr std::size_t kCopyrightYearSize = 15;

struct ModuleCaptionRow {
  std::string Caption;   // with the leading blank and the "&" accelerator
  std::int16_t Pad = 0;  // leading blanks put in front of it on its button
};

struct LauncherState {
  // Rows 1..23 (row 0 is unused, as the old table started at 1).
  std::array<ModuleCaptionRow, kModuleCount + 1> ModuleCaption{};
  // The plain captions (no accelerator), rows 1..23.
  std::array<std::string, kModuleCount + 1> PlainCaption{};
  // Entries 0..22.
  std::array<std::string, kModuleCount> ModuleFile{};
  // Modules started by this run and not yet ended.
  std::int16_t RunningModules = 0;
  // The module being started (its process id), 0 once it is up or gone: the
  // module buttons take no press until then, so a held Return or a second
  // click starts one copy.
  int StartingModule = 0;

  char StudentName[kStudentNameSize] = {};
  char StudentCode[kStudentCodeSize] = {};
  char StudentDataPath[kStudentDataPathSize] = {};

  // The form's program folder in Windows form, ending in "\".
  std::string Folder;
  std::string ProgramTitle;
  std::string CopyrightYear;

  // The sign-in's result, and whether the font file is in the font table.
  std::int32_t SignInResult = -1;
  bool FontFileAdded = false;
};

}  // namespace launcher
