#pragma once
// invent: the inventory lesson on the lesson shell. Its frame differs from
// the shell's: its own session loop inside the command handler, the problem
// statement, problem list, score board, hints and worked solutions painted
// in the main window, and the line-graph window for the cost curves.
#include <deque>
#include <string>

#include "lessons/lib/lesson_program.h"

namespace inventory {

class InventLesson : public lessons::LessonProgram {
 public:
  InventLesson();

  void AddResources(win32::HINSTANCE instance) override;
  bool RegisterLessonClasses(win32::HINSTANCE instance) override;
  void CreateLessonWindows() override;
  void InitLessonState() override;
  bool RouteMessage(win32::MSG& msg) override;
  win32::LRESULT WindowProc(win32::HWND hwnd, win32::UINT msg, win32::WPARAM wParam,
                            win32::LPARAM lParam) override;
  win32::LRESULT CloseLesson(win32::HWND hwnd) override;
  void DestroyLessonWindows() override;
  void DoMenuCommand(win32::HWND hwnd, int command, win32::LPARAM argument) override;
  void AddScriptVerbs(platform::gui::Script& script) override;

  // A practice (170) or certification (171) session, run to its end.
  void RunSession(int command);
  void InventCertificate(int firstDisplay);

 private:
  void RunOneProblem();
  // What the test script asked to do once the running session has ended.
  void RunQueued();
  void Paint(win32::HWND hwnd);
  void Repaint(bool erase);
  void SetTitle(const char* title);

  std::deque<std::string> queued_;
};

}  // namespace inventory
