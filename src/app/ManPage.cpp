/*
 * Builds roff text in one pass over the usage lines. FromUsage writes fixed opening sections,
 * sorts each usage line into an option entry, an indented block line or a plain paragraph, then
 * adds the fixed closing sections. The usage and version text goes through Escape on its way out,
 * while the literal roff requests are written raw.
 */
#include "app/ManPage.h"

#include <sstream>

namespace fz {

// The \& put in front prints nothing, but it moves the dot or quote off the first column, where
// roff looks for requests. ".a-b" becomes "\&.a\-b".
std::string ManPage::Escape(const std::string& text) {
  std::string out;
  if (!text.empty() && (text[0] == '.' || text[0] == '\'')) out = "\\&";
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '-') out += "\\-";
    else out += c;
  }
  return out;
}

namespace {
// "--window WxH          window size" -> the option with its argument, and the text.
bool SplitOption(const std::string& line, std::string* option, std::string* text) {
  size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos || line.compare(start, 2, "--") != 0) return false;
  // Two spaces end the option, so the single space in "--window WxH" stays inside it. An option
  // line without such a gap is treated as ordinary text.
  size_t gap = line.find("  ", start);
  if (gap == std::string::npos) return false;
  *option = line.substr(start, gap - start);
  size_t t = line.find_first_not_of(' ', gap);
  *text = t == std::string::npos ? "" : line.substr(t);
  return true;
}
}  // namespace

std::string ManPage::FromUsage(const std::string& usage, const std::string& version) {
  std::ostringstream m;
  m << ".TH FUZZLET 6 \"\" \"fuzzlet " << Escape(version) << "\" \"Games\"\n"
    << ".SH NAME\nfuzzlet \\- a claw machine full of eggs, and the fuzzy creatures that hatch from them\n"
    << ".SH SYNOPSIS\n.B fuzzlet\n[\\fIoptions\\fR]\n"
    << ".SH DESCRIPTION\nDrop the claw into a machine of eggs, coins, gems, carrots and elemental stones; "
       "hatch the eggs, raise the creatures and send them into battle. Started without options it opens "
       "the game's window. Escape is the back key, M mutes the sound, F11 or Alt+Enter switches to full "
       "screen; on the play screen the arrow keys move the claw and Space grabs.\n"
    << ".SH OPTIONS\n";
  std::istringstream in(usage);
  std::string line;
  bool first = true, inBlock = false;
  // Closes the .RS/.nf pair once, and does nothing when no block is open, so it can be called
  // before any entry or paragraph.
  auto endBlock = [&] {
    if (inBlock) m << ".fi\n.RE\n";
    inBlock = false;
  };
  // Empty lines match no branch: they print nothing and leave an open block open.
  while (std::getline(in, line)) {
    if (first) {  // "Usage: ..." is the synopsis above
      first = false;
      continue;
    }
    std::string option, text;
    if (SplitOption(line, &option, &text)) {
      endBlock();
      // .BI alternates bold and italic. The quotes keep the space after the option's name inside
      // the bold part.
      size_t space = option.find(' ');
      if (space == std::string::npos)
        m << ".TP\n.B " << Escape(option) << "\n";
      else
        m << ".TP\n.BI \"" << Escape(option.substr(0, space)) << " \" " << Escape(option.substr(space + 1)) << "\n";
      m << Escape(text) << "\n";
    } else if (!line.empty() && line[0] == ' ') {
      if (!inBlock) m << ".RS\n.nf\n";
      inBlock = true;
      m << Escape(line.substr(line.find_first_not_of(' '))) << "\n";
    } else if (!line.empty()) {
      endBlock();
      m << ".PP\n" << Escape(line) << "\n";
    }
  }
  // The usage may end inside an indented block, which must be closed before the next section.
  endBlock();
  m << ".SH FILES\n"
    << ".TP\n.I $XDG_DATA_HOME/fuzzlet\nthe save (default \\fI~/.local/share/fuzzlet\\fR)\n"
    << ".TP\n.I $XDG_CONFIG_HOME/fuzzlet/settings.json\nthe settings: mute, the window's place "
       "(default \\fI~/.config/fuzzlet\\fR)\n"
    << ".TP\n.I $XDG_STATE_HOME/fuzzlet/fuzzlet.log\nthe log of this run; the last few runs are kept as "
       "\\fIfuzzlet.log.1\\fR and so on (default \\fI~/.local/state/fuzzlet\\fR)\n"
    << ".SH ENVIRONMENT\n.TP\n.B FUZZLET_ASSETS\nthe folder of the game's data, instead of the one beside the "
       "binary or in the install prefix\n";
  return m.str();
}

}  // namespace fz
