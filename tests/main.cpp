#include "game/map/LogicClasses.h"
#include "support/Environment.h"

#include <gmock/gmock.h>

// LeakSanitizer reports the GL driver's globals as leaks once its modules are unloaded, so they never are.
extern "C" int dlclose(void*) {
    return 0;
}

namespace {

/// A test that installs the whole game must not bring the buildings of a later one to life.
class ForgetLogicClasses : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { QEL::LogicClasses::Clear(); }
};

} // namespace

int main(int argc, char** argv) {
    Testing::PrepareEnvironment();
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new ForgetLogicClasses); // which it then owns
    return RUN_ALL_TESTS();
}
