#pragma once
// Reads the save file's JSON straight into the records, event by event, without building a
// tree of the text first. A record starts from its defaults; missing keys keep them, unknown
// keys are skipped with their values; an integer is fine for a float; a value of the wrong
// kind fails the whole read with the path of the value ("fuzzletDatas[1].level: ..."). The
// text must be valid JSON nested at most Json::kMaxDepth deep, or that is the reason given,
// whatever else is wrong with it.
#include <memory>
#include <string>
#include <string_view>

namespace fz {

class DataManager;

class SaveJsonReader {
 public:
  // Null with a one-line reason.
  static std::unique_ptr<DataManager> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace fz
