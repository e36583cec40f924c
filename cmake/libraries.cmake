find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# What every layer may use.
pkg_check_modules(Common REQUIRED IMPORTED_TARGET fmt)

# What only the engine may use.
pkg_check_modules(Machine REQUIRED IMPORTED_TARGET
    sdl2 SDL2_mixer egl glesv2 freetype2 raqm fontconfig pugixml sqlite3 libcurl cpp-httplib libcrypto libzip zlib
    icu-uc icu-i18n imgui stb libpng libjpeg)
# One of them asks for a feature level that clashes with the precompiled headers.
set_property(TARGET PkgConfig::Machine PROPERTY INTERFACE_COMPILE_OPTIONS
    -DCPPHTTPLIB_OPENSSL_SUPPORT -DCPPHTTPLIB_ZLIB_SUPPORT -DCPPHTTPLIB_BROTLI_SUPPORT)

pkg_check_modules(Protobuf REQUIRED IMPORTED_TARGET protobuf-lite)
