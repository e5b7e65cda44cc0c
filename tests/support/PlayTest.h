// The fixture of the tests that play the whole game through its input.
#pragma once

#include "support/Environment.h"
#include "support/Session.h"

#include <gmock/gmock.h>

namespace Testing {

struct PlayTest : testing::Test, Session {
    using Session::Session;
};

} // namespace Testing
