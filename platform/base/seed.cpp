/*
 * Picks the first variable with a non-empty value and parses it as a decimal; a refused value
 * gives nullopt without trying later aliases.
 */
#include "platform/base/seed.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::optional<std::uint32_t> seedFromEnvironment(std::initializer_list<const char*> aliases) {
  const char* name = "MARLOWICK_SEED";
  const char* value = std::getenv(name);
  for (auto it = aliases.begin(); (value == nullptr || *value == '\0') && it != aliases.end();
       ++it) {
    name = *it;
    value = std::getenv(name);
  }
  if (value == nullptr || *value == '\0') return std::nullopt;
  char* end = nullptr;
  // strtoull sets errno on overflow but never clears it.
  errno = 0;
  const unsigned long long n = std::strtoull(value, &end, 10);
  // "12x" stops at the x and 4294967296 exceeds 32 bits, so both are refused.
  if (errno != 0 || *end != '\0' || *value == '-' || n > 0xFFFFFFFFull) {
    std::fprintf(stderr, "%s=%s is not a whole number from 0 to 4294967295; not used.\n", name,
                 value);
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(n);
}

}  // namespace platform
