// The library's dialog, menu and string resources, registered into its
// resource module.
#pragma once

#include <string_view>

#include "platform/win/types.h"

namespace ledger {

// Resource ids named by number.
inline constexpr int kSaveQuestionDialog = 11003;
inline constexpr int kPrintQuestionDialog = 8002;
inline constexpr int kRegisteredDialog = 11000;
inline constexpr int kBarredDialog = 11001;
inline constexpr int kRegisteredBeforeDialog = 11002;
inline constexpr int kPasswordDialog = 108;
inline constexpr int kSeriesWarningText = 2018;

// Control ids.
inline constexpr int kEnrollPrompt = 10002;
inline constexpr int kEnrollList = 10001;
inline constexpr int kCheckChoiceText = 10101;
inline constexpr int kEnrolledSection = 10201;
inline constexpr int kEnrolledProfessor = 10202;
inline constexpr int kCertNameLine = 100;
inline constexpr int kCertCodeLine = 8001;
inline constexpr int kRegNameLine = 10201;
inline constexpr int kRegModuleLine = 10202;
inline constexpr int kBugReportText = 1020;
inline constexpr int kUserNameLine = 1043;
inline constexpr int kWelcomeLine = 1052;
inline constexpr int kUserIdEdit = 1028;
inline constexpr int kPasswordEdit = 1029;
inline constexpr int kVerifyEdit = 1030;
inline constexpr int kSubmitButton = 1;
inline constexpr int kChangeIdButton = 2002;
inline constexpr int kPasswordField = 1000;
inline constexpr int kOldPasswordField = 1051;
inline constexpr int kNewPasswordField = 1052;
inline constexpr int kRepeatPasswordField = 1053;
inline constexpr int kFirstSeriesButton = 103;
inline constexpr int kLastSeriesButton = 108;
inline constexpr int kHelpList = 199;
inline constexpr int kStrikeBoxBase = 1100;   // 1101 .. 1103
inline constexpr int kSectionBoxBase = 1200;  // 1201 .. 1203
// The sign-in dialog.
inline constexpr int kFirstNameEdit = 3001;
inline constexpr int kLastNameEdit = 3002;
inline constexpr int kStudentCodeEdit = 3003;
inline constexpr int kSignInUserIdEdit = 3004;
inline constexpr int kSignInPasswordEdit = 3005;
inline constexpr int kSignInUserIdLabel = 3014;
inline constexpr int kSignInPasswordLabel = 3015;
inline constexpr int kCurrentPasswordEdit = 3006;

// Menu commands of the hint window.
inline constexpr int kPrevHint = 1001;
inline constexpr int kNextHint = 1002;
inline constexpr int kAnswerHint = 1003;
inline constexpr int kDoneHint = 1004;
inline constexpr int kCloseHints = 1005;
inline constexpr int kHintsDoneCommand = 15243;

// Adds every resource of the library to the module (once); each dialog is
// read when first looked up.
void register_ledger_resources(win32::HINSTANCE module);
// The library's resources in the layer's resource text.
std::string_view ledger_resource_text();

}  // namespace ledger
