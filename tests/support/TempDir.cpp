/*
 * Makes a uniquely named directory, handles files in it by name, and deletes the whole tree on
 * destruction.
 */
#include "support/TempDir.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fz::test {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "fuzzlet-test-XXXXXX").string();
  // mkdtemp replaces the six X in place, so tmpl must be writable and holds the real name
  // afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  path_ = tmpl;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void TempDir::Write(const std::string& name, const std::string& bytes) const {
  std::ofstream(File(name), std::ios::binary) << bytes;
}

// A missing file gives an empty string, just as an empty file does; Has tells them apart.
std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(File(name), std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool TempDir::Has(const std::string& name) const { return std::filesystem::exists(File(name)); }

std::vector<std::string> TempDir::Names() const {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
  // directory_iterator promises no order, so sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace fz::test
