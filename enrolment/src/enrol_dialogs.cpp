#include "enrolment/src/enrol_dialogs.h"

#include <cstdio>
#include <string>
#include <vector>

#include "enrolment/src/dialog_templates.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/record_file_layout.h"
#include "enrolment/src/signin_sections.h"
#include "enrolment/src/strings.h"
#include "platform/base/text.h"
#include "platform/win/win32.h"

namespace ledger {
namespace {

// What the ENROLL dialog keeps while it is open.
struct EnrollState {
  EnrolParams* params = nullptr;
  int stage = 1;
  std::vector<ProfessorSections> records;
};

std::span<unsigned char> master_of(const EnrolParams* params) {
  return {params->master, kMasterRecordSize};
}

std::string master_text(const EnrolParams* params, std::size_t offset, std::size_t width) {
  return std::string(record_text(master_of(params), offset, width));
}

std::string list_text(win32::HWND list, int index) {
  const auto length =
      win32::SendMessage(list, win32::LB_GETTEXTLEN, static_cast<win32::WPARAM>(index), 0);
  if (length < 0) return {};
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  win32::SendMessage(list, win32::LB_GETTEXT, static_cast<win32::WPARAM>(index),
                     reinterpret_cast<win32::LPARAM>(text.data()));
  text.resize(strnlen(text.c_str(), text.size()));
  return text;
}

void fill_list(win32::HWND dialog, const std::vector<std::string>& entries, const char* prompt) {
  const win32::HWND list = win32::GetDlgItem(dialog, kEnrollList);
  win32::SendMessage(list, win32::LB_RESETCONTENT, 0, 0);
  int widest = 0;
  const win32::HDC dc = win32::GetDC(list);
  const auto font = win32::SendMessage(list, win32::WM_GETFONT, 0, 0);
  win32::HGDIOBJ old =
      font != 0 ? win32::SelectObject(dc, reinterpret_cast<win32::HGDIOBJ>(font)) : nullptr;
  for (const std::string& entry : entries) {
    win32::SendMessage(list, win32::LB_ADDSTRING, 0,
                       reinterpret_cast<win32::LPARAM>(entry.c_str()));
    win32::SIZE extent;
    if (win32::GetTextExtentPoint32(dc, entry.c_str(), static_cast<int>(entry.size()), &extent))
      widest = std::max<int>(widest, extent.cx);
  }
  if (old != nullptr) win32::SelectObject(dc, old);
  win32::ReleaseDC(list, dc);
  win32::RECT client;
  win32::GetClientRect(list, &client);
  if (widest > client.right - client.left)
    win32::SendMessage(list, win32::LB_SETHORIZONTALEXTENT, static_cast<win32::WPARAM>(widest), 0);
  win32::SendMessage(list, win32::LB_SETCURSEL, 0, 0);
  win32::SetDlgItemText(dialog, kEnrollPrompt, prompt);
}

// OK or a double click: the chosen entry of the stage.
void take_choice(win32::HWND dialog, EnrollState& state) {
  const win32::HWND list = win32::GetDlgItem(dialog, kEnrollList);
  const auto selected = static_cast<int>(win32::SendMessage(list, win32::LB_GETCURSEL, 0, 0));
  if (selected < 0) return;  // nothing chosen yet: the dialog stays
  const std::string entry = list_text(list, selected);
  auto master = master_of(state.params);
  if (state.stage == 1) {
    set_record_text(master, kMasterProfessorOffset, kMasterProfessorSize, entry);
    if (is_none_of_the_above(entry)) {
      set_record_text(master, kSectionOffset, kSectionSize, "0");
      win32::EndDialog(dialog, 1);
      return;
    }
    std::vector<std::string> sections;
    if (selected < static_cast<int>(state.records.size()))
      for (const std::string& s : state.records[static_cast<std::size_t>(selected)].sections)
        sections.push_back("Section " + s);
    fill_list(dialog, sections, "Select your Section.");
    state.stage = 2;
    return;
  }
  set_record_text(master, kSectionOffset, kSectionSize, section_of_entry(entry));
  win32::EndDialog(dialog, 1);
}

}  // namespace

std::int32_t run_enroll_dialog(win32::HWND owner, EnrolParams& params) {
  return static_cast<std::int32_t>(
      ledger_dialog("ENROLL", owner, EnrollCmd, reinterpret_cast<win32::LPARAM>(&params)));
}

std::int32_t run_check_choice_dialog(win32::HWND owner, EnrolParams& params) {
  return static_cast<std::int32_t>(ledger_dialog("CHECKCHOICE", owner, CheckChoiceCmd,
                                                 reinterpret_cast<win32::LPARAM>(&params)));
}

void run_enrolled_dialog(win32::HWND owner, EnrolParams& params) {
  ledger_dialog("ENROLLED", owner, EnrolledCmd, reinterpret_cast<win32::LPARAM>(&params));
}

win32::INT_PTR EnrollCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                         win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      auto* params = reinterpret_cast<EnrolParams*>(lParam);
      if (params == nullptr || params->master == nullptr) return win32::FALSE;
      window_data_create(dialog, sizeof(EnrollState*));
      auto* state = new EnrollState{params, 1, read_sections_file()};
      *window_data<EnrollState*>(dialog) = state;
      window_data_unlock(dialog);
      window_data_unlock(dialog);
      char name[kNameTextMax + 2] = {};
      platform::text::copyBounded(name, sizeof name, params->name);
      const char* turned = name_last_first(name);
      auto master = master_of(params);
      set_record_text(master, kNameOffset, kNameSize, turned != nullptr ? turned : name);
      set_record_text(master, kCodeOffset, kCodeSize, params->code ? params->code : "");
      std::vector<std::string> professors;
      for (const ProfessorSections& record : state->records) professors.push_back(record.professor);
      init_ledger_dialog(dialog, 0, true);
      fill_list(dialog, professors, "Select your Professor.");
      return win32::TRUE;
    }
    case win32::WM_COMMAND: {
      EnrollState** slot = window_data<EnrollState*>(dialog);
      window_data_unlock(dialog);
      if (slot == nullptr || *slot == nullptr) return win32::FALSE;
      const int id = win32::LOWORD(wParam);
      if (id == win32::IDOK || (id == kEnrollList && win32::HIWORD(wParam) == win32::LBN_DBLCLK)) {
        take_choice(dialog, **slot);
        return win32::TRUE;
      }
      if (id == win32::IDCANCEL) {
        win32::EndDialog(dialog, 0);
        return win32::TRUE;
      }
      return win32::FALSE;
    }
    case win32::WM_DESTROY:
    case win32::WM_NCDESTROY: {
      EnrollState** slot = window_data<EnrollState*>(dialog);
      if (slot != nullptr) delete *slot;
      window_data_destroy(dialog);
      return win32::FALSE;
    }
    default:
      return colour_message(msg, wParam, lParam);
  }
}

win32::INT_PTR CheckChoiceCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                              win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      const auto* params = reinterpret_cast<const EnrolParams*>(lParam);
      if (params != nullptr && params->master != nullptr) {
        const std::string text = "Professor " +
                                 master_text(params, kMasterProfessorOffset, kMasterProfessorSize) +
                                 ", Section #" + master_text(params, kSectionOffset, kSectionSize);
        win32::SetDlgItemText(dialog, kCheckChoiceText, text.c_str());
      }
      init_ledger_dialog(dialog, 0, true);
      return win32::TRUE;
    }
    case win32::WM_COMMAND: {
      const int id = win32::LOWORD(wParam);
      if (id == win32::IDYES || id == win32::IDOK)
        win32::EndDialog(dialog, 1);
      else if (id == win32::IDNO || id == win32::IDCANCEL)
        win32::EndDialog(dialog, 0);
      else
        return win32::FALSE;
      return win32::TRUE;
    }
    default:
      return colour_message(msg, wParam, lParam);
  }
}

win32::INT_PTR EnrolledCmd(win32::HWND dialog, win32::UINT msg, win32::WPARAM wParam,
                           win32::LPARAM lParam) {
  switch (msg) {
    case win32::WM_INITDIALOG: {
      const auto* params = reinterpret_cast<const EnrolParams*>(lParam);
      if (params != nullptr && params->master != nullptr) {
        const std::string section = "You are enrolled in class section #" +
                                    master_text(params, kSectionOffset, kSectionSize) + ".";
        const std::string professor =
            "Your professor is " +
            master_text(params, kMasterProfessorOffset, kMasterProfessorSize) + ".";
        win32::SetDlgItemText(dialog, kEnrolledSection, section.c_str());
        win32::SetDlgItemText(dialog, kEnrolledProfessor, professor.c_str());
      }
      init_ledger_dialog(dialog, 0, true);
      return win32::TRUE;
    }
    case win32::WM_COMMAND:
      win32::EndDialog(dialog, 1);
      return win32::TRUE;
    default:
      return colour_message(msg, wParam, lParam);
  }
}

}  // namespace ledger
