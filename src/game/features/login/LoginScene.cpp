/*
 * Leads the player from the login screen to the main scene. On start it looks for a stored
 * account; with one, or after a sign-in, it asks for the compliance check. The result comes back
 * through `HandleAntiAddictionError`, which enters the game or shows a notice. The coroutines wait
 * for the account service's answers, so the order of steps within each one matters.
 */
#include "game/features/login/LoginScene.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

using namespace Engine;

namespace LUMOSDK {

void LoginScene::OnStart() {
    GameSDKManager::Instance().InitSDK();
    // Registered before `Resume` can start a check, so that its result finds a listener.
    GameSDKManager::Instance().RegisterListener(*this);
    Start(Resume());
}

void LoginScene::OnDestroy() {
    // The manager outlives this scene and would otherwise keep a pointer to it.
    GameSDKManager::Instance().UnRegisterListener(*this);
}

void LoginScene::OnLumoLoginButtonClick() {
    // Further clicks start nothing while a sign-in is under way.
    if (!signingIn_)
        signingIn_ = Start(SignIn());
}

void LoginScene::OnEnterGame() {
    // `entering_` is set only once the check has passed, so an early call does not use up the one
    // load of the scene that is allowed.
    if (GameSDKManager::Instance().HasCheckedCompliance() && !std::exchange(entering_, true))
        Stage::Get().LoadScene("Main");
}

void LoginScene::OnSwitchAccount() {
    GameSDKManager::Instance().Logout();
    AccountService::Get().ExitCompliance();
    SwitchLoginState(false);
}

void LoginScene::OnSwitchAccountForRestrict() {
    OnSwitchAccount();
    AgeRangeRestrictTip->SetActive(false);
}

void LoginScene::OnExit() {
    Stage::Get().quitRequested = true;
}

void LoginScene::OnRetryAntiaddiction() {
    // Starts from the current account again, so a retry also notices when there is no longer one.
    Start(StartCheckCompliance());
}

void LoginScene::HandleAntiAddictionError(int type) {
    switch (type) {
    case GameSDKManager::EVENT_TYPE_AGE_RESTRICT:
        return AgeRangeRestrictTip->SetActive(true);
    case GameSDKManager::EVENT_TYPE_NETWORK_ERROR:
        return NetworkOrClientError->SetActive(true);
    case GameSDKManager::EVENT_TYPE_HAS_COMPLIANCE:
        Log::Info("验证通过");
        return OnEnterGame();
    default:
        return;
    }
}

Routine LoginScene::Resume() {
    const AccountRequest request = AccountService::Get().CurrentAccount();
    co_await Answered(request);
    if (request->status != AccountReply::Status::Done)
        Log::Info("本地无有效用户信息");
    SwitchLoginState(request->account.has_value());
    // The manager keeps its result across scene loads, so a check that was already passed is not
    // repeated.
    if (request->account && !GameSDKManager::Instance().HasCheckedCompliance())
        co_await StartCheckCompliance();
}

Routine LoginScene::SignIn() {
    const AccountRequest request = AccountService::Get().Login(GameSDKManager::kLoginScopes);
    co_await Answered(request);
    if (request->status != AccountReply::Status::Done) {
        Log::Info("用户登录取消或错误 :{}", request->error);
        // After a cancelled or failed sign-in the login state is left alone, and the player can
        // try again.
        co_return;
    }
    SwitchLoginState(true);
    co_await StartCheckCompliance();
}

Routine LoginScene::StartCheckCompliance() {
    const AccountRequest request = AccountService::Get().CurrentAccount();
    co_await Answered(request);
    if (request->status != AccountReply::Status::Done)
        Log::Info("获取 account 信息出现异常：{}", request->error);
    // The account decides, not the status: without one, the manager is logged out and the login
    // button returns.
    if (const auto& account = request->account) {
        GameSDKManager::Instance().StartCheckCompliance(account->unionId);
    } else {
        GameSDKManager::Instance().Logout();
        SwitchLoginState(false);
    }
}

void LoginScene::SwitchLoginState(bool logged) const {
    LoginButton->SetActive(!logged);
}

} // namespace LUMOSDK
