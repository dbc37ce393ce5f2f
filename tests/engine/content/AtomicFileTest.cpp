/*
 * Checks that AtomicFile::Write puts a whole file in place when something already sits at
 * "prefs.json.tmp" and when two processes save to one file together. Both tests end by listing the
 * folder, so a temporary file left behind fails them too.
 */
#include <sys/wait.h>
#include <unistd.h>

#include "ContentFixture.h"
#include "engine/content/AtomicFile.h"

namespace Engine {
namespace {

class AtomicFileTest : public ContentTest {
 protected:
  const fs::path file = temp / "prefs.json";
  const fs::path victim = temp / "victim";
};

TEST_F(AtomicFileTest, WhatIsPlantedUnderTheOldTemporaryNameIsNeitherFollowedNorInTheWay) {
  const fs::path old_temporary = temp / "prefs.json.tmp";
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "folder" : "link");
    // Removes the link itself and not the victim it points to, or the folder with its contents.
    fs::remove_all(old_temporary);
    WriteFile(victim, "untouched");
    if (folder)
      fs::create_directories(old_temporary / "inside");
    else
      fs::create_symlink(victim, old_temporary);

    for (const char* text : {"first", "second"}) ASSERT_TRUE(AtomicFile::Write(file, text));
    EXPECT_EQ(ReadFile(file), "second");
    EXPECT_EQ(ReadFile(victim), "untouched");
    EXPECT_EQ(FileNames(temp.Path()),
              (std::vector<std::string>{"prefs.json", "prefs.json.tmp", "victim"}));
  }
}

// Each process writes its own text again and again into one file: every write must land whole.
TEST_F(AtomicFileTest, TwoProcessesSharingAFolderDoNotSpoilEachOthersSaves) {
  constexpr int kWrites = 200;
  const auto write_all = [&](const std::string& text) {
    int failures = 0;
    for (int i = 0; i < kWrites; ++i) failures += AtomicFile::Write(file, text) ? 0 : 1;
    return failures;
  };
  const std::string child_text(3000, 'c');
  // Length and letter both differ from the child's text, so a cut or mixed file equals neither.
  const std::string parent_text(5000, 'p');
  const pid_t child = ::fork();
  // _exit skips the destructors, which would otherwise remove the folder the parent is still
  // using. The exit status carries the failure count; it keeps only eight bits, and 200 writes
  // stay below 256.
  if (child == 0) ::_exit(write_all(child_text));
  const int parent_failures = write_all(parent_text);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);

  EXPECT_EQ(parent_failures, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes in the other process";
  const std::string last = ReadFile(file);
  EXPECT_TRUE(last == child_text || last == parent_text) << last.size() << " bytes";
  EXPECT_EQ(FileNames(temp.Path()), std::vector<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace Engine
