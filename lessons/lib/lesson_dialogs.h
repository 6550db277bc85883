#pragma once
// The welcome box, the About box (also the procedure of the lessons' plain
// information boxes) and the small dialogs every lesson program carries: the
// help box, the quit box, the level-of-play box and the title box; with
// their dialog resources and the main window's menu.

#include "lessons/lib/lesson_state.h"
#include "platform/win/types.h"

namespace lessons {

// The system command of the main window that opens the About box.
inline constexpr win32::WPARAM kAboutSystemCommand = 200;

win32::INT_PTR WelcomeProc(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                           win32::LPARAM lParam);
win32::INT_PTR About(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                     win32::LPARAM lParam);
win32::INT_PTR HelpBoxCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                          win32::LPARAM lParam);
win32::INT_PTR QuitCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                       win32::LPARAM lParam);
win32::INT_PTR LevelCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                        win32::LPARAM lParam);
win32::INT_PTR TitleCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                        win32::LPARAM lParam);

// The commands of the level box's two accelerators (2244, 2245; optimize1 38, 40).
void SetLevelAccelerators(int practiceKey, int certificationKey);

// The version line of the welcome box: "Version 1.00".
std::string VersionText(double version);

// Adds the shell's dialogs and the main window's menu (named like the class).
void AddShellResources(win32::HINSTANCE instance, const LessonParams& params);

// A title line stored scrambled with a key text, as TitleCmd unscrambles it.
std::string UnscrambleTitleLine(const unsigned char* stored, std::size_t size, const char* key);

}  // namespace lessons
