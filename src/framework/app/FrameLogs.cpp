/*
 * Turns the tallies that Log keeps of draw calls and meshes into readable text and logs them.
 * WriteFrameLogs ends a running tally and passes its result straight to the matching formatter.
 */
#include "framework/app/FrameLogs.h"

#include "framework/base/Numeric.h"
#include "framework/data/StringUtil.h"

namespace velmo {

void WriteFrameLogs() {
  if (Log::IsLoggingDrawCall) Log::Info(FormatDrawCallLog(Log::EndLogDrawCall()));
  if (Log::IsLoggingMesh) Log::Info(FormatMeshLog(Log::EndLogMesh()));
}

String FormatDrawCallLog(const Dictionary<String, int>& calls) {
  List<String> names = calls.Keys();
  names.Sort();
  int total = 0;
  StringBuilder lines;
  for (const String& name : names) {
    total += calls[name];
    lines.Append(Concat(u"\n[", StringUtil::FormatString(calls[name], 2), u"] ", name));
  }
  return Concat(u"========== DrawCallLog ==========\ncalls [", total, u"]", lines.View());
}

String FormatMeshLog(List<Log::MeshLog> meshes) {
  constexpr float kDepthPrecision = 10000;
  // Orders by descending Z, where differences below 0.0001 count as equal: for 0.50000 and 0.49995
  // the product is about -0.5, which is cut to 0, so neither comes first.
  meshes.Sort([](const Log::MeshLog& a, const Log::MeshLog& b) { return ToInt((b.Z - a.Z) * kDepthPrecision) < 0; });
  StringBuilder text;
  text.Append(u"========== Mesh ==========");
  const Log::MeshLog* previous = nullptr;
  for (const Log::MeshLog& mesh : meshes) {
    // The first mesh has no predecessor and so opens a line.
    if (!previous || previous->Image != mesh.Image || previous->Z != mesh.Z) {
      text.Append(Concat(u"\n[", mesh.Z, u"] ", mesh.Image, u" "));
    }
    text.Append(Concat(u"(", mesh.X, u",", mesh.Y, u")"));
    previous = &mesh;
  }
  return text.ToString();
}

}  // namespace velmo
