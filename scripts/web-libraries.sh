# Sourced by setup-web.sh: how each library is built for WebAssembly into $prefix, from the
# source packages whose versions setup-web.sh chose. A change here builds a new prefix.

# Unpacks package p (Debian's patches applied) and prints the directory.
unpack() {
  local p=$1 v=${version[$1]} dsc
  local upstream=${v#*:}
  dsc="$src/${p}_${upstream}.dsc"
  if [[ ! -f "$dsc" ]]; then
    # A pocket can list a version whose files it no longer serves: then the release's own.
    (cd "$src" && { apt-get "${apt_opts[@]}" -q source --download-only "$p=$v" ||
                    apt-get "${apt_opts[@]}" -q source --download-only "$p/bookworm"; }) >>"$logs/apt.log" 2>&1 ||
      { tail -n 5 "$logs/apt.log" >&2; echo "setup-web: cannot fetch the source of $p" >&2; exit 1; }
    dsc=$(ls -t "$src/${p}_"*.dsc | head -n1)
  fi
  local dir="$work/$p"
  dpkg-source --no-check -x "$dsc" "$dir" >/dev/null
  echo "$dir"
}

export CFLAGS="-O2" CXXFLAGS="-O2 -fexceptions" LDFLAGS="-fexceptions"
cmake_lib() {  # cmake_lib NAME SOURCE-DIR [cmake options...]
  local name=$1 dir=$2
  shift 2
  echo "setup-web: $name" >&2
  if ! { emcmake cmake -S "$dir" -B "$work/build-$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
           -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
           -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" &&
         cmake --build "$work/build-$name" -j "${JOBS:-$(nproc)}" &&
         cmake --install "$work/build-$name"; } >"$logs/$name.log" 2>&1; then
    tail -n 30 "$logs/$name.log" >&2
    echo "setup-web: building $name failed; the whole log is $logs/$name.log" >&2
    exit 1
  fi
}

dir=$(unpack zlib)
echo "setup-web: zlib" >&2
(cd "$dir" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j "${JOBS:-$(nproc)}" install) \
  >"$logs/zlib.log" 2>&1 || { tail -n 30 "$logs/zlib.log" >&2; exit 1; }

cmake_lib libpng "$(unpack libpng1.6)" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DZLIB_ROOT="$prefix"
# With our zlib: its own copy would clash with it at link time.
cmake_lib freetype "$(unpack freetype)" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix"
# The atlases travel as WebP (a quarter of their PNG size).
cmake_lib libwebp "$(unpack libwebp)" -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
  -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
  -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF -DWEBP_ENABLE_SIMD=OFF
cmake_lib sdl2 "$(unpack libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
cmake_lib sdl2-image "$(unpack libsdl2-image)" "${sdl[@]}" -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF \
  -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_WEBP_SHARED=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF
cmake_lib sdl2-ttf "$(unpack libsdl2-ttf)" "${sdl[@]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
  -DSDL2TTF_HARFBUZZ=OFF
cmake_lib sdl2-mixer "$(unpack libsdl2-mixer)" "${sdl[@]}" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
cmake_lib box2d "$(unpack box2d)" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF
cmake_lib fmt "$(unpack fmtlib)" -DFMT_TEST=OFF -DFMT_DOC=OFF
cmake_lib nlohmann-json "$(unpack nlohmann-json3)" -DJSON_BuildTests=OFF -DJSON_Install=ON

