// An older way of signing in, which only logs what the compliance check says. No scene uses it.
#pragma once

#include "engine/scene/Component.h"

#include <string>

class LumoInit : public Engine::Component {
public:
    std::string clientId, clientToken;

    void toLogin() { Start(SignIn()); }
    void loginOut();
    void startAnti() { Start(StartCheck()); }

private:
    void OnStart() override;

    static Engine::Routine SignIn();
    static Engine::Routine StartCheck();
};
