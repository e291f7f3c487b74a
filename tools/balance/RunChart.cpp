/*
 * Draws one or two run summaries as a PNG with cairo. The two entry points lay out panels at fixed
 * pixel boxes and work out the largest values first, then hand box, data and scale to the panel
 * functions, which keep no state of their own besides what they set in the shared cairo context.
 * Finish comes last, since it writes the image and releases the context that the painter draws on.
 */
#include "RunChart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ChartPainter.h"
#include "SummaryText.h"

namespace balance {

namespace {
using art::Color;
namespace pal = art::pal;
using Align = ChartPainter::Align;

// Indexed by milestone number, in the same order as RunSummary's milestones. The series panels and
// the milestone panel both read it, so a number has the same colour in each.
const Color kMilestoneColors[RunSummary::kMilestones] = {pal::kPrimary, pal::kSecondary, pal::kBlush,
                                                          Color::Hex(0x51CF66)};

// What tells one series panel from another. The band is a pointer to a member, so one function can
// read the same quantity from either of two summaries.
struct Series {
  const char* title;
  const Band RunSummary::*band;
  Color color;
};
const Series kSeries[] = {{"Gold", &RunSummary::gold, pal::kGold},
                          {"Diamonds", &RunSummary::diamonds, pal::kDiamond},
                          {"Forms met", &RunSummary::forms, Color::Hex(0xB85BD6)}};

// Starts from 0, so an empty list gives 0 and a negative value does not count; infinities and NaN
// are passed over, as one of them would ruin the scale.
double MaxOf(const std::vector<double>& v) {
  double m = 0;
  for (double x : v)
    if (std::isfinite(x)) m = std::max(m, x);
  return m;
}

// At least 1, because the panels divide by it.
double LastMinute(const RunSummary& s) { return s.minutes.empty() ? 1 : std::max(1.0, s.minutes.back()); }

// %g drops needless zeros: 90 minutes read as "1.5 h", 120 as "2 h".
std::string TimeLabel(double minutes, bool hours) {
  char t[32];
  if (hours) std::snprintf(t, sizeof t, "%g h", minutes / 60);
  else std::snprintf(t, sizeof t, "%g min", minutes);
  return t;
}

// One quantity over play time.
void SeriesPanel(ChartPainter& p, const Box& b, const RunSummary& s, const Series& series, double yMax, double xMax,
                 const RunSummary* other) {
  cairo_t* cr = p.cr();
  p.Panel(b);
  p.Dot(b.x + 30, b.y + 30, 9, series.color, series.color.Darker(0.3));
  p.Text(series.title, b.x + 48, b.y + 38, 24, true, pal::kText);
  const Band& band = s.*series.band;
  if (!band.p50.empty()) {
    // The median at the end of the run, with the 10 % and 90 % values in brackets.
    std::string end = "end: " + ChartPainter::Short(band.p50.back()) + " (" + ChartPainter::Short(band.p10.back()) + "-" +
                      ChartPainter::Short(band.p90.back()) + ")";
    p.Text(end, b.x + b.w - 24, b.y + 38, 18, false, pal::kText, Align::Right);
  }
  Box plot{b.x + 78, b.y + 56, b.w - 78 - 28, b.h - 56 - 40};
  // The floor of 1 keeps the scale from collapsing when all values are 0. The top is rounded up to
  // a whole step: a maximum of 180 with a step of 50 gives 200, so the band stays below the
  // highest grid line.
  double step = ChartPainter::NiceStep(std::max(yMax, 1.0), 4);
  double top = std::ceil(std::max(yMax, 1.0) / step) * step;
  // Both mappings clamp, so a value outside the scale lands on the plot's edge rather than in a
  // neighbouring panel.
  auto X = [&](double m) { return plot.x + plot.w * std::clamp(m / xMax, 0.0, 1.0); };
  // Turned over because cairo's y grows downwards: 0 lies on the bottom edge and top on the upper
  // one.
  auto Y = [&](double v) { return plot.y + plot.h * (1 - std::clamp(v / top, 0.0, 1.0)); };
  // The small slack keeps the last line when repeated addition of the step ends a hair above top.
  for (double v = 0; v <= top + 1e-9; v += step) {
    p.Line(plot.x, Y(v), plot.x + plot.w, Y(v), pal::kCreamBorder, 1.5);
    p.Text(ChartPainter::Short(v), plot.x - 10, Y(v) + 6, 16, false, pal::kText, Align::Right);
  }
  bool hours = xMax > 150;
  // Past 150 minutes the step is chosen in hours and turned back into minutes, so the labels fall
  // on round hours; a step of 2 hours becomes 120.
  double xStep = ChartPainter::NiceStep(hours ? xMax / 60 : xMax, 6) * (hours ? 60 : 1);
  for (double m = 0; m <= xMax + 1e-9; m += xStep)
    p.Text(TimeLabel(m, hours), X(m), plot.y + plot.h + 26, 16, false, pal::kText, Align::Centre);
  for (size_t d = 0; d < s.dayStarts.size(); ++d) {
    double x = X(s.dayStarts[d]);
    p.Line(x, plot.y, x, plot.y + plot.h, pal::kText.Alpha(0.35), 1.5, true);
    // The first day has no entry in dayStarts, so entry 0 opens day 2. With more than 10 entries
    // the lines stay but the labels are dropped for want of room.
    if (s.dayStarts.size() <= 10) p.Text("day " + std::to_string(d + 2), x + 4, plot.y + 14, 13, false, pal::kText.Alpha(0.7));
  }
  if (!band.p50.empty()) {
    // The band is one closed outline: along the 90 % values to the right, then back along the 10 %
    // values to the left. The band's lists and the minutes have the same length, so one index
    // serves them all.
    cairo_move_to(cr, X(s.minutes[0]), Y(band.p90[0]));
    for (size_t i = 1; i < s.minutes.size(); ++i) cairo_line_to(cr, X(s.minutes[i]), Y(band.p90[i]));
    // Tests before it decrements, so the unsigned index reaches 0 and stops without wrapping.
    for (size_t i = s.minutes.size(); i-- > 0;) cairo_line_to(cr, X(s.minutes[i]), Y(band.p10[i]));
    cairo_close_path(cr);
    p.SetColor(series.color.Alpha(0.35));
    cairo_fill(cr);
    // Drawn after the band and before this run's own median, which so stays on top. It uses this
    // panel's X and Y, so the lines compare truly only if the caller's scales cover both runs.
    if (other && !(other->*series.band).p50.empty()) {
      const Band& ob = other->*series.band;
      cairo_move_to(cr, X(other->minutes[0]), Y(ob.p50[0]));
      for (size_t i = 1; i < other->minutes.size(); ++i) cairo_line_to(cr, X(other->minutes[i]), Y(ob.p50[i]));
      const double dash[] = {8, 6};
      cairo_set_dash(cr, dash, 2, 0);
      p.SetColor(pal::kText.Alpha(0.55));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      // The dash pattern stays set in the context; without this reset the median below would be
      // dashed too.
      cairo_set_dash(cr, nullptr, 0, 0);
    }
    cairo_move_to(cr, X(s.minutes[0]), Y(band.p50[0]));
    for (size_t i = 1; i < s.minutes.size(); ++i) cairo_line_to(cr, X(s.minutes[i]), Y(band.p50[i]));
    p.SetColor(series.color.Darker(0.35));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // The milestones' medians, numbered as in the milestone panel.
  for (int i = 0; i < RunSummary::kMilestones; ++i) {
    double at = s.milestones[i].p50;
    // A median that is not finite has no place on the axis.
    if (!std::isfinite(at)) continue;
    double x = X(at);
    p.Line(x, plot.y + 10, x, plot.y + plot.h, kMilestoneColors[i].Alpha(0.6), 2);
    // Each number sits 20 pixels above the one before, so milestones with medians at the same
    // minute can still be told apart.
    p.Dot(x, plot.y + plot.h - 12 - 20 * i, 9, kMilestoneColors[i], pal::kWhite);
    p.Text(std::to_string(i + 1), x, plot.y + plot.h - 7 - 20 * i, 12, true, pal::kWhite, Align::Centre);
  }
}

// The milestones on a scale of play minutes that grows by doubling, so the first minutes and
// the seventh day both have room.
void MilestonePanel(ChartPainter& p, const Box& b, const RunSummary& s, double xMax) {
  p.Panel(b);
  p.Text("Milestones (play time; dot the median, bar 10-90 %)", b.x + 24, b.y + 38, 22, true, pal::kText);
  Box plot{b.x + 250, b.y + 58, b.w - 250 - 30, b.h - 58 - 42};
  // The logarithm needs a start above 0, so anything earlier than half a minute sits on the left
  // edge. The end is at least 2, which keeps the divisor in X above zero.
  const double lo = 0.5, hi = std::max(xMax, 2.0);
  // Equal ratios take equal widths: with hi at 128, minute 8 is log 16 over log 256, exactly half
  // way.
  auto X = [&](double m) { return plot.x + plot.w * std::clamp(std::log(std::max(m, lo) / lo) / std::log(hi / lo), 0.0, 1.0); };
  // From one minute to 10080, which is seven days of 1440; ticks beyond the end of the scale are
  // left out.
  for (double m : {1.0, 5.0, 15.0, 60.0, 240.0, 1440.0, 4320.0, 10080.0})
    if (m <= hi) {
      p.Line(X(m), plot.y, X(m), plot.y + plot.h, pal::kCreamBorder, 1.5);
      p.Text(m < 60 ? TimeLabel(m, false) : TimeLabel(m, true), X(m), plot.y + plot.h + 26, 15, false, pal::kText,
             Align::Centre);
    }
  // The promise of a first evolution within 15 minutes.
  p.Line(X(RunSummary::kFirstEvolutionMinutes), plot.y - 6, X(RunSummary::kFirstEvolutionMinutes), plot.y + plot.h,
         pal::kClose.Alpha(0.6), 2, true);
  double row = plot.h / RunSummary::kMilestones;
  for (int i = 0; i < RunSummary::kMilestones; ++i) {
    const MilestoneStats& m = s.milestones[i];
    double y = plot.y + row * (i + 0.5);
    p.Dot(b.x + 36, y, 11, kMilestoneColors[i], pal::kWhite);
    p.Text(std::to_string(i + 1), b.x + 36, y + 5, 13, true, pal::kWhite, Align::Centre);
    p.Text(m.name, b.x + 56, y - 2, 18, true, pal::kText);
    char reached[64];
    std::string median = SummaryText::Minutes(m.p50);
    // The unit is added here only to a finite median below 120.
    std::snprintf(reached, sizeof reached, "%d/%d players, median %s%s", m.reached, m.players, median.c_str(),
                  std::isfinite(m.p50) && m.p50 < 120 ? " min" : "");
    p.Text(reached, b.x + 56, y + 20, 14, false, pal::kText);
    // Without a finite 10 % value the bar has no left end, so the row gets a note instead.
    if (!std::isfinite(m.p10)) {
      p.Text("not reached by most", plot.x + 8, y + 6, 15, false, pal::kClose);
      continue;
    }
    // When the 90 % value is not finite, the bar runs to the right edge of the plot and is marked
    // below.
    double x0 = X(m.p10), x1 = std::isfinite(m.p90) ? X(m.p90) : plot.x + plot.w;
    // Six pixels are added at each end, so a bar whose two ends coincide is still 12 wide.
    p.RoundedBar({x0 - 6, y - 8, std::max(x1 - x0, 0.0) + 12, 16}, kMilestoneColors[i].Alpha(0.55));
    if (!std::isfinite(m.p90)) p.Text("some never", plot.x + plot.w - 4, y - 12, 13, false, pal::kClose, Align::Right);
    if (std::isfinite(m.p50)) p.Dot(X(m.p50), y, 10, kMilestoneColors[i], kMilestoneColors[i].Darker(0.4));
  }
}

void SpendingPanel(ChartPainter& p, const Box& b, const char* title, const std::vector<std::pair<std::string, double>>& items,
                   const Color& color, double maxValue) {
  p.Panel(b);
  p.Text(title, b.x + 24, b.y + 38, 22, true, pal::kText);
  p.Text("mean a player over the run", b.x + 24, b.y + 62, 15, false, pal::kText);
  double total = 0;
  for (const auto& [place, amount] : items) total += amount;
  // Leaves before the shares are worked out, as they divide by the total.
  if (total <= 0) {
    p.Text("nothing spent", b.x + 24, b.y + 110, 18, false, pal::kText);
    return;
  }
  double y = b.y + 96, barMax = b.w - 48;
  // Stops at the last row that fits: five in a box 370 high, four in one 300 high. The shares
  // still count the items that are not drawn.
  for (size_t i = 0; i < items.size() && y + 40 < b.y + b.h; ++i, y += 52) {
    const auto& [place, amount] = items[i];
    char value[64];
    std::snprintf(value, sizeof value, "%s (%.0f %%)", ChartPainter::Short(std::round(amount)).c_str(), 100 * amount / total);
    p.Text(SummaryText::PlaceName(place), b.x + 24, y, 17, true, pal::kText);
    p.Text(value, b.x + b.w - 24, y, 17, false, pal::kText, Align::Right);
    // Bars are measured against maxValue, not the total, so two panels given the same maximum can
    // be compared. In a box 480 wide, 50 of 200 gives 108 pixels; the least is 14, so small
    // amounts remain visible.
    p.RoundedBar({b.x + 24, y + 8, std::max(barMax * amount / std::max(maxValue, 1.0), 14.0), 18}, color);
  }
}

void PromisePanel(ChartPainter& p, const Box& b, const RunSummary& s) {
  p.Panel(b);
  p.Text("Promises of the catalog", b.x + 24, b.y + 38, 22, true, pal::kText);
  // Every milestone carries the same player count, so any of them would do.
  int n = s.milestones[1].players;
  struct Line {
    std::string text;
    bool kept;
  };
  char first[96], second[96];
  std::snprintf(first, sizeof first, "first evolution in 15 min for most: %d/%d", s.firstEvolutionInTime, n);
  std::snprintf(second, sizeof second, "second slot on day 1 for most: %d/%d", s.milestones[1].reachedOnFirstDay, n);
  Line lines[] = {{first, RunSummary::Most(s.firstEvolutionInTime, n)}, {second, RunSummary::Most(s.milestones[1].reachedOnFirstDay, n)}};
  double y = b.y + 80;
  for (const Line& l : lines) {
    p.Dot(b.x + 36, y - 6, 10, l.kept ? Color::Hex(0x51CF66) : pal::kClose, pal::kWhite);
    p.Text(l.text, b.x + 56, y, 17, false, pal::kText);
    p.Text(l.kept ? "kept" : "broken", b.x + b.w - 24, y, 17, true, l.kept ? Color::Hex(0x2F9E44) : pal::kClose,
           Align::Right);
    y += 34;
  }
  if (s.failedPlayers) {
    char t[64];
    std::snprintf(t, sizeof t, "%d players stopped early", s.failedPlayers);
    p.Text(t, b.x + 24, y + 4, 16, true, pal::kClose);
  }
}

// DrawCompare cuts this text at the two spaces before the dot, so a change to that separator has
// to be made there too.
std::string Subtitle(const RunSummary& s) {
  char t[256];
  std::snprintf(t, sizeof t, "%d players x %d %s, %d sessions a day of %g min, seed %llu  ·  line: median, band: 10-90 %%",
                s.info.players, s.info.days, s.info.days == 1 ? "day" : "days", s.info.sessionsPerDay, s.info.sessionMinutes,
                s.info.seed);
  return t;
}

// Takes over the surface and the context and releases both whether or not the write succeeds, so
// callers must not touch them afterwards. A surface that could not be created also shows up here,
// through the status of the write.
bool Finish(cairo_surface_t* surface, cairo_t* cr, const std::string& file, std::string* error) {
  cairo_destroy(cr);
  cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    if (error) *error = "cannot write " + file + ": " + cairo_status_to_string(status);
    return false;
  }
  return true;
}
}  // namespace

bool RunChart::Draw(const RunSummary& s, const std::string& file, std::string* error) {
  const int W = 1600, H = 1170;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(surface);
  ChartPainter p(cr);
  p.Sky(W, H);
  p.Text("Fuzzlet balance: " + s.info.label, 40, 62, 36, true, pal::kText);
  p.Text(Subtitle(s), 40, 98, 19, false, pal::kText);
  double xMax = LastMinute(s);
  // The scale comes from the 90 % values, the highest thing drawn. Rows are 246 apart and 232
  // high, leaving 14 between panels, and the third ends 14 above the milestones at 862.
  for (int i = 0; i < 3; ++i)
    SeriesPanel(p, {40, 124 + 246.0 * i, 1020, 232}, s, kSeries[i], MaxOf((s.*kSeries[i].band).p90), xMax, nullptr);
  MilestonePanel(p, {40, 862, 1020, 268}, s, xMax);
  // The spending lists are sorted largest first, so the front item is the maximum.
  double gMax = s.goldSpent.empty() ? 1 : s.goldSpent.front().second;
  double dMax = s.diamondsSpent.empty() ? 1 : s.diamondsSpent.front().second;
  SpendingPanel(p, {1080, 124, 480, 370}, "Where the gold goes", s.goldSpent, pal::kGold, gMax);
  SpendingPanel(p, {1080, 510, 480, 370}, "Where the diamonds go", s.diamondsSpent, pal::kDiamond, dMax);
  PromisePanel(p, {1080, 896, 480, 234}, s);
  return Finish(surface, cr, file, error);
}

bool RunChart::DrawCompare(const RunSummary& a, const RunSummary& b, const std::string& file, std::string* error) {
  const int W = 2000, H = 1530;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
  cairo_t* cr = cairo_create(surface);
  ChartPainter p(cr);
  p.Sky(W, H);
  p.Text("Fuzzlet balance: " + a.info.label + "  vs  " + b.info.label, 40, 62, 36, true, pal::kText);
  p.Text("the same scales on both sides; dashed: the other run's median", 40, 98, 19, false, pal::kText);
  double xMax = std::max(LastMinute(a), LastMinute(b));
  double yMax[3];
  // Worked out over both runs before any panel is drawn: with peaks of 400 and 900, both sides use
  // 900.
  for (int i = 0; i < 3; ++i) yMax[i] = std::max(MaxOf((a.*kSeries[i].band).p90), MaxOf((b.*kSeries[i].band).p90));
  double gMax = 1, dMax = 1;
  for (const RunSummary* s : {&a, &b}) {
    if (!s->goldSpent.empty()) gMax = std::max(gMax, s->goldSpent.front().second);
    if (!s->diamondsSpent.empty()) dMax = std::max(dMax, s->diamondsSpent.front().second);
  }
  const RunSummary* runs[2] = {&a, &b};
  for (int c = 0; c < 2; ++c) {
    const RunSummary& s = *runs[c];
    // Columns are 940 wide and start 980 apart, at 40 and 1020.
    double x = 40 + c * 980.0, w = 940;
    p.Text(std::string(c == 0 ? "A: " : "B: ") + s.info.label, x, 150, 28, true, c == 0 ? pal::kPrimaryPressed : pal::kSecondary.Darker(0.3));
    // Drops the legend after the dot; were the separator not found, the whole text would stay.
    p.Text(Subtitle(s).substr(0, Subtitle(s).find("  ·")), x, 178, 16, false, pal::kText);
    // runs[1 - c] is the other run: B for the left column, A for the right.
    for (int i = 0; i < 3; ++i) SeriesPanel(p, {x, 196 + 236.0 * i, w, 222}, s, kSeries[i], yMax[i], xMax, runs[1 - c]);
    MilestonePanel(p, {x, 908, w, 268}, s, xMax);
    SpendingPanel(p, {x, 1192, w / 2 - 8, 300}, "Where the gold goes", s.goldSpent, pal::kGold, gMax);
    SpendingPanel(p, {x + w / 2 + 8, 1192, w / 2 - 8, 300}, "Where the diamonds go", s.diamondsSpent, pal::kDiamond, dMax);
  }
  return Finish(surface, cr, file, error);
}

}  // namespace balance
