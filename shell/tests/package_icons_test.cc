// The committed package icons are what the icon tool makes from the design.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "icon_design.h"
#include "image_codec.h"

namespace rookvale {
namespace {

namespace fs = std::filesystem;

const fs::path icons_dir = ROOKVALE_ICONS_DIR;

// A file that cannot be opened gives an empty vector, so the comparison fails in the normal way
// without an exception.
std::vector<std::uint8_t> read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

RgbaImage icon(int size) { return {size, size, render_icon(size)}; }

TEST(PackageIcons, AreUpToDateWithTheDesign) {
  // The files are compared byte for byte, so a change in the encoder makes them out of date just
  // as a change in the design does.
  EXPECT_EQ(read_file(icons_dir / "32x32.png"), encode_png(icon(32)));
  EXPECT_EQ(read_file(icons_dir / "128x128.png"), encode_png(icon(128)));
  // The @2x file is the 128 icon at double density, hence 256 pixels a side.
  EXPECT_EQ(read_file(icons_dir / "128x128@2x.png"), encode_png(icon(256)));
  // The order of the images counts as well as their sizes, because the whole container is
  // compared.
  const std::vector icns{icon(16), icon(32), icon(64), icon(128), icon(256), icon(512), icon(1024)};
  EXPECT_EQ(read_file(icons_dir / "icon.icns"), encode_icns(icns));
  const std::vector ico{icon(16), icon(24), icon(32), icon(48), icon(64), icon(256)};
  EXPECT_EQ(read_file(icons_dir / "icon.ico"), encode_ico(ico)) << "run shell/icons/make-icons.sh";
}

struct Decoded {
  const char* file;
  int side;
};

void PrintTo(const Decoded& d, std::ostream* out) { *out << d.file; }

class PackageIconDecodes : public ::testing::TestWithParam<Decoded> {};

// The test above has the project's own encoder on both sides; this one lets an independent decoder
// confirm that the files are readable.
TEST_P(PackageIconDecodes, WithTheDesktopsImageLoader) {
  GError* error = nullptr;
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file((icons_dir / GetParam().file).c_str(), &error);
  // An assertion, because the calls below need a pixbuf. The error message is read only on
  // failure, when the loader has set it.
  ASSERT_NE(pixbuf, nullptr) << error->message;
  EXPECT_EQ(gdk_pixbuf_get_width(pixbuf), GetParam().side);
  EXPECT_EQ(gdk_pixbuf_get_height(pixbuf), GetParam().side);
  EXPECT_TRUE(gdk_pixbuf_get_has_alpha(pixbuf));
  g_object_unref(pixbuf);
}

INSTANTIATE_TEST_SUITE_P(Files, PackageIconDecodes,
                         ::testing::Values(Decoded{"32x32.png", 32}, Decoded{"128x128.png", 128},
                                           Decoded{"128x128@2x.png", 256},
                                           // The loaders pick the largest entry they can read: gdk-pixbuf's
                                           // ICO loader skips the PNG-compressed 256 entry, its ICNS
                                           // loader knows no type above 512.
                                           Decoded{"icon.ico", 64}, Decoded{"icon.icns", 512}));

TEST(PackageIcons, PngPixelsAreTheDesignsPixels) {
  GdkPixbuf* pixbuf = gdk_pixbuf_new_from_file((icons_dir / "32x32.png").c_str(), nullptr);
  ASSERT_NE(pixbuf, nullptr);
  const auto expected = render_icon(32);
  // Rows may be padded at the end, so the stride can be larger than the row's 128 bytes and the
  // rows are compared one at a time.
  const auto stride = static_cast<std::size_t>(gdk_pixbuf_get_rowstride(pixbuf));
  const guint8* pixels = gdk_pixbuf_read_pixels(pixbuf);
  for (std::size_t y = 0; y < 32; ++y) {
    // A row is 32 pixels of 4 bytes, 128 in all. The expected pixels have no padding, so row 3
    // starts at byte 384 there and at 3 * stride in the pixbuf.
    EXPECT_TRUE(std::equal(pixels + y * stride, pixels + y * stride + 128, expected.begin() + y * 128)) << y;
  }
  g_object_unref(pixbuf);
}

}  // namespace
}  // namespace rookvale
