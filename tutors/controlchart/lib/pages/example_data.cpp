/*
 * Reads the lecture's example grid from a file, lets the page content complete it, and returns it
 * with either the grid or the reason it failed. ReadNative does this without touching the shell;
 * LoadAtStartup wraps it with the shell's resource state, the error reports and the end of the
 * program.
 */
#include "tutors/controlchart/lib/pages/example_data.h"

#include "platform/base/paths.h"
#include "shell/frame/errorlog.h"
#include "shell/frame/state.h"
#include "tutors/controlchart/lib/pages/page_content.h"

namespace controlchart {

LectureExample LectureExample::ReadNative(const std::string& nativePath,
                                          const PageContent& content) {
  LectureExample example;
  forms::GridParseResult read = forms::readGridFile(nativePath);
  if (!read.grid) {
    // A line number is put in front only when the parser has one; other errors stand alone.
    example.error_ = read.errorLine > 0
                         ? "line " + std::to_string(read.errorLine) + ": " + read.error
                         : read.error;
    return example;
  }
  // The content completes the grid in place and returns an empty string on success. This comes
  // before the move below, so a rejected grid never reaches the example.
  if (std::string why = content.CompleteExample(*read.grid); !why.empty()) {
    example.error_ = why;
    return example;
  }
  example.grid_ = std::move(*read.grid);
  example.loaded_ = true;
  return example;
}

LectureExample LectureExample::LoadAtStartup(const PageContent& content) {
  shell::ShellState& s = shell::state();
  const std::string name = content.ExampleFileName();
  // Both fields stay set through the failure reports and are cleared only after a successful read.
  s.LoadingResource = -1;
  s.ResourceName = name;
  const std::string native = platform::paths::nativePath(s.ProgramFolder + name);
  LectureExample example = ReadNative(native, content);
  if (!example.Loaded()) {
    // A file that is there but cannot serve the lecture is damaged, not missing:
    // the student is told so, with the reason, rather than to look for the file.
    if (platform::paths::exists(native)) {
      shell::ReportDamagedResource(name, example.Error());
    } else {
      shell::FindLogFile();
      shell::WriteLogLine("O", name + " (" + example.Error() + ")");
      shell::ReportMissingResource(name);
    }
    shell::endProgram(1);
  }
  s.ResourceName.clear();
  s.LoadingResource = 0;
  return example;
}

}  // namespace controlchart
