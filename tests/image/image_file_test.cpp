// Picture files: PNG and BMP told apart by content, PNG files written whole or
// not at all, and clear errors for everything else.
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "image_result_check.h"
#include "bmp_forms.h"
#include "dib_bytes.h"
#include "image/image_io.h"
#include "png_fixture.h"

namespace {

namespace fs = std::filesystem;
using plat::Rgb;
using plat::RgbImage;

// Tests the picture-file reader and writer on real files, each test in its own temporary directory
// that is removed afterwards. Bytes come from the vtest makers or from helpers here, go to disk
// through Write, and are read back with ReadImageFile; Done wraps the calls that must succeed,
// Refusal gives the error text of those that must fail. A table of bad files reuses the same
// fixture through a derived class. The last helpers assemble PNG and BMP files by hand, so that a
// header can declare far more pixels than the data holds.
class ImageFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "velkora-image-XXXXXX").string();
        // mkdtemp puts the final name in place of the six X characters, in the string's own
        // buffer, so dir_ may be set only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // a caller opens the path. A file of the same name is replaced.
        std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return Path(name);
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        // The order of directory entries is unspecified, so comparing with a fixed list holds only
        // for at most one entry, as the tests here do.
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path dir_;
};

// Pixels run row by row from the top. x and y weigh differently, so swapped axes show: pixel (2,
// 1) is {74, 91, 3}, pixel (1, 2) is {37, 182, 3}.
RgbImage Checkered(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.pixels.push_back(Rgb{uint8_t(37 * x), uint8_t(91 * y), uint8_t(x ^ y)});
    return image;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    // Stream buffer iterators take raw bytes and skip no white space. A file that cannot be opened
    // gives an empty vector, so check the size before indexing.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ImageFileTest, PngRoundTripIsExactAndEightBitRgb) {
    RgbImage image = Checkered(7, 3);
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::WritePngFile(Path("out.png"), image)));
    std::vector<uint8_t> bytes = FileBytes(Path("out.png"));
    // The signature takes 8 bytes, the chunk length and type 8, width and height 8: bit depth is
    // therefore byte 24 and colour type byte 25.
    ASSERT_GT(bytes.size(), 26u);
    EXPECT_EQ(bytes[24], 8);                    // bit depth in IHDR
    EXPECT_EQ(bytes[25], PNG_COLOR_TYPE_RGB);  // colour type
    RgbImage back;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(Path("out.png"), &back)));
    EXPECT_EQ(back.width, 7);
    EXPECT_EQ(back.height, 3);
    EXPECT_EQ(back.pixels, image.pixels);
}

TEST_F(ImageFileTest, WritingReplacesTheFileAndLeavesNothingElse) {
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::WritePngFile(Path("out.png"), Checkered(2, 2))));
    // The second picture has another width, so reading back 3 proves that the new file took the
    // old one's place.
    ASSERT_TRUE(vtest::Done(plat::WritePngFile(Path("out.png"), Checkered(3, 1))));
    RgbImage back;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(Path("out.png"), &back)));
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.png"});
}

TEST_F(ImageFileTest, AFailedWriteKeepsTheOldFile) {
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::WritePngFile(Path("out.png"), Checkered(2, 2))));
    std::vector<uint8_t> before = FileBytes(Path("out.png"));
    // Declares 4 x 4 = 16 pixels but carries 3, which the writer must refuse without touching the
    // file already there.
    RgbImage malformed{4, 4, std::vector<Rgb>(3)};
    error = vtest::Refusal(plat::WritePngFile(Path("out.png"), malformed));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FileBytes(Path("out.png")), before);
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.png"});
}

TEST_F(ImageFileTest, WritingIntoAMissingDirectoryFails) {
    std::string error;
    error = vtest::Refusal(plat::WritePngFile(Path("no/such/out.png"), Checkered(1, 1)));
    EXPECT_NE(error.find("no/such/out.png"), std::string::npos) << error;
    // The failed write must not create the missing directories either.
    EXPECT_TRUE(Entries().empty());
}

// A .BMP named .png is still read as a bitmap: the content decides.
TEST_F(ImageFileTest, BmpIsReadByItsContent) {
    // Each row is two indices and two bytes of padding. Rows are stored bottom-up, so 30 and 40
    // come first in the result; index i stands for grey i in this table.
    vtest::DibBytes dib = vtest::MakeDib(2, 2, 8, BI_RGB, 256, {10, 20, 0, 0, 30, 40, 0, 0});
    std::string path = Write("picture.png", vtest::BmpFile(dib));
    RgbImage image;
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(path, &image)));
    EXPECT_EQ(image.pixels, (std::vector<Rgb>{{30, 30, 30}, {40, 40, 40}, {10, 10, 10}, {20, 20, 20}}));
}

TEST_F(ImageFileTest, PngIsReadByItsContent) {
    vtest::PngFixture fixture;
    fixture.colourType = PNG_COLOR_TYPE_RGB;
    // The fixture's width and height are 1 by default, so one row of three bytes is the whole
    // picture.
    fixture.rows = {{4, 5, 6}};
    std::string path = Write("picture.bmp", vtest::EncodePng(fixture));
    RgbImage image;
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(path, &image)));
    EXPECT_EQ(image.pixels, (std::vector<Rgb>{Rgb{4, 5, 6}}));
}

// Every form today's programs write reads as the picture the plain form holds
// (the desktop picture and the tiles are read through here).
TEST_F(ImageFileTest, EveryFormReadsAsThePlainForm) {
    for (vtest::BmpForm form : vtest::AllBmpForms()) {
        RgbImage picture{5, 3, {}};
        for (int i = 0; i < 15; ++i) {
            // Narrow channels cannot give back every 8-bit value, so 16-bit forms get only 0 and
            // 255, which survive exactly. The others get 0, 17, 34 up to 238.
            uint8_t v = vtest::SixteenBits(form) ? uint8_t(i % 2 ? 255 : 0) : uint8_t(17 * i);
            // The channels differ so that a wrong byte order shows: i = 3 gives {51, 204, 0} in
            // the wider forms.
            picture.pixels.push_back(Rgb{v, uint8_t(255 - v), uint8_t(i % 3 ? v : 0)});
        }
        RgbImage read;
        ASSERT_TRUE(vtest::Done(plat::ReadImageFile(Write("form.bmp", vtest::BmpFileOf(picture, form)), &read)))
            << vtest::FormName(form);
        EXPECT_EQ(read.width, 5);
        EXPECT_TRUE(read.pixels == picture.pixels) << vtest::FormName(form);
    }
}

// The OS/2 1.x form: a 12-byte header and three bytes a colour.
TEST_F(ImageFileTest, CoreHeaderFileIsRead) {
    vtest::DibBytes dib = vtest::MakeCoreDib(2, 1, 8, 256, {7, 200, 0, 0});
    RgbImage image;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(Write("core.bmp", vtest::BmpFile(dib)), &image)));
    EXPECT_EQ(image.pixels, (std::vector<Rgb>{{7, 7, 7}, {200, 200, 200}}));
}

TEST_F(ImageFileTest, RunLengthGapsAreBlack) {
    // The code 1, 200 draws one pixel and 0, 1 ends the bitmap, so the second pixel is never
    // drawn.
    vtest::DibBytes dib = vtest::MakeDib(2, 1, 8, BI_RLE8, 256, {1, 200, 0, 1});
    RgbImage image;
    std::string error;
    ASSERT_TRUE(vtest::Done(plat::ReadImageFile(Write("rle.bmp", vtest::BmpFile(dib)), &image)));
    EXPECT_EQ(image.pixels, (std::vector<Rgb>{{200, 200, 200}, {0, 0, 0}}));
}

struct BadFileCase {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string errorPart;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

std::vector<uint8_t> BmpWithOffset(uint32_t offset) {
    std::vector<uint8_t> file = vtest::BmpFile(vtest::MakeDib(1, 1, 24, BI_RGB, 0, {1, 2, 3, 0}));
    // Bytes 10 to 13 of a BMP file hold the offset of the pixels, little-endian; the copy uses the
    // host's byte order. Here the true offset is 14 + 40 = 54.
    std::memcpy(&file[10], &offset, 4);
    return file;
}

std::vector<uint8_t> Prefix(std::vector<uint8_t> bytes, size_t n) {
    // n must not exceed the size, or resize would append zeros. A prefix of 30 keeps the 14-byte
    // file header and 16 of the info header's 40 bytes.
    bytes.resize(n);
    return bytes;
}

std::vector<uint8_t> CutBmp() {
    std::vector<uint8_t> file = vtest::BmpFile(vtest::MakeDib(2, 2, 24, BI_RGB, 0, std::vector<uint8_t>(16, 9)));
    // Two pixels take 6 bytes, padded to 8 a row. The byte dropped is only padding, and the file
    // must still count as cut short.
    file.pop_back();
    return file;
}

std::vector<uint8_t> Os2Version2Bmp() {
    vtest::DibBytes dib = vtest::MakeDib(1, 1, 24, BI_RGB, 0, {1, 2, 3, 0});
    // The header's size is what marks the OS/2 2.x form; the picture is otherwise an ordinary
    // 24-bit one.
    vtest::LengthenHeader(dib, 64);
    return vtest::BmpFile(dib);
}

std::vector<uint8_t> JpegBmp() {
    vtest::DibBytes dib = vtest::MakeDib(1, 1, 24, BI_RGB, 0, {0xFF, 0xD8, 0xFF, 0xD9});
    vtest::HeaderOf(dib).biCompression = BI_JPEG;
    return vtest::BmpFile(dib);
}

// ImageFileTest already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class BadImageFileTest : public ImageFileTest, public testing::WithParamInterface<BadFileCase> {};

TEST_P(BadImageFileTest, IsAnErrorNamingTheFile) {
    // The name has no extension, so only the bytes can lead to the error. The message must hold
    // both this path and the case's own text.
    std::string path = Write("bad", GetParam().bytes);
    RgbImage image;
    std::string error;
    error = vtest::Refusal(plat::ReadImageFile(path, &image));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().errorPart), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadImageFileTest,
    testing::Values(BadFileCase{"Empty", {}, "not a PNG or BMP"},
                    BadFileCase{"Text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or BMP"},
                    BadFileCase{"BmpHeaderOnly", {'B', 'M', 0, 0, 0, 0}, "cut short: it ends inside its headers"},
                    BadFileCase{"InfoHeaderCutShort", Prefix(BmpWithOffset(54), 30), "runs past the end"},
                    BadFileCase{"PixelOffsetPastTheEnd", BmpWithOffset(1000), "outside the file"},
                    BadFileCase{"PixelOffsetInsideTheHeader", BmpWithOffset(20), "outside the file"},
                    BadFileCase{"RowsCutShort", CutBmp(), "cut short"},
                    BadFileCase{"Os2Version2Header", Os2Version2Bmp(),
                                "has an OS/2 2.x header, which Velkora does not read"},
                    BadFileCase{"JpegInside", JpegBmp(), "uses JPEG compression, which Velkora does not read"},
                    BadFileCase{"PngCutShort",
                                std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13},
                                "PNG"}),
    [](const testing::TestParamInfo<BadFileCase>& info) { return info.param.name; });

TEST_F(ImageFileTest, MissingFilesDirectoriesAndPipesAreErrors) {
    RgbImage image;
    std::string error;
    error = vtest::Refusal(plat::ReadImageFile(Path("missing.png"), &image));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    // A directory can be opened for reading on POSIX systems, so it has to be caught by its file
    // type, not by a failing open.
    error = vtest::Refusal(plat::ReadImageFile(dir_.string(), &image));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    // A plain open of a FIFO for reading blocks until a writer appears. None does here, so a
    // reader that waited would hang this test instead of failing it.
    ASSERT_EQ(mkfifo(Path("pipe").c_str(), 0600), 0);
    error = vtest::Refusal(plat::ReadImageFile(Path("pipe"), &image));  // and does not wait for a writer
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace

namespace {

void Put32(std::vector<uint8_t>& v, uint32_t x, bool bigEndian) {
    // 0x01020304 is pushed as 01 02 03 04 when big-endian, as PNG needs, and as 04 03 02 01 when
    // little-endian, as BMP needs.
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(x >> (bigEndian ? 24 - 8 * i : 8 * i)));
}

void PutChunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& data) {
    // The checksum covers type and data but not the length, and the length counts the data alone.
    // Hence the joined body: an empty IEND has length 0 and a checksum over 4 bytes.
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    Put32(file, uint32_t(data.size()), true);
    file.insert(file.end(), body.begin(), body.end());
    Put32(file, uint32_t(crc32(0, body.data(), uInt(body.size()))), true);
}

// A PNG whose header declares side x side grey pixels, with a few bytes of data.
std::vector<uint8_t> PngWithLittleData(uint32_t side) {
    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    Put32(header, side, true);
    Put32(header, side, true);
    // Bit depth 8, colour type 0 (grey), then compression, filter and interlace methods 0. With
    // the two sides this makes the 13 bytes of IHDR.
    header.insert(header.end(), {8, 0, 0, 0, 0});
    PutChunk(file, "IHDR", header);
    std::vector<uint8_t> raw(64, 0), packed(128);
    // packedSize goes in as the room available and comes out as the bytes used; the buffer is then
    // cut to it so that no unused bytes enter the chunk.
    uLongf packedSize = packed.size();
    compress(packed.data(), &packedSize, raw.data(), raw.size());
    packed.resize(packedSize);
    PutChunk(file, "IDAT", packed);
    PutChunk(file, "IEND", {});
    return file;
}

// An RLE8 .BMP declaring side x side pixels whose data is one end-of-bitmap code.
std::vector<uint8_t> RleEndOnly(int32_t side) {
    std::vector<uint8_t> file = {'B', 'M'};
    // File size, reserved field and pixel offset: 14 + 40 bytes of headers, 256 table entries of 4
    // bytes, then 2 bytes of data, 1080 in all.
    Put32(file, 54 + 1024 + 2, false);
    Put32(file, 0, false);
    Put32(file, 54 + 1024, false);
    for (uint32_t v : {40u, uint32_t(side), uint32_t(side)}) Put32(file, v, false);
    // One plane and 8 bits a pixel, as two 16-bit values. The 2 after the compression is the data
    // size; zero colours used means the full table of 256.
    file.insert(file.end(), {1, 0, 8, 0});
    for (uint32_t v : {uint32_t(BI_RLE8), 2u, 0u, 0u, 0u, 0u}) Put32(file, v, false);
    file.resize(file.size() + 1024, 0);
    file.insert(file.end(), {0, 1});
    return file;
}

}  // namespace

// A file of a few bytes declaring a huge picture is refused before the
// picture's memory is taken.
TEST_F(ImageFileTest, TinyFilesDeclaringHugePicturesAreRefused) {
    RgbImage image;
    std::string error;
    // 16384 x 16384 is 268,435,456 pixels, against 64 bytes once unpacked. The chunks and
    // checksums are well formed, so the declared size is what must cause the refusal.
    error = vtest::Refusal(plat::ReadImageFile(Write("huge.png", PngWithLittleData(16384)), &image));
    EXPECT_NE(error.find("more pixels than its data can hold"), std::string::npos) << error;
    error = vtest::Refusal(plat::ReadImageFile(Write("huge.bmp", RleEndOnly(16384)), &image));
    EXPECT_NE(error.find("run-length data too short"), std::string::npos) << error;
    // The same end code on a small picture is a picture with nothing drawn.
    EXPECT_TRUE(vtest::Done(plat::ReadImageFile(Write("small.bmp", RleEndOnly(16)), &image)));
}
