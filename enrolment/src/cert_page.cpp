/*
 * Lays out the certificate as a list of framed text lines and supplies the small C-string helpers
 * around it. certificate_lines sends every line except the two star borders through center_line,
 * which cuts and pads to the fixed width, so no text can break the frame. The helpers that work on
 * char buffers trust the caller for the room.
 */
#include "enrolment/src/cert_page.h"

#include <cstdio>
#include <cstring>

namespace ledger {

// For "abc" in 70 bordered columns the padding is 70 - 3 - 2 = 65: 32 blanks go left and 33 right,
// so an odd blank lands on the right. Without a border no blanks follow the text, and the line may
// be shorter than width.
std::string center_line(std::string_view text, int width, bool border) {
  const int frame = border ? 2 : 0;
  const int room = std::max(0, width - frame);
  if (static_cast<int>(text.size()) > room) text = text.substr(0, static_cast<std::size_t>(room));
  const int length = static_cast<int>(text.size());
  const int pad = width - length - frame;
  std::string out;
  if (border) out += '*';
  out.append(static_cast<std::size_t>(std::max(0, pad / 2)), ' ');
  out += text;
  if (border) {
    out.append(static_cast<std::size_t>(std::max(0, width - pad / 2 - length - 2)), ' ');
    out += '*';
  }
  return out;
}

char* CenterLine(char* out, std::int32_t width, const char* text, std::int32_t border) {
  if (out == nullptr) return out;
  const std::string line = center_line(text ? text : "", std::max(0, width), border != 0);
  std::memcpy(out, line.c_str(), line.size() + 1);
  return out;
}

void addchar(char* text, std::int32_t count, const char* piece) {
  if (text == nullptr || piece == nullptr) return;
  // strcat looks for the end of text each time, so text must already be terminated and have room
  // for count copies of piece and the terminator.
  for (std::int32_t i = 0; i < count; ++i) std::strcat(text, piece);
}

std::int32_t kill_space(char* text) {
  if (text == nullptr) return 0;
  std::size_t n = std::strlen(text);
  while (n > 0 && text[n - 1] == ' ') text[--n] = '\0';
  return static_cast<std::int32_t>(n);
}

std::string certificate_date(std::int32_t date) {
  if (date <= 0) return {};
  char text[16];
  // 240315 has six digits and gives 03/15/24; 20240315 gives 03/15/2024.
  if (date < 1000000) {  // YYMMDD
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", date / 100 % 100, date % 100,
                  date / 10000 % 100);
  } else {
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date / 100 % 100, date % 100,
                  date / 10000 % 10000);
  }
  return text;
}

namespace {

// Works on its own copy, so the page passed to certificate_lines keeps its blanks.
std::string without_trailing_blanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

// The page has 31 lines with a date and 30 without, because a missing date drops its line instead
// of leaving a blank one.
std::vector<std::string> certificate_lines(const CertificatePage& page) {
  const int w = kCertificateWidth;
  std::vector<std::string> lines;
  auto stars = [&] { lines.emplace_back(static_cast<std::size_t>(w), '*'); };
  auto framed = [&](std::string_view text) { lines.push_back(center_line(text, w, true)); };
  auto blank = [&](int n) {
    for (int i = 0; i < n; ++i) framed("");
  };
  stars();
  blank(5);
  framed(page.product_title);
  blank(3);
  framed("Certificate Code Number:  " + without_trailing_blanks(page.code));
  blank(2);
  framed("This certificate certifies that");
  blank(1);
  framed(without_trailing_blanks(page.name));
  blank(1);
  framed("Code Number: " + page.student_code);
  blank(1);
  framed("has completed mastery of");
  blank(1);
  framed(page.module_name);
  blank(3);
  framed(page.second_name);
  framed("Certification Series: " + std::to_string(page.series + 1));
  blank(1);
  const std::string date = certificate_date(page.date);
  if (!date.empty()) framed("Date: " + date);
  blank(1);
  stars();
  return lines;
}

}  // namespace ledger
