#pragma once
// The four fixed item tables of a planning problem: for each item (the
// product first) its components with the range each quantity per parent is
// drawn from, the on-hand figures each grid row draws from, and the items
// whose requirements record the last step may ask for.

#include <string>
#include <vector>

namespace bomplanner {

struct ComponentRange {
  char letter = 0;
  int low = 1, high = 1;
};

struct ItemSpec {
  char letter = 0;  // 0 for the product
  std::vector<ComponentRange> components;
};

struct PlanChoice {
  std::string component;
  int tableCount = 3;  // requirements records from the product down to the component
};

struct ItemTableSpec {
  std::vector<ItemSpec> rows;           // row 1 (the product) first
  std::vector<PlanChoice> planChoices;  // drawn uniformly
};

// Item table 1 to 4; 5 is handled as 4.
const ItemTableSpec& itemTableSpec(int table);

// The on-hand figures of problem-grid row 2 (the product) to 11.
const std::vector<int>& onHandChoices(int gridRow);

inline constexpr const char* kProductNames[] = {"Car",   "Robot", "Fixture", "Printer",
                                                "Chair", "Clamp", "Motor",   "Cycle",
                                                "Radio", "Radar", "Clock"};
inline constexpr const char* kManagerTitles[] = {"operations manager", "production manager",
                                                 "manager"};

}  // namespace bomplanner
