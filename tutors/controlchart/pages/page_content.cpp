#include "tutors/controlchart/pages/page_content.h"

namespace controlchart {

std::string PageContent::CompleteExample(forms::GridData&) const { return {}; }

}  // namespace controlchart
