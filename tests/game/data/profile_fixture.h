/*
 * Points the global save root, preferences, clock and random seed at known values, then loads the
 * singleton player from them. Init comes last so the load starts from those settings, and TearDown
 * gives the system clock back and deletes the folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/host/prefs.h"
#include "game/core/save/des_code.h"
#include "game/core/save/file_tool.h"
#include "game/data/player_data.h"

namespace zenth {

/// A fresh save folder holding the shipped default profile, a fixed clock and a fixed seed.
class ProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps parallel runs apart; the removal below clears leftovers
    // under the same name.
    folder = std::filesystem::temp_directory_path() / ("zenth-profile-" + std::to_string(::getpid()) + "-" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    FileTool::SetRootPath(folder);
    Prefs::Load(folder / "prefs.json");
    DesCode::SetDeviceIdentifier("deadbeef0123");
    Clock::Set(DateTime{2026, 6, 10, 12, 0, 0});
    Random::Seed(7);
    PlayerData::cancelMaxVatility = false;
    player().Init();
  }
  void TearDown() override {
    Clock::UseSystemClock();
    std::filesystem::remove_all(folder);
  }
  static PlayerData& player() { return PlayerData::Instance(); }
  Path folder;
};

}  // namespace zenth
