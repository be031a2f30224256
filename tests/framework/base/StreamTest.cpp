/*
 * Checks the byte streams, the big-endian data streams on top of them, the version blocks and the
 * packed messages, mostly by comparing exact bytes. Values are written to a memory stream and
 * compared with a literal array, and the same array is then read back. Other cases cover the
 * edges: ranges, growth, seeking past the end, closed streams and input that is too short.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/DataInputStream.h"
#include "framework/base/DataOutputStream.h"
#include "framework/base/IntentUtil.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/VelmoException.h"
#include "framework/base/VersionCode.h"
#include "framework/base/WrappedSystemStream.h"
#include "framework/data/Base64.h"
#include "framework/data/StreamUtil.h"
#include "platform/Settings.h"

namespace velmo {
namespace {

TEST(ByteStreamTest, ReadsARangeWithMarksUntilClosed) {
  // The range starts at index 1 and spans three bytes, so the stream holds 1, 2, 3 and neither of
  // the 9s.
  ByteArrayInputStream in(Bytes{9, 1, 2, 3, 9}, 1, 3);
  EXPECT_EQ(in.Read(), 1);
  in.Mark();
  // A request for zero bytes answers -1 and not 0, and moves nothing: the skip that follows still
  // finds two bytes.
  EXPECT_EQ(in.Read(Bytes(4), 0, 0), -1);
  EXPECT_EQ(in.Skip(5), 2);
  EXPECT_EQ(in.Read(), -1);
  in.Reset();
  EXPECT_EQ(in.Available(), 2);
  const Bytes buffer(4);
  // Only the two bytes after the mark are left, so the read is short and the rest of the buffer
  // stays zero.
  EXPECT_EQ(in.Read(buffer), 2);
  EXPECT_TRUE(buffer.SequenceEqual({2, 3, 0, 0}));
  in.Close();
  EXPECT_THROW(in.Read(), ObjectDisposedException);
  // Offset 2 plus length 3 ends at 5, past the four bytes of the array.
  EXPECT_THROW(ByteArrayInputStream(buffer, 2, 3), ArgumentException);
}

TEST(ByteStreamTest, VersionsNest) {
  InputStream in;
  in.PushVersion(3);
  in.PushVersion(5);
  // Each pop uncovers the version beneath: 3 under 5, then 0 once the stack is empty. A further
  // pop is harmless and still gives 0.
  for (const int expected : {3, 0, 0}) {
    in.PopVersion();
    EXPECT_EQ(in.Version(), expected);
  }
}

TEST(ByteStreamTest, OutputGrowsAndSurvivesClose) {
  ByteArrayOutputStream out;
  // Just the low eight bits are kept, so 0x1FF is stored as 0xFF.
  out.Write(0x1FF);
  out.Write(Bytes(1000, 7));
  out.Close();
  const Bytes bytes = out.ToByteArray();
  EXPECT_EQ(bytes.Length(), 1001);
  EXPECT_EQ(bytes[0], 0xFF);
  EXPECT_EQ(bytes[1000], 7);
  out.Reset();
  EXPECT_EQ(out.Size(), 0);
}

TEST(ByteStreamTest, ValuesWrittenInPlaceKeepTheStreamsRules) {
  // The least room a stream makes is 256 bytes, so the short is split by the first growth.
  constexpr int kFiller = 255;
  // The leading 9 is the last filler byte. After it come the short, the int and the boolean, seven
  // bytes in all.
  const Bytes expected{9, 1, 2, 3, 4, 5, 6, 1};
  ByteArrayOutputStream out(4);
  out.Write(Bytes(kFiller, 9));
  StreamUtil::WriteShort(out, 0x0102);
  StreamUtil::WriteInt(out, 0x03040506);
  StreamUtil::WriteBoolean(out, true);
  EXPECT_TRUE(out.ToByteArray().Slice(kFiller - 1, 8).SequenceEqual(expected));

  // Handed over whole, after which the stream starts again from nothing.
  const Bytes taken = out.TakeByteArray();
  EXPECT_EQ(taken.Length(), kFiller + 7);
  EXPECT_TRUE(taken.Slice(kFiller - 1, 8).SequenceEqual(expected));
  EXPECT_EQ(out.Size(), 0);
  StreamUtil::WriteByte(out, 0x1FF);
  EXPECT_TRUE(out.ToByteArray().SequenceEqual({0xFF}));
  // Index 255 still holds the high byte of the short, so the later write to the stream did not
  // touch the array handed over.
  EXPECT_EQ(taken[kFiller], 1);

  // After a reset the values go to the new memory, not the old.
  out.Reset();
  StreamUtil::WriteInt(out, 7);
  EXPECT_TRUE(out.ToByteArray().SequenceEqual({0, 0, 0, 7}));
}

TEST(ByteStreamTest, MemoryWritesFillWhatASeekPassedOver) {
  MemoryStream memory(8);
  memory.Write(std::span<const uint8_t>(Bytes{1, 2, 3}.Span()));
  // The length is 3, so writing at 5 leaves a gap at indexes 3 and 4, which must read as zero.
  memory.SetPosition(5);
  memory.WriteByte(9);
  memory.SetPosition(1);
  memory.WriteByte(7);
  EXPECT_EQ(memory.Position(), 2);
  // The whole length is returned, although the position stands at 2.
  EXPECT_TRUE(memory.TakeContents().SequenceEqual({1, 7, 3, 0, 0, 9}));
  EXPECT_EQ(memory.Length(), 0);

  // A stream over the caller's bytes gives a copy and keeps them.
  const Bytes shared{4, 5, 6};
  MemoryStream over(shared, 1, 2);
  const Bytes copy = over.TakeContents();
  EXPECT_TRUE(copy.SequenceEqual({5, 6}));
  EXPECT_EQ(over.Length(), 2);
  EXPECT_EQ(shared.Length(), 3);

  memory.Close();
  EXPECT_THROW(memory.WriteByte(1), ObjectDisposedException);
  EXPECT_THROW(memory.TakeContents(), ObjectDisposedException);
}

TEST(ByteStreamTest, AdaptersForwardBothWays) {
  const Bytes data{1, 2, 3};
  // A wrapped system stream reports 0 available even with three bytes left. Wrapping a stream that
  // came from GetWrappedStream gives the real count instead, 3 - 2 = 1 after the seek.
  EXPECT_EQ(InputStream::Wrap(New<MemoryStream>(data, 0, 3))->Available(), 0);
  ByteArrayInputStream source(data);
  const auto presented = source.GetWrappedStream();
  EXPECT_EQ(presented->Seek(2, SeekOrigin::Begin), 2);
  EXPECT_EQ(InputStream::Wrap(presented)->Available(), 1);
  EXPECT_THROW(presented->Seek(0, SeekOrigin::End), NotSupportedException);

  // Overrides just the single-byte read, so the array read under test is the base class's loop
  // over it. The using line is needed because the override hides the other overloads.
  struct Countdown : InputStream {
    using InputStream::Read;
    int Read() override { return left > 0 ? left-- : -1; }
    int left = 2;
  } countdown;
  // The stream ends inside the array, so the result is -1 even though 2 and 1 were already stored.
  // The last element keeps its old 3.
  EXPECT_EQ(countdown.Read(data), -1);
  EXPECT_TRUE(data.SequenceEqual({2, 1, 3}));
}

TEST(DataStreamTest, ValuesAreBigEndian) {
  // In order: int, short, float 1, double 1, the text as a two-byte length and three UTF-8 bytes,
  // long, boolean.
  const Bytes expected{1, 2, 3, 4, 0xFF, 0xFE, 0x3F, 0x80, 0, 0, 0x3F, 0xF0, 0, 0, 0, 0,
                       0, 0, 0, 3, 0xE3, 0x81, 0x82, 0x80, 0, 0, 0,    0,    0, 0, 1, 1};
  ByteArrayOutputStream sink;
  DataOutputStream out(sink);
  out.WriteInt(0x01020304);
  // The low 16 bits, 0xFFFE, are written, and they read back as -2.
  out.WriteShort(0x1FFFE);
  out.WriteFloat(1);
  out.WriteDouble(1);
  out.WriteUTF(u"あ");
  out.WriteLong(INT64_MIN + 1);
  out.WriteBoolean(true);
  // Each character takes three bytes, and 21846 * 3 = 65538 is more than a two-byte length can
  // state. The refusal comes before anything is written, as the unchanged sink shows.
  EXPECT_THROW(out.WriteUTF(String(u'あ', 21846)), ArgumentException);
  EXPECT_TRUE(sink.ToByteArray().SequenceEqual(expected));

  ByteArrayInputStream source(expected);
  DataInputStream in(source);
  EXPECT_EQ(in.ReadIntLE(), 0x04030201);
  EXPECT_EQ(in.ReadShort(), -2);
  EXPECT_EQ(in.ReadFloat(), 1);
  EXPECT_EQ(in.ReadDouble(), 1);
  EXPECT_EQ(in.ReadUTF(), u"あ");
  EXPECT_EQ(in.ReadLong(), INT64_MIN + 1);
  // Reading the last byte straight from the source shows that the data stream took no more than
  // its values needed.
  EXPECT_EQ(source.Read(), 1);
}

TEST(DataStreamTest, ShortIntegersThrowAndShortFloatsArePadded) {
  ByteArrayInputStream source(Bytes{0x3F, 0x80});
  DataInputStream in(source);
  EXPECT_THROW(in.ReadInt(), EndOfStreamException);
  // With no mark set, this returns to the start of the array. The two bytes are then padded with
  // zeros to 3F 80 00 00, which is 1.
  in.Reset();
  EXPECT_EQ(in.ReadFloat(), 1);
}

TEST(VersionCodeTest, BlocksNestAndNewerOnesAreRefused) {
  VersionCode code(3);
  EXPECT_TRUE(code.OpenWrite()->ToByteArray().SequenceEqual({0, 0, 0, 3}));
  // An opened block sets the version to that of its header until it is disposed, when the
  // enclosing version returns: 3, then 2, then 1, and back again.
  const auto outer = code.OpenRead(Bytes{0, 0, 0, 2});
  {
    const auto inner = code.OpenRead(Bytes{0, 0, 0, 1});
    EXPECT_EQ(code.Version(), 1);
    inner->Dispose();
  }
  // Version 4 is newer than the code's 3, and two bytes cannot hold a header. Both openings fail
  // without disturbing the version 2 of the outer block.
  EXPECT_THROW(code.OpenRead(Bytes{0, 0, 0, 4}), Exception);
  EXPECT_THROW(code.OpenRead(Bytes{0, 0}), EOFException);
  EXPECT_EQ(code.Version(), 2);
  outer->Dispose();
  EXPECT_EQ(code.Version(), 3);
}

TEST(IntentUtilTest, PacksUnderTheConfiguredKeyAndDetectsDamage) {
  Settings::Install(std::make_shared<Settings>("storage.app_to_app_key = '" + std::string(88, '1') + "'"));
  // The installed settings serve the whole process, so they are removed again even if the test
  // throws.
  const ScopeGuard restore([] { Settings::Install(nullptr); });
  EXPECT_TRUE(Base64::Decode(IntentUtil::PackSendData(Bytes::Empty())).Slice(0, 4).SequenceEqual(Bytes(4, 0x11)));

  const Bytes data{'b', 'o', 'n', 'u', 's', 0, 255};
  const String packed = IntentUtil::PackSendData(data);
  EXPECT_TRUE(IntentUtil::UnpackReceivedData(packed).SequenceEqual(data));
  // Replaces one character by a different one whatever it was: A becomes B, and anything else
  // becomes A. The length stays the same, so the damage lies in the content alone.
  const String altered = packed.Remove(14, 1).Insert(14, packed[14] == u'A' ? u"B" : u"A");
  // Covers an altered message, valid Base64 that is far too short, and text that is not Base64 at
  // all.
  for (const String& damaged : List<String>{altered, u"AAAA", u"?"}) {
    EXPECT_THROW(IntentUtil::UnpackReceivedData(damaged), Exception) << damaged;
  }
}

}  // namespace
}  // namespace velmo
