#pragma once
// The inventory lesson's string table: problem statements in pieces (the
// values of a problem stand between consecutive entries), the holding-cost
// explanations and the names of the quantities the steps ask for.

namespace inventory {

// The entry with that number, or "" when there is none.
const char* InventoryString(int id);

}  // namespace inventory
