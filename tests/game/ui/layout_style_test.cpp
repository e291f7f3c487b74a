// What every layout file keeps of the game's look, checked on the files themselves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fz {
namespace {

namespace fs = std::filesystem;

// Close buttons were 112 px; a touch target is at least 120 x 120.
TEST(LayoutStyle, EveryCloseButtonIsATouchTargetOfAtLeast120Pixels) {
  // Counts the matches so that the test cannot pass by finding no close button at all.
  int found = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(FUZZLET_ASSET_DIR) / "ui")) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    // With exceptions off, a broken file parses to a discarded value, and the test stops with that
    // file's name instead of a throw.
    nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(layout.is_discarded()) << entry.path();
    std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node,
                                                                             const std::string& path) {
      std::string here = path + "/" + node.value("name", "?");
      // A close button is known by its sprite, whatever its name. The contains checks come first
      // because reading a missing key of a const node is undefined.
      bool close = node.contains("button") && node.contains("image") &&
                   node["image"].value("sprite", "") == "ui/button_close";
      if (close) {
        ++found;
        SCOPED_TRACE(entry.path().filename().string() + here);
        // Inside the lambda a failed ASSERT leaves just this node, and the walk goes on with its
        // siblings.
        ASSERT_TRUE(node.contains("rect") && node["rect"].contains("size"));
        EXPECT_GE(node["rect"]["size"][0].get<float>(), 120);
        EXPECT_GE(node["rect"]["size"][1].get<float>(), 120);
      }
      if (node.contains("children"))
        for (const nlohmann::json& c : node["children"]) walk(c, here);
    };
    walk(layout, "");
  }
  EXPECT_GE(found, 7) << "the close buttons are no longer where this test looks";
}

}  // namespace
}  // namespace fz
