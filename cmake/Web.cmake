# The browser build (emcmake, from scripts/web). Libraries come from the prefix scripts/web builds
# from Debian's sources (LUMBRA_WEB_PREFIX) and are linked by path: a -lSDL2_mixer would pick
# emscripten's own port, which downloads. The compile and link flags come from web/recipe.sh
# through LUMBRA_WEB_FLAGS and LUMBRA_WEB_LINK_FLAGS.

if(NOT LUMBRA_WEB_PREFIX)
    message(FATAL_ERROR "The browser build needs LUMBRA_WEB_PREFIX (scripts/web sets it)")
endif()
# The flags are single words; their quotes belong to emscripten's lists (-sX=['a','b']).
string(REGEX REPLACE " +" ";" LUMBRA_WEB_FLAGS_LIST "${LUMBRA_WEB_FLAGS}")
string(REGEX REPLACE " +" ";" LUMBRA_WEB_LINK_FLAGS_LIST "${LUMBRA_WEB_LINK_FLAGS}")
add_compile_options(${LUMBRA_WEB_FLAGS_LIST})
add_link_options(${LUMBRA_WEB_FLAGS_LIST})

# Sources under a browser/ folder replace these desktop back ends.
string(CONCAT LUMBRA_WEB_REPLACED "/web/internal/CurlWebBackend\\.cpp$|/net/SocketIo\\.cpp$"
       "|/audio/internal/AlsaSoundServerLog\\.cpp$|/video/internal/FfmpegVideoModule\\.cpp$")

# The engine's back-end libraries, in link order (a library before what it needs).
function(lumbra_web_backends target)
    set(lib ${LUMBRA_WEB_PREFIX}/lib)
    target_include_directories(${target} SYSTEM PRIVATE ${LUMBRA_WEB_PREFIX}/include
                               ${LUMBRA_WEB_PREFIX}/include/SDL2 ${LUMBRA_WEB_PREFIX}/include/bullet)
    target_link_libraries(${target} PRIVATE
        ${lib}/libSDL2_image.a ${lib}/libSDL2_ttf.a ${lib}/libSDL2_mixer.a ${lib}/libSDL2.a
        ${lib}/libharfbuzz.a ${lib}/libfreetype.a ${lib}/libpng16.a
        ${lib}/libbox2d.a ${lib}/libBulletDynamics.a ${lib}/libBulletCollision.a ${lib}/libLinearMath.a
        ${lib}/libzip.a ${lib}/libz.a)
    # No loadable modules in the browser (videos play through the page's own video element).
    target_compile_definitions(${target} PRIVATE LUMBRA_MODULE_DIR="/lib/lumbra")
endfunction()

# The game's page-side link: the page's loader (web/) brings the assets and the profile folder.
function(lumbra_web_app target)
    target_link_options(${target} PRIVATE ${LUMBRA_WEB_LINK_FLAGS_LIST})
endfunction()
