/*
 * Checks how the help text becomes a roff manual page, first with the program's real usage and
 * script help, then with small strings that roff would misread if they were not escaped.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/ManPage.h"

namespace fz {
namespace {

// Every option of --help is an entry of the page, with its argument in italics.
TEST(ManPageTest, EveryHelpOptionIsAnEntry) {
  std::string page = ManPage::FromUsage(CommandLine::Usage() + CommandLine::ScriptHelp(), "1.2.3");
  EXPECT_EQ(page.rfind(".TH FUZZLET 6 ", 0), 0u) << page;
  EXPECT_NE(page.find("\"fuzzlet 1.2.3\""), std::string::npos);
  // An option without an argument gets .B; one with an argument gets .BI, which alternates bold
  // and italic, so the space between them sits inside the quoted bold part.
  const char* entries[] = {".TP\n.B \\-\\-headless\n", ".TP\n.BI \"\\-\\-data\\-dir \" DIR\n",
                           ".TP\n.BI \"\\-\\-window \" WxH\n", ".TP\n.B \\-\\-verbose\n", ".TP\n.B \\-\\-quiet\n",
                           ".TP\n.B \\-\\-help\n", ".TP\n.B \\-\\-man\n"};
  for (const char* e : entries) EXPECT_NE(page.find(e), std::string::npos) << e << "\n" << page;
  EXPECT_EQ(page.find("Usage:"), std::string::npos) << "the usage line is the synopsis";
  EXPECT_NE(page.find(".nf\nframes 10 "), std::string::npos) << "indented text keeps its lines";
}

TEST(ManPageTest, TextIsEscapedForRoff) {
  struct Case { const char* in; const char* out; };
  // Roff takes a dot or single quote at the start of a line as a request; the zero-width \& before
  // it keeps the line as text.
  const Case cases[] = {{"a-b", "a\\-b"}, {"back\\slash", "back\\\\slash"}, {".starts", "\\&.starts"},
                        {"'quoted", "\\&'quoted"}, {"plain", "plain"}};
  for (const Case& c : cases) EXPECT_EQ(ManPage::Escape(c.in), c.out) << c.in;
  std::string page = ManPage::FromUsage("Usage: x\n  --dot-option   .leading dot\n", "1");
  EXPECT_NE(page.find(".B \\-\\-dot\\-option\n\\&.leading dot\n"), std::string::npos) << page;
}

}  // namespace
}  // namespace fz
