#pragma once
// The Windows path service. Programs keep paths in the form the suite uses
// ("C:\DATA\mfile", folders ending in "\") as Windows-1252 bytes; this service
// turns them into native paths at the point of use:
//   - backslash becomes slash, repeated separators collapse;
//   - a drive letter X: maps to $MARLOWICK_DRIVE_X, or, when that is unset, to
//     <user data folder>/marlowick/drives/x (created on first use);
//   - "X:" without a separator after it is the root of that drive too;
//   - the machine's application data, "C:\ProgramData", is a machine-wide
//     place where an administrator runs (see machineDataFolder), and stays in
//     drive C for one user;
//   - a path rooted without a drive ("\a\b") is rooted in the native file system;
//   - a relative path is taken against the current directory;
//   - every existing component is found without regard to letter case; a component
//     that does not exist keeps the given case, and so does everything after it;
//   - a trailing "\" (a folder) is kept as a trailing "/".
// Native paths are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace platform::paths {

// The native path of a Windows path (resolved case-insensitively against the file system).
std::string nativePath(std::string_view windowsPath);

// Where "C:\ProgramData" lies natively, ending in "/": $MARLOWICK_MACHINE_DATA
// when set (tests redirect it so), else /var/lib/marlowick/ for the
// administrator (root), whose installations every account finds; empty for
// one user or a drive C mapped as a whole by MARLOWICK_DRIVE_C, where it
// stays in the drive.
std::optional<std::string> machineDataFolder();

// Where an administrator's run keeps "C:\ProgramData", ending in "/":
// $MARLOWICK_MACHINE_DATA when set, else /var/lib/marlowick/. Every account
// looks there for what an administrator installed for all users; nothing
// is made there.
std::string administratorDataFolder();

// The native folder of a drive letter, ending in exactly one "/". Letters outside A..Z give "".
std::string driveFolder(char letter);

// The drive letters that are there, in order ("CQ"): those whose folder exists,
// mapped by MARLOWICK_DRIVE_X or made under the user's data folder by an
// earlier use. Nothing is created.
std::string presentDrives();

// The Windows form of a native path: under a drive's folder it becomes "X:\...", anything else
// becomes a rooted path "\...". A trailing "/" stays a trailing "\".
std::string windowsPath(std::string_view nativePath);

// The folder of the running program's executable, natively, ending in "/".
std::string programFolder();
// The same folder in Windows form, ending in "\" (the suite's ProgramFolder).
std::string programFolderWindows();
// The suite's program folder: $MARLOWICK_SUITE when set (tools and tests that run from
// elsewhere), otherwise programFolder(). Ends in "/".
std::string suiteFolder();

// The native path of a program file named in Windows form: "X.exe" is the executable "X".
// A bare name ("sigmachart.exe") is taken in the program folder; a name with a folder is
// resolved through nativePath(). The letter case of an existing file is found as above.
std::string programPath(std::string_view windowsProgram);

// The current directory in Windows form, without a trailing "\" (except for a drive root
// "C:\" or the root "\"). Empty when it cannot be read.
std::string currentDirectoryWindows();

// True when a native path names an existing file or folder.
bool exists(const std::string& nativePath);
// True when a Windows path names an existing file or folder.
bool windowsPathExists(std::string_view windowsPath);

}  // namespace platform::paths
