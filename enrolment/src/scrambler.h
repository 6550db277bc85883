// The record scrambler: a byte-wise XOR with a key phrase used cyclically,
// plus a fixed offset. Every call starts again at the key's first character.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ledger {

// destination[i] = (source[i] XOR key[i mod len]) + 10, for n bytes.
void encr_data(std::string_view key, const unsigned char* source, unsigned char* destination,
               std::size_t n);
// destination[i] = (source[i] - 10) XOR key[i mod len].
void decr_data(std::string_view key, const unsigned char* source, unsigned char* destination,
               std::size_t n);

// decr_data of a part of a scrambled block: `source` holds the block's bytes
// from `start` on, so byte i is unscrambled with key[(start + i) mod len].
// Lets a reader unscramble one field of a record without the rest.
void decr_data_at(std::string_view key, std::size_t start, const unsigned char* source,
                  unsigned char* destination, std::size_t n);
// decr_data_at of a text field of at most `width` bytes that stops after the
// field's NUL; returns the text's length (width when there is no NUL).
std::size_t decr_text_at(std::string_view key, std::size_t start, const unsigned char* source,
                         unsigned char* destination, std::size_t width);
// encr_data of a part of a block, from `start` on, as above.
void encr_data_at(std::string_view key, std::size_t start, const unsigned char* source,
                  unsigned char* destination, std::size_t n);

// Scrambles the text up to its NUL and writes a NUL, the end mark "<_>" and
// a NUL after it (text length + 5 bytes). No bound: the caller sizes dst.
void encr_str(std::string_view key, const char* source, char* destination);
// Unscrambles up to the end mark and writes two NULs. No bound.
void decr_str(std::string_view key, const char* source, char* destination);

// The scrambled form of a text as encr_str makes it, or nothing when
// decr_str would not give the text back (its scrambled bytes hold the end
// mark) or it does not fit in `room` bytes.
std::optional<std::string> scramble_text(std::string_view key, std::string_view text,
                                         std::size_t room);
// The text of a scrambled block: unscrambles at most block.size() bytes;
// nothing when the block holds no end mark.
std::optional<std::string> unscramble_text(std::string_view key,
                                           std::span<const unsigned char> block);

}  // namespace ledger
