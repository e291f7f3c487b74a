#pragma once
// What a priced dialog charges in.
namespace fz {

enum class Currency { Gold = 0, Diamond = 1 };

}  // namespace fz
