#pragma once
// The dialog and window procedures of the formulation tutor.

#include <string>

#include "platform/win/types.h"

namespace formulation {

using win32::HWND;
using win32::INT_PTR;
using win32::LPARAM;
using win32::LRESULT;
using win32::UINT;
using win32::WPARAM;

INT_PTR MinMaxCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR MinMaxErrorCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR VarSelectCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR BadVarCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR VarListCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR ProbCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR TooLongCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR TooManyCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR DoExplanCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR WrongCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR Hint2Cmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR WhichConstCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR FinishedCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR ConstListCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR ProbCompleteCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR CorrectConstrCmd(HWND, UINT, WPARAM, LPARAM);
INT_PTR Correct1Cmd(HWND, UINT, WPARAM, LPARAM);
LRESULT ProbListCmd(HWND, UINT, WPARAM, LPARAM);
LRESULT TsbChildProc(HWND, UINT, WPARAM, LPARAM);

// A typed answer of the window script with its relation keys ({F1}, {F2},
// {F3}) turned into the signs they type.
std::string DecodeScriptAnswer(const std::string& text);

}  // namespace formulation
