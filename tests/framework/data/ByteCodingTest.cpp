/*
 * Checks the byte-level code: checksums, the repeating key, Base64, compression, number and bit
 * packing, and the byte and bit streams. Many results are compared as hex text, so a change of
 * format shows even where encoding and decoding would still agree with each other. The encryption
 * key is static state, which makes the order of the calls in its test significant.
 */
#include "framework/data/Base64.h"
#include "framework/data/BitArrayInputStream.h"
#include "framework/data/BitArrayOutputStream.h"
#include "framework/data/BitUtil.h"
#include "framework/data/CRC64.h"
#include "framework/data/Compressor.h"
#include "framework/data/EncodeUtil.h"
#include "framework/data/Encrypter.h"
#include "framework/data/MD5.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"

namespace velmo {
namespace {

// The cast wraps after 255, so 846 bytes hold the run 0 to 255 three times and then 0 to 77.
Bytes Counting(int length) {
  const Bytes bytes(length);
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<uint8_t>(i);
  return bytes;
}

TEST(Checksums, MatchTheirCheckValues) {
  EXPECT_EQ(CRC64::GetValue(AsBytes("")), 0);
  EXPECT_EQ(CRC64::GetValue(AsBytes("abc")), 0x359A67D0);
  EXPECT_EQ(CRC64::GetValue(AsBytes("123456789")), 0xC6DD3518);
  EXPECT_EQ(MD5::GetValue(AsBytes("")), u"d41d8cd98f00b204e9800998ecf8427e");
}

TEST(Encrypter, RepeatsTheCurrentKey) {
  // Encode works in place, and on zeros it leaves the key bytes themselves to be seen.
  const auto pad = [] {
    const Bytes zeros(3);
    Encrypter::Encode(zeros);
    return zeros;
  };
  Encrypter::SetEncryptionKey(Bytes{1, 2});
  Encrypter::BackupKey();
  Encrypter::PushEncryptionKey(Array<int8_t>{-1});
  EXPECT_BYTES(pad(), "FF FF FF");
  Encrypter::PopEncryptionKey();
  EXPECT_BYTES(pad(), "01 02 01");
  Encrypter::PushEncryptionKey(Bytes{3});
  // A key set while another is pushed survives the pop: the result is 4, neither the pushed 3 nor
  // the earlier 1, 2.
  Encrypter::SetEncryptionKey(Bytes{4});
  Encrypter::PopEncryptionKey();
  EXPECT_BYTES(pad(), "04 04 04");
  Encrypter::RestoreKey();
  EXPECT_BYTES(pad(), "01 02 01");
  EXPECT_THROW(Encrypter::Encode(Bytes(1), Bytes::Empty()), IndexOutOfRangeException);
  Encrypter::SetEncryptionKey(Bytes(1));
}

TEST(Base64, CodesTheStandardWayAndAnswersNullForGarbage) {
  const std::pair<const char*, String> kCases[] = {
      {"", u""}, {"f", u"Zg=="}, {"fo", u"Zm8="}, {"foobar", u"Zm9vYmFy"}, {"\xFB\xFF", u"+/8="}};
  for (const auto& [plain, coded] : kCases) {
    EXPECT_EQ(Base64::Encode(AsBytes(plain)), coded);
    EXPECT_EQ(AsText(Base64::Decode(coded)), plain);
  }
  // In turn: null, missing padding, too few characters for one byte, data after the padding, and a
  // character outside the alphabet.
  for (const String& bad : Array<String>{nullptr, u"Zg", u"Z===", u"Zg==Zg==", u"Zm9あ"}) {
    EXPECT_TRUE(Base64::Decode(bad).IsNull()) << bad;
  }
}

TEST(Compressor, ProducesTheAgreedBits) {
  const ScopedConfig config;
  // The first four bytes count the bits that follow: 0x17 is 23, which takes three bytes with one
  // bit to spare.
  EXPECT_BYTES(Compressor::Compress(AsBytes("AAA")), "00000017 06 19 04");
  EXPECT_BYTES(Compressor::Compress(AsBytes("ab")), "00000016 86 29 26");
  EXPECT_TRUE(Compressor::Expand(nullptr).IsNull());
  for (const Bytes& data : {AsBytes("A"), AsBytes("abracadabra"), Counting(5000)}) {
    EXPECT_TRUE(Compressor::Expand(Compressor::Compress(data)).SequenceEqual(data));
  }
}

TEST(Compressor, RefusesImpossibleBlocks) {
  const ScopedConfig config;
  ExpectSurvivesDamage(Compressor::Compress(AsBytes("a wheel, a cup and a carousel")), Compressor::Expand);
  EXPECT_THROW(Compressor::Expand(Bytes(100000)), FormatException);              // Ever deeper.
  EXPECT_THROW(Compressor::Expand(FromHex("00000010 83 00")), FormatException);  // A lone leaf.
  EXPECT_THROW(Compressor::Expand(FromHex("0000000C 06 0D")), FormatException);  // No right child.
  // The count promises far more bits than the three bytes hold, so reading must stop at the end of
  // the array.
  EXPECT_THROW(Compressor::Expand(FromHex("7FFFFFFF 06 19 04")), IndexOutOfRangeException);
}

TEST(EncodeUtil, ReversesOnlyAnArrayOfExactlyTheWidth) {
  EXPECT_BYTES(EncodeUtil::IntToByteAry(1, false), "01000000");
  EXPECT_BYTES(EncodeUtil::ShortToByteAry(0x0102, Bytes(3), true), "01 02 00");
  const Bytes exact = FromHex("00000001");
  const Bytes longer = FromHex("8000 FF");
  // Reading with the high byte first turns the caller's own array round when its length is exactly
  // that of the number: exact changes from 00000001 to 01000000. The three bytes read as a short
  // below stay as they were.
  EXPECT_EQ(EncodeUtil::ByteAryToInt(exact, true), 1);
  EXPECT_EQ(EncodeUtil::ByteAryToShort(longer, true), -32768);
  EXPECT_BYTES(exact, "01000000");
  EXPECT_BYTES(longer, "8000 FF");
  EXPECT_THROW(EncodeUtil::ByteAryToInt(longer, false), ArgumentException);
}

TEST(BitUtil, JoinsWithoutSpreadingTheSign) {
  // The low half counts as 65535, giving 65536 + 65535 = 131071. Widened with its sign, it would
  // fill the high half with ones.
  EXPECT_EQ(BitUtil::Join(int16_t{1}, int16_t{-1}), 131071);
  EXPECT_EQ(BitUtil::Join(1, -1), 8589934591);
  EXPECT_EQ(BitUtil::Split(int64_t{8589934591}), (std::array{1, -1}));
  EXPECT_EQ(BitUtil::Split(0x12345678), (std::array<int16_t, 2>{0x1234, 0x5678}));
  EXPECT_EQ(BitUtil::Split(-1), (std::array<int16_t, 2>{-1, -1}));
  EXPECT_EQ(BitUtil::Split(int16_t{-2}), (std::array<int8_t, 2>{-1, -2}));
}

TEST(BitUtil, MasksKeepTheWidthOfTheirValue) {
  // An empty mask has no bit that is missing, so CheckAll holds, and none that is set, so Check
  // does not.
  EXPECT_TRUE(BitUtil::CheckAll(5, 0));
  EXPECT_FALSE(BitUtil::Check(5, 0));
  EXPECT_TRUE(BitUtil::Check(int64_t{1} << 40 | 1, int64_t{1} << 40));
  EXPECT_FALSE(BitUtil::CheckAll(5, 6));
  EXPECT_EQ(BitUtil::On(int8_t{-128}, int8_t{1}), -127);
  EXPECT_EQ(BitUtil::On(uint8_t{128}, uint8_t{1}), 129);
  EXPECT_EQ(BitUtil::Off(int8_t{-1}, int8_t{1}), -2);
  EXPECT_EQ(BitUtil::Off(uint8_t{0xFF}, uint8_t{0x0F}), 0xF0);
  EXPECT_EQ(BitUtil::Off(int64_t{-1}, int64_t{1} << 63), INT64_MAX);
}

TEST(ByteListOutputStream, SlicesAcrossBlocks) {
  const Bytes data = Counting(846);
  ByteListOutputStream os;
  for (int i = 0; i < 246; ++i) os.Write(data[i]);
  os.Write(data, 246, 600);
  EXPECT_TRUE(os.ToByteArray().SequenceEqual(data));
  EXPECT_TRUE(os.ToByteArray(250, 20).SequenceEqual(data.Slice(250, 20)));
  os.Reset();
  os.Write(7);
  EXPECT_BYTES(os.ToByteArray(), "07");
  os.Close();
  EXPECT_THROW(os.Write(1), Exception);
}

TEST(BitStreams, GoLowestBitFirst) {
  BitArrayOutputStream out;
  // The first bit written has the value 1 and the eighth 128, so these give 1 + 4 + 128 = 0x85.
  // The full byte is followed by an empty one.
  for (const int bit : {1, 0, 1, 0, 0, 0, 0, 1}) out.Write(bit);
  EXPECT_BYTES(out.ToByteArray(), "85 00");
  // Reading starts at byte 1, whose bits are 0, 1, 1 and five zeros. After two reads six bits are
  // left, so Skip(10) reports 6 and the next Read answers -1.
  BitArrayInputStream in(FromHex("FF 06"), 1);
  EXPECT_EQ(in.Read(), 0);
  EXPECT_EQ(in.Read(), 1);
  EXPECT_EQ(in.Skip(10), 6);
  EXPECT_EQ(in.Read(), -1);
}

}  // namespace
}  // namespace velmo
