/*
 * Registers the lesson's dialogs, menu, accelerators and strings on a module instance at run time,
 * so that later code can load them by name or number like compiled resources. Notice and choice
 * boxes come from one block of dialog script text, while the numeric answer dialogs are built in
 * code from a table, because they differ in little more than their wording. AddInventResources is
 * the single entry point and has to run before anything loads one of these resources. The control
 * and command numbers written here are the contract with the code that handles the dialogs and the
 * menu; several of them, such as 1410 and 1420, are also constants in invent_state.h.
 */
#include "lessons/invent/frame/invent_resources.h"

#include <cstdio>
#include <string>

#include "lessons/invent/engine/strings.h"
#include "platform/win/win32.h"

namespace inventory {

using namespace win32;

namespace {

// clang-format off
constexpr const char* kDialogs = R"(
DIALOG WHICHMODEL 0 0 200 96
CAPTION "Select the Appropriate Model:"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  AUTORADIOBUTTON "EOQ &Model" 1651 16 12 120 12 WS_TABSTOP WS_GROUP
  AUTORADIOBUTTON "&Quantity Discount Model" 1652 16 28 120 12
  DEFPUSHBUTTON "&Ok" 1 8 56 40 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 54 56 40 14 WS_TABSTOP
  PUSHBUTTON "&Hint" 1420 100 56 40 14 WS_TABSTOP
  PUSHBUTTON "C&alculator" 172 8 76 60 14 WS_TABSTOP
  PUSHBUTTON "H&elp" 9 74 76 40 14 WS_TABSTOP
END
DIALOG QUANTITY1 0 0 200 110
CAPTION "Select the Holding Cost Type:"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "What type of holding cost is involved?" 1000 10 6 180 10
  AUTORADIOBUTTON "Co&nstant amount" 2010 16 22 120 12 WS_TABSTOP WS_GROUP
  AUTORADIOBUTTON "&Price-dependent amount" 2011 16 38 120 12
  DEFPUSHBUTTON "&Ok" 1 8 66 40 14 WS_TABSTOP
  PUSHBUTTON "&Cancel" 2 54 66 40 14 WS_TABSTOP
  PUSHBUTTON "&Hint" 1420 100 66 40 14 WS_TABSTOP
  PUSHBUTTON "C&alculator" 172 8 86 60 14 WS_TABSTOP
  PUSHBUTTON "H&elp" 9 74 86 40 14 WS_TABSTOP
END
DIALOG INCORRECT1 0 0 160 60
CAPTION "Incorrect Answer"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Your answer is incorrect." 1001 10 8 140 10
  CTEXT "Press <Enter> to continue." 1002 10 22 140 10
  DEFPUSHBUTTON "OK" 1 60 38 40 14 WS_TABSTOP
END
DIALOG INCORRECT2 0 0 220 90
CAPTION "Solution"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "" 1255 10 8 200 56
  DEFPUSHBUTTON "OK" 1 90 70 40 14 WS_TABSTOP
END
DIALOG 1470 0 0 160 60
CAPTION "Incorrect Answer"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Your answer is incorrect." 1001 10 8 140 10
  CTEXT "Press <Enter> to continue." 1002 10 22 140 10
  DEFPUSHBUTTON "OK" 1 60 38 40 14 WS_TABSTOP
END
DIALOG 1550 0 0 140 50
CAPTION "Incorrect Answer"
STYLE WS_POPUP WS_CAPTION
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Incorrect Answer!" 1001 10 6 120 10
  CTEXT "The first hint" 1551 10 18 120 10
  CTEXT "is given below." 1002 10 30 120 10
END
DIALOG 1450 0 0 140 50
CAPTION "Solution"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Solution:" 1001 10 6 120 10
  CTEXT "Press <Enter> to continue." 1002 10 18 120 10
  DEFPUSHBUTTON "OK" 1 50 32 40 14 WS_TABSTOP
END
DIALOG EOQCORRECTION 0 0 170 64
STYLE WS_POPUP WS_BORDER DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  CTEXT "Be sure to use the following EOQ value" 1001 5 6 160 10
  CTEXT "" 1255 5 18 160 10
  CTEXT "in future computations." 1002 5 30 160 10
  DEFPUSHBUTTON "&Ok" 1 65 44 40 14 WS_TABSTOP
END
DIALOG DATA1 0 0 170 110
CAPTION "Data"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "" 1255 8 6 154 78
  DEFPUSHBUTTON "&Ok" 1 65 90 40 14 WS_TABSTOP
END
DIALOG GETPROBNUM 0 0 150 60
CAPTION "Which Problem?"
STYLE WS_POPUP WS_CAPTION DS_MODALFRAME
FONT 8 "MS Sans Serif"
BEGIN
  LTEXT "Problem #" 1001 10 10 40 10
  EDITTEXT 1410 54 8 40 12 WS_TABSTOP
  DEFPUSHBUTTON "&Ok" 1 55 36 40 14 WS_TABSTOP
END
)";
// clang-format on

// The numeric answer dialogs: a prompt, the label of the answer box and the
// buttons; QUANTITYTOTALCOST's prompt is item 1255, to which the interval's
// range is appended.
struct AnswerDialog {
  // The resource name the dialog is registered under; the row "606" is the exception and is
  // registered by number.
  const char* name;
  const char* prompt;
  const char* label;
  // Chooses between the two prompt layouts of MakeAnswerDialog; true also adds the rounding note
  // as an item of its own, since text appended to the prompt would otherwise land after that note.
  bool rangePrompt;
};

// One row for each dialog. The QUANTITYTOTALCOST prompt ends in a space because the range is put
// directly behind it.
const AnswerDialog kAnswerDialogs[] = {
    {"OPTIMALEOQ", "Compute the optimal EOQ.", "Units:", false},
    {"EOQORDERINGCOST",
     "Compute the annual ordering cost for the EOQ.  Round your answer to at least 2 decimal "
     "places.",
     "Cost:", false},
    {"EOQHOLDINGCOST",
     "Compute the annual holding cost for the EOQ.  Round your answer to at least 2 decimal "
     "places.",
     "Cost:", false},
    {"EOQTOTALCOST",
     "Compute the annual total cost for the EOQ.  Round your answer to at least 2 decimal "
     "places.",
     "Cost:", false},
    {"EOQREORDERPOINT", "Compute the reorder point  for the EOQ.", "Units:", false},
    {"QUANTITYFEASIBLE",
     "At what price is the EOQ feasible?  Round your answer to at least 2 decimal places.",
     "Price: $", false},
    {"QUANTITYEOQ", "Find the feasible EOQ.", "EOQ:", false},
    {"606",
     "Compute the minimum annual total cost for the feasible EOQ.  Round your answer to at "
     "least 2 decimal places.",
     "Cost:", false},
    {"QUANTITYTOTALCOST", "Compute the minimum annual total cost for orders of ", "Cost:", true},
    {"QUANTITY3", "How many units should be ordered to minimize the total cost?", "Units:", false},
};

// Lays out one answer dialog in dialog units. The rows of the table share everything below the
// prompt, so one dialog procedure can address the same numbers in each: 1410 for the answer, 1420
// for the hint, 111 for the data, 172 for the calculator and 9 for help. Buttons 1 and 2 are the
// standard IDOK and IDCANCEL, which Windows also sends for Enter and Esc.
DialogTemplate MakeAnswerDialog(const AnswerDialog& d) {
  DialogTemplate t;
  t.title = "Inventory Word Problems";
  t.cx = 230;
  t.cy = 112;
  t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
  // Items are appended in call order, and a dialog's item order is its Tab order: the answer box
  // first, then Ok, Cancel, Hint, Data, Calculator and Help.
  auto add = [&t](const char* cls, const char* text, int id, int x, int y, int cx, int cy,
                  DWORD style) {
    DialogItemTemplate item;
    item.className = cls;
    item.text = text;
    item.id = id;
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.style = style;
    t.items.push_back(item);
  };
  // Both layouts must end above the label row at y 44. The range prompt takes 6 to 26 and its note
  // 28 to 38; the plain prompt takes 6 to 36.
  if (d.rangePrompt) {
    add("STATIC", d.prompt, 1255, 8, 6, 214, 20, SS_LEFT);
    add("STATIC", "Round your answer to at least 2 decimal places.", 1256, 8, 28, 214, 10,
        SS_LEFT);
  } else {
    add("STATIC", d.prompt, 1000, 8, 6, 214, 30, SS_LEFT);
  }
  add("STATIC", d.label, 1001, 8, 44, 40, 10, SS_LEFT);
  // ES_AUTOHSCROLL lets an answer longer than the box scroll instead of stopping at its right
  // edge.
  add("EDIT", "", 1410, 50, 42, 90, 12, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
  add("BUTTON", "&Ok", 1, 8, 66, 40, 14, WS_TABSTOP | BS_DEFPUSHBUTTON);
  add("BUTTON", "&Cancel", 2, 52, 66, 40, 14, WS_TABSTOP | BS_PUSHBUTTON);
  add("BUTTON", "&Hint", 1420, 96, 66, 40, 14, WS_TABSTOP | BS_PUSHBUTTON);
  add("BUTTON", "&Data", 111, 140, 66, 40, 14, WS_TABSTOP | BS_PUSHBUTTON);
  add("BUTTON", "C&alculator", 172, 8, 88, 60, 14, WS_TABSTOP | BS_PUSHBUTTON);
  add("BUTTON", "H&elp", 9, 72, 88, 40, 14, WS_TABSTOP | BS_PUSHBUTTON);
  return t;
}

}  // namespace

void AddInventResources(HINSTANCE instance) {
  std::string error;
  // A failure in the dialog script is reported on stderr and does not end the function, so the
  // answer dialogs, menu, keys and strings are still registered.
  if (!AddResourceText(instance, kDialogs, &error)) {
    std::fprintf(stderr, "invent: %s\n", error.c_str());
  }
  for (const AnswerDialog& d : kAnswerDialogs) {
    const std::string name = d.name;
    // Windows tells a numbered resource from one whose name is text, so this dialog must be
    // registered with MAKEINTRESOURCE to be found by the number 606.
    if (name == "606") {
      AddDialogResource(instance, MAKEINTRESOURCE(606), MakeAnswerDialog(d));
    } else {
      AddDialogResource(instance, d.name, MakeAnswerDialog(d));
    }
  }
  // The menu bar: Practice, Certification, Options, Help, Quit.
  MenuItemTemplate options{"&Options", 0, 0, {}};
  // The entry with empty text and MF_SEPARATOR is the dividing line between the calculator and the
  // certificate commands; it carries no command number.
  options.popup = {{"C&alculator", 172, 0, {}},
                   {"", 0, MF_SEPARATOR, {}},
                   {"&Print Certificate", 135, 0, {}},
                   {"C&ertification Series", 101, 0, {}}};
  AddMenuResource(instance, "Invent",
                  {{"&Practice", 170, 0, {}},
                   {"&Certification", 171, 0, {}},
                   options,
                   {"&Help", 9, 0, {}},
                   {"&Quit", 140, 0, {}}});
  // Plain keys in either case; E (145) is no command of the program.
  std::vector<ACCEL> keys;
  // Apart from E, the numbers are those of the menu entries, so a key and its menu entry arrive as
  // the same command.
  const struct {
    char key;
    WORD command;
  } kKeys[] = {{'P', 170}, {'C', 171}, {'H', 9}, {'R', 135}, {'Q', 140}, {'E', 145}};
  for (const auto& k : kKeys) {
    // With no FVIRTKEY flag an accelerator matches a character code, which differs between upper
    // and lower case, so each letter needs two entries.
    keys.push_back(ACCEL{0, static_cast<WORD>(k.key), k.command});
    // For 'P' this is 80 - 65 + 97 = 112, which is 'p'. The sum holds for capital letters only, so
    // a digit or sign added to the table would give a wrong second entry.
    keys.push_back(ACCEL{0, static_cast<WORD>(k.key - 'A' + 'a'), k.command});
  }
  AddAcceleratorResource(instance, "Invent", std::move(keys));
  const int ids[] = {3001, 3002, 6000, 6001, 6002, 6003, 6004, 6005, 6006};
  // The resource number is also the key into InventoryString, so a new string needs its number in
  // the list above and its text there.
  for (int id : ids) AddStringResource(instance, static_cast<UINT>(id), InventoryString(id));
}

}  // namespace inventory
