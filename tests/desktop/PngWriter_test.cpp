// Screenshots as PNG files: what is written decodes to the same pixels, and bad input is refused.
#include "engine/render/desktop/PngWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "PngReader.h"

namespace {

using engine::PixelImage;

// Bytes wrap at 256 and the i / 7 term shifts the sequence as it goes: bytes 0 to 6 are 0, 37, 74,
// 111, 148, 185 and 222, and byte 7 is 259 + 1 = 260, stored as 4.
PixelImage Pattern(int width, int height, int channels) {
    PixelImage image{width, height, channels, {}};
    // The buffer is sized from the image's own rowBytes(), so width and channels must already be
    // set when this runs.
    image.pixels.resize(image.rowBytes() * static_cast<std::size_t>(height));
    // Neighbouring bytes that differ in every way, so each row filter has work to undo.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 37 + i / 7);
    return image;
}

struct Size {
    int width, height, channels;
};

class PngRoundTrip : public ::testing::TestWithParam<Size> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixels) {
    const Size s = GetParam();
    const PixelImage image = Pattern(s.width, s.height, s.channels);
    const std::vector<std::uint8_t> bytes = engine::EncodePng(image);
    ASSERT_FALSE(bytes.empty());
    PixelImage back;
    std::string error;
    ASSERT_TRUE(desktop_test::DecodePng(std::string(bytes.begin(), bytes.end()), back, error)) << error;
    EXPECT_EQ(back.width, s.width);
    EXPECT_EQ(back.height, s.height);
    EXPECT_EQ(back.channels, s.channels);
    EXPECT_EQ(back.pixels, image.pixels);
}

// The largest picture holds 540 * 96 * 3 = 155,520 bytes, more than the 65,535 that one stored
// deflate block can carry.
INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip,
                         ::testing::Values(Size{1, 1, 3}, Size{1, 1, 4}, Size{3, 2, 3}, Size{17, 5, 4},
                                           Size{540, 96, 3}));

// Three ways to disagree with the header fields: one byte too few, 48 bytes where a 4 by 4 picture
// of one channel has 16, and a default-built image.
TEST(PngWriter, RefusesPicturesThatDoNotAddUp) {
    PixelImage short_ = Pattern(4, 4, 3);
    short_.pixels.pop_back();
    PixelImage grey = Pattern(4, 4, 3);
    grey.channels = 1;
    for (const PixelImage& bad : {short_, grey, PixelImage{}}) {
        EXPECT_TRUE(engine::EncodePng(bad).empty());
        std::string error;
        // A refused picture must fail through the return value and also put the path into the
        // error text, as a file that cannot be opened does below.
        EXPECT_FALSE(engine::WritePng("never.png", bad, error));
        EXPECT_NE(error.find("never.png"), std::string::npos) << error;
    }
}

// The picture itself is valid here, so the missing folder is what makes the write fail.
TEST(PngWriter, NamesTheFileItCannotWrite) {
    const std::string path = (std::filesystem::temp_directory_path() / "no-such-folder" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(engine::WritePng(path, Pattern(2, 2, 3), error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
}

TEST(PngWriter, WritesAFileThatReadsBack) {
    const std::string path = (std::filesystem::temp_directory_path() / "dentist_png_writer_test.png").string();
    const PixelImage image = Pattern(9, 4, 3);
    std::string error;
    ASSERT_TRUE(engine::WritePng(path, image, error)) << error;
    PixelImage back;
    ASSERT_TRUE(desktop_test::ReadPng(path, back, error)) << error;
    EXPECT_EQ(back.pixels, image.pixels);
    std::filesystem::remove(path);
}

}  // namespace
