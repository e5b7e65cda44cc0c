/*
 * Shows one animal's lifespan, age, yields and favourite foods as text, and its hunger and age as
 * two gauges. The builder creates the widgets and must run before the panel opens, because the
 * refresh uses them unchecked. While an animal is held, every refresh reads it afresh, so nothing
 * shown is cached here.
 */
#include "game/extras/legacy/AnimalInfoUI.h"

#include "game/ui/UiUtils.h"
#include "game/ui/Window.h"

namespace QEL::inline UI {
namespace {

// Takes lists of pointers and lists of values alike. The separator goes in only once there is
// text, so A and B give "A，B" and an empty list gives an empty string.
template <class T>
std::string GetString(const std::vector<T>& list) {
    std::string text;
    for (const T& element : list) {
        text += text.empty() ? "" : "，";
        if constexpr (std::is_pointer_v<T>)
            text += element->GetNickName();
        else
            text += element.GetNickName();
    }
    return text;
}

} // namespace

void AnimalInfoUI::Open(AnimalObject& animalObject) {
    animalObject_ = animalObject;
    UIBase::Open();
    Refresh();
}

void AnimalInfoUI::Close() {
    animalObject_ = nullptr;
    UIBase::Close();
}

void AnimalInfoUI::Refresh() {
    if (!animalObject_)
        return;
    const AnimalSO& so = animalObject_->So();
    const float life = float(so.life), age = animalObject_->Age();
    infoText->SetText(fmt::format("寿命：{}天\n年龄：{}天\n状态：健康\n产出：{}\n喜欢食物：{}",
                                  Utils::GameTimeToString(life), Utils::GameTimeToString(age),
                                  GetString(so.ripeningResource), GetString(so.likeFoods)));
    hungerScrollbar->SetValue(animalObject_->Hunger() / AnimalSO::hunger);
    // The comparison caps the gauge at 1 and also keeps a lifespan of 0 from being divided by.
    ripenScrollbar->SetValue(age < life ? age / life : 1);
}

AnimalInfoUI& BuildAnimalInfoPanel(SceneObject& parent) {
    const auto window = AddWindow<AnimalInfoUI>(parent, "animalInfo", "动物", {200, 124});
    AnimalInfoUI& panel = window.panel;
    panel.infoText = &AddLabel(window.body, At(0, 0, 200, 6 * Theme::kLine));
    AddHeading(window.body, At(0, 90, 30, Theme::kLine), "饱食");
    panel.hungerScrollbar = &AddGauge(window.body, At(32, 92, 168, 10), Theme::kFire);
    AddHeading(window.body, At(0, 108, 30, Theme::kLine), "成长");
    panel.ripenScrollbar = &AddGauge(window.body, At(32, 110, 168, 10), Theme::kGood);
    return panel;
}

} // namespace QEL::inline UI
