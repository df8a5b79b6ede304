# Builds the dependency prefix of one variant from the unpacked Debian sources.
# Sourced by scripts/web after web/recipe.sh; needs WEB_CACHE (sources), WEB_ROOT (this recipe's
# folder) and WEB_JOBS.
shopt -s extglob globstar  # the recipe's source lists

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
    if [[ " ${WEB_DIRECT_PACKAGES[*]} " == *" $package "* ]]; then
        web_compile_library "$package" "$variant" "$source" "$build" >"$build.log" 2>&1
        return
    fi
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
        -DCMAKE_C_FLAGS_RELEASE="$WEB_LIBRARY_RELEASE_FLAGS" -DCMAKE_CXX_FLAGS_RELEASE="$WEB_LIBRARY_RELEASE_FLAGS" \
        -DCMAKE_POLICY_DEFAULT_CMP0074=NEW $(web_cmake_options "$package" "$variant") >"$build.log" 2>&1 &&
        cmake --build "$build" --parallel "$WEB_JOBS" >>"$build.log" 2>&1 &&
        cmake --install "$build" >>"$build.log" 2>&1
}

web_expand() {  # folder glob...: the files the globs match there, relative to it, one a line
    (cd "$1" && shift && for glob in "$@"; do
        eval "for file in $glob; do [[ -f \$file ]] && printf '%s\n' \"\$file\"; done"
    done) || true
}

# A library of WEB_DIRECT_PACKAGES: its objects compiled by one ninja file (every source of every
# archive at once), its archives, its headers copied into the prefix.
web_compile_library() {  # package variant source build
    local package=$1 variant=$2 source=$3 build=$4 flags archive sources glob found file object objects
    flags="$(web_variant_flags "$variant") $WEB_LIBRARY_RELEASE_FLAGS -isystem $WEB_PREFIX/include"
    flags+=" $(web_direct_flags "$package" "$variant")"
    (cd "$source" && web_direct_generate "$package" "$build") || return 1
    {
        printf 'rule cc\n  command = cd %s && emcc %s -w -c $in -o $out\n' "$source" "$flags"
        printf 'rule ar\n  command = rm -f $out && emar rcs $out $in\n'
        while read -r archive sources; do
            objects=()
            read -ra sources <<<"$sources"
            for glob in "${sources[@]}"; do
                found=$(web_expand "$source" "$glob")
                [[ -n $found ]] || found=$(web_expand "$build" "$glob" | sed "s|^|$build/|")
                [[ -n $found ]] || { echo "scripts/web: $package: $glob matches no source" >&2; return 1; }
                while read -r file; do
                    object=$build/objects/${file#"$build"/}.o
                    [[ $file == /* ]] || file=$source/$file
                    printf 'build %s: cc %s\n' "$object" "$file"
                    objects+=("$object")
                done <<<"$found"
            done
            printf 'build %s: ar %s\n' "$WEB_PREFIX/lib/$archive" "${objects[*]}"
        done < <(web_direct_archives "$package" "$variant")
    } >"$build/build.ninja" || return 1
    mkdir -p "$WEB_PREFIX/lib"
    ninja -C "$build" -j "$WEB_JOBS" || return 1
    local into from globs
    while read -r into from globs; do
        [[ $from == /* ]] || from=$source/$from
        read -ra globs <<<"$globs"
        mkdir -p "$WEB_PREFIX/$into"
        web_expand "$from" "${globs[@]}" | (cd "$from" && xargs cp --parents -t "$WEB_PREFIX/$into") || return 1
    done < <(web_direct_headers "$package")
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
