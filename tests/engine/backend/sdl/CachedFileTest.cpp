#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>

#include "engine/backend/sdl/CachedFile.h"

namespace Engine::Testing {
namespace {

// A file of more blocks than are kept, each byte telling where it is.
class CachedFileTest : public ::testing::Test {
 protected:
  CachedFileTest() {
    bytes.resize(CachedFile::kBlockSize * (CachedFile::kBlocks + 3) + 123);
    for (std::size_t i = 0; i < bytes.size(); ++i)
      bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ~CachedFileTest() override { std::filesystem::remove(path); }
  std::string Expected(std::size_t offset, std::size_t n) const {
    return std::string(bytes.data() + offset, std::min(n, bytes.size() - offset));
  }

  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("flumo-cached-file-" + std::to_string(::getpid()));
  std::vector<char> bytes;
};

// Reads within a block, across blocks, over the end and past it, in an order that makes
// blocks give way and come back, all answer with the file's own bytes.
TEST_F(CachedFileTest, ReadsAnswerWithTheFilesBytes) {
  CachedFile file(path.string());
  ASSERT_EQ(file.Size(), bytes.size());
  const std::size_t block = CachedFile::kBlockSize, end = bytes.size();
  const struct {
    std::size_t offset, length;
  } reads[] = {{10, 100},
               {block - 5, 10},
               {0, 3 * block + 17},
               {end - 50, 200},
               {end, 10},
               {end + 1000, 10},
               {5 * block, block},
               {(CachedFile::kBlocks + 2) * block, 2 * block},
               {3, 40},
               {block * 7 + 1, 1}};
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& r : reads) {
      SCOPED_TRACE(std::to_string(r.offset) + "+" + std::to_string(r.length));
      std::string got(r.length, '\0');
      got.resize(file.Read(r.offset, got.data(), r.length));
      EXPECT_EQ(got, r.offset >= end ? std::string() : Expected(r.offset, r.length));
    }
}

// Readers keep positions of their own; seeks outside the file are refused and move nothing.
TEST_F(CachedFileTest, ReadersSeekAndReadOnTheirOwn) {
  CachedFile file(path.string());
  SDL_RWops* a = file.NewReader();
  SDL_RWops* b = file.NewReader();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(SDL_RWsize(a), static_cast<Sint64>(bytes.size()));
  char buffer[64];
  EXPECT_EQ(SDL_RWseek(a, 40000, RW_SEEK_SET), 40000);
  EXPECT_EQ(SDL_RWread(b, buffer, 1, 16), 16u);
  EXPECT_EQ(std::string(buffer, 16), Expected(0, 16));
  EXPECT_EQ(SDL_RWread(a, buffer, 4, 8), 8u);
  EXPECT_EQ(std::string(buffer, 32), Expected(40000, 32));
  EXPECT_EQ(SDL_RWseek(a, -10, RW_SEEK_END), static_cast<Sint64>(bytes.size() - 10));
  EXPECT_EQ(SDL_RWread(a, buffer, 4, 8), 2u) << "whole items only";
  EXPECT_LT(SDL_RWseek(a, -1, RW_SEEK_SET), 0);
  EXPECT_LT(SDL_RWseek(a, 11, RW_SEEK_END), 0);
  EXPECT_EQ(SDL_RWtell(b), 16);
  EXPECT_EQ(SDL_RWwrite(b, buffer, 1, 1), 0u);
  SDL_RWclose(a);
  SDL_RWclose(b);
}

TEST(CachedFileMissingTest, AMissingFileIsEmpty) {
  CachedFile file("/nonexistent/flumo-font.ttf");
  char c = 0;
  EXPECT_EQ(file.Size(), 0u);
  EXPECT_EQ(file.Read(0, &c, 1), 0u);
}

}  // namespace
}  // namespace Engine::Testing
