#pragma once
// The library's buffered line reader: a file read in blocks of 512 bytes and
// handed out line by line. A handle lives from wfopen1 to wfclose1.
#include <cstdint>

namespace ledger {

struct TextFile;  // opaque; the handle that wfopen1 returns

inline constexpr int kTextBlockSize = 512;

// Opens path (a Windows path) for buffered line reading. Only a mode whose
// first character is 'r' is accepted. Returns null on failure.
TextFile* wfopen1(const char* path, const char* mode);

// Reads the next line into line (which must hold max + 1 bytes): bytes up to
// and including a line feed (replaced by NUL), or max bytes, or the rest of the
// file. Returns the number of bytes stored (the line feed not counted), or -1
// at the end of the file (line untouched) and for an unknown handle.
int32_t wfgets1(char* line, int32_t max, TextFile* handle);

// Closes the file and frees the handle; an unknown handle is ignored.
void wfclose1(TextFile* handle);

// The writing half: opens an existing file for appending (never creating or
// truncating it); only a mode whose first character is 'w' is accepted.
TextFile* wfopenw1(const char* path, const char* mode);
// Appends text at the end of a file opened by wfopenw1; -1 when fewer bytes
// than the text's length were written, else the number written.
int32_t wfputs1(const char* text, TextFile* handle);

// Number of block reads made on a handle so far (for diagnostics and tests).
int32_t wfreads1(const TextFile* handle);

}  // namespace ledger
