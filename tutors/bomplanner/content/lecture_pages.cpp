/*
 * Supplies the lecture pages' captions and popups and prints the text of the first five.
 * LecturePageOf is a plain table lookup by page number. WriteLecturePage resets the writer, hands
 * it to the function for that page and returns a view naming the picture and extras the window has
 * to show. The page functions share no data; they depend on the writer's current position and
 * type, so they have to run after that reset and print strictly in reading order.
 */
#include "tutors/bomplanner/content/lecture_pages.h"

namespace bomplanner::content {

using shell::Ink;
using shell::InkColour;

// Page numbers count from 1 and the table from 0. A number outside the range returns a default
// value instead of reading past the table, so callers may ask about any page.
LecturePageInfo LecturePageOf(int page) {
  using P = PagePopup;
  // The order of the entries is the page numbering, and the first five must match the cases in
  // WriteLecturePage. An entry too many fails to compile, but one too few would leave the last
  // page with an empty caption. The table is static and so is built only once.
  static const LecturePageInfo pages[kLecturePages] = {
      {"Introduction", P::Lecture},
      {"Product Tree", P::Lecture},
      {"Bill of Materials", P::Lecture},
      {"Master Schedule & BOMPLANNER--Page 1 of 2", P::MasterSchedule},
      {"Master Schedule & BOMPLANNER--Page 2 of 2", P::MasterSchedule},
      {"Problem", P::Example},
      // The construction page names the Example submenu as its neighbours do.
      {"Example--Tree Construction", P::Example},
      {"Example--Product Tree", P::Example},
      {"Example--Bill of Materials--Page 1 of 2", P::BomSolution},
      {"Example--Bill of Materials--Page 2 of 2", P::BomSolution},
      {"Example--Master Schedule & BOMPLANNER--Page 1 of 3", P::PlanSolution},
      {"Example--Master Schedule & BOMPLANNER--Page 2 of 3", P::PlanSolution},
      {"Example--Master Schedule & BOMPLANNER--Page 3 of 3", P::PlanSolution},
  };
  if (page < 1 || page > kLecturePages) return {};
  return pages[page - 1];
}

namespace {

// Text is used while a line goes on and TextLine where it ends, so a change of colour or a raised
// comma splits a sentence over several calls. The line breaks are fixed in the strings, and a
// longer wording has to be broken again by hand.
void introduction(PageWriter& w) {
  const shell::PageFactors& f = w.factors();
  w.EndLine();
  w.Tab(5);
  w.Text(" B O M P L A N N E R", InkColour(Ink::Magenta));
  w.TextLine(" is a management information system developed to coordinate the  ");
  w.Tab(5);
  w.TextLine(" ordering and scheduling of the components used to produce a product.  The  ");
  w.Tab(5);
  w.TextLine(" demand for the components will be based upon the demand for the product.   ");
  w.Tab(5);
  w.Text(" Demand for any component can be classified as either ");
  w.Text("dependent", InkColour(Ink::Blue));
  w.TextLine(" or ");
  w.Tab(5);
  w.Text(" independent ", InkColour(Ink::Blue));
  w.TextLine("demand. ");
  w.EndLine();
  w.Tab(5);
  w.Text(" For example");
  w.RaisedComma();
  w.TextLine(" the demand for a steering wheel is dependent on the demand for ");
  w.Tab(5);
  w.Text(" the trucks in which they are used.  However");
  w.RaisedComma();
  w.TextLine(" the demand for the truck itself is ");
  w.Tab(5);
  w.Text(" considered independent");
  w.RaisedComma();
  w.TextLine(" since it is a finished product rather than a ");
  w.Tab(5);
  w.TextLine(" component of another product.");
  w.EndLine();
  w.Tab(5);
  w.TextLine(" Another example:  Assume that four tires and one carburetor are needed to  ");
  w.Tab(5);
  w.TextLine(" assemble a car.  The demand for tires and carburetors depend on the demand");
  w.Tab(5);
  w.Text(" for the cars.  Once the demand for the final product is known");
  w.RaisedComma();
  w.TextLine(" demand for all");
  w.Tab(5);
  w.TextLine(" other components can be computed. ");
  w.EndLine();
  w.Tab(35);
  w.TextLine("Car", InkColour(Ink::Blue));
  // The small tree under "Car": a stem, a bar and two legs.
  w.Tab(37);
  // The drawing hangs from the current print position, so it moves with the text above it. It
  // spans 500 to either side of column 37 and is 200 high: a stem of 100, a bar, and two legs of
  // 100. These sizes are not scaled by the page factors.
  const double x = w.X(), y = w.Y();
  w.Line(x, y, x, y + 100);
  w.Line(x - 500, y + 100, x + 500, y + 100);
  w.Line(x - 500, y + 100, x - 500, y + 200);
  w.Line(x + 500, y + 100, x + 500, y + 200);
  w.X(x + 500);
  // Drawing the lines is followed by an explicit position, so the labels don't depend on where the
  // last line ended. At font factor 1.6 they stand at y + 100; otherwise the 200 cancel out and
  // they stand at y, level with the stem's top.
  w.Y(y + 200 - (f.font == 1.6f ? 100 : 200));
  // The two labels go to columns 28 and 38, on either side of column 37 where the stem starts.
  w.Tab(28);
  w.Text("Tires(4)", InkColour(Ink::Blue));
  w.Tab(38);
  w.Text("Carburetor", InkColour(Ink::Blue));
  w.EndLine();
  w.EndLine();
  w.Tab(5);
  w.Text("The problems in this module are solved in four steps:");
  w.TextLine("  Construction and level ");
  w.Tab(5);
  w.Text("coding of the ");
  w.Text("Product Tree", InkColour(Ink::Blue));
  w.RaisedComma();
  w.Text(" filling in the ");
  w.Text("Bill of Materials", InkColour(Ink::Blue));
  w.TextLine(" and determining the ");
  w.Tab(5);
  w.Text("Material Requirements Plan", InkColour(Ink::Blue));
  w.TextLine(".");
}

void productTree(PageWriter& w) {
  // The left margin is two columns wider at font factor 1.6. It is used for all lines of the page,
  // so the block moves as a whole.
  const int g = w.factors().font == 1.6f ? 12 : 10;
  // Covers lines of one colour without raised commas; the others are put together from single
  // calls with the same margin.
  auto line = [&](std::string_view text) {
    w.Tab(g);
    w.TextLine(text);
  };
  w.EndLine();
  w.Tab(g);
  w.Text("Product Tree", InkColour(Ink::Red));
  w.TextLine(":  The Product Tree is a visual representation of the  ");
  line("components and subassemblies that are required to make a product.");
  w.EndLine();
  w.Tab(g);
  w.Text("For example");
  w.RaisedComma();
  // The wording relies on the computer's tree being shown to the right, which WriteLecturePage
  // requests through computerExample. The lines are kept short here.
  w.TextLine(" the tree structure on the ");
  line("right is a pictorial representation of ");
  line("the components required to manufacture");
  w.Tab(g);
  w.Text("a ");
  w.Text("Computer", InkColour(Ink::Magenta));
  w.TextLine(".");
  w.EndLine();
  w.Tab(g);
  w.Text("A computer requires a monitor");
  w.RaisedComma();
  w.TextLine(" a ");
  line("key board and a CPU.  The CPU");
  line("consists of a drive and a hard disk.");
  w.EndLine();
  w.EndLine();
  w.Tab(g);
  w.Text("Low Level Coding", InkColour(Ink::Blue));
  w.TextLine(" is the process of  ");
  // Each string is one printed line, and the loop gives it the margin and the line end.
  for (const char* text :
       {"reformatting the Product Tree by ", "moving all instances of a component ",
        "to the lowest level in which the component ",
        "is found.  This makes it easier to determine ",
        "the amount of each dependent demand component ",
        "required to produce one unit of the final product."})
    line(text);
}

void billOfMaterials(PageWriter& w) {
  // The same margin rule as on the product tree page: 12 columns at font factor 1.6, otherwise 10.
  const int a = w.factors().font == 1.6f ? 12 : 10;
  auto line = [&](std::string_view text) {
    w.Tab(a);
    w.TextLine(text);
  };
  // Leaves the line open, unlike the helper of the same name in masterSchedule2. A definition can
  // therefore go on with a raised comma and more text, and the caller has to end the line.
  auto term = [&](std::string_view word, std::string_view rest) {
    w.Tab(a);
    w.Text(word, InkColour(Ink::Blue));
    w.Text(rest);
  };
  w.EndLine();
  w.Tab(a);
  w.Text("Bill of Materials", InkColour(Ink::Red));
  w.Text(":  The Bill of Materials is a schedule of the components");
  w.RaisedComma();
  w.Tab(a);
  w.Text("ingredients ");
  w.Text("or subassemblies that are required ");
  w.TextLine("to make a product and ");
  line("the quantities of each of these.");
  w.EndLine();
  line("Some of the definitions used:");
  w.EndLine();
  term("Item", ":  Refers to the final product or the components");
  // Continues the line that term left open; the TextLine after it closes the line.
  w.RaisedComma();
  w.TextLine(" ingredients or ");
  line("subassemblies which go into the final product.  ");
  w.Tab(a);
  w.Text("Examples:  Top");
  w.RaisedComma();
  w.Text(" Legs");
  w.RaisedComma();
  w.TextLine(" Wood etc.");
  w.EndLine();
  term("L T (Lead Time)", ":  The time period required to assemble or manufacture  ");
  // Closes the open definition line. The next line would otherwise be started by a tab from the
  // middle of this one.
  w.EndLine();
  w.Tab(a);
  w.Text("an item from its components");
  w.RaisedComma();
  w.TextLine(" ingredients or subassemblies.");
  w.EndLine();
  term("On Hand", ":  The number of items that are already assembled or");
  w.EndLine();
  line("manufactured.");
  w.EndLine();
  term("Components", ":  These are the basic subassemblies or ingredients that are ");
  w.EndLine();
  line("required to make an item.  These are of dependent demand in nature.");
  w.Tab(a);
  w.Text("Examples:  Top(1)");
  w.RaisedComma();
  w.Text(" Legs(4)");
  w.RaisedComma();
  w.TextLine(" Wood(4) etc.");
  w.Tab(a);
  w.Text("In Top(1)");
  w.RaisedComma();
  w.TextLine(" the number in the parentheses shows the number of tops");
  line("required to make one 'desk'.");
}

// Two indents are used: b for the running text and a + 12 for the lines that continue a
// definition. At font factor 1.6 they are 12 and 14, otherwise 10 and 12, so the continuation
// stands two columns further in either way.
void masterSchedule1(PageWriter& w) {
  const int a = w.factors().font == 1.6f ? 2 : 0;
  const int b = a + 10;
  // The gap between paragraphs is a fixed distance, not multiplied by the page factors.
  const double down = 150;
  auto line = [&](int col, std::string_view text) {
    w.Tab(col);
    w.TextLine(text);
  };
  w.EndLine();
  w.Tab(b);
  w.Text("Master Schedule ", InkColour(Ink::Red));
  w.Text("&");
  w.Text(" Material Requirements Plan", InkColour(Ink::Red));
  w.TextLine(":  ");
  w.Down(down);
  line(b, "The Master Schedule is a tabular specification of the number of units of the ");
  line(b, "finished product to be manufactured and when they are required.");
  w.Down(down);
  line(b, "The Material Requirements Plan is the tabular representation of when");
  line(b, "each component must begin production and the amount of each component ");
  line(b, "which must be produced in order to meet the demand for the finished ");
  line(b, "product.");
  w.Down(down);
  w.Tab(b);
  w.Text("To construct the Material Requirements Plan");
  w.RaisedComma();
  w.TextLine(" start with the final product and ");
  w.Tab(b);
  w.Text("work backwards to the required component.  In the process of computation");
  // The comma falls at the end of the printed line and has to be raised separately, so the line is
  // closed by its own EndLine.
  w.RaisedComma();
  w.EndLine();
  w.Tab(b);
  w.Text("we refer to the gross requirements");
  w.RaisedComma();
  w.TextLine(" inventory on hand and net requirements ");
  line(b, "and calculate the planned-order receipts and planned-order releases.");
  w.EndLine();
  w.Tab(b);
  w.Text("Gross Requirements", InkColour(Ink::Blue));
  w.TextLine(": The total demand for the finished product or one of its ");
  line(a + 12, "components.  The Master Schedule gives the gross requirements of the    ");
  // The rule stated here is the one the step 4 hints work with: the order becomes the product's
  // gross requirements, and a planned release becomes those of the item below it.
  line(a + 12, "final product.  The Planned-order release of the immediately preceding  ");
  line(a + 12, "component gives the gross requirements for the rest of the items.");
  w.EndLine();
  w.EndLine();
  w.EndLine();
  w.Tab(4);
}

// The columns are fixed at 4 for a term, 6 for its continuation and 10 for the formula, without
// the wider margin that other pages take at font factor 1.6.
void masterSchedule2(PageWriter& w) {
  auto line = [&](int col, std::string_view text) {
    w.Tab(col);
    w.TextLine(text);
  };
  // Ends the line itself, so the continuation lines can follow at once through the line helper.
  auto term = [&](std::string_view word, std::string_view rest) {
    w.Tab(4);
    w.Text(word, InkColour(Ink::Blue));
    w.TextLine(rest);
  };
  w.EndLine();
  term("Scheduled receipts", ": These are the orders which are scheduled to arrive during the ");
  line(6, "production process.");
  w.EndLine();
  term("Inventory on hand", ": The amount of inventory that is already on hand at the  ");
  line(6, "start of each time period.  This is equal to the scheduled receipts plus any ");
  line(6, "amounts available from the last period.");
  w.EndLine();
  term("Net requirements", ": The actual number of items which must be procured in each ");
  line(6, "time period.  ");
  // WritePlanHint computes the product's net requirements by this formula: 100 ordered less 20 on
  // hand gives 80. A change of the definition concerns both places.
  line(10, "Net requirements = Gross Requirements - Inventory on hand");
  w.EndLine();
  term("Planned-order receipts", ": The number of items which are expected to be available   ");
  line(6, "at the start of the given time period.  This amount is equal to the net  ");
  w.Tab(6);
  w.Text("requirements unless a particular lot size must be ordered.  In this case");
  w.RaisedComma();
  w.TextLine(" the  ");
  line(6, "excess will be added to the inventory of the next time period.");
  w.EndLine();
  // The hint page applies this by subtracting the lead time from the due week: a receipt in week 8
  // with a lead time of 2 is released in week 6, in the same amount.
  term("Planned-order releases", ":  The amount of the component which must be ordered ");
  line(6, "and when the order should be made.  The amount that is ordered is equal ");
  line(6, "to the planned-order receipts.  The order release date must take into account");
  line(6, "the lead time of the component.  This amount forms the gross requirements at ");
  line(6, "the next level in the production process.  ");
  w.EndLine();
}

}  // namespace

// The pictures are not drawn here; only their file names go back in the view, and the window has
// to show them. Pages 1 and 5 print text and return the view unchanged.
LectureView WriteLecturePage(PageWriter& w, int page) {
  LectureView view;
  // Position and type are reset first because the page functions do neither. They open with a line
  // end, so the first text stands one line below the top.
  w.X(0);
  w.Y(0);
  w.BodyType();
  switch (page) {
    case 1:
      introduction(w);
      break;
    case 2:
      view.stepPicture = "bomplanner21.bmp";
      // Set for page 2 only, whose text refers to the computer's tree beside it.
      view.computerExample = true;
      productTree(w);
      break;
    case 3:
      view.stepPicture = "bomplanner31.bmp";
      billOfMaterials(w);
      break;
    case 4:
      view.stepPicture = "bomplanner41.bmp";
      masterSchedule1(w);
      break;
    case 5:
      masterSchedule2(w);
      break;
    // Later pages and invalid numbers print nothing here, yet the writer has been reset and the
    // default view is returned.
    default:
      break;
  }
  return view;
}

}  // namespace bomplanner::content
