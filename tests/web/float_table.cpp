// float_table write N SEED > FILE: N doubles with the shortest digits this build gives them and
// the text the save writes for them, and texts with what this build reads from them. float_table check FILE: the same computed again,
// every difference named. The native build writes (std::to_chars, std::from_chars); the browser
// build, whose standard library lacks those, checks its own portable forms against them.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "engine/io/FloatChars.h"
#include "game/data/SaveJsonWriter.h"

namespace {

// std::bit_cast, which the browser build's standard library lacks.
template <class To, class From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

std::string Shortest(double v) {
  fz::FloatChars::Digits d = fz::FloatChars::Shortest(v);
  return std::string(d.negative ? "-" : "") + std::string(d.digits, static_cast<size_t>(d.count)) + "e" +
         std::to_string(d.exponent);
}

std::string Read(const std::string& t) {
  double v = -7;
  auto r = fz::FloatChars::Read(t.data(), t.data() + t.size(), v);
  // By name: the numbers of the error codes differ between C libraries.
  const char* ec = r.ec == std::errc() ? "ok" : r.ec == std::errc::result_out_of_range ? "range"
                   : r.ec == std::errc::invalid_argument                           ? "invalid"
                                                                                    : "other";
  char out[64];
  std::snprintf(out, sizeof out, "%s %d %016" PRIx64, ec, static_cast<int>(r.ptr - t.data()),
                std::isnan(v) ? UINT64_C(0x7ff8000000000000) : BitCast<uint64_t>(v));
  return out;
}

double Draw(std::mt19937_64& rng) {
  switch (rng() % 4) {
    case 0: return BitCast<double>(rng());
    case 1: return static_cast<double>(BitCast<float>(static_cast<uint32_t>(rng())));
    case 2: return std::ldexp(1.0, static_cast<int>(rng() % 2098) - 1074) * ((rng() & 1) ? 1 : -1);
    default: return static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000) / 1000.0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
    long n = std::atol(argv[2]);
    std::mt19937_64 rng(std::strtoull(argv[3], nullptr, 10));
    for (long i = 0; i < n; ++i) {
      double v = Draw(rng);
      if (!std::isfinite(v)) continue;
      std::printf("S %016" PRIx64 " %s\n", BitCast<uint64_t>(v), Shortest(v).c_str());
      std::printf("W %016" PRIx64 " %s\n", BitCast<uint64_t>(v), fz::SaveJsonWriter::FloatText(v).c_str());
      if (i % 8 == 0) {
        char text[40];
        std::snprintf(text, sizeof text, "%.*g", static_cast<int>(rng() % 20) + 1, v);
        std::printf("R %s %s\n", text, Read(text).c_str());
      }
    }
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "check") == 0) {
    std::ifstream in(argv[2]);
    std::string line;
    long checked = 0, wrong = 0;
    while (std::getline(in, line)) {
      std::istringstream f(line);
      std::string kind, a, want;
      f >> kind >> a;
      std::getline(f >> std::ws, want);
      std::string got;
      double v = BitCast<double>(std::strtoull(a.c_str(), nullptr, 16));
      if (kind == "S") got = Shortest(v);
      else if (kind == "W") got = fz::SaveJsonWriter::FloatText(v);
      else got = Read(a);
      ++checked;
      if (got != want && ++wrong <= 20) std::printf("%s %s: %s, the native build gives %s\n", kind.c_str(), a.c_str(), got.c_str(), want.c_str());
    }
    std::printf("float table: %ld values checked, %ld differ\n", checked, wrong);
    return checked > 0 && wrong == 0 ? 0 : 1;
  }
  std::fprintf(stderr, "usage: float_table write N SEED | float_table check FILE\n");
  return 2;
}
