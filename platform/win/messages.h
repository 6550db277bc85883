// The layer's message queue, painting and timers.
//
// Posted messages wait in the layer's own queue and run after the handler
// that posted them has returned (or inside a nested message loop it opens,
// such as a modal dialog). WM_PAINT and WM_TIMER come only when the queue is
// empty. GetMessage waits on Qt's event loop, so windows and Qt events stay
// alive while a program sits in its own message loop. With no message loop
// of the program running, the layer dispatches its queue from Qt's loop.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/types.h"

namespace win32 {

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);

// Returns 0 for WM_QUIT, -1 for a bad filter window, else 1.
BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last);
BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT removeFlags);
BOOL WaitMessage();
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
DWORD GetMessageTime();
BOOL InSendMessage();

// Invalid regions and painting.
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
BOOL UpdateWindow(HWND hwnd);
BOOL RedrawWindow(HWND hwnd, const RECT* rect, void* region, UINT flags);
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
int ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT* clipRect);
BOOL LockWindowUpdate(HWND hwnd);

// Timers: WM_TIMER goes to the window (or the callback) when the queue is empty.
UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
BOOL KillTimer(HWND hwnd, UINT_PTR id);

// Key state: the high bit is set while the key is down (Shift, Ctrl, Alt
// and the mouse buttons; other keys read as up).
SHORT GetKeyState(int virtualKey);
SHORT GetAsyncKeyState(int virtualKey);

// Run everything that is waiting (posted messages, paints, Qt events) and
// return; for tests and for programs that pump in the middle of a handler.
void ProcessPendingMessages();
// Puts what the shown windows have painted on the screen now, as UpdateWindow
// does on Windows: the display's pending exposes and the paints they bring
// are delivered, while input and the program's own posted messages, paints
// and timers wait for its loop. For a program that shows its first window
// and then opens a box over it before its loop runs.
void FlushShownWindows();

}  // namespace win32
