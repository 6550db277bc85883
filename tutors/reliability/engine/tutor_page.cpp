#include "tutors/reliability/engine/tutor_page.h"

namespace reliable {

TutorPage& TutorPage::text(const std::string& t, std::uint32_t color, bool underline) {
  PageStep s;
  s.text = t;
  s.color = color;
  s.underline = underline;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::column(int n) {
  PageStep s;
  s.kind = PageStep::Kind::Column;
  s.amount = n;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::endLine() {
  PageStep s;
  s.kind = PageStep::Kind::EndLine;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::gap(int lines) {
  for (int i = 0; i < lines; ++i) endLine();
  return *this;
}

TutorPage& TutorPage::down(double units) {
  PageStep s;
  s.kind = PageStep::Kind::Down;
  s.amount = units;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::boxed(const std::string& t) {
  PageStep s;
  s.kind = PageStep::Kind::Boxed;
  s.text = t;
  steps_.push_back(s);
  return *this;
}

TutorPage& TutorPage::atY(double y) {
  PageStep s;
  s.kind = PageStep::Kind::AtY;
  s.amount = y;
  steps_.push_back(s);
  return *this;
}

std::string TutorPage::plainText() const {
  std::string out;
  for (const PageStep& s : steps_) {
    if (s.kind == PageStep::Kind::Text || s.kind == PageStep::Kind::Boxed) out += s.text;
    if (s.kind == PageStep::Kind::EndLine && !out.empty() && out.back() != '\n') out += '\n';
  }
  while (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

}  // namespace reliable
