/*
 * Signs a player in through AccountService and reports each outcome to the log. OnStart sets the
 * service up, listens for compliance results and pauses the game if there is one. SignIn and
 * StartCheck are routines that wait for an account reply before they go on. The result of a check
 * does not come back to them: it arrives later, through complianceResult, at LogResult.
 */
#include "game/features/login/LumoInit.h"

#include "engine/core/Log.h"
#include "game/features/login/GameSDKManager.h"
#include "game/shell/GameManager.h"

using namespace Engine;

namespace {

constexpr std::pair<int, std::string_view> kMeanings[] = {
    {Compliance::kPassed, "玩家未受到限制，正常进入游戏"},
    {Compliance::kExited, "退出防沉迷认证及检查，当开发者调用 Exit 接口时或用户认证信息无效时触发，游戏应返回到登录页"},
    {Compliance::kSwitchAccount, "用户点击切换账号，游戏应返回到登录页"},
    {Compliance::kOutOfHours, "用户当前时间无法进行游戏，此时用户只能退出游戏或切换账号"},
    {Compliance::kOutOfTime, "用户无可玩时长，此时用户只能退出游戏或切换账号"},
    {Compliance::kAgeRestricted, "当前用户因触发应用设置的年龄限制无法进入游戏"},
    {Compliance::kRequestFailed, "数据请求失败，游戏需检查当前设置的应用信息是否正确及判断当前网络连接是否正常"},
    {Compliance::kWindowClosed, "实名过程中点击了关闭实名窗，游戏可重新开始防沉迷认证"}};

void LogResult(int code, const std::string&) {
    // A code that is not in kMeanings matches no row, so nothing is logged for it.
    for (const auto& [known, meaning] : kMeanings)
        if (code == known)
            Log::Info("{}{}", code, meaning);
}

} // namespace

void LumoInit::OnStart() {
    AccountService::Get().Init({.clientId = clientId,
                                .clientToken = clientToken,
                                .logging = true,
                                .region = "CN",
                                .language = "zh-Hans",
                                .showsSwitchAccount = true,
                                .usesAgeRanges = true});
    Listen(AccountService::Get().complianceResult, LogResult);
    if (auto* game = QEL::GameManager::Instance())
        game->Pause();
}

void LumoInit::loginOut() {
    AccountService::Get().Logout();
}

// An account that is already signed in goes straight on to StartCheck; a new login ends with the
// account being logged.
Routine LumoInit::SignIn() {
    AccountRequest request = AccountService::Get().CurrentAccount();
    co_await Answered(request);
    if (request->account) {
        Log::Info("当前已登录，可以进入游戏！");
        co_await StartCheck();
        co_return;
    }

    Log::Info("当前未登录，接下来开始登录。。。");
    request = AccountService::Get().Login(GameSDKManager::kLoginScopes);
    co_await Answered(request);
    if (request->status != AccountReply::Status::Done) {
        Log::Info("{}", request->status == AccountReply::Status::Cancelled ? "登录取消。。。" : "登录失败。。。");
        co_return;
    }

    // The login reply is read only for its status; the account comes from this second query.
    request = AccountService::Get().CurrentAccount();
    co_await Answered(request);
    if (const auto& account = request->account)
        Log::Info("登录成功，当前账户的信息：{} ({})", account->name, account->unionId);
}

// Asks for the account itself, so startAnti() needs no earlier SignIn. Without an account no check
// is started.
Routine LumoInit::StartCheck() {
    const AccountRequest request = AccountService::Get().CurrentAccount();
    co_await Answered(request);
    if (const auto& account = request->account)
        AccountService::Get().StartCompliance(account->unionId);
}
