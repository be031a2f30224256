/*
 * Fixes the byte layout of saved collections, so that records already written stay readable. Most
 * tests write into one buffer, compare its bytes with hex, then read the values back in the order
 * they were written. Others start from hand-made bytes to check short or damaged records. The last
 * test covers the separate helpers in Lib, whose presence mark has the opposite meaning.
 */
#include "framework/data/Location.h"
#include "park/util/Lib.h"
#include "park/util/StreamUtil2.h"
#include "park/world/Entity.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"

namespace merrow {

namespace {

// Writes one byte; the default of 9 shows whether an element was created without being read.
struct Token : Object {
  void Serialize(OutputStream& stream) const { StreamUtil::WriteByte(stream, value); }
  void Deserialize(InputStream& stream) { value = StreamUtil::ReadByte(stream); }
  int value = 9;
};

class StreamUtil2Test : public testing::Test {
 protected:
  // What was written since the last call, which `in` then reads.
  Bytes Written() {
    const Bytes bytes = out.ToByteArray();
    // Emptying the buffer makes each comparison cover only what was written since the previous
    // one.
    out.Reset();
    in = New<ByteArrayInputStream>(bytes);
    return bytes;
  }
  // Replaces the current stream, so the returned reference holds only until the next call here or
  // to Written.
  InputStream& From(const char* hex) { return *(in = New<ByteArrayInputStream>(FromHex(hex))); }

  ScopedConfig config;
  ByteArrayOutputStream out;
  Ref<InputStream> in;
};

}  // namespace

TEST_F(StreamUtil2Test, IntArraysTakeTheChosenWidths) {
  // The last argument picks the width of the count: 1 and 2 give one and two bytes, 3 gives four,
  // and 8 gives eight. A null array is a count of -1, here FF.
  StreamUtil2::WriteIntArray(out, nullptr, 1);
  StreamUtil2::WriteIntArrayAsByteArray(out, {200}, 2);
  StreamUtil2::WriteIntArrayAsShortArray(out, {-2}, 8);
  StreamUtil2::WriteIntArray(out, {5}, 3);
  EXPECT_BYTES(Written(), "FF 0001 C8 0000000000000001 FFFE 00000001 00000005");
  EXPECT_TRUE(StreamUtil2::ReadIntArray(*in, 1).IsNull());
  // Bytes are read back signed, so 200, stored as C8, returns as 200 - 256 = -56.
  EXPECT_EQ(StreamUtil2::ReadIntArrayFromByteArray(*in, 2)[0], -56);
  EXPECT_EQ(StreamUtil2::ReadIntArrayFromShortArray(*in, 8)[0], -2);
  EXPECT_EQ(StreamUtil2::ReadIntArray(*in, 3)[0], 5);

  // A length of 127 is refused for a one-byte count, and before anything reaches the buffer.
  EXPECT_THROW(StreamUtil2::WriteIntArray(out, Array<int>(127), 1), ArgumentException);
  EXPECT_EQ(out.Size(), 0);
}

TEST_F(StreamUtil2Test, OnlySetsAndQueuesMarkEachElement) {
  const Location cell(1, 2, 3);
  StreamUtil2::WriteList(out, List<Location>{cell});
  StreamUtil2::WriteHashSet(out, HashSet<Location>{cell});
  // After the presence byte and the count, each object in a queue has its own mark, 00 for null or
  // 01 before its data. A list of the same objects has no such marks, so the two layouts cannot be
  // swapped.
  StreamUtil2::WriteQueue(out, List<Ref<Token>>{nullptr, New<Token>()});
  StreamUtil2::WriteList(out, List<Ref<Token>>{New<Token>()});
  // A queue of plain integers is the exception and carries no marks.
  StreamUtil2::WriteQueue(out, List<int>{3, 1});
  EXPECT_BYTES(Written(),
               "01 00000001 00000001 00000002 00000003  01 00000001 01 00000001 00000002 00000003"
               "01 00000002 00 01 09  01 00000001 09  01 00000002 00000003 00000001");
  EXPECT_EQ(StreamUtil2::ReadList<Location>(*in), List<Location>{cell});
  EXPECT_TRUE(StreamUtil2::ReadHashSet<Location>(*in).Contains(cell));
  const auto queue = StreamUtil2::ReadQueue<Ref<Token>>(*in);
  EXPECT_TRUE(!queue[0] && queue[1]);
  EXPECT_EQ(StreamUtil2::ReadList<Ref<Token>>(*in).Count(), 1);
  EXPECT_EQ(StreamUtil2::ReadQueue(*in), (List<int>{3, 1}));
}

TEST_F(StreamUtil2Test, AnOlderRecordMayEndBeforeACollection) {
  EXPECT_FALSE(StreamUtil2::TryReadList<Location>(From("")));
  // Only 01 means present; an ended stream or another mark gives no list, which differs from a
  // list with zero elements.
  EXPECT_FALSE(StreamUtil2::TryReadList<Location>(From("02")));
  EXPECT_TRUE(StreamUtil2::TryReadList<Location>(From("01 00000000")));
  // The data ends after the count, yet both elements exist and keep their default value.
  EXPECT_EQ(StreamUtil2::ReadQueue<Ref<Token>>(From("01 00000002"))[1]->value, 9);
}

TEST_F(StreamUtil2Test, DamagedCountsThrow) {
  // The counts are the largest int and -2. Both must end in an exception, not in a huge allocation
  // or an empty result.
  for (const char* hex : {"01 7FFFFFFF", "01 FFFFFFFE"}) {
    EXPECT_THROW(StreamUtil2::ReadQueue<Ref<Token>>(From(hex)), Exception);
    EXPECT_THROW(StreamUtil2::ReadList<Location>(From(hex)), Exception);
    EXPECT_THROW(StreamUtil2::ReadArrayList<Array<int>>(From(hex)), Exception);
  }
  StreamUtil2::WriteTripleIntArray(out, {{{1, 2}, {3}}, {{4}}});
  ExpectSurvivesDamage(Written(), [](const Bytes& bytes) {
    // Each call opens its own stream, so one attempt cannot affect the next.
    ByteArrayInputStream stream(bytes);
    StreamUtil2::ReadTripleIntArray(stream);
  });
}

TEST_F(StreamUtil2Test, DictionariesKeepKeyBeforeValueAndRefuseDuplicates) {
  StreamUtil2::WriteListDictionary(out, Dictionary<int, List<int>>{{7, {8}}}, StreamUtil::WriteInt,
                                   StreamUtil::WriteInt);
  // The dictionary has a bare count with no presence byte; the list stored under key 7 has one.
  EXPECT_BYTES(Written(), "00000001 00000007 01 00000001 00000008");
  EXPECT_EQ(StreamUtil2::ReadListDictionary(*in, StreamUtil::ReadInt, StreamUtil::ReadInt)[7][0], 8);
  // Two pairs, 1 to 2 and 1 to 3: the repeated key throws instead of replacing the first value.
  EXPECT_THROW(StreamUtil2::ReadDictionary(From("00000002 0102 0103"), StreamUtil::ReadByte, StreamUtil::ReadByte),
               Exception);
}

TEST_F(StreamUtil2Test, NoEntityIsTheNullId) {
  StreamUtil2::WriteEntityId(out, nullptr);
  // A missing entity is written as present with an all-zero id, but reading must also accept the
  // short form 00.
  EXPECT_BYTES(Written(), "01 00000000 00000000");
  EXPECT_TRUE(StreamUtil2::ReadEntityId(From("00")) == EntityId::Null);
}

TEST_F(StreamUtil2Test, LibMarksAPresentArrayWithZero) {
  Lib::WriteIntArray(out, nullptr);
  Lib::WriteIntDoubleArray(out, {Array<int>{6}, Array<int>::Empty()});
  // Here 01 stands for null and 00 for present, the reverse of StreamUtil2, so each array must be
  // read by the helper family that wrote it. Inner arrays have a count and no mark.
  EXPECT_BYTES(Written(), "01  00 00000002 00000001 00000006 00000000");
  EXPECT_TRUE(Lib::ReadIntArray(*in).IsNull());
  EXPECT_EQ(Lib::ReadIntDoubleArray(*in)[0][0], 6);
}

}  // namespace merrow
