/*
 * Pins down the byte layout of saved data, from single numbers up to nested property records, so
 * that stored files stay readable. Most tests write a value into a memory stream and compare hex
 * digits, or decode hex digits and compare the value. Others feed cut, oversized or deeply nested
 * input and expect a particular exception. The deferred fix-ups and the translation table are
 * static state in StreamUtil, so their tests clear it around their own use.
 */
#include <gmock/gmock.h>

#include "framework/base/ScopeGuard.h"
#include "framework/data/Cylinder.h"
#include "framework/data/FixedFloat.h"
#include "framework/data/Location.h"
#include "framework/data/Property.h"
#include "framework/data/StreamUtil.h"
#include "platform/Files.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

// Runs a writer on a fresh stream and returns what it wrote. A function passed this way loses its
// default arguments, so a caller has to give every one of them.
template <class Write, class... Args>
Bytes Written(Write write, const Args&... args) {
  ByteArrayOutputStream os;
  write(os, args...);
  return os.ToByteArray();
}

// The width is the number of bytes that hold the count, not the size of an element.
template <class T>
Bytes WrittenArray(const Array<T>& array, int width = 4) {
  return Written([&](OutputStream& os) { StreamUtil::WriteArray(os, array, width); });
}

Ref<InputStream> In(const std::string& digits) { return New<ByteArrayInputStream>(FromHex(digits)); }

struct Ticket : Object, ISerializable {
  int16_t price = 0;
  void Serialize(OutputStream& os) const override { StreamUtil::WriteShort(os, price); }
  void Deserialize(InputStream& stream) override { price = StreamUtil::ReadShort(stream); }
};

// The gap before Winter shows that an array stores the enum's number, 3, and not its position, 1.
enum class Season { Spring, Winter = 3 };

// Numbers are stored with the high byte first. A text is stored as the length of its UTF-8 form
// and then those bytes, so é counts as 2, and a length of -1 stands for null.
TEST(StreamUtil, NumbersAndTextsHaveTheirStoredBytes) {
  EXPECT_BYTES(Written(StreamUtil::WriteShort, -2), "FFFE");
  EXPECT_BYTES(Written(StreamUtil::WriteLong, 0x0102030405060708), "0102030405060708");
  EXPECT_BYTES(Written(StreamUtil::WriteFloat, -0.0f), "80000000");
  EXPECT_BYTES(Written(StreamUtil::WriteDouble, 1.5), "3FF8000000000000");
  EXPECT_BYTES(Written(StreamUtil::WriteString, nullptr), "FFFFFFFF");
  EXPECT_BYTES(Written(StreamUtil::WriteString, u"é"), "00000002 C3A9");

  EXPECT_FALSE(StreamUtil::ReadBoolean(*In("02")));
  EXPECT_EQ(StreamUtil::ReadShort(*In("0102")), 258);
  EXPECT_EQ(StreamUtil::ReadShortLE(*In("0102")), 513);
  // The old form holds a whole number of ten-thousandths: 0x3039 is 12345, which gives 1.2345.
  EXPECT_EQ(StreamUtil::ReadFloat_iOS_OLD(*In("00003039")), 1.2345f);
  EXPECT_EQ(StreamUtil::ReadString(*In("FFFFFFFF")), String());
  EXPECT_EQ(StreamUtil::ReadString(*In("00000000")), u"");
  EXPECT_EQ(StreamUtil::ReadString(*In("00000003 EFBFBD")), u"\uFFFD");
}

TEST(StreamUtil, ShortInputAndHugeCountsEndInEof) {
  EXPECT_THAT([] { StreamUtil::ReadInt(*In("0102")); }, ThrowsMessage<EOFException>(StrEq("request[4] read[2]")));
  EXPECT_THAT([] { StreamUtil::Read(*In("7FFFFFFF 01"), true); },
              ThrowsMessage<EOFException>(StrEq("request[2147483647] read[1]")));
  // The count promises over two billion elements. The reader must reach the end of the input
  // before it tries to get memory for them all.
  EXPECT_THROW(StreamUtil::ReadArray<Array<int64_t>>(*In("7FFFFFFE 00")), EOFException);
  EXPECT_THROW(StreamUtil::ReadArray<Array<Array<int>>>(*In("7FFFFFFE")), EOFException);
  // The eight-byte count is 2 to the power of 32. Cut to 32 bits it would be 0 and pass for an
  // empty array.
  EXPECT_THROW(StreamUtil::ReadArray<Array<int>>(*In("0000000100000000"), 8), EOFException);
  // Only -1 stands for null. A count of -2 is an error.
  EXPECT_THROW(StreamUtil::ReadArray<Array<int>>(*In("FFFFFFFE")), ArgumentException);
  EXPECT_THROW(StreamUtil::Read(*In("FFFFFFFE"), true), Exception);
}

TEST(StreamUtil, ArraysHaveTheirStoredBytes) {
  EXPECT_BYTES(WrittenArray(Array<int>{1, 2}), "00000002 00000001 00000002");
  EXPECT_BYTES(WrittenArray(Array<int>(), 1), "FF");
  EXPECT_BYTES(WrittenArray(Array<String>{nullptr, u"a"}), "00000002 FFFFFFFF 00000001 61");
  // The width holds for the inner arrays as well, so both counts and the null marker take two
  // bytes.
  EXPECT_BYTES(WrittenArray(Array<Array<int>>{Array<int>{1}, nullptr}, 2), "0002 0001 00000001 FFFF");
  EXPECT_BYTES(WrittenArray(Array<Point>{Point(1, 2, 3)}), "00000001 01 00000001 00000002 00000003");
  // An object follows a presence byte, so a null ticket is the single byte 00.
  EXPECT_BYTES(WrittenArray(Array<Ref<Ticket>>{nullptr, New<Ticket>()}), "00000002 00 01 0000");
  EXPECT_BYTES(WrittenArray(Array<Season>{Season::Winter}), "00000001 00000003");
  EXPECT_BYTES(WrittenArray(Array<FixedFloat>{FixedFloat(3, 25)}), "00000001 0000000000000145");
  // Here the leading byte has the opposite sense: 01 means null, and 00 means that data follows.
  EXPECT_BYTES(Written(StreamUtil::WriteDoubleIntArray, nullptr), "01");
  EXPECT_BYTES(Written(StreamUtil::WriteDoubleIntArray, Array<Array<int>>{Array<int>{5}}),
               "00 00000001 00000001 00000005");
  // Counts are signed because -1 marks null, and the largest value of each width is refused too.
  // One byte therefore takes at most 126 elements, and two bytes at most 32766.
  EXPECT_EQ(WrittenArray(Array<bool>(126), 1).Length(), 127);
  EXPECT_EQ(WrittenArray(Array<bool>(32766), 2).Length(), 32768);
  EXPECT_THAT([] { WrittenArray(Array<bool>(32767), 2); },
              ThrowsMessage<ArgumentException>(StrEq("StreamUtil.WriteArray : out of range 32767 >= 32767")));
  EXPECT_THAT([] { WrittenArray(Array<bool>(127), 1); },
              ThrowsMessage<ArgumentException>(StrEq("StreamUtil.WriteArray : out of range 127 >= 127")));
}

// The target's length decides how much is kept. Two stored bytes leave the third as 9. Of five
// stored bytes three are kept, but all five must be consumed, or the FF behind them would not be
// read as the next count.
TEST(StreamUtil, ReadingIntoAnArrayKeepsItsLength) {
  const Bytes dst = {9, 9, 9};
  const Ref<InputStream> stream = In("02 0102  05 0304050607  FF");
  EXPECT_BYTES(StreamUtil::ReadArray(*stream, dst, 1), "01 02 09");
  EXPECT_BYTES(StreamUtil::ReadArray(*stream, dst, 1), "03 04 05");
  EXPECT_TRUE(StreamUtil::ReadArray(*stream, dst, 1).IsNull());
  // The stream has ended before a count, so the target itself comes back instead of an exception.
  EXPECT_TRUE(StreamUtil::ReadArray(*stream, dst, 1) == dst);
  EXPECT_TRUE(StreamUtil::ReadArray<Array<Bytes>>(*In("02 01 07"), 1)[1].IsNull());
}

// Only a presence byte of 01 brings an object, so 02 reads as null. An absent value type reads as
// its plain default, a Point at zero. At the end of the stream a given object is returned as it
// is, while a stored 00 gives null.
TEST(StreamUtil, ObjectsFollowTheirPresenceByte) {
  EXPECT_EQ(StreamUtil::ReadObject<Ticket>(*In("01 0005"))->price, 5);
  EXPECT_FALSE(StreamUtil::ReadObject<Ticket>(*In("02")));
  EXPECT_EQ(StreamUtil::ReadObject<Point>(*In("00")), Point(0, 0, 0));
  EXPECT_THAT(StreamUtil::ReadObject<Array<bool>>(*In("01 00000001 01")), ElementsAre(true));
  const Ref<Ticket> ticket = New<Ticket>();
  EXPECT_TRUE(StreamUtil::ReadObject(*In(""), ticket) == ticket);
  EXPECT_FALSE(StreamUtil::ReadObject(*In("00"), ticket));

  const Dictionary<Season, String> names = {{Season::Spring, u"S"}, {Season::Winter, u"W"}};
  // With a table of names the enum is stored as its text, W, where an array stores the number.
  EXPECT_BYTES(Written(StreamUtil::WriteEnum<Season>, Season::Winter, names), "00000001 57");
  EXPECT_EQ(StreamUtil::ReadEnum(*In("00000001 57"), names), Season::Winter);
}

// A null point is stored as 123456789 in each coordinate, and a null PointF as the float nearest
// to that number.
TEST(StreamUtil, EmptyValuesAreStoredAsMarkers) {
  EXPECT_BYTES(Written(StreamUtil::WritePoint, Point::Null), "075BCD15 075BCD15 075BCD15");
  EXPECT_BYTES(Written(StreamUtil::WritePointF, PointF::Null), "4CEB79A3 4CEB79A3 4CEB79A3");
  EXPECT_BYTES(Written(StreamUtil::WriteCylinder, Cylinder(1, 2, 3, 4, 5)),
               "00000001 00000002 00000003 00000004 00000005");
  EXPECT_TRUE(StreamUtil::ReadPointF(*In("4CEB79A3 4CEB79A3 4CEB79A3")).Equals(PointF::Null));
  // All three coordinates must hold the marker for null. With a 5 between them, the numbers are
  // taken as they stand.
  EXPECT_EQ(StreamUtil::ReadLocation(*In("075BCD15 00000005 075BCD15")), Location(123456789, 5, 123456789));
  EXPECT_EQ(StreamUtil::ReadVector3D(*In("3F800000 40000000 40400000")), Vector3D(1, 2, 3));
  EXPECT_THROW(Written([](OutputStream& os) { Location::Null.Serialize(os); }), NullReferenceException);
}

TEST(StreamUtil, VersionMarksAreOptionalAndNest) {
  EXPECT_BYTES(Written(StreamUtil::WriteVersion, 1), "564552 00000001");
  // The mark is the letters VER and a number up to 1000. The cases are 1001, -1, a wrong third
  // letter and a number that is one byte short. Each must leave the stream where it was, so that
  // its bytes can still be read as data.
  for (const char* unmarked : {"564552 000003E9", "564552 FFFFFFFF", "564553 00000001", "564552 000000"}) {
    const Ref<InputStream> stream = In(unmarked);
    const auto scope = StreamUtil::ReadVersion(*stream);
    EXPECT_EQ(stream->Version(), 0);
    EXPECT_BYTES(StreamUtil::Read(*stream), unmarked);
  }
  const Ref<InputStream> stream = In("564552 000003E8 564552 00000002");
  const auto outer = StreamUtil::ReadVersion(*stream);
  {
    auto inner = StreamUtil::ReadVersion(*stream);
    EXPECT_EQ(stream->Version(), 2);
    inner.Dispose();
  }
  EXPECT_EQ(stream->Version(), 1000);
}

TEST(StreamUtil, FixUpsRunInOrderWithNestedLoadsFirst) {
  std::string order;
  StreamUtil::ClearFinalDeserialize();
  StreamUtil::AddFinalDeserialize([&] {
    StreamUtil::AddFinalDeserialize([&] { order += 'c'; });
    order += 'b';
  });
  // No level has been pushed yet, so this call must leave the waiting fix-up alone.
  StreamUtil::PopFinalDeserialize();
  StreamUtil::PushFinalDeserialize();
  StreamUtil::AddFinalDeserialize([&] { order += 'a'; });
  StreamUtil::PopFinalDeserialize();
  StreamUtil::ExecuteFinalDeserialize();
  // Once both calls are done, a fix-up added during a run has had its turn, and none has run
  // twice.
  StreamUtil::ExecuteFinalDeserialize();
  EXPECT_EQ(order, "abc");
}

TEST(StreamUtil, SavedTextsAreCollectedAndTranslated) {
  const TempAssetFolder assets;
  const ScopedConfig config;
  const ScopeGuard forget(&StreamUtil::ClearTranslateTable);
  Config::SAVEDATA_LOCALIZE = Config::ENGINE_EDITOR = true;
  for (const String& text : Array<String>{u"a\r\nb", u"12", u"GPA.1", u"c", u"c"})
    Written(StreamUtil::WriteString, text);
  // The number, GPA.1 and the second c are not collected. The carriage return is dropped and the
  // line break is written as an escape, so that each text keeps to one line.
  EXPECT_EQ(Files::ReadText(assets.Path() / "translate_table.txt"), "a\\nb\ta\\nb\nc\tc");

  StreamUtil::ClearTranslateTable();
  // The later of two entries for a text wins, and a third column is ignored. A number is not
  // translated even when the table has it, and a line without a tab does no harm.
  assets.Add("translate_table.txt", "a\\nb\tfirst\na\\nb\tx\\ty\tnote\n12\ttwelve\nlone");
  EXPECT_EQ(StreamUtil::ReadString(*In("00000003 610A62")), u"x\ty");
  EXPECT_EQ(StreamUtil::ReadTranslate(u"12"), u"12");
}

constexpr char kEmptyRecord[] =
    "00000005 0000000000000000 0000000100000000 0000000200000000 0000000300000000"
    "0000000400000000";

Property FullRecord() { return Property({New<Property>()}, {1, 2, 3}, {-1}, {u"é"}, {Bytes{7}, nullptr}); }

TEST(Property, HasItsStoredBytes) {
  EXPECT_BYTES(Property().ToByteArray(), kEmptyRecord);
  // The outer count is five sections, each with its index and its own count. The child's length,
  // 0x2C, is 44: four bytes for its section count and five times eight for its empty sections.
  EXPECT_BYTES(FullRecord().ToProperty()->ToByteArray(), std::string("00000005 00000000 00000001 0000002C") +
                                                             kEmptyRecord +
                                                             "00000001 00000003 00000001 00000002 00000003"
                                                             "00000002 00000001 FFFFFFFFFFFFFFFF"
                                                             "00000003 00000001 00000002 C3A9"
                                                             "00000004 00000002 00000001 07 FFFFFFFF");
}

TEST(Property, BlobsWrittenInPlaceGiveTheSameBytes) {
  // The last blob outgrows the stream, which moves what was written before its length is filled in.
  const Array<Bytes> blobs = {Bytes{7}, Bytes::Empty(), Bytes(1000, 0x5A)};
  Property record = FullRecord();
  // The blobs in the record are empty, so the bytes can come only from the callback. Their length
  // is known only after it returns.
  record.bins = Array<Bytes>(blobs.Length(), Bytes::Empty());
  ByteArrayOutputStream os(64);
  record.ToByteArray(os, [&](int index, OutputStream& out) { out.Write(blobs[index]); });

  record.bins = blobs;
  EXPECT_EQ(ToHex(os.ToByteArray()), ToHex(record.ToByteArray()));
}

TEST(Property, LoadingMergesIntoExistingLengths) {
  const Bytes stored = FullRecord().ToByteArray();
  Property fresh;
  fresh.Load(stored);
  EXPECT_EQ(ToHex(fresh.ToByteArray()), ToHex(stored));

  Property shorter(Array<Ref<Property>>::Empty(), {9, 9}, nullptr, nullptr, nullptr);
  shorter.Load(stored);
  // An existing array keeps its length: the third stored number is dropped here, and the longer
  // array below keeps its last 9. A null array takes the stored length.
  EXPECT_THAT(shorter.ints, ElementsAre(1, 2));
  EXPECT_THAT(shorter.lngs, ElementsAre(-1));

  const Ref<Property> child = New<Property>();
  child->ints = {4};
  Property longer({child}, {9, 9, 9, 9}, nullptr, nullptr, nullptr);
  // The constructor has copied the child, so this change does not reach longer. The stored child
  // has no ints, so loading leaves the copy's 4 in place.
  child->ints[0] = 5;
  longer.Load(stored);
  EXPECT_THAT(longer.ints, ElementsAre(1, 2, 3, 9));
  EXPECT_THAT(longer.pros[0]->ints, ElementsAre(4));

  Property old;
  old.Load_iOS_OLD(FromHex("00000005 00000001 00000001 00000007"));
  EXPECT_THAT(old.ints, ElementsAre(7));
}

TEST(Property, RefusesDamagedInput) {
  ExpectSurvivesDamage(FullRecord().ToByteArray(), [](const Bytes& data) { Property().Load(data); });
  EXPECT_THROW(Property().Load(FromHex("00000001 00000002 7FFFFFFF")), EOFException);

  // Wraps a record in 200 parents. The reader must refuse such nesting by itself, before the
  // recursion uses up the stack.
  Ref<Property> deep = New<Property>();
  for (int i = 0; i < 200; ++i) {
    const Ref<Property> parent = New<Property>();
    parent->pros = {deep};
    deep = parent;
  }
  EXPECT_THROW(Property().Load(deep->ToByteArray()), IllegalFileException);
}

}  // namespace
}  // namespace velmo
