#include "platform/outside/helpviewer/helpfile.h"

#include <algorithm>
#include <cctype>

namespace outside::help {

namespace {

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(begin, end - begin);
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A line's text with its [[id|text]] links made into anchors.
std::string inlineHtml(const HelpFile& file, const std::string& line) {
  std::string out;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t open = line.find("[[", at);
    const std::size_t close = open == std::string::npos ? open : line.find("]]", open + 2);
    if (open == std::string::npos || close == std::string::npos) {
      out += escapedHtml(line.substr(at));
      break;
    }
    out += escapedHtml(line.substr(at, open - at));
    const std::string inner = line.substr(open + 2, close - open - 2);
    const std::size_t bar = inner.find('|');
    const std::string id = trimmed(inner.substr(0, bar));
    const std::string text = bar == std::string::npos ? id : trimmed(inner.substr(bar + 1));
    if (const Topic* target = file.find(id); target != nullptr)
      out += "<a href=\"topic:" + escapedHtml(target->id) + "\">" + escapedHtml(text) + "</a>";
    else
      out += escapedHtml(text);
    at = close + 2;
  }
  return out;
}

}  // namespace

// The bytes 0x80..0x9F are taken as Latin-1 (the help files use none of them).
std::string escapedHtml(const std::string& text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else if (c == '"')
      out += "&quot;";
    else if (byte < 0x80)
      out += c;
    else {
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

const Topic* HelpFile::find(const std::string& id) const {
  for (const Topic& topic : topics)
    if (sameIgnoringCase(topic.id, id)) return &topic;
  return nullptr;
}

ParseResult parse(const std::string& text) {
  HelpFile file;
  std::size_t at = 0;
  while (at <= text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    if (file.topics.empty() && file.title.empty() && line.rfind("title:", 0) == 0) {
      file.title = trimmed(line.substr(6));
    } else if (line.rfind("==", 0) == 0) {
      const std::string head = trimmed(line.substr(2));
      const std::size_t colon = head.find(':');
      Topic topic;
      topic.id = trimmed(head.substr(0, colon));
      topic.heading = colon == std::string::npos ? topic.id : trimmed(head.substr(colon + 1));
      file.topics.push_back(std::move(topic));
    } else if (!file.topics.empty()) {
      file.topics.back().lines.push_back(line);
    }
    if (end == text.size()) break;
  }
  if (file.title.empty()) return {std::nullopt, "The help file has no title line."};
  if (file.topics.empty()) return {std::nullopt, "The help file has no topics."};
  return {std::move(file), {}};
}

std::string topicHtml(const HelpFile& file, const Topic& topic) {
  std::string html = "<h2>" + escapedHtml(topic.heading) + "</h2>\n";
  std::string paragraph;
  bool inList = false;
  auto endParagraph = [&] {
    if (!paragraph.empty()) html += "<p>" + paragraph + "</p>\n";
    paragraph.clear();
  };
  auto endList = [&] {
    if (inList) html += "</ul>\n";
    inList = false;
  };
  for (const std::string& raw : topic.lines) {
    const std::string line = trimmed(raw);
    if (line.empty()) {
      endParagraph();
      endList();
    } else if (line.rfind("- ", 0) == 0) {
      endParagraph();
      if (!inList) html += "<ul>\n";
      inList = true;
      html += "<li>" + inlineHtml(file, trimmed(line.substr(2))) + "</li>\n";
    } else {
      endList();
      if (!paragraph.empty()) paragraph += ' ';
      paragraph += inlineHtml(file, line);
    }
  }
  endParagraph();
  endList();
  if (&topic != &file.topics.front())
    html += "<p><a href=\"topic:" + escapedHtml(file.topics.front().id) + "\">" +
            escapedHtml(file.topics.front().heading) + "</a></p>\n";
  return html;
}

}  // namespace outside::help
