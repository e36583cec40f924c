// Debian's picture decoder once more, from the same source, in place of its shared library: compiled here,
// its branches guide the fuzzer and the address sanitizer sees its reads and writes.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_SIMD
#include <stb/stb_image.h>
