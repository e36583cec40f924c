#include <gmock/gmock.h>

// The server library is not instrumented, so the sanitizer sees its calls of memcmp and new but not the
// guards of its local statics, and takes their first use for a race. Our own code in its handlers is checked.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:libcpp-httplib.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
