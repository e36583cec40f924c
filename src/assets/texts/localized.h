#pragma once

#include <string>

#include "engine/scene/components/component.h"

// Components by which a template takes a text or a picture in the player's language.
namespace pw {

/// Gives the label on its node a game text (`id`), a cash-out text (`cashout`) or a keyed text (`key`),
/// and the font that the language needs. It acts once, when the node is first shown.
class Localized final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    int id_ = 0;
    int cashOutId_ = 0;
    std::string key_;
};

/// Gives the label on its node a game text when it starts.
class LocalizationTextById final : public Component {
public:
    void Describe(Fields& fields) override;

    int ID = 0;

private:
    void OnStart() override;
};

/// Gives the label on its node a keyed text when it starts. It knows only some keys of the phone page
/// and the failure screen; any other empties the label.
class LocalizationScripte final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string KeyStr;

private:
    void OnStart() override;
};

/// Gives the image on its node the picture "Atlas/Language/<KeyName>_<language>", if there is one.
class LocalizationImageByKey final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string KeyName;

private:
    void OnStart() override;
};

}  // namespace pw
