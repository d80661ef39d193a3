/*
 * Checks the save layer from the cipher up to the files that hold settings and key-value data. The
 * DesCode tests compare encryption with the openssl command in both directions, using one fixed
 * password. The SaveFolder tests give each case its own directory, which FileTool and Prefs are
 * pointed at before anything is read. From there they follow how the password and root folder are
 * remembered, and how absent, malformed or out-of-range content turns into defaults.
 */
#include "game/core/save/des_code.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/log.h"
#include "engine/host/device.h"
#include "engine/host/prefs.h"
#include "game/core/save/file_tool.h"
#include "game/core/save/key_value_tool_data.h"
#include "game/core/save/setting_data.h"

namespace zenth {
namespace {

// FileTool, Prefs and DesCode keep static state, so SetUp points all three at known values before
// each test. The directory name joins the process id and the test name, which keeps parallel runs
// apart, and it is removed first in case an earlier run with the same id left files behind.
class SaveFolder : public testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("zenth-save-" + std::to_string(::getpid()) + "-" +
                                                       testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    FileTool::SetRootPath(folder);
    Prefs::Load(folder / "prefs.json");
    DesCode::SetDeviceIdentifier("a1b2c3d4e5f6");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  // An absent file reads as "<missing>", so a comparison fails with a readable text instead of
  // throwing.
  std::string Read(const char* name) { return ReadFile(folder / name).value_or("<missing>"); }
  Path folder;
};

TEST(DesCode, RoundTripsAndRefusesWhatItCannotRead) {
  const std::string text = "{\"coin\":150,\"名字\":\"马雷克\"}";
  const std::optional<std::string> cipher = DesCode::EncryptDES(text, "tovrelk5");
  ASSERT_TRUE(cipher);
  EXPECT_EQ(DesCode::DecryptDES(*cipher, "tovrelk5"), text);
  // A wrong key may fail on the padding or give garbage; either result differs from the text, so
  // the test accepts both.
  EXPECT_NE(DesCode::DecryptDES(*cipher, "otherkey"), text);
  EXPECT_FALSE(DesCode::DecryptDES("not base64!", "tovrelk5"));
  // The text is 33 bytes, padded to 40 and written as 56 base64 characters. The last four carry a
  // single byte, so cutting them leaves 39 bytes, which is not a whole number of 8-byte blocks.
  EXPECT_FALSE(DesCode::DecryptDES(cipher->substr(0, cipher->size() - 4), "tovrelk5"));
  EXPECT_FALSE(DesCode::EncryptDES(text, "short"));
  // An empty text still takes one full block of padding: 8 bytes, which base64 writes as 12
  // characters.
  EXPECT_EQ(DesCode::EncryptDES("", "tovrelk5")->size(), 12u);
}

TEST(DesCode, OpensslReadsWhatItWrites) {
  const std::optional<std::string> cipher = DesCode::EncryptDES("泽恩 Zenth 150.0", "tovrelk5");
  ASSERT_TRUE(cipher);
  const Path file = std::filesystem::temp_directory_path() / ("zenth-des-" + std::to_string(::getpid()));
  // The temporary stream closes at the end of this statement, so the file is complete before
  // openssl opens it.
  std::ofstream(file) << *cipher << "\n";
  // The key is the password's bytes in hexadecimal: "tovrelk5".
  const std::string command =
      "openssl enc -d -des-cbc -provider legacy -provider default -a -A "
      "-K 746f7672656c6b35 -iv 3C9A41D70B6EF285 -in " +
      file.string() + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string plain;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) plain.append(buffer, n);
  pclose(pipe);
  std::filesystem::remove(file);
  // When openssl is absent or refuses the input, its error output is discarded and the text read
  // is empty, so the comparison fails here.
  EXPECT_EQ(plain, "泽恩 Zenth 150.0");
}

TEST(DesCode, ReadsWhatOpensslWrites) {
  const std::string text = "泽恩 Zenth 150.0, a text longer than one block";
  const Path file = std::filesystem::temp_directory_path() / ("zenth-des-plain-" + std::to_string(::getpid()));
  // No newline is added here, since openssl would encrypt it as part of the text.
  std::ofstream(file, std::ios::binary) << text;
  const std::string command =
      "openssl enc -e -des-cbc -provider legacy -provider default -a -A "
      "-K 746f7672656c6b35 -iv 3C9A41D70B6EF285 -in " +
      file.string() + " 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_TRUE(pipe);
  std::string cipher;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) cipher.append(buffer, n);
  pclose(pipe);
  std::filesystem::remove(file);
  ASSERT_FALSE(cipher.empty());
  // Equal output means that key, starting vector, padding and base64 form all agree. The text is
  // 48 bytes, so padding adds a whole block and makes 56, or 76 base64 characters. That is longer
  // than openssl's usual 64-character line, and -A keeps it on one line.
  EXPECT_EQ(cipher, DesCode::EncryptDES(text, "tovrelk5"));
  EXPECT_EQ(DesCode::DecryptDES(cipher, "tovrelk5"), text);
}

TEST(DesCode, KnowsWhenTheCipherIsMissing) {
  // A fresh process whose cryptography library finds no legacy provider.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style starts the test binary anew for the child, so the cryptography library
  // has not yet loaded its providers when the variable is set. The variable changes in the child
  // only, which is why the parent can still expect the cipher afterwards.
  EXPECT_EXIT(
      {
        setenv("OPENSSL_MODULES", "/nonexistent", 1);
        std::_Exit(DesCode::Available() ? 0 : 3);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_TRUE(DesCode::Available());
}

// The first read takes the first eight characters of the identifier and stores them under
// "KeyString". From then on the stored value wins over a changed identifier, so files already
// written stay readable; deleting the key makes a new password.
TEST_F(SaveFolder, ThePasswordIsMadeOnceFromTheDevice) {
  EXPECT_EQ(DesCode::PassWord(), "a1b2c3d4");
  DesCode::SetDeviceIdentifier("zzzzzzzzzz");
  EXPECT_EQ(DesCode::PassWord(), "a1b2c3d4");
  Prefs::DeleteKey("KeyString");
  EXPECT_EQ(DesCode::PassWord(), "zzzzzzzz");
}

TEST_F(SaveFolder, AShortDeviceIdentifierStillGivesAPasswordThatEncrypts) {
  // A stored password too short to encrypt with is made again.
  Prefs::SetString("KeyString", "abc");
  DesCode::SetDeviceIdentifier("abc");
  // The identifier is repeated until it fills eight characters: abc, abc, ab.
  EXPECT_EQ(DesCode::PassWord(), "abcabcab");
  EXPECT_EQ(Prefs::GetString("KeyString", ""), "abcabcab");
  EXPECT_TRUE(DesCode::EncryptDES("{}", DesCode::PassWord()));
  Prefs::DeleteKey("KeyString");
  DesCode::SetDeviceIdentifier("甲乙");
  // The length is counted in characters, not bytes: two characters repeated four times make eight,
  // though they take 24 bytes in UTF-8.
  EXPECT_EQ(DesCode::PassWord(), "甲乙甲乙甲乙甲乙");
  DesCode::SetDeviceIdentifier("a1b2c3d4e5f6");
}

TEST_F(SaveFolder, APhoneSavesInThePlatformsFolderOrInTheOneRemembered) {
  std::vector<std::string> lines;
  Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  const Path phone = folder / "phone";
  Device::SetPersistentDataFolder(phone);
  // The first use of a reported folder also stores it under "DataPath"; that stored value is what
  // the later steps rely on.
  EXPECT_EQ(FileTool::RootPath(), phone.string() + "/");
  EXPECT_EQ(Prefs::GetString("DataPath"), phone.string());
  // A later folder does not replace the remembered one ...
  Device::SetPersistentDataFolder(folder / "moved");
  EXPECT_EQ(FileTool::RootPath(), (folder / "moved").string() + "/");
  EXPECT_EQ(Prefs::GetString("DataPath"), phone.string());
  EXPECT_TRUE(lines.empty());
  // ... which serves when the platform reports none.
  Device::SetPersistentDataFolder(Path());
  // An empty path means the platform reported no folder, which is logged and answered from
  // "DataPath". A nullopt, used below, turns the platform folder off, and the root set in SetUp
  // applies again.
  EXPECT_EQ(FileTool::RootPath(), phone.string() + "/");
  EXPECT_EQ(lines, (std::vector<std::string>{"Persistent data folder is null."}));
  Device::SetPersistentDataFolder(std::nullopt);
  // The listener holds a reference to the local vector, so it has to go before the test returns.
  Log::SetListener(nullptr);
  EXPECT_EQ(FileTool::RootPath(), folder.string() + "/");
}

TEST_F(SaveFolder, KeyValueStoreWritesOneLine) {
  KeyValueToolData& store = KeyValueToolData::Instance();
  EXPECT_EQ(store.GetString("uid", "none"), "none");
  // Merely reading from an absent store creates its file, with nothing in it but the closing
  // newline.
  EXPECT_EQ(Read(KeyValueToolData::kFileName), "\n");
  store.SetInt("playerDataState", 2);
  EXPECT_EQ(Read(KeyValueToolData::kFileName), "{\"playerDataState\":2}\n");
  EXPECT_EQ(store.GetInt("playerDataState", 0), 2);
  store.RemoveKey("absent");
  EXPECT_EQ(Read(KeyValueToolData::kFileName), "{\"playerDataState\":2}\n");
  store.RemoveKey("playerDataState");
  EXPECT_FALSE(store.IsExistKey("playerDataState"));
  // A value of another type reads as absent rather than stopping its reader.
  FileTool::createORwriteFile(KeyValueToolData::kFileName,
                              "{\"ActivityRegisterTimeStamp\":\"soon\",\"Net_hasRegister\":2.5,\"on\":\"yes\"}");
  // The file was replaced behind the store's back, yet the getters see the new content without any
  // reload call.
  EXPECT_EQ(store.GetInt("ActivityRegisterTimeStamp", 0), 0);
  // 2.5 is not a whole number, so the integer reader returns its default 3 instead of rounding;
  // the string reader below returns the number's text.
  EXPECT_EQ(store.GetInt("Net_hasRegister", 3), 3);
  EXPECT_TRUE(store.GetBool("on", true));
  EXPECT_EQ(store.GetString("Net_hasRegister"), "2.5");
  store.SetInt("ActivityRegisterTimeStamp", 1767000000);
  EXPECT_EQ(store.GetLong("ActivityRegisterTimeStamp", 0), 1767000000);
  FileTool::createORwriteFile(KeyValueToolData::kFileName, "{\"uid\":");
  EXPECT_EQ(store.GetString("uid", "none"), "none");
  // The unreadable document is kept under a second name, so its content is not lost when the store
  // starts again from nothing.
  EXPECT_EQ(Read("keyValueToolData.json.broken"), "{\"uid\":\n");
}

TEST_F(SaveFolder, SettingsFallBackToDefaultsAndKeepABrokenFile) {
  SettingData::Instance().Reload();
  EXPECT_EQ(Read(SettingData::kFileName), "{\"musicVol\":100,\"soundVol\":100,\"opMode\":0,\"restoreState\":false}\n");
  SettingData::Instance().settingData.musicVol = 40;
  SettingData::Instance().SaveData();
  // SaveData writes the record and Reload reads it back, so 40 must have passed through the file.
  SettingData::Instance().Reload();
  EXPECT_EQ(SettingData::Instance().settingData.musicVol, 40);
  FileTool::createORwriteFile(SettingData::kFileName, "{\"musicVol\":250,\"soundVol\":-40}");
  SettingData::Instance().Reload();
  // Values outside 0 to 100 are pulled to the nearer end: 250 becomes 100 and -40 becomes 0.
  EXPECT_EQ(SettingData::Instance().settingData.musicVol, 100);
  EXPECT_EQ(SettingData::Instance().settingData.soundVol, 0);
  FileTool::createORwriteFile(SettingData::kFileName, "{\"musicVol\":\"loud\"");
  SettingData::Instance().Reload();
  EXPECT_EQ(SettingData::Instance().settingData.musicVol, 100);
  EXPECT_EQ(Read("SettingJsonData.broken"), "{\"musicVol\":\"loud\"\n");
  // An empty document, or one that is no object, leaves the default record too.
  for (const char* text : {"", "[40, 100]", "40", "null"}) {
    // Setting 7 first makes sure that the 100 expected below comes from the reload and not from
    // the round before.
    SettingData::Instance().settingData.musicVol = 7;
    FileTool::createORwriteFile(SettingData::kFileName, text);
    SettingData::Instance().Reload();
    EXPECT_EQ(SettingData::Instance().settingData.musicVol, 100) << text;
    EXPECT_EQ(Read(SettingData::kFileName), "{\"musicVol\":100,\"soundVol\":100,\"opMode\":0,\"restoreState\":false}\n")
        << text;
  }
}

TEST_F(SaveFolder, AFailedWriteLeavesTheLastFile) {
  FileTool::createORwriteFile("PlayerData", "good");
  std::filesystem::create_directories(folder / "PlayerData.tmp");  // the temporary file cannot be made
  // Content goes to "PlayerData.tmp" before it replaces the real file. With a directory occupying
  // that name the write throws early, and "PlayerData" is never touched.
  EXPECT_ANY_THROW(FileTool::createORwriteFile("PlayerData", "new"));
  EXPECT_EQ(FileTool::ReadFile("PlayerData"), "good");
}

}  // namespace
}  // namespace zenth
