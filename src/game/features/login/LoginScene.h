// The first scene: signing in, the compliance check, and the tips for a check that does not pass.
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/features/login/GameSDKManager.h"

namespace LUMOSDK {

class LoginScene : public Engine::Component, public IComplianceListener {
public:
    Engine::SceneObject* LoginButton = nullptr;
    Engine::SceneObject* AgeRangeRestrictTip = nullptr;
    Engine::SceneObject* NetworkOrClientError = nullptr;

    void OnLumoLoginButtonClick();
    /// Does nothing without a passed check.
    void OnEnterGame();
    void OnSwitchAccount();
    void OnSwitchAccountForRestrict();
    void OnExit();
    void OnRetryAntiaddiction();

    void HandleAntiAddictionError(int type) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    Engine::Routine Resume();
    Engine::Routine SignIn();
    Engine::Routine StartCheckCompliance();
    void SwitchLoginState(bool logged) const;

    Engine::RoutineHandle signingIn_;
    bool entering_ = false;
};

} // namespace LUMOSDK
