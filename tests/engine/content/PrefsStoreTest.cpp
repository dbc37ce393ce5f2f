/*
 * Runs PrefsStore against a real temporary folder and checks what reaches prefs.json, what comes
 * back after reopening, and what is logged on the way. Opening the store again stands for the next
 * run of the program: it drops the values in memory, restarts the save count and lifts a block on
 * writing. The file is not read by Open but by the first lookup after it, so tests can put a file
 * in place, or cause a fault, between the two. Failed saves are produced through the rename and
 * write hooks of AtomicFile, which are shared state and must be put back afterwards.
 */
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "ContentFixture.h"
#include "engine/compat/StdCompat.h"
#include "engine/content/AtomicFile.h"

namespace Engine {
namespace {

// Members are initialised before the constructor body runs, so the store is opened on the finished
// path of this test's own folder.
class PrefsStoreTest : public ContentTest {
 protected:
  PrefsStoreTest() { PrefsStore::Open(folder); }
  ~PrefsStoreTest() override {
    // A failed ASSERT leaves a test body early, so the hooks are put back here as well. Otherwise
    // the next test would inherit a failing rename or write.
    AtomicFile::SetRenameForTest(nullptr);
    AtomicFile::SetWriteForTest(nullptr);
  }

  void Reopen() { PrefsStore::Open(folder); }
  std::vector<fs::path> SetAsideFiles() const {
    // Directory order is unspecified, so callers use found[0] just after asserting that there is
    // exactly one.
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().filename().string().starts_with("prefs.json.corrupt-"))
        found.push_back(entry.path());
    return found;
  }

  // Must stay declared before file, which is built from it.
  const fs::path folder = temp / "data";
  const fs::path file = folder / "prefs.json";
};

TEST_F(PrefsStoreTest, ValuesSurviveSaveAndReopenWithTheirTypes) {
  PrefsStore::SetInt("score0x243", 1250);
  PrefsStore::SetInt("min", std::numeric_limits<int>::min());
  PrefsStore::SetInt("max", std::numeric_limits<int>::max());
  PrefsStore::SetFloat("TOLMMainVolume", 3.0f);
  // Non-ASCII letters, quotes and a line break must all survive JSON escaping.
  PrefsStore::SetString("CurrentLanguage", "Русский \"quoted\"\nline two");
  PrefsStore::SetString("empty", "");
  // Slash and dots are plain characters of the key here, not steps into nested JSON.
  PrefsStore::SetString("ключ/with.dots", "x");
  ASSERT_TRUE(PrefsStore::Save());

  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("score0x243"), 1250);
  EXPECT_EQ(PrefsStore::GetInt("min"), std::numeric_limits<int>::min());
  EXPECT_EQ(PrefsStore::GetInt("max"), std::numeric_limits<int>::max());
  EXPECT_EQ(PrefsStore::GetFloat("TOLMMainVolume"), 3.0f);
  // Types do not convert, so the default -1 proves that 3.0 did not come back as the int 3.
  EXPECT_EQ(PrefsStore::GetInt("TOLMMainVolume", -1), -1) << "a whole float must stay a float";
  EXPECT_EQ(PrefsStore::GetString("CurrentLanguage"), "Русский \"quoted\"\nline two");
  // GetString would give "" for a missing key too, so only HasKey can show that the empty string
  // was stored.
  EXPECT_TRUE(PrefsStore::HasKey("empty"));
  EXPECT_EQ(PrefsStore::GetString("ключ/with.dots"), "x");
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, MissingOrOtherTypedKeysGiveTheDefault) {
  PrefsStore::SetInt("int", 5);
  PrefsStore::SetFloat("float", 0.5f);
  PrefsStore::SetString("string", "text");

  EXPECT_EQ(PrefsStore::GetInt("missing"), 0);
  EXPECT_EQ(PrefsStore::GetFloat("missing"), 0.0f);
  EXPECT_EQ(PrefsStore::GetString("missing"), "");
  EXPECT_EQ(PrefsStore::GetInt("missing", 7), 7);
  EXPECT_EQ(PrefsStore::GetFloat("missing", 1.5f), 1.5f);
  EXPECT_EQ(PrefsStore::GetString("missing", "none"), "none");

  // A key of another type counts as missing: 0.5 is not cut to 0, the caller's 7 comes back.
  EXPECT_EQ(PrefsStore::GetInt("float", 7), 7);
  EXPECT_EQ(PrefsStore::GetInt("string", 7), 7);
  EXPECT_EQ(PrefsStore::GetFloat("int", 1.5f), 1.5f);
  EXPECT_EQ(PrefsStore::GetString("int", "none"), "none");
  EXPECT_FALSE(PrefsStore::HasKey("missing"));
}

TEST_F(PrefsStoreTest, SettingAnotherTypeReplacesTheValue) {
  PrefsStore::SetInt("key", 5);
  PrefsStore::SetString("key", "five");
  ASSERT_TRUE(PrefsStore::Save());
  Reopen();
  // If the old int stayed in the file beside the string, this would give 5.
  EXPECT_EQ(PrefsStore::GetInt("key", -1), -1);
  EXPECT_EQ(PrefsStore::GetString("key"), "five");
}

TEST_F(PrefsStoreTest, FloatsReadBackBitForBit) {
  using L = std::numeric_limits<float>;
  // These are values that a careless text form loses: the smallest and largest floats, the sign of
  // zero, and infinities, for which JSON has no number. 16777217 does not fit the 24-bit mantissa
  // and is already 16777216 in the list.
  const std::vector<float> values = {0.1f,         1.0f / 3.0f,   -0.0f,         L::denorm_min(),
                                     L::min(),     L::max(),      L::lowest(),   16777217.0f,
                                     L::epsilon(), L::infinity(), -L::infinity()};
  for (std::size_t i = 0; i < values.size(); ++i)
    PrefsStore::SetFloat("f" + std::to_string(i), values[i]);
  PrefsStore::SetFloat("nan", L::quiet_NaN());
  ASSERT_TRUE(PrefsStore::Save());

  Reopen();
  // Bits are compared because -0.0f == 0.0f would hide a lost sign. The default 42 is not in the
  // list, so a missing key fails too.
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(Compat::BitCast<std::uint32_t>(PrefsStore::GetFloat("f" + std::to_string(i), 42.0f)),
              Compat::BitCast<std::uint32_t>(values[i]))
        << "value " << values[i];
  // NaN is unequal even to itself, so it is tested apart from the list, and its exact bits are not
  // required.
  EXPECT_TRUE(std::isnan(PrefsStore::GetFloat("nan")));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefsStoreTest, SaveWritesOnlyWhenSomethingChanged) {
  // Saving an unchanged store succeeds without making a file or counting as a save.
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_EQ(PrefsStore::SaveCount(), 0);
  EXPECT_FALSE(fs::exists(file));

  PrefsStore::SetInt("a", 1);
  // Two changes before one Save cost one write, and the second Save finds nothing left to do.
  PrefsStore::SetInt("a", 2);
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_TRUE(PrefsStore::Save());
  EXPECT_EQ(PrefsStore::SaveCount(), 1);

  // None of these change the store.
  PrefsStore::SetInt("a", 2);
  PrefsStore::DeleteKey("missing");
  PrefsStore::Save();
  EXPECT_EQ(PrefsStore::SaveCount(), 1);

  // The count goes from 1 to 2 for 0.0, to 3 for -0.0 and to 4 for the deleted key. Comparing
  // floats with == would miss the second step.
  PrefsStore::SetFloat("f", 0.0f);
  PrefsStore::Save();
  PrefsStore::SetFloat("f", -0.0f);  // equal as numbers, but another value
  PrefsStore::Save();
  PrefsStore::DeleteKey("a");
  PrefsStore::Save();
  EXPECT_EQ(PrefsStore::SaveCount(), 4);
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesTheStoreAndTheFile) {
  PrefsStore::SetInt("a", 1);
  PrefsStore::SetString("b", "x");
  ASSERT_TRUE(PrefsStore::Save());

  // After reopening, the values exist just in the file, so DeleteAll has to clear what has not
  // been looked up yet.
  Reopen();
  PrefsStore::DeleteAll();
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  EXPECT_FALSE(PrefsStore::HasKey("b"));
  ASSERT_TRUE(PrefsStore::Save());
  // The count is 1 and not 2 because opening the store started it again.
  EXPECT_EQ(PrefsStore::SaveCount(), 1);

  Reopen();
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  EXPECT_FALSE(PrefsStore::HasKey("b"));
}

TEST_F(PrefsStoreTest, UnsavedChangesAreLostOnReopen) {
  PrefsStore::SetInt("a", 1);
  ASSERT_TRUE(PrefsStore::Save());
  // The file still holds 1, and Reopen throws away the 2 in memory without saving it.
  PrefsStore::SetInt("a", 2);
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("a"), 1);
}

int FailingRename(const char*, const char*) {
  // The reason in the log line comes from errno, so a fake failure has to set it.
  errno = EIO;
  return -1;
}

// A disk that fills up part way through the text.
ssize_t FullDiskWrite(int fd, const void* data, std::size_t size) {
  // The flag flips on each call: the first call writes up to 10 bytes, the second fails. A short
  // count is a legal result of write, so the caller has to come back for the rest and then meets
  // the full disk. After such a pair the flag is false again, ready for another save.
  static thread_local bool wrote_some = false;
  wrote_some = !wrote_some;
  if (wrote_some) return ::write(fd, data, std::min<std::size_t>(size, 10));
  errno = ENOSPC;
  return -1;
}

TEST_F(PrefsStoreTest, FailedSaveKeepsTheOldFileAndTheChangesPending) {
  struct Case {
    const char* name;
    void (*fail)();
    const char* message;
  };
  // Each fail installs one hook, and message is the system's text for the errno which that hook
  // sets.
  const Case cases[] = {
      {"rename fails", [] { AtomicFile::SetRenameForTest(&FailingRename); }, "Input/output error"},
      {"disk full", [] { AtomicFile::SetWriteForTest(&FullDiskWrite); }, "No space left on device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without a folder, so the first save also has to work when the folder was
    // removed.
    fs::remove_all(folder);
    Reopen();
    PrefsStore::SetInt("a", 1);
    ASSERT_TRUE(PrefsStore::Save());
    const std::string before = ReadFile(file);

    PrefsStore::SetInt("a", 2);
    c.fail();
    EXPECT_FALSE(PrefsStore::Save());
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "PrefsStore: save failed"));
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, c.message));
    // The old text must survive byte for byte, which holds if the new text goes to a temporary
    // file and replaces the old one at the very end.
    EXPECT_EQ(ReadFile(file), before);
    // The failed save must also clear away its own temporary file.
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"prefs.json"});

    AtomicFile::SetRenameForTest(nullptr);
    AtomicFile::SetWriteForTest(nullptr);
    // Nothing is set again before this Save. Had the failed one marked the store as saved, this
    // call would return true without writing, and the lookup after Reopen would give 1 instead of
    // 2.
    EXPECT_TRUE(PrefsStore::Save()) << "the change is still pending";
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("a"), 2);
  }
}

// Gives a process id that no longer belongs to a running process. The child leaves by _exit, so it
// does not run the parent's exit handlers or flush copied buffers, and waitpid reaps it, since an
// unreaped child still counts as existing.
pid_t FinishedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(PrefsStoreTest, TemporariesOfSavesThatDidNotFinishAreRemovedAtStart) {
  PrefsStore::SetInt("a", 1);
  ASSERT_TRUE(PrefsStore::Save());
  // Cut off in the middle and holding 2, so a store that took its value from a temporary would not
  // answer 1 below.
  const std::string half_written = "{\"int\": {\"a\": 2";
  // The number after "tmp-" is the process id that decides whether a leftover may go. One with our
  // own id is stale as well, because no save is running now.
  const std::string own = "prefs.json.tmp-" + std::to_string(::getpid()) + "-1-1";
  const std::string gone = "prefs.json.tmp-" + std::to_string(FinishedProcess()) + "-1-1";
  const std::string running = "prefs.json.tmp-1-1-1";  // pid 1 always runs
  const std::string folder_in_the_way = "prefs.json.tmp-0-1-1";
  for (const std::string& name : {std::string("prefs.json.tmp"), own, gone, running})
    WriteFile(folder / name, half_written);
  // A folder under a temporary's name must be left alone, and without a warning.
  fs::create_directory(folder / folder_in_the_way);
  // A link under such a name is removed too.
  fs::create_symlink(folder / "victim", folder / ("prefs.json.tmp-" + std::to_string(::getpid())));

  Reopen();
  // This lookup comes before the log and folder checks because the store does its work at the
  // first access.
  EXPECT_EQ(PrefsStore::GetInt("a"), 1);
  EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Info, gone));
  EXPECT_EQ(FileNames(folder),
            (std::vector<std::string>{"prefs.json", folder_in_the_way, running}));

  PrefsStore::SetInt("a", 3);
  ASSERT_TRUE(PrefsStore::Save());
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("a"), 3);
  EXPECT_EQ(ReadFile(folder / running), half_written) << "another process may still write it";
}

TEST_F(PrefsStoreTest, FileThatIsNotAJsonObjectIsKeptAsideAndTheStoreStartsEmpty) {
  // An empty file, a cut-off object, three valid JSON texts that are not objects, and a string
  // with a byte that is not UTF-8.
  const std::vector<std::string> corrupt = {
      "", "{\"int\": {\"a\": 1", "[1, 2]", "null", "\"text\"", "{\"int\": {\"a\": \"\xff\"}}",
  };
  for (const std::string& text : corrupt) {
    SCOPED_TRACE(text);
    fs::remove_all(folder);
    WriteFile(file, text);
    // Cleared for each text, so the count of one error below belongs to this case alone.
    log.Clear();
    Reopen();

    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Error, file.string() + " is unusable"));
    const std::vector<fs::path> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), text);
    // The bad file is moved and not copied, which leaves its name free for the next save.
    EXPECT_FALSE(fs::exists(file));

    // Once the bad text is set aside, saving is allowed again. A file that could not be read at
    // all blocks it instead, see ExpectKeptAndWritesBlocked.
    PrefsStore::SetInt("a", 9);
    ASSERT_TRUE(PrefsStore::Save());
    EXPECT_EQ(ReadFile(aside[0]), text);
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("a"), 9);
  }
}

TEST_F(PrefsStoreTest, WrongValuesAreLeftOutWithTheirKeyAndTheOthersKept) {
  // Valid JSON nested 100000 levels deep, which would exhaust the stack of a reader that calls
  // itself for each level.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string huge_array = "[0";
  for (int i = 0; i < 200000; ++i) huge_array += ",1";
  huge_array += "]";
  struct Case {
    std::string section;
    std::string value;  // of "a"; empty: the whole section is wrong
  };
  // Some values have the right kind but do not fit: 4294967296 is 2^32 and would wrap to 0 in 32
  // bits, and 1e39 is above the largest float, about 3.4e38.
  const std::vector<Case> cases = {
      {"int", "\"12\""},   {"int", "1.5"},  {"int", "4294967296"}, {"int", "{\"x\": 1}"},
      {"int", huge_array}, {"int", deep},   {"float", "\"fast\""}, {"float", "1e39"},
      {"float", "true"},   {"string", "7"}, {"string", "null"},    {"float", ""},
  };
  for (const Case& c : cases) {
    // The label is cut to 20 characters, since two of the values are hundreds of thousands long.
    SCOPED_TRACE(c.section + " " + c.value.substr(0, 20));
    fs::remove_all(folder);
    // Adds the wrong "a" to the section under test and nothing to the others. For int and 1.5 the
    // text is {"int": {"stars": 4, "a": 1.5}, "float": {"f": 0.5}, "string": {"lang": "fr"}}.
    const auto bad = [&](const std::string& section) {
      return c.section == section ? ", \"a\": " + c.value : std::string();
    };
    const std::string floats = c.value.empty() ? "[1, 2]" : "{\"f\": 0.5" + bad("float") + "}";
    const std::string text = "{\"int\": {\"stars\": 4" + bad("int") + "}, \"float\": " + floats +
                             ", \"string\": {\"lang\": \"fr\"" + bad("string") + "}}";
    WriteFile(file, text);
    log.Clear();
    Reopen();

    EXPECT_FALSE(PrefsStore::HasKey("a"));
    EXPECT_EQ(PrefsStore::GetInt("stars"), 4);
    EXPECT_EQ(PrefsStore::GetString("lang"), "fr");
    // One bad value leaves the file usable, so it is a warning and not an error.
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_TRUE(log.ContainsSubstring(LogType::Warning,
                                      c.value.empty() ? "section 'float'" : c.section + " \"a\""));
    // The whole original is kept aside even though its good values were loaded, because the next
    // save writes the file without the wrong one.
    const std::vector<fs::path> aside = SetAsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), text);

    PrefsStore::SetInt("b", 1);
    ASSERT_TRUE(PrefsStore::Save());
    log.Clear();
    Reopen();
    EXPECT_EQ(PrefsStore::GetInt("b"), 1);
    EXPECT_EQ(PrefsStore::GetInt("stars"), 4);
    // The saved file no longer holds the wrong value, so reading it again gives no warning.
    EXPECT_TRUE(log.Entries().empty());
  }
}

TEST_F(PrefsStoreTest, ManyWrongValuesGiveAFewShortLines) {
  std::string text = R"({"int": {"stars": 4)";
  // Each key is over 500 characters and holds the JSON escape \n, which becomes a real line break
  // once parsed. Log lines must therefore shorten the key and keep the break out.
  for (int i = 0; i < 1000; ++i)
    text += ", \"" + std::string(500, 'k') + "\\n" + std::to_string(i) + "\": \"x\"";
  WriteFile(file, text + "}}");
  Reopen();
  EXPECT_EQ(PrefsStore::GetInt("stars"), 4);
  // 1000 wrong values may give at most 12 warnings, so the rest cannot have a line each.
  EXPECT_LE(log.Count(LogType::Warning), 12u);
  for (const auto& entry : log.Entries()) {
    EXPECT_LT(entry.message.size(), 400u);
    EXPECT_EQ(entry.message.find('\n'), std::string::npos);
  }
}

// What must hold for a file the store cannot read: no wait, one line that names the file and the
// reason, the file as it was, and no save over it in this run.
void ExpectKeptAndWritesBlocked(const LogCapture& log, const fs::path& file,
                                const std::string& reason) {
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  // Counted before Save, which logs an error of its own.
  EXPECT_EQ(log.Count(LogType::Error), 1u);
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, file.string() + " " + reason));
  // Save needs a pending change here, because with nothing to write it returns true even when
  // writing is blocked.
  PrefsStore::SetInt("a", 1);
  EXPECT_FALSE(PrefsStore::Save());
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "PrefsStore: not saved"));
}

TEST_F(PrefsStoreTest, WhatIsNotARegularFileIsRefusedAtOnceAndKept) {
  const fs::path elsewhere = temp / "elsewhere.json";
  WriteFile(elsewhere, R"({"int": {"a": 5}})");
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* reason;
  };
  // Opening a FIFO for reading waits until a writer comes, and /dev/zero never ends, so the kind
  // of file must be known before any read. A link is refused even when it leads to a good prefs
  // file.
  const std::vector<Case> cases = {
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "is a FIFO"},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file); }, "is a link"},
      {"link to a prefs file", [&] { fs::create_symlink(elsewhere, file); }, "is a link"},
      {"dangling link", [&] { fs::create_symlink(temp / "nowhere", file); }, "is a link"},
      {"folder", [&] { fs::create_directories(file / "inside"); }, "is a folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    c.make();
    // symlink_status looks at the link itself and not at its target, so a link replaced by a
    // regular file would show below.
    const fs::file_status made = fs::symlink_status(file);
    log.Clear();
    Reopen();

    ExpectKeptAndWritesBlocked(log, file, c.reason);
    EXPECT_EQ(fs::symlink_status(file).type(), made.type());
    EXPECT_EQ(FileNames(folder), std::vector<std::string>{"prefs.json"});
    // The target of the link must not be written through it.
    EXPECT_EQ(ReadFile(elsewhere), R"({"int": {"a": 5}})");
  }
}

TEST_F(PrefsStoreTest, ReadErrorKeepsTheFileAndBlocksWritesForTheRun) {
  PrefsStore::SetInt("stars", 5);
  ASSERT_TRUE(PrefsStore::Save());
  const std::string before = ReadFile(file);
  Reopen();
  {
    // Too many open files while the store first reads.
    rlimit old_limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &old_limit), 0);
    rlimit low = old_limit;
    // Only the soft limit is lowered, so it can be raised again without privileges, and the loop
    // below soon reaches it.
    low.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> held;
    // Takes every free descriptor until open fails, which leaves none for the store.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) held.push_back(fd);
    // The answer is kept and checked after the descriptors and the limit are back, so reporting a
    // failure does not itself run out of files.
    const bool has = PrefsStore::HasKey("stars");
    for (int fd : held) ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &old_limit);
    EXPECT_FALSE(has);
  }
  ExpectKeptAndWritesBlocked(log, file, "cannot be opened: Too many open files");
  EXPECT_EQ(ReadFile(file), before);
  // The content may be perfectly good, so a file that merely could not be opened is not set aside
  // as corrupt.
  EXPECT_TRUE(SetAsideFiles().empty());

  Reopen();  // the next run reads it
  EXPECT_EQ(PrefsStore::GetInt("stars"), 5);
}

TEST_F(PrefsStoreTest, OversizedFileIsKeptAsideWithoutBeingRead) {
  WriteFile(file, "{");
  // Extends the file with zero bytes to one byte over the cap.
  fs::resize_file(file, PrefsFile::kMaxBytes + 1);
  // The fixture has opened the store but nothing has looked anything up yet, so this is the first
  // read.
  EXPECT_FALSE(PrefsStore::HasKey("a"));
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, file.string() + " is larger than"));
  const std::vector<fs::path> aside = SetAsideFiles();
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(fs::file_size(aside[0]), PrefsFile::kMaxBytes + 1);
  PrefsStore::SetInt("a", 1);
  EXPECT_TRUE(PrefsStore::Save());
}

TEST_F(PrefsStoreTest, ValuesTooLargeForTheFileAreNotSaved) {
  PrefsStore::SetInt("stars", 5);
  ASSERT_TRUE(PrefsStore::Save());
  const std::string before = ReadFile(file);
  // The value alone fills the cap, so with its key and braces the text is over it. Written out,
  // such a file would be set aside at the next read, and "stars" would go with it.
  PrefsStore::SetString("big", std::string(PrefsFile::kMaxBytes, 'x'));
  EXPECT_FALSE(PrefsStore::Save());
  EXPECT_TRUE(log.ContainsSubstring(LogType::Error, "more than the file may hold"));
  EXPECT_EQ(ReadFile(file), before);
}

TEST_F(PrefsStoreTest, EachCorruptFileGetsItsOwnAsideName) {
  for (int i = 0; i < 3; ++i) {
    WriteFile(file, "not json " + std::to_string(i));
    Reopen();
    // The result does not matter: the lookup makes the store read the file and set it aside before
    // the next round writes a new one. The rounds follow quickly, so a name made from the time in
    // seconds alone could repeat.
    PrefsStore::HasKey("a");
  }
  EXPECT_EQ(SetAsideFiles().size(), 3u);
}

TEST_F(PrefsStoreTest, WithoutOpenTheStoreLivesInTheDataFolder) {
  ScopedEnv data("XDG_DATA_HOME", (temp / "xdg").string());
  // Forgets the folder opened by the fixture; otherwise the variable would have no effect.
  PrefsStore::Reset();
  EXPECT_EQ(PrefsStore::FilePath(), temp / "xdg" / "flumo" / "prefs.json");
  PrefsStore::SetInt("a", 1);
  // Nothing in this test makes the xdg/flumo folder, so the store has to create it.
  ASSERT_TRUE(PrefsStore::Save());
  EXPECT_TRUE(fs::is_regular_file(temp / "xdg" / "flumo" / "prefs.json"));
}

}  // namespace
}  // namespace Engine
