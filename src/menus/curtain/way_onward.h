#pragma once

#include <string_view>

namespace pw {

/// Spends an energy, closes that home screen and hands the road to the player.
void EnterLevelFrom(std::string_view home);

/// Spends an energy, builds the next level and closes that form, which ended the last.
void EnterNextLevelFrom(std::string_view form);

/// Builds the next level and readies the car and the in-level screen for it, without a curtain or a charge.
void GoOnToNextLevel();

/// Tells the screen that follows a level of the cash that it paid, if it paid any.
void AnnounceLevelCash(float amount);

/// Asks for a rating at the one level where the game does so.
void AskForRatingIfDue();

}  // namespace pw
