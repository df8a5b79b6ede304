# Builds the dependency prefix of one variant from the unpacked Debian sources.
# Sourced by scripts/web after web/recipe.sh; needs WEB_CACHE (sources), WEB_ROOT (this recipe's
# folder) and WEB_JOBS.

# emcmake's default emulator (Node with flags it no longer takes) exits 9, which every try_run
# would report as its result.
web_emulator() {
    local emulator=$WEB_ROOT/node-emulator
    printf '#!/bin/sh\nexec node --no-experimental-fetch "$@"\n' >"$emulator"
    chmod +x "$emulator"
    echo "$emulator"
}

web_source_dir() {  # the one unpacked folder of a source package
    find "$WEB_CACHE/src/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

web_build_library() {  # package variant
    local package=$1 variant=$2 flags
    flags=$(web_variant_flags "$variant")
    local source build=$WEB_ROOT/build-$variant/$package
    source=$(web_source_dir "$package")
    rm -rf "$build" && mkdir -p "$build"
    if [[ $package == zlib ]]; then
        # The dfsg CMake build misses a file; zlib's own configure builds the static library.
        cp -a "$source/." "$build/"
        (cd "$build" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$WEB_PREFIX" &&
            emmake make -j"$WEB_JOBS" install) >"$build.log" 2>&1
        return
    fi
    # shellcheck disable=SC2046
    emcmake cmake -S "$source" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
        -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$WEB_PREFIX" -DCMAKE_PREFIX_PATH="$WEB_PREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$WEB_PREFIX" -DCMAKE_CROSSCOMPILING_EMULATOR="$WEB_EMULATOR" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
        -DCMAKE_POLICY_DEFAULT_CMP0074=NEW $(web_cmake_options "$package" "$variant") >"$build.log" 2>&1 &&
        cmake --build "$build" --parallel "$WEB_JOBS" >>"$build.log" 2>&1 &&
        cmake --install "$build" >>"$build.log" 2>&1
}

web_build_prefix() {  # variant
    local variant=$1 package
    export WEB_PREFIX=$WEB_ROOT/$variant
    export PKG_CONFIG_LIBDIR=$WEB_PREFIX/lib/pkgconfig:$WEB_PREFIX/share/pkgconfig
    [[ -f $WEB_PREFIX/.complete ]] && return 0
    rm -rf "$WEB_PREFIX" && mkdir -p "$WEB_PREFIX"
    WEB_EMULATOR=$(web_emulator)
    for package in "${WEB_SOURCE_PACKAGES[@]}"; do
        echo "scripts/web: building $package ($variant)"
        if ! web_build_library "$package" "$variant"; then
            echo "scripts/web: $package ($variant) failed; its log: $WEB_ROOT/build-$variant/$package.log" >&2
            tail -n 30 "$WEB_ROOT/build-$variant/$package.log" >&2
            return 1
        fi
    done
    touch "$WEB_PREFIX/.complete"
}
