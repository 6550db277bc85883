#include "launcher/signin.h"

#include <array>
#include <cstring>
#include <memory>

#include "platform/base/library.h"

namespace launcher {

namespace {

// Loaded at the first call and kept until the program ends.
platform::Library* boundLibrary(const char* name, std::string* error) {
  struct Slot {
    std::string name;
    std::unique_ptr<platform::Library> library;
  };
  static std::array<Slot, 2> bound;
  for (auto& slot : bound)
    if (slot.library && slot.name == name) return slot.library.get();
  for (auto& slot : bound) {
    if (slot.library) continue;
    slot.library = platform::Library::load(name, error);
    if (!slot.library) return nullptr;
    slot.name = name;
    return slot.library.get();
  }
  return nullptr;
}

}  // namespace

std::optional<std::int32_t> CallGetNameNum(LauncherState& state, void* ownerWindow,
                                           std::string* error) {
  using GetNameNumFn = std::int32_t (*)(void*, char*, char*, char*, std::int32_t);
  platform::Library* library = boundLibrary("classledger", error);
  if (!library) return std::nullopt;
  auto getNameNum = library->function<GetNameNumFn>("GetNameNum");
  if (!getNameNum) {
    if (error) *error = "GetNameNum not found in " + library->path();
    return std::nullopt;
  }
  // The library writes NUL-terminated texts into the buffers; make sure each
  // buffer ends in a NUL whatever it wrote.
  const std::int32_t result = getNameNum(ownerWindow, state.StudentName, state.StudentCode,
                                         state.StudentDataPath, kProductCode);
  state.StudentName[kStudentNameSize - 1] = '\0';
  state.StudentCode[kStudentCodeSize - 1] = '\0';
  state.StudentDataPath[kStudentDataPathSize - 1] = '\0';
  return result;
}

std::optional<std::string> CallGetCopyRightYear(std::string* error) {
  using GetCopyRightYearFn = void (*)(char*);
  platform::Library* library = boundLibrary("zephver3", error);
  if (!library) return std::nullopt;
  auto getYear = library->function<GetCopyRightYearFn>("GetCopyRightYear");
  if (!getYear) {
    if (error) *error = "GetCopyRightYear not found in " + library->path();
    return std::nullopt;
  }
  // 15 blanks, as the old buffer was; the room behind them catches a writer
  // that goes past its 15 characters.
  std::array<char, 64> buffer{};
  std::memset(buffer.data(), ' ', kCopyrightYearSize);
  getYear(buffer.data());
  const void* nul = std::memchr(buffer.data(), '\0', kCopyrightYearSize);
  if (!nul) {
    if (error) *error = "the copyright year holds no NUL";
    return std::nullopt;
  }
  return std::string(buffer.data(), static_cast<const char*>(nul) - buffer.data());
}

}  // namespace launcher
