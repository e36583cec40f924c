// Settings for the sanitizers, in the programs built with them.

#if defined(__has_feature)
#if __has_feature(address_sanitizer)

// The leak checker reads each thread's dynamic thread-local blocks as it learns them from __tls_get_addr,
// and finds where a block begins by a guess about the C library's layout. For a block that the allocator
// placed 16 bytes into a page, the guess takes the allocator's own record of the block for that layout,
// and the checker then faults on an address made of a stack number. Whether a block lands there depends on
// how many allocations came before it: the block of the compiler library that the GL driver loads did on
// some machines. The C library's loader allocates these blocks, and the checker counts all that the loader
// allocates as reachable, so turning the guess off loses no block and hides no leak.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
#endif
