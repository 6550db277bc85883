#include "platform/outside/calculator/helptext.h"

#include "platform/outside/helpviewer/helpfile.h"

namespace outside::calc {

std::string helpHtml(const std::string& helpFile) {
  std::string html =
      "<h2>Calculator Help</h2>"
      "<p>Use Calculator for the arithmetic of a problem: add, subtract, multiply and divide.</p>"
      "<h3>To do a calculation</h3>"
      "<ol><li>Type the first number, or click its digits.</li>"
      "<li>Click <b>+</b> to add, <b>-</b> to subtract, <b>*</b> to multiply or <b>/</b> to "
      "divide.</li>"
      "<li>Type the next number.</li>"
      "<li>Click <b>=</b> (or press Enter) for the result. Clicking <b>=</b> again repeats the "
      "last "
      "operation.</li></ol>"
      "<h3>Keys</h3>"
      "<table>"
      "<tr><td><b>C</b> (Esc)</td><td>clears the calculation</td></tr>"
      "<tr><td><b>CE</b> (Del)</td><td>clears the number shown</td></tr>"
      "<tr><td><b>Back</b> (Backspace)</td><td>removes the last digit typed</td></tr>"
      "<tr><td><b>+/-</b></td><td>changes the sign of the number shown</td></tr>"
      "<tr><td><b>.</b></td><td>starts the decimal places</td></tr>"
      "</table>"
      "<p>To copy the number shown into an answer box, type it there; the calculator stays on top "
      "of the lesson while the lesson runs.</p>";
  if (!helpFile.empty())
    html += "<p><small>Help file: " + outside::help::escapedHtml(helpFile) + "</small></p>";
  return html;
}

}  // namespace outside::calc
