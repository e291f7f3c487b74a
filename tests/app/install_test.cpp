#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace fz {
namespace {

using test::RunShell;
using test::ShellQuote;

// The runs below clear FUZZLET_ASSETS, which another test of this program may have set: the
// game must find its data by itself.

bool Have(const char* program) { return RunShell(std::string("command -v ") + program + " >/dev/null").code == 0; }

// The build installed into a fresh prefix has everything a desktop expects, and the game run
// from another directory finds its data there.
TEST(InstallTest, TheInstalledGameRunsFromAnotherDirectory) {
  test::TempDir dir;
  std::string prefix = dir.File("prefix");
  auto install = RunShell(ShellQuote(FUZZLET_CMAKE) + " --install " + ShellQuote(FUZZLET_BUILD_DIR) + " --prefix " +
                          ShellQuote(prefix));
  ASSERT_EQ(install.code, 0) << install.out;
  const char* files[] = {"bin/fuzzlet",
                         "share/fuzzlet/art/index.json",
                         "share/fuzzlet/sfx/index.json",
                         "share/fuzzlet/fonts/DejaVuSans.ttf",
                         "share/fuzzlet/catalog/fuzzlets.json",
                         "share/fuzzlet/ui/splash.json",
                         "share/fuzzlet/icons/fuzzlet-256.png",
                         "share/applications/org.fuzzlet.fuzzlet.desktop",
                         "share/metainfo/org.fuzzlet.fuzzlet.metainfo.xml",
                         "share/icons/hicolor/48x48/apps/fuzzlet.png",
                         "share/icons/hicolor/256x256/apps/fuzzlet.png",
                         "share/icons/hicolor/scalable/apps/fuzzlet.svg",
                         "share/man/man6/fuzzlet.6"};
  for (const char* f : files) EXPECT_TRUE(Files::Exists(prefix + "/" + f)) << f;
  EXPECT_FALSE(Files::Exists(prefix + "/share/fuzzlet/CMakeFiles")) << "build files are not data";
  EXPECT_EQ(Files::Read(prefix + "/share/man/man6/fuzzlet.6").value_or("").rfind(".TH FUZZLET 6", 0), 0u);

  dir.Write("short.fzs",
            "until scene == \"StoryScreen\" 10\n"
            "frames 30\n"
            "expect scene == \"StoryScreen\"\n");
  auto run = RunShell("cd / && env -u FUZZLET_ASSETS " + ShellQuote(prefix + "/bin/fuzzlet") + " --headless --data-dir " +
                      ShellQuote(dir.File("data")) + " --script " + ShellQuote(dir.File("short.fzs")));
  EXPECT_EQ(run.code, 0) << run.out;
  EXPECT_EQ(run.out.find("[warning]"), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("cannot"), std::string::npos) << run.out;

  // The validators the distributions use, where this machine has them.
  if (Have("desktop-file-validate")) {
    auto v = RunShell("desktop-file-validate " + ShellQuote(prefix + "/share/applications/org.fuzzlet.fuzzlet.desktop"));
    EXPECT_EQ(v.code, 0) << v.out;
    EXPECT_EQ(v.out, "") << "no hints either";
  }
  if (Have("appstreamcli")) {
    auto v = RunShell("appstreamcli validate --no-net " +
                      ShellQuote(prefix + "/share/metainfo/org.fuzzlet.fuzzlet.metainfo.xml"));
    EXPECT_EQ(v.code, 0) << v.out;
  }
}

// A binary copied away from its data says where it looked and fails, instead of showing an
// empty game.
TEST(InstallTest, WithoutItsDataTheGameSaysWhereItLookedAndFails) {
  test::TempDir dir;
  ASSERT_TRUE(Files::MakeDirectories(dir.File("lonely/bin")));
  ASSERT_EQ(RunShell("cp " + ShellQuote(FUZZLET_BINARY) + " " + ShellQuote(dir.File("lonely/bin/fuzzlet"))).code, 0);
  std::string game = ShellQuote(dir.File("lonely/bin/fuzzlet")) + " --headless --frames 5 --data-dir " +
                     ShellQuote(dir.File("data"));
  auto r = RunShell("cd / && env -u FUZZLET_ASSETS " + game);
  EXPECT_EQ(r.code, 1) << r.out;
  EXPECT_NE(r.out.find("not installed"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(dir.File("lonely/bin/assets")), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(dir.File("lonely/share/fuzzlet")), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("quit after"), std::string::npos) << "no frame ran\n" << r.out;

  auto named = RunShell("cd / && FUZZLET_ASSETS=" + ShellQuote(dir.File("nowhere")) + " " + game);
  EXPECT_EQ(named.code, 1) << named.out;
  EXPECT_NE(named.out.find(dir.File("nowhere")), std::string::npos) << named.out;
}

}  // namespace
}  // namespace fz
