#pragma once
// The suite's help files: plain text, Windows-1252, in topics.
//
//   title: Linear Programming Help
//   == contents: Contents
//   A paragraph, which may run over several lines.
//
//   See [[practice|Practice problems]].
//   == practice: Practice problems
//   ...
//
// "title:" names the viewer's window; each "== id: heading" line starts a
// topic; the first topic is the contents page. A blank line ends a paragraph;
// a line starting with "- " is an item of a list. [[id|text]] (or [[id]]) is a
// link to another topic.

#include <optional>
#include <string>
#include <vector>

namespace outside::help {

struct Topic {
  std::string id;
  std::string heading;
  std::vector<std::string> lines;  // the topic's text lines as written
};

struct HelpFile {
  std::string title;
  std::vector<Topic> topics;

  // The topic with the id (ignoring case), or null.
  const Topic* find(const std::string& id) const;
};

// Reads a help file's text; an error message when it has no title or no topic.
struct ParseResult {
  std::optional<HelpFile> file;
  std::string error;
};
ParseResult parse(const std::string& text);

// Windows-1252 text as UTF-8 HTML text, its special characters escaped.
std::string escapedHtml(const std::string& text);

// A topic as HTML (UTF-8): its heading, paragraphs, lists, and links whose
// target is "topic:<id>"; a link to a missing topic shows as plain text.
std::string topicHtml(const HelpFile& file, const Topic& topic);

}  // namespace outside::help
