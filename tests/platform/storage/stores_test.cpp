#include <csignal>
#include <cstdlib>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/file.h"
#include "platform/storage/user_stores.h"
#include "tests/support/console_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

struct FakeKeyring : Keyring {
  std::optional<std::string> Find(const std::string&, std::stop_token stop) override {
    EXPECT_TRUE(WaitUntil([&] { return !isPrompting || stop.stop_requested(); }));
    return isPrompting ? std::nullopt : secret;
  }
  bool Keep(const std::string&, const std::string& value, std::stop_token) override {
    if (accepts) secret = value;
    return accepts;
  }

  std::atomic<bool> isPrompting = false;
  bool accepts = true;
  std::optional<std::string> secret;
};

class StoresTest : public testing::Test {
 protected:
  static PreferenceStore& Preferences() { return Service<PreferenceStore>::Get(); }
  static ProtectedStore& Secrets() { return Service<ProtectedStore>::Get(); }

  static void WriteBoth(std::string_view text) {
    Preferences().SetString("key", text);
    Preferences().Save();
    Secrets().Write("key", text);
  }

  ConsoleCapture console;
  TemporaryFolder temporary;
  const fs::path folder = temporary.Path() / "share/tavo-connect";
  const std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
};

TEST_F(StoresTest, AnyBytesSurviveARestartInFilesForTheOwnerOnly) {
  const std::string text("sesame=%41\n한\xFF\0end", 19);
  {
    const UserStores stores(folder);
    Preferences().SetString("gone", "1");
    WriteBoth(text);
    Preferences().DeleteKey("gone");
    Preferences().SetString("=\n", "");
  }
  const UserStores stores(folder);
  EXPECT_EQ(Preferences().GetString("key"), text);
  EXPECT_EQ(Preferences().GetString("=\n"), "");
  EXPECT_EQ(Preferences().GetString("gone"), std::nullopt);
  EXPECT_EQ(Secrets().Read("key"), text);
  EXPECT_EQ(Secrets().Read("gone"), std::nullopt);

  EXPECT_THAT(ReadFile(folder / "protected"), Not(HasSubstr("sesame")));
  EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
  for (const auto& file : fs::directory_iterator(folder)) {
    EXPECT_EQ(file.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
  }
}

TEST_F(StoresTest, AWriteThatChangesNothingTouchesNoDisk) {
  const UserStores stores(folder);
  WriteBoth("same");
  fs::remove_all(folder);
  Preferences().SetString("key", "for a moment");
  WriteBoth("same");
  EXPECT_FALSE(exists(folder));
}

TEST_F(StoresTest, AFailedWriteIsRaisedAndMadeUpFor) {
  FilePreferenceStore preferences(folder);
  const fs::path obstacle = temporary.Write("share", "");
  preferences.SetString("key", "text");
  EXPECT_THROW(preferences.Save(), IoError);
  remove(obstacle);
  preferences.Save();
  EXPECT_EQ(FilePreferenceStore(folder).GetString("key"), "text");
}

TEST_F(StoresTest, UnreadableFilesAreReportedAndCountAsEmpty) {
  for (const std::size_t lost : {1, 6}) {
    {
      const UserStores stores(folder);
      console.TakeErrors();
      WriteBoth("text");
    }
    for (const fs::path& file : {folder / "preferences", folder / "protected"}) {
      resize_file(file, file_size(file) - lost);
    }
    const UserStores stores(folder);
    EXPECT_EQ(Preferences().GetString("key"), std::nullopt);
    EXPECT_EQ(Secrets().Read("key"), std::nullopt);
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("preferences is unreadable"),
                                                  HasSubstr("protected is unreadable")));
    WriteBoth("mended");
  }
}

TEST_F(StoresTest, AnUnreadableKeyFileIsReportedAndReplaced) {
  create_directories(folder);
  fs::create_symlink("protected.key", folder / "protected.key");
  FileProtectedStore(folder, nullptr).Write("key", "text");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("protected.key")));
  EXPECT_EQ(FileProtectedStore(folder, nullptr).Read("key"), "text");
}

TEST_F(StoresTest, ADesktopWhoseKeyringIsOutOfReachGetsAKeyFileInTheDataFolder) {
  // In a process of its own, which keeps the environment and the library's threads to itself.
  EXPECT_EXIT(
      {
        setenv("XDG_DATA_HOME", folder.parent_path().c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + folder.string()).c_str(), 1);
        const UserStores stores;
        Secrets().Write("key", "text");
        std::_Exit(0);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(FileProtectedStore(folder, nullptr).Read("key"), "text");
}

TEST_F(StoresTest, AKillLeavesTheOldOrTheNewContent) {
  const std::string first(20'000, 'a'), second(30'000, 'b');
  const pid_t writer = fork();
  if (writer == 0) {
    FilePreferenceStore preferences(folder);
    for (bool odd = false;; odd = !odd) {
      preferences.SetString("key", odd ? first : second);
      preferences.Save();
    }
  }
  // Every look at the file finds what a kill at that moment would have left.
  int looks = 0;
  EXPECT_TRUE(WaitUntil([&] {
    const auto text = FilePreferenceStore(folder).GetString("key");
    EXPECT_TRUE(text == first || text == second || (!text && looks == 0));
    return text && ++looks == 30;
  }));
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  const auto left = FilePreferenceStore(folder).GetString("key");
  EXPECT_TRUE(left == first || left == second);
}

TEST_F(StoresTest, TheKeyMovesFromItsFileToAKeyringThatTakesIt) {
  keyring->accepts = false;
  FileProtectedStore(folder, keyring).Write("key", "text");
  EXPECT_TRUE(exists(folder / "protected.key"));

  keyring->accepts = true;
  for (int start = 0; start < 2; ++start) {
    EXPECT_EQ(FileProtectedStore(folder, keyring).Read("key"), "text");
    EXPECT_FALSE(exists(folder / "protected.key"));
  }
}

TEST_F(StoresTest, AKeyringPromptBlocksNeitherStartingNorQuittingAndCostsNoKey) {
  FileProtectedStore(folder, keyring).Write("key", "text");
  keyring->isPrompting = true;
  EXPECT_FALSE(FileProtectedStore(folder, keyring).WhenOpen().IsCompleted());

  const FileProtectedStore secrets(folder, keyring);
  keyring->isPrompting = false;
  ASSERT_TRUE(WaitUntil([&] { return secrets.WhenOpen().IsCompleted(); }));
  EXPECT_EQ(secrets.Read("key"), "text");
}

}  // namespace
}  // namespace tests
