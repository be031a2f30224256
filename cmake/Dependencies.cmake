# The libraries that packages.txt installs.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(Machine REQUIRED IMPORTED_TARGET
                  sdl2 vorbisfile SDL2_image libpng glesv2 egl freetype2 icu-uc icu-i18n libcurl openssl sqlite3
                  tomlplusplus)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
