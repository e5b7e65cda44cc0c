// Lines that a character could say, the conditions for saying them, and the player's answers.
#pragma once

#include "game/items/ItemSO.h"
#include "game/items/Records.h"

// Not inline like the other areas: the namespace and its class would compete for the name.
namespace QEL::Dialogue {

class DialogueCondition {
public:
    virtual ~DialogueCondition() = default;

    virtual bool Check() const { return true; }

protected:
    DialogueCondition() = default;
};

class Dialogue {
public:
    Dialogue() = default;
    Dialogue(int id, std::string text, std::unique_ptr<DialogueCondition> condition = {})
        : id_(id), text_(std::move(text)), condition_(std::move(condition)) {}

    /// Conditions are code, so a line from a file has none.
    void Read(const Json& json) {
        json.Read("id", id_);
        text_ = json["text"].As<std::string>();
    }

    int Id() const { return id_; }
    const std::string& Text() const { return text_; }
    const DialogueCondition* Condition() const { return condition_.get(); }

    bool CanTrigger() const { return !condition_ || condition_->Check(); }

private:
    int id_ = 0;
    std::string text_;
    std::unique_ptr<DialogueCondition> condition_;
};

struct DialogueAnswer {
    ButtonConfig config{"关闭", {}};

    bool OnClick() const { return true; }
};

} // namespace QEL::Dialogue

namespace QEL::inline Definitions {

class DialogueSO : public Definition {
public:
    void Read(const Json& json) override { ReadRecords(json, "dialogues", dialogues_); }

    const std::vector<Dialogue::Dialogue>& Dialogues() const { return dialogues_; }

private:
    std::vector<Dialogue::Dialogue> dialogues_;
};

} // namespace QEL::inline Definitions
