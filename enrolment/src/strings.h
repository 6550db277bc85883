#pragma once
// Text and memory helpers of the library. They work on NUL-terminated 8-bit
// texts in buffers the caller owns; several differ on purpose from the C
// library functions whose names they resemble (see each comment).
#include <cstdint>

namespace ledger {

// Copies at most n characters and always adds the NUL (dst needs n + 1 bytes).
char* farstrncpy(char* dst, const char* src, uint16_t n);
char* farstrcat(char* dst, const char* src);
// Appends at most n characters and the NUL; returns where the appended text begins.
char* farstrncat(char* dst, const char* src, uint16_t n);
// The first / last c in s; the terminating NUL is never found.
char* farstrchr(const char* s, char c);
char* farstrrchr(const char* s, char c);
// The first position from which the whole rest of s equals tail (so tail is
// found only at the end of s), or null.
char* farstrstr(const char* s, const char* tail);
// The first position at which farstrncmp(rest of s, pattern, n) is 0, or null.
char* farstrstrn(const char* s, const char* pattern, uint16_t n);
// -1, 0 or 1; characters compare as signed 8-bit values.
int32_t farstrncmp(const char* a, const char* b, uint16_t n);
// Case-blind comparison of at most n characters: negative, 0 or positive.
int32_t farstrnicmp(const char* a, const char* b, int32_t n);
char* farstrupr(char* s);

// Copies n bytes first to last (also when the blocks overlap).
void* farmemcpy(void* dst, const void* src, int32_t n);
// Copies last to first when src < dst <= src + n, otherwise first to last.
void* farmemmove(void* dst, const void* src, int32_t n);
void farmemset(void* p, uint8_t value, int32_t n);

using CompareRoutine = int32_t (*)(const void*, const void*);
// Sorts in place: a quicksort with the first element as pivot.
void farqsort(void* base, int32_t count, int32_t size, CompareRoutine compare);

// Appends piece count times.
void addchars(char* dst, int32_t count, const char* piece);
// Removes every c from s, closing the gaps.
char* strpchr(char* s, char c);
// Replaces every from by to; from equal to to leaves s unchanged.
char* rplcchr(char* s, char from, char to);
// Inserts prefix in front of s.
char* strpre(char* s, const char* prefix);

// Longest name the name helpers produce, NUL excluded.
inline constexpr int kNameTextMax = 99;
// "Last, First" becomes "First Last": the text from the second character
// after the last comma, a blank, the text before it. Without a comma the name
// is left as it is.
char* name_reverse(char* name);
// "First Middle Last" becomes "Last, First Middle" (after trailing blanks are
// removed); a name without a blank is left as it is. An empty or all-blank
// name gives null.
char* name_last_first(char* name);

// Returns its argument, so a caller can see its own buffer as a number.
intptr_t get_address(intptr_t value);

// Cuts s at its first carriage return or line feed.
char* strip_line_end(char* s);
// Removes the blanks at the end of s and returns it; an empty or all-blank
// text is left as it is and gives null.
char* strip_trailing_blanks(char* s);
// In-place trims: blanks at the end, blanks at both ends.
char* trim_right(char* s);
char* trim_both(char* s);

// Number conversion and tests.
// An optional "-" followed by decimal digits only; anything else gives 0.
int32_t faratoi(const char* text);
// An optional "-", digits and at most one "."; anything else gives 0.0.
double faratof(const char* text);
// The C library's atol: leading white space, sign, digits up to the first other character.
int32_t faratol(const char* text);
// The value in the radix; a "-" only for negative values in radix 10.
char* faritoa(int32_t value, char* dst, int32_t radix);
char* farltoa(int32_t value, char* dst, int32_t radix);
// 1 if the text is an optional "-" followed by digits only (an empty text is 1).
int32_t is_int(const char* text);
// 1 if the text is an optional "-" followed by digits with at most one ".";
// after a "-" the next character must be a digit or "." (empty and "." are 1).
int32_t is_float(const char* text);

}  // namespace ledger
