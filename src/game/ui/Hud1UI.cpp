/*
 * Shows a short message in one shared panel that any code can reach through `ShowNotice`. There is
 * no queue: a second message replaces the text of the first.
 */
#include "game/ui/Hud1UI.h"

#include "game/ui/UIManager.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {

void Hud1UI::Open(std::string_view title, std::string_view desc) {
    titleText->SetText(title);
    descText->SetText(desc);
    UIBase::Open();
}

void ShowNotice(std::string_view title, std::string_view desc) {
    const UIManager* registry = UIManager::Instance();
    if (auto* notice = registry ? registry->GetUI<Hud1UI>() : nullptr; notice && notice->IsLive())
        notice->Open(title, desc);
}

Hud1UI& BuildNoticePanel(SceneObject& parent) {
    const auto window = AddWindow<Hud1UI>(parent, "notice", "", {160, 70});
    Hud1UI& notice = window.panel;
    // `AddWindow` has already made its children, so the shade must be moved to the front of the
    // list to lie behind them.
    AddShade(notice.Object()).Object().SetSiblingIndex(0);
    notice.titleText = &window.title;
    notice.descText = &AddLabel(AddInset(window.body, At(0, 0, 160, 40)), Fill(4), "", Anchor::kCenter);
    AddButton(
        window.body, At(44, 46, 72, 24), "确定", [&notice] { notice.Close(); }, ButtonStyle::Primary);
    return notice;
}

} // namespace QEL::inline UI
