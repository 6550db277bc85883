#include "enrolment/src/cert_save.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "enrolment/src/catalogue.h"
#include "enrolment/src/certcode.h"
#include "enrolment/src/dialog_utils.h"
#include "enrolment/src/filecovers.h"
#include "enrolment/src/ledger_constants.h"
#include "enrolment/src/scrambler.h"
#include "platform/base/text.h"
#include "platform/win/win32.h"

namespace ledger {

struct CertFileBlock {
  win32::OPENFILENAME ofn;
  char initial_dir[kCertFilePathSize] = {};
  char file[kCertFilePathSize] = {};
  char file_copy[kCertFilePathSize] = {};
  char title[512] = {};
};

namespace {

constexpr char kCertFilter[] = "Certificate Files (*.SAV)\0*.sav\0All Files (*.*)\0*.*\0";
constexpr std::size_t kMaxSavedCode = 64;

void scramble(std::string_view plain, std::string& out) {
  std::string bytes(plain.size(), '\0');
  encr_data(kRecordKeyPhrase, reinterpret_cast<const unsigned char*>(plain.data()),
            reinterpret_cast<unsigned char*>(bytes.data()), plain.size());
  out += bytes;
}

std::string unscramble(std::string_view scrambled) {
  std::string plain(scrambled.size(), '\0');
  decr_data(kRecordKeyPhrase, reinterpret_cast<const unsigned char*>(scrambled.data()),
            reinterpret_cast<unsigned char*>(plain.data()), scrambled.size());
  return plain;
}

// "x.sav" after the directory text, bounded; false when it does not fit.
bool join_path(char* out, std::string_view directory, std::string_view name) {
  const std::string joined = std::string(directory) + std::string(name);
  platform::text::copyBounded(out, kCertFilePathSize, joined);
  return joined.size() < kCertFilePathSize;
}

}  // namespace

std::string saved_cert_bytes(std::string_view code) {
  const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(code.size(), 0xFFFF));
  const char count[2] = {static_cast<char>(length & 0xFF), static_cast<char>(length >> 8)};
  std::string raw;
  scramble(std::string_view(count, 2), raw);
  scramble(code.substr(0, length), raw);
  // Written in text mode: a line feed is stored as carriage return and line feed.
  std::string stored;
  for (char c : raw) {
    if (c == '\n') stored += '\r';
    stored += c;
  }
  return stored;
}

std::optional<std::string> read_saved_cert_bytes(std::string_view bytes) {
  std::string raw;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    raw += bytes[i];
  }
  if (raw.size() < 2) return std::nullopt;
  const std::string count = unscramble(std::string_view(raw).substr(0, 2));
  const std::size_t length = static_cast<unsigned char>(count[0]) |
                             static_cast<std::size_t>(static_cast<unsigned char>(count[1])) << 8;
  if (length > kMaxSavedCode || raw.size() < 2 + length) return std::nullopt;
  return unscramble(std::string_view(raw).substr(2, length));
}

bool saved_code_matches(std::string_view code, std::int32_t number) {
  if (number < 0) return false;
  if (const auto info = read_cert_code(code); info && info->number) return *info->number == number;
  const auto plain = plain_code_number(code);
  return plain && *plain == number;
}

bool is_removable_drive(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
  const char* listed = std::getenv("MARLOWICK_REMOVABLE_DRIVES");
  const std::string drives = listed != nullptr ? listed : "AB";
  for (char d : drives)
    if (std::toupper(static_cast<unsigned char>(d)) == letter) return true;
  return false;
}

void free_cert_file_block(CertFileHandle* block) {
  if (block == nullptr) return;
  delete *block;
  *block = nullptr;
}

std::int32_t GetCertFile(win32::HWND owner, CertFileHandle* handle, std::int32_t pcode,
                         std::int32_t mcode, const char* data_path, char* file, std::int32_t save) {
  if (handle == nullptr || file == nullptr) return 0;
  const std::string name =
      saved_cert_file_name(static_cast<std::uint8_t>(pcode), static_cast<std::uint8_t>(mcode));
  CertFileBlock* block = *handle;
  bool fits = true;
  if (block == nullptr) {
    block = new CertFileBlock;
    *handle = block;
    const std::string_view dir = data_path != nullptr && *data_path != '\0' ? data_path : "a:\\";
    fits = join_path(block->file, dir, name);
    platform::text::copyBounded(block->initial_dir, kCertFilePathSize, data_path ? data_path : "");
    block->ofn.lpstrFilter = kCertFilter;
    block->ofn.lpstrDefExt = "txt";
    block->ofn.lpfnHook = MyHook;
  } else {
    const std::string_view current(block->file);
    const auto slash = current.rfind('\\');
    const std::string dir(slash == std::string_view::npos ? std::string_view()
                                                          : current.substr(0, slash + 1));
    fits = join_path(block->file, dir, name);
  }
  if (!fits) {
    platform::text::copyBounded(file, kCertFilePathSize, block->file);
    return -1;
  }

  std::error_code ignored;
  const auto saved_directory = std::filesystem::current_path(ignored);
  std::memcpy(block->file_copy, block->file, sizeof block->file);
  {
    const std::string whole(block->file);
    const auto slash = whole.rfind('\\');
    if (slash == std::string::npos) {
      block->initial_dir[0] = '\0';
    } else {
      platform::text::copyBounded(block->initial_dir, kCertFilePathSize, whole.substr(0, slash));
      platform::text::copyBounded(block->file, kCertFilePathSize, whole.substr(slash + 1));
    }
  }
  win32::OPENFILENAME& ofn = block->ofn;
  ofn.hwndOwner = owner;
  ofn.hInstance = ledger_instance();
  ofn.lpstrFile = block->file;
  ofn.nMaxFile = kCertFilePathSize;
  ofn.lpstrFileTitle = block->title;
  ofn.nMaxFileTitle = sizeof block->title;
  ofn.lpstrInitialDir = block->initial_dir;

  win32::BOOL chosen = win32::FALSE;
  if (save != 0) {
    ofn.Flags = win32::OFN_HIDEREADONLY | win32::OFN_NOCHANGEDIR | win32::OFN_OVERWRITEPROMPT |
                win32::OFN_PATHMUSTEXIST | win32::OFN_NOREADONLYRETURN | win32::OFN_ENABLEHOOK;
    for (;;) {
      chosen = win32::GetSaveFileName(&ofn);
      if (!chosen || faraccess("nosave", 0) != 0 || is_removable_drive(block->file)) break;
      ledger_message(
          owner,
          "Please do not save certificates on the hard/network disk, save it on the floppy disk.",
          "ACCESS DENIED", win32::MB_OK | win32::MB_ICONINFORMATION);
      platform::text::copyBounded(block->file, kCertFilePathSize, name);
      block->title[0] = '\0';
    }
  } else {
    ofn.Flags = win32::OFN_HIDEREADONLY | win32::OFN_NOCHANGEDIR | win32::OFN_FILEMUSTEXIST |
                win32::OFN_ENABLEHOOK;
    chosen = win32::GetOpenFileName(&ofn);
  }
  if (!saved_directory.empty()) std::filesystem::current_path(saved_directory, ignored);

  if (!chosen) {
    if (const win32::DWORD error = win32::CommDlgExtendedError(); error != 0) {
      char text[40];
      std::snprintf(text, sizeof text, "Error Code = 0x%08lx.", static_cast<unsigned long>(error));
      ledger_message(owner, text, "Error in GetCertFile!", win32::MB_OK);
    }
    std::memcpy(block->file, block->file_copy, sizeof block->file);
    return 0;
  }
  platform::text::copyBounded(file, kCertFilePathSize, block->file);
  return 1;
}

std::int32_t SaveCertificate(win32::HWND owner, std::int32_t pcode, std::int32_t mcode,
                             std::int32_t, const char* data_path, const char*, std::int32_t,
                             std::int32_t, char* code) {
  CertFileHandle block = nullptr;
  char file[kCertFilePathSize] = {};
  const std::int32_t chosen = GetCertFile(owner, &block, pcode, mcode, data_path, file, 1);
  free_cert_file_block(&block);
  auto could_not_open = [&] {
    std::string text = "Could not open " + std::string(file) + "!";
    ledger_message(owner, text.c_str(), "Error in SaveCertificate!", win32::MB_OK);
    return 0;
  };
  if (chosen < 0) return could_not_open();
  if (chosen == 0 || code == nullptr) return 0;
  const std::string native = native_path(file);
  FILE* f = std::fopen(native.c_str(), "r+b");
  if (f == nullptr) f = std::fopen(native.c_str(), "wb");
  if (f == nullptr) return could_not_open();
  for (char* p = code; *p != '\0'; ++p)
    if (*p == '0') *p = kZeroLetter;
  const std::string bytes = saved_cert_bytes(code);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed) return could_not_open();
  ledger_dialog("SAVEBOX", owner, About);
  return 1;
}

}  // namespace ledger
