/*
 * Prints plain text line by line and starts a new page when the current one is full. A PrintBlock
 * owns the printer, the layout numbers and at most one PrintJob, and the two point at each other.
 * StartPrint opens the document and sets the layout, fit_print_to_text may then resize it,
 * PrintLine places the text, and EndPrint closes the document and frees both. Block and job
 * pointers are looked up in sets of live objects before they are followed. A failed or aborted job
 * is deleted, while its block stays until EndPrint succeeds or free_print_block is called.
 */
#include "enrolment/src/print_helpers.h"

#include <QRect>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "platform/base/text.h"
#include "platform/gui/printing.h"
#include "platform/win/constants.h"
#include "platform/win/messagebox.h"

namespace ledger {

struct PrintBlock {
  platform::gui::Printer printer;  // keeps the printer choice between calls
  PrintLines lines;
  std::string document_name;
  PrintJob* job = nullptr;
};

// Carries no print data of its own: its address identifies the started document and leads to the
// block with the printer.
struct PrintJob {
  PrintBlock* block = nullptr;
};

namespace {

// The blocks and jobs alive in this process: a stale handle passed in by a
// caller does nothing.
std::set<PrintBlock*>& live_blocks() {
  static std::set<PrintBlock*> blocks;
  return blocks;
}
std::set<PrintJob*>& live_jobs() {
  static std::set<PrintJob*> jobs;
  return jobs;
}
// Compares the address only and does not read through it, so a pointer to a deleted block can be
// tested.
bool is_block(PrintBlock* b) { return b != nullptr && live_blocks().count(b) != 0; }
bool is_job(PrintJob* j) { return j != nullptr && live_jobs().count(j) != 0; }

PrintBlock* ensure_block(PrintHandle* handle) {
  if (handle == nullptr) return nullptr;
  // EndPrint deletes the block but cannot clear the caller's variable. The old address fails this
  // test and is replaced with a new block.
  if (is_block(*handle)) return *handle;
  auto* block = new PrintBlock;
  live_blocks().insert(block);
  *handle = block;
  return block;
}

// The job's printer is dropped and the job deleted; the block stays.
void drop_job(PrintJob* job) {
  // A second call for the same job ends here, so the job is deleted once.
  if (!is_job(job)) return;
  if (is_block(job->block)) {
    if (job->block->printer.isActive()) job->block->printer.abort();
    job->block->job = nullptr;
  }
  live_jobs().erase(job);
  delete job;
}

// The fixed-pitch face certificates and listings are laid out for.
platform::gui::FontSpec print_font() {
  platform::gui::FontSpec font;
  font.name = "Courier New";
  font.size = 10;
  return font;
}

}  // namespace

platform::gui::Printer* print_job_printer(PrintJob* job) {
  return is_job(job) && is_block(job->block) ? &job->block->printer : nullptr;
}

PrintLines print_lines(PrintHandle handle) {
  return is_block(handle) ? handle->lines : PrintLines{};
}

std::int32_t lines_per_page(std::int32_t printable_height, std::int32_t line_height) {
  // Guards the division below and still leaves one line a page.
  if (line_height <= 0) return 1;
  // Line n lies at n line heights and ends one line height lower.
  return std::max<std::int32_t>(1, printable_height / line_height - 1);
}

std::int32_t PrintSetup(win32::HWND, PrintHandle* handle) {
  PrintBlock* block = ensure_block(handle);
  if (block == nullptr) return 0;
  return block->printer.choose(nullptr, true) ? 1 : 0;
}

PrintJob* StartPrint(win32::HWND, PrintHandle* handle, const char* document_name) {
  PrintBlock* block = ensure_block(handle);
  if (block == nullptr) return nullptr;
  // A block has room for one job, so an unfinished one is dropped before the printer is used
  // again.
  if (block->job != nullptr) drop_job(block->job);
  if (!block->printer.choose(nullptr, false)) return nullptr;
  block->document_name = document_name ? document_name : "";
  block->printer.setFont(print_font());
  if (!block->printer.begin(platform::text::fromCp1252(block->document_name))) return nullptr;
  PrintLines& lines = block->lines;
  // Measured after setFont, since the line height depends on the chosen font.
  lines.line_height = block->printer.fontHeight() + block->printer.externalLeading();
  lines.lines_per_page = lines_per_page(block->printer.pageHeight(), lines.line_height);
  lines.current_line = 1;
  auto* job = new PrintJob{block};
  live_jobs().insert(job);
  block->job = job;
  return job;
}

std::int32_t PrintLine(win32::HWND owner, PrintJob* job, PrintHandle handle, const char* text,
                       std::int32_t length) {
  if (!is_job(job) || !is_block(handle) || job->block != handle) return 0;
  PrintBlock* block = handle;
  // Takes at most length characters and stops earlier at a NUL. A negative length or null text
  // gives an empty line, which still moves down one line.
  const std::string_view line(
      text ? text : "", text ? strnlen(text, static_cast<std::size_t>(std::max(0, length))) : 0);
  PrintLines& lines = block->lines;
  block->printer.drawText(lines.left, lines.top + lines.current_line * lines.line_height,
                          platform::text::fromCp1252(line));
  lines.current_line += 1;
  if (lines.current_line > lines.lines_per_page) {
    if (!block->printer.newPage()) {
      // This deletes the job, so after a 0 from here the caller's job pointer is no longer live.
      HandlePrintError(owner, job, handle, -1);
      return 0;
    }
    lines.current_line = 1;
  }
  return 1;
}

void fit_print_to_text(PrintJob* job, PrintHandle handle, int columns, int rows) {
  if (!is_job(job) || !is_block(handle) || job->block != handle || columns <= 0 || rows <= 0)
    return;
  platform::gui::Printer& printer = handle->printer;
  const QRect page = printer.pageRect();
  const QString sample(columns, QLatin1Char('M'));
  platform::gui::FontSpec font = print_font();
  const int width = printer.textWidth(sample);
  const int height = printer.fontHeight() + printer.externalLeading();
  if (width <= 0 || height <= 0) return;
  // Nine tenths of the page's width, or of its height for the lines and the
  // one line height above the first.
  const double across = 0.9 * page.width() / width;
  const double down = 0.9 * page.height() / (height * (rows + 1.0));
  // The smaller factor satisfies both limits; the size may grow or shrink but not below 1.
  font.size = std::max(1.0, font.size * std::min(across, down));
  printer.setFont(font);
  PrintLines& lines = handle->lines;
  // Measured again, because real font heights need not follow the size exactly.
  lines.line_height = printer.fontHeight() + printer.externalLeading();
  lines.left = std::max(0, (page.width() - printer.textWidth(sample)) / 2);
  lines.top = std::max(0, (page.height() - (rows + 1) * lines.line_height) / 2);
  // At least rows, so that rounding cannot make PrintLine change pages inside the block. This
  // counts on the call coming before the first PrintLine.
  lines.lines_per_page =
      std::max<std::int32_t>(rows, lines_per_page(page.height() - lines.top, lines.line_height));
}

std::int32_t EndPrint(win32::HWND owner, PrintJob* job, PrintHandle handle) {
  if (!is_job(job) || !is_block(handle) || job->block != handle) return 0;
  if (!handle->printer.end()) {
    HandlePrintError(owner, job, handle, -1);
    return 0;
  }
  // Unlinked and taken out of the live sets before deletion, so later calls with the old pointers
  // fail the checks.
  handle->job = nullptr;
  live_jobs().erase(job);
  delete job;
  live_blocks().erase(handle);
  delete handle;
  return 1;
}

void HandlePrintError(win32::HWND owner, PrintJob* job, PrintHandle handle, std::int32_t code) {
  // A code of 0 or above shows no message, but the job is still dropped below.
  if (code < 0) {
    const char* format = code == -5   ? "Out of memory printing %s!"
                         : code == -4 ? "Out of disk space printing %s!"
                                      : "General error printing %s!";
    const std::string name = is_block(handle) ? handle->document_name : std::string();
    // The format's own length leaves room to spare, as %s is replaced. "General error printing
    // %s!" with the name "List" takes 31 bytes for 28 characters, and the resize trims the rest.
    std::string text(std::string(format).size() + name.size() + 1, '\0');
    std::snprintf(text.data(), text.size(), format, name.c_str());
    text.resize(strnlen(text.c_str(), text.size()));
    win32::MessageBox(owner, text.c_str(), "Printing Error",
                      win32::MB_OK | win32::MB_ICONEXCLAMATION);
  }
  drop_job(job);
}

void abort_print_job(PrintJob* job) { drop_job(job); }

void free_print_block(PrintHandle* handle) {
  if (handle == nullptr) return;
  PrintBlock* block = *handle;
  *handle = nullptr;
  if (!is_block(block)) return;
  // The job goes first, because drop_job reaches the printer through the block.
  if (block->job != nullptr) drop_job(block->job);
  live_blocks().erase(block);
  delete block;
}

}  // namespace ledger
