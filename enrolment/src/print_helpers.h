// Plain text printed line by line: a print handle that keeps the printer
// choice and the line bookkeeping, a print job (the "printer drawing
// context" the callers pass back), lines placed one below the other and new
// pages as needed. Printing goes through the layer's printer: a real printer,
// or PDF files with MARLOWICK_PRINT_TO.
#pragma once

#include <cstdint>

#include "platform/win/types.h"

namespace platform::gui {
class Printer;
}

namespace ledger {

struct PrintBlock;  // the print handle's block
struct PrintJob;    // a started print job
using PrintHandle = PrintBlock*;

// The layer's printer of a job, for tests and for drawing beyond text.
platform::gui::Printer* print_job_printer(PrintJob* job);
// Bookkeeping of a block: line height, lines per page, next line (from 1).
struct PrintLines {
  std::int32_t line_height = 0;
  std::int32_t lines_per_page = 0;
  std::int32_t current_line = 0;
  // Where the lines start on the printable page (printer pixels): 0, 0 unless
  // the job was fitted to a block of text.
  std::int32_t left = 0;
  std::int32_t top = 0;
};
PrintLines print_lines(PrintHandle handle);

// The lines that fit a page of a printable height: the first line lies one
// line height below the top and the last one ends inside the page.
std::int32_t lines_per_page(std::int32_t printable_height, std::int32_t line_height);

std::int32_t PrintSetup(win32::HWND owner, PrintHandle* handle);
// Null when the dialog is cancelled or the job cannot start.
PrintJob* StartPrint(win32::HWND owner, PrintHandle* handle, const char* document_name);
std::int32_t PrintLine(win32::HWND owner, PrintJob* job, PrintHandle handle, const char* text,
                       std::int32_t length);
// Ends the page and the document and frees the block (1), or reports the
// error, aborts and keeps the block (0).
std::int32_t EndPrint(win32::HWND owner, PrintJob* job, PrintHandle handle);
// Reports a negative error code and aborts the job (the job is deleted).
void HandlePrintError(win32::HWND owner, PrintJob* job, PrintHandle handle, std::int32_t code);
// Lays a started job out for one page of text `columns` characters wide and
// `rows` lines high (a framed certificate): the fixed-pitch face sized so that
// the text fills most of the printable page, and the block centred on it.
void fit_print_to_text(PrintJob* job, PrintHandle handle, int columns, int rows);
// Ends a job that stopped early: nothing more is printed, the partial
// document is dropped and the printer released. Null is ignored.
void abort_print_job(PrintJob* job);
// Frees a block still held (the caller's handle becomes 0).
void free_print_block(PrintHandle* handle);

}  // namespace ledger
