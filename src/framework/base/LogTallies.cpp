/*
 * Gathers draw counts per key and a list of mesh positions between a Start and an End call. The
 * Add methods record whatever the logging flags say; End lowers the flag and returns the live
 * container, not a copy, which the next Start empties.
 */
#include "framework/base/Log.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Material.h"

namespace velmo {
namespace {

Dictionary<String, int> drawCallLog;
List<Log::MeshLog> meshLog;

String KeyOf(const Image* image) {
  if (!image) return u"null";
  const String name = image->GetName();
  return name.IsNullOrEmpty() ? u"unknown" : name;
}

String KeyOf(const Material* material) {
  if (!material) return u"null";
  // Queue 3000, a shader named S and an image named hero give "3000 S : hero"; without an image
  // the key is "3000 S".
  const String key = Concat(material->RenderQueue(), u' ', material->GetShader().Name());
  const Image* image = material->GetImage().Get();
  return image ? Concat(key, u" : ", KeyOf(image)) : key;
}

}  // namespace

void Log::StartLogDrawCall() {
  drawCallLog.Clear();
  IsLoggingDrawCall = true;
}

void Log::AddLogDrawCall(const String& name, int count) {
  if (!name.IsNull()) drawCallLog.GetOrAdd(name) += count;
}

void Log::AddLogDrawCall(const Image* image, int count) { AddLogDrawCall(KeyOf(image), count); }

void Log::AddLogDrawCall(const Material* material, int count) { AddLogDrawCall(KeyOf(material), count); }

Dictionary<String, int>& Log::EndLogDrawCall() {
  IsLoggingDrawCall = false;
  return drawCallLog;
}

void Log::StartLogMesh() {
  meshLog.Clear();
  IsLoggingMesh = true;
}

void Log::AddLogMesh(const Image* image, float x, float y, float z) { meshLog.Add({KeyOf(image), x, y, z}); }

List<Log::MeshLog>& Log::EndLogMesh() {
  IsLoggingMesh = false;
  return meshLog;
}

}  // namespace velmo
