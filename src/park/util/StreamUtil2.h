#pragma once

#include "framework/data/StreamUtil.h"
#include "park/util/Merrow.h"

namespace merrow {

class DataTableBase;
class Entity;
struct EntityId;

// The stored forms of the collections in a park save.
//
// A collection is a presence byte, a count and the elements; a queue is a List whose head is element 0. Its reader also
// takes the end of the stream for "absent", so that a record can gain a collection at its end. The Read forms answer an
// absent collection as an empty one, and the TryRead forms tell the two apart.
//
// An element with a body is a value or a Ref with Serialize and Deserialize: `ReadList<Location>`,
// `ReadList<Ref<Buff>>`.
class StreamUtil2 {
 public:
  StreamUtil2() = delete;

  // Arrays. The count takes 1, 2, 8 or else 4 bytes, and is -1 for null; one that does not fit throws.
  static void WriteIntArray(OutputStream& stream, const Array<int>& array, int arrayLengthBytes = 4);
  static void WriteIntArrayAsByteArray(OutputStream& stream, const Array<int>& array, int arrayLengthBytes = 4);
  static void WriteIntArrayAsShortArray(OutputStream& stream, const Array<int>& array, int arrayLengthBytes = 4);
  static Array<int> ReadIntArray(InputStream& stream, int arrayLengthBytes = 4);
  static Array<int> ReadIntArrayFromByteArray(InputStream& stream, int arrayLengthBytes = 4);
  static Array<int> ReadIntArrayFromShortArray(InputStream& stream, int arrayLengthBytes = 4);

  // Nested arrays, of which no level may be null.
  static void WriteDoubleIntArray(OutputStream& stream, const Array<Array<int>>& array);
  static void WriteTripleIntArray(OutputStream& stream, const Array<Array<Array<int>>>& array);
  static Array<Array<int>> ReadDoubleIntArray(InputStream& stream);
  static Array<Array<Array<int>>> ReadTripleIntArray(InputStream& stream);

  static void WriteLongArray(OutputStream& stream, const Array<int64_t>& array);
  static Array<int64_t> ReadLongArray(InputStream& stream);

  // What stands for any absent collection.
  static void WriteAbsent(OutputStream& os) { StreamUtil::WriteBoolean(os, false); }

  // Any collection, with `write(stream, element)` and `read(stream)` for its elements.
  template <class Items, class Write>
  static void WriteList(OutputStream& stream, const Items& list, Write write) {
    StreamUtil::WriteBoolean(stream, true);
    WriteCounted(stream, list, write);
  }
  template <class Read>
  static auto TryReadList(InputStream& stream, Read read) {
    std::optional<List<decltype(read(stream))>> list;
    if (stream.Available() >= 1 && StreamUtil::ReadBoolean(stream)) list = ReadCounted(stream, read);
    return list;
  }
  template <class Read>
  static auto ReadList(InputStream& stream, Read read) {
    return OrEmpty(TryReadList(stream, read));
  }

  // Collections of numbers and of arrays.
  static void WriteIntList(OutputStream& os, const List<int>& list);
  static void WriteLongList(OutputStream& os, const List<int64_t>& list);
  static void WriteIntHashSet(OutputStream& os, const HashSet<int>& set);
  static void WriteList(OutputStream& os, const List<Array<int>>& list);
  static List<int> ReadIntList(InputStream& stream);
  static List<int64_t> ReadLongList(InputStream& stream);
  static HashSet<int> ReadIntHashSet(InputStream& stream);
  static List<Array<int>> ReadIntArrayList(InputStream& stream);
  // `ReadArrayList<Array<int16_t>>`: elements in the framework's array form.
  template <class T>
  static List<T> ReadArrayList(InputStream& stream) {
    return ReadList<T>(stream);
  }

  // Lists of bodies. No element may be null.
  template <class T>
  static void WriteList(OutputStream& os, const List<T>& list) {
    WriteList(os, list, [](OutputStream& out, const T& element) { BodyOf(element).Serialize(out); });
  }
  template <class T>
  static std::optional<List<T>> TryReadList(InputStream& stream) {
    return TryReadList(stream, ReadBody<T>);
  }
  template <class T>
  static List<T> ReadList(InputStream& stream) {
    return OrEmpty(TryReadList<T>(stream));
  }

  // Sets and queues, of ints or of bodies that each have a presence byte.
  template <class T>
  static void WriteHashSet(OutputStream& os, const HashSet<T>& set) {
    WriteList(os, set, StreamUtil::WriteObject<T>);
  }
  template <class T>
  static HashSet<T> ReadHashSet(InputStream& stream) {
    return HashSet<T>::From(ReadQueue<T>(stream));
  }
  template <class T>
  static void WriteQueue(OutputStream& os, const List<T>& queue) {
    WriteList(os, queue, StreamUtil::WriteObject<T>);
  }
  template <class T = int>
  static std::optional<List<T>> TryReadQueue(InputStream& stream) {
    int missing = 0;
    return TryReadList(stream, [&](InputStream& in) { return ReadQueued<T>(in, missing); });
  }
  template <class T = int>
  static List<T> ReadQueue(InputStream& stream) {
    return OrEmpty(TryReadQueue<T>(stream));
  }

  // Dictionaries have no presence byte. A key that is stored twice throws.
  template <class K, class V, class WriteKey, class WriteValue>
  static void WriteDictionary(OutputStream& stream, const Dictionary<K, V>& dictionary, WriteKey writeKey,
                              WriteValue writeValue) {
    WriteCounted(stream, dictionary, [&](OutputStream& out, const auto& entry) {
      writeKey(out, entry.first);
      writeValue(out, entry.second);
    });
  }
  template <class ReadKey, class ReadValue>
  static auto ReadDictionary(InputStream& stream, ReadKey readKey, ReadValue readValue) {
    Dictionary<decltype(readKey(stream)), decltype(readValue(stream))> dictionary;
    for (int left = ReadCount(stream); left > 0; --left) {
      auto key = readKey(stream);
      dictionary.Add(std::move(key), readValue(stream));
    }
    return dictionary;
  }
  template <class K, class V, class WriteKey, class WriteValue>
  static void WriteListDictionary(OutputStream& stream, const Dictionary<K, List<V>>& dictionary, WriteKey writeKey,
                                  WriteValue writeValue) {
    WriteDictionary(stream, dictionary, writeKey,
                    [&](OutputStream& out, const List<V>& list) { WriteList(out, list, writeValue); });
  }
  template <class ReadKey, class ReadValue>
  static auto ReadListDictionary(InputStream& stream, ReadKey readKey, ReadValue readValue) {
    return ReadDictionary(stream, readKey, [&](InputStream& in) { return ReadList(in, readValue); });
  }

  // A presence byte and a body. The reader gives a Ref<T> for an Object, else a T; what is absent is null or zero.
  template <class T>
  static void WriteObject(OutputStream& os, const T& obj) {
    StreamUtil::WriteObject(os, obj);
  }
  template <class T>
  static auto ReadObject(InputStream& stream) {
    return StreamUtil::ReadObject<T>(stream);
  }

  // No entity is written as the null id. Resolve what is read only once the whole world is there.
  static void WriteEntityId(OutputStream& stream, const Entity* entity);
  static void WriteEntityId(OutputStream& stream, const Ref<Entity>& entity);
  static void WriteEntityId(OutputStream& stream, const WeakRef<Entity>& entity);
  static EntityId ReadEntityId(InputStream& stream);

  // The id of a row of a master table. One that names no row can only come from a damaged save, and fails the reading
  // as a damaged save does, rather than the first frame that looks the row up.
  static int ReadRowId(InputStream& stream, const DataTableBase& table);
  static void CheckRowId(int id, const DataTableBase& table);
  // The same for an id that is -1 where there is no row to name.
  static int ReadRowIdOrNone(InputStream& stream, const DataTableBase& table);
  static void CheckRowIdOrNone(int id, const DataTableBase& table);

  // A count and the elements, with no presence byte. The list grows only as elements arrive, so a damaged count runs
  // into the end of the stream before it costs any memory.
  template <class Items, class Write>
  static void WriteCounted(OutputStream& stream, const Items& items, Write write) {
    StreamUtil::WriteInt(stream, static_cast<int>(items.size()));
    for (const auto& item : items) write(stream, item);
  }
  template <class Read>
  static auto ReadCounted(InputStream& stream, Read read) {
    List<decltype(read(stream))> items;
    ReadCountedInto(stream, items, read);
    return items;
  }
  // Into `items`, which holds each element once it has been read whole: where the stream ends early, it keeps those
  // before the end.
  template <class Items, class Read>
  static void ReadCountedInto(InputStream& stream, Items& items, Read read) {
    items.Clear();
    for (int left = ReadCount(stream); left > 0; --left) items.Add(read(stream));
  }

 private:
  // A negative count throws.
  static int ReadCount(InputStream& stream);
  // Elements past the end of the stream are made up, but not without limit.
  static void CountMissingElement(int& missing);

  template <class T>
  static List<T> OrEmpty(std::optional<List<T>> list) {
    return list ? std::move(*list) : List<T>();
  }
  template <class T>
  static auto& BodyOf(T& element) {
    if constexpr (velmo::detail::kIsRef<std::remove_const_t<T>>) {
      return *element;
    } else {
      return element;
    }
  }
  template <class T>
  static T MakeFresh() {
    if constexpr (velmo::detail::kIsRef<T>) {
      return New<std::remove_reference_t<decltype(*T())>>();
    } else {
      return T();
    }
  }
  template <class T>
  static T ReadBody(InputStream& stream) {
    if constexpr (velmo::detail::kIsArray<T>) {
      if (stream.Available() < 1) throw EndOfStreamException(u"A list ends early.");
      return StreamUtil::ReadArray<T>(stream);
    } else {
      T element = MakeFresh<T>();
      BodyOf(element).Deserialize(stream);
      return element;
    }
  }
  template <class T>
  static T ReadQueued(InputStream& stream, int& missing) {
    if constexpr (std::is_same_v<T, int>) {
      return StreamUtil::ReadInt(stream);
    } else if constexpr (velmo::detail::kIsArray<T>) {
      return ReadBody<T>(stream);
    } else {
      if (stream.Available() >= 1) return StreamUtil::ReadBoolean(stream) ? ReadBody<T>(stream) : T();
      CountMissingElement(missing);
      return MakeFresh<T>();
    }
  }
};

}  // namespace merrow
