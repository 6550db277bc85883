// Exports of the record files and the record scrambler.
#include <cstdint>

#include "enrolment/exports/exports_api.h"
#include "enrolment/src/record_file.h"
#include "enrolment/src/scrambler.h"

namespace {

std::size_t length_of(std::int32_t n) { return n > 0 ? static_cast<std::size_t>(n) : 0; }

}  // namespace

LEDGER_EXPORT std::int32_t get_rec(void* record, const char* path, std::int32_t* count,
                                   std::int32_t* position, std::int32_t key_type,
                                   std::int32_t size) {
  return ledger::get_rec(record, path, count, position, key_type, size);
}

LEDGER_EXPORT std::int32_t goto_rec(void* record, const char* path, std::int32_t* count,
                                    std::int32_t* position, std::int32_t step, std::int32_t size) {
  return ledger::goto_rec(record, path, count, position, step, size);
}

LEDGER_EXPORT std::int32_t save_rec(const void* record, const char* path, std::int32_t* count,
                                    std::int32_t* position, std::int32_t size) {
  return ledger::save_rec(record, path, count, position, size);
}

LEDGER_EXPORT std::int32_t del_rec(const char* key, const char* path, std::int32_t* count,
                                   std::int32_t* position, std::int32_t key_type,
                                   std::int32_t size) {
  return ledger::del_rec(key, path, count, position, key_type, size);
}

LEDGER_EXPORT std::int32_t purge_fields(const char* path, const std::int32_t* fields,
                                        std::int32_t how_many) {
  return ledger::purge_fields(path, fields, how_many);
}

LEDGER_EXPORT char* encr_data(const char* key, const char* source, char* destination,
                              std::int32_t length) {
  if (key == nullptr || source == nullptr || destination == nullptr) return destination;
  ledger::encr_data(key, reinterpret_cast<const unsigned char*>(source),
                    reinterpret_cast<unsigned char*>(destination), length_of(length));
  return destination;
}

LEDGER_EXPORT char* decr_data(const char* key, const char* source, char* destination,
                              std::int32_t length) {
  if (key == nullptr || source == nullptr || destination == nullptr) return destination;
  ledger::decr_data(key, reinterpret_cast<const unsigned char*>(source),
                    reinterpret_cast<unsigned char*>(destination), length_of(length));
  return destination;
}

LEDGER_EXPORT char* encr_str(const char* key, const char* source, char* destination) {
  if (key == nullptr || source == nullptr || destination == nullptr) return destination;
  ledger::encr_str(key, source, destination);
  return destination;
}

LEDGER_EXPORT char* decr_str(const char* key, const char* source, char* destination) {
  if (key == nullptr || source == nullptr || destination == nullptr) return destination;
  ledger::decr_str(key, source, destination);
  return destination;
}
