/*
 * Checks textures from single pixels up to PNG files of the screen. Decode is a small PNG reader
 * that takes the writer's output apart, so tests can compare bytes instead of trusting the
 * encoder. Texture rows count from the bottom while PNG rows start at the top, and several checks
 * depend on that flip. The capture tests render a camera, write a file into a temporary folder and
 * also try paths that must be refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/app/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/PngWriter.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "tests/support/EngineTest.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// The span points into the string's own memory, so the text must outlive it; the literals passed
// below do.
std::span<const std::uint8_t> Bytes(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// PNG numbers have their highest byte first: 0, 0, 1, 2 reads as 258. Bytes are widened before the
// shift because a top byte of 128 or more would not fit a signed int. The caller makes sure that
// four bytes are there.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
         (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// Rows follow each other without gaps, each 1 + 4 * width bytes long: 13 for a width of 3.
struct DecodedPng {
  int width = 0, height = 0;
  std::vector<std::uint8_t> raw;  // filter byte + RGBA per row
};

// Reads back what the writer makes: checks every chunk's CRC and unpacks the stored blocks.
DecodedPng Decode(const std::vector<std::uint8_t>& file) {
  DecodedPng out;
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(std::begin(signature), std::end(signature), file.begin()));
  std::vector<std::uint8_t> z;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so 12 bytes plus the
  // data. The first one follows the 8-byte signature.
  for (std::size_t at = 8; at + 12 <= file.size();) {
    std::uint32_t length = Read32(file, at);
    std::string type(file.begin() + at + 4, file.begin() + at + 8);
    // The CRC covers the type and the data but not the length, hence the start at 4 and the extra
    // 4 bytes.
    std::span<const std::uint8_t> typeAndData(file.data() + at + 4, length + 4);
    EXPECT_EQ(Read32(file, at + 8 + length), png::Crc32(typeAndData)) << type;
    if (type == "IHDR") {
      out.width = int(Read32(file, at + 8));
      out.height = int(Read32(file, at + 12));
    } else if (type == "IDAT") {
      // The compressed stream may be split over several IDAT chunks and only makes sense once they
      // are joined.
      z.insert(z.end(), file.begin() + at + 8, file.begin() + at + 8 + length);
    }
    at += 12 + length;
  }
  // Skips the two-byte zlib header.
  std::size_t at = 2;
  bool last = false;
  while (!last && at + 5 <= z.size()) {
    last = z[at] & 1;
    // Inside a stored block numbers have their low byte first, unlike the rest of the file. The
    // length is followed by its complement: 5 comes with 0xFFFA.
    std::size_t n = z[at + 1] | (z[at + 2] << 8);
    EXPECT_EQ(n ^ 0xFFFF, std::size_t(z[at + 3] | (z[at + 4] << 8)));
    out.raw.insert(out.raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
    at += 5 + n;
  }
  // After the last block, at stands on the zlib checksum, which is taken over the unpacked bytes.
  EXPECT_EQ(Read32(z, at), png::Adler32(out.raw));
  return out;
}

class TextureTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // Tests here resize the screen, so it is put back before the next test can see it.
    Screen::Reset();
    EngineTest::TearDown();
  }
};

// Decode checks files with the same checksum functions it takes from png, so they are tied here to
// published check values; otherwise a shared mistake could pass unnoticed.
TEST(PngChecksums, MatchTheKnownValues) {
  EXPECT_EQ(png::Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(png::Adler32(Bytes("Wikipedia")), 0x11E60398u);
}

TEST_F(TextureTest, PixelsAreKeptAndClamped) {
  Texture2D t(4, 2, Color::black);
  EXPECT_EQ(t.GetPixel(3, 1), Color::black);
  t.SetPixel(3, 1, Color::red);
  t.SetPixel(9, 9, Color::green);  // outside: ignored
  EXPECT_EQ(t.GetPixel(3, 1), Color::red);
  EXPECT_EQ(t.GetPixel(50, 50), Color::red);  // clamped to the corner
  EXPECT_EQ(t.GetPixels().size(), 8u);
  // One colour cannot fill 8 pixels, so the call is refused.
  EXPECT_FALSE(t.SetPixels({Color::white}));
}

TEST_F(TextureTest, BadSizesAreClampedNotAllocated) {
  Texture2D t(-5, 1 << 20);
  EXPECT_EQ(t.width(), 1);
  EXPECT_EQ(t.height(), Texture::kMaxSide);
  EXPECT_TRUE(Log::Contains("outside"));
}

TEST_F(TextureTest, PngHoldsThePixelsTopRowFirst) {
  Texture2D t(3, 2, Color::white);
  t.SetPixel(0, 0, Color::red);            // lower left
  t.SetPixel(2, 1, Color{0, 0, 1, 0.5f});  // upper right
  DecodedPng png = Decode(t.EncodeToPNG());
  ASSERT_EQ(png.width, 3);
  ASSERT_EQ(png.height, 2);
  ASSERT_EQ(png.raw.size(), 2u * (1 + 3 * 4));
  const std::size_t stride = 1 + 3 * 4;
  // First PNG row is the top row: its last pixel is the half-transparent blue.
  EXPECT_EQ(png.raw[0], 0);
  // The third pixel starts after the filter byte and two pixels of 4 bytes, at 9; its blue is at
  // 11 and its alpha at 12. Half alpha is 127.5, rounded up to 128.
  EXPECT_EQ(png.raw[1 + 2 * 4 + 2], 255);
  EXPECT_EQ(png.raw[1 + 2 * 4 + 3], 128);
  // Second row's first pixel is the red.
  EXPECT_EQ(png.raw[stride + 1], 255);
  EXPECT_EQ(png.raw[stride + 2], 0);
}

TEST_F(TextureTest, LargeImagesSpanSeveralStoredBlocks) {
  // A stored block holds at most 65535 bytes, so these rows need at least two and Decode has to go
  // round its loop again.
  Texture2D t(200, 100, Color::green);  // 80 100 bytes of rows
  DecodedPng png = Decode(t.EncodeToPNG());
  EXPECT_EQ(png.raw.size(), 100u * (1 + 200 * 4));
  EXPECT_EQ(png.raw[1 + 1], 255);
}

TEST_F(TextureTest, ReadPixelsCopiesWhatTheCameraRendered) {
  Screen::SetSize(16, 8);
  auto cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->backgroundColor = Color::magenta;
  cam->Render();
  Texture2D t(4, 4, Color::black);
  // The 2 by 2 area ends exactly at the 16 by 8 screen's corner and lands at (1, 1), leaving (0,
  // 0) black. Below, 15 + 2 passes the screen's width and 1 + 4 the texture's.
  EXPECT_TRUE(t.ReadPixels({14, 6, 2, 2}, 1, 1));
  EXPECT_EQ(t.GetPixel(1, 1), Color::magenta);
  EXPECT_EQ(t.GetPixel(0, 0), Color::black);
  EXPECT_FALSE(t.ReadPixels({15, 0, 2, 2}, 0, 0));  // off the screen's edge
  EXPECT_FALSE(t.ReadPixels({0, 0, 4, 4}, 1, 0));   // does not fit the texture
}

class ScreenCaptureTest : public TextureTest {
 protected:
  void SetUp() override {
    TextureTest::SetUp();
    // The process id keeps test runs going on at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("capture-test-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    ScreenCapture::SetDirectory(dir_);
    Screen::SetSize(8, 4);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    TextureTest::TearDown();
  }
  fs::path dir_;
};

TEST_F(ScreenCaptureTest, WritesAPngOfTheScreen) {
  auto cam = GameObject::Create("cam")->AddComponent<Camera>();
  cam->backgroundColor = Color::red;
  cam->Render();
  CaptureResult r = ScreenCapture::CaptureScreenshot("screenshot1.png");
  ASSERT_TRUE(r.ok()) << r.error;
  // The reported path is the resolved one, which can differ from dir_ where the temp directory is
  // a link.
  EXPECT_EQ(r.file, fs::weakly_canonical(dir_ / "screenshot1.png"));
  std::ifstream in(r.file, std::ios::binary);
  std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), {});
  DecodedPng png = Decode(file);
  EXPECT_EQ(png.width, 8);
  EXPECT_EQ(png.height, 4);
  EXPECT_EQ(png.raw[1], 255);
  EXPECT_EQ(png.raw[2], 0);
}

TEST_F(ScreenCaptureTest, RefusesPathsThatLeaveTheAllowedDirectories) {
  // The second path starts in a subfolder but climbs out of it, so looking only at how a path
  // begins would miss it.
  for (const char* bad :
       {"../escape.png", "shots/../../escape.png", "/etc/shot.png", "", "a\nb.png"}) {
    SCOPED_TRACE(bad);
    CaptureResult r = ScreenCapture::CaptureScreenshot(bad);
    EXPECT_FALSE(r.ok());
  }
  // Refusal has to come before anything is written, not just show in the result.
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "escape.png"));
  // Subfolders of the capture directory and the temp directory are fine.
  EXPECT_TRUE(ScreenCapture::CaptureScreenshot("shots/one.png").ok());
  EXPECT_TRUE(fs::exists(dir_ / "shots" / "one.png"));
  // An absolute path is accepted as long as it lies within an allowed directory.
  EXPECT_TRUE(ScreenCapture::ResolvePath((dir_ / "abs.png").string()).has_value());
}

}  // namespace
