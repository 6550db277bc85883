#include "tutors/controlchart/pages/page_content.h"

namespace controlchart {

void PageContent::CompleteExample(forms::GridData&) const {}

}  // namespace controlchart
