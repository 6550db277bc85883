#pragma once
// The run-time error numbers of the suite's error handlers, and the mapping from
// system errors to them.

#include <string>

namespace platform::runtime_error {

enum Number : int {
  None = 0,
  OutOfMemory = 7,
  OutOfStackSpace = 28,
  InternalError = 51,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  FileAlreadyOpen = 55,
  DeviceIOError = 57,
  FileAlreadyExists = 58,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  PathFileAccessError = 75,
  PathNotFound = 76,
};

// The run-time error number of a system error (errno). 0 gives 0.
int fromErrno(int error);

// The same for a failed file operation on a native path: a missing file whose folder does not
// exist either is "path not found" (76) rather than "file not found" (53).
int fromFileError(int error, const std::string& nativePath);

}  // namespace platform::runtime_error
