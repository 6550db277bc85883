// The lines a page surface shows, as a record's text (kept beside the page
// surface's library: the other record builders need no forms).
#include "shell/pages/demo_frame.h"
#include "shell/session/outside_records.h"

namespace shell {

ShownText PageLines(const PageSurface& page) { return Utf8Text(ShownLines(page)); }

}  // namespace shell
