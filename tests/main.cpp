#include "support/Environment.h"

#include <gmock/gmock.h>

// LeakSanitizer reports the GL driver's globals as leaks once its modules are unloaded, so they never are.
extern "C" int dlclose(void*) {
    return 0;
}

int main(int argc, char** argv) {
    Testing::PrepareEnvironment();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
