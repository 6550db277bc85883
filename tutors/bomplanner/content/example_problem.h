#pragma once
// The worked example's fixed problem: a crafts company's order of 50 desks
// for the start of week 8, its item table (desk, top, legs, drawer, handle,
// wood), and the drawer's requirements record with 10 scheduled for week 2.
// Its bill of materials and requirements records come from the same
// computations that check a student's answers.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tutors/bomplanner/core/bom.h"
#include "tutors/bomplanner/core/problem.h"
#include "tutors/bomplanner/core/requirements.h"

namespace bomplanner::content {

const PlanningProblem& DeskProblem();

// An item's components as the example's table shows them ("Top(1), Legs(4)").
std::string DeskComponents(int row);

// The bill of materials (desk first).
const std::vector<BomRow>& DeskBill();

// The three requirements records (desk, top, drawer): their table name, the
// component caption, and for each of the six rows its label and its values by week.
struct ExampleRecord {
  std::string table;      // "Table - 1"
  std::string component;  // "Component:  Desk"
  std::array<std::string, 6> labels;
  std::array<std::map<int, long>, 6> weeks;  // row -> week -> value
};
const std::vector<ExampleRecord>& DeskRecords();

// The figures the requirements pages tell, all read from the records.
struct DeskFigures {
  int order = 0, dueWeek = 0;
  long deskOnHand = 0, deskNet = 0;
  int deskRelease = 0, deskLeadTime = 0;
  long topGross = 0, topOnHand = 0, topNet = 0;
  int topRelease = 0, topLeadTime = 0;
  long drawerGross = 0, drawerOnHand = 0, drawerReceipt = 0, drawerAfterReceipt = 0, drawerNet = 0;
  int receiptWeek = 0, drawerRelease = 0, drawerLeadTime = 0, drawersPerTop = 0;
  int woodPerDesk = 0;
};
DeskFigures DeskNumbers();

// "1st", "2nd", "3rd", "8th".
std::string Ordinal(int n);

}  // namespace bomplanner::content
