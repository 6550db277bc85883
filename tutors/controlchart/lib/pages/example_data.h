#pragma once
// The lecture's example grid, read once when the tutor starts and kept in
// memory: the tutor window fills its grid from it at every load, so a file
// that goes missing later never stops a running session.

#include <string>

#include "platform/forms/gridfile.h"

namespace controlchart {

class PageContent;

class LectureExample {
 public:
  // Reads and completes the content's example file at a native path.
  static LectureExample ReadNative(const std::string& nativePath, const PageContent& content);
  // Reads ProgramFolder + content.ExampleFileName() (a Windows path) when the
  // program starts, before any session. A missing file is reported there
  // through the shell's missing-resource report (log line, error 53, "... not
  // found"); a file that is there but unreadable or not a usable grid through
  // the damaged-resource report, with the reason. Either ends the program
  // before anything can be lost; nothing reads the file later.
  static LectureExample LoadAtStartup(const PageContent& content);

  bool Loaded() const { return loaded_; }
  // Why the file could not be read ("" when loaded).
  const std::string& Error() const { return error_; }
  // The completed grid (empty when not loaded).
  const forms::GridData& Grid() const { return grid_; }

 private:
  bool loaded_ = false;
  std::string error_;
  forms::GridData grid_;
};

}  // namespace controlchart
