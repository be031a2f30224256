#pragma once

#include <cstdint>
#include <functional>

#include "framework/base/Array.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

class ByteArrayOutputStream;
class InputStream;
class OutputStream;
class Property;

/// A record of five sections that can give its stored form.
class PropertyBase : public Object {
 public:
  static constexpr int TYPE_PRO = 0;
  static constexpr int TYPE_INT = 1;
  static constexpr int TYPE_LNG = 2;
  static constexpr int TYPE_STR = 3;
  static constexpr int TYPE_BIN = 4;
  static constexpr int TYPE_END = 5;

  /// Single blobs may be null.
  Array<Bytes> bins;

  static int GetTypeNum() { return TYPE_END; }
  /// "pro", "int", "lng", "str" or "bin"; else null.
  static String GetTypeTag(int type);

  virtual Bytes ToByteArray() const = 0;
  virtual Ref<Property> ToProperty() const = 0;
};

/// The record in which a save is kept: child records, ints, longs, texts and blobs, addressed by fixed indexes.
///
/// Loading merges. An array that exists keeps its length: stored values beyond it are dropped, and entries that the
/// data does not reach keep their defaults. So saves of older and newer versions load.
class Property : public PropertyBase {
 public:
  /// Each may be null. No child or text may be null when the record is written.
  Array<Ref<Property>> pros;
  Array<int> ints;
  Array<int64_t> lngs;
  Array<String> strs;

  Property() = default;
  /// Constructors and SetData copy deeply.
  Property(const Array<Ref<Property>>& pros, const Array<int>& ints, const Array<int64_t>& lngs,
           const Array<String>& strs, const Array<Bytes>& bins);
  Property(const Property& property);
  /// Null gives an empty record.
  explicit Property(const Ref<Property>& property);
  Property& operator=(const Property&) = delete;

  void SetData(const Array<Ref<Property>>& data);
  void SetData(const Array<int>& data);
  void SetData(const Array<int64_t>& data);
  void SetData(const Array<String>& data);
  void SetData(const Array<Bytes>& data);
  /// The length of a section; 0 when there is none.
  int Size(int type) const;
  /// Frees the blobs' bytes, keeping their number.
  void DisposeBin();
  Ref<Property> ToProperty() const override;

  Bytes ToByteArray() const override;
  void ToByteArray(OutputStream& os) const;
  /// Appends blob `index` to the stream in place of the record's own.
  using BinWriter = std::function<void(int index, OutputStream& os)>;
  /// The same byte form, with each blob written by `writeBin` straight into the stream, where its length is filled in
  /// after it, so that no blob is held apart first. The record's own blobs give only their number.
  void ToByteArray(ByteArrayOutputStream& os, const BinWriter& writeBin) const;
  /// The items of one section, without its header.
  void Write(OutputStream& os, int type) const;

  void Load(const Bytes& data);
  void Load(InputStream& stream);
  void Read(InputStream& stream, int type, int size);
  /// An older form, which may end before all its sections.
  void Load_iOS_OLD(const Bytes& data);
  void Load_iOS_OLD(InputStream& stream);
  void Read_iOS_OLD(InputStream& stream, int type, int size) { Read(stream, type, size); }

 private:
  template <class WriteItems>
  void WriteSections(OutputStream& os, WriteItems writeItems) const;
  void WriteBins(ByteArrayOutputStream& os, const BinWriter& writeBin) const;
  void LoadSections(InputStream& stream, bool mayEndEarly, int depth);
  void ReadSection(InputStream& stream, int type, int size, int depth);
};

}  // namespace velmo
