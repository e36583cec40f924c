/*
 * Gives names to template paths and picture folders as compile-time views of string literals,
 * which can be copied and kept without owning anything. Most entries are complete paths to one
 * template, while the last three are prefixes to be completed with a picture's name. No entry has
 * a file extension. Being inline, each constant is a single object however many source files
 * include it.
 */
#pragma once

#include <string_view>

/// Paths of templates and pictures that the game does not ship.
namespace pw::ResPathDefine {

// A bare name, unlike the entries below, which start from a folder.
inline constexpr std::string_view Loading = "loading";
inline constexpr std::string_view UIRoot = "Prefabs/UI/UIRoot";
inline constexpr std::string_view UIScrollGroupItem = "Prefabs/UIPrefabs/Modules/Base/UIScrollGroupItem";
inline constexpr std::string_view LoadingUIPanel = "Prefabs/UIPrefabs/Modules/LoadingUIPanel/LoadingUIPanel";
inline constexpr std::string_view MatchTypeUIPanel =
    "Prefabs/UIPrefabs/Modules/LoadingUIPanel/MatchTypeUIPanel";
inline constexpr std::string_view MatchingUIPanel =
    "Prefabs/UIPrefabs/Modules/LoadingUIPanel/MatchingUIPanel";
inline constexpr std::string_view RegisterUIPanel =
    "Prefabs/UIPrefabs/Modules/LoadingUIPanel/RegisterUIPanel";
inline constexpr std::string_view CreateUserPanel =
    "Prefabs/UIPrefabs/Modules/CreateUserPanel/CreateUserPanel";
inline constexpr std::string_view MainUIPanel = "Prefabs/UIPrefabs/Modules/MainUIPanel/MainUIPanel";
inline constexpr std::string_view GameMenuUIPanel = "Prefabs/UIPrefabs/Modules/MainUIPanel/GameMenuUIPanel";
inline constexpr std::string_view HeroControlPanel =
    "Prefabs/UIPrefabs/Modules/HeroControlPanel/HeroControlPanel";
// The template's own name differs from its folder's, so the path cannot be derived from the module
// name.
inline constexpr std::string_view HeroDisplayPrefab =
    "Prefabs/UIPrefabs/Modules/HeroDisplay/HeroDisplayGameObject";
inline constexpr std::string_view HeroSelectUIPanel =
    "Prefabs/UIPrefabs/Modules/HeroSelectUIPanel/HeroSelectUIPanel";
inline constexpr std::string_view HeroCollectUIPanel =
    "Prefabs/UIPrefabs/Modules/HeroCollectUIPanel/HeroCollectUIPanel";
// Shares the folder of HeroCollectUIPanel instead of having its own.
inline constexpr std::string_view HeroDetailUIPanel =
    "Prefabs/UIPrefabs/Modules/HeroCollectUIPanel/HeroDetailUIPanel";
inline constexpr std::string_view BattleSettlementUIPanel =
    "Prefabs/UIPrefabs/Modules/BattleSettlementUIPanel/BattleSettlementUIPanel";
inline constexpr std::string_view MallUIPanel = "Prefabs/UIPrefabs/Modules/MallUIPanel/MallUIPanel";
inline constexpr std::string_view HeroHPBar = "Prefabs/UIPrefabs/Modules/HeroHPBar/HeroHPBar";
inline constexpr std::string_view GameTipsUIPanel = "Prefabs/UIPrefabs/Modules/Base/GameTipsUIPanel";
inline constexpr std::string_view AlertUIPanel = "Prefabs/UIPrefabs/Modules/Base/AlertUIPanel";
// This prefix and the two below end in a slash, so a name can be appended directly.
inline constexpr std::string_view SkillIconPath = "Textures/UITexture/Battle/Skill/";
inline constexpr std::string_view HeroHeadTexture = "Textures/UITextures/RoleHead/";
inline constexpr std::string_view MallItemTexture = "Textures/UITextures/MallUIPanel/";

}  // namespace pw::ResPathDefine
