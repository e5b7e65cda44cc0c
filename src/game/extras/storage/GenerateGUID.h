// A lasting name for a scene object, by which a saved record could find it again.
#pragma once

#include "engine/scene/Component.h"
#include "game/services/Prelude.h"

#include <string>

namespace QEL::inline Save {

class GenerateGUID : public Component {
public:
    /// Only while a scene is being authored is a missing name made up: one made in play would differ in every run.
    enum class Mode { Playing, Authoring };

    explicit GenerateGUID(std::string guid = {}, Mode mode = Mode::Playing) : guid_(std::move(guid)), mode_(mode) {}

    const std::string& GUID() const { return guid_; }
    void SetGUID(std::string guid) { guid_ = std::move(guid); }

private:
    void OnCreate() override;

    std::string guid_;
    Mode mode_;
};

} // namespace QEL::inline Save
