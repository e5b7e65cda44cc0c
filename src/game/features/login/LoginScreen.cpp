#include "game/features/login/LoginScreen.h"

#include "engine/canvas/Canvas.h"
#include "engine/gfx/Camera.h"
#include "game/features/login/LoginScene.h"
#include "game/ui/Window.h"

namespace QEL {
namespace {

using LUMOSDK::LoginScene;

/// The painting is cropped, never shrunk; only a canvas that is larger than it stretches it.
class Backdrop : public Picture {
public:
    explicit Backdrop(const Sprite& painting) : Picture(Pinned(Anchor::kCenter, painting.rect.size), &painting) {}

private:
    void OnLateFrame() override {
        const float2 cover = Canvas::AreaOf(*Object().Parent()).size / sprite->rect.size;
        Object().scale = float3(std::max({cover.x, cover.y, 1.0f}));
    }
};

/// Hidden at first. Besides its one way on, every tip offers to quit.
SceneObject& AddTip(SceneObject& screen, LoginScene& login, const std::string& title, std::string text,
                    const std::string& caption, Command action) {
    SceneObject& tip = AddArea(screen, Fill(), title);
    tip.SetActive(false);
    AddShade(tip);
    SceneObject& body = AddFrame(tip, title, {220, 88}).body;
    AddLabel(AddInset(body, At(0, 0, 220, 56)), Fill(6), std::move(text), Anchor::kCenter).style.lineGap = 3;
    AddButton(body, At(10, 63, 92, 24), caption, std::move(action), ButtonStyle::Primary);
    AddButton(body, At(118, 63, 92, 24), "退出游戏", [&login] { login.OnExit(); });
    return tip;
}

} // namespace

void BuildLoginScene(SceneObject& root) {
    root.AddChild("camera", {0, 0, -10}).Add<Camera>();
    LoginScene& login = root.Add<LoginScene>();

    SceneObject& backdrop = root.AddChild("backdrop");
    backdrop.Add<Canvas>(Canvas::Space::Screen, -1);
    backdrop.AddChild("painting").Add<Backdrop>(LoadSprite("Sprite/Login.png"));

    SceneObject& screen = AddCanvas(root, "login");
    const auto signIn = [&login] { login.OnLumoLoginButtonClick(); };
    Button& button =
        AddButton(screen, Pinned(Anchor::kCenter, {128, 32}, {0, -134}), "登录游戏", signIn, ButtonStyle::Primary);
    CaptionOf(button).style.size = 16;
    login.LoginButton = &button.Object();
    login.LoginButton->SetActive(false); // until it is known that nobody is signed in

    login.AgeRangeRestrictTip =
        &AddTip(screen, login, "年龄限制", "很抱歉，当前账号未达到适龄要求，\n暂时无法进入游戏。", "切换账号",
                [&login] { login.OnSwitchAccountForRestrict(); });
    login.NetworkOrClientError =
        &AddTip(screen, login, "连接失败", "无法完成账号验证，\n请检查网络连接后重试。", "重试", [&login] {
            login.NetworkOrClientError->SetActive(false); // it comes back if this attempt fails too
            login.OnRetryAntiaddiction();
        });
}

} // namespace QEL
