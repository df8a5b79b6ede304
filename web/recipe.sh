# The browser build's recipe: every flag of the dependency prefix and of the game in one place.
# Sourced by scripts/web. The libraries' part (packages, variants and their flags, with the build
# steps and the compiler's version) names the cache folder, so a change there builds the prefix
# anew; the game's flags at the end do not.

# Debian source packages of the libraries the game links.
WEB_SOURCE_PACKAGES=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer
                     box2d bullet libzip fmtlib nlohmann-json3)

# Two builds of everything: "mt" with threads for a cross-origin isolated page, "st" for a page
# served without the isolation headers (no SharedArrayBuffer there).
WEB_VARIANTS=(mt st)
web_variant_flags() {  # compile and link flags shared by every library of a variant
    local flags="-O2 -fexceptions -sUSE_SDL=0"
    [[ $1 == mt ]] && flags+=" -pthread"
    echo "$flags"
}

# Per library: its folder prefix in the unpacked sources and its CMake options.
web_cmake_options() {
    case $1 in
        libpng1.6) echo "-DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT=$WEB_PREFIX" ;;
        freetype) echo "-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON" ;;
        harfbuzz) echo "-DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF" ;;
        libsdl2) echo "-DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF -DSDL_PTHREADS=$([[ $2 == mt ]] && echo ON || echo OFF) -DSDL_THREADS=$([[ $2 == mt ]] && echo ON || echo OFF)" ;;
        libsdl2-image) echo "-DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF" ;;
        libsdl2-ttf) echo "-DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF" ;;
        libsdl2-mixer) echo "-DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON" ;;
        box2d) echo "-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF" ;;
        bullet) echo "-DINSTALL_LIBS=ON -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF" ;;
        libzip) echo "-DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF" ;;
        fmtlib) echo "-DFMT_DOC=OFF -DFMT_TEST=OFF" ;;
        nlohmann-json3) echo "-DJSON_BuildTests=OFF" ;;
    esac
}

# The game's link flags beyond the variant's (the libraries themselves are linked by path:
# a -lSDL2_mixer would quietly pick emscripten's downloading port). SDL's audio calls two
# functions of emscripten's library from inline script, which the linker cannot see: they are
# named in web/library-functions.txt (WEB_REPO: the repository, set by scripts/web).
WEB_GAME_LINK_FLAGS="-sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728 -lidbfs.js \
-sMINIFY_HTML=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=['callMain'] \
-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@$WEB_REPO/web/library-functions.txt"
WEB_GAME_MT_LINK_FLAGS="-sPTHREAD_POOL_SIZE=4"
