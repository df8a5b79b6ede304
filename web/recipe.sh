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
# The optimisation of the libraries built with CMake or from our lists, after the variant's flags
# (CMake's Release values; zlib's own configure keeps the variant's).
WEB_LIBRARY_RELEASE_FLAGS="-O3 -DNDEBUG"

# Libraries compiled straight from their sources by the lists below, without their own build
# systems: each configure check is an emcc run of its own, and SDL's 257 checks and libzip's 114
# took longer than compiling the libraries. Their settings for this platform come with the sources
# (SDL's SDL_config_emscripten.h) or from us (web/libzip/). The others are built with emcmake.
WEB_DIRECT_PACKAGES=(harfbuzz libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer bullet libzip)

# A direct library's archives, one a line: the archive's name, then its sources (globs in the
# unpacked source folder, or in the build folder for what web_direct_generate makes).
web_direct_archives() {  # package variant
    case $1 in
        harfbuzz) echo "libharfbuzz.a src/harfbuzz.cc" ;;  # the library's own single-unit build
        libsdl2)
            # SDL's own parts, then the back ends SDL_config_emscripten.h names.
            local threads=generic
            [[ $2 == mt ]] && threads=pthread
            echo "libSDL2.a src/*.c src/atomic/*.c src/audio/*.c src/audio/emscripten/*.c src/audio/disk/*.c" \
                 "src/audio/dummy/*.c src/cpuinfo/*.c src/dynapi/*.c src/events/*.c src/file/*.c" \
                 "src/filesystem/emscripten/*.c src/haptic/*.c src/haptic/dummy/*.c src/hidapi/SDL_hidapi.c" \
                 "src/joystick/*.c src/joystick/emscripten/*.c src/libm/*.c src/loadso/dlopen/*.c src/locale/*.c" \
                 "src/locale/emscripten/*.c src/misc/*.c src/misc/emscripten/*.c src/power/*.c" \
                 "src/power/emscripten/*.c src/render/*.c src/render/opengles2/*.c src/render/software/*.c" \
                 "src/sensor/*.c src/sensor/dummy/*.c src/stdlib/*.c src/thread/*.c src/thread/$threads/*.c" \
                 "src/timer/*.c src/timer/unix/*.c src/video/*.c src/video/emscripten/*.c src/video/yuv2rgb/*.c" ;;
        libsdl2-image) echo "libSDL2_image.a IMG.c IMG_[a-z]*.c" ;;  # formats not defined below compile empty
        libsdl2-ttf) echo "libSDL2_ttf.a SDL_ttf.c" ;;
        libsdl2-mixer) echo "libSDL2_mixer.a src/*.c src/codecs/*.c" ;;  # likewise the decoders
        # Only the three parts the game links, each through Bullet's own single-unit file.
        bullet) printf '%s\n' "libLinearMath.a src/btLinearMathAll.cpp" \
                       "libBulletCollision.a src/btBulletCollisionAll.cpp" \
                       "libBulletDynamics.a src/btBulletDynamicsAll.cpp" ;;
        # Without the encryption, bzip2, xz and Windows parts; the error texts are made from zip.h.
        libzip) echo "libzip.a lib/zip_!(algorithm_bzip2|algorithm_xz|crypto_*|random_uwp|random_win32|source_file_win32*|source_winzip_aes_*|winzip_aes).c zip_err_str.c" ;;
    esac
}

# Sources a direct library's build makes first, into its build folder (run in its sources).
web_direct_generate() {  # package build-folder
    case $1 in
        libzip) /usr/bin/python3 "$WEB_REPO/web/libzip/error_strings.py" lib/zip.h >"$2/zip_err_str.c" ;;
    esac
}

# A direct library's compile flags beyond the variant's (folders relative to its sources).
web_direct_flags() {  # package variant
    case $1 in
        harfbuzz)
            local threads="-DHB_NO_MT"
            [[ $2 == mt ]] && threads="-DHAVE_PTHREAD"
            echo "-fno-rtti -fno-exceptions -fno-threadsafe-statics -std=c++11 -DHAVE_FREETYPE=1" \
                 "-DHAVE_FT_DONE_MM_VAR -DHAVE_FT_GET_VAR_BLEND_COORDINATES -DHAVE_FT_SET_VAR_BLEND_COORDINATES" \
                 "-DHAVE_ATEXIT -DHAVE_GETPAGESIZE -DHAVE_ISATTY -DHAVE_MMAP -DHAVE_MPROTECT -DHAVE_STDBOOL_H" \
                 "-DHAVE_SYSCONF -DHAVE_SYS_MMAN_H -DHAVE_UNISTD_H $threads -isystem $WEB_PREFIX/include/freetype2" ;;
        libsdl2)
            local threads=""
            [[ $2 == mt ]] && threads="-D_REENTRANT"
            echo "-Iinclude -idirafter src/video/khronos -fno-strict-aliasing -fvisibility=hidden $threads" ;;
        libsdl2-image) echo "-isystem $WEB_PREFIX/include/SDL2 -DLOAD_PNG -DLOAD_SVG -DSDL_IMAGE_SAVE_PNG=1 -fvisibility=hidden" ;;
        libsdl2-ttf) echo "-isystem $WEB_PREFIX/include/SDL2 -isystem $WEB_PREFIX/include/freetype2 -isystem $WEB_PREFIX/include/harfbuzz -DTTF_USE_HARFBUZZ=1 -fvisibility=hidden" ;;
        # The game's sounds are Ogg Vorbis (the decoder bundled with the library) and WAVE.
        libsdl2-mixer) echo "-Iinclude -Isrc -Isrc/codecs -isystem $WEB_PREFIX/include/SDL2 -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -fvisibility=hidden" ;;
        bullet) echo "-Isrc" ;;
        libzip) echo "-Ilib -I$WEB_REPO/web/libzip" ;;
    esac
}

# A direct library's headers, one folder a line: the folder in the prefix, the folder they are
# taken from (relative to the sources), then globs there; sub-folders are kept.
web_direct_headers() {  # package
    case $1 in
        harfbuzz) echo "include/harfbuzz src hb.h hb-*.h" ;;
        libsdl2) echo "include/SDL2 include SDL*.h begin_code.h close_code.h" ;;
        libsdl2-image) echo "include/SDL2 . SDL_image.h" ;;
        libsdl2-ttf) echo "include/SDL2 . SDL_ttf.h" ;;
        libsdl2-mixer) echo "include/SDL2 include SDL_mixer.h" ;;
        bullet) echo "include/bullet src *.h LinearMath/**/*.h BulletCollision/**/*.h BulletDynamics/**/*.h" ;;
        libzip) printf '%s\n' "include lib zip.h" "include $WEB_REPO/web/libzip zipconf.h" ;;
    esac
}

# The others' CMake options.
web_cmake_options() {
    case $1 in
        libpng1.6) echo "-DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_BUILD_ZLIB=OFF -DZLIB_ROOT=$WEB_PREFIX" ;;
        freetype) echo "-DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON" ;;
        box2d) echo "-DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF" ;;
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
