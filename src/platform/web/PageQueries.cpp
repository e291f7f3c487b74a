/*
 * Lets the page's script call into the game. Three callbacks are kept on the heap, and functions
 * set on Module capture their address. Each call goes from script through an exported C function
 * to its callback, and text comes back as heap memory that the script side frees.
 */
#include "platform/web/PageQueries.h"

#include <emscripten.h>

#include <cstdlib>
#include <cstring>

#include <fmt/format.h>

namespace fz {

namespace {
struct Queries {
  PageQueries::State state;
  PageQueries::Point point;
  PageQueries::Active active;
};

// The extra byte carries the terminating zero, by which UTF8ToString finds the end. malloc pairs
// with the _free in take().
char* Copy(const std::string& s) {
  char* out = static_cast<char*>(std::malloc(s.size() + 1));
  std::memcpy(out, s.c_str(), s.size() + 1);
  return out;
}

EM_JS(void, fz_expose_queries, (void* q), {
  function take(p) { var s = UTF8ToString(p); _free(p); return s; }
  Module['fzState'] = function () { return JSON.parse(take(_fz_page_state(q))); };
  Module['fzPoint'] = function (name) {
    var n = allocateUTF8(name);
    var r = JSON.parse(take(_fz_page_point(q, n)));
    _free(n);
    return r;
  };
  Module['fzActive'] = function (name) {
    var n = allocateUTF8(name);
    var r = _fz_page_active(q, n);
    _free(n);
    return r !== 0;
  };
});
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE char* fz_page_state(void* q) { return Copy(static_cast<Queries*>(q)->state()); }

extern "C" EMSCRIPTEN_KEEPALIVE char* fz_page_point(void* q, const char* name) {
  auto p = static_cast<Queries*>(q)->point(name);
  // Without a point the reply is the JSON text null, which JSON.parse turns into a null.
  return Copy(p ? fmt::format("{{\"x\":{},\"y\":{}}}", p->x, p->y) : std::string("null"));
}

extern "C" EMSCRIPTEN_KEEPALIVE int fz_page_active(void* q, const char* name) {
  return static_cast<Queries*>(q)->active(name) ? 1 : 0;
}

void PageQueries::Install(State state, Point point, Active active) {
  fz_expose_queries(new Queries{std::move(state), std::move(point), std::move(active)});
}

}  // namespace fz
