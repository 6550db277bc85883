// The layer's resource text format: dialogs, menus, string tables and
// accelerator tables written as plain text (see resources.h).
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/base/text.h"
#include "platform/win/constants.h"
#include "platform/win/src/resources_impl.h"

namespace win32::detail {
namespace {

struct Token {
  std::string text;
  bool quoted = false;
};

using Line = std::vector<Token>;

// Splits a line into words and quoted texts. Commas and "|" separate like
// blanks; a quoted text knows \" \\ \n \t and "" for a quotation mark.
bool tokenize(std::string_view line, Line& out, std::string& error) {
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == ',' || c == '|' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < line.size() && line[i + 1] == '/') break;
    if (c == '"') {
      Token t;
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char d = line[i];
        if (d == '\\' && i + 1 < line.size()) {
          const char e = line[i + 1];
          t.text += e == 'n' ? '\n' : e == 't' ? '\t' : e;
          i += 2;
          continue;
        }
        if (d == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            t.text += '"';
            i += 2;
            continue;
          }
          closed = true;
          ++i;
          break;
        }
        t.text += d;
        ++i;
      }
      if (!closed) {
        error = "a quoted text is not closed";
        return false;
      }
      out.push_back(std::move(t));
      continue;
    }
    Token t;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != ',' &&
           line[i] != '|' && line[i] != '"' && line[i] != '\r')
      t.text += line[i++];
    out.push_back(std::move(t));
  }
  return true;
}

std::string upper(const std::string& s) { return platform::text::toUpperCp1252(s); }

std::optional<long> number(const Token& t) {
  if (t.quoted || t.text.empty()) return std::nullopt;
  char* end = nullptr;
  const long v = std::strtol(t.text.c_str(), &end, 0);
  if (end == nullptr || *end != '\0') return std::nullopt;
  return v;
}

const std::map<std::string, DWORD>& styleNames() {
  static const std::map<std::string, DWORD> names = {
      {"WS_OVERLAPPED", WS_OVERLAPPED},
      {"WS_POPUP", WS_POPUP},
      {"WS_CHILD", WS_CHILD},
      {"WS_MINIMIZE", WS_MINIMIZE},
      {"WS_VISIBLE", WS_VISIBLE},
      {"WS_DISABLED", WS_DISABLED},
      {"WS_CLIPSIBLINGS", WS_CLIPSIBLINGS},
      {"WS_CLIPCHILDREN", WS_CLIPCHILDREN},
      {"WS_MAXIMIZE", WS_MAXIMIZE},
      {"WS_CAPTION", WS_CAPTION},
      {"WS_BORDER", WS_BORDER},
      {"WS_DLGFRAME", WS_DLGFRAME},
      {"WS_VSCROLL", WS_VSCROLL},
      {"WS_HSCROLL", WS_HSCROLL},
      {"WS_SYSMENU", WS_SYSMENU},
      {"WS_THICKFRAME", WS_THICKFRAME},
      {"WS_SIZEBOX", WS_SIZEBOX},
      {"WS_GROUP", WS_GROUP},
      {"WS_TABSTOP", WS_TABSTOP},
      {"WS_MINIMIZEBOX", WS_MINIMIZEBOX},
      {"WS_MAXIMIZEBOX", WS_MAXIMIZEBOX},
      {"WS_OVERLAPPEDWINDOW", WS_OVERLAPPEDWINDOW},
      {"WS_POPUPWINDOW", WS_POPUPWINDOW},
      {"WS_EX_DLGMODALFRAME", WS_EX_DLGMODALFRAME},
      {"WS_EX_TOPMOST", WS_EX_TOPMOST},
      {"WS_EX_TOOLWINDOW", WS_EX_TOOLWINDOW},
      {"WS_EX_CLIENTEDGE", WS_EX_CLIENTEDGE},
      {"WS_EX_STATICEDGE", WS_EX_STATICEDGE},
      {"WS_EX_TRANSPARENT", WS_EX_TRANSPARENT},
      {"DS_ABSALIGN", DS_ABSALIGN},
      {"DS_SYSMODAL", DS_SYSMODAL},
      {"DS_SETFONT", DS_SETFONT},
      {"DS_MODALFRAME", DS_MODALFRAME},
      {"DS_NOIDLEMSG", DS_NOIDLEMSG},
      {"DS_SETFOREGROUND", DS_SETFOREGROUND},
      {"DS_3DLOOK", DS_3DLOOK},
      {"DS_FIXEDSYS", DS_FIXEDSYS},
      {"DS_CENTER", DS_CENTER},
      {"DS_CONTROL", DS_CONTROL},
      {"SS_LEFT", SS_LEFT},
      {"SS_CENTER", SS_CENTER},
      {"SS_RIGHT", SS_RIGHT},
      {"SS_ICON", SS_ICON},
      {"SS_BLACKRECT", SS_BLACKRECT},
      {"SS_GRAYRECT", SS_GRAYRECT},
      {"SS_WHITERECT", SS_WHITERECT},
      {"SS_BLACKFRAME", SS_BLACKFRAME},
      {"SS_GRAYFRAME", SS_GRAYFRAME},
      {"SS_WHITEFRAME", SS_WHITEFRAME},
      {"SS_SIMPLE", SS_SIMPLE},
      {"SS_LEFTNOWORDWRAP", SS_LEFTNOWORDWRAP},
      {"SS_BITMAP", SS_BITMAP},
      {"SS_ETCHEDFRAME", SS_ETCHEDFRAME},
      {"SS_NOPREFIX", SS_NOPREFIX},
      {"SS_NOTIFY", SS_NOTIFY},
      {"SS_SUNKEN", SS_SUNKEN},
      {"BS_PUSHBUTTON", BS_PUSHBUTTON},
      {"BS_DEFPUSHBUTTON", BS_DEFPUSHBUTTON},
      {"BS_CHECKBOX", BS_CHECKBOX},
      {"BS_AUTOCHECKBOX", BS_AUTOCHECKBOX},
      {"BS_RADIOBUTTON", BS_RADIOBUTTON},
      {"BS_3STATE", BS_3STATE},
      {"BS_AUTO3STATE", BS_AUTO3STATE},
      {"BS_GROUPBOX", BS_GROUPBOX},
      {"BS_AUTORADIOBUTTON", BS_AUTORADIOBUTTON},
      {"BS_OWNERDRAW", BS_OWNERDRAW},
      {"BS_LEFTTEXT", BS_LEFTTEXT},
      {"BS_MULTILINE", BS_MULTILINE},
      {"ES_LEFT", ES_LEFT},
      {"ES_CENTER", ES_CENTER},
      {"ES_RIGHT", ES_RIGHT},
      {"ES_MULTILINE", ES_MULTILINE},
      {"ES_UPPERCASE", ES_UPPERCASE},
      {"ES_LOWERCASE", ES_LOWERCASE},
      {"ES_PASSWORD", ES_PASSWORD},
      {"ES_AUTOVSCROLL", ES_AUTOVSCROLL},
      {"ES_AUTOHSCROLL", ES_AUTOHSCROLL},
      {"ES_NOHIDESEL", ES_NOHIDESEL},
      {"ES_READONLY", ES_READONLY},
      {"ES_WANTRETURN", ES_WANTRETURN},
      {"ES_NUMBER", ES_NUMBER},
      {"LBS_NOTIFY", LBS_NOTIFY},
      {"LBS_SORT", LBS_SORT},
      {"LBS_NOREDRAW", LBS_NOREDRAW},
      {"LBS_MULTIPLESEL", LBS_MULTIPLESEL},
      {"LBS_HASSTRINGS", LBS_HASSTRINGS},
      {"LBS_USETABSTOPS", LBS_USETABSTOPS},
      {"LBS_NOINTEGRALHEIGHT", LBS_NOINTEGRALHEIGHT},
      {"LBS_WANTKEYBOARDINPUT", LBS_WANTKEYBOARDINPUT},
      {"LBS_DISABLENOSCROLL", LBS_DISABLENOSCROLL},
      {"LBS_NOSEL", LBS_NOSEL},
      {"LBS_STANDARD", LBS_STANDARD},
      {"CBS_SIMPLE", CBS_SIMPLE},
      {"CBS_DROPDOWN", CBS_DROPDOWN},
      {"CBS_DROPDOWNLIST", CBS_DROPDOWNLIST},
      {"CBS_SORT", CBS_SORT},
      {"SBS_HORZ", SBS_HORZ},
      {"SBS_VERT", SBS_VERT},
  };
  return names;
}

bool styleValue(const Token& t, DWORD& out) {
  if (auto n = number(t); n) {
    out = static_cast<DWORD>(*n);
    return true;
  }
  auto it = styleNames().find(upper(t.text));
  if (it == styleNames().end()) return false;
  out = it->second;
  return true;
}

// Reads style words from tokens[from...]: "NOT X" removes a style.
bool readStyles(const Line& tokens, std::size_t from, DWORD& style, DWORD& exStyle,
                std::string& error) {
  for (std::size_t i = from; i < tokens.size(); ++i) {
    bool remove = false;
    if (upper(tokens[i].text) == "NOT" && i + 1 < tokens.size()) {
      remove = true;
      ++i;
    }
    DWORD v = 0;
    if (!styleValue(tokens[i], v)) {
      error = "unknown style " + tokens[i].text;
      return false;
    }
    const bool ex = upper(tokens[i].text).rfind("WS_EX_", 0) == 0;
    DWORD& target = ex ? exStyle : style;
    if (remove)
      target &= ~v;
    else
      target |= v;
  }
  return true;
}

struct ControlKind {
  const char* keyword;
  const char* className;
  DWORD style;
  bool hasText;
};

constexpr ControlKind kControls[] = {
    {"LTEXT", "STATIC", SS_LEFT | WS_GROUP, true},
    {"CTEXT", "STATIC", SS_CENTER | WS_GROUP, true},
    {"RTEXT", "STATIC", SS_RIGHT | WS_GROUP, true},
    {"PUSHBUTTON", "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, true},
    {"DEFPUSHBUTTON", "BUTTON", BS_DEFPUSHBUTTON | WS_TABSTOP, true},
    {"CHECKBOX", "BUTTON", BS_CHECKBOX | WS_TABSTOP, true},
    {"AUTOCHECKBOX", "BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, true},
    {"RADIOBUTTON", "BUTTON", BS_RADIOBUTTON, true},
    {"AUTORADIOBUTTON", "BUTTON", BS_AUTORADIOBUTTON, true},
    {"GROUPBOX", "BUTTON", BS_GROUPBOX, true},
    {"EDITTEXT", "EDIT", ES_LEFT | WS_BORDER | WS_TABSTOP, false},
    {"LISTBOX", "LISTBOX", LBS_NOTIFY | WS_BORDER, false},
    {"SCROLLBAR", "SCROLLBAR", SBS_HORZ, false},
    {"COMBOBOX", "COMBOBOX", CBS_SIMPLE | WS_TABSTOP, false},
};

// The first word of a line in upper case, read without the line's tokens.
std::string firstWord(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t end = line.find_first_of(" \t\r", first);
  return upper(std::string(line.substr(first, end == std::string_view::npos ? end : end - first)));
}

class Parser {
 public:
  // firstLine: the line number of the text's first line, for messages;
  // onDemand: dialogs are kept unread until first looked up.
  Parser(HINSTANCE module, std::string_view text, int firstLine = 1, bool onDemand = false)
      : module_(module), lineBase_(firstLine - 1), onDemand_(onDemand) {
    std::size_t start = 0;
    while (start <= text.size()) {
      const std::size_t end = text.find('\n', start);
      lines_.emplace_back(
          text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
      if (end == std::string_view::npos) break;
      start = end + 1;
    }
  }

  bool run(std::string& error) {
    while (next()) {
      const std::string word = upper(current_[0].text);
      bool ok = false;
      if ((word == "DIALOG" || word == "DIALOGEX") && onDemand_)
        ok = deferDialog();
      else if (word == "DIALOG" || word == "DIALOGEX")
        ok = dialog();
      else if (word == "MENU")
        ok = menu();
      else if (word == "STRINGTABLE")
        ok = strings();
      else if (word == "ACCELERATORS")
        ok = accelerators();
      else
        fail("unknown statement " + current_[0].text);
      if (!ok) {
        error = "line " + std::to_string(lineNo_) + ": " + error_;
        return false;
      }
    }
    return true;
  }

 private:
  bool next() {
    while (index_ < lines_.size()) {
      std::string_view line = lines_[index_++];
      lineNo_ = lineBase_ + static_cast<int>(index_);
      std::size_t first = line.find_first_not_of(" \t\r");
      if (first == std::string_view::npos || line[first] == '#' || line.substr(first, 2) == "//")
        continue;
      current_.clear();
      std::string err;
      if (!tokenize(line, current_, err)) {
        badLine_ = true;
        error_ = err;
        return true;
      }
      if (current_.empty()) continue;
      return true;
    }
    return false;
  }

  bool fail(const std::string& message) {
    error_ = message;
    return false;
  }

  bool expect(const char* word) {
    if (!next()) return fail(std::string("missing ") + word);
    if (badLine_) return false;
    if (upper(current_[0].text) != word) return fail(std::string("expected ") + word);
    return true;
  }

  bool isEnd() const { return upper(current_[0].text) == "END" || current_[0].text == "}"; }
  bool isBegin() const { return upper(current_[0].text) == "BEGIN" || current_[0].text == "{"; }

  bool numbers(std::size_t from, int* out, int count) {
    if (current_.size() < from + static_cast<std::size_t>(count)) return fail("too few numbers");
    for (int i = 0; i < count; ++i) {
      auto n = number(current_[from + static_cast<std::size_t>(i)]);
      if (!n) return fail("not a number: " + current_[from + static_cast<std::size_t>(i)].text);
      out[i] = static_cast<int>(*n);
    }
    return true;
  }

  // A dialog kept unread: its lines, from the DIALOG line to the END after
  // its BEGIN, are read when it is first looked up. Without that END it is
  // read now, which says what is wrong.
  bool deferDialog() {
    const std::size_t start = index_ - 1;
    bool begun = false;
    for (std::size_t i = index_; i < lines_.size(); ++i) {
      const std::string word = firstWord(lines_[i]);
      if (!begun) {
        begun = word == "BEGIN" || word == "{";
        continue;
      }
      if (word != "END" && word != "}") continue;
      if (current_.size() < 2) break;
      const std::string_view text(
          lines_[start].data(),
          std::size_t(lines_[i].data() - lines_[start].data()) + lines_[i].size());
      addPendingDialog(module_, current_[1].text, text, lineBase_ + static_cast<int>(start) + 1);
      index_ = i + 1;
      return true;
    }
    return dialog();
  }

  bool dialog() {
    if (current_.size() < 6) return fail("DIALOG needs a name and x y cx cy");
    const std::string name = current_[1].text;
    DialogTemplate t;
    int box[4];
    if (!numbers(2, box, 4)) return false;
    t.x = box[0];
    t.y = box[1];
    t.cx = box[2];
    t.cy = box[3];
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    bool styled = false;
    for (;;) {
      if (!next()) return fail("DIALOG without BEGIN");
      if (badLine_) return false;
      const std::string word = upper(current_[0].text);
      if (isBegin()) break;
      if (word == "CAPTION") {
        if (current_.size() < 2) return fail("CAPTION needs a text");
        t.title = platform::text::utf8ToCp1252(current_[1].text);
      } else if (word == "STYLE") {
        if (!styled) t.style = 0;
        styled = true;
        if (!readStyles(current_, 1, t.style, t.exStyle, error_)) return false;
      } else if (word == "EXSTYLE") {
        DWORD ignored = 0;
        if (!readStyles(current_, 1, ignored, t.exStyle, error_)) return false;
      } else if (word == "FONT") {
        if (current_.size() < 3) return fail("FONT needs a size and a face");
        auto size = number(current_[1]);
        if (!size) return fail("FONT size is not a number");
        t.pointSize = static_cast<int>(*size);
        t.faceName = current_[2].text;
        if (current_.size() > 3)
          if (auto weight = number(current_[3]); weight) t.weight = static_cast<LONG>(*weight);
        if (current_.size() > 4)
          if (auto italic = number(current_[4]); italic) t.italic = *italic != 0;
      } else if (word == "MENU") {
        if (current_.size() < 2) return fail("MENU needs a name");
        t.menu = current_[1].text;
      } else if (word == "CLASS") {
        if (current_.size() < 2) return fail("CLASS needs a name");
        t.className = current_[1].text;
      } else {
        return fail("unknown dialog line " + current_[0].text);
      }
    }
    for (;;) {
      if (!next()) return fail("DIALOG without END");
      if (badLine_) return false;
      if (isEnd()) break;
      DialogItemTemplate item;
      if (!control(item)) return false;
      t.items.push_back(std::move(item));
    }
    AddDialogResource(module_, name.c_str(), std::move(t));
    return true;
  }

  bool control(DialogItemTemplate& item) {
    const std::string word = upper(current_[0].text);
    std::size_t at = 1;
    if (word == "CONTROL") {
      if (current_.size() < 8) return fail("CONTROL needs a text, id, class and x y cx cy");
      item.text = platform::text::utf8ToCp1252(current_[1].text);
      auto id = number(current_[2]);
      if (!id) return fail("control id is not a number");
      item.id = static_cast<int>(*id);
      item.className = current_[3].text;
      at = 4;
    } else {
      const ControlKind* kind = nullptr;
      for (const ControlKind& k : kControls)
        if (word == k.keyword) kind = &k;
      if (kind == nullptr) return fail("unknown control " + current_[0].text);
      item.className = kind->className;
      item.style = kind->style;
      if (kind->hasText) {
        if (current_.size() < 2 || !current_[1].quoted)
          return fail(std::string(kind->keyword) + " needs a quoted text");
        item.text = platform::text::utf8ToCp1252(current_[1].text);
        at = 2;
      }
      if (current_.size() <= at) return fail("control needs an id");
      auto id = number(current_[at]);
      if (!id) return fail("control id is not a number");
      item.id = static_cast<int>(*id);
      ++at;
    }
    int box[4];
    if (!numbers(at, box, 4)) return false;
    item.x = box[0];
    item.y = box[1];
    item.cx = box[2];
    item.cy = box[3];
    return readStyles(current_, at + 4, item.style, item.exStyle, error_);
  }

  bool menuItems(MenuTemplate& items) {
    if (!next()) return fail("menu without BEGIN");
    if (badLine_) return false;
    if (!isBegin()) return fail("expected BEGIN");
    for (;;) {
      if (!next()) return fail("menu without END");
      if (badLine_) return false;
      if (isEnd()) return true;
      const std::string word = upper(current_[0].text);
      MenuItemTemplate item;
      if (word == "MENUITEM") {
        if (current_.size() >= 2 && upper(current_[1].text) == "SEPARATOR" && !current_[1].quoted) {
          item.flags = MF_SEPARATOR;
        } else {
          if (current_.size() < 3) return fail("MENUITEM needs a text and an id");
          item.text = platform::text::utf8ToCp1252(current_[1].text);
          auto id = number(current_[2]);
          if (!id) return fail("menu id is not a number");
          item.id = static_cast<UINT>(*id);
          if (!menuFlags(3, item.flags)) return false;
        }
      } else if (word == "POPUP") {
        if (current_.size() < 2) return fail("POPUP needs a text");
        item.text = platform::text::utf8ToCp1252(current_[1].text);
        if (!menuFlags(2, item.flags)) return false;
        item.flags |= MF_POPUP;
        if (!menuItems(item.popup)) return false;
      } else {
        return fail("unknown menu line " + current_[0].text);
      }
      items.push_back(std::move(item));
    }
  }

  bool menuFlags(std::size_t from, UINT& flags) {
    for (std::size_t i = from; i < current_.size(); ++i) {
      const std::string w = upper(current_[i].text);
      if (w == "GRAYED")
        flags |= MF_GRAYED;
      else if (w == "INACTIVE")
        flags |= MF_DISABLED;
      else if (w == "CHECKED")
        flags |= MF_CHECKED;
      else if (w == "HELP")
        flags |= MF_HELP;
      else if (w == "MENUBARBREAK")
        flags |= MF_MENUBARBREAK;
      else if (w == "MENUBREAK")
        flags |= MF_MENUBREAK;
      else
        return fail("unknown menu flag " + current_[i].text);
    }
    return true;
  }

  bool menu() {
    if (current_.size() < 2) return fail("MENU needs a name");
    const std::string name = current_[1].text;
    MenuTemplate items;
    if (!menuItems(items)) return false;
    AddMenuResource(module_, name.c_str(), std::move(items));
    return true;
  }

  bool strings() {
    if (!next()) return fail("STRINGTABLE without BEGIN");
    if (badLine_) return false;
    if (!isBegin()) return fail("expected BEGIN");
    for (;;) {
      if (!next()) return fail("STRINGTABLE without END");
      if (badLine_) return false;
      if (isEnd()) return true;
      if (current_.size() < 2 || !current_[1].quoted)
        return fail("a string needs a number and a quoted text");
      auto id = number(current_[0]);
      if (!id) return fail("string id is not a number");
      // Texts in the file are UTF-8; the suite keeps them in Windows-1252.
      AddStringResource(module_, static_cast<UINT>(*id),
                        platform::text::utf8ToCp1252(current_[1].text));
    }
  }

  bool accelerators() {
    if (current_.size() < 2) return fail("ACCELERATORS needs a name");
    const std::string name = current_[1].text;
    if (!next()) return fail("ACCELERATORS without BEGIN");
    if (badLine_) return false;
    if (!isBegin()) return fail("expected BEGIN");
    std::vector<ACCEL> table;
    for (;;) {
      if (!next()) return fail("ACCELERATORS without END");
      if (badLine_) return false;
      if (isEnd()) break;
      if (current_.size() < 2) return fail("an accelerator needs a key and an id");
      ACCEL a;
      const Token& key = current_[0];
      if (key.quoted) {
        if (key.text.size() == 2 && key.text[0] == '^')
          a.key = static_cast<WORD>(std::toupper(static_cast<unsigned char>(key.text[1])) - '@');
        else if (key.text.size() == 1)
          a.key = static_cast<unsigned char>(key.text[0]);
        else
          return fail("an accelerator key is one character");
      } else if (auto n = number(key); n) {
        a.key = static_cast<WORD>(*n);
      } else if (auto vk = virtualKey(upper(key.text)); vk) {
        a.key = *vk;
      } else {
        return fail("unknown key " + key.text);
      }
      auto id = number(current_[1]);
      if (!id) return fail("accelerator id is not a number");
      a.cmd = static_cast<WORD>(*id);
      for (std::size_t i = 2; i < current_.size(); ++i) {
        const std::string w = upper(current_[i].text);
        if (w == "VIRTKEY")
          a.fVirt |= FVIRTKEY;
        else if (w == "ASCII")
          continue;
        else if (w == "CONTROL")
          a.fVirt |= FCONTROL;
        else if (w == "SHIFT")
          a.fVirt |= FSHIFT;
        else if (w == "ALT")
          a.fVirt |= FALT;
        else if (w == "NOINVERT")
          a.fVirt |= FNOINVERT;
        else
          return fail("unknown accelerator flag " + current_[i].text);
      }
      table.push_back(a);
    }
    AddAcceleratorResource(module_, name.c_str(), std::move(table));
    return true;
  }

  static std::optional<WORD> virtualKey(const std::string& name) {
    static const std::map<std::string, WORD> keys = {
        {"VK_BACK", VK_BACK},     {"VK_TAB", VK_TAB},       {"VK_RETURN", VK_RETURN},
        {"VK_ESCAPE", VK_ESCAPE}, {"VK_SPACE", VK_SPACE},   {"VK_PRIOR", VK_PRIOR},
        {"VK_NEXT", VK_NEXT},     {"VK_END", VK_END},       {"VK_HOME", VK_HOME},
        {"VK_LEFT", VK_LEFT},     {"VK_UP", VK_UP},         {"VK_RIGHT", VK_RIGHT},
        {"VK_DOWN", VK_DOWN},     {"VK_INSERT", VK_INSERT}, {"VK_DELETE", VK_DELETE},
        {"VK_F1", VK_F1},         {"VK_F2", VK_F2},         {"VK_F3", VK_F3},
        {"VK_F4", VK_F4},         {"VK_F5", VK_F5},         {"VK_F6", VK_F6},
        {"VK_F7", VK_F7},         {"VK_F8", VK_F8},         {"VK_F9", VK_F9},
        {"VK_F10", VK_F10},       {"VK_F11", VK_F11},       {"VK_F12", VK_F12},
    };
    auto it = keys.find(name);
    if (it == keys.end()) return std::nullopt;
    return it->second;
  }

  HINSTANCE module_;
  int lineBase_ = 0;
  bool onDemand_ = false;
  std::vector<std::string_view> lines_;
  std::size_t index_ = 0;
  int lineNo_ = 0;
  Line current_;
  bool badLine_ = false;
  std::string error_;
};

}  // namespace

bool readPendingDialog(HINSTANCE module, const PendingDialog& dialog, std::string& error) {
  return Parser(module, dialog.text, dialog.firstLine).run(error);
}

}  // namespace win32::detail

namespace win32 {

bool AddResourceText(HINSTANCE instance, std::string_view text, std::string* error) {
  detail::Parser parser(detail::moduleOrProgram(instance), text);
  std::string message;
  if (parser.run(message)) return true;
  if (error != nullptr) *error = message;
  return false;
}

bool AddResourceTextOnDemand(HINSTANCE instance, std::string_view text, std::string* error) {
  detail::Parser parser(detail::moduleOrProgram(instance), text, 1, true);
  std::string message;
  if (parser.run(message)) return true;
  if (error != nullptr) *error = message;
  return false;
}

}  // namespace win32
