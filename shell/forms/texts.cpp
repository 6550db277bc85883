// The product's texts on the splash and the About box.
#include "shell/forms/copyright.h"

namespace shell {

std::string licenceNotice() {
  return std::string(kProductTitle) +
         " is licensed for use by the students and instructors of the class that installed it. "
         "The programs, pictures and texts may not be copied, changed or passed on, in whole or in "
         "part, "
         "without the written permission of the publisher.";
}

std::string rightsLine() { return "All rights reserved."; }

// "\xA9" is the copyright sign in the suite's 8-bit texts.
std::string copyrightNotice(const std::string& year) {
  return "Copyright \xA9 " + year + " Marlowick Courseware. " + rightsLine();
}

std::string aboutCopyrightLine(const std::string& year) {
  return "Copyright \xA9 " + year + " Marlowick Courseware";
}

std::string aboutRightsLine() {
  return "All rights reserved. No part of this program may be copied without permission.";
}

forms::Font timesFont(double size, bool bold) {
  forms::Font f;
  f.name = "Times New Roman";
  f.size = size;
  f.bold = bold;
  return f;
}

std::string makerAddress() { return "Marlowick Courseware, 14 Harbour Lane, Kingsport"; }

}  // namespace shell
