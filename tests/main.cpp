#include "support/Environment.h"

#include <gmock/gmock.h>

// LeakSanitizer reports the GL driver's globals as leaks once its modules are unloaded, so they never are.
extern "C" int dlclose(void*) {
    return 0;
}

#ifdef __SANITIZE_ADDRESS__
// This runtime misreads the dynamic thread-local blocks of the driver's modules on Debian 12's C library, and
// LeakSanitizer then scans a wild range at exit and crashes. Ours are static thread-locals, which it still scans.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    Testing::PrepareEnvironment();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
