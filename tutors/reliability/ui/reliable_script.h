#pragma once
// The window script of reliable (MARLOWICK_SCRIPT), besides the verbs of
// every tutor (practice = Level A, certification, submit, end, quit):
//
//   level A | level B          the Practice menu's levels
//   answer TEXT                types TEXT key by key into the answer box
//                              through its key filter (emptied first)
//   paste TEXT                 puts TEXT on the clipboard and pastes it
//                              into the answer box with Ctrl+V
//   tryagain, explain          the wrong-answer box's two buttons

namespace reliable::ui {

class ReliableTutor;

void StartReliableScript(ReliableTutor& app);

}  // namespace reliable::ui
