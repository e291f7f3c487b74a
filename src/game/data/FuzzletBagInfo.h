#pragma once
// Size of the creature bag: pages times cells per page.
namespace fz {

struct FuzzletBagInfo {
  int numberOfPage = 5;
  int numberOfItemPerPage = 9;

  int capacity() const { return numberOfPage * numberOfItemPerPage; }
};

}  // namespace fz
