#include "engine/account/LocalAccountService.h"
#include "game/features/login/LoginScene.h"
#include "game/features/login/LoginScreen.h"
#include "game/features/login/LumoInit.h"
#include "support/Desk.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Testing;

namespace {

constexpr int kSettle = 8; // frames for a few requests in a row
constexpr std::string_view kLoginButton = "登录游戏";

// A base of its own, listed before Desk, so that the account service is built before the desk and
// destroyed after it.
struct Platform {
    LocalAccountService accounts{false, Compliance::kPassed};
};

struct LoginTest : testing::Test, Platform, Desk {
    void Boot(int code, bool signedIn) {
        accounts.complianceCode = code;
        stage.RegisterScene("Login", QEL::BuildLoginScene);
        stage.RegisterScene("Main", [this](SceneObject&) { ++games; });
        // The SDK is initialised and the user signed in before the scene loads, so the login scene
        // starts its check without a tap.
        if (signedIn) {
            GameSDKManager::Instance().InitSDK();
            accounts.Login({});
        }
        stage.LoadScene("Login");
        Step(kSettle);
    }

    static void Choose(std::string_view caption) {
        TapOn(caption);
        Step(kSettle);
    }

    LogCapture log;
    int games = 0;
};

TEST_F(LoginTest, ADoubleClickStartsOneGameAndLogsNoSecret) {
    Boot(Compliance::kPassed, false);
    // The position is looked up once, and both clicks are sent before any frame runs, so the
    // second cannot depend on the button still being there.
    const float2 button = Spot(*FindReachable(kLoginButton)).position;
    for (int i = 0; i < 2; ++i) {
        Send::MouseDown(button);
        Send::MouseUp(button);
    }
    Step(kSettle);
    EXPECT_EQ(games, 1);
    const Json settings = assets.ReadJson("Config/Account.json");
    // Treats each value in the account settings as secret and searches the log for it.
    for (const auto& [name, secret] : settings.Members())
        EXPECT_EQ(log.Count(secret.As<std::string>()), 0) << name;
}

TEST_F(LoginTest, BeingSignedOutInPlayLeadsBackToAFreshLogin) {
    Boot(Compliance::kPassed, true);
    for (const int code : {Compliance::kExited, Compliance::kSwitchAccount, Compliance::kWindowClosed}) {
        const int before = games;
        accounts.complianceResult.Raise(code, "");
        Step(kSettle);
        stage.Find<LUMOSDK::LoginScene>()->OnEnterGame();
        Step(kSettle);
        EXPECT_EQ(games, before) << "the old check no longer counts";
        Choose(kLoginButton);
        EXPECT_EQ(games, before + 1);
    }
    // One start comes from the boot with a signed-in user, and one from each of the three rounds.
    EXPECT_EQ(log.Count("开始游戏"), 4);
}

TEST_F(LoginTest, TheAgeTipOffersAnotherAccountOrTheWayOut) {
    Boot(Compliance::kAgeRestricted, true);
    // Switching accounts leads back to the login button. The code is unchanged, so the next login
    // brings up the same tip, this time to leave by it.
    Choose("切换账号");
    Choose(kLoginButton);
    Choose("退出游戏");
    EXPECT_TRUE(stage.quitRequested);
    EXPECT_EQ(games, 0);
}

TEST_F(LoginTest, TheNetworkTipRetries) {
    Boot(Compliance::kRequestFailed, true);
    // The code still reports a failed request, so this retry ends at the tip again; only the next
    // one, after the code changes, starts the game.
    Choose("重试");
    EXPECT_EQ(games, 0);
    accounts.complianceCode = Compliance::kPassed;
    Choose("重试");
    EXPECT_EQ(games, 1);
}

TEST_F(LoginTest, OtherCodesAndFailedLoginsAreOnlyLogged) {
    Boot(Compliance::kOutOfTime, false);
    // Empty credentials make the login itself fail. With an id and token it succeeds, and the
    // out-of-time code then ends in a log line and not in a game.
    accounts.Init({});
    Choose(kLoginButton);
    EXPECT_EQ(log.Count("用户登录取消或错误 :"), 1);
    accounts.Init({.clientId = "id", .clientToken = "token"});
    Choose(kLoginButton);
    EXPECT_EQ(log.Count("其他可选回调"), 1);
    EXPECT_EQ(games, 0);
}

TEST_F(LoginTest, TheOlderBootstrapSignsInThenChecksAndLogsTheResult) {
    auto& bootstrap = Spawn<LumoInit>();
    bootstrap.clientId = bootstrap.clientToken = "secret";
    Step();
    // The second call finds the user already signed in and adds neither a login line nor a check
    // line.
    for (int i = 0; i < 2; ++i) {
        bootstrap.toLogin();
        Step(kSettle);
    }
    EXPECT_EQ(log.Count("登录成功"), 1);
    EXPECT_EQ(log.Count("500玩家未受到限制"), 1);
    EXPECT_EQ(log.Count("secret"), 0);
}

} // namespace
