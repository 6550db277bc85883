// Every lecture page at every standard font factor, drawn offscreen: no text
// falls outside the window's surface, under the page buttons or the
// information buttons, across the divider of a two-column page or over
// another text. With
// CCLECTURE_PNG_DIR set, each page is also written there as a picture.
#include <gtest/gtest.h>

#include "tutors/controlchart/lib/pages/tests/kit/lecture_host.h"
#include "tutors/controlchart/sigmachart/lecture_content.h"
#include "tutors/controlchart/sigmachart/tests/source_example.h"

namespace controlchart::testing {
namespace {

TEST(LecturePages, EveryPageFitsItsWindowAtEveryFontFactor) {
  ExpectEveryPageFits(sigma::LecturePages(), SourceExample(), "",
                      {.textOverTexts = true, .underInfoButtons = true});
}

}  // namespace
}  // namespace controlchart::testing
